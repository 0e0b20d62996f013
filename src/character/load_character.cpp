#include "character/load_character.h"

#include <algorithm>

#include "character/levelling.h"
#include "core/goods.h"
#include "core/save_files.h"
#include "core/tuning.h"
#include "encounters/pools.h"
#include "items/backpack.h"
#include "items/catalogue.h"
#include "items/equipment_stats.h"
#include "travel/regions.h"

namespace orvane {
namespace {

// Only the screens that store their own number can be come back to.
bool can_be_continued(ScreenId screen) {
  return (screen >= ScreenId::credits && screen <= ScreenId::create_character_name) ||
         (screen >= ScreenId::bunker_merchant && screen <= ScreenId::explore);
}

void mend_gear(GameState& state) {
  for (const EquipmentKind role : equipment_roles) {
    EquipmentRecord& record = equipment_record(state, role);
    if (!state.player_inventory_slot.has(record.slot)) record.slot = 0;
    const Item* item = find_item(record.name);
    if (role_filled(state, role) && (item == nullptr || item->kind != role)) clear_role(state, role);
  }
  for (BackpackSlot& slot : state.player_inventory_slot) {
    if (!slot.empty() && find_item(slot.name) == nullptr) slot = {};
    slot.condition = std::clamp(slot.condition, 0, max_item_condition);
  }
}

// None of this changes a file that the game wrote itself.
void mend(GameState& state) {
  mend_gear(state);
  for (const Good good : goods::all) state.*good = std::max(state.*good, 0);
  for (int* perk : {&state.p1, &state.p2}) *perk = std::clamp(*perk, 1, perk_count);
  if (!is_known_location(state.location)) state.location = "Wasteland";
  if (!is_destination(state.travel_direction)) state.travel_direction = "Bunker";
  if (!can_be_continued(state.return_to_game)) state.return_to_game = ScreenId::start_game;
}

}  // namespace

void load_character_new_system(Game& game) {
  read_character_file(game);
  mend(game.state);
  // The game goes on at the found item's card. With the mode still on, the next press on a backpack row would
  // destroy what lies there.
  end_replace_mode(game.state);
  equipment_stats(game);
  game.stage.request(game.state.return_to_game);
}

}  // namespace orvane
