// The character sheet's bars and buttons.
#include "character/classes.h"
#include "core/standing.h"
#include "explore/heartbeat.h"
#include "items/backpack.h"
#include "items/care.h"
#include "items/equipment_stats.h"
#include "items/equipping.h"
#include "items/screens/condition_bars.h"
#include "items/screens/screens.h"
#include "items/screens/sheet_page.h"
#include "ui/button.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

// Works on a copy, so the shared press family keeps its own sound.
constexpr ButtonFamily press_with(Sound sound) {
  ButtonFamily family = families::press;
  family.sound = sound;
  return family;
}

// The value and its maximum are held by reference and read again whenever the bar asks, so pass
// fields of the game state, not locals or results of a calculation.
void add_vital_bar(Game& game, Rect area, Colour colour, const int& value, const int& maximum,
                   bool (*in_danger)(const GameState&)) {
  add_bar(game, {.area = area,
                 .fill = [&value, &maximum] { return share(value, maximum); },
                 .colour = colour,
                 .opacity = steady(0.45),
                 .track = steady(0.15),
                 .danger = [&game, in_danger] { return in_danger(game.state); }});
}

// Portrait, experience and the three vital bars. Their labels and numbers are written separately
// by draw_inventory, over the same rectangles from namespace sheet.
void add_header(Game& game) {
  const GameState& state = game.state;
  add_sprite(game, {.sheet = pictures::player_picture, .frame = character_picture(state), .at = {199, 60}});
  add_bar(game, {.area = sheet::experience_bar,
                 .fill = [&state] { return promotion_progress(state); },
                 .opacity = steady(0.5),
                 .track = steady(0.12)});
  add_vital_bar(game, sheet::health_bar, {200, 62, 28}, state.player_health, state.player_max_health, health_low);
  add_vital_bar(game, sheet::radiation_bar, {104, 150, 44}, state.player_radiation, state.player_max_radiation,
                radiation_high);
  add_vital_bar(game, sheet::virus_bar, {140, 84, 160}, state.player_sickness, state.player_max_sickness, virus_high);
}

void add_gear_bars(Game& game) {
  for (const sheet::GearEntry& entry : sheet::gear_entries) {
    // An empty role gets neither bar nor repair button, and its condition is not asked for.
    if (!role_filled(game.state, entry.role)) continue;
    // The entry can be captured by reference because gear_entries is a constant that lasts as long
    // as the program; the loop only refers to it.
    add_repairable_bar(game, entry.bar, equipment_record(game.state, entry.role).condition,
                       [&game, &entry] { repair_equipped(game, entry.role); });
  }
}

// One index picks the medicine, its column and the frame of its picture, so the three must keep
// the same order. A further medicine also needs a column, as medicine_columns has three.
void add_medicine_button(Game& game, int index) {
  const Medicine& medicine = medicines[index];
  if (game.state.*medicine.doses < 1) return;
  const Rect area = centred({sheet::medicine_columns[index], 535}, {104, 40});
  // Taken once, for the looks alone. Whether the button can be pressed is asked again through
  // enabled, since the need may change while the sheet is open.
  const bool needed = needs_medicine(game.state, medicine);
  add_button(game, {.area = area,
                    .family = press_with(medicine.sound),
                    .opacity = steady(needed ? 0.12 : 0.02),
                    .pressed_opacity = 0.3,
                    .enabled = [&game, &medicine] { return needs_medicine(game.state, medicine); },
                    .on_press = [&game] { game.state.player_exp += 1; },
                    .action =
                        [&game, &medicine] {
                          take_medicine(game, medicine);
                          // Opening the sheet again decides afresh which medicines still have
                          // doses and which are needed, and so which buttons exist and how bright
                          // they are.
                          game.stage.request(ScreenId::inventory);
                        }});
  add_sprite(
      game,
      {.sheet = pictures::medicine_button, .frame = index, .at = area.centre(), .opacity = steady(needed ? 0.9 : 0.4)});
}

// Three unmarked areas, clear of the repair and medicine buttons.
void add_ways_out(Game& game) {
  // The button below keeps a reference to this sprite in order to light it, so the sprite has to
  // last as long as that button.
  Sprite& icon = add_sprite(game, {.sheet = pictures::backpack_icon,
                                   .at = {200, 428},
                                   .opacity = {.value = 0.8, .low = 0.7, .high = 0.9, .step = 0.006}});
  // Covers the full width down to 225, above the repair buttons, the first of which starts at 254
  // - 9 = 245.
  add_button(game, {.area = {0, 0, 400, 225},
                    .family = press_with(s_inventory),
                    .key = game.settings.has_escape_key() ? Key::escape : Key::none,
                    .action = returns_to_game(game)});
  // Starts at 80 because the repair buttons reach from 4 to 78: their bars stand at 12, and each
  // button begins 8 further left and is 62 + 12 wide.
  add_button(game, {.area = {80, 225, 320, 150},
                    .family = press_with(s_open_bag),
                    .on_press = [&icon] { icon.options.opacity.value = 0.9; },
                    .action = returns_to_game(game)});
  // Full width again, from 375 to 477. The lowest repair button ends at 357 and the medicine
  // buttons start at 515.
  add_button(game, {.area = {0, 375, 400, 102},
                    .family = press_with(s_open_bag),
                    .action = opens(game, ScreenId::equipment_inventory)});
}

}  // namespace

// The stats are worked out before the bars and texts that show them. Bars and buttons are chosen
// once, on opening, while the texts are drawn from the current state.
void open_inventory(Game& game) {
  equipment_stats(game);
  add_backdrop(game);
  add_header(game);
  add_gear_bars(game);
  // In a fight no medicine button is made at all; the sheet's text layer writes a notice in their
  // place.
  if (!fight_running(game.state)) {
    for (int index = 0; index < std::ssize(medicines); ++index) add_medicine_button(game, index);
  }
  add_ways_out(game);
  game.stage.on_update([&game] {
    // Repeated on every update, so that the weapon and armour figures follow changes made while
    // the sheet is open.
    equipment_stats(game);
    heartbeat(game);
  });
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_inventory(game, list); });
}

}  // namespace orvane
