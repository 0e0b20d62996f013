#include "effects/locks.h"

#include "cards/card.h"
#include "cards/lock_chances.h"
#include "cards/locks.h"
#include "cards/monsters.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "effects/search.h"
#include "encounters/draw.h"

namespace orvane {
namespace {

// A container opens to the same sound either way, unless the row names another for force.
constexpr struct OpeningSounds {
  std::string_view id;
  const Sound* opened = nullptr;
  const Sound* forced = opened;
  const Sound* destroyed = forced;
} opening_sounds[] = {
    {"Briefcase", &s_open_bag},
    {"Chest Box", &s_open_door},
    {.id = "Chest", .opened = &s_open_door, .destroyed = nullptr},
    {"Footlocker", &s_open_door},
    {"Bureau", &s_open_door},
    {"Tools Cabinet", &s_open_metal2},
    {"Tools Drawer", &s_open_metal},
    {"Locker", &s_open_door, &s_open_metal2},
    {"Vending Machine", &s_open_door},
    {"Safe", &s_open_door},
    {"Electronic Safe", &s_open_door},
    {"Safe Box", &s_open_wooden},
};

OpeningSounds sounds_of(std::string_view container) {
  const OpeningSounds* row = find_row(opening_sounds, container);
  return row != nullptr ? *row : OpeningSounds{};
}

// A lock that opens forgets its failed picks, or the next lock would tell of them.
bool opens(Game& game, int chance) {
  if (!game.random.chance(chance)) return false;
  game.state.locker_description = 0;
  return true;
}

// A failed pick sets the card up anew, with a new chance for as long as the tools last.
bool pick_lock(Game& game) {
  lockpick_consume(game);
  lockpick_logic(game.state);
  if (opens(game, game.state.lockpick_level)) return true;
  game.state.locker_description = 1;
  card(game);
  return false;
}

// A hack costs nothing, and there is only one try.
bool hack_lock(Game& game, std::string_view failure_texts) {
  hack_logic(game.state);
  if (opens(game, game.state.lockpick_level)) return true;
  game.state.option1 = false;
  show_again(game, pick_text(game.random, failure_texts));
  return false;
}

void pass_door(Game& game) {
  game.play(s_open_door);
  draw_random_encounter(game);
}

void pick_door(Game& game) {
  if (pick_lock(game)) pass_door(game);
}

void hack_door(Game& game) {
  if (hack_lock(game, "outcome door stays shut")) {
    pass_door(game);
  } else {
    game.play(game.looks.pick(zap_sfx));
  }
}

void break_door(Game& game) {
  // What has no lock to pick is walled up.
  game.play(find_lock(game.state.card)->can_pick() ? s_open_door : s_break_rock);
  game.state.locker_description = 0;  // the door is left behind either way; failing only makes noise
  if (game.random.chance(game.state.forcelock_level)) {
    draw_random_encounter(game);
  } else {
    fail_break_open_door(game);
  }
}

void open_container(Game& game) {
  search_container(game, sounds_of(game.state.card).opened);
}

void pick_container(Game& game) {
  if (pick_lock(game)) open_container(game);
}

void hack_container(Game& game) {
  if (hack_lock(game, "outcome safe stays shut")) open_container(game);
}

void break_container(Game& game) {
  const OpeningSounds sounds = sounds_of(game.state.card);
  if (opens(game, game.state.forcelock_level)) return search_container(game, sounds.forced);
  if (sounds.destroyed != nullptr) game.play(*sounds.destroyed);
  show_card(game, "Destroyed");
}

Effects ways_through(const Lock& lock, Effect pick, Effect hack, Effect force) {
  Effects effects;
  if (lock.can_pick()) effects.option1 = pick;
  if (lock.can_hack()) effects.option1 = hack;
  if (lock.can_break()) effects.option2 = force;
  return effects;
}

}  // namespace

Effects door_effects(std::string_view door) {
  return ways_through(*find_lock(door), pick_door, hack_door, break_door);
}

Effects container_effects(std::string_view container) {
  const Lock* lock = find_lock(container);
  if (lock == nullptr || lock->plain()) return {open_container};
  return ways_through(*lock, pick_container, hack_container, break_container);
}

}  // namespace orvane
