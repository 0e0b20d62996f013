/*
 * Drives picking up, equipping, switching, replacing, repairing and losing gear, and checks that
 * the backpack and the equipped roles stay in step. An equipped item is recorded twice, in its
 * slot and in the record of its role, which also holds the slot's number, so several tests compare
 * the two. Each test sets up slots and state first and then acts by key, click or direct call. A
 * role with nothing in it reads as Punch, Kick or "-", with slot 0.
 */
#include <functional>

#include "cards/card.h"
#include "combat/destiny.h"
#include "combat/strike.h"
#include "core/sounds.h"
#include "core/tuning.h"
#include "gear_test.h"
#include "items/care.h"
#include "items/equipping.h"
#include "trade/trade.h"

namespace orvane {
namespace {

class Backpack : public GearTest {
 protected:
  // Gear that a test has placed before keeps its slot, because just the empty ones are filled. The
  // found condition of 5 differs from the usual 4, which tells the found item from what was
  // carried.
  void find_with_full_backpack(const char* item) {
    fill_backpack();
    state.card = item;
    state.item_found_condition = 5;
    call(replace_gear);
    wait();
  }
  void meet(const char* monster) {
    show_card(game, monster);
    state.return_to_game = ScreenId::fight;
    state.battle = true;
  }
};

TEST_F(Backpack, APickUpTakesTheLowestFreeSlotAtTheConditionShown) {
  carry(1, "Knife");
  carry(3, "Knife");
  // Slots 1 and 3 are taken, so the finds must go to 2, 4, 5, 6 and 7, after which the seven slots
  // are full.
  for (const int expected : {2, 4, 5, 6, 7}) {
    state.card = "Assault Rifle";
    state.item_found_condition = 2;  // which no card rolls
    call(pickup_gear);
    EXPECT_EQ(slot(expected).name, "Assault Rifle");
    EXPECT_EQ(slot(expected).condition, 2);
  }
  EXPECT_FALSE(has_free_slot(state));
  EXPECT_EQ(state.card_description, "You have picked up Assault Rifle..");
  EXPECT_TRUE(heard(s_reload_rifle));
  EXPECT_EQ(screen(), ScreenId::explore);
}

TEST_F(Backpack, ARowEquipsAndUnequipsAndTheComparisonFollows) {
  equip(1, "Knife");
  carry(2, "Pistol", 3);
  state.mm9 = 12;
  state.display_condition = EquipmentKind::sidearm;
  enter(ScreenId::equipment_inventory);

  press(Key::q);
  EXPECT_EQ(state.sidearm.holster.slot, 2);
  EXPECT_EQ(state.sidearm.holster.condition, 3);
  EXPECT_EQ(state.weapon_armed, "Pistol   9mm [12]");
  EXPECT_EQ(state.weapon_armed_details, "hit.3   dmg.3-14   clip.7");

  // The same row again, now by a click: choosing the equipped weapon takes it off, but it stays in
  // its slot.
  press({200, 245});
  EXPECT_EQ(state.sidearm.holster.slot, 0);
  EXPECT_EQ(state.weapon_armed, "Punch");
  EXPECT_EQ(slot(2).name, "Pistol");
}

// Loading is the fight's business: its first reload, a press on an empty clip, or a switch in hand. So whatever
// was loaded before stays with the weapon it was loaded into.
TEST_F(Backpack, OutsideAFightAWeaponIsPutOnEmptyAndNothingIsLoaded) {
  equip(1, "Machine Rifle");
  carry(2, "Bazooka");
  state.rocket = 9;
  state.mainarm.ammo_clip = 28;
  enter(ScreenId::equipment_inventory);
  press(Key::q);
  EXPECT_EQ(state.mainarm.holster.name, "Bazooka");
  EXPECT_EQ(state.mainarm.holster.slot, 2);
  EXPECT_EQ(state.mainarm.ammo_clip, 0);
  press(Key::q);
  EXPECT_EQ(state.mainarm.holster.name, "Kick");
  EXPECT_EQ(state.mainarm.ammo_clip, 0);

  press(Key::q);
  state.mainarm.ammo_clip = 1;
  // The Bazooka is back on with one round in its clip. Its slot goes to the Heavy Launcher, which
  // must take over the role without that round.
  find_with_full_backpack("Heavy Launcher");
  press(Key::q);
  EXPECT_EQ(state.mainarm.holster.name, "Heavy Launcher");
  EXPECT_EQ(state.mainarm.holster.condition, 5);
  EXPECT_EQ(state.mainarm.ammo_clip, 0);
  // Still the nine rockets of the start: nothing was loaded from them, and the round lost with the
  // Bazooka was not added to them.
  EXPECT_EQ(state.rocket, 9);
}

// Nor does a weapon that leaves its role by another road leave its rounds behind in the empty hand.
TEST_F(Backpack, AWeaponSoldRobbedOrWornOutTakesItsRoundsWithIt) {
  const struct {
    const char* road;
    std::function<void()> take_away;
  } roads[] = {
      {"sold", [this] { sell(game, Currency::dollars, SlotOffer{1}); }},
      {"robbed after a death",
       [this] {
         state.old_card = "Thug";
         state.card = "Death";
         state.player_health = 0;
         call(player_survived);
       }},
      {"worn out in a fight", [this] { wear_out(state, EquipmentKind::sidearm, max_item_condition); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    // Equipped and loaded afresh on each pass, since the road before has taken the weapon out of
    // its role.
    equip(1, "Auto Pistol");
    state.sidearm.ammo_clip = 15;
    road.take_away();
    EXPECT_EQ(state.sidearm.holster.name, "Punch");
    EXPECT_EQ(state.sidearm.ammo_clip, 0);
  }
}

TEST_F(Backpack, FoundGearReplacesTheChosenSlotAndClearsARoleOfAnotherKind) {
  equip(5, "Poncho");
  equip(2, "Knife");
  find_with_full_backpack("Pistol");
  EXPECT_TRUE(shows("[SA] Pistol"));

  // Straight after the key the old prompt is still up; the prompt for equipping is there only
  // after the wait.
  key(Key::t);
  EXPECT_FALSE(shows("FOUND"));
  EXPECT_TRUE(shows("-  [ select the gear you wish to replace.. ]  -"));
  wait();
  EXPECT_TRUE(shows("-  -  -  [ equip gear by selecting it.. ]  -  -  -"));
  EXPECT_EQ(slot(5).name, "Pistol");
  EXPECT_EQ(slot(5).condition, 5);
  // Slot 5 held the worn Poncho, so the armour role is cleared with it. The Pistol is merely
  // carried, and the Knife from slot 2 stays in hand.
  EXPECT_EQ(state.player_armor.name, "-");
  EXPECT_EQ(state.sidearm.holster.name, "Knife");
  EXPECT_EQ(state.card, "Picked Up");
}

TEST_F(Backpack, LeavingWithoutAChoiceKeepsTheFoundCard) {
  find_with_full_backpack("Pistol");
  press(Key::i);
  EXPECT_EQ(screen(), ScreenId::explore);
  EXPECT_EQ(state.card, "Pistol");
  EXPECT_FALSE(state.pickup_logic);
}

TEST_F(Backpack, AStaleReplaceModeNeitherFillsASlotNorSetsTheCardUpAgain) {
  fill_backpack();
  // The flags are set by hand, without replace_gear, to stand for a mode left over from earlier.
  // The key must then do its ordinary work and equip the Baton in slot 1.
  state.pickup_logic = state.pickup_bottom_information = true;
  state.old_card = "Dumpster";
  state.card = "Pistol";
  enter(ScreenId::equipment_inventory);
  press(Key::w);
  EXPECT_EQ(slot(1).name, "Baton");
  EXPECT_EQ(state.sidearm.holster.name, "Baton");
  // Rounds here would mean that the Pistol's card had been set up a second time.
  EXPECT_EQ(state.mm9, 0);
}

TEST_F(Backpack, InAFightAWeaponIsSwitchedAndArmourIsNot) {
  carry(1, "Poncho");
  carry(2, "Pistol");
  state.mm9 = 3;
  meet("Roach");
  enter(ScreenId::equipment_inventory);
  press(Key::w);
  EXPECT_EQ(screen(), ScreenId::equipment_inventory);
  EXPECT_EQ(state.player_armor.name, "-");

  key(Key::q);
  EXPECT_EQ(screen(), ScreenId::fight);
  // In a fight the switch does load: the three rounds there are go into a clip that could hold
  // seven.
  EXPECT_EQ(state.sidearm.ammo_clip, 3);
  EXPECT_EQ(state.player_health, 20) << "nothing is at risk without armour";

  // Choosing the slot of the weapon in hand takes it off, and the clip is emptied with it.
  switch_equipment_inventory_action1(game, 2);
  EXPECT_EQ(state.sidearm.holster.name, "Punch");
  EXPECT_EQ(state.sidearm.ammo_clip, 0);
}

TEST_F(Backpack, ArmourThatASwitchWearsOutLeavesItsSlot) {
  equip(1, "Poncho", 2);
  carry(2, "Knife");
  meet("Roach");
  // Switching in armour costs health, so there is plenty of it to last until the Poncho is gone.
  // The limit of 1000 switches ends the loop if the armour should never wear out.
  state.player_health = 10000;
  for (int switches = 0; switches < 1000 && state.player_armor.name != "-"; ++switches) {
    switch_equipment_inventory_action1(game, 2);
    ASSERT_EQ(slot(1).condition, state.player_armor.condition);
  }
  EXPECT_TRUE(slot(1).empty());
  EXPECT_EQ(state.player_armor.slot, 0);
  EXPECT_LT(state.player_health, 10000);
}

TEST_F(Backpack, EveryThirdFailedRepairWorksAndReachesTheRole) {
  equip(1, "Knife", 1);
  state.tools = 50;
  state.player_repair = -99;  // never a success
  // With no chance of success, two tries fail and the third is granted; the counter then starts
  // again from 0.
  for (const bool mended : {false, false, true}) {
    repair_slot(game, 1);
    EXPECT_EQ(slot(1).condition > 1, mended);
  }
  EXPECT_EQ(state.fail_repair_counter, 0);
  EXPECT_EQ(state.sidearm.holster.condition, slot(1).condition);
}

TEST_F(Backpack, TheLastToolTakesTheLockpickOptionWithIt) {
  carry(1, "Knife", 1);
  state.tools = 1;
  show_card(game, "Safe");
  ASSERT_TRUE(state.option1);
  enter(ScreenId::equipment_inventory);
  // One attempt need not use up the tool, hence the loop.
  for (int attempts = 0; attempts < 5 && state.tools > 0; ++attempts) press({40, 187});
  EXPECT_EQ(state.tools, 0);
  // The card's option goes at once, while the equipment screen is still open.
  EXPECT_FALSE(state.option1);
  EXPECT_EQ(screen(), ScreenId::equipment_inventory);
  EXPECT_TRUE(shows(" CON."));
}

}  // namespace
}  // namespace orvane
