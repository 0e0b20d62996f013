/*
 * Turns the name held in the `card` field into a scene. The leftovers of the previous card are
 * cleared, the name is looked up for its family and table row, and the family's set-up function
 * fills in text, options and gains. All of it passes through the shared game state, so clearing
 * has to come first and set-up last. A set-up may itself change the card, and a resurrection runs
 * the whole sequence again for another one.
 */
#include "cards/card.h"

#include "cards/card_family.h"
#include "cards/faction_homes.h"
#include "cards/finds.h"
#include "cards/gear.h"
#include "cards/locks.h"
#include "cards/monsters.h"
#include "cards/notices.h"
#include "cards/options.h"
#include "cards/persons.h"
#include "cards/places.h"
#include "cards/relics.h"
#include "cards/wilds.h"
#include "combat/destiny.h"
#include "core/standing.h"
#include "core/texts.h"
#include "core/tuning.h"
#include "engine/strings.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

constexpr Range found_condition{3, max_item_condition - 1};
constexpr Range resurrection_rations{12, 20};

// Only this much is reset. Callers rely on the rest surviving: a victory and a pick-up write their text beforehand.
void clear_card(Game& game) {
  GameState& state = game.state;
  state.card_type = CardType::plain;
  state.weapon_armed = "not sett";
  state.display_condition = EquipmentKind::none;
  equipment_stats(game);
  withdraw_options(state);
  state.player_option1 = false;
  state.player_option2 = false;
  // Rolled for every card, gear or not, so the condition is settled before any set-up runs. It
  // stays below the maximum even on the best roll.
  state.item_found_condition = game.random.roll(found_condition);
}

void set_up_dogtron(Game& game) {
  GameState& state = game.state;
  state.card_description = pick_text(game.random, "tame Dogtron");
  // Without a power cell only the attack is offered, because clear_card has already withdrawn the
  // old options. The cell is not spent here; the caption just states the price.
  if (state.cell > 0) offer_option1(state, cat("feed.. [-1 power cell] [", state.cell, "]"));
  offer_option2(state, "attack..");
}

void set_up_relic(GameState& state) {
  // The key_item family is filled from the two relic lists alone, so a relic that is not the
  // Bunker's belongs to Necronus. The mission's flag is raised as soon as the card is shown,
  // without waiting for a choice.
  const bool for_bunker = is_one_of(state.card, bunker_relics);
  state.mission[for_bunker ? Giver::bunker : Giver::necronus].key_item = true;
  state.card_description = cat("this is the relic that the ", for_bunker ? "Grand Master" : "Necronus",
                               " requested to be retrieved.. [You picked up the ", state.card, "]");
}

void resurrect(Game& game) {
  GameState& state = game.state;
  restore_vitals(state);
  // The rations are replaced, not topped up, yet never reduced: 12 or fewer become a roll from 12
  // to 20, while 13 are left alone.
  if (state.player_food <= resurrection_rations.low) state.player_food = game.random.roll(resurrection_rations);
  state.location = "Wasteland";  // or the next journey would deal the cards of the place of death
  // This clears the card and sets up the next one within the current set-up, so anything added
  // after it would act on the new card.
  show_card(game, state.travel_direction);
}

// Whether the card is shown on the explore screen without more ado. Enemies and persons choose their own screen, death
// and resurrection lead to another card, and the rest belong to whoever dealt them.
bool opens_explore(CardFamily family, std::string_view id) {
  // A new family opens the explore screen unless it is listed here.
  switch (family) {
    case CardFamily::none:
    case CardFamily::monster:
    case CardFamily::death:
    case CardFamily::resurrection:
      return false;
    default:
      return !is_person(id) && id != "Picked Up";
  }
}

// The row is an index into the table that the catalogue walked when it numbered the cards, so both
// places must use the same table for a family. Gear and key items come from several lists, which
// makes their row ambiguous; their set-ups go by the card's name instead.
void set_up(Game& game, CardEntry entry) {
  // clang-format off
  switch (entry.family) {
    case CardFamily::none:         return;
    case CardFamily::monster:      return set_up_monster(game, monsters()[entry.row]);
    case CardFamily::tame:         return set_up_dogtron(game);
    case CardFamily::terminal:     return set_up_terminal(game, terminals[entry.row]);
    case CardFamily::trader:       return set_up_trader(game);
    case CardFamily::bandit:       return set_up_bandit(game);
    case CardFamily::guide:        return set_up_guide(game);
    case CardFamily::healer:       return set_up_healer(game);
    case CardFamily::death:        return death_destiny_calculation(game);
    case CardFamily::faction_home: return set_up_faction_home(game, faction_homes()[entry.row]);
    case CardFamily::region:       return set_up_region(game, wild_regions[entry.row]);
    case CardFamily::landmark:     return set_up_landmark(game, landmarks[entry.row]);
    case CardFamily::crossroads:   return set_up_crossroads(game);
    case CardFamily::approach:     return set_up_approach(game);
    case CardFamily::notice:       return notices()[entry.row].set_up(game);
    case CardFamily::mystery:      return set_up_mystery(game);
    case CardFamily::place:
    case CardFamily::body:
    case CardFamily::phone:        return set_up_place(game);
    case CardFamily::container:    return set_up_container(game, containers()[entry.row]);
    case CardFamily::door:         return set_up_door(game, doors()[entry.row]);
    case CardFamily::key_item:     return set_up_relic(game.state);
    case CardFamily::supply:       return set_up_find(game, supplies()[entry.row]);
    case CardFamily::food:         return set_up_find(game, foods()[entry.row]);
    case CardFamily::reading:      return set_up_find(game, readings()[entry.row]);
    case CardFamily::gear:         return set_up_gear(game);
    case CardFamily::resurrection: return resurrect(game);
  }
  // clang-format on
}

}  // namespace

void card(Game& game) {
  clear_card(game);
  // The entry is a copy taken before set-up, which may rename the card: a grenade found with a
  // full pouch becomes a power cell. A name unknown to the catalogue has the family none, so the
  // old card is cleared but no screen is requested and no text written.
  const CardEntry entry = card_entry(game.state.card);
  if (opens_explore(entry.family, game.state.card)) game.stage.request(ScreenId::explore);
  set_up(game, entry);
}

void show_card(Game& game, std::string_view id) {
  // The id is not read after this assignment, so a set-up may freely change the field it came
  // from, such as the travel direction passed by resurrect.
  game.state.card = id;
  card(game);
}

}  // namespace orvane
