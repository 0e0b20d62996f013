/*
 * Records which of two options was pressed, grants the experience for it and plays its sound. The
 * sound has to come last, because `card_option_sound` reads the two flags set just before it.
 */
#include "explore/choice.h"

#include "cards/card_family.h"
#include "core/tuning.h"
#include "explore/action_sounds.h"

namespace orvane {
namespace {

// Picking up any other gear teaches nothing.
constexpr std::string_view instructive_gear[] = {"Assault Launcher", "Phaser Rifle", "Laser Cannon",
                                                 "Vent Suit",        "Astro Suit",   "Battle Armor",
                                                 "Power Armor",      "Amp Suit",     "Hazmat Armor"};

bool offers_a_night(const GameState& state) {
  return state.card == "Looted" || state.card == "Camping";
}

bool grants_experience(const GameState& state, int option) {
  if (state.card == state.travel_direction || state.card == "Wasteland" || offers_a_night(state)) return false;
  // On a card of the gear family option 1 earns the point in any case, option 2 just for the
  // listed pieces; on other cards that get this far both options earn it.
  return option == 1 || card_family(state.card) != CardFamily::gear || is_one_of(state.card, instructive_gear);
}

}  // namespace

void choose_option(Game& game, int option) {
  GameState& state = game.state;
  if (grants_experience(state, option)) state.player_exp += 1;
  state.player_option1 = option == 1;
  state.player_option2 = option == 2;
  card_option_sound(game);
}

int choice_delay(const GameState& state) {
  return offers_a_night(state) ? seconds(1) : alarm_scene;
}

}  // namespace orvane
