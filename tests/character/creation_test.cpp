/*
 * Drives character creation through TestGame, partly by calling functions such as character_pick
 * and new_game directly and partly by pressing points on the screen. Picks and draws write into
 * GameState, so many checks read that state, while labels and layout are checked through what the
 * screens draw. Random draws are repeated so that a broken rule has ample chance to show. A game
 * built from another game's files stands for a later start of the program.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "character/classes.h"
#include "character/new_game.h"
#include "support/test_game.h"

namespace orvane {
namespace {

using testing::IsEmpty;

// These are points on the screen, not button ids, so they have to move along with the buttons they
// hit.
constexpr Vec next_class{333, 310};
constexpr Vec previous_class{68, 310};
constexpr Vec confirm{340, 580};

TEST(Classes, SkillsFollowTheAttributesAndNothingOfTheLastClassStays) {
  TestGame run;
  GameState& state = run.state;
  state.player_strength = state.player_wits = 2;
  state.player_perception = state.player_stamina = 3;
  character_pick(run.game, 1);
  EXPECT_EQ(state.player_health, 35);
  EXPECT_EQ((std::vector{state.player_max_radiation, state.player_max_sickness, state.player_melee_damage_bonus,
                         state.player_projectile_critical_chance, state.player_reload, state.player_stealth,
                         state.player_runaway, state.player_lockpicking, state.player_hacking, state.player_repair,
                         state.player_breaking, state.player_medecin_treatment, state.player_speech}),
            (std::vector{25, 27, 2, 4, 15, 17, 13, 14, 12, 13, 10, 6, 11}));

  // The second pick goes onto the same state without a reset, so a value left over from class 1
  // would show in these checks.
  character_pick(run.game, 29);
  EXPECT_EQ(state.player_character, "Vandal");
  EXPECT_EQ(state.player_max_health, 30);
  EXPECT_EQ(state.reputation, -20);
  EXPECT_EQ(state.travel_direction, "Bandids");
}

TEST(NewGame, TheSuggestedClassesWidenOnlyWhenAllThreeRecordsDo) {
  // Neighbouring rows differ in one record only: day 99 to 100 lifts the highest class from 2 to
  // 5, and mission 47 to 48 from 29 to 32.
  const struct {
    int level, day, missions, classes;
  } cases[] = {{0, 0, 0, 2}, {7, 99, 4, 2}, {7, 100, 4, 5}, {84, 1200, 47, 29}, {84, 1200, 48, 32}};
  for (const auto& [level, day, missions, classes] : cases) {
    TestGame run;
    run.state.player_top_level = level;
    run.state.player_top_day = day;
    run.state.player_top_mission = missions;
    std::set<int> suggested;
    for (int i = 0; i < 400; ++i) {
      new_game(run.game);
      suggested.insert(player_class(run.state));
    }
    // The set is ordered, so its last element is the highest class drawn; 400 draws make it very
    // unlikely that the top one is missed.
    EXPECT_EQ(*suggested.rbegin(), classes);
  }
}

TEST(NewGame, TheKitLiesInTheBackpackWithAmmunitionForItsGunsOnly) {
  TestGame run;
  const GameState& state = run.state;
  for (int i = 0; i < 60; ++i) {
    new_game(run.game);
    const EquipmentRecord& mainarm = state.mainarm.holster;
    EXPECT_EQ(state.player_inventory_slot[2].name, state.sidearm.holster.name);
    // Bare feet count as a main arm named "Kick" that takes no room: backpack slot 3 then holds
    // "-" and the holster points to slot 0.
    EXPECT_EQ(state.player_inventory_slot[3].name, mainarm.name == "Kick" ? "-" : mainarm.name);
    EXPECT_EQ(mainarm.slot, mainarm.name == "Kick" ? 0 : 3);
    // Comparing two truths checks both directions: a Pistol brings at least 12 rounds, and any
    // other sidearm leaves fewer than that.
    EXPECT_EQ(state.mm9 >= 12, state.sidearm.holster.name == "Pistol");
    EXPECT_EQ(state.cal762 >= 12, mainarm.name == "Bolt Rifle");
  }
}

TEST(Creation, EveryClassFitsItsScreenAndTheArrowsComeRound) {
  TestGame run;
  run.wait();
  run.press(Key::w);
  character_pick(run.game, 1);
  run.press(previous_class);
  EXPECT_TRUE(run.shows("Drifter"));
  std::set<int> portraits;
  // As many steps as there are classes go once round the ring, so the set reaches class_count only
  // if no class is skipped and no two share a portrait.
  for (int i = 0; i < class_count; ++i) {
    run.press(next_class);
    portraits.insert(character_picture(run.state));
    EXPECT_THAT(run.layout_faults(), IsEmpty());
  }
  EXPECT_EQ(portraits.size(), class_count);
}

TEST(Creation, PointsMoveInsideAPairAndLeaveAtLeastOne) {
  TestGame run;
  run.call(new_game);
  run.enter(ScreenId::create_character_statistics);
  // The pair adds up to five, so five presses are more than it can give; the surplus ones must
  // leave PERCEPTION at 1.
  for (int i = 0; i < 5; ++i) run.press({300, 288});
  EXPECT_TRUE(run.shows("PERCEPTION [ 1 ]") && run.shows("[ 4 ] STRENGTH"));
  EXPECT_EQ(run.state.player_breaking, 20);
}

TEST(Creation, TheDimSkillLabelsAreDrawnOnceAndTheOthersWithTheirShadow) {
  TestGame run;
  run.call(new_game);
  run.enter(ScreenId::create_character_statistics);
  std::map<std::string, int> copies;
  // A label with a shadow is drawn as two equal texts and a dim one as a single text, so counting
  // copies tells them apart.
  for (const DrawnText& drawn : run.texts()) copies[drawn.text] += 1;
  EXPECT_EQ(copies["crit"], 2);
  EXPECT_EQ(copies["++dmg"], 1);
  EXPECT_EQ(copies["MELEE"], 2);
  EXPECT_EQ(copies["GUNS"], 2);
}

TEST(Creation, ATypedNameIsKeptForTheNextCharacterAndTheVaultPaysADollar) {
  TestGame run;
  run.wait();
  run.press({200, 388});
  run.press(confirm);
  run.press(confirm);
  run.state.bunker_credit = 5;
  for (const Vec key : {Vec{92, 410}, {288, 460}, {375, 510}, {200, 558}, {92, 410}}) run.press(key);
  EXPECT_THAT(run.layout_faults(), IsEmpty());
  run.press(confirm);
  EXPECT_EQ(run.state.player_name, "Bob");
  EXPECT_EQ(run.state.bunker_credit, 4);
  EXPECT_EQ(run.screen(), ScreenId::new_mission);

  TestGame again({}, run.files);
  // Seven letters are typed after the remembered "Bob", but the name stops at eight characters, so
  // five are added and two dropped; the capital Y is stored in lower case.
  for (int i = 0; i < 7; ++i) type_letter(again.game, 'Y');
  EXPECT_EQ(typed_name(again.state), "Bobyyyyy");
}

TEST(Creation, NoLettersGiveAStockName) {
  TestGame run;
  run.call(new_game);
  delete_letter(run.game);
  confirm_name(run.game);
  EXPECT_THAT(run.state.player_name, testing::AnyOf("Aki", "Nao", "Hiromi", "Jun", "Kei", "Yuki", "Jo"));
}

}  // namespace
}  // namespace orvane
