/*
 * Checks the ways into locked things: which options a lock offers for the tools and skills at
 * hand, what chances they show, and what a failure costs. Fixed cases compare captions and levels,
 * while rules that rest on chance are repeated hundreds of times and checked within a tolerance.
 */
#include "card_test.h"
#include "cards/card_family.h"
#include "cards/lock_chances.h"
#include "cards/monsters.h"
#include "engine/strings.h"

namespace orvane {
namespace {

using Locks = CardTest;

// Only a negative chance is raised to 5; 0 and 4 pass unchanged, and the top is 85.
TEST_F(Locks, ChancesAreClampedButLowOnesStay) {
  EXPECT_EQ(clamp_chance(-3), 5);
  EXPECT_EQ(clamp_chance(0), 0);
  EXPECT_EQ(clamp_chance(4), 4);
  EXPECT_EQ(clamp_chance(97), 85);
}

TEST_F(Locks, OptionsFollowTheLockAndTheTools) {
  const struct {
    const char* id;
    int tools;
    const char* first;
    const char* second;
  } cases[] = {
      {"Suitcase", 0, "open Suitcase..", ""},
      {"Briefcase", 0, "", "break open.. [70%]   [risk destroying content]"},
      {"Safe Box", 3, "lockpick.. [85%]   [-1 Tools] [3]", "break open.. [90% risk destroying content]"},
      {"Safe", 1, "lockpick.. [85%]  [-1 tools] [1]", ""},
      {"Safe", 0, "", ""},
      {"Electronic Safe", 0, "hack open.. [85%]", ""},
      {"Metal Door", 2, "lockpick.. [85%]   [-1 tools] [2]", "break open.. [20% get detected]"},
      {"Heavy Sealed Entrance", 2, "", "break open.. [5% get detected]"},
      {"Machine", 0, "hack into machine memory.. [85%]", "scavenge the machine.. [85%]"},
  };
  // At 90 both skills run into the upper limit, hence the 85% in the rows for picking and hacking.
  state.player_lockpicking = state.player_hacking = 90;
  for (const auto& expected : cases) {
    state.tools = expected.tools;
    show(expected.id);
    EXPECT_EQ(option1(), expected.first) << expected.id;
    EXPECT_EQ(option2(), expected.second) << expected.id;
  }
}

TEST_F(Locks, OnlyTheBestToolHelpsToBreakIn) {
  state.player_breaking = 7;
  state.player_inventory_slot[2].name = "Pickaxe";
  state.player_inventory_slot[7].name = "Spade";
  show("Coffin");
  // 30 for the coffin, 7 for the skill and 15 for one tool; the other tool adds nothing.
  EXPECT_EQ(state.forcelock_level, 30 + 7 + 15);
}

TEST_F(Locks, AFailedPickShowsOnlyOnWhatCanBePicked) {
  state.locker_description = 1;
  for (const std::string_view id : {"Chest", "Wooden Door", "Urn", "Security Door", "Bag", "Safe"}) {
    show(id);
    EXPECT_EQ(says("[Failed to pick the lock]"), is_one_of(id, {"Chest", "Wooden Door"})) << id;
  }
  // Reads the text of the last card shown, so "Safe" has to stay at the end of the list.
  EXPECT_EQ(state.card_description, "I don't have tools to crack open the safe..");
}

TEST_F(Locks, AWreckKeepsTheVictoryTextAndLosesAnOldTrace) {
  state.card_description = "down it goes..";
  state.scavenge_quest_item = true;
  show("Machine");
  EXPECT_EQ(state.card_description, "down it goes..");
  EXPECT_FALSE(state.scavenge_quest_item);
}

TEST_F(Locks, TwoAttemptsInThreeCostATool) {
  state.tools = 900;
  for (int attempt = 0; attempt < 900; ++attempt) lockpick_consume(game);
  // Two thirds of 900 attempts take 600 tools and leave 300. The tolerance of 60 is about four
  // standard deviations, so chance alone rarely fails it.
  EXPECT_NEAR(state.tools, 300, 60);
}

TEST_F(Locks, AFailedBreakInMostlyRousesAMonster) {
  int fights = 0;
  state.player_stealth = 100;  // a creature drawn instead hides behind "Stealth"
  for (int attempt = 0; attempt < 300; ++attempt) {
    state.location = "House";
    // A failure replaces the card, so the door is put back before each attempt. About 200 of the
    // 300 should end in a monster.
    state.card = state.old_card = "Wooden Door";
    fail_break_open_door(game);
    fights += card_family(state.card) == CardFamily::monster && state.old_card == state.card ? 1 : 0;
  }
  EXPECT_NEAR(fights, 200, 35);
}

}  // namespace
}  // namespace orvane
