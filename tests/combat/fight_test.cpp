/*
 * Plays whole fights through key presses and frames, and checks ammunition, health, cards and
 * drawn texts afterwards. Arena opens a fight by showing the opponent's card, which also loads the
 * clips, so weapons and ammunition have to be given first. Chances are worked out by the game as
 * the fight runs, so tests overwrite them in the state once it is open. Where timing matters,
 * key() and frames() step the game by hand; elsewhere press() is enough.
 */
#include <algorithm>

#include "character/load_character.h"
#include "combat/arena.h"
#include "combat/outcome.h"
#include "core/sounds.h"

namespace orvane {
namespace {

// Finds a piece inside any drawn text, for labels whose remainder holds numbers or names that
// vary.
bool shows_part(const TestGame& t, std::string_view part) {
  const auto texts = t.texts();
  return std::any_of(texts.begin(), texts.end(),
                     [part](const auto& drawn) { return drawn.text.find(part) != drawn.text.npos; });
}

TEST(Fight, ABurstIsPaidAtThePressAndFiredRoundByRound) {
  Arena t;
  t.equip("Auto Pistol");
  t.state.mm9 = 20;
  t.fight("Vine");
  t.make_attacks_land();
  t.key(Key::w);
  // All three rounds leave the stock at once, 20 to 17, while the clip still shows 15 and drops by
  // one as each round is fired.
  EXPECT_EQ(t.state.mm9, 17);
  EXPECT_EQ(t.state.sidearm.ammo_clip, 15);
  t.frames(1);
  EXPECT_EQ(t.state.sidearm.ammo_clip, 14);
  EXPECT_LT(t.state.monster_health, 5000);
  t.key(Key::e);
  // Eight further frames bring only the second round; the ninth fires the third, which makes 12.
  t.frames(8);
  EXPECT_EQ(t.state.sidearm.ammo_clip, 13);
  t.frames(1);
  EXPECT_EQ(t.state.sidearm.ammo_clip, 12);
  EXPECT_EQ(t.state.player_exp, 4) << "the press in between does not count";
  // The bonus of 1000 that made the shots land is gone, because a hit sets it back to zero.
  EXPECT_EQ(t.state.sidearm.miss_bonus, 0);
  EXPECT_EQ(t.state.player_health, 1000);
  EXPECT_TRUE(t.state.button_state);
}

TEST(Fight, AMissDrawsAStrikeAndImprovesTheNextTry) {
  Arena t;
  t.fight("Mummy");
  // Such a power pushes the hit chance down to its lower bound, so a miss comes soon.
  t.state.monster_power = 1000;
  for (int i = 0; i < 50 && t.state.player_health == 1000; ++i) t.press(Key::e);
  EXPECT_GT(t.state.player_sickness, 0);
  // The loop ends at the first wound, so a bonus of 5 stands for exactly one miss since the last
  // hit, and only for the arm that was used.
  EXPECT_EQ(t.state.mainarm.miss_bonus, 5);
  EXPECT_EQ(t.state.sidearm.miss_bonus, 0);
}

TEST(Fight, AnEmptyClipIsReloadedAndAnEmptyGunBecomesBareHands) {
  Arena t;
  t.equip("Bazooka");
  t.state.rocket = 2;
  t.fight("Vine");
  // The first of two rockets is fired and the clip is empty; the next press only reloads, and the
  // one after that fires the last rocket.
  t.press(Key::e);
  EXPECT_TRUE(shows_part(t, "- RELOAD ["));
  t.key(Key::e);
  EXPECT_TRUE(t.shows("1/ 1 x rocket"));
  EXPECT_TRUE(t.heard(s_reload_explosive));
  EXPECT_FALSE(shows_part(t, "- RELOAD ["));
  t.press(Key::e);
  EXPECT_TRUE(t.shows("no ammo !.."));
  EXPECT_TRUE(t.shows("Kick"));
  // The gun stays in the holster although the hand fights as "Kick", so rockets found later can
  // still be used with it.
  EXPECT_EQ(t.state.mainarm.holster.name, "Bazooka");
}

TEST(Fight, AWornOutWeaponLeavesHandAndBackpack) {
  Arena t;
  t.equip("Knife", 1);
  t.fight("Vine");
  for (int i = 0; i < 200 && t.state.sidearm.holster.name == "Knife"; ++i) t.press(Key::w);
  EXPECT_TRUE(t.shows("Punch"));
  EXPECT_TRUE(shows_part(t, " !.."));
  EXPECT_TRUE(t.state.player_inventory_slot[1].empty());
}

TEST(Fight, GrenadesDrawNoStrikeAndRunOut) {
  Arena t;
  t.state.grenade = 6;
  t.fight("Vine");
  // Two presses more than there are grenades: the count must stop at zero.
  for (int i = 0; i < 8; ++i) t.press(Key::q);
  EXPECT_EQ(t.state.grenade, 0);
  EXPECT_LT(t.state.monster_health, 5000);
  EXPECT_EQ(t.state.player_health, 1000);
  EXPECT_FALSE(t.shows("12-20"));
}

TEST(Fight, RunningAwayEscapesOrCostsAFreeStrike) {
  // The place decides where an escape ends: in the open it gives the card "Fled", inside the
  // Pyramid it leads back to the Pyramid's own card.
  for (const auto& [location, card] : {std::pair{"Wasteland", "Fled"}, {"Pyramid", "Pyramid"}}) {
    Arena t;
    t.state.location = location;
    t.fight("Wolf");
    t.state.chance_to_runaway = 0;
    t.press(Key::r);
    EXPECT_EQ(t.screen(), ScreenId::fight);
    EXPECT_LT(t.state.player_health, 1000);
    EXPECT_EQ(t.state.fail_runaway_bonus, 20);
    t.state.chance_to_runaway = 100;
    t.press(Key::r);
    EXPECT_EQ(t.state.card, card);
    EXPECT_EQ(t.state.fail_runaway_bonus, 0);
    EXPECT_EQ(t.state.player_exp, 2.5);
  }
}

TEST(Fight, AnOpponentThatFleesIsRememberedForTracking) {
  Arena t;
  // The earlier card must be replaced by the creature, since tracking starts from old_card.
  t.state.old_card = "Wooden Door";
  t.fight("Bird");
  for (int i = 0; i < 100 && t.screen() == ScreenId::fight; ++i) t.press(Key::w);
  EXPECT_EQ(t.state.card, "Got Away");
  EXPECT_EQ(t.state.old_card, "Bird");
}

TEST(Fight, NoFightOpensWithTheLastOnesComplaintAboutRunning) {
  const struct {
    std::string_view opponent;
    Key key;
    std::string_view ending;
  } cases[] = {{"Vine", Key::w, "Dead"}, {"Vine", Key::r, "Fled"}, {"Bird", Key::w, "Got Away"}};
  for (const auto& c : cases) {
    Arena t;
    // With 30 health the opponent soon dies; with 5000 it outlasts the presses, so the fight ends
    // by flight instead.
    t.fight(c.opponent, c.ending == "Dead" ? 30 : 5000);
    t.state.player_fail_to_runaway = true;
    t.state.chance_to_runaway = 100;
    for (int i = 0; i < 100 && t.screen() == ScreenId::fight; ++i) t.press(c.key);
    EXPECT_EQ(t.state.card, c.ending);
    EXPECT_FALSE(t.state.player_fail_to_runaway) << c.ending;
  }
}

TEST(Fight, AKillWinsOverAFatalWoundAndInputStaysClosed) {
  Arena t;
  t.fight("Pig", 0);
  t.state.player_health = -3;
  t.state.player_radiation = 1000;
  t.open(ScreenId::fight);
  t.frames(20);
  t.key(Key::r);
  t.key(Key::p);
  // The outcome is still open after 20 + 67 = 87 frames and falls on the 88th; neither key in
  // between may change it.
  t.frames(67);
  EXPECT_TRUE(outcome_pending(t.game));
  t.frames(1);
  EXPECT_EQ(t.state.card, "Dead");
  // The winner is put just inside the limits, one above death by wounds and one below death by
  // radiation.
  EXPECT_EQ(t.state.player_health, 1);
  EXPECT_EQ(t.state.player_radiation, 999);
  t.call(check_death_state);
  EXPECT_FALSE(outcome_pending(t.game)) << "a dead opponent means nothing off the fight screen";
}

TEST(Fight, BlowsTakenOnAnotherScreenShowWhenItReopens) {
  Arena t;
  t.fight("Pig");
  t.enter(ScreenId::ingame_menu);
  t.state.unseen_blows.armor_broken = "Poncho";
  t.enter(ScreenId::fight);
  EXPECT_TRUE(shows_part(t, "Poncho "));
  // Opening the screen uses up the stored blows, so a second opening has nothing left to show.
  t.enter(ScreenId::fight);
  EXPECT_FALSE(shows_part(t, "Poncho "));
}

TEST(Fight, AGameClosedInAFightContinuesWithTheSameHealthAndClips) {
  Arena t;
  t.equip("Pistol");
  t.state.mm9 = 20;
  t.fight("Mummy", 200);
  for (int i = 0; i < 3; ++i) t.press(Key::w);

  // No test line saves the game: the files must already hold the state after the third shot, with
  // the clip down from 7 to 4.
  TestGame again({}, t.files);
  again.call(load_character_new_system);
  again.wait();
  EXPECT_EQ(again.screen(), ScreenId::fight);
  EXPECT_EQ(again.state.player_health, t.state.player_health);
  EXPECT_EQ(again.state.monster_health, t.state.monster_health);
  EXPECT_EQ(again.state.sidearm.ammo_clip, 4);
}

TEST(Fight, EveryWeaponFightsAndFitsItsButton) {
  for (const Weapon& weapon : weapons()) {
    Arena t;
    t.equip(weapon.id);
    // The ammunition row holds a pointer to a member of GameState, so this fills the right stock
    // for any gun; blades have no row and are skipped.
    if (weapon.ammunition != nullptr) t.state.*weapon.ammunition->good = 120;
    t.state.location = "Apartment Building";
    t.fight("Plague");
    EXPECT_EQ(t.layout_faults(), std::vector<std::string>{}) << weapon.id;
    t.make_attacks_land();
    t.press(weapon.kind == EquipmentKind::sidearm ? Key::w : Key::e);
    EXPECT_LT(t.state.monster_health, 5000) << weapon.id;
  }
}

}  // namespace
}  // namespace orvane
