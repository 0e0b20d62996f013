/*
 * Meets persons over and over and checks their dealings: barter, mugging, tolls, directions and
 * healing. A meeting writes its offer into the game state, and the npc and bandit functions then
 * carry out what stands there, so show() has to come before them. As the offers are drawn at
 * random, the tests either repeat a meeting until a deal comes up or collect the results of many
 * meetings in a set.
 */
#include <set>

#include "card_test.h"
#include "cards/card_family.h"
#include "cards/dealings.h"
#include "cards/goods_index.h"
#include "cards/offers.h"
#include "engine/strings.h"

namespace orvane {
namespace {

class Persons : public CardTest {
 protected:
  // Meets that person again and again, until there is a first option.
  void meet_for_a_deal(std::string_view id) {
    // The state is left as the successful meeting set it, ready for the deal to be carried out.
    for (int meeting = 0; meeting < 100; ++meeting) {
      show(id);
      if (state.option1) return;
    }
    // FAIL leaves only this helper; the test that called it goes on with the state of the last
    // meeting.
    FAIL() << id << " never deals";
  }
};

TEST_F(Persons, BarterRoundsUpOnTheRawQuotient) {
  // In floating point 0.01 * 7 / 0.01 comes out slightly above 7 and is rounded up to 8. Tidying
  // the quotient first would change the price. With 10 it comes out even, and 1 / 12 becomes the
  // least amount, 1.
  EXPECT_EQ(barter_amount(0.01, 7, 0.01), 8);
  EXPECT_EQ(barter_amount(0.01, 10, 0.01), 10);
  EXPECT_EQ(barter_amount(0.01, 1, 0.12), 1);
}

TEST_F(Persons, ABarterIsCarriedOutAsShownOrNotAtAll) {
  // One more than the highest price of 12, so the fueler can always be paid.
  state.player_food = 13;
  meet_for_a_deal("Fueler");
  const int asked = state.player_trade_amount;
  EXPECT_TRUE(asked >= 6 && asked <= 12);
  EXPECT_EQ(option1(), cat("trade away.. [", asked, "] food"));
  EXPECT_TRUE(
      says(cat(" I'll give you.. [+", state.npc_sell_amount, "] fuel in exchange for.. [-", asked, "] food..")));

  state.player_food = asked - 1;
  // One short of the price, the trade must be refused without handing over any fuel; with the
  // exact amount it goes through and leaves no food.
  EXPECT_FALSE(npc_activate_trade(state));
  EXPECT_EQ(state.fuel, 0);
  state.player_food = asked;
  EXPECT_TRUE(npc_activate_trade(state));
  EXPECT_EQ(state.player_food, 0);
  EXPECT_EQ(state.fuel, state.npc_sell_amount);
}

TEST_F(Persons, ATraderWithNothingToAskDeclinesButCanBeMugged) {
  // Holding only one of these three goods leaves the trapper nothing to ask for.
  for (const Good held : {goods::food, goods::antidote, goods::information}) {
    for (const Good good : goods::all) state.*good = good == held ? 3 : 0;
    state.reputation = 20;
    // Cleared so that a positive amount afterwards can only come from the meeting or the mugging.
    state.npc_sell_amount = 0;
    show("Trapper");
    EXPECT_EQ(option1(), "");
    EXPECT_EQ(option2(), "mug the Trapper..");
    const int before = state.player_food;
    npc_activate_mug(game);
    EXPECT_GT(state.npc_sell_amount, 0);
    EXPECT_EQ(state.player_food, before + state.npc_sell_amount);
  }
}

TEST_F(Persons, AFullPouchGetsToolsForGrenades) {
  state.grenade = state.grenade_max;
  std::set<std::string> offered;
  for (int meeting = 0; meeting < 200; ++meeting) {
    show("Explosionist");
    offered.insert(state.npc_sell_item);
    // Hands over what was on offer each time, so a grenade among the offers would overfill the
    // pouch.
    npc_killed_reward(game);
  }
  EXPECT_EQ(offered, (std::set<std::string>{"40mm Gr.", "Rocket", "Tools"}));
  EXPECT_EQ(state.grenade, state.grenade_max);
}

TEST_F(Persons, BanditsBarTheWayOnlyForWhatThePlayerHolds) {
  meet_for_a_deal("Thug");
  EXPECT_FALSE(state.bandit_pass);
  EXPECT_EQ(option1(), cat("hand over.. [", state.player_tool_amount, "] food"));
  EXPECT_TRUE(npc_activate_tool(state));
  EXPECT_EQ(state.player_food, 10 - state.player_tool_amount);

  // With nothing left to take, the thug lets the player pass and makes no demand.
  state.player_food = 0;
  show("Thug");
  EXPECT_TRUE(state.bandit_pass);
  EXPECT_FALSE(state.option1);
}

TEST_F(Persons, BanditsTakeThePackageFirstAndTheRelicsAfter) {
  state.mission[Giver::bunker] = {"Teddy Bear", 1, true};
  state.mission[Giver::necronus] = {"Skull", 1, true};
  state.mission[Giver::outpost] = {"Hub", 1, true};
  // The order matters: each theft removes the item in front and lets the next one come up.
  for (const char* item : {"Package", "Skull", "Teddy Bear"}) {
    meet_for_a_deal("Punk");
    EXPECT_EQ(option1(), cat("hand over.. ", item));
    bandit_steal_quest_item(state);
  }
  EXPECT_EQ(carried_quest_item(state), "");
  // Losing the package ends its mission, whereas the mission for the skull stays open without its
  // key item.
  EXPECT_EQ(state.mission[Giver::outpost].quest, "0");
  EXPECT_EQ(state.mission[Giver::necronus].quest, "Skull");
}

TEST_F(Persons, ATrackedBanditFightsAtOnceAndLeavesTheWayFree) {
  state.monster_health = 4;
  for (int meeting = 0; meeting < 20; ++meeting) {
    // Set anew each time, since a meeting uses the flag up. The wounds are read from
    // monster_health, which must stay at 4 through all the meetings.
    state.track_monster = true;
    EXPECT_EQ(show("Outlaw"), ScreenId::fight);
    EXPECT_TRUE(state.bandit_pass);
  }
  EXPECT_FALSE(state.track_monster);
  EXPECT_EQ(state.card_description, "OUTCAST");
  EXPECT_EQ(state.monster_health, 4);
}

TEST_F(Persons, GuidesPointToCardsOfTheirKind) {
  const struct {
    const char* guide;
    const char* destination;
    std::size_t targets;
    const char* one_target;
  } cases[] = {{"Explorer", "Hub", 100, "UFO"},    {"Pathfinder", "Hub", 12, "Tribe"},
               {"Tracker", "Hub", 18, "Punk"},     {"Lookout", "Hub", 1, "Bunker"},
               {"Scout", "Outpost", 1, "Outpost"}, {"Scout", "Pyramid", 1, "Bunker"},
               {"Ranger", "Pyramid", 1, "Rangers"}};
  for (const auto& expected : cases) {
    state.card = expected.guide;
    state.travel_direction = expected.destination;
    std::set<std::string> targets;
    // Enough draws to see each target: with 100 equally likely ones, the chance of missing a given
    // one is 0.99 to the power of 2000, about two in a billion.
    for (int meeting = 0; meeting < 2000; ++meeting) {
      npc_pick_location(game);
      targets.insert(state.pathfinding_location);
    }
    EXPECT_EQ(targets.size(), expected.targets) << expected.guide;
    EXPECT_TRUE(targets.contains(expected.one_target)) << expected.guide;
    // A guide must not point to a name that no card answers to.
    for (const std::string& target : targets) EXPECT_NE(card_family(target), CardFamily::none) << target;
  }
}

TEST_F(Persons, HealersTreatTheirOwnAilmentAndNeverAVillain) {
  state.player_health = state.player_radiation = state.player_sickness = 9;
  // Far below zero, so fifty meetings bring no cure; at 20 the witch clears the radiation but
  // leaves the sickness alone.
  state.reputation = -150;
  for (int meeting = 0; meeting < 50; ++meeting) show("Witch");
  EXPECT_EQ(state.player_radiation, 9);

  state.reputation = 20;
  for (int meeting = 0; meeting < 50; ++meeting) show("Witch");
  EXPECT_EQ(state.player_radiation, 0);
  EXPECT_EQ(state.player_sickness, 9);
  for (int meeting = 0; meeting < 50; ++meeting) show("Healer");
  EXPECT_EQ(state.player_health, state.player_max_health);
}

TEST_F(Persons, OnlyAPersonCanBeGreetedAndOnlyIndoorsIsThereSneaking) {
  state.old_card = "Wolf";
  show("Stalking");
  EXPECT_EQ(option1(), cat("ambush.. [first attack +", state.ambush_hit_bonus, " to hit]"));
  EXPECT_FALSE(state.option2);
  show("Stealth");
  EXPECT_FALSE(state.option2);

  state.location = "House";
  state.player_stealth = 90;
  show("Stealth");
  // A stealth of 90 is shown as 85%.
  EXPECT_TRUE(option2().ends_with(".. [85%]"));

  state.old_card = "Trapper";
  show("Stalking");
  EXPECT_TRUE(option2().ends_with(" stranger.."));
}

TEST_F(Persons, AMysteryMovesReputationUpToItsCeiling) {
  std::set<int> results;
  for (int find = 0; find < 30; ++find) {
    // Starting at 19 shows both outcomes: a loss of two gives 17, and a gain stops at 20. Only the
    // gain may be announced.
    state.reputation = 19;
    show("Mystery");
    results.insert(state.reputation);
    EXPECT_EQ(says("[reputation increased]"), state.reputation > 19);
  }
  EXPECT_EQ(results, (std::set{17, 20}));
}

}  // namespace
}  // namespace orvane
