/*
 * Checks how the next encounter is drawn: which candidates are refused, how the relic slot and the
 * length of a journey work, and how a screen that stays black is rescued. Single candidates go
 * straight to the check that shows or refuses them, while whole draws are repeated and counted or
 * followed step by step. The drawn card and the one before it live in the shared state and decide
 * what counts as a repeat, so the tests reset them with care.
 */
#include "encounters/draw.h"

#include <map>
#include <set>

#include "combat/outcome.h"
#include "encounters/checks.h"
#include "support/test_game.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

class Draw : public testing::Test, public TestGame {
 protected:
  Draw() { give_character(); }

  // How often each card comes up in many draws, all from the present state.
  std::map<std::string, int> tally(int draws = 900) {
    const GameState before = state;
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
      draw_random_encounter(game);
      ++counts[state.card];
      // Put back only after the card is counted. Without this the card just drawn would be refused
      // as a repeat in the next draw, and the counts would drift.
      state = before;
    }
    return counts;
  }
};

TEST_F(Draw, ChecksKeepAwayRepeatsStrongMonstersAndEquippedGear) {
  struct Case {
    GroupKind kind;
    std::string_view drawn;
    int level;
    bool shown;
  };
  using enum GroupKind;
  // The pairs sit on either side of a limit: Mutant is refused at level 3 and allowed at 4,
  // Destroyer at 12 and 13. As a find, Mutant passes at level 0, since the level only holds back
  // monsters. Baton is carried but not equipped, so it may still turn up.
  constexpr Case cases[] = {
      {monster, "Mutant", 3, false},    {monster, "Mutant", 4, true}, {monster, "Destroyer", 12, false},
      {monster, "Destroyer", 13, true}, {monster, "Roach", 0, true},  {find, "Mutant", 0, true},
      {find, "Knife", 0, false},        {find, "Axe", 0, false},      {find, "Poncho", 0, false},
      {find, "Baton", 0, true},         {person, "Healer", 0, true},
  };
  state.sidearm.holster.name = "Knife";
  state.mainarm.holster.name = "Axe";
  state.player_armor.name = "Poncho";
  state.player_inventory_slot[4].name = "Baton";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.drawn);
    // Cleared so that a row is not refused as a repeat of the row before it, as with the two
    // Mutants.
    state.card = state.old_card = "-";
    state.player_level = test.level;
    EXPECT_EQ(check_and_show(game, test.kind, test.drawn), test.shown);
    EXPECT_EQ(state.card, test.shown ? test.drawn : "-");
    EXPECT_EQ(state.old_card, state.card);
    // A second call fails for every row: a card just shown is now a repeat, and a refused one is
    // refused again.
    EXPECT_FALSE(check_and_show(game, test.kind, test.drawn));
  }
}

TEST_F(Draw, AStealthyPlayerSeesTheOtherFirst) {
  state.player_stealth = 100;
  check_and_show(game, GroupKind::person, "Punk");
  EXPECT_EQ(state.card, "Stalking");
  check_and_show(game, GroupKind::monster, "Hound");
  EXPECT_EQ(state.card, "Stalking");
  state.location = "Cave";
  check_and_show(game, GroupKind::monster, "Roach");
  EXPECT_EQ(state.card, "Stealth");
  // The card on show only tells of the stealthy approach; the creature itself is kept in old_card.
  EXPECT_EQ(state.old_card, "Roach");
}

TEST_F(Draw, ARejectionRestartsTheWholeDraw) {
  // A beginner's volcano: of 8 values 1 is "Looted", and 2 + 1.5 are rejected monsters.
  state.location = "Volcano";
  auto counts = tally(1800);
  // Of 8 values 3.5 are refused, so 4.5 remain and Looted gets 1800 / 4.5 = 400. If only the
  // monster were drawn again within its group, Looted would keep 1/8, or 225, well outside the
  // margin.
  EXPECT_NEAR(counts["Looted"], 1800 / 4.5, 60);
  EXPECT_NEAR(counts["Dragoon"], 1800 * 0.5 / 4.5, 50);
  EXPECT_EQ(counts["Drake"] + counts["Plague"] + counts["Mutant"] + counts["-"], 0);
}

