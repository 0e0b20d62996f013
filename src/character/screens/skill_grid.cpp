/*
 * Lays out the skills from one constant table, whose member pointers fetch each value from the
 * state passed in. Every row, including the single ones of draw_framed_value, ends in draw_cell,
 * which puts the label to the left of the column's x and the framed value to the right.
 */
#include "character/screens/skill_grid.h"

#include "character/skills.h"
#include "engine/strings.h"
#include "ui/frames.h"

namespace orvane {
namespace {

struct Column {
  double x;  // where the label ends and the frame begins
  double value_x;
  std::string_view frame;
};

constexpr Column left{60, 82, "[    ]"};
constexpr Column middle{205, 229, "[     ]"};
constexpr Column right{345, 367, "[    ]"};

// y counts from the top of the grid in steps of 16; the unused step at 48 parts the upper three
// rows from the lower two.
struct Cell {
  Column column;
  double y;
  std::string_view label;
  Skill skill;
  std::string_view before;
  std::string_view after;
  bool dim = false;  // drawn in the shadow's colour
};

constexpr Cell cells[] = {
    {left, 0, "MELEE", skills::melee_hit, "+", ""},
    {left, 16, "crit", skills::melee_critical, "", "%", true},  // true: a dim label
    {left, 32, "++dmg", skills::melee_damage, "+", "", true},
    {left, 64, "GUNS", skills::gun_hit, "+", ""},
    {left, 80, "crit", skills::gun_critical, "", "%", true},
    {middle, 0, "mechanics", skills::mechanics, "+", "%"},
    {middle, 16, "computing", skills::computing, "+", "%"},
    {middle, 32, "repair", skills::repair, "+", "%"},
    {middle, 64, "break open", skills::break_open, "+", "%"},
    {middle, 80, "reload", skills::reload, "+", "%"},
    {right, 0, "medicine", skills::medicine, "+", ""},
    {right, 16, "outdoors", skills::outdoors, "+", ""},
    {right, 32, "speech", skills::speech, "+", "%"},
    {right, 64, "stealth", skills::stealth, "+", "%"},
    {right, 80, "run away", skills::run_away, "+", "%"},
};

constexpr TextStyle text{.font = fonts::description_small};

void draw_cell(DrawList& list, const Column& column, double y, std::string_view label, const TextStyle& label_style,
               std::string_view value) {
  draw_text(list, label, {column.x, y}, label_style.aligned(Align::right));
  // The frame is twice as wide as the distance to value_x, which puts its middle there: in the
  // left column 2 * (82 - 60) = 44 units, from 60 to 104.
  draw_in_frame(list, value, {column.x, y}, 2 * (column.value_x - column.x), text, column.frame);
}

}  // namespace

void draw_skill_grid(const GameState& state, DrawList& list, double top, const SkillGridLook& look) {
  for (const Cell& cell : cells) {
    Column column = cell.column;
    if (!look.frame.empty()) column.frame = look.frame;
    TextStyle label = text;
    if (cell.dim) {
      label.colour = colours::olive;
      if (!look.shadowed_dim_labels) label.shadow = std::nullopt;
    }
    // Headings are recognised by their skill, not by their label.
    if (cell.skill == skills::melee_hit || cell.skill == skills::gun_hit) label.font = look.headings;
    // A reload of 12 reads +12%, and a melee critical of 5 reads 5%.
    draw_cell(list, column, top + cell.y, cell.label, label, cat(cell.before, state.*cell.skill, cell.after));
  }
}

// y is a place on the screen here, not an offset from the top of a grid.
void draw_framed_value(DrawList& list, std::string_view label, int value, double y) {
  draw_cell(list, right, y, label, text, cat(value));
}

}  // namespace orvane
