// Every variable of the game. Start values are the member initialisers.
#pragma once

#include <optional>
#include <string>

#include "core/screen_id.h"
#include "engine/tables.h"

namespace orvane {

inline constexpr int backpack_size = 7;
inline constexpr int name_length = 8;

struct BackpackSlot {
  std::string name = "-";
  int condition = 0;
  std::string description1;  // the item panel's two lines
  std::string description2;

  bool empty() const { return name == "-"; }
};

// What is worn or held. An equipped item also lies in the backpack, in the slot named here.
struct EquipmentRecord {
  std::string name;  // "-", "Punch" or "Kick" for nothing
  int condition = 0;
  int slot = 0;  // 0 for nothing
};

// The sidearm or the main arm.
struct Arm {
  EquipmentRecord holster;
  int ammo_clip = 1;  // rounds loaded
  int ammo = 0;       // a copy of the ammunition pool, by equipment_stats
  int max_ammo = 0;   // the clip's size, by equipment_stats
  int reload_chance = 100;
  int miss_bonus = 0;
  double hit_chance = 0;
};

// The five kinds of harm in an opponent's strike.
struct Damage {
  int normal = 0;
  int radiation = 0;
  int sickness = 0;
  int fire = 0;
  int electric = 0;
};

// What the opponent has done to the player that the fight screen has not shown yet.
struct Blows {
  bool wounded = false;
  bool burned = false;
  int shocks = 0;
  bool struck_back = false;  // by the player's shock armour
  std::string armor_broken;  // its name
};

enum class Giver { bunker, rangers, hashins, outpost, tribe, necronus, bandids };

struct Mission {
  std::string quest = "0";  // the target's card ID; "0" before the giver's first mission
  double reward = 0;
  bool key_item = false;  // the goal is reached; for the Outpost, the package is carried
  int completed = 0;
};

enum class Life { no_game = 0, dead = 1, in_progress = 2 };
enum class CardType { plain = 0, melee_weapon = 1, loaded_weapon = 2, armour = 3 };
enum class EquipmentKind { none = 0, sidearm = 1, mainarm = 2, armour = 3 };
enum class EnemyType { beast = 0, person = 1, machine = 2, mutant = 3 };
enum class VideoReward { none, daily_bonus, daily_recover };
enum class Weather { none = 0, clear = 1, heat_wave = 2, winds = 3, sandstorm = 4 };

// The regions whose discovery is kept, in the order of the score file.
inline constexpr std::string_view discoverable_regions[] = {
    "Hermetics",     "Chambers",   "Rangers",     "Hub",      "Necronus", "Hashins",
    "Outpost",       "Settlement", "Tecropolis",  "Bedouins", "Bandids",  "Tribe",
    "Diablo Canyon", "Dry Desert", "Lost Desert", "Pyramid",  "Volcano",  "Robotron"};

// What outlives a character: the four small save files.
struct KeptState {
  double player_top_score = 0;  // carried through unchanged
  int player_top_day = 0;
  int player_top_level = 0;
  int player_top_mission = 0;
  double bunker_credit = 0;  // the vault, in dollars
  int reward_date = 0;       // day of the month of the last daily bonus
  bool recover_death = false;
  std::array<bool, std::size(discoverable_regions)> discovery_flags{};  // see core/discovery.h
  Life player_dead = Life::no_game;

  Numbered<std::string, name_length> name_slot;
  int keyboard_fokus = 1;

  double music_volume = 0.5;
  double sfx_volume = 0.9;
  bool screenflicker_state = true;
};

// The character, as a new game or the character file sets it up.
struct CharacterState {
  std::string player_character;
  std::string player_name;
  std::string player_background;
  int player_strength = 0;
  int player_perception = 0;
  int player_stamina = 0;
  int player_wits = 0;

  int player_level = 0;
  double player_exp = 0;
  int player_exp_next_level = 10;
  bool level_up_check = false;  // the due promotion has been announced
  int p1 = 10;                  // the two perks on offer
  int p2 = 13;
  std::string perk_title1;
  std::string perk_title2;
  std::string perk_description1;
  std::string perk_description2;

  int player_max_health = 1;
  int player_health = 1;
  int player_max_radiation = 1;
  int player_radiation = 0;
  int player_max_sickness = 1;
  int player_sickness = 0;
  int reputation = 0;

  int player_melee_hit = 0;
  int player_melee_critical_chance = 0;
  int player_melee_damage_bonus = 0;
  int player_projectile_hit = 0;
  int player_projectile_critical_chance = 0;
  int player_reload = 0;
  int player_stealth = 0;
  int player_runaway = 0;
  int player_lockpicking = 0;
  int player_hacking = 0;
  int player_repair = 0;
  int player_breaking = 0;
  int player_medecin_treatment = 0;
  int player_camping = 0;
  int player_speech = 0;

