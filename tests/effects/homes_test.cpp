/*
 * Visits the faction homes and checks where their two options lead: 1 is business, 2 is talk. The
 * tests write the player's state directly, show a home, choose, and read the resulting screen and
 * state. State carries over between choices, so the tables put back what decides a case before it
 * is played.
 */
#include <set>

#include "cards/faction_homes.h"
#include "effects/choosing.h"
#include "engine/strings.h"

namespace orvane {
namespace {

using AtHome = Choosing;

// Rows that differ in one field show the order: at the Bunker an open quest with information 1
// completes the mission, with information 0 it leads to trade.
TEST_F(AtHome, BusinessIsAPackageThenAMissionThenTrade) {
  const Mission none;
  const Mission open{.quest = "Wolf"};
  const Mission done{.quest = "Wolf", .key_item = true};
  const struct {
    const char* home;
    Giver giver;
    Mission mission;
    int information;
    ScreenId next;
  } cases[] = {
      {"Bunker", Giver::bunker, none, 1, ScreenId::new_mission},
      {"Bunker", Giver::bunker, open, 1, ScreenId::mission_complete},
      {"Bunker", Giver::bunker, open, 0, ScreenId::bunker_merchant},
      {"Tribe", Giver::tribe, open, 1, ScreenId::bunker_merchant},
      {"Tribe", Giver::tribe, done, 0, ScreenId::mission_complete},
      {"Rangers", Giver::outpost, {.quest = "Rangers", .key_item = true}, 0, ScreenId::mission_complete},
      {"Chambers", Giver::outpost, {.quest = "Chambers", .key_item = true}, 0, ScreenId::mission_complete},
      {"Outpost", Giver::outpost, {.quest = "Hub", .key_item = true}, 0, ScreenId::bunker_merchant},
      {"Outpost", Giver::outpost, {.quest = "Hub"}, 0, ScreenId::new_mission},
      {"Bedouins", Giver::bunker, done, 1, ScreenId::bunker_merchant},
  };
  for (const auto& [home, giver, mission, information, next] : cases) {
    state.mission = {};
    state.mission[giver] = mission;
    state.information = information;
    state.bunker_credit = 5;
    // Any value but "-" would do: it lets the check below see that business clears the field.
    state.old_card = "Rescued";
    show(home);
    choose(1);
    EXPECT_EQ(screen(), next) << home << " with " << mission.quest;
    EXPECT_EQ(state.old_card, "-");
  }
}

TEST_F(AtHome, ALobotomyBuysTheMissingExperience) {
  state.player_exp = 2.5;
  // In binary 0.1 + 0.7 falls just below 0.8, yet it must pay the 0.8 and leave no negative
  // credit. From 2.8 the payment leaves the 2 in the caption.
  const struct {
    double vault;
    const char* caption;
  } cases[] = {{0.1 + 0.7 /* a hair short */, "visit Supplier.."}, {2.8, "Lobotomize for $1.70.. [ $2]"}};
  const GameState start = state;
  for (const auto& [vault, caption] : cases) {
    state = start;
    state.bunker_credit = vault;
    show("Chambers");
    choose(1);
    EXPECT_EQ(screen(), ScreenId::level_up);
    EXPECT_NEAR(state.bunker_credit, vault - 0.8, 1e-9);
    EXPECT_GE(state.bunker_credit, 0);
    EXPECT_EQ(std::tuple(state.day, state.player_exp, state.level_up_check), std::tuple(2, 10, true));
    EXPECT_EQ(state.option_text1, caption);
  }

  // Goes on from the last case, whose remaining 2 would cover the 1.70 asked, so lack of credit is
  // not what leads to trade here.
  show("Chambers");  // the promotion is due already
  choose(1);
  EXPECT_EQ(screen(), ScreenId::bunker_merchant);
}

TEST_F(AtHome, EveryMemberSpeaksAndOnlyInTheirOwnHome) {
  std::map<int, std::set<std::string_view>> homes_of_speaker;
  for (const FactionHome& home : faction_homes()) {
    show(home.id);
    for (int talk = 0; talk < 250; ++talk) {
      choose(2);
      // Gathered over all homes, so a picture met in two of them ends with a set of two and fails
      // below.
      homes_of_speaker[state.npc_picture].insert(home.id);
      EXPECT_FALSE(says("{")) << state.card_description;
    }
    EXPECT_TRUE(state.option1);
  }
  EXPECT_EQ(homes_of_speaker.size(), 57U);
  for (const auto& [speaker, homes] : homes_of_speaker) EXPECT_EQ(homes.size(), 1U) << speaker;
}

TEST_F(AtHome, TheEnslavedSeldomGetAWordIn) {
  show("Bandids");
  const auto speakers = shares(800, [this] {
    choose(2);
    return cat(state.npc_picture, " ", state.card_description.substr(0, state.card_description.find(' ')));
  });
  // The map is sorted by its keys, so the picture numbers fix the order. The shares add up to 1,
  // which leaves no room for a fifth speaker.
  EXPECT_THAT(speakers, ::testing::ElementsAre(share("50 [BANDIT]", 5 / 16.0), share("51 [SLAVEMASTER]", 5 / 16.0),
                                               share("52 [RAIDER]", 5 / 16.0), share("53 [ENSLAVED]", 1 / 16.0)));
}

}  // namespace
}  // namespace orvane
