/*
 * Arrives at destinations with a prepared state and checks what they offer. Reputation, armour,
 * missions, money and rations decide which options appear, and the captions are compared with the
 * effects that they announce. The fixture's option1() and option2() give an empty text for an
 * option that is not offered.
 */
#include "card_test.h"
#include "core/discovery.h"
#include "engine/strings.h"
#include "travel/day.h"

namespace orvane {
namespace {

using Destinations = CardTest;

// The rows sit on both sides of the limits. At -1 the Bunker admits a visitor in its uniform but
// does not heal him, and turns away one without it. The Hashins admit at 17 but not at 18 or at
// -16.
TEST_F(Destinations, GuardsAndHealersGoByReputationAndArmour) {
  const struct {
    const char* home;
    int reputation;
    const char* armour;
    bool admitted;
    bool healed;
  } cases[] = {
      {"Bunker", 0, "Uniform", true, true},
      {"Bunker", -1, "-", false, false},
      {"Bunker", -1, "Uniform", true, false},
      {"Chambers", 5, "Uniform", true, false},
      {"Bedouins", 0, "Leather Armor", true, false},
      {"Bedouins", -20, "Mystery Armor", true, false},
      {"Rangers", -4, "-", true, true},
      {"Hashins", 17, "-", true, false},
      {"Hashins", 18, "-", false, false},
      {"Hashins", -16, "-", false, false},
      {"Bandids", 1, "-", false, false},
      {"Hub", -99, "-", true, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(cat(expected.home, " at ", expected.reputation, " in ", expected.armour));
    state.reputation = expected.reputation;
    state.player_armor.name = expected.armour;
    // Set again for each row, because a healer may have cleared it in the row before; a zero
    // afterwards is the sign of healing.
    state.player_radiation = 3;
    show(expected.home);
    EXPECT_EQ(state.option1, expected.admitted);
    EXPECT_EQ(state.option2, expected.admitted);
    EXPECT_EQ(state.player_radiation == 0, expected.healed);
  }
}

TEST_F(Destinations, TheBusinessOnOfferFollowsTheMissions) {
  const struct {
    const char* home;
    Giver giver;
    Mission mission;
    const char* caption;
  } cases[] = {
      {"Bunker", Giver::bunker, {"0"}, "visit Counsellor.."},
      {"Bunker", Giver::bunker, {"Lava Lamp"}, "deliver [2] ancient information.."},
      {"Bunker", Giver::bunker, {"Lava Lamp", 1, true}, "deliver the Lava Lamp.."},
      {"Bunker", Giver::bunker, {"Hub", 1, true}, "report to Counsellor.."},
      {"Bunker", Giver::outpost, {"Bunker", 1, true}, "deliver package.."},
      {"Tribe", Giver::outpost, {"Tribe", 1, true}, "visit Elder.."},
      {"Outpost", Giver::outpost, {"Hub", 1, true}, "trade.."},
      {"Outpost", Giver::outpost, {"Hub"}, "visit Postmaster.."},
      {"Rangers", Giver::rangers, {"Thug"}, "trade.."},
      {"Rangers", Giver::rangers, {"Thug", 1, true}, "visit Commander.."},
  };
  // This is the [2] in the caption for a Lava Lamp that is not held yet.
  state.information = 2;
  for (const auto& expected : cases) {
    // Clears all the givers, so that a row is judged by its own mission alone. A quest of "0"
    // means that there is none.
    state.mission = {};
    state.mission[expected.giver] = expected.mission;
    show(expected.home);
    EXPECT_EQ(option1(), expected.caption);
  }
}

TEST_F(Destinations, TheChambersSellTheMissingExperience) {
  // 17 - 3.8 leaves 13.2 experience missing, which costs $1.40. Exactly that much in the vault
  // must be enough, and a cent less must not.
  state.player_exp_next_level = 17;
  state.player_exp = 3.8;
  state.bunker_credit = 1.4;
  show("Chambers");
  EXPECT_EQ(option1(), "lobotomize for $1.40..  VAULT[ $1.40 ]");
  state.bunker_credit = 1.39;
  show("Chambers");
  EXPECT_EQ(option1(), "visit Recorder..");
  EXPECT_TRUE(says(" [need $1.40]"));
}

TEST_F(Destinations, ArrivingDiscoversAndScouts) {
  state.mission[Giver::bunker].quest = "Hub";
  state.mission[Giver::bandids].quest = "Dry Desert";
  show("Hub");
  EXPECT_EQ(state.travel_direction, "Hub");
  EXPECT_TRUE(discovered(state, "Hub"));
  EXPECT_TRUE(state.mission[Giver::bunker].key_item);
  show("Volcano");
  // The volcano is shown without becoming the travel direction, and it does not fulfil the mission
  // for the Dry Desert; only that card itself does.
  EXPECT_EQ(state.travel_direction, "Hub");
  EXPECT_FALSE(state.mission[Giver::bandids].key_item);
  show("Dry Desert");
  EXPECT_TRUE(state.mission[Giver::bandids].key_item);
}

TEST_F(Destinations, TheCrossroadsGivesWayToAWildDestination) {
  state.travel_direction = "Robotron";
  state.player_health = 5;
  show("Wasteland");
  EXPECT_EQ(state.card, "Robotron");
  EXPECT_EQ(option1(), "Sneak into Robotron..");

  // Right after a robbery the wild destination still takes the card's place, but offers nothing.
  state.old_card = "Robbed";
  show("Wasteland");
  EXPECT_EQ(state.card, "Robotron");
  EXPECT_FALSE(state.option1 || state.option2);
}

TEST_F(Destinations, EveryCampCaptionNamesWhatTheNightTakes) {
  for (const char* destination : {"Bunker", "Diablo Canyon", "Lost Desert", "Robotron"}) {
    for (const char* id : {"Looted", "Camping", "Escaped", "Slipped Out", "Gate", "Diablo Canyon", "Dry Desert"}) {
      // One ration checks that the caption names no more than the night can really take from a
      // nearly empty pack.
      for (const int rations : {1, 5}) {
        state.travel_direction = destination;
        state.player_health = 10;
        state.player_food = rations;
        show(id);
        // Read before the rest, since the caption has to match the change in rations that follows.
        const std::string caption = option2();
        rest_location(game);
        EXPECT_TRUE(caption.ends_with(cat(".. [ rations -", rations - state.player_food, " ]")))
            << caption << " on " << id << " towards " << destination;
      }
    }
  }
}

// A fresh character is unhurt and so gets no camp; then one is hurt, but has nothing to eat.
TEST_F(Destinations, NobodyCampsUnhurtOrWithoutRations) {
  show("Looted");
  EXPECT_FALSE(state.option2);
  state.player_health = 5;
  state.player_food = 0;
  show("Looted");
  EXPECT_FALSE(state.option2);
}

}  // namespace
}  // namespace orvane
