/*
 * Deals with people met on the way: barter, mugging, rescue, guidance, tolls and attacks. A person
 * is shown, the terms of the meeting may be overwritten with known figures, and a choice is made;
 * the tests then compare food, goods and reputation. The player starts with 10 food and no
 * reputation, and the expected sums build on what earlier choices in the same test left.
 */
#include "effects/choosing.h"

namespace orvane {
namespace {

using ::testing::EndsWith;

class Dealing : public Choosing {
 protected:
  // Shows the person until option 1 is offered.
  void meet(std::string_view id) {
    // Not every showing offers option 1. If a hundred do not, this returns quietly, and a
    // choose(1) that follows reports the missing option.
    for (int tries = 0; tries < 100; ++tries) {
      show(id);
      if (state.option1) return;
    }
  }

  void meet_trader_asking(int rations) {
    meet("Fueler");
    // Written after the card is shown, so that these terms replace the ones it came with.
    state.player_trade_item = "Food";
    state.player_trade_amount = rations;
    state.npc_sell_item = "Fuel";
    state.npc_sell_amount = 3;
  }
};

TEST_F(Dealing, ABarterEarnsReputationAndAShortMeasureCostsIt) {
  meet_trader_asking(4);
  choose(1);
  // 10 food less the 4 asked leaves 6. The next trader asks 7, more than that, so no goods change
  // hands and the point just earned is lost again.
  EXPECT_EQ(std::tuple(state.player_food, state.fuel, state.reputation), std::tuple(6, 3, 1));
  EXPECT_THAT(state.card_description, EndsWith(".. [+3] fuel.. [reputation increased]"));
  EXPECT_FALSE(state.option1 || state.option2);

  meet_trader_asking(7);
  choose(1);
  EXPECT_EQ(std::tuple(state.player_food, state.fuel, state.reputation), std::tuple(6, 3, 0));
  EXPECT_TRUE(!state.option1 && state.option2);
}

TEST_F(Dealing, APersonIsMuggedOnceAndThenFights) {
  state.player_speech = 100000;
  meet_trader_asking(4);
  choose(2);
  EXPECT_THAT(state.card_description, EndsWith(".. [+3] fuel.. [reputation decreased]"));
  EXPECT_EQ(state.option_text2, "attack Fueler");
  // The same card again, but option 2 is now an attack: the fuel stays at 3, so the goods are not
  // taken twice.
  choose(2);
  EXPECT_EQ(screen(), ScreenId::fight);
  EXPECT_EQ(std::tuple(state.fuel, state.reputation, state.monster_health), std::tuple(3, -2, 20));
}

TEST_F(Dealing, ABadNameMakesMuggingEasier) {
  state.reputation = -99;
  const auto results = shares(400, [this] {
    show("Scout");
    choose(2);
    return screen() == ScreenId::fight ? "fight" : "mugged";
  });
  // Even at a reputation of -99, one attempt in four still ends in a fight.
  EXPECT_THAT(results, ::testing::Contains(share("mugged", 0.75)));
}

TEST_F(Dealing, ARescuerIsOnlySpokenToAtFirst) {
  for (const auto& [rescuer, option] : {std::pair{"Trapper", 1}, {"Trapper", 2}, {"Explorer", 1}, {"Witch", 1}}) {
    // This old_card marks the person as a rescuer. The first choice, whichever it is, only clears
    // the mark: the card stays, and food and reputation do not move.
    state.old_card = "Stranger";
    show(rescuer);
    choose(option);
    EXPECT_EQ(state.card, rescuer);
    EXPECT_EQ(state.old_card, "-");
    EXPECT_EQ(std::tuple(state.player_food, state.reputation), std::tuple(10, 0));
  }
}

TEST_F(Dealing, AGuideLeadsToTheCardPointedAt) {
  meet("Explorer");
  const std::string place = state.pathfinding_location;
  choose(1);
  EXPECT_EQ(state.card, place);
  EXPECT_EQ(state.location, "Wasteland");
}

TEST_F(Dealing, ABanditLetsPassOnlyWhenPaid) {
  state.mission[Giver::bunker] = {.quest = "Hub", .key_item = true};  // nothing that could be handed over
  // 11 is more than the 10 food carried, so it is refused and option 2 stays. It has to come
  // before 4, which sets bandit_pass and leaves 6 food.
  for (const int toll : {11, 4}) {
    meet("Thug");
    state.player_tool_amount = toll;
    choose(1);
    EXPECT_EQ(state.bandit_pass, toll == 4);
    EXPECT_EQ(state.option2, toll != 4);
  }
  EXPECT_THAT(state.card_description, EndsWith(" [-4] food.."));

  state.mission[Giver::outpost] = {.quest = "Hub", .key_item = true};
  meet("Thug");
  choose(1);
  EXPECT_THAT(state.card_description, EndsWith(" [you gave away.. Package].."));
  EXPECT_FALSE(state.mission[Giver::outpost].key_item);
  EXPECT_TRUE(state.mission[Giver::bunker].key_item);
  // Still 6: the package was taken in place of food, and the bunker's item was left alone.
  EXPECT_EQ(state.player_food, 6);
}

TEST_F(Dealing, ABanditIsAttackedWithoutLossOfReputation) {
  state.travel_direction = "Diablo Canyon";
  meet("Psychopath");
  choose(2);
  EXPECT_EQ(screen(), ScreenId::fight);
  EXPECT_EQ(std::tuple(state.monster_power, state.monster_health, state.reputation), std::tuple(26, 63, 0));
  EXPECT_TRUE(state.bandit_pass);
}

TEST_F(Dealing, AFedDogtronRewardsAHacker) {
  state.cell = 2;
  for (const int skill : {0, 100}) {
    state.player_hacking = skill;
    show("Dogtron");
    choose(1);
    // Whole-number division: skill 0 expects 0 information and skill 100 expects 1. Each feeding
    // costs one of the two cells, whether or not it is rewarded.
    EXPECT_EQ(state.information, skill / 100);
    EXPECT_TRUE(!state.option1 && state.option2);
  }
  EXPECT_EQ(state.cell, 0);
}

TEST_F(Dealing, ABodyIsEatenOnce) {
  // Set by hand instead of shown: choose() needs only the card's name and an offered option.
  state.card = "Dead Body";
  state.option1 = true;
  choose(1);
  EXPECT_NEAR(state.player_food, 14, 1);
  EXPECT_EQ(state.reputation, -1);
  EXPECT_FALSE(state.option1);
}

}  // namespace
}  // namespace orvane
