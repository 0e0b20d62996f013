// The sixteen countable goods.
#pragma once

#include "core/game_state.h"

namespace orvane {

// A good is its counter: `state.*good` is how much of it the player has.
using Good = int CharacterState::*;

namespace goods {
// Each constant names a field, not an amount: `state.*goods::mm9` reads or changes the count in
// whichever state stands on the left.
inline constexpr Good mm9 = &CharacterState::mm9;
inline constexpr Good acp45 = &CharacterState::acp45;
inline constexpr Good cal762 = &CharacterState::cal762;
inline constexpr Good cal50 = &CharacterState::cal50;
inline constexpr Good gauge12 = &CharacterState::gauge12;
inline constexpr Good fuel = &CharacterState::fuel;
inline constexpr Good cell = &CharacterState::cell;
inline constexpr Good mm40 = &CharacterState::mm40;
inline constexpr Good rocket = &CharacterState::rocket;
inline constexpr Good grenade = &CharacterState::grenade;
// Four goods drop the `player_` that their fields carry: food here, then first_aid, radaway and
// antidote.
inline constexpr Good food = &CharacterState::player_food;
inline constexpr Good tools = &CharacterState::tools;
inline constexpr Good first_aid = &CharacterState::player_first_aid;
inline constexpr Good radaway = &CharacterState::player_radaway;
inline constexpr Good antidote = &CharacterState::player_antidote;
inline constexpr Good information = &CharacterState::information;

// Lists the sixteen constants above by hand, each once. A good added above but not here is skipped
// by whatever loops over this array.
inline constexpr Good all[] = {mm9,    acp45,   cal762, cal50, gauge12,   fuel,    cell,     mm40,
                               rocket, grenade, food,   tools, first_aid, radaway, antidote, information};
}  // namespace goods

}  // namespace orvane
