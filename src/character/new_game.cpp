/*
 * Creates a fresh character and serves the screens on which the player adjusts it. `new_game`
 * clears the character, rolls attributes, issues a kit and suggests a class; moving points and
 * typing letters then edit that state in place. `confirm_name` settles the name and leads on to
 * the first mission, or straight to a card for a Drifter.
 */
#include "character/new_game.h"

#include "cards/card.h"
#include "character/classes.h"
#include "character/levelling.h"
#include "core/goods.h"
#include "core/save_files.h"
#include "core/standing.h"
#include "core/tuning.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

// Each pair of attributes shares this many points.
constexpr int pair_points = 5;

// A null `ammunition` means that the item comes without rounds.
struct KitItem {
  std::string_view name;
  Good ammunition = nullptr;
};

constexpr KitItem kit_armours[] = {{"Field Jacket"}, {"Camo Jacket"}, {"Leather Jacket"}, {"Studded Jacket"}};
constexpr KitItem kit_sidearms[] = {
    {"Brass Knuckle"}, {"Knife"}, {"Pistol", goods::mm9}, {"Sawed-off Shotgun", goods::gauge12}};
constexpr KitItem kit_mainarms[] = {
    {"Kick"}, {"Baseball Bat"}, {"Lever Rifle", goods::acp45}, {"Bolt Rifle", goods::cal762}};

// Only a suggestion: the player may step to any class. The better the records, the more classes are suggested.
int pick_random_character(Game& game) {
  const GameState& state = game.state;
  // Two classes to begin with and three for each of the ten tiers make 32 at most, the size of the
  // class table. A tier counts only if level, day and mission records all reach it; with the first
  // two met, the roll is from 1 to 8.
  int classes = 2;
  for (const int tier : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12}) {
    if (state.player_top_level >= tier * limit_level && state.player_top_day >= tier * limit_day &&
        state.player_top_mission >= tier * limit_mission) {
      classes += 3;
    }
  }
  return game.random.roll(1, classes);
}

void issue(Game& game, const KitItem& item, EquipmentRecord& record, int slot) {
  // Compares with the name the record holds after the reset, so the reset must come first. On a
  // match the record stays as it is and the backpack slot is not filled.
  if (item.name == record.name) return;  // the bare foot
  // The record and the backpack slot must agree on name, condition and slot number, so both are
  // written together. The condition stays below the maximum.
  record = {std::string(item.name), game.random.roll(3, max_item_condition - 1), slot};
  game.state.player_inventory_slot[slot] = {record.name, record.condition};
  if (item.ammunition != nullptr) game.state.*item.ammunition = game.random.roll(12, 16);
}

void issue_kit(Game& game) {
  GameState& state = game.state;
  Random& random = game.random;
  issue(game, random.pick(kit_armours), state.player_armor, 1);
  issue(game, random.pick(kit_sidearms), state.sidearm.holster, 2);
  issue(game, random.pick(kit_mainarms), state.mainarm.holster, 3);
  state.grenade = random.roll(1, 3);
  state.tools = random.roll(4, 6);
  state.player_food = random.roll(16, 19);
  for (const Good medicine : {goods::first_aid, goods::radaway, goods::antidote}) state.*medicine = random.roll(2, 3);
}

}  // namespace

void new_game(Game& game) {
  GameState& state = game.state;
  // Assigns only the `CharacterState` part; members that `GameState` holds outside it keep their
  // values.
  static_cast<CharacterState&>(state) = {};
  state.day = 1;
  state.days_arrival = 0;
  state.location = "Wasteland";
  state.recover_death = false;
  state.player_name = "0";
  state.player_exp_next_level = promotion_threshold(0);

  // Rolling from 1 to 4 leaves the partner at least 1: strength 4 gives perception 1.
  state.player_strength = game.random.roll(1, pair_points - 1);
  state.player_perception = pair_points - state.player_strength;
  state.player_stamina = game.random.roll(1, pair_points - 1);
  state.player_wits = pair_points - state.player_stamina;

  issue_kit(game);
  // The order matters: the class needs the attributes, and the perk lines quote the skills that
  // the class has just set.
  character_pick(game, pick_random_character(game));
  randomize_perk(game);
  equipment_stats(game);
  game.stage.request(ScreenId::create_character_background);
}

// Both references must belong to the same pair, so that its total stays at 5. An attribute never
// drops below 1, and the class is picked again to recompute the skills.
void move_attribute_point(Game& game, int& from, int& to) {
  if (from <= 1) return;
  --from;
  ++to;
  character_pick(game, player_class(game.state));
}

void type_letter(Game& game, char capital) {
  int& focus = game.state.keyboard_fokus;
  if (game.state.name_slot.has(focus)) {
    // Expects 'A' to 'Z'. The first slot keeps the capital, while 'K' in a later one becomes 'k'.
    // Once the slots are full, further letters are dropped.
    game.state.name_slot[focus] = focus == 1 ? capital : static_cast<char>(capital - 'A' + 'a');
    ++focus;
  }
  save_name(game);
}

void delete_letter(Game& game) {
  int& focus = game.state.keyboard_fokus;
  // Steps back before clearing, so the cursor ends on the emptied slot.
  if (game.state.name_slot.has(focus - 1)) game.state.name_slot[--focus].clear();
  save_name(game);
}

std::string typed_name(const GameState& state) {
  std::string name;
  for (const std::string& letter : state.name_slot) name += letter;
  return name;
}

void new_character_credit_penalty(Game& game) {
  game.state.bunker_credit = vault_after_fee(game.state);
}

void confirm_name(Game& game) {
  GameState& state = game.state;
  save_sound(game);
  // An empty name becomes "?", which stays in the slot, so confirming again draws another random
  // name.
  if (state.name_slot[1].empty()) state.name_slot[1] = "?";
  state.player_name = state.name_slot[1] == "?" ? game.random.pick({"Aki", "Nao", "Hiromi", "Jun", "Kei", "Yuki", "Jo"})
                                                : typed_name(state);
  state.player_dead = Life::no_game;
  if (state.player_character == "Drifter") {
    card(game);
  } else {
    game.stage.request(ScreenId::new_mission);
  }
}

}  // namespace orvane
