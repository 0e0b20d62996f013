/*
 * Writes the words and numbers of the backpack from the game state, which it only reads.
 * draw_equipment_inventory runs the helpers down the page: role headings, counts, slot rows, found
 * gear and the bottom line. Rows and headings take their places from row_area and role_headers,
 * which the buttons and plates of the screen use as well, so a change there moves both together.
 * Whether a fight runs and whether gear is being replaced decide which hints, found row and bottom
 * line appear.
 */
#include "items/screens/backpack_page.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/strings.h"
#include "item_panel/panel.h"
#include "items/backpack.h"
#include "items/care.h"
#include "items/catalogue.h"
#include "items/equipping.h"
#include "ui/frames.h"

namespace orvane {
namespace {

using namespace backpack_page;

constexpr TextStyle plain{.font = fonts::description_small, .shadow = std::nullopt};
constexpr TextStyle rule{
    .font = plain.font, .align = Align::centre, .shadow = Shadow{colours::olive, {0, 0}}, .opacity = 0.4, .room = 388};
constexpr TextStyle hint{.font = plain.font, .shadow = Shadow{colours::black, {0, 0}}, .opacity = 0.7};

// The good is a pointer to a member of the game state, so that one loop can read every counter in
// a table.
struct Count {
  std::string_view label;
  Good good;
  double y;
};
constexpr Count supply_counts[] = {{"cell", goods::cell, 98}, {"fuel", goods::fuel, 114}, {"tools", goods::tools, 130}};
// The step from 74 to 98 puts the last three on the same lines as cell, fuel and tools at the
// other side.
constexpr Count ammunition_counts[] = {{"9mm", goods::mm9, 10},          {".45 acp", goods::acp45, 26},
                                       {"12-gauge", goods::gauge12, 42}, {"7.62 cal", goods::cal762, 58},
                                       {".50 cal", goods::cal50, 74},    {"40mm gr", goods::mm40, 98},
                                       {"rocket", goods::rocket, 114},   {"grenade", goods::grenade, 130}};

// A heading appears only while some slot holds an item of its kind. It is bright when the role is
// filled and faint when such an item is merely carried.
void draw_role_headers(const GameState& state, DrawList& list) {
  for (const RoleHeader& header : role_headers) {
    if (!carries_kind(state, header.role)) continue;
    draw_text(list, header.text, {header.marker.centre().x, header.marker.y + 3},
              plain.aligned(Align::centre).at_opacity(role_filled(state, header.role) ? 0.8 : 0.2));
  }
}

void draw_counts(const GameState& state, DrawList& list, std::span<const Count> counts, double label_x,
                 const TextStyle& label, double frame_x) {
  for (const Count& count : counts) {
    const int held = state.*count.good;
    // A count of zero leaves a gap, since each entry keeps its own height and the others don't
    // move up.
    if (held <= 0) continue;
    draw_text(list, count.label, {label_x, count.y}, label);
    // Grenades alone are shown against their limit, as in "2/5".
    draw_in_frame(list, count.good == goods::grenade ? cat(held, "/", state.grenade_max) : cat(held),
                  {frame_x, count.y}, 50, plain.at_opacity(0.7));
  }
}

// The name has 170 of room from 88 and so ends by 258. The text beside it has 118 leftwards from
// 382 and so starts no earlier than 264, which keeps the two apart.
void draw_row(DrawList& list, int row, std::string_view name, std::string_view beside, std::string_view below) {
  const double top = row_area(row).y;
  draw_text(list, cat(kind_tag(name), name), {88, top + 3}, plain.at_opacity(0.7).within(170));
  draw_text(list, beside, {382, top + 3}, plain.at_opacity(0.7).aligned(Align::right).within(118));
  draw_text(list, cat("  ", below), {88, top + 22}, plain.at_opacity(0.4).within(294));
}

void draw_hint(DrawList& list, int row, std::string_view text, double drop = 0) {
  draw_text(list, text, {16, row_area(row).y + 4 + drop}, hint);
}

// The order of the tests matters: a fight hides the repair hint even for an item that could be
// repaired. The lower limit of 1 matches add_rows, which gives a more worn slot neither button nor
// bar.
std::string_view slot_hint(const GameState& state, const BackpackSlot& slot) {
  if (slot.empty()) return "";
  if (fight_running(state)) return " SWITCH";
  return slot.condition >= 1 && can_repair(state, slot.condition) ? "REPAIR" : " CON.";
}

void draw_slots(const GameState& state, DrawList& list) {
  // With nothing carried this line stands in for all the rows. Below, slots are counted from 1.
  if (items_carried(state) == 0) return draw_text(list, "- bum life..", {262, 300}, plain.at_opacity(0.4));
  for (int row = 1; row <= backpack_size; ++row) {
    const BackpackSlot& slot = state.player_inventory_slot[row];
    draw_row(list, row, slot.name, slot.description1, slot.description2);
    draw_hint(list, row, slot_hint(state, slot));
  }
}

// The found row has no slot behind it. Its name is the current card, and its two descriptions are
// worked out here, where the slots have theirs stored. Its area starts at 176 + 50 * 7 = 526, just
// under the rule at 515.
void draw_found_row(const GameState& state, DrawList& list) {
  draw_text(list, "-   -   -   -   -   -   -   -   -   -   -   -   -   -   -", {200, 515}, rule);
  draw_hint(list, found_row, "FOUND");
  draw_hint(list, found_row, "REPLACE", 18);
  const PanelLines lines = panel_lines(state, state.card);
  draw_row(list, found_row, state.card, lines.description1, lines.description2);
}

std::string bottom_line(const GameState& state) {
  if (replace_mode(state)) return fight_running(state) ? "" : "-  [ select the gear you wish to replace.. ]  -";
  if (fight_running(state)) {
    // Dividing by 2.0 keeps the half until floor_int drops it: a player_reload of 25 gives 32.5
    // and shows 32%.
    return cat("-  -  -  [ ", floor_int((state.player_reload + 40) / 2.0),
               "% avoid damage when switching weapon ]  -  -  -");
  }
  return items_carried(state) == 0 ? "-  -  -  [ you have no gear.. poor bum.. ]  -  -  -"
                                   : "-  -  -  [ equip gear by selecting it.. ]  -  -  -";
}

}  // namespace

// A name that find_item doesn't know counts as no match, which the null test allows for.
bool carries_kind(const GameState& state, EquipmentKind kind) {
  return std::any_of(state.player_inventory_slot.begin(), state.player_inventory_slot.end(), [kind](const auto& slot) {
    const Item* item = slot.empty() ? nullptr : find_item(slot.name);
    return item != nullptr && item->kind == kind;
  });
}

bool shows_found_row(const GameState& state) {
  return state.pickup_bottom_information && replace_mode(state) && !fight_running(state);
}

void draw_equipment_inventory(const GameState& state, DrawList& list) {
  draw_role_headers(state, list);
  draw_counts(state, list, supply_counts, 16, plain, 62);
  draw_counts(state, list, ammunition_counts, 336, plain.aligned(Align::right).at_opacity(0.4), 338);
  draw_text(list, "-   -   -   -   [  INVENTORY  ]   -   -   -   -", {200, 153}, rule);
  draw_slots(state, list);
  if (shows_found_row(state)) draw_found_row(state, list);
  draw_text(list, bottom_line(state), {200, 575}, rule);
}

}  // namespace orvane
