/*
 * Turns the answers of the advertising service into new loads, consent forms and paid rewards. A
 * button writes the kind of reward into the game's state before its video starts; the reward
 * answer reads that kind, pays, clears it and saves. The offers are worked out from the same
 * state, so paying a reward is also what withdraws it.
 */
#include "advertising/rewards.h"

#include "cards/card.h"
#include "core/save_files.h"
#include "engine/numbers.h"
#include "ui/input_lock.h"

namespace orvane {
namespace {

void pay_reward(Game& game) {
  GameState& state = game.state;
  if (state.video_reward == VideoReward::daily_bonus) {
    // A dollar more for a vault that will pay the fee of a new character.
    state.bunker_credit += above(state.bunker_credit, 3) ? 3 : 2;
    // daily_bonus_offered compares this with the platform's day, so the offer closes at once and
    // opens when the day number changes.
    state.reward_date = game.platform.day_of_month();
  } else if (state.video_reward == VideoReward::daily_recover) {
    // Closes revive_offered for this character.
    state.recover_death = true;
    state.player_dead = Life::in_progress;
    show_card(game, "Resurrection");
    // The character goes first: cut off between the two, CONTINUE would bring back a dead one.
    state.return_to_game = ScreenId::explore;
    save_character_new_system(game);
    save_game_over(game);
  }
  // With none here, a second reward answer matches neither branch and pays nothing.
  state.video_reward = VideoReward::none;
  save_reward_state(game);
  button_state(game);
}

void handle(Game& game, AdAnswer answer) {
  Advertising& service = game.advertising;
  switch (answer) {
    case AdAnswer::initialised:
    // A show uses the video up even when it fails, so another must be loaded.
    case AdAnswer::show_failed:
      service.load_video();
      break;
    case AdAnswer::dismissed:
      service.load_video();
      button_state(game);
      break;
    case AdAnswer::reward:
      pay_reward(game);
      break;
    case AdAnswer::consent_updated:
      if (service.consent_required()) service.load_consent_form();
      break;
    case AdAnswer::form_loaded:
      service.show_consent_form();
      break;
    default:
      break;
  }
}

}  // namespace

bool daily_bonus_offered(const Game& game) {
  return game.settings.phone() && game.state.reward_date != game.platform.day_of_month();
}

bool revive_offered(const Game& game) {
  return game.settings.phone() && !game.state.recover_death;
}

void ad_service_activate(Game& game) {
  if (!game.settings.phone()) return;
  game.advertising.initialise(setting(game.settings.platform == Build::ios ? "ios_video_unit" : "android_video_unit"));
}

void handle_ad_answers(Game& game) {
  while (const std::optional<AdAnswer> answer = game.advertising.next_answer()) handle(game, *answer);
}

}  // namespace orvane
