// A game in which a sturdy character meets a chosen opponent.
#pragma once

#include "cards/card.h"
#include "items/backpack.h"
#include "items/catalogue.h"
#include "support/test_game.h"

namespace orvane {

class Arena : public TestGame {
 public:
  explicit Arena(Settings settings = {}) : TestGame(std::move(settings)) {
    give_character();
    state.player_health = state.player_max_health = 1000;
    state.player_max_radiation = state.player_max_sickness = 1000;
  }

  // Each role has a backpack slot of its own: 1 for the sidearm, 2 for the main arm, 3 for the armour.
  void equip(std::string_view name, int condition = 6) {
    const EquipmentKind role = find_item(name)->kind;
    const int slot = static_cast<int>(role);
    state.player_inventory_slot[slot].name = name;
    state.player_inventory_slot[slot].condition = condition;
    equipment_record(state, role) = {std::string(name), condition, slot};
  }

  void fight(std::string_view opponent, int health = 5000) {
    state.battle = false;
    call([opponent](Game& running) { show_card(running, opponent); });
    state.monster_health = state.monster_max_health = health;
    wait();
  }

  void make_attacks_land() { state.sidearm.miss_bonus = state.mainarm.miss_bonus = 1000; }
};

}  // namespace orvane
