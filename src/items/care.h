// Mending gear with tools, and the character with medicine. Neither can be done in a fight.
#pragma once

#include <string_view>

#include "core/game.h"
#include "core/goods.h"
#include "core/sounds.h"

namespace orvane {

bool can_repair(const GameState& state, int condition);

// One attempt. An equipped item's record and its slot come out with the same condition.
void repair_slot(Game& game, int slot);
void repair_equipped(Game& game, EquipmentKind role);

struct Medicine {
  std::string_view label;
  Good doses;
  int CharacterState::*vital;
  bool restores;  // raises its vital to the maximum, where the others lower theirs to 0
  Range effect;   // the skill raises its upper end
  Sound sound;
};

inline constexpr Medicine medicines[] = {
    {"FIRST AID", goods::first_aid, &CharacterState::player_health, true, {8, 14}, s_first_aid},
    {"RAD-PILL", goods::radaway, &CharacterState::player_radiation, false, {6, 12}, s_rad_pill},
    {"ANTIDOTE", goods::antidote, &CharacterState::player_sickness, false, {4, 8}, s_antidote},
};

// Whether a dose would do any good.
bool needs_medicine(const GameState& state, const Medicine& medicine);
void take_medicine(Game& game, const Medicine& medicine);

}  // namespace orvane
