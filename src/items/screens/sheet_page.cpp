/*
 * Writes the texts of the character sheet on top of its bars and buttons, and changes nothing in
 * the game. draw_inventory goes down the page section by section, each under a heading at a fixed
 * height, and hands the state to one helper per section. Bars, gear entries and medicine columns
 * come from namespace sheet, which the buttons use too, so texts and buttons move together.
 * Supplies and medicines that have run out are left out instead of being shown as zero.
 */
#include "items/screens/sheet_page.h"

#include "character/screens/skill_grid.h"
#include "core/standing.h"
#include "engine/strings.h"
#include "items/backpack.h"
#include "items/care.h"
#include "items/equipment_stats.h"
#include "items/equipping.h"
#include "items/item_texts.h"
#include "items/screens/condition_bars.h"
#include "ui/frames.h"

namespace orvane {
namespace {

constexpr TextStyle plain{.font = fonts::description_small, .opacity = 0.6};
constexpr TextStyle bold{.font = fonts::main, .opacity = 0.7};
// Built from plain, with its opacity of 0.6 replaced by 0.4.
constexpr TextStyle heading = plain.aligned(Align::centre).coloured(colours::olive).at_opacity(0.4);

// The sheet knows no rank beyond "+C".
std::string sheet_rank(int level) {
  // Level 199 still gets its numeral; 200 and everything above share the one mark.
  return level >= 200 ? "+C" : rank_numeral(level);
}

// Both texts stand 4 inside the bar. For the health bar, at 252 and 138 wide, the label starts at
// 256 and the value ends at 386.
void draw_vital(DrawList& list, Rect bar, std::string_view label, std::string_view value) {
  draw_text(list, label, {bar.x + 4, bar.y + 2}, bold);
  draw_text(list, value, {bar.x + bar.width - 4, bar.y + 2}, bold.aligned(Align::right).within(56));
}

void draw_header(const GameState& state, DrawList& list) {
  draw_text(list, sheet_rank(state.player_level), {10, 9}, bold.within(58));
  // Shows what is still missing, not what has been earned: 420 of 500 gives "[80]XP". A due
  // promotion takes the place of the number.
  draw_text(list, promotion_due(state) ? "PROMOTION!" : cat("[", state.player_exp_next_level - state.player_exp, "]XP"),
            {145, 9}, bold.aligned(Align::right).within(74));

  // The room of 118 ends the name at 370, short of the cross centred on 384.
  draw_text(list, state.player_name, {252, 8}, {.font = fonts::location, .opacity = 0.8, .room = 118});
  draw_text(list, state.player_character, {252, 28}, plain.within(138));
  draw_text(list, "X", {384, 7}, {.font = fonts::location, .align = Align::centre, .opacity = 0.25});
  // Health is given as a plain number, radiation and virus as a percentage of their own maximum.
  draw_vital(list, sheet::health_bar, "HEALTH", cat(state.player_health));
  draw_vital(list, sheet::radiation_bar, "RADIATION",
             cat(percent_of(state.player_radiation, state.player_max_radiation), "%"));
  draw_vital(list, sheet::virus_bar, "VIRUS", cat(percent_of(state.player_sickness, state.player_max_sickness), "%"));
}

void draw_attributes(const GameState& state, DrawList& list) {
  // Labels paired with pointers to members, so that one loop reads all four. A label need not
  // match its field: KNOWLEDGE shows player_wits.
  constexpr struct {
    std::string_view label;
    int CharacterState::*value;
  } attributes[] = {{"STRENGTH", &CharacterState::player_strength},
                    {"PERCEPTION", &CharacterState::player_perception},
                    {"KNOWLEDGE", &CharacterState::player_wits},
                    {"STAMINA", &CharacterState::player_stamina}};
  // The rows fall at 41, 57, 73 and 89.
  double y = 41;
  for (const auto& attribute : attributes) {
    draw_text(list, attribute.label, {10, y}, bold);
    draw_in_frame(list, cat(state.*attribute.value), {99, y}, 48, bold);
    y += 16;
  }
}

void draw_armour(const GameState& state, DrawList& list, Vec at) {
  // Worked out even when no armour is worn, because the defence is printed after "none" as well.
  const std::string defence = armor_defence_card_display(worn_armor(state));
  draw_text(list,
            role_filled(state, EquipmentKind::armour) ? cat("[ ", state.player_armor.name, "    ", defence)
                                                      : cat("[ none   ", defence),
            at, plain.within(305));
}

// Two lines, 16 apart: name and ammunition above, power, damage and clip fainter below. For the
// sidearm, whose bar is at 290, they fall at 285 and 301. Nothing here tests whether the role is
// filled, so an empty one passes through the same calls.
void draw_weapon(const Game& game, DrawList& list, EquipmentKind role, Vec at) {
  const ArmedWeapon armed = armed_weapon(game, role);
  draw_text(list,
            cat("[ ", arm_of(game.state, role).holster.name, "    ", armed.ammo_combat_display(), " ",
                armed.ammo_card_display()),
            at + Vec{0, -6}, plain.within(305));
  draw_text(list,
            cat("  ", armed.power_card_display(), "   ", armed.damage_card_display(), armed.ability_display(), "   ",
                armed.clip_card_display()),
            at + Vec{0, 10}, plain.at_opacity(0.35).within(305));
}

void draw_equipped(const Game& game, DrawList& list) {
  const GameState& state = game.state;
  for (const sheet::GearEntry& entry : sheet::gear_entries) {
    // The role is tested first, so that the record of an empty one is never asked for its
    // condition.
    const bool repairable =
        role_filled(state, entry.role) && can_repair(state, equipment_record(state, entry.role).condition);
    // The word is centred on the bar, at 12 + 31 = 43, and tells the player when the button there
    // can be pressed.
    draw_text(list, repairable ? "REPAIR" : entry.label, {item_bar_area(entry.bar).centre().x, entry.bar.y + 2},
              bold.aligned(Align::centre));
    const Vec at{84, entry.bar.y + 1};
    entry.role == EquipmentKind::armour ? draw_armour(state, list, at) : draw_weapon(game, list, entry.role, at);
  }
}

void draw_supplies(const GameState& state, DrawList& list) {
  constexpr double left = 76;
  constexpr double right = 335;
  // Label and value meet at x: the label ends there and the framed value is placed there. Rows are
  // 16 apart, so row 1 falls at 390 and row 5 at 454.
  const auto entry = [&list](double x, int row, std::string_view label, std::string_view value) {
    const Vec at{x, 374 + 16.0 * row};
    draw_text(list, label, at, plain.aligned(Align::right));
    draw_in_frame(list, value, at, 50, plain);
  };
  // Row numbers are fixed, so a supply that has run out leaves its line blank and the others keep
  // their places.
  if (above(state.bunker_credit, 0)) entry(left, 1, "credit", cat("$", state.bunker_credit));
  if (state.tools > 0) entry(left, 3, "tools", cat(state.tools));
  if (state.grenade > 0) entry(left, 5, "grenade", cat(state.grenade, "/", state.grenade_max));
  if (state.information > 0) entry(right, 1, "information", cat(state.information));
  if (state.cell > 0) entry(right, 2, "cell", cat(state.cell));
  if (state.fuel > 0) entry(right, 3, "fuel", cat(state.fuel));
  if (state.player_food > 0) entry(right, 5, "RATIONS", cat(state.player_food));
}

// Uses the same index for medicine and column as add_medicine_button does, which puts each count,
// at 499, right above its button.
void draw_medicine(const GameState& state, DrawList& list) {
  for (std::size_t index = 0; index < std::size(medicines); ++index) {
    const int doses = state.*medicines[index].doses;
    if (doses <= 0) continue;
    draw_text(list, cat(medicines[index].label, "[", doses, "]"), {sheet::medicine_columns[index], 499},
              bold.aligned(Align::centre).within(116));
  }
  // The counts stay visible in a fight. The notice at 526 fills the space of the buttons, which
  // open_inventory doesn't add then.
  if (fight_running(state)) {
    draw_text(list, "can't use medical treatment during combat..", {200, 526},
              {.align = Align::centre,
               .colour = colours::red,
               .shadow = Shadow{colours::black},
               .opacity = 0.9,
               .wrap = 380});
  }
}

// The bands must stay in rising order, since the first whose limit isn't below the reputation
// wins. A reputation of -2 passes -3 and stops at -1, "Suspicious"; 17 is still "Trusted".
std::string_view honour_title(int reputation) {
  constexpr struct {
    int up_to;
    std::string_view title;
  } titles[] = {{-20, "Demonized"}, {-16, "Hated"},       {-11, "Feared"}, {-5, "Vilified"}, {-3, "Disliked"},
                {-1, "Suspicious"}, {0, "Disappointing"}, {5, "Accepted"}, {11, "Liked"},    {17, "Trusted"}};
  for (const auto& band : titles) {
    if (reputation <= band.up_to) return band.title;
  }
  // Reached from 18 upwards. There is no lower end to the first band, so anything from -20 down is
  // "Demonized".
  return "Idolized";
}

}  // namespace

// The heights here are fixed, and the helpers don't report how far down they wrote. A section that
// grows needs the headings below it moved by hand, together with the places in namespace sheet.
void draw_inventory(const Game& game, DrawList& list) {
  const GameState& state = game.state;
  draw_header(state, list);
  draw_attributes(state, list);
  draw_text(list, "-   -   -   -   -   [  SKILLS  ]   -   -   -   -   -", {200, 110}, heading);
  draw_skill_grid(state, list, 128, {.headings = fonts::main, .frame = value_frame, .shadowed_dim_labels = true});
  draw_text(list, "-   -   -   -   -   [  EQUIPPED  ]   -   -   -   -   -", {200, 230}, heading);
  draw_equipped(game, list);
  draw_text(list, "-   -   -   [  SUPPLY  ]   -   -   -", {200, 372}, heading);
  draw_supplies(state, list);
  draw_text(list, "-   -   -   -   -   [  MEDICINE  ]   -   -   -   -   -", {200, 478}, heading);
  draw_medicine(state, list);
  draw_text(list, "-   -   -   -   -   -   -   -   -   -   -   -", {200, 558}, heading);
  draw_text(list, cat("HONOR[ ", honour_title(state.reputation), " ]"), {10, 577}, plain);
  draw_text(list, cat("MISSION COMPLETE[ ", state.mission_completed, " ]"), {390, 577}, plain.aligned(Align::right));
}

}  // namespace orvane
