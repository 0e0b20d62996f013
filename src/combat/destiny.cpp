/*
 * Decides what follows when the player falls. death_destiny_calculation chooses between
 * players_dead, which finds a cause and asks for the death screen, and player_survived, which
 * draws a destiny and usually shows a card to wake up on. wake_up leaves a marker in old_card, and
 * the two rescued_by functions look for it to adjust that card. choose_destiny and cause_of_death
 * read old_card as well, so they have to run before the marker replaces it.
 */
#include "combat/destiny.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/faction_homes.h"
#include "cards/options.h"
#include "combat/opponents.h"
#include "core/goods.h"
#include "core/standing.h"
#include "core/texts.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "items/backpack.h"

namespace orvane {
namespace {

enum class Destiny { confused, rescued, stranger, robbed };

constexpr int lucky_one_in = 8;
constexpr Range last_safe_day{30, 50};

constexpr double smallest_charged_vault = 3;
constexpr double rescue_fee = 0.08;
constexpr int hub_rescue_limit = 17;  // the Hub lets anyone in, but carries no saint home

constexpr std::string_view stranger_rescuers[] = {"Scavenger",  "Bulleteer", "Engineer",     "Fueler",
                                                  "Trapper",    "Alchemist", "Explosionist", "Explorer",
                                                  "Pathfinder", "Healer",    "Witch",        "Virologist"};

// Who sits by the bed at the homes that have no healer.
constexpr struct {
  std::string_view id;
  int portrait;
} lay_rescuers[] = {{"Bandids", 50},  {"Hashins", 33},    {"Hub", 56},
                    {"Necronus", 48}, {"Settlement", 23}, {"Tecropolis", 36}};
constexpr int minimum_recovery = 10;

void show_death_report(Game& game, std::string cause) {
  game.state.card_description = std::move(cause);
  game.state.card_type = CardType::plain;
  game.stage.request(ScreenId::death);
}

// The first match wins: virus, radiation, hunger or poisoning outside a fight, then the killer.
// With no known killer, the text already on the card stays as the cause.
std::string cause_of_death(Game& game) {
  const GameState& state = game.state;
  if (state.player_sickness >= state.player_max_sickness) return pick_text(game.random, "death virus");
  if (state.player_radiation >= state.player_max_radiation) return pick_text(game.random, "death radiation");
  if (state.return_to_game != ScreenId::fight && state.player_health <= 0) {
    return pick_text(game.random, state.player_food <= 0 ? "death hunger" : "death poisoning");
  }
  const Opponent* killer = find_opponent(state.old_card);
  if (killer == nullptr || killer->remains == Remains::unknown) return state.card_description;
  // Killers that leave a body share the texts of "killer person"; the Psychopath and those with
  // other remains have texts under their own id.
  const bool common_murder = killer->remains == Remains::body && killer->id != "Psychopath";
  // Picked in a statement of its own, since the order of two random draws within one sum is not
  // fixed.
  const std::string opening = pick_text(game.random, "death openings");
  return opening + pick_text(game.random, cat("killer ", common_murder ? "person" : killer->id));
}

Destiny choose_destiny(Game& game) {
  const GameState& state = game.state;
  if (card_family(state.old_card) == CardFamily::bandit) return Destiny::robbed;
  if (is_person(state.old_card)) return game.random.pick({Destiny::rescued, Destiny::confused, Destiny::robbed});
  if (state.return_to_game != ScreenId::fight && fatal_state(state)) {
    // Repeating an entry raises its odds: rescued comes up in two of three draws here, and in two
    // of four below.
    return game.random.pick({Destiny::rescued, Destiny::rescued, Destiny::stranger});
  }
  return game.random.pick({Destiny::confused, Destiny::rescued, Destiny::rescued, Destiny::stranger});
}

// The marker tells the card's set-up that the player is waking up on it.
void wake_up(Game& game, std::string_view marker, std::string_view card_id) {
  game.state.location = "Wasteland";
  game.state.old_card = marker;
  show_card(game, card_id);
}

// Sets health instead of adding to it, and rounds up so that a small maximum does not give zero: a
// third of 50 becomes 17. The halves round down, 7 to 3.
void recover(GameState& state, int part_of_health) {
  state.player_health = ceil_int(static_cast<double>(state.player_max_health) / part_of_health);
  state.player_radiation /= 2;
  state.player_sickness /= 2;
}

void rob(GameState& state) {
  for (const EquipmentKind role : equipment_roles) clear_role(state, role);
  // Robbers never find the last slot.
  for (int slot = 1; slot < backpack_size; ++slot) state.player_inventory_slot[slot] = {};
  for (const Good good : goods::all) state.*good = 0;
  state.mission[Giver::bunker].key_item = false;
}

// The string set here is kept for rescued_by_settlement, which puts it into the rescue text as the
// fee, so this has to run before the card is shown.
void charge_for_rescue(GameState& state) {
  if (below(state.bunker_credit, smallest_charged_vault)) {
    state.added_doctor_string = "won't cost you anything..";
    return;
  }
  // Rounded down to whole cents: 8% of 50.30 is 4.024 and becomes 4.02.
  const double rescue_payment = floor_int(state.bunker_credit * rescue_fee * 100) / 100.0;
  state.bunker_credit -= rescue_payment;
  state.added_doctor_string = cat("it costs you [ -$", rescue_payment, " ]..");
}

bool refuses_rescue(const GameState& state, const FactionHome& home) {
  return state.reputation < home.welcome.low ||
         state.reputation > (home.id == "Hub" ? hub_rescue_limit : home.welcome.high);
}

// A refusal ends in death even though the player had survived the first roll. An accepted rescue
// does not call recover: health stays as it was here, and rescued_by_settlement raises it only at
// homes with a lay rescuer.
void rescue(Game& game) {
  GameState& state = game.state;
  // The Organization's patrols are everywhere, and they know a bad name.
  const bool patrol = game.random.one_in(6) && state.reputation < 0;
  const std::string finder = patrol ? "Bunker" : state.travel_direction;
  const FactionHome* home = find_row(faction_homes(), finder);
  // Where the destination is no home, the player wakes up confused on that very card.
  if (home == nullptr) {
    recover(state, 3);
    return wake_up(game, "Confused", finder);
  }
  if (refuses_rescue(state, *home)) {
    const bool organization = is_one_of(finder, {"Bunker", "Chambers", "Outpost"});
    return show_death_report(game, pick_text(game.random, cat("refusal ", organization ? "Bunker" : finder)));
  }
  if (finder == "Bunker") charge_for_rescue(state);
  wake_up(game, "Rescued", finder);
}

}  // namespace

void death_destiny_calculation(Game& game) {
  // Up to day 29 the second roll always succeeds, as it is at least 30; from day 50 on only the
  // one in eight is left. On day 40 the rolls 41 to 50 save the player.
  const bool survives = game.random.one_in(lucky_one_in) || game.random.roll(last_safe_day) > game.state.day;
  survives ? player_survived(game) : players_dead(game);
}

void players_dead(Game& game) {
  // The cause is built first, since the report overwrites the card description that it may come
  // from.
  show_death_report(game, cause_of_death(game));
}

void player_survived(Game& game) {
  GameState& state = game.state;
  switch (choose_destiny(game)) {
    case Destiny::rescued:
      return rescue(game);
    case Destiny::stranger:
      recover(state, 2);
      return wake_up(game, "Stranger", game.random.pick(stranger_rescuers));
    case Destiny::robbed:
      recover(state, 3);
      rob(state);
      return wake_up(game, "Robbed", "Wasteland");
    case Destiny::confused:
      recover(state, 3);
      return wake_up(game, "Confused", "Wasteland");
  }
}

void rescued_by_settlement(Game& game) {
  GameState& state = game.state;
  const FactionHome* home = find_row(faction_homes(), state.travel_direction);
  // Without the marker the player has not been carried here, and the card is left alone.
  if (state.old_card != "Rescued" || home == nullptr) return;
  state.card_description = pick_text(game.random, cat("rescue ", home->id), {{"fee", state.added_doctor_string}});

  const auto* layman = find_row(lay_rescuers, home->id);
  state.npc_picture = layman != nullptr ? layman->portrait : home->healer;
  if (layman == nullptr) return;
  if (state.player_health < minimum_recovery) state.player_health = minimum_recovery;
  // Only values less than 10 below the limit, or beyond it, are reset: with a limit of 50, 45
  // becomes 10 and 40 stays.
  if (state.player_sickness > state.player_max_sickness - minimum_recovery) state.player_sickness = minimum_recovery;
  if (state.player_radiation > state.player_max_radiation - minimum_recovery) state.player_radiation = minimum_recovery;
}

void rescued_by_stranger(Game& game) {
  GameState& state = game.state;
  if (state.old_card != "Stranger") return;
  state.card_description = pick_text(game.random, "rescue stranger");
  offer_option1(state, cat("speak to ", state.card, ".."));
}

}  // namespace orvane
