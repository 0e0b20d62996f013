#include "trade/gamble.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr int max_bet = 5;
// The house's edge: in this percentage of the player's wins the dealer moves the higher card, and nobody pays.
constexpr int rtp = 5;

int highest_bet(int stake) {
  return std::clamp(stake, 0, max_bet);
}

}  // namespace

int raised_bet(int bet, int stake) {
  return bet < highest_bet(stake) ? bet + 1 : 1;
}

int lowered_bet(int bet, int stake) {
  return bet > 1 ? bet - 1 : highest_bet(stake);
}

Deal deal_cards(Random& random, int pick) {
  const int winner = random.roll(1, gamble_cards);
  if (winner != pick) return {winner, TurnResult::lost};
  if (!random.chance(rtp)) return {winner, TurnResult::won};
  const int other = random.roll(1, gamble_cards - 1);
  return {other < pick ? other : other + 1, TurnResult::voided};
}

int winnings(TurnResult result, int bet) {
  return result == TurnResult::won ? 2 * bet : result == TurnResult::lost ? -bet : 0;
}

}  // namespace orvane
