/*
 * Sets up cards from the catalogue through the fixture's show(), which returns the screen that a
 * card asks for, and then reads the shared game state that the set-up filled in. The first tests
 * sweep over all ids for duplicates, screens, captions and pictures. The later ones fix the state
 * beforehand and check single rules for monsters, finds and the comparison of weapons and armour.
 */
#include <set>

#include "card_test.h"
#include "cards/card_family.h"
#include "cards/monsters.h"
#include "core/goods.h"
#include "engine/strings.h"
#include "explore/card_pictures.h"
#include "ui/style.h"

namespace orvane {
namespace {

using Catalogue = CardTest;

// A set drops repeated ids, so equal sizes mean that there are none. The count has to be raised
// with each card that is added.
TEST_F(Catalogue, HoldsEveryCardOnce) {
  const auto ids = all_card_ids();
  EXPECT_EQ(ids.size(), 418u);
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(Catalogue, EveryCardFindsItsScreenAndCaptionsThatFit) {
  // Put back before each meeting, so that what one card gives or takes does not leak into the
  // next.
  const GameState fresh = state;
  std::set<std::string> lines;
  for (const std::string_view id : all_card_ids()) {
    if (is_one_of(id, {"Death", "Picked Up"})) continue;
    const CardFamily family = card_family(id);
    // Persons, faction homes and notices are met 200 times and the others 24, to bring up more of
    // the random combinations drawn below.
    const int meetings = is_person(id) || family == CardFamily::faction_home || family == CardFamily::notice ? 200 : 24;
    for (int meeting = 0; meeting < meetings; ++meeting) {
      state = fresh;
      state.player_health -= game.random.roll(0, 1);
      state.reputation = game.random.pick({-30, 0, 0, 20});
      state.locker_description = game.random.roll(0, 1);
      state.location = "Apartment Building";
      state.old_card = game.random.pick({"Thug", "Wolf", "Confused", "Robbed"});
      // Goods are empty on each fourth meeting and key items are held on each third. The two
      // cycles meet every 12 meetings, so even 24 meetings go through each pairing twice.
      for (const Good good : goods::all) state.*good = meeting % 4 == 0 ? 0 : 120;
      for (Mission& mission : state.mission) {
        mission = {.quest = game.random.pick({"0", "Experimental Drug", "Settlement"}), .key_item = meeting % 3 == 0};
      }
      // Monsters lead to the fight and all other cards to exploring. "Picked Up" is left out above
      // because it asks for no screen.
      ASSERT_EQ(show(id), family == CardFamily::monster ? ScreenId::fight : ScreenId::explore) << id;
      lines.insert({option1(), option2(), state.weapon_found, state.weapon_found_details, state.armor_found});
    }
  }
  // The set has merged equal lines, so each text is measured once. It must fit into 360 units in
  // the option font, and an opening brace, as in a placeholder left unfilled, must not reach the
  // player.
  for (const std::string& text : lines) {
    EXPECT_LE(text_width(fonts::option, text), 360) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
  }
}

TEST_F(Catalogue, EveryCardHasAPictureOrKeepsTheOneBefore) {
  for (const std::string_view id : all_card_ids()) {
    const CardFamily family = card_family(id);
    if (family == CardFamily::notice || family == CardFamily::approach) continue;
    if (is_one_of(id, {"Death", "Resurrection", "Grenade", "Machine"})) continue;
    if (is_one_of(id, {"Water Tower", "Beast", "Mother"})) continue;  // never dealt
    // Zero stands for no picture, so a card passes either through the lookup by its id or because
    // its set-up chose a picture.
    state.card_picture = 0;
    show(id);
    EXPECT_TRUE(picture_of(id) || state.card_picture != 0) << id;
  }
}

TEST_F(Catalogue, CardsWithoutASetUpKeepTheirTextAndAskForNoScreen) {
  for (const char* id : {"Picked Up", "Corpse", "no such card"}) {
    state.card_description = "written beforehand";
    state.option1 = state.option2 = state.player_option1 = state.player_option2 = true;
    // No value means that the request for the credits, which show() makes as a marker beforehand,
    // is still standing. Options are cleared even for an id that does not exist.
    EXPECT_EQ(show(id), std::nullopt) << id;
    EXPECT_EQ(state.card_description, "written beforehand");
    EXPECT_FALSE(state.option1 || state.option2 || state.player_option1 || state.player_option2);
  }
}

TEST_F(Catalogue, MonstersAreScaledByTheDestination) {
  const struct {
    const char* id;
    const char* destination;
    int power;
    int health;
  } cases[] = {{"Vine", "Bunker", 1, 10},
               {"Lurker", "Robotron", 32, 98},
               {"Roach", "Dry Desert", 3, 15},
               {"Destroyer", "Hub", 32, 66},
               {"Spidertron", "Hub", 29, 60}};
  // The expected figures hold for level 5. A monster that is not being tracked starts with its
  // health at the maximum.
  state.player_level = 5;
  for (const auto& expected : cases) {
    state.travel_direction = expected.destination;
    show(expected.id);
    EXPECT_EQ(state.monster_power, expected.power) << expected.id;
    EXPECT_EQ(state.monster_health, expected.health) << expected.id;
    EXPECT_EQ(state.monster_max_health, expected.health) << expected.id;
  }
}

// The first meeting uses up the flag: the tracked wolf has 7 of 44 left, and the next one comes
// with its full 44.
TEST_F(Catalogue, ATrackedMonsterKeepsItsWoundsForOneMeeting) {
  state.track_monster = true;
  state.old_monster_health = 7;
  show("Wolf");
  EXPECT_EQ(state.monster_health, 7);
  EXPECT_EQ(state.monster_max_health, 44);
  show("Wolf");
  EXPECT_EQ(state.monster_health, 44);
}

TEST_F(Catalogue, ResurrectionLeavesThePlaceOfDeath) {
  state.location = "Hospital";
  state.travel_direction = "Hub";
  state.player_health = 0;
  state.player_sickness = state.player_radiation = 20;
  state.player_food = 5;
  EXPECT_EQ(show("Resurrection"), ScreenId::explore);
  // The card becomes the place the player was travelling to, while the location goes back to the
  // open.
  EXPECT_EQ(state.card, "Hub");
  EXPECT_EQ(state.location, "Wasteland");
  EXPECT_EQ(state.player_health, 20);
  EXPECT_EQ(state.player_sickness + state.player_radiation, 0);
  EXPECT_GE(state.player_food, 12);
}

TEST_F(Catalogue, FindsAreTakenAtOnce) {
  // Three rounds are held and at least five are found. The text has to name the gain, which is the
  // new count less 3, and then the new total.
  state.mm9 = 3;
  show("9mm");
  EXPECT_GE(state.mm9, 8);
  EXPECT_EQ(state.card_description,
            cat("ammunition used in small-arms.. [+", state.mm9 - 3, " 9mm caliber] [", state.mm9, "]"));

  show("Memory Disk");
  EXPECT_EQ(state.information, 1);
  show("Fortune Cookie");
  EXPECT_EQ(state.player_food, 11);

  show("Skull");
  // The skull counts for one giver's mission only; the other giver's key item must stay unset.
  EXPECT_TRUE(state.mission[Giver::necronus].key_item);
  EXPECT_FALSE(state.mission[Giver::bunker].key_item);
}

TEST_F(Catalogue, AGrenadeThatDoesNotFitThePouchIsAPowerCell) {
  // One place is left: the first grenade fills the pouch, and the second is turned into a power
  // cell, changing the card itself.
  state.grenade = state.grenade_max - 1;
  show("Grenade");
  EXPECT_EQ(state.card, "Grenade");
  show("Grenade");
  EXPECT_EQ(state.card, "Power Cell");
  EXPECT_EQ(state.grenade, state.grenade_max);
  EXPECT_GE(state.cell, 2);
}

TEST_F(Catalogue, FoundWeaponsBringAmmunitionAndCompareWithTheirRole) {
  state.player_projectile_hit = state.player_melee_hit = 2;
  state.player_melee_damage_bonus = 3;
  state.player_hacking = 14;
  state.player_inventory_slot[1] = {"Pistol", 5};
  state.sidearm.holster = {"Pistol", 5, 1};
  state.mm9 = 10;

  show("Pistol");
  // The rounds in the magazine are taken as soon as the weapon is shown, before the player decides
  // whether to pick it up.
  EXPECT_GE(state.mm9, 12);
  EXPECT_EQ(state.weapon_found, cat("[+", state.mm9 - 10, "] 9mm [", state.mm9, "] from the magazine.."));
  EXPECT_EQ(state.weapon_armed, cat("Pistol   9mm [", state.mm9, "]"));
  EXPECT_EQ(state.weapon_armed_details, "hit.5   dmg.3-14   clip.7");
  EXPECT_EQ(option2(), "pick up Pistol..");

  show("Axe");
  EXPECT_EQ(state.card_type, CardType::melee_weapon);
  EXPECT_EQ(state.weapon_type_armed, "[MAIN-ARM]");
  // An axe is compared with the main arm, not with the pistol in the sidearm's holster. No main
  // arm is set here, so the kick stands in for it.
  EXPECT_EQ(state.weapon_armed, "Kick");

  const std::pair<const char*, const char*> stats[] = {
      {"Baton", "hit.4  dmg.4-13  [Ignore Shocks]"},  {"Turbo Glove", "hit.10  dmg.12-19  clip.10"},
      {"Raygun", "hit.10  dmg.8-14[double]  clip.8"}, {"Cattle Prod", "hit.8  dmg.6-17  clip.8"},
      {"Chainsaw", "hit.10  dmg.14-25  clip.6"},      {"Lever Rifle", "hit.9  dmg.6-12  clip.6"},
      {"Clip Rifle", "hit.9  dmg.5-16  clip.8"},      {"Flamethrower", "hit.16  dmg.12-20  clip.6"}};
  for (const auto& [id, line] : stats) {
    show(id);
    EXPECT_EQ(state.weapon_found_details, line);
  }
}

TEST_F(Catalogue, FoundArmourIsComparedWithTheWorn) {
  state.player_armor = {"Testla Armor", 5, 1};
  show("Amp Suit");
  EXPECT_EQ(state.armor_found_details, "defence.3   [electric]");
  EXPECT_EQ(state.armor_armed, "Testla Armor");
  EXPECT_EQ(state.armor_armed_details, "def.6  [immune electric]");
  show("Balistic Vest");
  EXPECT_EQ(state.armor_found_details, "defence.6   [-20% run away]");
  EXPECT_EQ(option2(), "pick up Balistic Vest..");
  // Both spellings of the name must lead to the same picture.
  EXPECT_EQ(picture_of("Balistic Vest"), picture_of("Ballistic Vest"));
}

}  // namespace
}  // namespace orvane
