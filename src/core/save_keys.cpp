/*
 * Builds the tables that tie the keys of the save files to fields of the game state. A row holds a
 * pointer into the GameState it was built from, not a value, so one table serves both directions:
 * the writer takes the numbers and texts through it, and the reader stores into the same fields. A
 * table must therefore not outlive its state. Writing follows the order of the rows, while reading
 * looks each key up by name. The character file's table is joined from eleven smaller groups; the
 * other four tables are built in one go.
 */
#include "core/save_keys.h"

#include <cctype>
#include <cmath>
#include <iterator>

#include "engine/strings.h"

namespace orvane {
namespace {

using SaveKeys = std::vector<SaveKey>;

// The keys are what existing saves contain: renaming one makes the old value unfindable, and the
// field falls back to its default. A row without a third entry defaults to empty text or 0;
// item_found_condition is the one here that starts at 1. return_to_game is an enum and is stored
// as its number, so ScreenId::inventory is written as 5.
SaveKeys card_keys(GameState& state) {
  return {
      {"card_picture", state.card_picture},
      {"card_description", state.card_description},
      {"card_monster_bonus", state.card_monster_bonus},
      {"weapon_found", state.weapon_found},
      {"weapon_found_details", state.weapon_found_details},
      {"weapon_type_armed", state.weapon_type_armed},
      {"weapon_armed", state.weapon_armed},
      {"weapon_armed_details", state.weapon_armed_details},
      {"armor_found", state.armor_found},
      {"armor_found_details", state.armor_found_details},
      {"armor_armed", state.armor_armed},
      {"armor_armed_details", state.armor_armed_details},
      {"locker_description", state.locker_description},
      {"npc_picture", state.npc_picture},
      {"merchant_category", state.merchant_category},
      {"pickup_bottom_information", state.pickup_bottom_information},
      {"option1", state.option1},
      {"option2", state.option2},
      {"option_text1", state.option_text1},
      {"option_text2", state.option_text2},
      {"display_condition", state.display_condition},
      {"scavenge_quest_item", state.scavenge_quest_item},
      {"card_type", state.card_type},
      {"pickup_logic", state.pickup_logic},
      {"inventory_slot_count", state.inventory_slot_count},
      {"item_found_condition", state.item_found_condition, "1"},
      {"fail_repair_counter", state.fail_repair_counter},
      {"forcelock_level", state.forcelock_level},
      {"lockpick_level", state.lockpick_level},
      {"scavenge_level", state.scavenge_level},
      {"return_to_game", state.return_to_game},
  };
}

SaveKeys mission_keys(GameState& state) {
  return {
      {"quest_reward", state.mission[Giver::bunker].reward},
      {"quest_reward_rangers", state.mission[Giver::rangers].reward},
      {"quest_reward_hashins", state.mission[Giver::hashins].reward},
      {"quest_reward_outpost", state.mission[Giver::outpost].reward},
      {"quest_reward_tribe", state.mission[Giver::tribe].reward},
      {"quest_reward_necronus", state.mission[Giver::necronus].reward},
      {"quest_reward_bandids", state.mission[Giver::bandids].reward},
      {"information_reward", state.information_reward},
      {"mission_completed", state.mission_completed},
      {"quest", state.mission[Giver::bunker].quest},
      {"quest_rangers", state.mission[Giver::rangers].quest},
      {"quest_hashins", state.mission[Giver::hashins].quest},
      {"quest_outpost", state.mission[Giver::outpost].quest},
      {"quest_tribe", state.mission[Giver::tribe].quest},
      {"quest_necronus", state.mission[Giver::necronus].quest},
      {"quest_bandids", state.mission[Giver::bandids].quest},
      {"key_item", state.mission[Giver::bunker].key_item},
      {"key_item_rangers", state.mission[Giver::rangers].key_item},
      {"key_item_hashins", state.mission[Giver::hashins].key_item},
      {"key_item_outpost", state.mission[Giver::outpost].key_item},
      {"key_item_tribe", state.mission[Giver::tribe].key_item},
      {"key_item_necronus", state.mission[Giver::necronus].key_item},
      {"key_item_bandids", state.mission[Giver::bandids].key_item},
  };
}

// The keys are flat but the state is nested: `hit_chance_sidearm` and `hit_chance_mainarm` are the
// same member of two weapon structures. A swapped row would load one weapon's numbers into the
// other without any error.
SaveKeys fight_keys(GameState& state) {
  return {
      {"battle", state.battle},
      {"player_harvest", state.player_harvest},
      {"reload_chance_sidearm", state.sidearm.reload_chance},
      {"reload_chance_mainarm", state.mainarm.reload_chance},
      {"ambush_hit_bonus", state.ambush_hit_bonus},
      {"player_flee_bonus", state.player_flee_bonus},
      {"player_fail_to_runaway", state.player_fail_to_runaway},
      {"miss_bonus_sidearm", state.sidearm.miss_bonus},
      {"miss_bonus_mainarm", state.mainarm.miss_bonus},
      {"fail_runaway_bonus", state.fail_runaway_bonus},
      {"hit_chance_sidearm", state.sidearm.hit_chance},
      {"hit_chance_mainarm", state.mainarm.hit_chance},
      {"hit_role", state.hit_role},
      {"grenade_hit_chance", state.grenade_hit_chance},
      {"monster_max_health", state.monster_max_health},
      {"monster_health", state.monster_health},
      {"monster_power", state.monster_power},
      {"monster_damage", state.monster_damage},
      {"enemy_type", state.enemy_type},
      {"chance_to_runaway", state.chance_to_runaway},
      {"sneak_past_chance", state.sneak_past_chance},
  };
}

SaveKeys person_keys(GameState& state) {
  return {
      {"player_trade_item", state.player_trade_item},
      {"player_trade_amount", state.player_trade_amount},
      {"npc_sell_item", state.npc_sell_item},
      {"npc_sell_amount", state.npc_sell_amount},
      {"player_tool_item", state.player_tool_item},
      {"player_tool_amount", state.player_tool_amount},
      {"pathfinding_location", state.pathfinding_location},
  };
}

// Two rows give a fourth entry, the same name with a space at its end. That space is part of the
// key in the file, so option_food_location1 is looked up as "global.option_food_location1 ";
// trimming it would lose the value from existing saves. The arrival options count from 1, to match
// their keys, and like days_arrival they default to 10 when missing. travel_direction defaults to
// a word, "Bunker", because an empty text would otherwise be stored.
SaveKeys travel_keys(GameState& state) {
  return {
      {"option_food_travel1", state.option_food_travel1},
      {"option_food_location1", state.option_food_location1, "", "option_food_location1 "},
      {"option_food_location2", state.option_food_location2},
      {"card_go_to_1", state.card_go_to_1, "0"},
      {"card_go_to_2", state.card_go_to_2, "0"},
      {"bunker_counter", state.bunker_counter},
      {"location", state.location},
      {"card", state.card},
      {"old_card", state.old_card},
      {"bandit_pass", state.bandit_pass},
      {"attack_after_mugging", state.attack_after_mugging, "", "attack_after_mugging "},
      {"bandit_quest_item_robbery", state.bandit_quest_item_robbery},
      {"player_speech_bonus", state.player_speech_bonus},
      {"sidearm_ammo_clip", state.sidearm.ammo_clip},
      {"sidearm_ammo", state.sidearm.ammo},
      {"sidearm_max_ammo", state.sidearm.max_ammo},
      {"mainarm_ammo_clip", state.mainarm.ammo_clip},
      {"mainarm_ammo", state.mainarm.ammo},
      {"mainarm_max_ammo", state.mainarm.max_ammo},
      {"day", state.day},
      {"added_doctor_string", state.added_doctor_string},
      {"days_arrival_option_1", state.days_arrival_option[1], "10"},
      {"days_arrival_option_2", state.days_arrival_option[2], "10"},
      {"days_arrival_option_3", state.days_arrival_option[3], "10"},
      {"days_arrival_option_4", state.days_arrival_option[4], "10"},
      {"days_arrival_option_1_weather", state.days_arrival_option_weather[1]},
      {"days_arrival_option_2_weather", state.days_arrival_option_weather[2]},
      {"days_arrival_option_3_weather", state.days_arrival_option_weather[3]},
      {"new_weather", state.new_weather},
      {"days_arrival", state.days_arrival, "10"},
      {"travel_direction", state.travel_direction, "Bunker"},
  };
}

// The perk titles have fixed defaults here, but the two descriptions do not, because their text
// depends on skills that come later in the character file. read_character_file fills them in after
// the whole table is read, and only where the key was absent: with player_melee_hit at 60 the
// first one ends in "[60 -> 61]".
SaveKeys character_keys(GameState& state) {
  return {
      {"player_character", state.player_character},
      {"player_name", state.player_name},
      {"player_background", state.player_background},
      {"player_strength", state.player_strength},
      {"player_perception", state.player_perception},
      {"player_stamina", state.player_stamina},
      {"player_wits", state.player_wits},
      {"level_up_check", state.level_up_check},
      {"player_level", state.player_level},
      {"player_exp_next_level", state.player_exp_next_level},
      {"player_exp", state.player_exp},
      {"p1", state.p1, "10"},
      {"p2", state.p2, "13"},
      {"perk_title1", state.perk_title1, "MARTIAL ARTS"},
      {"perk_title2", state.perk_title2, "MARKSMANSHIP"},
      {"perk_description1", state.perk_description1},
      {"perk_description2", state.perk_description2},
      {"reputation", state.reputation},
  };
}

// The three item names default to "0" instead of the usual empty entry, while conditions and slots
// take the plain 0. The holsters belong to the weapon structures, so their keys are spread over
// state.sidearm and state.mainarm.
SaveKeys equipment_keys(GameState& state) {
  return {
      {"player_armor", state.player_armor.name, "0"},
      {"armor_condition", state.player_armor.condition},
      {"player_armor_slot", state.player_armor.slot},
      {"player_sidearm_holster", state.sidearm.holster.name, "0"},
      {"sidearm_condition", state.sidearm.holster.condition},
      {"player_sidearm_slot", state.sidearm.holster.slot},
      {"player_mainarm_holster", state.mainarm.holster.name, "0"},
      {"mainarm_condition", state.mainarm.holster.condition},
      {"player_mainarm_slot", state.mainarm.holster.slot},
  };
}

// Makes four rows for each slot, counting from 1, so index 0 of the array is never saved. Slot 3
// gives player_inventory_slot3 for the name itself, then the same key with _condition,
// _description1 and _description2.
SaveKeys backpack_keys(GameState& state) {
  SaveKeys keys;
  for (int n = 1; n <= backpack_size; ++n) {
    // This has to be a reference: the rows keep the addresses of the slot's members, and those of
    // a local copy would be dead once the loop moves on.
    BackpackSlot& slot = state.player_inventory_slot[n];
    const std::string name = cat("player_inventory_slot", n);
    keys.push_back({name, slot.name});
    keys.push_back({name + "_condition", slot.condition});
    keys.push_back({name + "_description1", slot.description1});
    keys.push_back({name + "_description2", slot.description2});
  }
  return keys;
}

// Holds the sixteen goods of goods.h, plus grenade_max, which defaults to 5. The two lists are not
// linked: a new good needs a row here as well, or its count is not restored with the character.
SaveKeys goods_keys(GameState& state) {
  return {
      {"mm9", state.mm9},
      {"acp45", state.acp45},
      {"cal762", state.cal762},
      {"cal50", state.cal50},
      {"gauge12", state.gauge12},
      {"fuel", state.fuel},
      {"cell", state.cell},
      {"mm40", state.mm40},
      {"rocket", state.rocket},
      {"grenade", state.grenade},
      {"grenade_max", state.grenade_max, "5"},
      {"tools", state.tools},
      {"information", state.information},
      {"player_food", state.player_food},
      {"player_first_aid", state.player_first_aid},
      {"player_radaway", state.player_radaway},
      {"player_antidote", state.player_antidote},
  };
}

// read_character_file needs player_melee_hit and player_projectile_hit from this group for the
// default perk descriptions, which is why it builds those only when the whole table has been read.
SaveKeys skill_keys(GameState& state) {
  return {
      {"player_max_health", state.player_max_health},
      {"player_health", state.player_health},
      {"player_max_radiation", state.player_max_radiation},
      {"player_radiation", state.player_radiation},
      {"player_max_sickness", state.player_max_sickness},
      {"player_sickness", state.player_sickness},
      {"player_melee_hit", state.player_melee_hit},
      {"player_melee_critical_chance", state.player_melee_critical_chance},
      {"player_melee_damage_bonus", state.player_melee_damage_bonus},
      {"player_projectile_hit", state.player_projectile_hit},
      {"player_projectile_critical_chance", state.player_projectile_critical_chance},
      {"player_reload", state.player_reload},
      {"player_stealth", state.player_stealth},
      {"player_runaway", state.player_runaway},
      {"player_lockpicking", state.player_lockpicking},
      {"player_hacking", state.player_hacking},
      {"player_repair", state.player_repair},
      {"player_breaking", state.player_breaking},
      {"player_medecin_treatment", state.player_medecin_treatment},
      {"player_camping", state.player_camping},
      {"player_speech", state.player_speech},
  };
}

SaveKeys mission_count_keys(GameState& state) {
  return {
      {"mission_completed_hashins", state.mission[Giver::hashins].completed},
      {"mission_completed_necronus", state.mission[Giver::necronus].completed},
      {"mission_completed_rangers", state.mission[Giver::rangers].completed},
      {"mission_completed_tribe", state.mission[Giver::tribe].completed},
  };
}

// "Dry Desert" is kept as "discover_dry_desert".
std::string discovery_name(std::string_view region) {
  std::string name = "discover_";
  // Only spaces and upper case change; other characters go into the key as they are. Since the key
  // comes from the region's name, renaming a region leaves its old flag under a key that no row
  // asks for.
  for (const char letter : region) name += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return name;
}

}  // namespace

bool Field::can_hold(double number) const {
  // Whole numbers, which include enums and flags, may go up to a million either way, and
  // fractional ones up to a thousand million. So 1000000 fits a whole field and 1000001 does not;
  // the reader then uses the key's default. The bound also keeps the cast to int within range.
  // Infinity fails the comparison, and so does NaN, because a comparison with NaN is false.
  return std::fabs(number) <= (whole_ ? 1e6 : 1e9);
}

SaveFile character_file(GameState& state) {
  SaveFile file{"save_character_new_system.ini", "new_system", {}};
  // The order of the groups is the order of the keys in the file. The list holds plain function
  // pointers, so a new group must have the same signature as the others, and it is saved only once
  // it is named here.
  for (const auto group : {card_keys, mission_keys, fight_keys, person_keys, travel_keys, character_keys,
                           equipment_keys, backpack_keys, goods_keys, skill_keys, mission_count_keys}) {
    // Not const, so that the rows can be moved out of it; from a const vector the move iterators
    // would copy them.
    SaveKeys keys = group(state);
    file.keys.insert(file.keys.end(), std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
  }
  return file;
}

// bunker_credit is stored under the key `bunker_credits`, but save_reward_state picks its rows by
// name, so it looks for the spelling without the s. Changing the name of one of its three rows
// here means changing it there too, or the row drops out of that save. The vault starts at 1 when
// the key is missing, and load_state raises a negative amount to 0.
SaveFile score_file(GameState& state) {
  SaveKeys keys = {
      {"player_top_score", state.player_top_score},
      {"player_top_day", state.player_top_day},
      {"player_top_level", state.player_top_level},
      {"player_top_mission", state.player_top_mission},
      {"bunker_credit", state.bunker_credit, "1", "bunker_credits"},
      {"reward_date", state.reward_date},
      {"recover_death", state.recover_death},
  };
  // Flags and regions are matched by index alone: flag i belongs to region i. Reordering the
  // regions without the flags would tie a stored key to another region's flag.
  for (std::size_t i = 0; i < state.discovery_flags.size(); ++i) {
    keys.push_back({discovery_name(discoverable_regions[i]), state.discovery_flags[i]});
  }
  return {"saved_score.ini", "score", keys};
}

// This one value has a file of its own, so save_game_over can change it without writing the
// character file. An autosave writes the character first, then the score, then this, so the word
// that a game is in progress comes after the character it speaks of.
SaveFile game_over_file(GameState& state) {
  return {"save_dead.ini", "game", {{"player_dead", state.player_dead}}};
}

SaveFile name_file(GameState& state) {
  SaveKeys keys;
  // The slots count from 1, like their keys: name_slot1 is state.name_slot[1].
  for (int n = 1; n <= name_length; ++n) keys.push_back({cat("name_slot", n), state.name_slot[n]});
  // Defaults to 1, the lowest position allowed. load_state limits what it reads to 1 up to
  // name_length + 1, one past the last letter slot.
  keys.push_back({"keyboard_fokus", state.keyboard_fokus, "1"});
  return {"character_name.ini", "letter", keys};
}

// Volumes are fractions from 0 to 1, and load_sound clamps them to that range after reading. The
// default of 0.5 for the music shows as [5] in the menu. The flicker setting is on when its key is
// missing.
SaveFile sound_settings_file(GameState& state) {
  return {"sound.ini",
          "sound",
          {
              {"music_volume", state.music_volume, "0.5"},
              {"sfx_volume", state.sfx_volume, "0.9"},
              {"screenflicker_state", state.screenflicker_state, "1"},
          }};
}

}  // namespace orvane
