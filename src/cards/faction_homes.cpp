/*
 * Sets up the arrival at a settlement from one row of a table: who speaks, what the two options
 * say, and whether the guard turns the player away. The visit is first prepared as if the player
 * were welcome, and the guard's check comes afterwards and overwrites it. Reputation, armour and
 * the state of the missions decide between the branches. The functions outside the unnamed
 * namespace only read the state, apart from the set-up itself.
 */
#include "cards/faction_homes.h"

#include "cards/card_family.h"
#include "cards/options.h"
#include "cards/wilds.h"
#include "character/levelling.h"
#include "combat/destiny.h"
#include "core/sounds.h"
#include "core/standing.h"
#include "core/texts.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// An open end is the largest int, or its negative, so in_good_standing can compare both ends
// without a special case.
constexpr Range from(int reputation) {
  return {reputation, FactionHome::unbounded};
}
constexpr Range up_to(int reputation) {
  return {-FactionHome::unbounded, reputation};
}

// clang-format off
constexpr FactionHome home_table[] = {
    {.id = "Bunker", .greeter = 0, .healer = 2, .guard = 5, .welcome = from(0), .pass_armor = "Uniform",
     .giver = Giver::bunker, .giver_caption = "visit Counsellor..", .trade_caption = "visit Bookkeeper..",
     .talk_caption = "exchange information.."},
    {.id = "Hermetics", .greeter = 16, .healer = 18, .guard = 19, .welcome = from(-19), .pass_armor = "Leather Armor",
     .untreated_armor = "Leather Armor"},
    {.id = "Chambers", .greeter = 11, .healer = 8, .guard = 9, .welcome = from(0), .pass_armor = "Uniform",
     .untreated_armor = "Uniform", .trade_caption = "visit Recorder..", .talk_caption = "exhange information.."},
    {.id = "Outpost", .greeter = 14, .healer = 15, .guard = 12, .welcome = from(0), .pass_armor = "Uniform",
     .untreated_armor = "Uniform", .giver = Giver::outpost, .giver_caption = "visit Postmaster..",
     .talk_caption = "exchange information..", .takes_packages = false},
    {.id = "Settlement", .greeter = 22, .guard = 22, .welcome = from(-10), .pass_armor = "Camo Jacket",
     .trade_caption = "visit Bazaar.."},
    {.id = "Hashins", .greeter = 31, .guard = 30, .welcome = {-15, 17}, .pass_armor = "Bushido Armor",
     .giver = Giver::hashins, .giver_caption = "visit Sage.."},
    {.id = "Tecropolis", .greeter = 36, .guard = 37, .welcome = from(0), .pass_armor = "Power Armor"},
    {.id = "Bedouins", .greeter = 28, .healer = 25, .guard = 28, .welcome = from(-19), .pass_armor = "Mystery Armor",
     .untreated_armor = "Leather Armor", .takes_packages = false},
    {.id = "Tribe", .greeter = 38, .healer = 41, .guard = 39, .welcome = from(-15), .pass_armor = "Leather Armor",
     .untreated_armor = "Leather Armor", .giver = Giver::tribe, .giver_caption = "visit Elder..",
     .takes_packages = false},
    {.id = "Rangers", .greeter = 42, .healer = 45, .guard = 43, .welcome = from(-4), .pass_armor = "Camo Jacket",
     .untreated_armor = "Camo Jacket", .giver = Giver::rangers, .giver_caption = "visit Commander.."},
    {.id = "Necronus", .greeter = 46, .guard = 48, .welcome = up_to(17), .pass_armor = "Mystery Armor",
     .giver = Giver::necronus, .giver_caption = "visit Necromancer.."},
    {.id = "Bandids", .greeter = 51, .guard = 50, .welcome = up_to(0), .pass_armor = "Studded Jacket",
     .giver = Giver::bandids, .giver_caption = "visit Slavemaster.."},
    {.id = "Hub", .greeter = 56, .trade_caption = "visit Supplier.."},
};
// clang-format on

// A home's lists are named "home Rangers greeting", "home Rangers guard" and so on.
void speak(Game& game, const FactionHome& home, int speaker, std::string_view list, Inserts inserts = {}) {
  // Portrait and text are replaced together, so the last speaker wins. That is how the guard takes
  // over from a greeter or healer who has already spoken.
  game.state.npc_picture = speaker;
  game.state.card_description = pick_text(game.random, cat("home ", home.id, " ", list), inserts);
}

bool in_good_standing(const GameState& state, const FactionHome& home) {
  // Both ends are included: the Hashins accept 17 but not 18, so a reputation can also be too
  // good. Hub keeps the unbounded default, which is why its row needs no guard.
  return state.reputation >= home.welcome.low && state.reputation <= home.welcome.high;
}

void greet(Game& game, const FactionHome& home) {
  if (!home.giver) return speak(game, home, home.greeter, "greeting");
  const Mission& mission = game.state.mission[*home.giver];
  // A quest of "0" means that no mission is open.
  if (mission.quest == "0") return speak(game, home, home.greeter, "invitation");
  // Only the Bunker is asked about scouting. The Outpost's quest names a home too, the address of
  // its package, and would pass the same test.
  const bool scouting = home.giver == Giver::bunker && is_scouting(mission);
  speak(game, home, home.greeter, scouting ? "scouting" : "mission", {{"target", mission.quest}});
}