  EquipmentRecord player_armor{"-"};
  Arm sidearm{.holster = {"Punch"}};
  Arm mainarm{.holster = {"Kick"}};
  Numbered<BackpackSlot, backpack_size> player_inventory_slot;

  // The sixteen goods; see core/goods.h.
  int mm9 = 0;
  int acp45 = 0;
  int cal762 = 0;
  int cal50 = 0;
  int gauge12 = 0;
  int fuel = 0;
  int cell = 0;
  int mm40 = 0;
  int rocket = 0;
  int grenade = 0;
  int player_food = 0;
  int tools = 0;
  int player_first_aid = 0;
  int player_radaway = 0;
  int player_antidote = 0;
  int information = 0;

  int day = 0;
  std::string travel_direction = "Bunker";
  EnumArray<Giver, Mission, 7> mission{};
  int mission_completed = 0;

  ScreenId return_to_game = ScreenId::start_game;
  CardType card_type = CardType::plain;
  int item_found_condition = 1;
};

// What every opening of the title screen puts back to its start value.
struct PlayState {
  bool button_state = false;  // the input lock is open
  int grenade_max = 8;
  VideoReward video_reward = VideoReward::none;  // what the video being shown pays

  // The card on display.
  std::string card = "0";
  std::string old_card = "0";
  std::string location = "0";
  std::string card_description = "0";
  std::string card_monster_bonus = "0";
  int card_picture = 0;
  int npc_picture = 0;
  bool option1 = false;
  bool option2 = false;
  std::string option_text1;
  std::string option_text2;
  bool player_option1 = false;
  bool player_option2 = false;
  int locker_description = 0;  // 1 after a failed lockpick
  bool scavenge_quest_item = false;
  int forcelock_level = 0;
  int lockpick_level = 0;
  int scavenge_level = 0;
  int sneak_past_chance = 10;

  // Found gear beside what is equipped.
  EquipmentKind display_condition = EquipmentKind::none;
  std::string weapon_found;
  std::string weapon_found_details;
  std::string weapon_type_armed;
  std::string weapon_armed;
  std::string weapon_armed_details;
  std::string armor_found;
  std::string armor_found_details;
  std::string armor_armed;
  std::string armor_armed_details;

  // The backpack.
  bool pickup_logic = false;  // replace mode: found gear waits for a slot of a full backpack
  bool pickup_bottom_information = false;
  int inventory_slot_count = 0;
  int fail_repair_counter = 0;
  int player_flee_bonus = 0;  // of the worn armour, by equipment_stats
  int player_speech_bonus = 0;

  // The fight.
  bool battle = false;  // the fight with this opponent has begun
  int player_harvest = 0;
  int ambush_hit_bonus = 0;
  bool player_fail_to_runaway = false;
  int fail_runaway_bonus = 0;
  int chance_to_runaway = 0;
  int hit_role = 0;
  int grenade_hit_chance = 0;
  int grenade_damage = 0;
  std::optional<Damage> monster_summary_damage;  // the last strike rolled, after armour
  Blows unseen_blows;

  // The opponent.
  EnemyType enemy_type = EnemyType::beast;
  int monster_power = 0;
  int monster_health = 1;
  int monster_max_health = 1;
  int monster_damage = 0;
  int old_monster_health = 1;
  bool track_monster = false;

  // Wandering persons.
  std::string player_trade_item;
  int player_trade_amount = 0;
  std::string npc_sell_item;
  int npc_sell_amount = 0;
  std::string player_tool_item;
  int player_tool_amount = 0;
  std::string pathfinding_location;
  std::string bandit_quest_item_robbery;
  bool bandit_pass = true;        // free to leave
  int attack_after_mugging = 10;  // 0 not mugged, 1 mugged; neither before the first meeting

  // Faction homes.
  std::string merchant_category = "survival";
  std::string added_doctor_string;
  double information_reward = 0;

  // Travel.
  int option_food_travel1 = 1;
  int option_food_location1 = 1;
  int option_food_location2 = 1;
  std::string card_go_to_1 = "1";
  std::string card_go_to_2 = "1";
  int bunker_counter = 0;  // draws since the last arrival
  int days_arrival = 10;
  Numbered<int, 4> days_arrival_option{{10, 10, 10, 10}};
  Numbered<Weather, 3> days_arrival_option_weather;
  bool new_weather = false;

  // The last rolls, for the overlay of the "autotest" build.
  int main_sub_card = 0;
  int random_sub_card = 0;
  int main_sub_effect = 0;
  int random_sub_effect = 0;
};

struct GameState : KeptState, CharacterState, PlayState {};

}  // namespace orvane
