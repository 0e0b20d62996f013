/*
 * Checks the title, the credits and the in-game menu from outside: the tests press keys or points
 * on the screen, then look at the drawn texts, the sounds, the opened links or the settings. Saves
 * live in memory, so a test can prepare files for a game or hand one run's files to the next as a
 * restart.
 */
#include <gmock/gmock.h>

#include "core/music.h"
#include "core/sounds.h"
#include "core/standing.h"
#include "support/test_game.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Title, ShowsTheRecordsAndContinueOnlyWhenTheFilesHoldThem) {
  TestGame fresh;
  fresh.wait();
  EXPECT_TRUE(fresh.shows("VAULT[ $1 ]"));
  EXPECT_FALSE(fresh.shows("CONTINUE") || fresh.shows("TOP DAYS"));
  // CONTINUE is pressed here when it is offered; without a save the spot must not react.
  fresh.press({200, 448});
  EXPECT_FALSE(fresh.heard(s_select));

  MemoryFiles files;
  files.contents["save_dead.ini"] = "[game]\nglobal.player_dead=\"2\"\n";
  files.contents["save_character_new_system.ini"] = "[new_system]\nglobal.mission_completed_tribe=\"0\"\n";
  files.contents["saved_score.ini"] = "[score]\nglobal.player_top_level=\"150\"\nglobal.bunker_credits=\"3.5\"\n";
  TestGame veteran({}, files);
  veteran.wait();
  EXPECT_TRUE(veteran.shows("CONTINUE"));
  // Level 150 is one plus for the first 100 and L for the other 50.
  EXPECT_TRUE(veteran.shows("150 [ +L ] "));
  EXPECT_TRUE(veteran.shows("VAULT[ $2.50 ]"));
}

TEST(Title, RankNumerals) {
  // Up to 99 the numeral is plain Roman, and so is 100 itself; above it, a plus stands for the
  // hundred, so 199 is + and XCIX. The ends, 0 and 200, have marks of their own.
  const std::pair<int, const char*> cases[] = {{0, "+"},    {4, "IV"},      {49, "XLIX"}, {100, "C"},
                                               {101, "+I"}, {199, "+XCIX"}, {200, "ACE"}};
  for (const auto& [level, numeral] : cases) EXPECT_EQ(rank_numeral(level), numeral);
}

TEST(Title, TheCreditsAndBackLeaveTheMusicPlaying) {
  TestGame run;
  run.wait();
  run.press({70, 585});
  EXPECT_TRUE(run.shows("Game Design & Code"));
  run.press(Key::escape);
  EXPECT_EQ(run.screen(), ScreenId::start_game);
  // One select for opening the credits and one for leaving them; a restarted track would be listed
  // a second time.
  EXPECT_THAT(run.platform.started_sounds, ElementsAre("m_setelment", "s_select", "s_select"));
  run.press({200, 508});
  EXPECT_TRUE(run.platform.has_quit);
}

TEST(Title, StaysPlayableWhereTheProgramCannotEnd) {
  TestGame run({.platform = Build::android});
  run.wait();
  run.press(Key::escape);
  run.press(Key::w);
  EXPECT_EQ(run.screen(), ScreenId::create_character_background);
}

TEST(Title, SilencesTheHeartbeatAndTheTrackOfAGameThatWasLeft) {
  TestGame run;
  change_track(run.game, m_combat);
  run.game.audio.loop(s_heart_beat);
  run.game.audio.fade(s_heart_beat, 0.9, 0);
  run.frames(30);
  run.open(ScreenId::start_game);
  run.frames(100);
  // Both loops must have ended, not just have faded to silence.
  EXPECT_FALSE(run.game.audio.looping(s_heart_beat) || run.game.audio.looping(m_combat));
  EXPECT_EQ(run.game.audio.gain(m_setelment), 0.5);
}

TEST(Menus, EveryBuildHasItsOwnButtonsAndNoTextsCollide) {
  const struct {
    Build build;
    bool exit;
    std::vector<std::string> pages;  // the title's first place on the right, then the review line
  } cases[] = {
      {Build::pc, true, {setting("handbook"), setting("desktop_store")}},
      {Build::mac, true, {setting("handbook")}},
      {Build::android, false, {setting("handbook"), setting("phone_store")}},
      {Build::web, false, {setting("phone_store")}},
  };
  for (const auto& [build, exit, pages] : cases) {
    TestGame run({.platform = build});
    run.wait();
    EXPECT_EQ(run.shows("EXIT"), exit);
    EXPECT_THAT(run.layout_faults(), IsEmpty());
    run.press({365, 388});
    run.enter(ScreenId::ingame_menu);
    EXPECT_THAT(run.layout_faults(), IsEmpty());
    run.press({200, 540});
    // Links from both screens gather in one list, in order of pressing, so a single entry means
    // that one of the two places opened nothing.
    EXPECT_EQ(run.platform.links, pages);
  }
}

TEST(IngameMenu, VolumesStopAtTheirEndsAndSurviveARestart) {
  TestGame run;
  run.enter(ScreenId::ingame_menu);
  // The music starts at 0.5 and moves by 0.1, so the sixth press tries to go below 0.
  for (int i = 0; i < 6; ++i) run.press({45, 420});
  for (int i = 0; i < 2; ++i) run.press({355, 360});
  run.press({45, 300});
  EXPECT_TRUE(run.shows("OFF") && run.shows("MAX"));
  EXPECT_EQ(run.game.audio.gain(m_setelment), 0);

  // No save is asked for above: the new game finds these values because changing them wrote them
  // to the files.
  const TestGame again({}, run.files);
  EXPECT_EQ(again.state.music_volume, 0);
  EXPECT_EQ(again.state.sfx_volume, 1);
  EXPECT_FALSE(again.state.screenflicker_state);
}

TEST(IngameMenu, MovingTheMusicVolumeDoesNotBringBackAFadedTrack) {
  TestGame run;
  run.frames(70);
  change_track(run.game, m_wind);
  run.enter(ScreenId::ingame_menu);
  // The change may reach only the current track, which goes from 0.5 to 0.6; the title's track has
  // faded out and must stay at 0.
  run.press({355, 420});
  EXPECT_DOUBLE_EQ(run.game.audio.gain(m_wind), 0.6);
  EXPECT_EQ(run.game.audio.gain(m_setelment), 0);
}

}  // namespace
}  // namespace orvane
