/*
 * Puts single cards on the explore screen and checks the state, captions, sounds, music and
 * pictures that follow. Most tests set the fields themselves, lay out the card, press keys and
 * read the result through the helpers of TestGame. Others call choose_option or show_card
 * directly, where the screen itself does not matter.
 */
#include <algorithm>

#include "cards/card.h"
#include "core/music.h"
#include "core/sounds.h"
#include "engine/strings.h"
#include "explore/action_sounds.h"
#include "explore/choice.h"
#include "explore/heartbeat.h"
#include "items/equipment_stats.h"
#include "support/test_game.h"
#include "ui/overlays.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

// Google Test builds a new fixture for each test, so each starts with its own game and character,
// and nothing a test changes reaches the next.
class Explore : public testing::Test, public TestGame {
 protected:
  Explore() { give_character(); }

  // Without the card's set-up, so that a test decides every field.
  void lay_out(std::string_view card, std::string_view location = "Wasteland") {
    state.card = card;
    state.location = location;
    enter(ScreenId::explore);
    // Cleared after the screen is entered, so heard answers only for what the test does next.
    platform.started_sounds.clear();
  }

  template <typename Sounds>
  bool heard_any(const Sounds& sounds) const {
    return std::any_of(std::begin(sounds), std::end(sounds), [this](Sound sound) { return heard(sound); });
  }

  // Looks at the app's current draw list, so the count is for one frame and not for the whole
  // test.
  int times_drawn(const Sheet& sheet) const {
    int count = 0;
    for (const DrawCommand& command : app.draw_list().commands) {
      const auto* picture = std::get_if<DrawPicture>(&command);
      if (picture != nullptr && picture->sheet == sheet.name) ++count;
    }
    return count;
  }
};

TEST_F(Explore, OnlyOnePressOfAnOfferedOptionCounts) {
  state.option2 = true;
  state.card = "Urn";
  open(ScreenId::explore);
  key(Key::e);
  wait();
  key(Key::w);
  EXPECT_EQ(frames_faded_out(game), 0);

  // Three presses in a row, of which one may count: experience ends at 1, and there are no
  // footsteps, which a leave by r would make.
  click({200, 470});
  key(Key::e);
  key(Key::r);
  EXPECT_TRUE(state.player_option2);
  EXPECT_FALSE(state.player_option1);
  EXPECT_EQ(state.player_exp, 1);
  EXPECT_TRUE(heard(s_break_clay) && heard(s_break_rock));
  EXPECT_FALSE(heard(s_select) || heard_any(walk_sfx));
}

TEST_F(Explore, ANightInCampTakesASecond) {
  state.option2 = true;
  lay_out("Looted", "Cave");
  key(Key::e);
  // Both sides of the change are checked, frame 59 and frame 60, so a wait that is one frame too
  // short or too long fails.
  frames(59);
  EXPECT_EQ(state.card, "Looted");
  frames(1);
  EXPECT_EQ(state.card, "Camping");
}

TEST_F(Explore, SomeChoicesTeachNothing) {
  const std::pair<std::string_view, int> cases[] = {{"Safe Box", 1}, {"Bunker", 0},  {"Hub", 1},    {"Wasteland", 0},
                                                    {"Looted", 0},   {"Camping", 0}, {"Pistol", 0}, {"Power Armor", 1}};
  for (const auto& [card, experience] : cases) {
    state.card = card;
    // Set back for each card, so that a case shows the gain from its own choice and not a running
    // sum.
    state.player_exp = 0;
    choose_option(game, 2);
    EXPECT_EQ(state.player_exp, experience) << card;
  }
}

TEST_F(Explore, EveryActionSoundBelongsToAnOptionThatIsOffered) {
  // In stock from the start, so that no option is withheld for want of them.
  state.tools = state.cell = 5;
  for (const ActionSound& row : action_sounds()) {
    for (const std::string_view id : row.cards) {
      if (is_one_of(id, {"Corpse", "Dead Body"})) continue;  // a victory sets these up
      show_card(game, id);
      // A sound tied to an option that its card does not offer could never be heard.
      EXPECT_TRUE(row.option == 1 ? state.option1 : state.option2) << id;
    }
  }
}