TEST_F(Draw, TheSpecialSlotShowsAWantedRelicOrEndsTheSearch) {
  struct Case {
    std::string_view location;
    Giver giver;
    std::string_view quest;
    bool found_already;
    std::string_view old_card;
    bool relic;
    bool looted;
  };
  // In the Van a relic that is already found, or that does not belong there, turns the slot into
  // Looted. On the road to the Pyramid the slot gives way to other cards instead, also when the
  // Pyramid was the last card or the place is the Gate.
  constexpr Case cases[] = {
      {"Van", Giver::bunker, "Lava Lamp", false, "-", true, false},
      {"Van", Giver::bunker, "Lava Lamp", true, "-", false, true},
      {"Van", Giver::bunker, "Water Chip", false, "-", false, true},
      {"Pyramid", Giver::necronus, "Skull", false, "-", true, false},
      {"Pyramid", Giver::necronus, "Scroll", false, "-", false, false},
      {"Pyramid", Giver::necronus, "Skull", false, "Pyramid", false, false},
      {"Gate", Giver::necronus, "Skull", false, "-", false, false},
  };
  state.travel_direction = "Pyramid";
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    state.location = test.location;
    state.old_card = test.old_card;
    state.mission[test.giver] = {.quest = std::string(test.quest), .key_item = test.found_already};
    auto counts = tally(150);
    EXPECT_EQ(counts.contains(std::string(test.quest)), test.relic);
    EXPECT_EQ(counts.contains("Looted"), test.looted);
    EXPECT_FALSE(counts.contains("-"));
  }
}

TEST_F(Draw, ANewCardStartsUnfoughtAndUntracked) {
  state.location = "Cave";
  state.battle = state.track_monster = state.player_option1 = true;
  draw_random_encounter(game);
  EXPECT_FALSE(state.battle || state.track_monster || state.player_option1);
  EXPECT_TRUE(game.stage.requested());
}

TEST_F(Draw, AJourneyEndsOnItsLastStepOrUpToFourEarlier) {
  state.player_level = 20;  // nothing is rejected, so a draw is one step
  std::set<int> lengths;
  for (int journey = 0; journey < 200; ++journey) {
    state.days_arrival = 8;
    int steps = 0;
    do {
      // Keeps the last card from being refused as a repeat, which would cost a second draw and
      // spoil the count of steps.
      state.old_card = "-";
      draw_random_encounter(game);
      // Also ends the test if the crossroads fail to come, where the loop would otherwise run on.
      ASSERT_LE(++steps, 8);
    } while (state.card != "Wasteland");
    EXPECT_EQ(state.bunker_counter, 0);
    lengths.insert(steps);
  }
  EXPECT_EQ(lengths, (std::set<int>{4, 5, 6, 7, 8}));
}

TEST_F(Draw, TheCrossroadsComeTwiceInARowOnlyWhenNothingElseCould) {
  state.old_card = "Wasteland";
  state.days_arrival = 6;
  // One short of the 6 days, so the crossroads are due on this draw and only the rule against
  // repeats holds them back.
  state.bunker_counter = 5;
  draw_random_encounter(game);
  EXPECT_NE(state.card, "Wasteland");
  EXPECT_GE(state.bunker_counter, 1);

  state.old_card = "Wasteland";
  // With a single day every step is the last one, so a repeat is all that can be drawn and must be
  // let through.
  state.days_arrival = 1;
  draw_random_encounter(game);
  EXPECT_EQ(state.card, "Wasteland");
}

TEST_F(Draw, TheWatchdogDealsAnotherCardToABlackScreen) {
  for (const std::string_view location : {"Cave", "Wasteland"}) {
    state.location = location;
    state.card = "No Trace";
    enter(ScreenId::explore);
    // A long time with the picture visible must not count: the wait starts at the fade.
    frames(300);
    fade_out(game);
    // Pins the limit closely: 209 black frames change nothing, and two more bring a new card and
    // set the count back to 0.
    frames(209);
    EXPECT_EQ(state.card, "No Trace");
    frames(2);
    EXPECT_NE(state.card, "No Trace");
    EXPECT_EQ(frames_faded_out(game), 0);
  }
}

TEST_F(Draw, TheWatchdogLeavesTheDestinationAndADeathAlone) {
  state.card = "Bunker";
  enter(ScreenId::explore);
  fade_out(game);
  frames(500);
  EXPECT_EQ(state.card, "Bunker");
  EXPECT_EQ(frames_faded_out(game), 0);

  state.card = "No Trace";
  enter(ScreenId::explore);
  fade_out(game);
  frames(200);
  // Dies at 200 black frames. The 30 that follow pass the point where a living player would be
  // dealt a new card.
  state.player_health = 0;
  check_death_state(game);
  frames(30);
  EXPECT_EQ(state.card, "No Trace");
}

}  // namespace
}  // namespace orvane
