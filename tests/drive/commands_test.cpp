/*
 * Feeds small scripts to answer_commands and compares its answers as text. The helper wraps both
 * sides in string streams and hands back the returned flag with the output. Each script runs on a
 * new TestGame.
 */
#include "drive/commands.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace orvane {
namespace {

std::pair<bool, std::string> drive(TestGame& run, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  const bool good = answer_commands(run, in, out);
  return {good, out.str()};
}

TEST(Drive, AnswersEachCommandWithOneLine) {
  TestGame run;
  // The empty line and the comment get no answer, so eight commands give eight lines. The first
  // sounds empties the record for the second.
  const auto [good, answers] = drive(run, R"(
# a comment
set {"card": "Crate", "player_inventory_slot3_condition": 2, "bunker_credit": 1.25}
get card player_inventory_slot3_condition bunker_credit
frames 7
click 70 585
frames 7
screen
sounds
sounds
)");
  EXPECT_TRUE(good);
  EXPECT_EQ(answers, R"(null
{"card":"Crate","player_inventory_slot3_condition":2,"bunker_credit":1.25}
null
null
null
"credits"
["m_setelment","s_select"]
[]
)");
}

TEST(Drive, ABadCommandChangesNothingAndTheRestGoesOn) {
  for (const char* bad : {"dance", "frames -1", "frames", "key Space", "open nowhere", "call nothing", "get nothing",
                          "click 1 x", "set [1]", R"(set {"tools": 3, "fuel": "much"})", R"(set {"tools": 1.5})"}) {
    // For the set with a good tools and a bad fuel, tools must still be 0 afterwards.
    TestGame run;
    const auto [good, answers] = drive(run, std::string(bad) + "\nget tools\n");
    EXPECT_FALSE(good) << bad;
    EXPECT_THAT(answers, testing::MatchesRegex("\\{\"error\":.*\n\\{\"tools\":0\\}\n")) << bad;
  }
}

}  // namespace
}  // namespace orvane
