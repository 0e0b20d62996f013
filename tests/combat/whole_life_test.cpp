/*
 * Drives one game by key presses alone, from the title to a character's death and back to the
 * title, and checks that a mission, a won fight and a finished journey happened on the way.
 */
#include "cards/card_family.h"
#include "combat/outcome.h"
#include "support/test_game.h"

namespace orvane {
namespace {

// A wanderer who fights whatever comes, walks past everything else, and never turns a crossroads down.
Key next_key(const TestGame& t) {
  if (t.screen() != ScreenId::explore) return Key::w;
  const bool must_choose = t.state.card == "Wasteland" || card_family(t.state.card) == CardFamily::approach;
  return must_choose && t.state.option1 ? Key::w : Key::r;
}

TEST(WholeLife, IsPlayedByKeysFromNewToTheRecordsOnTheTitle) {
  TestGame t;
  t.wait();
  bool took_mission = false;
  bool travelled = false;
  bool won = false;
  bool arrived = false;
  // The cap ends a run in which nobody dies, and the assertion after the loop then fails.
  for (int presses = 0; presses < 20000 && t.screen() != ScreenId::death; ++presses) {
    const ScreenId before = t.screen();
    t.press(next_key(t));
    took_mission |= before == ScreenId::new_mission && t.screen() == ScreenId::explore;
    travelled |= before == ScreenId::travel_destination;
    won |= outcome_pending(t.game) && t.screen() == ScreenId::fight && t.state.monster_health < 1;
    // Once set, travelled stays true, so the destination's card may turn up many presses after it
    // was chosen.
    arrived |= travelled && t.state.card == t.state.travel_direction;
  }
  ASSERT_EQ(t.screen(), ScreenId::death);
  EXPECT_TRUE(took_mission);
  EXPECT_TRUE(won);
  EXPECT_TRUE(arrived);

  // Taken before leaving the death screen, to compare with the record on the title.
  const int days = t.state.day;
  t.wait();
  t.press(Key::w);
  EXPECT_EQ(t.screen(), ScreenId::start_game);
  EXPECT_TRUE(t.shows("[ " + std::to_string(days) + " ]"));
  EXPECT_FALSE(t.shows("CONTINUE"));
}

}  // namespace
}  // namespace orvane
