/*
 * Saves, damages and reloads the game's ini files through a TestGame, whose files live in memory,
 * and compares the state with what was written. The tests edit either run.state or files.contents,
 * call a save or read function on run.game or build a new game, and then look at the other side. A
 * TestGame built on an earlier one's files plays the part of a restart. The last test uses a real
 * folder instead, because it needs a write that the system itself refuses.
 */
#include "core/save_files.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "core/save_keys.h"
#include "engine/strings.h"
#include "platform/directory_files.h"
#include "support/test_game.h"

namespace orvane {
namespace {

using testing::HasSubstr;

constexpr const char* character = "save_character_new_system.ini";

// Changing one field at a time also finds two keys that share a field.
TEST(SaveFiles, EveryOneOfThe210CharacterKeysSurvivesOnItsOwn) {
  TestGame run;
  const std::vector<SaveKey> keys = character_file(run.state).keys;
  ASSERT_EQ(keys.size(), 210);
  read_character_file(run.game);
  save_character_new_system(run.game);
  const KeyValues before = run.game.storage.read(character, "new_system");
  ASSERT_EQ(before.size(), 210 + 2) << "the keys, and the two marks of a whole file";

  for (const SaveKey& key : keys) {
    const GameState original = run.state;
    std::string* text = key.field.text();
    // The new value has to differ from the old one and still be storable: a whole field of 10
    // becomes 11, another of 0.9 becomes 0.97. Text gets quotes, a line break and outer spaces,
    // which a careless ini writer would lose.
    const double number = text != nullptr ? 0 : key.field.number() + (key.field.whole() ? 1 : 0.07);
    text != nullptr ? void(*text = " \"9\"\n ") : key.field.set_number(number);
    save_character_new_system(run.game);

    KeyValues others = run.game.storage.read(character, "new_system");
    // With this one key put back, the file must equal the first save. If two keys shared a field,
    // the second would still differ here.
    others[key.key()] = before.at(key.key());
    EXPECT_EQ(others, before) << key.name;

    // The old state returns before the read, so the changed value can come only from the file.
    run.state = original;
    read_character_file(run.game);
    EXPECT_TRUE(text != nullptr ? *text == " \"9\"\n " : key.field.number() == number) << key.name;
    run.state = original;
  }
  EXPECT_THAT(run.files.contents[character], HasSubstr("\nglobal.option_food_location1 =\""));
  EXPECT_THAT(run.files.contents[character], HasSubstr("\nglobal.attack_after_mugging =\""));
}

TEST(SaveFiles, MissingAndSenselessValuesTakeTheirDefaults) {
  TestGame run;
  run.files.contents[character] =
      "[new_system]\nglobal.player_melee_hit=\"3\"\nglobal.days_arrival=\"1e300\"\nglobal.tools=\"-1e12\"\n"
      "global.mission_completed_tribe=\"0\"\n";
  // Starting from 4 shows that the 0 below comes from the read and is not left over.
  run.state.tools = 4;
  read_character_file(run.game);
  // The perk's text is built anew from the 3 in the file.
  EXPECT_EQ(run.state.perk_description1, "+1 to hit in close combat [3 -> 4]");
  EXPECT_EQ(run.state.days_arrival, 10);
  EXPECT_EQ(run.state.tools, 0);
  EXPECT_EQ(run.state.grenade_max, 5);
  EXPECT_EQ(run.state.card_go_to_1, "0");
}

TEST(SaveFiles, TheSmallFilesAreKeptInRange) {
  MemoryFiles files;
  files.contents["sound.ini"] = "[sound]\nglobal.music_volume=\"7\"\nglobal.sfx_volume=\"nan\"\n";
  files.contents["character_name.ini"] = "[letter]\nglobal.keyboard_fokus=\"40\"\n";
  const TestGame run({}, files);
  // The 7 is cut to the upper bound 1 and the 40 to 9, while nan, which has no nearest bound,
  // gives 0.9.
  EXPECT_EQ(run.state.music_volume, 1);
  EXPECT_EQ(run.state.sfx_volume, 0.9);
  EXPECT_EQ(run.state.keyboard_fokus, 9);
  EXPECT_EQ(run.state.bunker_credit, 1);
}

TEST(SaveFiles, RecordsOnlyRiseAndARewardLeavesThemAlone) {
  TestGame run;
  run.state.player_top_day = 30;
  run.state.day = 12;
  run.state.player_level = 4;
  save_state(run.game);
  // This 99 stays in memory: the restarted game must find the 4 that save_state recorded.
  run.state.player_top_level = 99;
  run.state.bunker_credit = 6.5;
  save_reward_state(run.game);

  const TestGame again({}, run.files);
  EXPECT_EQ(again.state.player_top_day, 30);
  EXPECT_EQ(again.state.player_top_level, 4);
  EXPECT_EQ(again.state.bunker_credit, 6.5);
  EXPECT_THAT(run.files.contents["saved_score.ini"], HasSubstr("global.bunker_credits=\"6.5\""));
}

// A browser may clear its storage while the game runs.
TEST(SaveFiles, TheNameAndTheSoundComeBackWithTheNextSave) {
  MemoryFiles files;
  files.contents["sound.ini"] = "[sound]\nglobal.music_volume=\"0.2\"\n";
  files.contents["character_name.ini"] = "[letter]\nglobal.name_slot1=\"Q\"\n";
  TestGame run({}, files);
  run.files.contents.clear();
  add_autosave(run.game);
  run.frames(4);
  EXPECT_THAT(run.files.contents["save_character_new_system.ini"], HasSubstr("global.day="));
  EXPECT_THAT(run.files.contents["sound.ini"], HasSubstr("global.music_volume=\"0.2\""));
  EXPECT_THAT(run.files.contents["character_name.ini"], HasSubstr("global.name_slot1=\"Q\""));
}

TEST(SaveFiles, AFullDiskKeepsTheOldFileAndIsReportedOnce) {
  const std::filesystem::path folder = testing::TempDir() + cat("orvane-full-", getpid());
  DirectoryFiles files(folder);
  Storage storage(files);
  storage.write("save.ini", "old");

  testing::internal::CaptureStderr();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Writes to /dev/full fail for want of space. Creating a link that exists throws, so the
    // second round also proves that the failed write removed its temporary file.
    std::filesystem::create_symlink("/dev/full", folder / "save.ini.tmp");
    storage.write("save.ini", "new");
  }
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
  EXPECT_EQ(files.read("save.ini").content, "old");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane
