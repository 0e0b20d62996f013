// What the player sees of saves that cannot be written, cannot be read whole, or are in another copy's hands.
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save_files.h"
#include "engine/strings.h"
#include "platform/directory_files.h"
#include "support/test_game.h"

namespace orvane {
namespace {

constexpr const char* character = "save_character_new_system.ini";

bool says(const HeadlessGame& run, std::string_view part) {
  const std::vector<DrawnText> drawn = run.texts();
  return std::any_of(drawn.begin(), drawn.end(),
                     [part](const DrawnText& text) { return text.text.find(part) != std::string::npos; });
}

// The files of a game in progress on the explore screen, as the autosave left them.
MemoryFiles game_in_progress() {
  TestGame run;
  run.give_character();
  run.enter(ScreenId::explore);
  return run.files;
}

struct Damage {
  const char* case_name;
  const char* file;
  std::string (*damage)(const std::string& whole);
  bool continues;  // whether CONTINUE may still be offered
};

const Damage damages[] = {
    {"character file cut in a line", character, [](const std::string& whole) { return whole.substr(0, 3000); }},
    {"character file cut at a line end", character,
     [](const std::string& whole) { return whole.substr(0, whole.find('\n', whole.size() / 2) + 1); }},
    {"character file empty", character, [](const std::string&) { return std::string(); }},
    {"character file garbled", character,
     [](const std::string& whole) {
       std::string garbled = whole;
       for (std::size_t i = 0; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(i * 31);
       return garbled;
     }},
    {"game-over file garbled", "save_dead.ini", [](const std::string&) { return std::string("\x8f\x01[g\n"); }},
    {"score file cut", "saved_score.ini", [](const std::string& whole) { return whole.substr(0, 100); }, true},
};

TEST(SaveFaults, ADamagedSaveIsToldKeptAsideAndNeverHalfRead) {
  const MemoryFiles whole = game_in_progress();
  ASSERT_TRUE(whole.contents.contains(character));
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.case_name);
    MemoryFiles damaged = whole;
    const std::string content = damage.damage(whole.contents.at(damage.file));
    damaged.contents[damage.file] = content;
    TestGame run({}, damaged);
    run.wait();

    EXPECT_TRUE(run.shows("- DAMAGED SAVE -"));
    EXPECT_TRUE(says(run, cat("kept aside as ", damage.file, ".damaged")));
    EXPECT_EQ(run.shows("CONTINUE"), damage.continues);
    EXPECT_EQ(run.files.contents[cat(damage.file, ".damaged")], content);
    EXPECT_FALSE(run.files.contents.contains(damage.file));
    if (damage.continues) {
      run.press({200, 448});
      EXPECT_EQ(run.screen(), ScreenId::explore);
      EXPECT_EQ(run.state.player_health, 20);
    }
    // Every other file is as it was, and a new game writes beside the kept one.
    for (const auto& [name, saved] : whole.contents) {
      if (name != damage.file) {
        EXPECT_EQ(run.files.contents[name], saved) << name;
      }
    }
    run.frames(seconds(8));
    EXPECT_FALSE(run.shows("- DAMAGED SAVE -"));
  }
}

TEST(SaveFaults, AKeptAsideFileIsNeverWrittenOver) {
  MemoryFiles files = game_in_progress();
  files.contents[character] = "[new_system]\nglobal.day=";
  files.contents[cat(character, ".damaged")] = "the first";
  TestGame run({}, files);
  EXPECT_EQ(run.files.contents[cat(character, ".damaged")], "the first");
  EXPECT_EQ(run.files.contents[cat(character, ".damaged-2")], "[new_system]\nglobal.day=");
}

// A folder that cannot be written, say.
TEST(SaveFaults, ADamagedFileThatCannotBeMovedIsLeftAsItIsAndNeverWritten) {
  MemoryFiles files = game_in_progress();
  files.contents[character] = "[new_system]\nglobal.day=";
  files.full = true;
  TestGame run({}, files);
  run.wait();
  EXPECT_TRUE(says(run, "it stays where it is, and the game will not write over it"));
  EXPECT_FALSE(run.shows("CONTINUE"));
  run.files.full = false;
  run.give_character();
  run.enter(ScreenId::explore);
  EXPECT_EQ(run.files.contents[character], "[new_system]\nglobal.day=");
  EXPECT_EQ(run.files.contents.size(), files.contents.size());
}

// Every build so far has written every key; one that a build never wrote would be missing from its files.
TEST(SaveFaults, AWholeSaveWithoutSomeKeysStillContinues) {
  MemoryFiles files = game_in_progress();
  std::string& content = files.contents[character];
  for (const char* key : {"global.perk_title1=", "global.grenade_max=", "global.card_go_to_1="}) {
    const std::size_t from = content.find(key);
    content.erase(from, content.find('\n', from) - from + 1);
  }
  TestGame run({}, files);
  run.wait();
  EXPECT_FALSE(run.shows("- DAMAGED SAVE -"));
  run.press({200, 448});
  EXPECT_EQ(run.screen(), ScreenId::explore);
  EXPECT_EQ(run.state.player_name, "TESS");
  EXPECT_EQ(run.state.grenade_max, 5);
}

TEST(SaveFaults, ASaveThatFailsIsShownAndSoIsSavingAgain) {
  TestGame run;
  run.give_character();
  run.enter(ScreenId::explore);
  run.enter(ScreenId::ingame_menu);
  EXPECT_TRUE(run.shows("Progress is automatically saved.."));

  run.files.full = true;
  run.state.day = 2;
  run.enter(ScreenId::explore);
  EXPECT_TRUE(run.shows("- NOT SAVING -"));
  EXPECT_TRUE(says(run, "save_character_new_system.ini cannot be written"));
  run.enter(ScreenId::ingame_menu);
  EXPECT_TRUE(run.shows("Progress is NOT being saved now.."));
  EXPECT_FALSE(run.shows("Progress is automatically saved.."));
  EXPECT_TRUE(run.shows("- NOT SAVING -")) << "the news outlasts its screen";
  run.frames(seconds(8));
  EXPECT_FALSE(run.shows("- NOT SAVING -"));
  run.enter(ScreenId::explore);
  EXPECT_FALSE(run.shows("- NOT SAVING -")) << "told once, until saving works again";

  run.files.full = false;
  run.enter(ScreenId::explore);
  EXPECT_TRUE(run.shows("- SAVING AGAIN -"));
  run.files.full = true;
  run.state.day = 3;
  run.enter(ScreenId::explore);
  EXPECT_TRUE(run.shows("- NOT SAVING -")) << "at once, in place of what is no longer true";
  run.files.full = false;
  run.enter(ScreenId::explore);
  EXPECT_TRUE(run.shows("- SAVING AGAIN -"));
  EXPECT_THAT(run.files.contents[character], testing::HasSubstr("global.day=\"3\""));
  run.enter(ScreenId::ingame_menu);
  EXPECT_TRUE(run.shows("Progress is automatically saved.."));
}

class SaveFolder : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  const std::string folder = testing::TempDir() + cat("orvane-lock-", getpid());
};

