// A character on the road, and ways to hand it gear.
#pragma once

#include "items/backpack.h"
#include "items/catalogue.h"
#include "support/test_game.h"

namespace orvane {

class GearTest : public testing::Test, public TestGame {
 protected:
  GearTest() { give_character(); }

  // Slots count from 1; a role's record uses 0 for no slot.
  BackpackSlot& slot(int number) { return state.player_inventory_slot[number]; }

  void carry(int number, const char* item, int condition = 4) { slot(number) = {item, condition}; }
  // Writes the slot and the role's record alike, as equipping in the game would leave them. The
  // item must be in the catalogue, because its kind is read without a check for null.
  void equip(int number, const char* item, int condition = 4) {
    carry(number, item, condition);
    equipment_record(state, find_item(item)->kind) = {item, condition, number};
  }
  void fill_backpack() {
    for (int number = 1; number <= backpack_size; ++number) {
      if (slot(number).empty()) carry(number, "Baton");
    }
  }
};

}  // namespace orvane
