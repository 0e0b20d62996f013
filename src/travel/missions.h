// The missions of the seven givers: handing them out and paying for them. Goals are reached elsewhere, and only set
// a mission's `key_item`.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

// Nobody, at a home without missions and on any other card.
std::optional<Giver> giver_at(std::string_view card_id);

std::span<const std::string_view> mission_targets(Giver giver);

// The giver on display picks the next target and rolls its reward.
void new_mission(Game& game);

enum class Payment {
  nothing,
  package,      // comes first: the home's own mission waits for the next visit
  mission,      // at the Bunker, together with any information carried
  information,  // at the Bunker only
};

// What the home on display owes.
Payment payment_due(const GameState& state);

// That in the home's currency, once `bunker_reward` has valued the information.
double payment_amount(const GameState& state);

// Pays what is due but leaves it due, so that the screen can tell of it.
void bunker_reward(Game& game);

// Clears what was paid, and goes on to the giver's next mission or back to the home's card.
void take_payment(Game& game);

}  // namespace orvane
