/*
 * Drives the character sheet by clicks and keys and checks what it changes in the state and what
 * it shows. Medicine and repairs act on the state at once, and a repair must reach both the role
 * and its backpack slot. Some tests change the state while the sheet is open and run one frame,
 * after which bonuses and texts must be up to date.
 */
#include "core/goods.h"
#include "gear_test.h"

namespace orvane {
namespace {

using CharacterSheet = GearTest;

constexpr Vec first_aid_button{75, 535};
constexpr Vec rad_pill_button{200, 535};
constexpr Vec sidearm_bar{40, 299};

TEST_F(CharacterSheet, OpensFromTheCardUnlessAPromotionIsDue) {
  enter(ScreenId::explore);
  press(Key::p);
  EXPECT_EQ(screen(), ScreenId::inventory);
  press({200, 428});
  EXPECT_EQ(screen(), ScreenId::equipment_inventory);
  press(Key::escape);
  ASSERT_EQ(screen(), ScreenId::explore);

  // Experience that just equals the threshold already counts as a promotion due.
  state.player_exp = state.player_exp_next_level;
  press({50, 550});
  EXPECT_EQ(screen(), ScreenId::level_up);
}

TEST_F(CharacterSheet, MedicineIsTakenOnlyWhenItHelps) {
  state.player_first_aid = state.player_radaway = 2;
  state.player_health = 17;
  enter(ScreenId::inventory);
  press(rad_pill_button);
  press(first_aid_button);
  // The first dose brings health from 17 to the full 20, so this one must be refused: one dose is
  // left, and the experience is that of a single treatment. The pill was refused too, as there was
  // no radiation.
  press(first_aid_button);
  EXPECT_EQ(state.player_health, 20);
  EXPECT_EQ(state.player_first_aid, 1);
  EXPECT_EQ(state.player_radaway, 2);
  EXPECT_EQ(state.player_exp, 1);

  state.player_radiation = 3;
  press(rad_pill_button);
  EXPECT_EQ(state.player_radiation, 0);
  EXPECT_EQ(screen(), ScreenId::inventory);
}

TEST_F(CharacterSheet, ARepairStopsAtFullConditionAndReachesTheSlot) {
  equip(3, "Knife", 5);
  state.tools = 9;
  // Two failures are already counted, so the first press mends the Knife from 5 to 6 even if the
  // attempt fails. The second press finds it at full condition and earns nothing.
  state.fail_repair_counter = 2;
  enter(ScreenId::inventory);
  EXPECT_TRUE(shows("REPAIR"));
  press(sidearm_bar);
  press(sidearm_bar);
  EXPECT_EQ(slot(3).condition, 6);
  EXPECT_EQ(state.player_exp, 1);
  EXPECT_TRUE(shows("SIDE"));
}

TEST_F(CharacterSheet, AFightAllowsNeitherMedicineNorRepairs) {
  equip(3, "Knife", 2);
  // Low health and a worn Knife mean that both actions would help, so the fight alone is the
  // reason for refusing them.
  state.tools = state.player_first_aid = state.player_health = 5;
  state.return_to_game = ScreenId::fight;
  enter(ScreenId::inventory);
  press(sidearm_bar);
  press(first_aid_button);
  EXPECT_EQ(state.player_exp, 0);
  EXPECT_FALSE(shows("REPAIR"));
  EXPECT_TRUE(shows("can't use medical treatment during combat.."));
}

TEST_F(CharacterSheet, ArmourPutOnWhileItIsOpenCountsFromTheNextFrame) {
  equip(1, "Poncho");
  enter(ScreenId::inventory);
  equip(2, "Uniform");
  // Bonuses are worked out anew in a frame, so none of the Poncho's may linger beside those of the
  // Uniform.
  frames(1);
  EXPECT_EQ(state.player_speech_bonus, 15);
  EXPECT_EQ(state.player_flee_bonus, 0);
}

TEST_F(CharacterSheet, ShowsRankAndHonourAtTheirEdges) {
  const struct {
    int level;
    const char* rank;
    int reputation;
    const char* honour;
  } cases[] = {{0, "+", -20, "Demonized"},
               {49, "XLIX", -19, "Hated"},
               {101, "+I", 0, "Disappointing"},
               {199, "+XCIX", 17, "Trusted"},
               {250, "+C", 18, "Idolized"}};
  enter(ScreenId::inventory);
  for (const auto& each : cases) {
    state.player_level = each.level;
    state.reputation = each.reputation;
    frames(1);
    EXPECT_TRUE(shows(each.rank)) << each.rank;
    EXPECT_TRUE(shows(std::string("HONOR[ ") + each.honour + " ]")) << each.honour;
  }
}

TEST_F(CharacterSheet, EveryItemFitsTheSheetAndTheBackpack) {
  for (const Good good : goods::all) state.*good = 128;
  state.bunker_credit = 12.5;
  // With the replace mode on, the backpack page has its texts for a found item to fit in as well.
  state.pickup_logic = state.pickup_bottom_information = true;
  fill_backpack();
  const auto check = [this](const Item& item) {
    state.card = state.old_card = item.id;
    // The last slot is used over again for each item, while the others keep their Batons.
    equip(backpack_size, state.card.c_str());
    for (const ScreenId page : {ScreenId::inventory, ScreenId::equipment_inventory}) {
      open(page);
      frames(1);
      EXPECT_EQ(layout_faults(), std::vector<std::string>{}) << item.id;
    }
  };
  for (const Weapon& weapon : weapons()) check(weapon);
  for (const Armor& armor : armors()) check(armor);
}

}  // namespace
}  // namespace orvane
