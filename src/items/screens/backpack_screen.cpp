// The backpack screen's rows, markers and buttons.
#include <utility>

#include "cards/card.h"
#include "explore/heartbeat.h"
#include "item_panel/panel.h"
#include "items/backpack.h"
#include "items/care.h"
#include "items/equipment_stats.h"
#include "items/equipping.h"
#include "items/screens/backpack_page.h"
#include "items/screens/condition_bars.h"
#include "items/screens/screens.h"
#include "ui/button.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

using namespace backpack_page;

// Read by slot number, which starts at 1: slot 1 answers to W and slot 2 to Q.
constexpr Numbered<Key, backpack_size> row_keys{{Key::w, Key::q, Key::e, Key::r, Key::t, Key::y, Key::u}};
// For rows whose item fills none of the three roles.
constexpr Colour carried_colour{96, 150, 88};

// The highlights behind the three role headers.
class RoleMarkers : public Element {
 public:
  // Only the start value and the step are set here; update() gives each pulse its limits before it
  // advances.
  explicit RoleMarkers(const GameState& state) : Element(layers::bars), state_(state) {
    opacity_.fill({.value = 0.2, .step = 0.003});
  }

  // Lifts the plate well above its usual band, which ends at 0.4 at most. The next update() goes
  // on from this value.
  void flash(EquipmentKind role) { opacity_[role].value = 0.9; }

  void update() override {
    for (const RoleHeader& header : role_headers) {
      Pulse& pulse = opacity_[header.role];
      // The band follows the role: 0.3 to 0.4 when it is filled, 0.1 to 0.2 when it isn't.
      pulse.low = role_filled(state_, header.role) ? 0.3 : 0.1;
      pulse.high = pulse.low + 0.1;
      pulse.advance();
      // Has to come after advance(), which could otherwise raise the value again. A plate without
      // a carried item of its kind thus stays invisible.
      if (!carries_kind(state_, header.role)) pulse.value = 0;
    }
  }

  void draw(DrawList& list) const override {
    for (const RoleHeader& header : role_headers)
      draw_plate(list, header.marker, opacity_[header.role].value, header.colour);
  }

 private:
  const GameState& state_;
  // Indexed by role, with one entry more than there are headers. draw() goes by the headers and so
  // leaves the extra one out.
  EnumArray<EquipmentKind, Pulse, 4> opacity_;
};

// The button over one backpack slot. What a press does depends on the mode and happens in use();
// finish() is the button's action and closes replace mode. The flag replaced_ carries the outcome
// from the one to the other.
class SlotRow : public Button {
 public:
  SlotRow(Game& game, int slot, RoleMarkers& markers)
      : Button(game, {.area = row_area(slot),
                      .family = {.sound = std::nullopt, .delay = alarm_scene, .reopens_after = 0},
                      .key = row_keys[slot],
                      .opacity = {.value = 0.2, .low = 0.2, .high = 0.3, .step = 0.002},
                      .pressed_opacity = 0.5}),
        slot_(slot),
        markers_(markers) {
    // In a fight the condition bar reads "SWITCH", so the row reaches under it.
    if (fight_running(game.state)) {
      // With a row at 85 and a bar at 13 the reach is 72, so the area grows from 301 to 373 while
      // its right edge stays at 386.
      const double reach = options.area.x - bar_corner(slot).x;
      options.area.x -= reach;
      options.area.width += reach;
    }
    // Both callbacks hold a pointer to this row, so it must not be copied or moved once it is
    // built.
    options.on_press = [this] { use(); };
    options.action = [this] { finish(); };
    options.colour = colour();
  }

  void update() override {
    Button::update();
    // Equipping an item changes which slot fills a role, so the colour is looked up again on every
    // update.
    options.colour = colour();
  }

 private:
  Colour colour() const {
    const EquipmentKind role = role_of_slot(game_.state, slot_);
    for (const RoleHeader& header : role_headers) {
      if (header.role == role) return header.colour;
    }
    return carried_colour;
  }

  // A fight is asked about first: while one runs, a press switches weapons even if replace mode is
  // on.
  void use() {
    if (fight_running(game_.state)) {
      switch_equipment_inventory_action1(game_, slot_);
    } else if (replace_mode(game_.state)) {
      replace_equipment_inventory_action(game_, slot_);
      game_.play(s_open_bag);
      replaced_ = true;
    } else {
      // The equip action returns the role it dealt with, and that role's header lights up.
      markers_.flash(equipment_inventory_action(game_, slot_));
    }
  }

  void finish() {
    // Runs after every kind of press, not just after a replacement. The exchange below clears the
    // flag, so one replacement leads to one card() call.
    end_replace_mode(game_.state);
    // Only "Picked Up" is set up: any other card would hand out its gains again, or heal its monster.
    if (std::exchange(replaced_, false)) card(game_);
  }

  int slot_;
  RoleMarkers& markers_;
  bool replaced_ = false;
};

// The markers are added first because each row keeps a reference to them.
void add_rows(Game& game) {
  auto& markers = game.stage.add<RoleMarkers>(game.state);
  for (int row = 1; row <= backpack_size; ++row) {
    // Must stay a reference into the game state: the bar goes on reading the condition after this
    // loop has ended, and a copy would be gone by then.
    const BackpackSlot& slot = game.state.player_inventory_slot[row];
    if (slot.empty() || slot.condition < 1) continue;
    game.stage.add<SlotRow>(game, row, markers);
    // The row number is captured by value, since the loop variable changes and then ends.
    add_repairable_bar(game, bar_corner(row), slot.condition, [&game, row] { repair_slot(game, row); });
  }
}

// Added whether or not there is found gear. The shown callback decides anew each time, so the bar
// goes away as soon as replace mode ends.
void add_found_bar(Game& game) {
  BarOptions bar = condition_bar(item_bar_area(bar_corner(found_row)), game.state.item_found_condition);
  bar.shown = [&game] { return shows_found_row(game.state); };
  add_bar(game, std::move(bar));
}

void add_leave_icon(Game& game) {
  add_button(game, {.area = centred({200, 76}, {120, 130}),
                    .family = {.fades_out = true, .sound = s_open_bag, .delay = alarm_scene},
                    .key = Key::i,
                    .second_key = game.settings.has_escape_key() ? Key::escape : Key::none,
                    .picture = pictures::backpack_icon,
                    .opacity = {.value = 0.8, .low = 0.6, .high = 0.7, .step = 0.003},
                    .pressed_opacity = 0.95,
                    .action = [&game] {
                      // Leaving also gives up a replacement that was still to be chosen, so that
                      // the mode doesn't outlast the screen.
                      end_replace_mode(game.state);
                      game.stage.request(game.state.return_to_game);
                    }});
}

}  // namespace

// Slots and stats are brought up to date before anything is built from them. The rows are chosen
// just once, here: a slot that fills or wears out later gains or loses its button only when the
// screen opens again.
void open_equipment_inventory(Game& game) {
  information_inventory_slots(game);
  equipment_stats(game);
  add_backdrop(game);
  add_rows(game);
  add_found_bar(game);
  add_leave_icon(game);
  if (items_carried(game.state) == 0) {
    add_sprite(game, {.sheet = pictures::poor_icon,
                      .at = {200, 370},
                      .opacity = {.value = 0.5, .low = 0.45, .high = 0.65, .step = 0.002}});
  }
  // The slot texts are refreshed on each update, so the drawing below shows the results of a press
  // without the screen being rebuilt.
  game.stage.on_update([&game] {
    information_inventory_slots(game);
    heartbeat(game);
  });
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_equipment_inventory(game.state, list); });
}

}  // namespace orvane
