/*
 * Builds the gear rows for the merchants and turns an offer into its two lines of text. Each list
 * function chains calls on a temporary GearList, which looks a name up in the catalogue, applies
 * the merchant's markup and fills the next row, and then copies out the finished rows. Rows are
 * numbered from one and there are eight at most, headings included. The text functions work later
 * from a single offer, passing the game state on for a weapon's numbers.
 */
#include "merchant/gear_offers.h"

#include "engine/strings.h"
#include "items/item_texts.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

constexpr std::string_view armours = "BUY ARMOR";
constexpr std::string_view sidearms = "BUY SIDEARM";
constexpr std::string_view main_arms = "BUY MAIN ARM";

// Fills the rows from the top. The numbers are the catalogue's; the wording is each merchant's own.
class GearList {
 public:
  explicit GearList(double markup) : markup_(markup) {}

  GearList& armour(std::string_view name, std::string_view details) { return add(name, {.details = details}); }
  // The gap counts only if the weapon turns out to have a feature tag; details_line drops it
  // otherwise.
  GearList& melee(std::string_view name, std::string_view tag_gap = "  ") { return add(name, {.tag_gap = tag_gap}); }
  // Ammunition given here stands after the name and also rules out a feature tag, which
  // details_line asks for only when the ammunition is empty.
  GearList& loaded(std::string_view name, std::string_view ammunition, Sound sound = s_equip) {
    return add(name, {.sound = sound, .ammunition = ammunition});
  }

  GearList& heading(std::string_view role) {
    rows[++filled_].offer = RoleHeading{role};
    return *this;
  }
  // Marks the row filled last without moving on, so it has to follow the row that the line belongs
  // under. Before the first row it would address row 0, while rows start at 1.
  GearList& divider(double drop = separator_drop) {
    rows[filled_].separator = drop;
    return *this;
  }

  OfferRows rows;

 private:
  // The name has to be one that find_item knows, because the price is read straight through the
  // pointer it returns. Armour is not found as a weapon, so its advertised numbers stay empty, and
  // details_line tells the two apart by that.
  GearList& add(std::string_view name, GearOffer offer) {
    offer.item = find_item(name);
    offer.price = offer.item->price * markup_;
    if (const Weapon* weapon = find_weapon(name)) offer.advertised = as_used(*weapon, Use::shop);
    // Counting up first makes row 1 the first one filled and leaves filled_ on the newest row,
    // where divider expects it.
    rows[++filled_].offer = offer;
    return *this;
  }

  double markup_;
  int filled_ = 0;
};

}  // namespace

// The calls all return the same temporary, which lives until the end of the return statement, and
// the rows are copied out before it goes. These eight entries fill the list, so another one needs
// a row freed first.
OfferRows bunker_light_gear() {
  return GearList(weapon_purchase_price)
      .melee("Brass Knuckle")
      .melee("Combat Knife")
      .melee("Saber")
      .loaded("Cattle Prod", "[Power Cell]", s_reload_electronic)
      .divider()
      .loaded("Pistol", "[9mm]", s_reload_small)
      .loaded("Revolver", "[.45 ACP]", s_reload_small)
      .loaded("Auto Pistol", "[9mm]", s_reload_small)
      .loaded("Grenade Pistol", "[40mm Gr.]", s_reload_explosive)
      .rows;
}

OfferRows bunker_heavy_gear() {
  return GearList(weapon_purchase_price)
      .armour("Hazmat Suit", "def.1    [immune radiation]")
      .armour("Fireman Jacket", "def.2    [immune fire]")
      .armour("Security Vest", "def.5    [-15% run away]")
      .heading(main_arms)
      .loaded("Submachine Gun", "[.45 ACP]", s_reload_small)
      .loaded("Combat Shotgun", "[12-gauge]", s_reload_shotgun)
      .loaded("Bolt Rifle", "[7.62 cal]", s_reload_rifle)
      .loaded("Assault Rifle", "[7.62 cal]", s_reload_rifle)
      .rows;
}

OfferRows hashins_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Bushido Armor", "def.5    [+10% speech]")
      .heading(sidearms)
      .melee("Punch Dagger")
      .melee("Wakizashi")
      .heading(main_arms)
      .melee("Bokken")
      .melee("Spear")
      .melee("Katana")
      .rows;
}

