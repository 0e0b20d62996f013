#include "effects/homes.h"

#include "cards/faction_homes.h"
#include "character/levelling.h"
#include "effects/talk.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

void lobotomize(Game& game) {
  GameState& state = game.state;
  ++state.day;
  add_to_balance(state, Currency::dollars, -lobotomy_price(state));
  state.player_exp = state.player_exp_next_level;
  leveling_check(game);
  // Choosing the perk sets the card up anew; this caption is for a game that is closed before that.
  const double next_price = next_lobotomy_price(state);
  state.option_text1 = at_least(state.bunker_credit, next_price)
                           ? cat("Lobotomize for $", next_price, ".. [ $", state.bunker_credit, "]")
                           : "visit Supplier..";
  game.stage.request(ScreenId::level_up);
}

ScreenId business_screen(const GameState& state, const FactionHome& home) {
  if (package_due(state, home)) return ScreenId::mission_complete;
  if (giver_waiting(state, home)) {
    // A package is paid for where it arrives, so the Outpost only ever hands one out.
    const bool has_result = home.giver != Giver::outpost && state.mission[*home.giver].quest != "0";
    return has_result ? ScreenId::mission_complete : ScreenId::new_mission;
  }
  if (home.giver == Giver::bunker && state.information > 0) return ScreenId::mission_complete;
  return ScreenId::bunker_merchant;
}

// Either choice ends a rescue, so that its greeting and its recovery are not given twice.
void settle_in(GameState& state) {
  state.old_card = "-";
}

void do_business(Game& game) {
  GameState& state = game.state;
  const FactionHome& home = *find_row(faction_homes(), state.card);
  settle_in(state);
  if (home.id == "Chambers" && !package_due(state, home) && lobotomy_offered(state)) return lobotomize(game);
  game.stage.request(business_screen(state, home));
}

void talk(Game& game) {
  settle_in(game.state);
  faction_talk(game);
}

}  // namespace

const Effects home_effects{do_business, talk};

}  // namespace orvane
