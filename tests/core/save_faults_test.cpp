// What the player sees of saves that cannot be written, cannot be read whole, or are in another copy's hands.
#include <filesystem>
#include <fstream>
#include <optional>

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
constexpr const char* game_over = "save_dead.ini";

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

// The file with one key's value replaced.
std::string with_value(const std::string& whole, std::string_view key, std::string_view value) {
  const std::size_t from = whole.find(cat("\n", key, "=")) + key.size() + 2;
  return cat(whole.substr(0, from), value, whole.substr(whole.find('\n', from)));
}

struct Damage {
  const char* case_name;
  const char* file;
  std::string (*damage)(const std::string& whole);
  bool continues;  // whether CONTINUE may still be offered
};

const Damage damages[] = {
    {"character file cut in a line", character, [](const std::string& whole) { return whole.substr(0, 3000); }},
    {"character file empty", character, [](const std::string&) { return std::string(); }},
    {"character file garbled", character,
     [](const std::string& whole) {
       std::string garbled = whole;
       for (std::size_t i = 0; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(i * 31);
       return garbled;
     }},
    {"game-over file garbled", "save_dead.ini", [](const std::string&) { return std::string("\x8f\x01[g\n"); }},
    {"score file cut", "saved_score.ini", [](const std::string& whole) { return whole.substr(0, 100); }, true},
    // No build writes anything but a number under a number's key.
    {"health that is no number", character,
     [](const std::string& whole) { return with_value(whole, "global.player_health", "\"x23\""); }},
    {"day that is no number", character,
     [](const std::string& whole) { return with_value(whole, "global.day", "abc"); }},
    {"day that is empty", character, [](const std::string& whole) { return with_value(whole, "global.day", "\"\""); }},
    {"day in hexadecimal", character,
     [](const std::string& whole) { return with_value(whole, "global.day", "\"0x17\""); }},
    {"vault money that is no number", "saved_score.ini",
     [](const std::string& whole) { return with_value(whole, "global.bunker_credits", "\"1,5\""); }, true},
    {"game-over flag that is no number", "save_dead.ini",
     [](const std::string& whole) { return with_value(whole, "global.player_dead", "\"two\""); }},
    {"volume that is no number", "sound.ini",
     [](const std::string& whole) { return with_value(whole, "global.music_volume", "\"loud\""); }, true},
    // Unescaped, it would read as 71.
    {"day with a backslash in its digits", character,
     [](const std::string& whole) { return with_value(whole, "global.day", "\"7\\1\""); }},
    // The parser took it for a new section and dropped every key after it.
    {"a section's line among the keys", character,
     [](const std::string& whole) { return cat("[new_system]\n[x=y]\n", whole.substr(whole.find('\n') + 1)); }},
    {"character file cut at a line end", character,
     [](const std::string& whole) {
       std::size_t end = 0;
       for (int line = 0; line < 105; ++line) end = whole.find('\n', end) + 1;
       return whole.substr(0, end);
     }},
    {"score file cut at a line end", "saved_score.ini",
     [](const std::string& whole) { return whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1); }, true},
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
    // Every other file is as it was, and a new game writes beside the kept one. The game that a damaged game-over file
    // told of is kept aside with it (see AGameIsNeverWrittenOverWhereItsGameOverFileWasNotRead).
    for (const auto& [name, saved] : whole.contents) {
      if (name != damage.file && (damage.file != game_over || name != character)) {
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

// The file as a build before the marks of a whole file wrote it.
std::string unmarked(std::string content) {
  for (const std::string_view key : {whole_begin, whole_end}) {
    const std::size_t from = content.find(cat("\n", key, "=")) + 1;
    content.erase(from, content.find('\n', from) - from + 1);
  }
  return content;
}

// Whatever a later build adds is missing from the files of this one, and a player may take keys out. A file of a build
// before the marks, cut at a line end, cannot be told from one that lacks those keys, and reads as one.
TEST(SaveFaults, AWholeSaveWithoutSomeKeysStillContinuesWithTheirDefaults) {
  MemoryFiles whole = game_in_progress();
  const std::string saved = with_value(whole.contents.at(character), "global.mission_completed_tribe", "\"3\"");
  const std::string earlier = unmarked(saved);
  struct Case {
    const char* name;
    std::string content;
    int grenade_max;
    int tribe_missions;
  };
  const Case cases[] = {
      {"a few keys taken out",
       [&saved] {
         std::string content = saved;
         for (const char* key : {"global.perk_title1=", "global.grenade_max=", "global.card_go_to_1="}) {
           const std::size_t from = content.find(key);
           content.erase(from, content.find('\n', from) - from + 1);
         }
         return content;
       }(),
       5, 3},
      {"the last keys of an earlier build's file taken off",
       earlier.substr(0, earlier.find("global.mission_completed_hashins=")), 8, 0},
      {"an earlier build's file", earlier, 8, 3},
      {"blanks around a typed number", with_value(saved, "global.player_health", " 20 "), 8, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    whole.contents[character] = test.content;
    testing::internal::CaptureStderr();
    TestGame run({}, whole);
    run.wait();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(run.shows("- DAMAGED SAVE -"));
    run.press({200, 448});
    EXPECT_EQ(run.screen(), ScreenId::explore);
    EXPECT_EQ(run.state.player_name, "TESS");
    EXPECT_EQ(run.state.player_health, 20);
    EXPECT_EQ(run.state.grenade_max, test.grenade_max);
    EXPECT_EQ(run.state.mission[Giver::tribe].completed, test.tribe_missions);
    EXPECT_FALSE(run.files.contents.contains(cat(character, ".damaged")));
  }
}

// Taken for a missing file, it would be written over by the next NEW game, and lost. The character file and the
// game-over file are one game: where either cannot be read, a NEW game writes neither.
TEST(SaveFaults, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  const MemoryFiles whole = game_in_progress();
  struct Case {
    const char* name;
    const char* file;
    bool continues;
    Life life = Life::in_progress;
  };
  const Case cases[] = {
      {"the character file", character, false},
      // The NEW game's word on it would bring it back to life once it can be read.
      {"a dead character's file", character, false, Life::dead},
      // A character file that can be read, beside it, is a game that may be in progress.
      {"the game-over file", game_over, false},
      {"the score file", "saved_score.ini", true},
      {"the name file", "character_name.ini", true},
      {"the sound file", "sound.ini", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    MemoryFiles files = whole;
    if (test.life != Life::in_progress) files.contents[game_over] = "[game]\nglobal.player_dead=\"1\"\n";
    files.unreadable[test.file] = "Input/output error";
    TestGame run({}, files);
    run.wait();
    EXPECT_TRUE(run.shows("- SAVE CANNOT BE READ -"));
    EXPECT_TRUE(says(run, cat(test.file, " is there, but cannot be read (Input/output error)")));
    EXPECT_EQ(run.shows("CONTINUE"), test.continues);
    run.give_character();
    run.state.player_name = "NEWT";
    run.state.day = 4;
    run.enter(ScreenId::explore);
    EXPECT_EQ(run.files.contents[test.file], files.contents[test.file]);
    EXPECT_FALSE(run.files.contents.contains(cat(test.file, ".damaged")));
    if (test.file == std::string_view(character) || test.file == std::string_view(game_over)) {
      for (const char* half : {character, game_over}) EXPECT_EQ(run.files.contents[half], files.contents[half]) << half;
    } else {
      EXPECT_THAT(run.files.contents[character], testing::HasSubstr("NEWT"));
    }
    run.enter(ScreenId::ingame_menu);
    EXPECT_TRUE(run.shows("Progress is NOT being saved now.."));
  }
}

// Without its word, the character file may hold a game in progress: a NEW game writes over none of it.
// A game-over file that is missing, beside a whole character file, is what a first save cut short between the two
// leaves: the character file is kept aside as with a damaged one.
TEST(SaveFaults, AGameIsNeverWrittenOverWhereItsGameOverFileWasNotRead) {
  const MemoryFiles whole = game_in_progress();
  const std::string saved = whole.contents.at(character);
  for (const std::string_view how : {"damaged", "unreadable", "missing"}) {
    SCOPED_TRACE(how);
    MemoryFiles files = whole;
    if (how == "damaged") files.contents[game_over] = "[game]\nglobal.player_dead=\"";
    if (how == "unreadable") files.unreadable[game_over] = "Permission denied";
    if (how == "missing") files.contents.erase(game_over);
    const bool aside = how != "unreadable";
    TestGame run({}, files);
    run.wait();
    EXPECT_FALSE(run.shows("CONTINUE"));
    EXPECT_EQ(says(run, "no NEW game writes over the character file"), how != "missing");
    const std::string kept = cat(character, ".damaged");
    if (aside) {
      EXPECT_EQ(run.files.contents[kept], saved);
      EXPECT_FALSE(run.files.contents.contains(character));
      if (how == "damaged") run.frames(seconds(7));
      EXPECT_TRUE(run.shows("- GAME KEPT ASIDE -"));
      EXPECT_TRUE(says(run, cat("it is kept aside, unchanged, as ", kept)));
    }
    run.give_character();
    run.state.player_name = "NEWT";
    run.enter(ScreenId::explore);
    EXPECT_EQ(run.files.contents[aside ? kept : character], saved);
    EXPECT_EQ(run.game.storage.saving(), aside);
    // The title again, with the NEW game's files: nothing more is kept aside.
    run.enter(ScreenId::start_game);
    EXPECT_EQ(run.shows("CONTINUE"), aside);
    EXPECT_FALSE(run.files.contents.contains(cat(character, ".damaged-2")));
  }
}

// Mended while the game runs, a file is read again at the title: at once where it shows, or at the next return to it.
// The game played meanwhile never writes over it.
TEST(SaveFaults, AFileThatCanBeReadAgainIsReadAtTheTitle) {
  const MemoryFiles whole = game_in_progress();
  for (const char* file : {character, game_over, "saved_score.ini"}) {
    for (const bool played : {false, true}) {
      SCOPED_TRACE(cat(file, played ? ", mended during a NEW game" : ", mended on the title"));
      MemoryFiles files = whole;
      files.unreadable[file] = "Permission denied";
      TestGame run({}, files);
      run.wait();
      EXPECT_FALSE(run.shows("TOP DAYS") && run.shows("CONTINUE"));
      if (played) {
        run.give_character();
        run.state.player_name = "NEWT";
        run.enter(ScreenId::explore);
        run.files.unreadable.clear();
        run.enter(ScreenId::explore);
        for (const char* half : {character, game_over}) {
          if (file != std::string_view("saved_score.ini")) {
            EXPECT_EQ(run.files.contents[half], whole.contents.at(half));
          }
        }
        run.enter(ScreenId::start_game);
      } else {
        run.files.unreadable.clear();
        run.frames(seconds(3));
      }
      EXPECT_TRUE(run.shows("CONTINUE"));
      EXPECT_TRUE(run.shows("TOP DAYS"));
      EXPECT_FALSE(run.shows("- SAVE CANNOT BE READ -"));
      run.press({200, 448});
      EXPECT_EQ(run.screen(), ScreenId::explore);
      // Where only the score file could not be read, the NEW game was saved as any other.
      EXPECT_EQ(run.state.player_name, played && file == std::string_view("saved_score.ini") ? "NEWT" : "TESS");
      run.enter(ScreenId::ingame_menu);
      EXPECT_TRUE(run.shows("Progress is automatically saved.."));
    }
  }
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
  const std::string saved = first_files.read(character).content.value_or("");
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
  EXPECT_EQ(first_files.read(character).content, saved);
  second.key(Key::escape);
  second.frames(10);
  EXPECT_TRUE(second.platform.has_quit);
}

// Deleting the lock file under a running copy, or a folder where it cannot be made, still leaves the folder locked.
TEST_F(SaveFolder, ASecondCopyIsRefusedWithoutTheLockFile) {
  const DirectoryFiles first(folder);
  ASSERT_TRUE(std::filesystem::remove(folder + "/orvane.lock"));
  testing::internal::CaptureStderr();
  DirectoryFiles second(folder);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(second.held_elsewhere());
  EXPECT_FALSE(second.write(character, "[new_system]\n"));
}

TEST_F(SaveFolder, ASecondCopyIsRefusedInAFolderThatCannotBeWritten) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root writes any folder: the two copies run as nobody.
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    std::error_code failed;
    // A folder that this user can read, but not write.
    if (access(folder.c_str(), R_OK | X_OK) != 0 || fs::create_directory(folder + "/probe", failed) ||
        failed != std::errc::permission_denied) {
      _exit(2);
    }
    const DirectoryFiles first(folder);
    const DirectoryFiles second(folder);
    _exit(second.held_elsewhere() && !first.held_elsewhere() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no user here that the folder refuses";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(folder + "/orvane.lock"));
}

// The title that a copy shows on the folder, then its NEW game's save.
std::string start_and_save(const std::string& folder) {
  DirectoryFiles files(folder);
  HeadlessGame game(files, {});
  game.frames(16);
  const std::string title = cat(says(game, "- SAVE CANNOT BE READ -") ? "told" : "not told",
                                says(game, "CONTINUE") ? ", CONTINUE" : "", says(game, "NEW") ? ", NEW" : "");
  game.state.player_name = "NEW";
  add_autosave(game.game);
  game.frames(4);
  return title;
}

std::string content_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(SaveFolder, AFileThatCannotBeOpenedOrReadIsNeverTakenForAMissingOne) {
  namespace fs = std::filesystem;
  const std::string file = folder + "/" + character;
  {
    DirectoryFiles files(folder);
    HeadlessGame game(files, {});
    game.state.player_name = "OLD";
    add_autosave(game.game);
    game.frames(4);
  }
  const std::string saved = content_of(file);
  ASSERT_THAT(saved, testing::HasSubstr("OLD"));

  // A folder in its place opens, but cannot be read, even by root.
  fs::rename(file, folder + "/kept");
  fs::create_directory(file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(start_and_save(folder), "told, NEW");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(cat(character, " is there but cannot be read (Is a directory)")));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(file + ".damaged"));
  fs::remove(file);
  fs::rename(folder + "/kept", file);

  // A file that this user may not read, in a folder that it may write, as after a run as root: root reads any file,
  // so the game runs as nobody.
  fs::permissions(file, fs::perms::none);
  int told[2];
  ASSERT_EQ(pipe(told), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (chown(folder.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(2);
    }
    if (access(file.c_str(), R_OK) == 0 || access(folder.c_str(), W_OK) != 0) _exit(2);
    testing::internal::CaptureStderr();
    const std::string title = start_and_save(folder);
    testing::internal::GetCapturedStderr();
    (void)!write(told[1], title.data(), title.size());
    _exit(0);
  }
  close(told[1]);
  std::string title(64, '\0');
  title.resize(std::max<ssize_t>(read(told[0], title.data(), title.size()), 0));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no user here that the file refuses";
  EXPECT_EQ(title, "told, NEW");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(content_of(file), saved);
  EXPECT_FALSE(fs::exists(file + ".damaged"));
}

// The folder moved under a running copy: a second copy that starts on its path plays there, and the first never
// writes over its game.
TEST_F(SaveFolder, ACopyWritesOnlyIntoAFolderThatItHolds) {
  namespace fs = std::filesystem;
  const std::string aside = folder + "-aside";
  struct Change {
    const char* name;
    void (*change)(const std::string& folder, const std::string& aside);
  };
  const Change changes[] = {
      {"moved aside", [](const std::string& folder, const std::string& aside) { fs::rename(folder, aside); }},
      {"deleted and made again",
       [](const std::string& folder, const std::string& /*aside*/) {
         fs::remove_all(folder);
         fs::create_directory(folder);
       }},
      {"swapped for a restored copy",
       [](const std::string& folder, const std::string& aside) {
         fs::copy(folder, aside);
         fs::remove_all(folder);
         fs::rename(aside, folder);
       }},
  };
  const auto save = [](HeadlessGame& game, const char* name) {
    game.state.player_name = name;
    add_autosave(game.game);
    game.frames(4);
  };
  const std::string file = folder + "/" + character;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    fs::remove_all(folder);
    fs::remove_all(aside);
    testing::internal::CaptureStderr();
    DirectoryFiles first_files(folder);
    HeadlessGame first(first_files, {});
    save(first, "FIRST");
    change.change(folder, aside);
    std::optional<DirectoryFiles> second_files(folder);
    EXPECT_FALSE(second_files->held_elsewhere());
    std::optional<HeadlessGame> second(std::in_place, *second_files, Settings{});
    save(*second, "SECOND");
    ASSERT_THAT(content_of(file), testing::HasSubstr("SECOND"));

    first.frames(seconds(8));
    save(first, "FIRST AGAIN");
    EXPECT_THAT(content_of(file), testing::HasSubstr("SECOND"));
    EXPECT_TRUE(first_files.held_elsewhere());
    EXPECT_TRUE(says(first, "- SAVES IN USE -"));
    if (fs::exists(aside)) {
      EXPECT_THAT(content_of(aside + "/" + character), testing::HasSubstr("FIRST"));
    }

    // Its title refuses the saves in place of NEW and CONTINUE, and says so once, not on the plate as well.
    first.open(ScreenId::start_game);
    first.frames(16);
    EXPECT_FALSE(says(first, "NEW") || says(first, "CONTINUE"));
    const std::vector<DrawnText> drawn = first.texts();
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const DrawnText& text) { return text.text == "- SAVES IN USE -" && text.at.y < 200; }),
              0);
    EXPECT_TRUE(says(first, "- SAVES IN USE -"));

    // Once the other copy has ended, the first takes the folder that is there, and saves in it.
    second.reset();
    second_files.reset();
    first.frames(seconds(8));
    save(first, "FIRST AGAIN");
    EXPECT_THAT(content_of(file), testing::HasSubstr("FIRST AGAIN"));
    EXPECT_TRUE(says(first, "- SAVING AGAIN -"));
    EXPECT_FALSE(first_files.held_elsewhere());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is now another copy's"));
  }
  fs::remove_all(aside);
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
