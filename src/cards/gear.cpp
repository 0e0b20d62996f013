/*
 * Prepares the card of a found weapon or piece of armour: its type, its stats line and the offer
 * to pick it up. The item itself waits for the player's choice, but the ammunition in a loaded
 * weapon is added to the stock at once.
 */
#include "cards/gear.h"

#include "cards/options.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "items/catalogue.h"
#include "items/equipment_stats.h"
#include "items/item_texts.h"

namespace orvane {
namespace {

std::string tagged(const std::string& line, std::string_view gap, const std::string& tag) {
  // The gap is added only together with a tag, so an untagged line has no trailing blanks.
  return tag.empty() ? line : cat(line, gap, tag);
}

void unload(Game& game, const Weapon& weapon) {
  // A reference into the state, so the text below shows the total after the rounds are added.
  int& stock = game.state.*weapon.ammunition->good;
  const int found = game.random.roll(weapon.found);
  stock += found;
  const char* indent = is_one_of(weapon.id, {"Semi Rifle", "Clip Rifle"}) ? " " : "";
  game.state.weapon_found = cat(indent, "[+", found, "] ", weapon.ammunition->found_word(), " [", stock, "] from the ",
                                weapon.found_in, "..");
}

void show_weapon(Game& game, const Weapon& weapon) {
  GameState& state = game.state;
  const bool loaded = weapon.ammunition != nullptr;
  if (loaded) unload(game, weapon);
  state.card_type = loaded ? CardType::loaded_weapon : CardType::melee_weapon;
  state.display_condition = weapon.kind;
  // Only a weapon without ammunition shows its feature tag here.
  state.weapon_found_details = tagged(stats_line(state, weapon), "  ", loaded ? "" : feature_tag(weapon));
  state.weapon_type_armed = weapon.kind == EquipmentKind::sidearm ? "[SIDEARM]" : "[MAIN-ARM]";
}

void show_armour(GameState& state, const Armor& armor) {
  state.card_type = CardType::armour;
  state.display_condition = EquipmentKind::armour;
  state.armor_found = text_list(cat("armour ", armor.id)).front();
  state.armor_found_details = tagged(cat("defence.", armor.defence), "   ", armor_tag(armor));
}

}  // namespace

void set_up_gear(Game& game) {
  GameState& state = game.state;
  if (const Weapon* weapon = find_weapon(state.card)) {
    show_weapon(game, as_used(*weapon, Use::found_card));
  } else {
    // Whatever is not a weapon must be known to find_armor, since its result is dereferenced
    // directly.
    show_armour(state, *find_armor(state.card));
  }
  display_correct_card_details(game);
  offer_option2(state, cat("pick up ", state.card, ".."));
}

}  // namespace orvane
