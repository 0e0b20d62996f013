/*
 * Decides what leaving the present card means and carries out the part that concerns the road.
 * `leave_mode` names the case, `begin_leaving` plays the steps, and `travel_the_wasteland_action`
 * then either travels or, when a bandit bars the way, rolls for an escape.
 */
#include "explore/leave.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "core/sounds.h"
#include "core/tuning.h"
#include "effects/card_effect.h"
#include "travel/day.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// Only a bandit can bar the way, whatever an earlier card has left in `bandit_pass`.
bool way_barred(const GameState& state) {
  return !state.bandit_pass && card_family(state.card) == CardFamily::bandit;
}

bool in_the_open(const GameState& state) {
  return state.location == "Wasteland" || is_one_of(state.card, {"Looted", "Camping", "Evacuated", "Slipped Out"});
}

void escape(Game& game) {
  game.state.fail_runaway_bonus = 0;
  game.state.player_exp += 0.5;
  show_card(game, "Fled");
}

// Being caught is the same as choosing to attack.
void get_caught(Game& game) {
  game.state.player_option1 = false;
  game.state.player_option2 = true;
  card_effect(game);
}

void npc_run_away_calculation(Game& game) {
  const bool escaped = game.random.chance(game.state.chance_to_runaway);
  if (escaped) game.state.bandit_pass = true;
  fade_out(game);
  // The roll is settled before the fade and its result captured by value, as this function has
  // returned by the time the callback runs.
  game.stage.after(alarm_scene, [&game, escaped] { escaped ? escape(game) : get_caught(game); });
}

}  // namespace

// The first match wins: a bandit who bars the way in the Wasteland gives `run` before the open
// country can give `wander`, and a door there gives `wander`, not `evacuate`.
LeaveMode leave_mode(const GameState& state) {
  if (state.card == state.travel_direction || state.card == "Escaped") return LeaveMode::travel;
  if (way_barred(state)) return LeaveMode::run;
  if (in_the_open(state)) return LeaveMode::wander;
  if (state.card == "Stealth" || card_family(state.card) == CardFamily::door) return LeaveMode::evacuate;
  return LeaveMode::explore;
}

void begin_leaving(Game& game) {
  GameState& state = game.state;
  state.locker_description = 0;
  if (!in_the_open(state) || state.card == state.travel_direction) return;
  way_barred(state) ? run(game) : walk_outdoor(game);
}

void travel_the_wasteland_action(Game& game) {
  way_barred(game.state) ? npc_run_away_calculation(game) : travel_wasteland(game);
}

void walk_outdoor(Game& game) {
  // Stops the walking sounds first, so that quick presses do not pile steps up.
  for (const Sound steps : walk_sfx) game.audio.stop(steps);
  game.play(game.looks.pick(walk_sfx));
}

void run(Game& game) {
  game.play(game.looks.pick(run_sfx));
}

}  // namespace orvane
