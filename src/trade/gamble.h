// The rules of the three-card gamble: the bet, the deal and the settlement.
#pragma once

#include "engine/random.h"

namespace orvane {

inline constexpr int gamble_cards = 3;
inline constexpr double gamble_experience = 0.1;  // for every pick, however it ends

// The bet runs round from 1 to 5, or to what the player owns if that is less.
int raised_bet(int bet, int stake);
int lowered_bet(int bet, int stake);

enum class TurnResult { won, lost, voided };

struct Deal {
  int higher_card = 0;  // 1 to 3
  TurnResult result = TurnResult::lost;
};

Deal deal_cards(Random& random, int pick);

// What a turn adds to the stake currency: twice the bet, or less the bet.
int winnings(TurnResult result, int bet);

}  // namespace orvane
