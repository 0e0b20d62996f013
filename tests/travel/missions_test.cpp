/*
 * Checks how missions are offered, described and paid out. The tests put the player at a home with
 * visit(), which also selects the giver whose slot in state.mission is used. Offers are examined
 * by calling new_mission thousands of times and gathering what it wrote into that slot. Payments
 * are examined by filling a slot by hand, entering the mission_complete screen and pressing
 * through it, then comparing the goods, reputation and counters in the shared state.
 */
#include "travel/missions.h"

#include <map>
#include <set>

#include "cards/card_family.h"
#include "cards/faction_homes.h"
#include "engine/strings.h"
#include "explore/card_pictures.h"
#include "support/test_game.h"
#include "travel/mission_texts.h"
#include "ui/style.h"

namespace orvane {
namespace {

class Missions : public testing::Test {
 protected:
  Missions() {
    // Credit starts from zero so that the tests can compare it with the sum of the payments.
    test.give_character();
    state.bunker_credit = 0;
  }

  void visit(std::string_view home) { state.card = state.travel_direction = home; }
  ScreenId screen() const { return test.game.stage.screen(); }

  // The rewards seen for each target, when no mission came before or when this one did.
  std::map<std::string, std::set<double>> offers(std::string_view home, std::string_view previous = "0") {
    visit(home);
    Mission& mission = state.mission[*giver_at(home)];
    std::map<std::string, std::set<double>> seen;
    // The draws are random, and the tests assert exact numbers of targets and exact lowest and
    // highest rewards. The loop must be long enough for the rare ones to turn up too.
    for (int go = 0; go < 4000; ++go) {
      // new_mission overwrites quest with its choice, so the previous mission is put back before
      // every go. Otherwise each draw would depend on the one before.
      mission.quest = previous;
      new_mission(test.game);
      seen[mission.quest].insert(mission.reward);
    }
    return seen;
  }

  // The speech is whole, and ends above the picture.
  void expect_fitting(const std::string& speech) {
    EXPECT_TRUE(speech.starts_with('[') && speech.find('{') == std::string::npos) << state.card << ": " << speech;
    EXPECT_LE(wrapped_lines(fonts::description, speech, 360), 5) << speech;
  }

