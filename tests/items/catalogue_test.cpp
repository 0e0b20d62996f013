/*
 * Checks the catalogue's lookups, the figures of equipped weapons, and the conversion of prices
 * into currencies. A weapon's figures start from its catalogue entry and then shift with the
 * character's skills, the monster on the card, and the screen or use they are asked for. The
 * tables therefore fix the skills once and vary the weapon and the card, or the weapon and the
 * use.
 */
#include <set>

#include "engine/strings.h"
#include "gear_test.h"
#include "items/equipment_stats.h"
#include "items/item_texts.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

using ItemCatalogue = GearTest;

TEST_F(ItemCatalogue, HoldsEightySevenItemsUnderTheirOwnNames) {
  // Pointers are collected rather than names, so two ids that led to the same item would lower the
  // count.
  std::set<const Item*> found;
  for (const Weapon& weapon : weapons()) found.insert(find_item(weapon.id));
  for (const Armor& armor : armors()) found.insert(find_item(armor.id));
  EXPECT_EQ(found.size(), 87U);
  EXPECT_EQ(find_item("Balistic Vest"), find_item("Ballistic Vest"));
  // The bare hands and the "-" of an empty role are not catalogue items, and the lookup minds
  // capitals: "knife" finds nothing.
  for (const char* name : {"-", "Punch", "Kick", "", "knife"}) EXPECT_EQ(find_item(name), nullptr) << name;
}

TEST_F(ItemCatalogue, ArmedWeaponsFollowSkillsAndTheMonster) {
  state.player_melee_hit = 3;
  state.player_melee_damage_bonus = 2;
  state.player_projectile_hit = 2;
  state.player_hacking = 30;
  // The card can change either figure. The Spade's hit of 6 halves to 3 against the Owl, its
  // damage of 4-14 halves to 2-7 against the Robot, and the Flamethrower's 15-25 falls to a fifth,
  // 3-5, against the Drake.
  const struct {
    const char *weapon, *card, *shown;
  } cases[] = {
      {"Spade", "Crate", "hit.6 dmg.4-14"},
      {"Spade", "Bug", "hit.6 dmg.3-10"},
      {"Spade", "Owl", "hit.3 dmg.4-14"},
      {"Spade", "Robot", "hit.6 dmg.2-7"},
      {"Spear", "Drake", "hit.7 dmg.6-16"},
      {"Cattle Prod", "Robot", "hit.9 dmg.6-19"},
      {"Cattle Prod", "Lurker", "hit.9 dmg.5-14"},
      {"Chainsaw", "Creeper", "hit.11 dmg.16-24"},
      {"Assault Rifle", "Dogtron", "hit.9 dmg.4-12[burst]"},
      {"Laser Rifle", "Bat", "hit.14 dmg.8-17"},
      {"Laser Rifle", "Robot", "hit.14 dmg.10-22"},
      {"Laser Rifle", "Lurker", "hit.14 dmg.6-13"},
      {"Combat Shotgun", "Plague", "hit.9 dmg.5-20"},
      {"Flamethrower", "Wolf", "hit.16 dmg.15-25[double]"},
      {"Flamethrower", "Drake", "hit.16 dmg.3-5[double]"},
      {"Bazooka", "Robot", "hit.14 dmg.24-34"},
  };
  for (const auto& each : cases) {
    equip(1, each.weapon);
    state.card = each.card;
    // The role is taken from the item's kind, so a weapon that an earlier case left in another
    // role does not matter.
    const ArmedWeapon armed = armed_weapon(game, find_item(each.weapon)->kind);
    EXPECT_EQ(cat(armed.power_card_display(), " ", armed.damage_card_display()), each.shown)
        << each.weapon << each.card;
  }
}

TEST_F(ItemCatalogue, AnEmptyGunIsAFistOnlyOnTheFightScreen) {
  equip(1, "Pistol");
  state.card = "Bat";
  state.player_melee_hit = 3;
  state.sidearm.ammo_clip = 0;
  EXPECT_EQ(armed_weapon(game, EquipmentKind::sidearm).weapon->id, "Pistol");

  open(ScreenId::fight);
  // Emptied again after opening, so that a reload by the fight cannot hide the case.
  state.sidearm.ammo_clip = 0;
  const ArmedWeapon fist = armed_weapon(game, EquipmentKind::sidearm);
  EXPECT_EQ(fist.weapon->id, "Punch");
  EXPECT_EQ(fist.power, 4) << "not halved against the bat";
  state.sidearm.ammo_clip = 1;
  EXPECT_EQ(armed_weapon(game, EquipmentKind::sidearm).weapon->id, "Pistol");
}

// One weapon can have different figures in different places: the Lever Rifle has hit 7 and clip 6
// on the panel, but hit 6 and clip 7 in the shop.
TEST_F(ItemCatalogue, AnExceptionHoldsOnlyForItsUses) {
  const struct {
    const char* weapon;
    Use use;
    const char* line;
  } cases[] = {
      {"Cattle Prod", Use::found_card, "hit.6  dmg.6-12  clip.8"},
      {"Cattle Prod", Use::shop, "hit.6  dmg.6-12  clip.6"},
      {"Chainsaw", Use::found_card, "hit.8  dmg.14-22  clip.6"},
      {"Chainsaw", Use::panel, "hit.8  dmg.16-22  clip.6"},
      {"Lever Rifle", Use::panel, "hit.7  dmg.6-12  clip.6"},
      {"Lever Rifle", Use::shop, "hit.6  dmg.6-12  clip.7"},
      {"Flamethrower", Use::shop, "hit.14  dmg.12-20  clip.6"},
      {"Flamethrower", Use::fight, "hit.14  dmg.12-20[double]  clip.6"},
  };
  for (const auto& each : cases) EXPECT_EQ(stats_line(state, as_used(*find_weapon(each.weapon), each.use)), each.line);
}

TEST(Prices, ConversionRoundsUpTheRawQuotient) {
  EXPECT_EQ(in_currency(price_mm9 * 39, Currency::rations), 27);
  EXPECT_EQ(in_currency(price_mm9 * 3, Currency::rations), 2);
  EXPECT_EQ(in_currency(find_item("Katana")->price * 3, currency_of("Hashins")), 19);
  EXPECT_EQ(in_currency(find_item("Bazooka")->price * 3, currency_of("Hub")), 19);
  // In this place's currency the amount comes back as it was, not even rounded to cents.
  EXPECT_EQ(in_currency(0.035, currency_of("Chambers")), 0.035);
}

}  // namespace
}  // namespace orvane
