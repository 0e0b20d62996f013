// The numbers of a character that classes, perks and lessons raise, by the words that the player knows them by.
#pragma once

#include "core/game_state.h"

namespace orvane {

// `state.*skill` is the character's value.
using Skill = int GameState::*;

namespace skills {
inline constexpr Skill max_health = &GameState::player_max_health;
inline constexpr Skill max_radiation = &GameState::player_max_radiation;
inline constexpr Skill max_virus = &GameState::player_max_sickness;
inline constexpr Skill melee_hit = &GameState::player_melee_hit;
inline constexpr Skill melee_critical = &GameState::player_melee_critical_chance;
inline constexpr Skill melee_damage = &GameState::player_melee_damage_bonus;
inline constexpr Skill gun_hit = &GameState::player_projectile_hit;
inline constexpr Skill gun_critical = &GameState::player_projectile_critical_chance;
inline constexpr Skill reload = &GameState::player_reload;
inline constexpr Skill stealth = &GameState::player_stealth;
inline constexpr Skill run_away = &GameState::player_runaway;
inline constexpr Skill mechanics = &GameState::player_lockpicking;
inline constexpr Skill computing = &GameState::player_hacking;
inline constexpr Skill repair = &GameState::player_repair;
inline constexpr Skill break_open = &GameState::player_breaking;
inline constexpr Skill medicine = &GameState::player_medecin_treatment;
inline constexpr Skill outdoors = &GameState::player_camping;
inline constexpr Skill speech = &GameState::player_speech;
inline constexpr Skill grenade_pouch = &GameState::grenade_max;
}  // namespace skills

}  // namespace orvane