  TestGame test;
  GameState& state = test.state;
};

TEST_F(Missions, TheBunkerSendsFurtherAsTheDaysPassAndNeverRepeatsItself) {
  // The days stand in pairs on both sides of each step: 60 still gives 11 targets and 61 gives 14,
  // which holds up to 100. The next steps come at 101 and 161.
  for (const auto& [day, targets] : {std::pair{60, 11U}, {61, 14U}, {100, 14U}, {101, 20U}, {160, 20U}, {161, 23U}}) {
    state.day = day;
    EXPECT_EQ(offers("Bunker").size(), targets) << day;
  }
  state.day = 40;
  auto after_the_last_relic = offers("Bunker", "Lava Lamp");
  EXPECT_FALSE(after_the_last_relic.contains("Lava Lamp"));
  ASSERT_TRUE(after_the_last_relic.contains("Rangers"));
  // The set is sorted, so its first element is the lowest reward seen.
  EXPECT_GE(*after_the_last_relic["Rangers"].begin(), 2.2);
  EXPECT_EQ(offers("Rangers", "Psychopath").size(), 5U);
}

TEST_F(Missions, RewardsAreInThePayersCurrency) {
  const std::tuple<const char*, const char*, double, double> rewards[] = {
      {"Bunker", "Game Boy", 1.2, 1.9}, {"Rangers", "Punk", 22, 32},       {"Hashins", "Witch", 18, 32},
      {"Tribe", "Rex", 18, 32},         {"Necronus", "Coin", 8, 14},       {"Bandids", "Bunker", 20, 31},
      {"Outpost", "Chambers", 0.8, 1},  {"Outpost", "Settlement", 54, 67}, {"Outpost", "Hermetics", 7, 9},
      {"Outpost", "Hub", 27, 34},       {"Outpost", "Tecropolis", 40, 50}};
  for (const auto& [home, target, least, most] : rewards) {
    // at() throws if the target never came up, which fails the test instead of reading an empty
    // set.
    const std::set<double> seen = offers(home).at(target);
    // Both ends must really be drawn, not just respected. For Game Boy at the Bunker, 1.2 and 1.9
    // must each appear among the rewards.
    EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(least, most)) << home << ": " << target;
  }
}

TEST_F(Missions, EveryTargetIsACardWithAPictureAndSpeechesThatFit) {
  for (const FactionHome& home : faction_homes()) {
    if (!home.giver) continue;
    for (const std::string_view target : mission_targets(*home.giver)) {
      EXPECT_NE(card_family(target), CardFamily::none) << target;
      EXPECT_TRUE(picture_of(target) || target == "Bunker") << target;
      // Every slot is cleared first, so a mission left by the previous giver cannot get into the
      // speeches checked here.
      state.mission = {};
      Mission& mission = state.mission[*home.giver] = {std::string(target), 12.34, true};
      visit(home.id);
      expect_fitting(offer_text(state));
      // An outpost mission is paid where the package goes, not where it was offered, so the player
      // moves to the target before the payment speech is read.
      if (home.giver == Giver::outpost) visit(target);
      for (const int information : {0, 100}) {
        state.information = information;
        expect_fitting(payment_text(state));
      }
      mission.key_item = false;
      // The Bunker also has a speech for a visitor who brings information without the key item.
      // The loop above has left information at 100, so there is something to sell.
      if (home.giver == Giver::bunker) expect_fitting(payment_text(state));
    }
  }
}

TEST_F(Missions, PaymentLeadsToTheNextOfferAndBackHome) {
  struct Paid {
    const char* home;
    const char* target;
    int GameState::*good;
    int honour;
  };
  const Paid payments[] = {{"Rangers", "Punk", &GameState::player_food, 1},
                           {"Necronus", "Skull", &GameState::information, -1},
                           {"Bandids", "Hub", &GameState::fuel, -1}};
  for (const Paid& paid : payments) {
    SCOPED_TRACE(paid.home);
    visit(paid.home);
    Mission& mission = state.mission[*giver_at(paid.home)] = {paid.target, 25, true};
    // With all three at zero, the values after payment are the payment itself: for the Rangers, 25
    // food, 1 reputation and 1 completed mission.
    state.*paid.good = state.reputation = state.mission_completed = 0;
    test.enter(ScreenId::mission_complete);
    EXPECT_TRUE(test.shows("Next Mission.."));
    // This key must do nothing on the payment screen, though on the offer screen below it leads
    // back to explore.
    test.press(Key::w);
    EXPECT_EQ(screen(), ScreenId::mission_complete);

    test.press(Key::escape);
    EXPECT_EQ(screen(), ScreenId::new_mission);
    test.press(Key::w);
    EXPECT_EQ(screen(), ScreenId::explore);
    EXPECT_EQ(state.*paid.good, 25);
    EXPECT_EQ(state.reputation, paid.honour);
    EXPECT_EQ(state.mission_completed, 1);
    // The reference still points at the giver's slot, which now holds the next offer. It must
    // differ from the mission just paid.
    EXPECT_NE(mission.quest, paid.target);
    EXPECT_FALSE(mission.key_item);
  }
}

TEST_F(Missions, TheBunkerPaysForAPackageFirstAndBuysInformationWithItsOwnMission) {
  visit("Bunker");
  // Two payments are due at once. The first visit to the screen settles only the package, adding
  // 0.87 and emptying the outpost's slot, and leaves the information alone. The second pays 1.5
  // plus the price of the information.
  state.mission[Giver::outpost] = {"Bunker", 0.87, true};
  state.mission[Giver::bunker] = {"Game Boy", 1.5, true};
  state.information = 7;
  state.reputation = 19;
  test.enter(ScreenId::mission_complete);
  EXPECT_TRUE(test.shows("Take Payment.."));
  test.press(Key::escape);
  EXPECT_EQ(screen(), ScreenId::explore);
  EXPECT_DOUBLE_EQ(state.bunker_credit, 0.87);
  EXPECT_EQ(state.mission[Giver::outpost].quest, "0");
  EXPECT_EQ(state.information, 7);

  test.enter(ScreenId::mission_complete);
  // The price of the information is not fixed, so it is read from the state instead of being
  // written here as a number.
  EXPECT_NE(payment_text(state).find(cat("[ +$", 1.5 + state.information_reward, " ]")), std::string::npos);
  test.press(Key::escape);
  EXPECT_DOUBLE_EQ(state.bunker_credit, 0.87 + 1.5 + state.information_reward);
  EXPECT_EQ(state.information, 0);
  EXPECT_EQ(state.mission_completed, 2);
  EXPECT_EQ(state.reputation, 20);
}

TEST_F(Missions, InformationAloneIsNoMission) {
  visit("Bunker");
  state.mission[Giver::bunker] = {"Game Boy", 1.5};
  state.information = 7;
  test.enter(ScreenId::mission_complete);
  test.press(Vec{200, 528});
  EXPECT_EQ(screen(), ScreenId::explore);
  // The tolerance admits roughly 0.56 to 1.12, which is 0.08 to 0.16 for each of the 7 pieces of
  // information.
  EXPECT_NEAR(state.bunker_credit, 0.84, 0.281);
  EXPECT_EQ(state.information + state.mission_completed + state.reputation, 0);
  // Selling information leaves the Bunker's own mission open.
  EXPECT_EQ(state.mission[Giver::bunker].quest, "Game Boy");
}

TEST_F(Missions, WithNothingDueThereIsStillAWayOut) {
  state.mission[Giver::outpost] = {"Bandids", 5, true};  // no package is ever sent there
  for (const char* home : {"Hub", "Bandids"}) {
    visit(home);
    test.enter(ScreenId::mission_complete);
    test.press(Key::escape);
    EXPECT_EQ(screen(), ScreenId::explore);
    EXPECT_EQ(state.mission_completed, 0);
  }
}

}  // namespace
}  // namespace orvane