OfferRows tecropolis_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Amp Suit", "defence.3   [electric]")
      .heading(sidearms)
      .melee("Baton")
      .divider()
      .loaded("Cattle Prod", "[Power Cell]")
      .divider()
      .loaded("Zapper", "[Power Cell]")
      .heading(main_arms)
      .melee("Sledgehammer")
      .divider()
      .loaded("Phaser Rifle", "[Power Cell]")
      .rows;
}

// The line under the revolver stands 22 - 2 = 20 below its row instead of the usual 22. The spade
// has no heading before it because first_role supplies that one.
OfferRows settlement_gear() {
  return GearList(weapon_purchase_price_settlements)
      .melee("Spade")
      .melee("Crowbar")
      .divider()
      .loaded("Revolver", "[.45 ACP]")
      .divider(separator_drop - 2)
      .loaded("Sawed-off Shotgun", "[12-gauge]")
      .heading(main_arms)
      .melee("Pickaxe")
      .loaded("Lever Rifle", "[.45 ACP]")
      .divider()
      .loaded("Bolt Rifle", "[7.62 cal.]")
      .rows;
}

OfferRows hub_gear() {
  return GearList(weapon_purchase_price_settlements)
      .melee("Combat Knife")
      .divider()
      .loaded("Grenade Pistol", "[40mm Gr.]")
      .heading(main_arms)
      .loaded("Chainsaw", "[fuel]")
      .divider()
      .loaded("Semi Rifle", "[7.62 cal]")
      .divider()
      .loaded("Flamethrower", "[fuel]")
      .divider()
      .loaded("Grenade Rifle", "[40mm Gr.]")
      .loaded("Bazooka", "[rocket]")
      .rows;
}

OfferRows tribe_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Leather Armor", "defence.3   [+10% speech]")
      .heading(sidearms)
      .melee("Knife")
      .melee("Baton")
      .melee("Machete")
      .heading(main_arms)
      .melee("Spear")
      .melee("Axe")
      .rows;
}

OfferRows rangers_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Poncho", "defence.1   [+20% run away]")
      .heading(sidearms)
      .melee("Spade")
      .melee("Trench Knife")
      .melee("Crowbar", "   ")
      .heading(main_arms)
      .loaded("Machine Pistol", "[9mm]")
      .loaded("Clip Rifle", "[7.62 cal.]")
      .rows;
}

OfferRows bandids_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Studded Jacket", "def.3    [-5% run away]")
      .heading(sidearms)
      .melee("Trench Knife")
      .divider()
      .loaded("Revolver", "[.45 ACP]")
      .loaded("Auto Revolver", "[.45 ACP]")
      .loaded("Sawed-off Shotgun", "[12-gauge]")
      .heading(main_arms)
      .loaded("Submachine Gun", "[.45 ACP]")
      .rows;
}

// Only seven rows are filled. Row 8 keeps an empty offer, std::monostate, which code that walks
// the rows has to allow for.
OfferRows bedouins_gear() {
  return GearList(weapon_purchase_price_settlements)
      .armour("Chainmail", "defence.4   [-5% run away]")
      .armour("Curiass", "defence.5   [-10% run away]")
      .heading(sidearms)
      .melee("Punch Dagger")
      .melee("Saber")
      .heading(main_arms)
      .melee("Spear")
      .rows;
}

// Row 1 must hold gear, because std::get throws std::bad_variant_access on a heading. A list
// therefore never starts with a heading of its own, and armour lists add the one for sidearms
// further down.
std::string_view first_role(const OfferRows& rows) {
  return std::get<GearOffer>(rows[1].offer).item->kind == EquipmentKind::armour ? armours : sidearms;
}

std::string name_line(const GearOffer& offer) {
  return cat(offer.item->id, offer.ammunition.empty() ? "" : "    ", offer.ammunition);
}

std::string details_line(const GameState& state, const GearOffer& offer) {
  if (!offer.advertised) return std::string(offer.details);
  // The gap goes in only together with a tag, so a weapon without a feature gets no trailing
  // blanks.
  const std::string tag = offer.ammunition.empty() ? feature_tag(*offer.advertised) : "";
  return cat(stats_line(state, *offer.advertised), tag.empty() ? "" : offer.tag_gap, tag);
}

}  // namespace orvane
