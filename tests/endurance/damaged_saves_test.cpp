/*
 * Damages the save files of a game in progress and checks that a new player can still go on from
 * them, or is left at the title. One player keeps producing saves; a copy of them is cut short,
 * scrambled or edited line by line, and a second player tries to continue from it. Damage and play
 * both draw on the round's seed.
 */
#include "cards/card_family.h"
#include "endurance/random_player.h"

namespace orvane {
namespace {

std::size_t anywhere_in(Random& random, const std::string& content) {
  // May give the size itself, one past the last character; cutting or replacing there is still
  // valid, and so is empty content.
  return static_cast<std::size_t>(random.roll(0, static_cast<int>(content.size())));
}

void scramble(Random& random, std::string& content) {
  for (int count = random.roll(1, 60); count > 0; --count) {
    const std::size_t at = anywhere_in(random, content);
    // At the very end there is nothing to replace, so the byte is appended and the content grows
    // by one.
    content.replace(at, 1, 1, static_cast<char>(random.roll(0, 255)));
  }
}

std::string strange_value(Random& random) {
  static const std::vector<std::string_view> cards = all_card_ids();
  // One value in four is a card's name, a third of the rest (another quarter) a small number, and
  // the remaining half comes from the list below.
  if (random.one_in(4)) return std::string(random.pick(cards));
  if (random.one_in(3)) return std::to_string(random.roll(-2, 20));
  return random.pick({"", "0", "nan", "-inf", "1e308", "2147483648", "1000000", "-1000000", "999999999", "0.5",
                      "1e-300", "Nowhere", "-", "Punch", "%s%n{name}", "\xff\xfe"});
}

void edit_by_hand(Random& random, std::string& content) {
  // Drawn once per file, so some files get a stray change and others lose half their values.
  const int percent = random.pick({1, 3, 10, 50});
  std::string edited;
  for (std::string_view rest = content; !rest.empty();) {
    const std::string_view line = take_line(rest);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && random.chance(percent)) {
      append_entry(edited, line.substr(0, equals), strange_value(random));
    } else {
      // Lines without an equals sign, such as section headings, pass through unchanged, so the
      // file keeps its shape.
      edited.append(line).append("\n");
    }
  }
  content = edited;
}

MemoryFiles damaged(Random& random, MemoryFiles files) {
  for (auto& [name, content] : files.contents) {
    // Kind 1 cuts, 2 scrambles, and 3 to 6 edit by hand, so four files in six stay readable but
    // hold odd values.
    const int kind = random.roll(1, 6);
    if (kind == 1) content.resize(anywhere_in(random, content));
    if (kind == 2) scramble(random, content);
    if (kind > 2) edit_by_hand(random, content);
  }
  // Written after the loop, so this file itself is not damaged.
  files.contents["save_dead.ini"] = "[game]\nglobal.player_dead=\"2\"\n";
  return files;
}

using DamagedSaves = testing::TestWithParam<int>;

TEST_P(DamagedSaves, LoadIntoAGameThatCanBePlayedOrIntoTheTitleOrAreTold) {
  RandomPlayer source({.platform = Build::pc, .seed = static_cast<std::uint64_t>(GetParam())});
  for (int round = 0; round < (sanitized ? 250 : 500); ++round) {
    // Rounds stay below 1000, so no two parameters share a seed: parameter 3 in round 41 gives
    // 3041.
    const std::uint64_t seed = GetParam() * 1000 + round;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The source plays on from round to round, so each round damages a later state of the same
    // game.
    ASSERT_TRUE(source.play(60));
    Random random(seed);
    RandomPlayer player({.platform = Build::pc, .seed = seed}, damaged(random, source.run().files));
    player.expects_sound_state = false;
    // A character file that is not whole is never read: it is kept aside, and the title says so. Without one, there
    // is nothing to continue.
    if (!player.continue_game()) {
      const auto& files = player.run().files.contents;
      ASSERT_FALSE(files.contains("save_character_new_system.ini"));
      if (files.contains("save_character_new_system.ini.damaged")) {
        ASSERT_TRUE(player.run().shows("- DAMAGED SAVE -"));
      }
      continue;
    }
    ASSERT_TRUE(player.play(sanitized ? 200 : 1000));
  }
}

INSTANTIATE_TEST_SUITE_P(Thousands, DamagedSaves, testing::Range(0, 8));

}  // namespace
}  // namespace orvane
