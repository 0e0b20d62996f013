/*
 * Writes the cards that report an event, such as a flight or a night in camp, and those for an
 * unseen approach and a mystery. A notice is a table row that pairs an ID with a function, which
 * picks a text and may set the location, the picture and the options. Several read `location` or
 * `travel_direction` for their wording, so these must be up to date before the card is set up.
 */
#include "cards/notices.h"

#include <algorithm>

#include "cards/card_family.h"
#include "cards/dealings.h"
#include "cards/options.h"
#include "cards/wilds.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "explore/card_pictures.h"

namespace orvane {
namespace {

constexpr int max_sneak_chance = 85;
constexpr int mystery_reputation = 2;

// In the order of the list "mystery finds".
constexpr int mystery_pictures[] = {467, 417, 454, 283, 98, 519, 252};

void describe(Game& game, std::string_view list, Inserts inserts = {}) {
  game.state.card_description = pick_text(game.random, list, inserts);
}

// Leaves the picture as it was when the destination is not in the list or has no picture of its
// own.
void picture_destination(GameState& state, std::initializer_list<std::string_view> destinations) {
  if (!is_one_of(state.travel_direction, destinations)) return;
  if (const auto picture = picture_of(state.travel_direction)) state.card_picture = picture->number;
}

bool hurt(const GameState& state) {
  return state.player_health < state.player_max_health;
}

void fled(Game& game) {
  GameState& state = game.state;
  state.location = "Wasteland";
  state.bandit_pass = true;
  describe(game, "notice Fled", {{"name", state.player_name}});
  // The road picture comes first as the default; the call below replaces it for the two deserts.
  state.card_picture = road_picture(game);
  picture_destination(state, {"Dry Desert", "Lost Desert"});
}

void slipped_out(Game& game) {
  GameState& state = game.state;
  state.bandit_pass = true;
  describe(game, "notice Slipped Out", {{"place", state.location}});
  offer_option1(state, cat("explore ", state.location, ".."));
  offer_camp(state);
}

// The place named in the text and in option 1 is the destination, because `location` has just
// become "Wasteland".
void escaped(Game& game) {
  GameState& state = game.state;
  state.location = "Wasteland";
  describe(game, "notice Escaped", {{"place", state.travel_direction}});
  picture_destination(state, {"Pyramid", "Robotron"});
  offer_option1(state, cat("sneak into ", state.travel_direction, ".."));
  offer_camp(state);
}

void evacuated(Game& game) {
  game.state.bandit_pass = true;
  describe(game, "notice Evacuated", {{"place", game.state.location}});
}

void looted(Game& game) {
  describe(game, hurt(game.state) ? "notice Looted hurt" : "notice Looted well");
  offer_camp(game.state, cat("camp in ", game.state.location));
}

void camping(Game& game) {
  describe(game, hurt(game.state) ? "notice Camping hurt" : "notice Camping well");
  offer_camp(game.state, "camp another night");
}

void got_away(Game& game) {
  describe(game, "notice Got Away", {{"name", game.state.player_name}});
  offer_option1(game.state, cat("track down the enemy.. [", track_down_chance(game.state), "%].."));
}

// The functions are plain pointers, so a lambda in this table must not capture anything.
constexpr Notice notice_table[] = {
    {"Fled", fled},
    {"Slipped Out", slipped_out},
    {"Escaped", escaped},
    {"Evacuated", evacuated},
    {"Looted", looted},
    {"Camping", camping},
    {"Got Away", got_away},
    {"Empty", [](Game& game) { describe(game, "notice Empty"); }},
    {"Destroyed", [](Game& game) { describe(game, "notice Destroyed"); }},
    {"Picked Up", [](Game&) {}},  // the pick-up has written the text
};

}  // namespace

std::span<const Notice> notices() {
  return notice_table;
}

// A camping skill of 10 gives 24 percent, and a skill of 0 still gives 4. No upper bound is
// applied here.
int track_down_chance(const GameState& state) {
  return state.player_camping * 2 + 4;
}

// Ambush is always option 1. Option 2 depends on the case: a person being stalked can be greeted,
// and any card other than "Stalking" offers a way past the enemy, except in "Wasteland". A stalked
// monster leaves only the ambush.
void set_up_approach(Game& game) {
  GameState& state = game.state;
  const bool stalking = state.card == "Stalking";
  const bool stranger = stalking && is_person(state.old_card);
  describe(game, stranger ? "approach person" : "approach monster");
  state.ambush_hit_bonus = game.random.roll(2, 6);
  offer_option1(state, cat("ambush.. [first attack +", state.ambush_hit_bonus, " to hit]"));
  if (stranger) {
    offer_option2(state, game.random.pick({"greet stranger..", "speak to stranger..", "approche stranger.."}));
  } else if (!stalking && state.location != "Wasteland") {
    // A roll of 40 with a stealth of 50 would make 90 and is cut to 85.
    state.sneak_past_chance = std::min(game.random.roll(0, 40) + state.player_stealth, max_sneak_chance);
    const char* verb = game.random.pick({"sneak past", "hide", "misdirect"});
    offer_option2(state, cat(verb, ".. [", state.sneak_past_chance, "%]"));
  }
}

void set_up_mystery(Game& game) {
  GameState& state = game.state;
  const bool uplifting = game.random.one_in(2);
  change_reputation(state, uplifting ? mystery_reputation : -mystery_reputation);
  const std::string feeling = pick_text(game.random, uplifting ? "mystery uplifting" : "mystery corrupting");
  // One index serves both the text and the picture. It runs from 0 to 6, so "mystery finds" needs
  // a line for each of the seven pictures.
  const auto find = static_cast<std::size_t>(game.random.roll(0, static_cast<int>(std::size(mystery_pictures)) - 1));
  state.card_description = cat(text_list("mystery finds")[find], " ", feeling);
  state.card_picture = mystery_pictures[find];
}

}  // namespace orvane
