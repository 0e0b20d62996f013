/*
 * Judges whether a drawn encounter card may appear and shows it if so. check_and_show chooses the
 * rules by the kind of group; a false result means the card was turned down and the state is
 * unchanged. An accepted card is remembered in old_card, which the next draw is compared with.
 */
#include "encounters/checks.h"

#include "cards/card.h"

namespace orvane {
namespace {

struct LevelGate {
  std::string_view id;
  int limit;  // the monster keeps away from characters up to this level
};

constexpr LevelGate level_gates[] = {
    {"Tarantella", 3}, {"Worm", 3},  {"Mutant", 3},      {"Cat", 3},      {"Mummy", 5},    {"Plague", 5},
    {"Brute", 5},      {"Drake", 5}, {"Protocol", 5},    {"Slave", 7},    {"Electron", 7}, {"Gator", 7},
    {"Wolf", 8},       {"Rex", 9},   {"Corpronator", 9}, {"Security", 9}, {"Bigfoot", 9},  {"Destroyer", 12},
};

// Nobody is met twice in a row, and a stealthy player sees the other first.
bool meet(Game& game, std::string_view drawn, std::string_view notice) {
  if (drawn == game.state.old_card) return false;
  // Keeps the drawn name even when only the notice is shown, so the one behind "Stalking" or
  // "Stealth" is still known.
  game.state.old_card = drawn;
  show_card(game, game.random.chance(game.state.player_stealth) ? notice : drawn);
  return true;
}

bool check_if_douplicate_monster_card(Game& game, std::string_view drawn) {
  return meet(game, drawn, game.state.location == "Wasteland" ? "Stalking" : "Stealth");
}

bool enemie_encounter_balance(Game& game, std::string_view drawn) {
  const LevelGate* gate = find_row(level_gates, drawn);
  // A "Wolf" has limit 8 and so first appears at level 9; monsters without a row appear at any
  // level.
  if (gate != nullptr && game.state.player_level <= gate->limit) return false;
  return check_if_douplicate_monster_card(game, drawn);
}

bool redraw_if_same_npc(Game& game, std::string_view drawn) {
  return meet(game, drawn, "Stalking");
}

bool redraw_if_same(Game& game, std::string_view drawn) {
  const GameState& state = game.state;
  // Besides the previous card, this turns down weapons in the holsters and the armor being worn.
  if (is_one_of(drawn,
                {state.old_card, state.sidearm.holster.name, state.mainarm.holster.name, state.player_armor.name})) {
    return false;
  }
  accept_card(game, drawn);
  return true;
}

}  // namespace

bool check_and_show(Game& game, GroupKind kind, std::string_view drawn) {
  if (kind == GroupKind::monster) return enemie_encounter_balance(game, drawn);
  if (kind == GroupKind::person) return redraw_if_same_npc(game, drawn);
  return redraw_if_same(game, drawn);
}

void accept_card(Game& game, std::string_view drawn) {
  game.state.old_card = drawn;
  show_card(game, drawn);
}

}  // namespace orvane
