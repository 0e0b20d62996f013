// The seventeen screens.
#pragma once

namespace orvane {

// The numbers are stored in the character file, so they never change.
enum class ScreenId : int {
  start_game = 0,
  credits = 1,
  create_character_background = 2,
  create_character_statistics = 3,
  create_character_name = 4,
  inventory = 5,
  equipment_inventory = 6,
  level_up = 7,
  ingame_menu = 8,
  new_mission = 9,
  mission_complete = 10,
  bunker_merchant = 11,
  fight = 12,
  explore = 13,
  travel_destination = 14,
  map = 15,
  death = 16,
};

}  // namespace orvane
