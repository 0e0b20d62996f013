/*
 * Checks the two halves of levelling: leveling_check and the level_up screen, which turn
 * experience into a level, and randomize_perk, which fills the two offers. The first is played
 * through once with fixed numbers, the second is rolled many times and judged by the texts it
 * leaves in the state.
 */
#include "character/levelling.h"

#include <set>

#include <gmock/gmock.h>

#include "core/sounds.h"
#include "support/test_game.h"

namespace orvane {
namespace {

TEST(Levelling, APromotionIsAnnouncedOnceAndKeepsTheSurplus) {
  TestGame run;
  run.give_character();
  // The first level costs 10, which leaves 20.6. That is already above the next threshold of 17,
  // yet the level rises by one only.
  run.state.player_exp = 30.6;
  run.state.player_health = 12;
  run.state.p2 = 1;
  EXPECT_TRUE(leveling_check(run.game));
  EXPECT_FALSE(leveling_check(run.game));

  run.enter(ScreenId::level_up);
  EXPECT_TRUE(run.shows("I"));
  run.press(Key::e);
  EXPECT_TRUE(run.heard(s_drum1));
  EXPECT_EQ(run.screen(), ScreenId::explore);
  EXPECT_EQ(run.state.player_level, 1);
  EXPECT_EQ(run.state.player_exp_next_level, 17);
  EXPECT_NEAR(run.state.player_exp, 20.6, 1e-9);
  EXPECT_EQ(run.state.player_health, 14);
  EXPECT_EQ(run.state.player_max_health, 22);
}

TEST(Levelling, TwoDifferentPerksAreOfferedEachInItsOwnWords) {
  TestGame run;
  run.state.player_stealth = 17;
  run.state.player_projectile_hit = 3;
  std::set<std::string> first;
  std::set<std::string> second;
  for (int i = 0; i < 400; ++i) {
    randomize_perk(run.game);
    // ASSERT stops at the first pair of equal offers, as the texts gathered after it would prove
    // little.
    ASSERT_NE(run.state.p1, run.state.p2);
    first.insert(run.state.perk_description1);
    second.insert(run.state.perk_description2);
  }
  // Texts are the keys here, so the count matches only if every perk turns up and no two perks
  // read alike.
  EXPECT_EQ(first.size(), perk_count);
  EXPECT_THAT(first, testing::IsSupersetOf({"+3% to stealth [17 -> 20%]", "+1 to hit with guns [3 -> 4]",
                                            "+1 to maximum grenades [8 -> 9]"}));
  // The second offer has wording of its own: the same step from 3 to 4 reads "to hit with guns" in
  // the first.
  EXPECT_THAT(second, testing::Contains("+1 to gun aiming [3 -> 4]"));
}

}  // namespace
}  // namespace orvane
