/*
 * Tries the ways into containers, doors, safes and devices: searching, picking, forcing and
 * hacking. The fixture shows a card, sets the skills to a given chance and chooses an option; a
 * chance of 0 brings out the failures, and repeated tries at 100 the successes. Random results are
 * played hundreds of times from one saved state and compared as shares, so whatever a scene
 * depends on must be set before the shares are taken.
 */
#include "cards/card_family.h"
#include "core/sounds.h"
#include "effects/choosing.h"

namespace orvane {
namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAre;

class Opening : public Choosing {
 protected:
  Opening() {
    state.location = "House";
    state.tools = 9;
  }

  // One chance feeds all three skills, so the same call serves a pick, a forced lock or a search.
  // Tools are left as they are, which lets a test see what a failure costs.
  void attempt(std::string_view id, int option, int chance) {
    show(id);
    state.lockpick_level = state.forcelock_level = state.scavenge_level = chance;
    choose(option);
  }

  // No pick or hack is ever certain.
  void succeed(std::string_view id, int option) {
    // A try has succeeded once another card is up or old_card names something. The loop therefore
    // needs old_card to be "-" on entry: with an older name in it, even a failed first try would
    // end the loop.
    do {
      // Failed picks can use tools up, and without a refill a run of bad luck would leave none to
      // try with.
      state.tools = 9;
      attempt(id, option, 100);
    } while (state.card == id && state.old_card == "-");
  }

