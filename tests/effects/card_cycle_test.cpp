/*
 * Checks that the tables of containers, places and roads name only known cards, then plays single
 * cards through the Choosing fixture. A test prepares state, lets show put up a card, takes option
 * 1 or 2 with choose, and reads the outcome from state and screen(). What the new card refers to,
 * such as old_card or location, is set before show. Outcomes that hang on chance are either forced
 * or tried many times.
 */
#include "cards/card_family.h"
#include "cards/locks.h"
#include "character/load_character.h"
#include "core/goods.h"
#include "core/sounds.h"
#include "effects/choosing.h"
#include "effects/container_contents.h"
#include "encounters/pools.h"

namespace orvane {
namespace {

using CardCycle = Choosing;

// The loops below demand that no pool holds this card and that it has no location block.
constexpr std::string_view never_dealt = "Water Tower";

TEST_F(CardCycle, EveryContainerHasContentsAndAllOfThemAreCards) {
  for (const Lock& container : containers()) EXPECT_NE(find_row(all_contents(), container.id), nullptr) << container.id;
  for (const Contents& contents : all_contents()) {
    // The count starts at 1, so the rolls of the three containers named below must add up to 5 and
    // those of the others to 7.
    int values = 1;
    for (const Bucket& bucket : contents.buckets) {
      values += bucket.rolls;
      EXPECT_EQ(bucket.rolls == 0, bucket.pool.empty()) << contents.id;
      for (const std::string_view id : bucket.pool) EXPECT_NE(card_family(id), CardFamily::none) << id;
    }
    EXPECT_EQ(values, is_one_of(contents.id, {"Corpse", "Safe", "Electronic Safe"}) ? 6 : 8) << contents.id;
  }
}

TEST_F(CardCycle, EveryPlaceThatCanBeDealtHasAPoolOfCards) {
  const auto expect_cards = [](const Pool& pool) {
    for (const std::string_view id : pool) {
      EXPECT_NE(card_family(id), CardFamily::none) << id;
      EXPECT_NE(id, never_dealt);
    }
  };
  for (const std::string_view id : all_card_ids()) {
    const bool enterable = card_family(id) == CardFamily::place || card_family(id) == CardFamily::landmark;
    const LocationBlock* block = location_block(id);
    // This works in both directions: a place or landmark without a block fails, and so does a
    // block for a card that cannot be entered.
    EXPECT_EQ(block != nullptr, enterable && id != never_dealt) << id;
    if (block == nullptr) continue;
    expect_cards(block->slot.relics);
    for (const Group& group : block->groups) expect_cards(group.cards);
  }
  for (const Road& road : roads()) {
    for (const Group& group : road.groups) expect_cards(group.cards);
  }
}

// An option that asked for no screen would leave the player in the dark.
TEST_F(CardCycle, EveryOfferedOptionOfEveryCardLeadsToAScreen) {
  state.player_health = 15;  // hurt, so that camps are offered
  state.player_speech = 30;
  state.travel_direction = "Hub";
  for (const Good good : goods::all) state.*good = 5;
  const GameState start = state;
  for (const std::string_view id : all_card_ids()) {
    if (id == "Death" || id == never_dealt) continue;
    for (int attempt = 0; attempt < 16; ++attempt) {
      state = start;
      state.location = card_family(id) == CardFamily::place || is_person(id) ? "Wasteland" : "House";
      state.old_card = id == "Stalking" ? "Trapper" : "Roach";
      if (id == "Escaped") state.travel_direction = "Pyramid";
      show(id);
      // Even attempts take option 1 and odd ones option 2, which gives each option eight tries,
      // all from the same starting state.
      const int option = 1 + attempt % 2;
      if (screen() != ScreenId::explore || !(option == 1 ? state.option1 : state.option2)) continue;
      // This has to be read before choose, which may replace the card.
      const bool entering = card_family(state.card) == CardFamily::place;
      choose(option);
      EXPECT_TRUE(!entering || state.location == id) << id;
      EXPECT_TRUE(card_family(state.card) != CardFamily::none || state.card == "No Trace") << id << ": " << state.card;
    }
  }
}

TEST_F(CardCycle, APlaceIsExploredByKeysUntilLootedAndGoesOnAfterARestart) {
  // Health and the limits are set high so that the visitor outlasts hundreds of steps.
  state.player_health = state.player_max_health = 5000;
  state.player_max_radiation = state.player_max_sickness = 5000;
  state.player_melee_hit = 90;
  state.player_melee_damage_bonus = 30;
  state.player_breaking = 80;
  // A house may be looted at the first step, or end at a door that stays shut, so there are several visits.
  for (int step = 0; step < 1000 && (step < 60 || state.card != "Looted"); ++step) {
    if (state.location != "House" || is_one_of(state.card, {"Looted", "Evacuated"})) {
      state.location = "Wasteland";
      show("House");
      wait();
    }
    if (screen() == ScreenId::fight || state.option1) {
      // The key w serves both for fighting and for the first option, e takes the second, and r is
      // pressed when neither is wanted. Gear is passed over because taking it with a full backpack
      // opens the equipment screen.
      press(Key::w);
    } else if (state.option2 && card_family(state.card) != CardFamily::gear) {
      press(Key::e);
    } else {
      press(Key::r);
    }
  }
  ASSERT_EQ(state.card, "Looted");

  // The new game shares only the files, so the card and the place must come from the save.
  TestGame restarted({}, files);
  restarted.wait();
  restarted.call(load_character_new_system);
  restarted.wait();
  EXPECT_EQ(restarted.screen(), ScreenId::explore);
  EXPECT_EQ(restarted.state.card, "Looted");
  EXPECT_EQ(restarted.state.location, "House");
  EXPECT_TRUE(restarted.shows(state.card_description));
}

TEST_F(CardCycle, AnEnemyIsTrackedDownWithItsWounds) {
  state.player_camping = 48;
  state.old_card = "Wolf";
  state.monster_health = 7;
  show("Got Away");
  choose(1);
  EXPECT_EQ(screen(), ScreenId::fight);
  EXPECT_EQ(state.card, "Wolf");
  EXPECT_EQ(state.monster_health, 7);
  EXPECT_FALSE(state.track_monster);

  // With 7 health the creature is found again, still wounded; with 1 the same option must end in
  // "No Trace" and leave nothing to choose.
  state.monster_health = 1;
  show("Got Away");
  choose(1);
  EXPECT_EQ(screen(), ScreenId::explore);
  EXPECT_EQ(state.card, "No Trace");
  EXPECT_FALSE(state.option1 || state.option2 || state.track_monster);
}

TEST_F(CardCycle, SneakingPassesOrFightsTheHiddenCreature) {
  state.location = "House";
  // The two extremes take luck out of it: 0 must bring up the Wolf and 100 must not.
  for (const int chance : {0, 100}) {
    state.old_card = "Wolf";
    show("Stealth");
    state.sneak_past_chance = chance;
    choose(2);
    EXPECT_EQ(state.card == "Wolf", chance == 0);
  }
}

TEST_F(CardCycle, AnAmbushIsTheHiddenCardsHostileOptionOnce) {
  for (const auto& [hidden, reputation] : {std::pair{"Trapper", -1}, {"Thug", 0}, {"Wolf", 0}}) {
    state.reputation = 0;
    state.old_card = hidden;
    show("Stalking");
    // The bonus is noted after show, so choosing the option must not add to it again.
    const int bonus = state.ambush_hit_bonus;
    choose(1);
    EXPECT_EQ(state.card, hidden);
    EXPECT_EQ(state.reputation, reputation);
    EXPECT_EQ(state.ambush_hit_bonus, bonus);
    EXPECT_TRUE(screen() == ScreenId::fight || state.option_text2 == "attack Trapper");
  }
}

TEST_F(CardCycle, ADogtronThatIsFoughtAtOnceHasItsOwnValues) {
  state.location = state.travel_direction = "Robotron";
  state.player_level = 2;
  const auto expect_dogtron = [this] {
    EXPECT_EQ(screen(), ScreenId::fight);
    EXPECT_EQ(state.monster_power, 42);
    EXPECT_EQ(state.monster_health, 94);
    EXPECT_EQ(state.enemy_type, EnemyType::machine);
  };
  state.old_card = "Dogtron";
  show("Stealth");
  choose(1);
  expect_dogtron();

  // Without this, the Dogtron of the first half would end the loop before a single search.
  state.card = "-";
  for (int search = 0; search < 1000 && state.card != "Dogtron"; ++search) {
    // Cleared each time, so that the 42 must come from the encounter found in this search.
    state.monster_power = 0;
    show("Dumpster");
    choose(1);
  }
  ASSERT_EQ(state.card, "Dogtron");
  expect_dogtron();
}

TEST_F(CardCycle, ThePhoneIsAnsweredOnceAndAtTheEffectsVolume) {
  state.sfx_volume = 0.2;
  show("Phone Both");
  choose(1);
  EXPECT_TRUE(heard(s_heart_beat));
  EXPECT_EQ(platform.last_started_gain, 0.2);
  EXPECT_EQ(screen(), ScreenId::explore);
  EXPECT_FALSE(state.option1);
}

TEST_F(CardCycle, FoundGearTakesAFreeSlotOrAsksForOne) {
  // Slots count from 1 and the loop stops short of the last, so the Odachi fills the backpack and
  // the Pistol finds no room.
  for (int slot = 1; slot < backpack_size; ++slot) state.player_inventory_slot[slot] = {"Knife", 3};
  show("Odachi");
  choose(2);
  EXPECT_EQ(state.player_inventory_slot[backpack_size].name, "Odachi");
  EXPECT_EQ(state.card, "Picked Up");

  show("Pistol");
  choose(2);
  EXPECT_EQ(screen(), ScreenId::equipment_inventory);
  EXPECT_EQ(state.card, "Pistol");
}

}  // namespace
}  // namespace orvane
