/*
 * Lets one member of the faction home on display say a line on the explore screen. The home's name
 * selects the candidates from the role table, and the chosen role's number then selects both the
 * list of lines and the portrait. The order of the table is therefore part of the data: a row
 * inserted in the middle would shift the numbers of all roles after it.
 */
#include "effects/talk.h"

#include <vector>

#include "cards/faction_homes.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// A role's number is its place in the table, counted from 1. It names the portrait and the list of lines.
struct MemberRole {
  // Compared with the name of the card on display, so both must be spelled alike.
  std::string_view home;
  std::string_view title;
  bool reticent = false;  // speaks only when picked twice in a row
};

constexpr bool reticent = true;

// clang-format off
constexpr Numbered<MemberRole, 57> roles = {{{
    {"Bunker", "TROOPER"}, {"Bunker", "DOCTOR"}, {"Bunker", "BIOLOGIST"}, {"Bunker", "ENGINEER"},
    {"Bunker", "GUARD", reticent}, {"Bunker", "PRIESTESS"}, {"Bunker", "INSTRUCTOR"},
    {"Chambers", "SCIENTIST"}, {"Chambers", "PEACEKEEPER"}, {"Chambers", "LOBOTOMIST"}, {"Chambers", "RECORDER"},
    {"Outpost", "SCOUT"}, {"Outpost", "TRADEMASTER"}, {"Outpost", "POSTMASTER"}, {"Outpost", "TRICKSTER"},
    {"Hermetics", "PRIEST"}, {"Hermetics", "SCRIBE"}, {"Hermetics", "HEALER"}, {"Hermetics", "ORACLE"},
    {"Settlement", "MERCHANT"}, {"Settlement", "FOOL"}, {"Settlement", "RANGER"}, {"Settlement", "SETTLER"},
    {"Settlement", "TRAPPER"},
    {"Bedouins", "WITCH"}, {"Bedouins", "NAVIGATOR"}, {"Bedouins", "STORYTELLER"}, {"Bedouins", "AMAZON"},
    {"Hashins", "DUELIST"}, {"Hashins", "BUSHI"}, {"Hashins", "SAGE"}, {"Hashins", "METALSMITH"},
    {"Hashins", "HERBALIST"},
    {"Tecropolis", "SCAVENGER"}, {"Tecropolis", "MACHINIST"}, {"Tecropolis", "DWELLER"}, {"Tecropolis", "SCRAPER"},
    {"Tribe", "ELDER"}, {"Tribe", "HUNTER"}, {"Tribe", "GATHERER"}, {"Tribe", "FANATIC"},
    {"Rangers", "COMMANDER"}, {"Rangers", "SCOUT"}, {"Rangers", "STOCKKEEPER"}, {"Rangers", "MEDIC"},
    {"Necronus", "NECROMANCER"}, {"Necronus", "NOSFERAT"}, {"Necronus", "WATCHER"}, {"Necronus", "BANISHER"},
    {"Bandids", "BANDIT"}, {"Bandids", "SLAVEMASTER"}, {"Bandids", "RAIDER"}, {"Bandids", "ENSLAVED", reticent},
    {"Hub", "SUPPLIER"}, {"Hub", "RIGGER"}, {"Hub", "WARDEN"}, {"Hub", "SLAVE"},
}}};
// clang-format on

int pick_speaker(Random& random, std::string_view home) {
  std::vector<int> members;
  for (int number = 1; number <= roles.count; ++number) {
    if (roles[number].home == home) members.push_back(number);
  }
  // Relies on the home having at least one role in the table.
  const int first = random.pick(members);
  // The second pick is final, even if it falls on another reticent member. Among the Bunker's
  // seven, the GUARD speaks once in 49 times and each of the others 8 times in 49.
  return roles[first].reticent ? random.pick(members) : first;
}

}  // namespace

void faction_talk(Game& game) {
  GameState& state = game.state;
  if (state.card == "Bunker") state.card_picture = game.looks.pick(bunker_pictures);
  const int speaker = pick_speaker(game.random, state.card);
  // The Bunker's GUARD is number 5, so his lines come from the list "talk 5".
  const std::string line = pick_text(game.random, cat("talk ", speaker), {{"name", state.player_name}});
  state.npc_picture = speaker;
  state.card_description = cat("[", roles[speaker].title, "] ", line);
  game.stage.request(ScreenId::explore);
}

}  // namespace orvane
