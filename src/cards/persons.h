// The persons who wander the wasteland.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

inline constexpr std::string_view traders[] = {"Scavenger", "Bulleteer", "Engineer",    "Fueler",
                                               "Trapper",   "Alchemist", "Explosionist"};
inline constexpr std::string_view bandits[] = {"Punk", "Thug", "Scum", "Bandit", "Outlaw", "Psychopath"};
inline constexpr std::string_view guides[] = {"Explorer", "Pathfinder", "Tracker", "Scout", "Lookout", "Ranger"};
inline constexpr std::string_view healers[] = {"Healer", "Witch", "Virologist"};

// A roll from 1 to 100 plus speech plus `standing` that must come out above `needed`. Reputation is the standing of
// whoever asks a favour, and its negative that of whoever threatens or faces a bandit.
bool speech_roll(Game& game, int standing, int needed);

void set_up_trader(Game& game);
void set_up_bandit(Game& game);
void set_up_guide(Game& game);
void set_up_healer(Game& game);

}  // namespace orvane
