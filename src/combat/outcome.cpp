#include "combat/outcome.h"

#include <algorithm>

#include "cards/card.h"
#include "combat/spoils.h"
#include "core/standing.h"
#include "ui/input_lock.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

constexpr int victory_frames = seconds(1.5);
constexpr int death_frames = seconds(1.8);

// The dark pause between the last blow and what comes of it. It ends with its screen.
class PendingOutcome : public Element {
 public:
  PendingOutcome(std::function<void()> outcome, int frames) : timer_(*this, std::move(outcome)) { timer_.set(frames); }

 private:
  Timer timer_;
};

// A later finding replaces an earlier one: a burst's last round starts the wait anew, and a kill undoes a fatal shock.
void wait_for(Game& game, int frames, void (*outcome)(Game&)) {
  game.state.player_fail_to_runaway = false;  // or the next fight would open with a complaint about this one
  lock_input(game);
  game.stage.block_input();
  fade_out(game);
  game.stage.remove_all<PendingOutcome>();
  game.stage.add<PendingOutcome>([&game, outcome] { outcome(game); }, frames);
}

void play_death_card(Game& game) {
  game.state.old_card = game.state.card;
  show_card(game, "Death");
}

}  // namespace

void check_death_state(Game& game) {
  GameState& state = game.state;
  if (state.monster_health < 1 && state.return_to_game == ScreenId::fight) {
    state.player_health = std::max(state.player_health, 1);
    state.player_radiation = std::min(state.player_radiation, state.player_max_radiation - 1);
    state.player_sickness = std::min(state.player_sickness, state.player_max_sickness - 1);
    wait_for(game, victory_frames, draw_corps_dead);
  } else if (fatal_state(state)) {
    state.player_health = std::max(state.player_health, 0);
    state.player_radiation = std::min(state.player_radiation, state.player_max_radiation);
    state.player_sickness = std::min(state.player_sickness, state.player_max_sickness);
    wait_for(game, death_frames, play_death_card);
  }
}

bool outcome_pending(const Game& game) {
  return game.stage.find<PendingOutcome>() != nullptr;
}

}  // namespace orvane
