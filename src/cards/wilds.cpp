/*
 * Builds the cards for wild regions, landmarks and the crossroads, and records where the journey
 * is heading. `reach` sets and discovers a destination and draws its days; `arrive` adds the
 * scouting missions on top. The crossroads hand over to `show_card` when the current destination
 * is a wild one.
 */
#include "cards/wilds.h"

#include "cards/card.h"
#include "cards/options.h"
#include "combat/destiny.h"
#include "core/discovery.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "travel/crossroads.h"
#include "travel/day.h"
#include "travel/regions.h"

namespace orvane {
namespace {

constexpr int road_pictures[] = {107, 108, 110, 111, 112, 113, 114, 115, 116, 117, 119, 120, 121, 122};
constexpr int dunes_picture = 511;

// How long the road runs on for a player who passes the crossroads by.
constexpr int days_to_next_crossroads = 6;

void reach(Game& game, std::string_view destination) {
  game.state.travel_direction = destination;
  discover(game.state, destination);
  destination_randomize_days(game);
}

}  // namespace

// A landmark's own flag decides: Gate has a row and gives false, while Dry Desert has none and is
// looked up among the regions.
bool is_wild_destination(std::string_view id) {
  const Landmark* landmark = find_row(landmarks, id);
  return landmark != nullptr ? landmark->destination : is_one_of(id, wild_regions);
}

void arrive(Game& game, std::string_view destination) {
  reach(game, destination);
  Mission& bunker = game.state.mission[Giver::bunker];
  Mission& bandids = game.state.mission[Giver::bandids];
  // A bunker quest whose target is the Bunker itself is not completed by arriving there.
  if (bunker.quest == destination && destination != "Bunker") bunker.key_item = true;
  if (bandids.quest == destination) bandids.key_item = true;
}

// At full health or without rations option 2 is left as it was, not withdrawn.
void offer_camp(GameState& state, std::string_view caption) {
  if (state.player_health >= state.player_max_health || state.player_food <= 0) return;
  offer_option2(state, cat(caption, ".. [ rations -", camp_rations(state), " ]"));
}

int road_picture(Game& game) {
  return game.looks.pick(road_pictures);
}

void set_up_region(Game& game, std::string_view region) {
  arrive(game, region);
  game.state.card_description = pick_text(game.random, cat("region ", region));
  game.state.npc_picture = 0;
  offer_camp(game.state);
  rescued_by_settlement(game);
}

void set_up_landmark(Game& game, const Landmark& landmark) {
  GameState& state = game.state;
  if (landmark.destination) {
    state.location = "Wasteland";
    // This is `reach`, not `arrive`, so setting up the card does not complete a scouting mission.
    reach(game, landmark.id);
  }
  state.card_description = pick_text(game.random, landmark.texts);
  offer_option1(state, cat(landmark.entry, " ", landmark.id, ".."));
  if (landmark.camp) offer_camp(state);
  rescued_by_settlement(game);
}

void set_up_crossroads(Game& game) {
  GameState& state = game.state;
  // `old_card` tells whether the player comes to after being confused or robbed; then
  // `travel_card` is skipped.
  const bool waking = is_one_of(state.old_card, {"Confused", "Robbed"});
  state.location = "Wasteland";
  state.days_arrival = days_to_next_crossroads;
  if (!waking) travel_card(game);
  state.card_description = pick_text(game.random, "crossroads");
  const bool among_dunes = is_one_of(state.travel_direction, {"Necronus", "Bedouins"});
  state.card_picture = among_dunes ? dunes_picture : road_picture(game);
  if (is_wild_destination(state.travel_direction)) show_card(game, state.travel_direction);
  // This has to come last: it replaces the text drawn above and takes back options that setting up
  // a destination may have offered.
  if (waking) {
    state.card_description = pick_text(game.random, cat("crossroads ", state.old_card));
    withdraw_options(state);
  }
}

}  // namespace orvane
