// Every weapon and armour. An item is known by its name alone, which is also the ID of the card on which it is found.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "items/ammunition.h"
#include "platform/sound.h"

namespace orvane {

struct Item {
  std::string_view id;
  EquipmentKind kind = EquipmentKind::none;
  double price = 0;                     // dollars, at full condition
  Sound equip_sound{};                  // for a weapon with ammunition, also the sound of reloading
  std::optional<Sound> pickup_sound{};  // heard beside the bag
};

enum class WeaponType { melee = 0, powered = 1, ranged = 2 };

// The value is the number of rounds that one attack fires.
enum class FireMode { single = 1, twin = 2, burst = 3, full_auto = 4 };

enum class HitEffect {
  melee_screen,
  bullet_screen,
  laser_screen,
  explosion_grenade_screen,
  explosion_rpg_screen,
  explosion_flamer_screen,
  electric_screen,
  electric_shot,
};

// One of them is played: `game.play(game.looks.pick(weapon.hit_sfx))`.
using SoundSet = std::span<const Sound>;

struct Weapon : Item {
  WeaponType type = WeaponType::melee;
  int hit = 0;  // before the skill

  // Melee and powered weapons. A ranged weapon's damage is its ammunition's, and all its factors are 1.
  Range damage{};  // before the skills
  MeleeFactors factors{};
  bool ignores_shocks = false;
  int break_open = 0;  // percent, while it lies in the backpack

  // Powered and ranged weapons.
  const Ammunition* ammunition = nullptr;
  int clip = 0;
  FireMode mode = FireMode::single;
  int least_hits = 1;           // of an attack that lands
  bool hits_multiply = true;    // each round that lands deals the roll times the number of hits
  Range found{};                // the rounds that are found with it
  std::string_view found_in{};  // and where they are: "magazine", "tank"

  HitEffect effect = HitEffect::melee_screen;
  SoundSet attack_sfx{};
  SoundSet miss_sfx{};
  SoundSet hit_sfx{};

  constexpr int rounds() const { return static_cast<int>(mode); }
};

// An armour has at most one of these.
struct ArmorTrait {
  int speech_bonus = 0;
  int flee_bonus = 0;
  int flee_penalty = 0;
  // Taken off a strike's damage of that kind: 0 or 100.
  int radiation = 0;
  int sickness = 0;
  int fire = 0;
  int electric = 0;
};

struct Armor : Item, ArmorTrait {
  int defence = 0;
};

std::span<const Weapon> weapons();
std::span<const Armor> armors();

// Null for any other name, also for "Punch", "Kick" and "-". "Balistic Vest" finds the Ballistic Vest.
const Item* find_item(std::string_view name);
const Weapon* find_weapon(std::string_view name);
const Armor* find_armor(std::string_view name);

// What an empty role amounts to: "Punch" for the sidearm, "Kick" for the main arm, and "-".
const Weapon& bare_hands(EquipmentKind role);
const Armor& no_armor();

// The catalogue is what a weapon in hand shows. A few weapons are advertised, or strike, a little differently.
enum class Use { found_card, panel, shop, fight };
Weapon as_used(const Weapon& weapon, Use use);

}  // namespace orvane
