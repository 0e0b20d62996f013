/*
 * Decides what an opened container yields and moves on to that card. One roll over the container's
 * row selects a bucket, and a second roll selects a card from its pool; both are kept in the
 * state. A creature is passed to fight_creature, any other find is simply shown, and a roll of 1
 * gives "Empty" or, in some safes, the wanted relic.
 */
#include "effects/search.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/relics.h"
#include "effects/container_contents.h"
#include "effects/persons.h"

namespace orvane {
namespace {

constexpr int nothing_inside = 1;

int highest_roll(const Contents& contents) {
  int highest = nothing_inside;
  for (const Bucket& bucket : contents.buckets) highest += bucket.rolls;
  return highest;
}

// Null for the roll that finds nothing.
const Bucket* bucket_of(const Contents& contents, int roll) {
  if (roll == nothing_inside) return nullptr;
  // Holds the highest roll covered so far. Buckets with 3 and 2 rolls take 2 to 4 and 5 to 6, and
  // one with 0 rolls is never chosen.
  int last = nothing_inside;
  for (const Bucket& bucket : contents.buckets) {
    last += bucket.rolls;
    if (roll <= last) return &bucket;
  }
  return nullptr;
}

// A safe that would be empty holds the relic that the Bunker is waiting for. Nobody keeps an egg in one.
bool holds_wanted_relic(const GameState& state) {
  const Mission& mission = state.mission[Giver::bunker];
  return is_one_of(state.card, {"Safe", "Electronic Safe"}) && !mission.key_item &&
         is_one_of(mission.quest, bunker_relics) && mission.quest != "Drake Egg";
}

void draw_from(Game& game, const Bucket& bucket) {
  GameState& state = game.state;
  state.random_sub_effect = game.random.roll(1, static_cast<int>(bucket.pool.size()));
  // The stored roll counts from 1, the pool from 0.
  const std::string_view found = bucket.pool[static_cast<std::size_t>(state.random_sub_effect - 1)];
  state.old_card = found;
  if (is_creature(found)) {
    fight_creature(game, found);
  } else {
    show_card(game, found);
  }
}

}  // namespace

void search_container(Game& game, const Sound* opening_sound) {
  GameState& state = game.state;
  const Contents& contents = *find_row(all_contents(), state.card);
  state.main_sub_effect = game.random.roll(1, highest_roll(contents));
  const Bucket* bucket = bucket_of(contents, state.main_sub_effect);
  // Returns ahead of the opening sound, so that sound is not played for the relic.
  if (bucket == nullptr && holds_wanted_relic(state)) return show_card(game, state.mission[Giver::bunker].quest);
  if (opening_sound != nullptr) game.play(*opening_sound);
  if (bucket == nullptr) return show_card(game, "Empty");
  draw_from(game, *bucket);
}

}  // namespace orvane
