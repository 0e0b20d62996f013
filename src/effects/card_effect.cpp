/*
 * Runs the option that the player chose on the current card. card_effect clears the two
 * sub-effects, finds a pair of handlers by the card's family, or by its id where the family does
 * not decide, calls at most one of them and then saves. The handlers work on the shared game
 * state, and some hand over to another, as a failed sneak does to the fight. A null handler is
 * skipped.
 */
#include "effects/card_effect.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/notices.h"
#include "cards/wilds.h"
#include "core/save_files.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "effects/devices.h"
#include "effects/homes.h"
#include "effects/locks.h"
#include "effects/persons.h"
#include "encounters/draw.h"
#include "items/backpack.h"
#include "travel/crossroads.h"
#include "travel/day.h"

namespace orvane {
namespace {

// Declared early because ambush_stalked needs the lookup, whose tables in turn name
// ambush_stalked.
Effects effects_of(std::string_view id);

void enter(Game& game, std::string_view location) {
  game.state.location = location;
  draw_random_encounter(game);
}

void enter_place(Game& game) {
  enter(game, game.state.card);
}

// With the travel option as a template argument, each use becomes a plain function that fits an
// Effect.
template <Effect TravelOption>
void leave_crossroads(Game& game) {
  travel_cost(game);
  TravelOption(game);
}

// What "Stealth" and "Stalking" hide, and what "Got Away" has lost sight of.
void reveal(Game& game) {
  show_card(game, game.state.old_card);
}

void track_down(Game& game) {
  GameState& state = game.state;
  state.option1 = false;
  // The chance is rolled only for a creature with more than 1 health that is not being tracked
  // yet. At 1 health, or on another try while tracking, the result is false without a roll and the
  // card becomes "No Trace".
  state.track_monster =
      state.monster_health > 1 && !state.track_monster && game.random.chance(track_down_chance(state));
  if (state.track_monster) {
    state.old_monster_health = state.monster_health;
    reveal(game);
  } else {
    state.card = "No Trace";
    show_again(game, pick_text(game.random, "outcome no trace"));
  }
}

void fight_hidden_creature(Game& game) {
  fight_creature(game, game.state.old_card);
}

void sneak_past(Game& game) {
  if (game.random.chance(game.state.sneak_past_chance)) {
    draw_random_encounter(game);
  } else {
    fight_hidden_creature(game);
  }
}

// A creature's own set-up starts its fight; a person is mugged or attacked, which is always the second option.
void ambush_stalked(Game& game) {
  // Goes first because the lookup below reads state.card after it, so the order decides whose
  // options are used.
  reveal(game);
  if (const Effect hostile_option = effects_of(game.state.card).option2) hostile_option(game);
}

void answer_phone(Game& game) {
  game.play(s_heart_beat);
  game.state.option1 = false;
  show_again(game, pick_text(game.random, "outcome phone"));
}

void take_gear(Game& game) {
  if (has_free_slot(game.state)) {
    pickup_gear(game);
  } else {
    replace_gear(game);
  }
}

// The cards whose family does not say what their options do.
Effects own_effects(std::string_view id) {
  static const struct {
    std::string_view id;
    Effects effects;
  } cards[] = {
      {"Got Away", {track_down}},
      {"Slipped Out", {[](Game& game) { enter(game, "Gate"); }, rest_location}},
      {"Escaped", {[](Game& game) { enter(game, game.state.travel_direction); }, rest_location}},
      {"Looted", {nullptr, rest_location}},
      {"Camping", {nullptr, rest_location}},
      {"Stealth", {fight_hidden_creature, sneak_past}},
      {"Stalking", {ambush_stalked, reveal}},
      {"Corpse", container_effects("Corpse")},
      {"Dead Body", dead_body_effects},
  };
  // An id without a row gets two null handlers, so its options do nothing.
  const auto* row = find_row(cards, id);
  return row != nullptr ? row->effects : Effects{};
}

Effects effects_of(std::string_view id) {
  const CardEntry entry = card_entry(id);
  // clang-format off
  switch (entry.family) {
    case CardFamily::crossroads:   return {leave_crossroads<travel_option1>, leave_crossroads<travel_option2>};
    case CardFamily::region:       return {nullptr, rest_location};
    case CardFamily::landmark:     return {enter_place, landmarks[entry.row].camp ? rest_location : nullptr};
    case CardFamily::place:        return {enter_place};
    case CardFamily::faction_home: return home_effects;
    case CardFamily::trader:       return trader_effects;
    case CardFamily::bandit:       return bandit_effects;
    case CardFamily::guide:        return guide_effects;
    case CardFamily::healer:       return healer_effects;
    case CardFamily::tame:         return dogtron_effects;
    case CardFamily::body:
    case CardFamily::container:    return container_effects(id);
    case CardFamily::door:         return door_effects(id);
    case CardFamily::terminal:     return device_effects;
    case CardFamily::phone:        return {answer_phone};
    case CardFamily::gear:         return {nullptr, take_gear};
    default:                       return own_effects(id);
  }
  // clang-format on
}

}  // namespace

void card_effect(Game& game) {
  GameState& state = game.state;
  state.main_sub_effect = 0;
  state.random_sub_effect = 0;
  // Looked up before a handler runs, since handlers may change state.card, as track_down does.
  const Effects effects = effects_of(state.card);
  // Option 1 has precedence. If it is chosen but null, option 2 still runs when it is chosen as
  // well.
  if (state.player_option1 && effects.option1 != nullptr) {
    effects.option1(game);
  } else if (state.player_option2 && effects.option2 != nullptr) {
    effects.option2(game);
  }
  // Reached on every path, also when no handler ran.
  save_character_new_system(game);
}

}  // namespace orvane