TEST_F(Explore, TheSurgeonIsHeardOnlyWithAWholeLevelInTheVault) {
  state.card = "Chambers";
  // One cent short of 1.70, the surgeon must stay silent; the cent added below makes him heard.
  // The silent case has to come first, since the sounds are not cleared in between.
  state.bunker_credit = 1.69;
  choose_option(game, 1);
  EXPECT_FALSE(heard(s_first_aid));
  state.bunker_credit += 0.01;
  choose_option(game, 1);
  EXPECT_TRUE(heard(s_first_aid));
}

TEST_F(Explore, TheLeaveButtonSaysAndSoundsWhatItWillDo) {
  struct Case {
    std::string_view card;
    std::string_view location;
    bool bandit_pass;
    std::string_view caption;
    std::string_view detail;
    bool footsteps;
  };
  // The same card can read differently: "Punk" offers to wander with the pass and to run without
  // it, while "Got Away" offers to wander even without it. Inside the bank the caption also
  // depends on the card: "Safe" continues, "Stealth" evacuates.
  constexpr Case cases[] = {
      {"Bunker", "Wasteland", true, "Travel", "Choose destination..", false},
      {"Escaped", "Wasteland", true, "Travel", "Choose destination..", true},
      {"Punk", "Wasteland", true, "Wander the waste", "[10] [rations -1]", true},
      {"Punk", "Wasteland", false, "Run [35%]", "...", false},
      {"Got Away", "Wasteland", false, "Wander the waste", "[10] [rations -1]", true},
      {"Looted", "Cave", true, "Wander the waste", "[10] [rations -1]", true},
      {"Metal Door", "Bank", true, "Evacuate", "Bank", false},
      {"Stealth", "Bank", true, "Evacuate", "Bank", false},
      {"Safe", "Bank", true, "Continue exploring", "Bank", false},
  };
  state.chance_to_runaway = 35;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.card);
    state.bandit_pass = test.bandit_pass;
    // Set to 1 each time, so that the 0 after the key shows that leaving resets it.
    state.locker_description = 1;
    lay_out(test.card, test.location);
    EXPECT_TRUE(shows(test.caption) && shows(test.detail));
    key(Key::r);
    EXPECT_EQ(heard_any(walk_sfx), test.footsteps);
    // Only the run has "..." as its detail, so that text also marks the one case where running
    // must be heard.
    EXPECT_EQ(heard_any(run_sfx), test.detail == "...");
    EXPECT_EQ(state.locker_description, 0);
  }
}

// The pass is missing, but this card is no bandit, so r still leads on and the day goes from 1 to
// 2.
TEST_F(Explore, OnlyABanditCanBarTheWay) {
  state.bandit_pass = false;
  lay_out("Got Away");
  press(Key::r);
  EXPECT_EQ(state.day, 2);
}

TEST_F(Explore, ARunFromABanditEndsInFlightOrAFight) {
  state.bandit_pass = false;
  // A chance of 100 and, further down, of 0 takes luck out of the test, so both endings are
  // certain.
  state.chance_to_runaway = 100;
  state.fail_runaway_bonus = 10;
  lay_out("Punk");
  key(Key::r);
  // The card must still stand after 13 frames and change in the fourteenth.
  frames(13);
  EXPECT_EQ(state.card, "Punk");
  frames(1);
  EXPECT_EQ(state.card, "Fled");
  EXPECT_EQ(state.player_exp, 0.5);
  EXPECT_EQ(state.fail_runaway_bonus, 0);

  // Set again, so that the second run does not depend on what the first one left behind.
  state.bandit_pass = false;
  state.chance_to_runaway = 0;
  lay_out("Punk");
  press(Key::r);
  EXPECT_EQ(screen(), ScreenId::fight);
}

