// Containers, doors and terminals: what stands between the player and what is inside.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

// A container or a door. Picking or hacking is option 1 and breaking option 2; with none of them, option 1 just opens.
struct Lock {
  std::string_view id;
  int pick_roll = 0;   // the chance is a roll from 0 to this, plus mechanics
  int hack_roll = 0;   // the same with computing
  int break_base = 0;  // the chance is this, plus the skill and the best tool carried
  std::string_view pick_caption = "lockpick.. [{chance}%]   [-1 tools] [{tools}]";
  std::string_view break_caption = "break open.. [{risk}%]   [risk destroying content]";
  bool safe = false;

  constexpr bool can_pick() const { return pick_roll > 0; }
  constexpr bool can_hack() const { return hack_roll > 0; }
  constexpr bool can_break() const { return break_base > 0; }
  constexpr bool plain() const { return !can_pick() && !can_hack() && !can_break(); }
};

std::span<const Lock> containers();
std::span<const Lock> doors();

// The container or door of that ID, or null.
const Lock* find_lock(std::string_view id);

// One of the twelve cards that offer a lockpick, and so show the count of tools.
bool is_lock_card(std::string_view id);

struct Terminal {
  std::string_view id;
  std::string_view hack_target;
  std::string_view scavenge_target;
  bool keeps_description = false;
};

inline constexpr Terminal terminals[] = {
    {"Machine", "machine memory", "machine", true},  // a beaten robot: the victory has written its text
    {"Electronic Vending Machine", "electronic vending machine", "vending machine"},
    {"Computer", "computer", "computer"},
};

void set_up_container(Game& game, const Lock& container);
void set_up_door(Game& game, const Lock& door);
void set_up_terminal(Game& game, const Terminal& terminal);

}  // namespace orvane
