#include "encounters/draw.h"

#include "cards/card.h"
#include "cards/options.h"
#include "encounters/checks.h"
#include "encounters/pools.h"
#include "items/equipment_stats.h"
#include "travel/day.h"

namespace orvane {
namespace {

constexpr int early_arrival_steps = 4;

struct Attempt {
  bool rejected = false;
  int random_main = 0;  // the group roll
  int random_sub = 0;   // the entry roll
};

Attempt deal(Game& game, const std::vector<Group>& groups, int group_roll) {
  for (const Group& group : groups) {
    if (group_roll > group.values.high) continue;
    const int entry = game.random.roll(1, static_cast<int>(group.cards.size()));
    const bool shown = check_and_show(game, group.kind, group.cards[static_cast<std::size_t>(entry - 1)]);
    const bool mirrored = group.entry_mirrored && group.kind != GroupKind::person;
    return {.rejected = !shown, .random_main = group_roll, .random_sub = mirrored ? entry : 0};
  }
  return {};
}

Attempt reach_crossroads(Game& game, int group_roll) {
  game.state.bunker_counter = 0;
  // Every step of so short a journey arrives, so a rejection would repeat for ever.
  if (game.state.days_arrival <= 1) {
    accept_card(game, "Wasteland");
    return {};
  }
  return {.rejected = !check_and_show(game, GroupKind::find, "Wasteland"), .random_main = group_roll};
}

// Every attempt counts as a step, so rejected cards shorten a journey.
Attempt step_on_the_road(Game& game) {
  GameState& state = game.state;
  int group_roll = game.random.roll(1, 8);
  const int steps_left = state.days_arrival - ++state.bunker_counter;
  if (steps_left <= 0) return reach_crossroads(game, 0);
  if (group_roll == 1) {
    if (steps_left <= early_arrival_steps) return reach_crossroads(game, group_roll);
    group_roll = 2;
  }
  const Road* road = find_row(roads(), state.travel_direction);
  return road != nullptr ? deal(game, road->groups, group_roll) : Attempt{};
}

// Empty when the slot has nothing to show.
std::string_view special_card(const GameState& state, const SpecialSlot& slot) {
  const Mission& mission = state.mission[slot.giver];
  for (const std::string_view relic : slot.relics) {
    if (relic == mission.quest && !mission.key_item) return relic;
  }
  return slot.looted ? "Looted" : "";
}

Attempt search_the_place(Game& game) {
  const GameState& state = game.state;
  const LocationBlock* block = location_block(state.location);
  if (block == nullptr) return {};

  // Whoever is revived before a region that never runs out does not walk straight in on its relic.
  const bool slot_closed = block->slot.values == 0 || (!block->slot.looted && state.old_card == state.travel_direction);
  const int first_group = block->groups.front().values.low;
  int group_roll = game.random.roll(slot_closed ? first_group : 1, block->groups.back().values.high);
  if (group_roll < first_group) {
    if (const std::string_view special = special_card(state, block->slot); !special.empty()) {
      show_card(game, special);
      return {.random_main = group_roll};
    }
    group_roll = first_group;
  }
  return deal(game, block->groups, group_roll);
}

Attempt attempt_draw(Game& game) {
  GameState& state = game.state;
  withdraw_options(state);
  state.player_option1 = false;
  state.player_option2 = false;
  state.battle = false;
  travel_wasteland_cost(game);
  equipment_stats(game);
  return state.location == "Wasteland" ? step_on_the_road(game) : search_the_place(game);
}

}  // namespace

void draw_random_encounter(Game& game) {
  // Whatever was being tracked has been left behind, and its wounds must not pass to the next of its kind.
  game.state.track_monster = false;

  Attempt first = attempt_draw(game);
  if (first.rejected) {
    first = {};
    while (attempt_draw(game).rejected) {
    }
  }
  if (game.settings.testing()) {
    game.state.main_sub_card = first.random_main;
    game.state.random_sub_card = first.random_sub;
  }
}

void draw_random_wasteland(Game& game) {
  if (game.state.location == "Wasteland" && step_on_the_road(game).rejected) draw_random_encounter(game);
}

}  // namespace orvane
