/*
 * Turns a row of the lock table, or a terminal, into a card: a description, then options 1 and 2
 * with their chances. Each chance is rolled, clamped and stored in the state before its caption is
 * built, so the percentage shown is the one stored. Picking and hacking share `lockpick_level`.
 */
#include "cards/locks.h"

#include "cards/lock_chances.h"
#include "cards/options.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

constexpr int terminal_hack_roll = 40;
constexpr int terminal_scavenge_roll = 80;
// An index from 0, so the list "failed pick" needs at least four lines, and reordering it changes
// which one is replaced.
constexpr std::size_t line_replaced_on_safes = 3;

// With a roll of 0 to 20 and a skill of 15, the chance lies between 15 and 35. The clamp must come
// before the caption.
void offer_lockpick(Game& game, const Lock& lock) {
  GameState& state = game.state;
  state.lockpick_level = game.random.roll(0, lock.pick_roll) + state.player_lockpicking;
  lockpick_logic(state);
  offer_option1(state,
                fill_in(lock.pick_caption, {{"chance", cat(state.lockpick_level)}, {"tools", cat(state.tools)}}));
}

void offer_hack(Game& game, int highest_roll, std::string_view caption) {
  GameState& state = game.state;
  state.lockpick_level = game.random.roll(0, highest_roll) + state.player_hacking;
  hack_logic(state);
  offer_option1(state, cat(caption, ".. [", state.lockpick_level, "%]"));
}

// Base 30, skill 10 and a tool of 15 give a chance of 55 and a risk of 45. A sum of 95 is held at
// 85, which leaves a risk of 15.
void offer_break(GameState& state, const Lock& lock) {
  const int chance = clamp_chance(lock.break_base + state.player_breaking + break_open_bonus(state));
  state.forcelock_level = chance;
  offer_option2(state, fill_in(lock.break_caption, {{"chance", cat(chance)}, {"risk", cat(100 - chance)}}));
}

std::string failed_pick(Game& game, const Lock& lock) {
  const auto lines = text_list("failed pick");
  const std::string& line = game.random.pick(lines);
  return lock.safe && line == lines[line_replaced_on_safes] ? text_list("failed pick of a safe").front() : line;
}

// The lack of tools is checked first, so a lock that can only be picked shows that line even after
// a failed attempt. Locks that can also be broken go on to the other texts.
std::string description(Game& game, const Lock& lock, std::string_view subject) {
  if (lock.can_pick()) {
    if (!lock.can_break() && game.state.tools < 1) return "I don't have tools to crack open the safe..";
    if (game.state.locker_description == 1) return failed_pick(game, lock);
  }
  return pick_text(game.random, cat(subject, " ", lock.id));
}

void set_up_lock(Game& game, const Lock& lock, std::string_view subject) {
  GameState& state = game.state;
  state.card_description = description(game, lock, subject);
  if (lock.plain()) offer_option1(state, cat("open ", lock.id, ".."));
  // Without tools, option 1 is not offered here, though breaking may still be.
  if (lock.can_pick() && state.tools >= 1) offer_lockpick(game, lock);
  if (lock.can_hack()) offer_hack(game, lock.hack_roll, "hack open");
  if (lock.can_break()) offer_break(state, lock);
}

}  // namespace

void set_up_container(Game& game, const Lock& container) {
  set_up_lock(game, container, "container");
}

void set_up_door(Game& game, const Lock& door) {
  set_up_lock(game, door, "door");
}

void set_up_terminal(Game& game, const Terminal& terminal) {
  GameState& state = game.state;
  state.scavenge_quest_item = false;
  if (!terminal.keeps_description) {
    const std::string list = cat("terminal ", terminal.id);
    state.card_description = cat(text_list(list + " lead-in").front(), " ", pick_text(game.random, list));
  }
  // Fills `lockpick_level`, while scavenging has a field of its own, so both chances stand side by
  // side on the card.
  offer_hack(game, terminal_hack_roll, cat("hack into ", terminal.hack_target));
  state.scavenge_level = clamp_chance(game.random.roll(0, terminal_scavenge_roll) + state.player_hacking);
  offer_option2(state, cat("scavenge the ", terminal.scavenge_target, ".. [", state.scavenge_level, "%]"));
}

}  // namespace orvane