TEST_F(Explore, TheMusicFollowsThePlayer) {
  lay_out("Bunker");
  EXPECT_TRUE(any_track_playing(game, {m_setelment}));
  lay_out("Car");
  EXPECT_TRUE(any_track_playing(game, {m_grey_land, m_myst}));
  lay_out("Bag", "Car");
  EXPECT_TRUE(any_track_playing(game, {m_wind, m_dirt_city, m_dark_amb}));
  // It is not enough that a new track plays; those of the earlier cards must have stopped.
  EXPECT_FALSE(any_track_playing(game, {m_setelment, m_grey_land, m_myst}));

  state.travel_direction = "Pyramid";
  lay_out("Pyramid");
  lay_out("Urn", "Pyramid");
  EXPECT_TRUE(any_track_playing(game, {m_trance}));

  // This card chooses no music of its own, so the combat track goes on.
  change_track(game, m_combat);
  lay_out("Got Away");
  EXPECT_TRUE(any_track_playing(game, {m_combat}));
}

TEST_F(Explore, TheHeartBeatsWhileInDanger) {
  struct Case {
    int health;
    int radiation;
    int virus;
    bool beats;
  };
  // The cases sit on both sides of each limit: health 5 beats and 6 does not, radiation 11 of 21
  // beats and 10 does not, and sickness beats at 11 but not at 10.
  constexpr Case cases[] = {
      {5, 1, 1, true}, {6, 10, 10, false}, {20, 11, 1, true}, {20, 0, 0, false}, {20, 1, 11, true}};
  state.player_max_radiation = 21;
  lay_out("Car");
  game.stage.on_update([this] { heartbeat(game); });
  for (const Case& test : cases) {
    state.player_health = test.health;
    state.player_radiation = test.radiation;
    state.player_sickness = test.virus;
    // Each case starts from the gain the last one left, so it gets two seconds to reach its own.
    frames(120);
    // The loop variable refers into the array, so the difference is the index of the case, which a
    // failure then prints.
    EXPECT_EQ(game.audio.gain(s_heart_beat), test.beats ? state.sfx_volume : 0) << &test - cases;
  }
}

// The derived numbers come from the fields set here: radiation 10 of 30 shows as 33%, and 24 less
// 17.5 leaves 6.50 to the next level.
TEST_F(Explore, TheStripShowsTheCharacter) {
  state.player_armor = {"Metal Armor", 6, 1};
  state.player_level = 150;
  state.player_exp = 17.5;
  state.player_exp_next_level = 24;
  state.player_radiation = 10;
  state.player_max_radiation = 30;
  lay_out("Car");
  for (const auto* text : {"HP[ 20", "RAD[ 33%", "VIR[ 0%", "RATIONS[ 10", "+L", "NEXT[ 6.50 ]XP", "Day.1 .. "}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  EXPECT_TRUE(shows(cat("DEF.", worn_armor(state).defence)));
  EXPECT_EQ(times_drawn(pictures::player_medal_notification), 0);

  state.player_food = 0;
  // Experience now equals what the next level needs, which is enough for the promotion and its
  // medal.
  state.player_exp = 24;
  lay_out("Car");
  EXPECT_TRUE(shows("STARVING & DEHYDRATION") && shows("PROMOTION!"));
  EXPECT_EQ(times_drawn(pictures::player_medal_notification), 1);
  EXPECT_EQ(layout_faults(), std::vector<std::string>{});
}

// The card must be the destination itself: "Hub" shows one on the way to "Hub", "Tribe" does not.
// "Pyramid" shows none even as the destination.
TEST_F(Explore, AFactionMemberIsSeenOnlyAtTheDestinationsHome) {
  state.travel_direction = "Hub";
  lay_out("Hub");
  EXPECT_EQ(times_drawn(pictures::npc_picture), 1);
  lay_out("Tribe");
  EXPECT_EQ(times_drawn(pictures::npc_picture), 0);
  state.travel_direction = "Pyramid";
  lay_out("Pyramid");
  EXPECT_EQ(times_drawn(pictures::npc_picture), 0);
}

TEST_F(Explore, FoundGearIsComparedInPlaceOfTheText) {
  state.card_type = CardType::loaded_weapon;
  // Filled in so that its absence below proves it was replaced and not merely empty.
  state.card_description = "a text";
  state.weapon_found = "the found gun";
  state.weapon_armed = "the carried gun";
  lay_out("Pistol", "Cave");
  EXPECT_TRUE(shows("the found gun") && shows("the carried gun") && shows("BACKPACK [7/0]"));
  EXPECT_FALSE(shows("a text"));
}

}  // namespace
}  // namespace orvane
