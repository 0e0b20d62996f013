/*
 * Counts how long the screen has been faded out and, at set intervals with no outcome pending,
 * plays the travel card again or draws a new one.
 */
#include "encounters/watchdog.h"

#include "cards/card.h"
#include "combat/outcome.h"
#include "encounters/draw.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// Sooner would cancel a death on the road or in camp.
constexpr int first_firing = seconds(3.5);
constexpr int firing_period = seconds(2);

void deal_another_card(Game& game) {
  GameState& state = game.state;
  const bool on_the_road = state.location == "Wasteland";
  // A travel card is played again, not replaced, so the journey keeps its direction.
  if (on_the_road && state.card == state.travel_direction) return card(game);
  state.card = state.old_card = "-";
  on_the_road ? draw_random_wasteland(game) : draw_random_encounter(game);
}

}  // namespace

void add_blackscreen_security_counter(Game& game) {
  game.stage.on_update([&game] {
    // Fires at 3.5 seconds, then at 5.5, 7.5 and so on. The test for overdue >= 0 is needed
    // because a negative multiple of the period also leaves remainder 0.
    const int overdue = frames_faded_out(game) - first_firing;
    if (overdue >= 0 && overdue % firing_period == 0 && !outcome_pending(game)) deal_another_card(game);
  });
}

}  // namespace orvane
