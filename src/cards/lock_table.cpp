/*
 * Holds the tables of containers and doors and finds a row in them by ID. The numbers in a row
 * decide what its card offers: a roll or base above 0 switches that option on, and a row that
 * gives only an ID can simply be opened. Captions are templates, filled in when the card is set
 * up.
 */
#include "cards/locks.h"

namespace orvane {
namespace {

// The names in braces must match the inserts that `offer_lockpick` passes, which are `chance` and
// `tools`.
constexpr std::string_view close_pick_caption = "lockpick.. [{chance}%]  [-1 tools] [{tools}]";
constexpr std::string_view door_break_caption = "break open.. [{chance}% get detected]";

// clang-format off
constexpr Lock container_table[] = {
    // Open to anyone.
    {"Dumpster"}, {"Suitcase"}, {"Trunk"}, {"Bag"},
    {"Backpack"}, {"Duffle Bag"}, {"Drop Bag"}, {"Toolbox"},
    {"Doctors Bag"}, {"Cooler"}, {"Picnic Basket"}, {"Lunch Box"},
    {"Folding Desk"}, {"Military Box"}, {"Heavy Military Box"}, {"Ammunition Box"},
    {"Heavy Ammunition Box"}, {"Military Crate"}, {"Heavy Military Crate"}, {"Military Drawer"},
    {"Storage Trunk"}, {"Cabinet"}, {"Cupboard Cabinet"}, {"Dresser"},
    {"Wardrobe"}, {"Bedside Drawer"}, {"Hamper"}, {"Laundry Machine"},
    {"Kitchen Cabinet"}, {"Kitchen Cupboard"}, {"Refrigerator"}, {"Oven"},
    {"Microwave Oven"}, {"Desk"}, {"File Cabinet"}, {"File Drawer"},
    {"Document Cabinet"}, {"Notery Cabinet"}, {"Parts Cabinet"}, {"Tools Drawer"},
    {"School Desk"}, {"Trash Can"}, {"Fire Safety Cabinet"}, {"Medicine Cabinet"},
    {"Sarcophagus"},
    // Locked.
    {.id = "Briefcase", .pick_roll = 30, .break_base = 30},
    {.id = "Chest Box", .pick_roll = 20, .break_base = 30},
    {.id = "Chest", .pick_roll = 20, .break_base = 30,
     .break_caption = "Break open [{risk}%]   [Risk destroying content]"},
    {.id = "Footlocker", .pick_roll = 20, .break_base = 20, .pick_caption = close_pick_caption},
    {.id = "Bureau", .pick_roll = 30, .break_base = 30},
    {.id = "Tools Cabinet", .pick_roll = 30, .break_base = 20},
    {.id = "Locker", .pick_roll = 20, .break_base = 20,
     .pick_caption = "lockpick.. [{chance}%]   [ -1 tools] [{tools}]"},
    {.id = "Vending Machine", .pick_roll = 30, .break_base = 30, .pick_caption = close_pick_caption,
     .break_caption = "break open.. [{risk}%]  [risk destroying content]"},
    {.id = "Safe Box", .pick_roll = 20, .break_base = 10,
     .pick_caption = "lockpick.. [{chance}%]   [-1 Tools] [{tools}]",
     .break_caption = "break open.. [{risk}% risk destroying content]", .safe = true},
    {.id = "Safe", .pick_roll = 10, .pick_caption = close_pick_caption, .safe = true},
    {.id = "Electronic Safe", .hack_roll = 10},
    // Nailed shut.
    {.id = "Wooden Crate", .break_base = 30},
    {.id = "Shipping Crate", .break_base = 30},
    {.id = "Urn", .break_base = 30},
    {.id = "Coffin", .break_base = 30},
    {.id = "Occultic Container", .break_base = 30},
    {.id = "Large Occultic Container", .break_base = 30},
};
// clang-format on

constexpr Lock door_table[] = {
    {.id = "Wooden Door", .pick_roll = 40, .break_base = 30, .break_caption = door_break_caption},
    {.id = "Metal Door", .pick_roll = 30, .break_base = 20, .break_caption = door_break_caption},
    {.id = "Security Door", .hack_roll = 20},
    {.id = "Sealed Entrance", .break_base = 20, .break_caption = door_break_caption},
    {.id = "Heavy Sealed Entrance", .break_base = 5, .break_caption = door_break_caption},
};

}  // namespace

// The span refers to a table with static storage, so callers may keep it, and pointers to its
// rows, for as long as the program runs.
std::span<const Lock> containers() {
  return container_table;
}

std::span<const Lock> doors() {
  return door_table;
}

// Doors are searched first, so a door would win if an ID stood in both tables; as they are, the
// two share none. The result points into a table and must not be freed.
const Lock* find_lock(std::string_view id) {
  const Lock* door = find_row(door_table, id);
  return door != nullptr ? door : find_row(container_table, id);
}

// Only `pick_roll` counts here. "Safe" qualifies, while "Electronic Safe", which is hacked, and
// "Wooden Crate", which is broken open, do not. An ID in neither table gives false.
bool is_lock_card(std::string_view id) {
  const Lock* lock = find_lock(id);
  return lock != nullptr && lock->can_pick();
}

}  // namespace orvane
