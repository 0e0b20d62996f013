/*
 * Saves a game and loads it again, either into a second TestGame that shares the files or back
 * into the same one. An intact save must return unchanged, a damaged one must come back with
 * playable values, and a screen that cannot be resumed must lead to the title.
 */
#include "character/load_character.h"

#include "cards/card.h"
#include "character/new_game.h"
#include "core/save_files.h"
#include "support/test_game.h"

namespace orvane {
namespace {

TEST(Continue, AnIntactFileComesBackAsItWasSaved) {
  TestGame run;
  run.call(new_game);
  run.call([](Game& game) { show_card(game, "Safe Box"); });
  run.wait();

  // The other seed keeps the second game from matching merely because it rolled the same numbers.
  TestGame again({.seed = 99}, run.files);
  again.wait();
  again.press({200, 448});
  EXPECT_EQ(again.screen(), ScreenId::explore);
  // Comparing the files after loading shows that continuing neither mends nor rewrites a save that
  // was intact.
  EXPECT_EQ(again.files.contents, run.files.contents);
  EXPECT_TRUE(again.shows(run.state.option_text1));
}

TEST(Continue, WhatCannotBePlayedIsMendedAndReplaceModeIsOff) {
  TestGame run;
  GameState& state = run.state;
  run.give_character();
  // Each line spoils one thing in an otherwise playable character: an unknown item, a weapon in
  // the wrong hand, a slot number that does not hold it and places that do not exist.
  state.player_inventory_slot[1] = {"Banana", 4};
  state.sidearm.holster = {"Katana", 4, 2};
  state.mainarm.holster = {"Katana", 4, 8};
  state.location = state.travel_direction = "Atlantis";
  state.p1 = 77;
  state.pickup_logic = state.pickup_bottom_information = true;
  save_character_new_system(run.game);

  // Loading goes into the same state object, so the mended values replace the spoiled ones still
  // standing there.
  run.call(load_character_new_system);
  EXPECT_TRUE(state.player_inventory_slot[1].empty());
  EXPECT_EQ(state.sidearm.holster.name, "Punch");
  EXPECT_EQ(state.mainarm.holster.slot, 0);
  EXPECT_EQ(state.location, "Wasteland");
  EXPECT_EQ(state.travel_direction, "Bunker");
  EXPECT_EQ(state.p1, 19);
  EXPECT_FALSE(state.pickup_logic || state.pickup_bottom_information);
}

TEST(Continue, AScreenThatCannotBeComeBackToOpensTheTitle) {
  for (const int number : {-1, 7, 10, 16, 99}) {
    TestGame run;
    run.state.return_to_game = static_cast<ScreenId>(number);
    save_character_new_system(run.game);
    run.call(load_character_new_system);
    EXPECT_EQ(run.screen(), ScreenId::start_game) << number;
  }
}

}  // namespace
}  // namespace orvane