bool unhurt(const GameState& state) {
  return state.player_health == state.player_max_health && state.player_radiation == 0 && state.player_sickness == 0;
}

void see_healer(Game& game, const FactionHome& home) {
  GameState& state = game.state;
  speak(game, home, home.healer, "healer");
  // The healer has spoken by now, but may still refuse to treat. The armour that satisfies the
  // guard does not help here: at the Outpost a Uniform gets anyone in, yet its wearer is left
  // untreated whatever the reputation.
  if (!in_good_standing(state, home) || state.player_armor.name == home.untreated_armor) return;
  restore_vitals(state);
  game.play(home.id == "Tribe" ? s_heal_herbs : game.looks.pick(heal_sfx));
}

std::string bunker_caption(const GameState& state, const FactionHome& home) {
  const Mission& mission = state.mission[Giver::bunker];
  // The order sets the priority. A reached goal comes first, because the quest still names its
  // target at that point. Ancient information is mentioned only while a mission is open and
  // unfinished: with 3 pieces the caption reads "deliver [3] ancient information..", but without a
  // mission the Counsellor is offered instead.
  if (mission.key_item)
    return is_scouting(mission) ? "report to Counsellor.." : cat("deliver the ", mission.quest, "..");
  if (mission.quest == "0") return std::string(home.giver_caption);
  if (state.information > 0) return cat("deliver [", state.information, "] ancient information..");
  return std::string(home.trade_caption);
}

void offer_lobotomy(Game& game, const FactionHome& home) {
  GameState& state = game.state;
  const double price = lobotomy_price(state);
  if (lobotomy_offered(state)) {
    return offer_option1(state, cat("lobotomize for $", price, "..  VAULT[ $", state.bunker_credit, " ]"));
  }
  // This replaces what the greeter or healer said on arrival, so the text explains why the trade
  // caption stands in for the treatment.
  speak(game, home, home.greeter, "price");
  state.card_description += cat(" [need $", price, "]");
  offer_option1(state, home.trade_caption);
}

void offer_business(Game& game, const FactionHome& home) {
  GameState& state = game.state;
  // A package addressed to this home goes before all other business, even a finished mission of
  // the home's own giver.
  if (package_due(state, home)) return offer_option1(state, "deliver package..");
  if (home.id == "Bunker") return offer_option1(state, bunker_caption(state, home));
  if (home.id == "Chambers") return offer_lobotomy(game, home);
  offer_option1(state, giver_waiting(state, home) ? home.giver_caption : home.trade_caption);
}

}  // namespace

std::span<const FactionHome> faction_homes() {
  return home_table;
}

bool is_scouting(const Mission& mission) {
  return card_family(mission.quest) == CardFamily::faction_home;
}

bool package_due(const GameState& state, const FactionHome& home) {
  const Mission& delivery = state.mission[Giver::outpost];
  return home.takes_packages && delivery.key_item && delivery.quest == home.id;
}

bool giver_waiting(const GameState& state, const FactionHome& home) {
  if (!home.giver) return false;
  // With the Rangers, an open mission whose goal is not yet reached gives false, and
  // offer_business falls back to the trade caption.
  const Mission& mission = state.mission[*home.giver];
  // The Outpost's flag means that a package is on its way, not that a goal is reached.
  return mission.quest == "0" || (home.giver == Giver::outpost ? !mission.key_item : mission.key_item);
}

double lobotomy_price(const GameState& state) {
  // Ten points of experience cost one dollar. With 125 points missing the price is $12.5; dividing
  // by 10.0 and not 10 keeps the half.
  return ceil_int(state.player_exp_next_level - state.player_exp) / 10.0;
}

bool lobotomy_offered(const GameState& state) {
  const double price = lobotomy_price(state);
  // When no experience is missing the price is not above 0, and nothing is offered however full
  // the vault is. Credit equal to the price is enough.
  return above(price, 0) && at_least(state.bunker_credit, price);
}

double next_lobotomy_price(const GameState& state) {
  return promotion_threshold(state.player_level + 1) / 10.0;
}

void set_up_faction_home(Game& game, const FactionHome& home) {
  GameState& state = game.state;
  arrive(game, home.id);
  // A home without a healer must not reach see_healer, which would take the -1 of `nobody` for a
  // portrait.
  if (home.healer == FactionHome::nobody || unhurt(state)) {
    greet(game, home);
  } else {
    see_healer(game, home);
  }
  if (home.id == "Bunker") state.card_picture = game.looks.pick(bunker_pictures);
  offer_business(game, home);
  offer_option2(state, home.talk_caption);
  // Either standing or the right armour is enough. At -5 the Rangers' guard, who accepts -4 and
  // up, stops a player without a Camo Jacket and both options go; with the jacket they stay. This
  // has to follow the greeting and the offers, or they would overwrite the refusal.
  if (!in_good_standing(state, home) && state.player_armor.name != home.pass_armor) {
    speak(game, home, home.guard, "guard");
    withdraw_options(state);
  }
  // Called for every home, even after the guard has turned the player away.
  rescued_by_settlement(game);
}

}  // namespace orvane