TEST_F(SaveFolder, ASecondCopyOnTheSameSavesIsRefusedAndTouchesNothing) {
  DirectoryFiles first_files(folder);
  HeadlessGame first(first_files, {});
  first.state.player_name = "FIRST";
  add_autosave(first.game);
  first.frames(4);
  const std::string saved = first_files.read(character).value_or("");
  ASSERT_THAT(saved, testing::HasSubstr("FIRST"));

  testing::internal::CaptureStderr();
  DirectoryFiles second_files(folder);
  HeadlessGame second(second_files, {});
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("another copy of the game"));
  second.frames(16);
  EXPECT_TRUE(says(second, "SAVES IN USE"));
  EXPECT_FALSE(says(second, "NEW") || says(second, "CONTINUE"));
  second.state.player_name = "SECOND";
  add_autosave(second.game);
  second.frames(4);
  EXPECT_EQ(first_files.read(character), saved);
  second.key(Key::escape);
  second.frames(10);
  EXPECT_TRUE(second.platform.has_quit);
}

TEST_F(SaveFolder, TheLockEndsWithAKilledProcess) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const DirectoryFiles held(folder);
    const char done = held.held_elsewhere() ? 'n' : 'y';
    (void)!write(ready[1], &done, 1);
    pause();
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  testing::internal::CaptureStderr();
  EXPECT_TRUE(DirectoryFiles(folder).held_elsewhere());
  testing::internal::GetCapturedStderr();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(DirectoryFiles(folder).held_elsewhere());
}

}  // namespace
}  // namespace orvane
