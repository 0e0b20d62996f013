/*
 * Maps screen numbers to the routines that build the screens. The one constant table serves both
 * the callers that go through all screens and the lookup of a single one by its number.
 */
#include "app/screen_table.h"

#include "character/screens/screens.h"
#include "combat/screens/screens.h"
#include "core/screens/screens.h"
#include "explore/screens/screens.h"
#include "items/screens/screens.h"
#include "merchant/screens/screens.h"
#include "travel/screens/screens.h"

namespace orvane {
namespace {

// Rows are found by their number field and not by position, so they may stand in any order except
// for the first: start_game has to stay there, as the lookup falls back on row zero.
constexpr Screen screens[] = {
    {"start_game", ScreenId::start_game, open_start_game},
    {"credits", ScreenId::credits, open_credits},
    {"create_character_background", ScreenId::create_character_background, open_create_character_background},
    {"create_character_statistics", ScreenId::create_character_statistics, open_create_character_statistics},
    {"create_character_name", ScreenId::create_character_name, open_create_character_name},
    {"inventory", ScreenId::inventory, open_inventory},
    {"equipment_inventory", ScreenId::equipment_inventory, open_equipment_inventory},
    {"level_up", ScreenId::level_up, open_level_up},
    {"ingame_menu", ScreenId::ingame_menu, open_ingame_menu},
    {"new_mission", ScreenId::new_mission, open_new_mission},
    {"mission_complete", ScreenId::mission_complete, open_mission_complete},
    {"bunker_merchant", ScreenId::bunker_merchant, open_bunker_merchant},
    {"fight", ScreenId::fight, open_fight},
    {"explore", ScreenId::explore, open_explore},
    {"travel_destination", ScreenId::travel_destination, open_travel_destination},
    {"map", ScreenId::map, open_map},
    {"death", ScreenId::death, open_death},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const Screen> screen_table() {
  return screens;
}

const Screen& screen_numbered(ScreenId number) {
  for (const Screen& screen : screens) {
    if (screen.number == number) return screen;
  }
  // Reached by a ScreenId that has no row: a new screen left out of the table opens the title
  // instead.
  return screens[0];
}

}  // namespace orvane
