/*
 * Turns the option the player has just chosen into sound. A table pairs an option number and a
 * list of card names with the sounds to play, and `card_option_sound` scans it against the card on
 * display and the two recorded option flags. Those flags must be set before the call, as
 * `choose_option` does; a card without a fitting row stays silent.
 */
#include "explore/action_sounds.h"

#include "cards/faction_homes.h"
#include "core/sounds.h"
#include "engine/numbers.h"

namespace orvane {
namespace {

// The surgeon is heard only when the vault could pay for a whole level, which is more than he ever asks.
bool surgery_heard(const GameState& state) {
  return at_least(state.bunker_credit, next_lobotomy_price(state));
}

}  // namespace

// The rows own vectors, so the table is built once, on the first call, and its static lifetime
// keeps the returned span valid afterwards. One card may stand under both options: "Briefcase"
// gives `s_tools` for option 1 and `s_break_wood` for option 2.
std::span<const ActionSound> action_sounds() {
  // clang-format off
  static const ActionSound table[] = {
      {1, {s_open_bag}, {"Victim", "Corpse", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag",
          "Doctors Bag"}},
      {1, {s_open_metal}, {"Toolbox", "Cooler", "Lunch Box", "Military Drawer", "Medicine Cabinet"}},
      {1, {s_open_metal2}, {"Dumpster", "Trash Can", "Refrigerator", "Oven", "Microwave Oven", "Laundry Machine",
          "Fire Safety Cabinet"}},
      {1, {s_open_wooden}, {"Picnic Basket", "Folding Desk", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Desk", "Storage Trunk", "File Cabinet",
          "Document Cabinet", "Parts Cabinet", "Tools Drawer", "Cabinet", "Cupboard Cabinet", "Kitchen Cabinet",
          "Kitchen Cupboard", "Wardrobe", "Chest Box", "Chest"}},
      {1, {s_open_drawer}, {"File Drawer", "Notery Cabinet", "Dresser", "Bedside Drawer", "Hamper", "School Desk"}},
      {1, {s_move_rock}, {"Sarcophagus"}},
      {1, {s_tools}, {"Briefcase", "Footlocker", "Bureau", "Tools Cabinet", "Vending Machine", "Safe", "Safe Box",
          "Locker", "Wooden Door", "Metal Door"}},
      {1, {s_computer_hack}, {"Electronic Safe", "Computer"}},
      {1, {s_hack}, {"Security Door"}},
      {1, {s_hit2}, {"Dead Body"}},
      {1, {s_hit2, s_first_aid, s_computer_startup}, {"Chambers"}},
      {2, {s_break_wood}, {"Briefcase", "Wooden Crate", "Shipping Crate", "Footlocker", "Bureau", "Occultic Container",
          "Large Occultic Container", "Wooden Door"}},
      {2, {s_break_metal}, {"Tools Cabinet", "Vending Machine", "Safe Box", "Locker", "Metal Door"}},
      {2, {s_break_clay, s_break_rock}, {"Urn"}},
      {2, {s_break_wood, s_open_drawer}, {"Coffin"}},
      {2, {s_move_rock}, {"Sealed Entrance", "Heavy Sealed Entrance"}},
      {2, {s_hack}, {"Computer"}},
  };
  // clang-format on
  return table;
}

void card_option_sound(Game& game) {
  const GameState& state = game.state;
  if (state.card == "Chambers" && !surgery_heard(state)) return;
  for (const ActionSound& row : action_sounds()) {
    const bool chosen = row.option == 1 ? state.player_option1 : state.player_option2;
    // Names must match in full, so option 2 on "Safe" is silent although "Safe Box" has a row for
    // it.
    if (!chosen || !is_one_of(state.card, row.cards)) continue;
    for (const Sound sound : row.sounds) game.play(sound);
  }
}

}  // namespace orvane