  std::string next_card(std::string_view id, int option) {
    succeed(id, option);
    return state.card;
  }
};

// The shares fit three buckets: 1/8 for nothing, 5/8 split between two cards (5/16 each) and 1/4
// split between three (1/12 each). Together they make 1, and the matcher accepts no further card.
TEST_F(Opening, ASearchFollowsTheOddsOfItsBuckets) {
  EXPECT_THAT(shares(800, [this] { return next_card("Toolbox", 1); }),
              UnorderedElementsAre(share("Empty", 1 / 8.0), share("Power Cell", 5 / 16.0), share("Tools", 5 / 16.0),
                                   share("Knife", 1 / 12.0), share("Crowbar", 1 / 12.0), share("Axe", 1 / 12.0)));
}

TEST_F(Opening, OnlyAFindIsRememberedAndACreatureIsFought) {
  const auto results = shares(200, [this] {
    succeed("Urn", 2);
    // Runs inside every scene, so each of the 200 results is checked, not just their shares.
    EXPECT_EQ(state.old_card, state.card == "Empty" ? "-" : state.card);
    EXPECT_EQ(screen(), state.card == "Snake" ? ScreenId::fight : ScreenId::explore);
    return state.card;
  });
  EXPECT_EQ(results.size(), 6U);
}

TEST_F(Opening, AFailedPickMayCostTheLastToolAndLeavesForce) {
  // With a single tool, losing it also takes option 1 away, so the option tells whether the failed
  // pick cost the tool: two times in three it does.
  state.tools = 1;
  for (const char* id : {"Chest", "Metal Door"}) {
    const auto results = shares(400, [&] {
      attempt(id, 1, 0);
      EXPECT_EQ(state.card, id);
      EXPECT_TRUE(says("[Failed to pick the lock]") && state.option2);
      EXPECT_FALSE(heard(s_open_door));
      return state.option1 ? "again" : "no tools";
    });
    EXPECT_THAT(results, UnorderedElementsAre(share("again", 1 / 3.0), share("no tools", 2 / 3.0)));
  }
}

TEST_F(Opening, ALockThatOpensForgetsTheFailedPicks) {
  for (const char* id : {"Locker", "Wooden Door"}) {
    for (const int option : {1, 2}) {
      // succeed() would otherwise stop at its first try, because the previous round may have left
      // a find here.
      state.old_card = "-";
      state.locker_description = 1;
      succeed(id, option);
      EXPECT_EQ(state.locker_description, 0) << id;
    }
  }
}

TEST_F(Opening, ADoorThatIsForcedNoisilyForgetsTheFailedPicks) {
  state.locker_description = 1;
  // Even at chance 0 the door gives way: each run either starts a fight or goes on to the next
  // card, and both must clear the count.
  const auto results = shares(300, [this] {
    attempt("Metal Door", 2, 0);
    EXPECT_EQ(state.locker_description, 0);
    return screen() == ScreenId::fight ? "fight" : "next card";
  });
  EXPECT_EQ(results.size(), 2U);
}

// Neither a door nor a body comes back when the creature that it let loose is tracked down.
TEST_F(Opening, ACreatureRousedByNoiseOrRisenFromABodyIsTheOneTrackedDown) {
  state.player_stealth = 100;  // so that any creature drawn instead stays hidden, on the card
  state.player_camping = 48;   // and a track never fails
  const std::pair<const char*, int> roads[] = {{"Metal Door", 2}, {"Victim", 1}};
  for (const auto& [id, option] : roads) {
    // Deals again until the noise or the body brings a fight. Creatures drawn in the ordinary way
    // stay hidden at this stealth, so they cannot end the loop.
    do {
      attempt(id, option, 0);
    } while (screen() != ScreenId::fight);
    const std::string creature = state.card;
    EXPECT_EQ(state.old_card, creature) << id;

    // Marks the creature as wounded. Tracking must bring back the same one with these 3 points,
    // not a fresh one at full health.
    state.monster_health = 3;
    show("Got Away");
    choose(1);
    EXPECT_EQ(state.card, creature) << id;
    EXPECT_EQ(screen(), ScreenId::fight);
    EXPECT_EQ(state.monster_health, 3);
    EXPECT_FALSE(state.track_monster) << "the next creature would start with these wounds";
  }
}

TEST_F(Opening, AFailedHackIsFreeAndFinal) {
  state.cell = 2;
  for (const char* id : {"Security Door", "Electronic Safe"}) {
    // The second card is tried with what the first one left, so unchanged tools and cells show
    // that neither failure cost anything.
    attempt(id, 1, 0);
    EXPECT_EQ(state.card, id);
    EXPECT_FALSE(state.option1 || state.option2);
    EXPECT_EQ(std::tuple(state.tools, state.cell, state.locker_description), std::tuple(9, 2, 0));
  }
}

TEST_F(Opening, EachWayInHasItsSound) {
  const struct {
    const char* id;
    int chance;
    Sound sound;
    bool plays;
  } breaks[] = {{"Locker", 100, s_open_metal2, true}, {"Locker", 100, s_open_door, false},
                {"Locker", 0, s_open_metal2, true},   {"Chest", 100, s_open_door, true},
                {"Chest", 0, s_open_door, false},     {"Sealed Entrance", 0, s_break_rock, true}};
  for (const auto& [id, chance, sound, plays] : breaks) {
    attempt(id, 2, chance);
    EXPECT_EQ(heard(sound), plays) << id << " at " << chance;
    // Compared both ways: a container forced at 0 must end as Destroyed, while one forced at 100,
    // or a card of another family, must not.
    EXPECT_EQ(state.card == "Destroyed", chance == 0 && card_family(id) == CardFamily::container);
  }
}

TEST_F(Opening, ASafeHoldsTheWantedRelicInPlaceOfNothing) {
  const struct {
    const char* quest;
    bool carried;
    const char* lowest_roll;
  } cases[] = {{"Lava Lamp", false, "Lava Lamp"},
               {"Lava Lamp", true, "Empty"},
               {"Drake Egg", false, "Empty"},
               {"Hub", false, "Empty"}};
  // The relic takes over the 1/6 that would be "Empty", but only while it is wanted and not yet
  // carried. A quest for something this safe does not hold leaves that share empty.
  for (const auto& [quest, carried, lowest_roll] : cases) {
    state.mission[Giver::bunker] = {.quest = quest, .key_item = carried};
    EXPECT_THAT(shares(400, [this] { return next_card("Safe", 1); }), Contains(share(lowest_roll, 1 / 6.0))) << quest;
  }
}

TEST_F(Opening, AFailedHackOfADeviceEndsInOneOfThreeWays) {
  const auto results = shares(600, [this] {
    attempt("Computer", 1, 0);
    // The options left tell the endings apart: option 1 still there is another try, only option 2
    // is dead, and neither is burned.
    if (state.option1) return state.option_text1;
    return std::string(state.option2 ? "dead" : "burned");
  });
  EXPECT_THAT(results, UnorderedElementsAre(share("try again.. [0%]", 1 / 3.0), share("dead", 1 / 3.0),
                                            share("burned", 1 / 3.0)));
}

TEST_F(Opening, ATracedRelicIsScavengedForCertain) {
  state.mission[Giver::bunker].quest = "Water Chip";
  const auto hack_then_scavenge = [this](const char* device) {
    attempt(device, 1, 100);
    const bool traced = says("Water Chip");
    // A hack gives either a trace or information: one of the two, and not both.
    EXPECT_EQ(state.information == 0, traced);
    // Chosen without showing the card again, so the trace has to last from the hack to the search.
    choose(2);
    return (traced ? "traced " : "") + state.card;
  };
  // A quarter of the hacks trace the chip, and the search then finds it each time. Of the other
  // 3/4, one search in six still finds it: 3/4 * 1/6 = 1/8, which leaves 5/8 for the cell.
  EXPECT_THAT(shares(600, [&] { return hack_then_scavenge("Computer"); }),
              UnorderedElementsAre(share("traced Water Chip", 1 / 4.0), share("Water Chip", 1 / 8.0),
                                   share("Power Cell", 5 / 8.0)));
  EXPECT_THAT(shares(50, [&] { return hack_then_scavenge("Machine"); }),
              UnorderedElementsAre(::testing::Key("Power Cell")));
  // Once the chip is carried, no trace and no chip may turn up; a traced result would show as a
  // key of its own.
  state.mission[Giver::bunker].key_item = true;
  EXPECT_THAT(shares(50, [&] { return hack_then_scavenge("Electronic Vending Machine"); }),
              UnorderedElementsAre(::testing::Key("Power Cell"), ::testing::Key("Soda Bottle")));
}

}  // namespace
}  // namespace orvane
