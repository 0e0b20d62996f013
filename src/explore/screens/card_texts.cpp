/*
 * Draws the words below a card's picture. `add_card_texts` prepares the backpack count and the
 * comparison bars once, then registers a draw callback that reads the state afresh whenever it
 * runs. A plain card shows its description; weapons and armour show the found piece above the
 * separator and the carried one below it.
 */
#include "explore/screens/card_texts.h"

#include "engine/strings.h"
#include "items/backpack.h"
#include "items/screens/screens.h"
#include "ui/drawing.h"
#include "ui/layers.h"

namespace orvane {
namespace {

constexpr TextStyle line{.align = Align::centre, .shadow = Shadow{.offset = {0, 0}}, .room = 380};
constexpr TextStyle details = line.coloured(colours::olive);

bool shows_backpack(const GameState& state) {
  return state.card_type != CardType::plain || state.card == "Picked Up";
}

void draw_separator(DrawList& list, double y) {
  draw_text(list, "-   -   -   -   -   -   -   -   -   -   -", {200, y},
            {.align = Align::centre, .colour = colours::olive, .opacity = 0.2});
}

void draw_description(const GameState& state, DrawList& list) {
  TextStyle style = line;
  style.wrap = 370;
  draw_text(list, state.card_description, {200, 315}, style);
  draw_separator(list, 384);
}

void draw_weapons(const GameState& state, DrawList& list) {
  // A melee weapon has its details alone, raised to the line at 315 where other weapons have their
  // name, so `weapon_found` is not drawn for it. The carried half below is the same for both.
  if (state.card_type == CardType::melee_weapon) {
    draw_text(list, state.weapon_found_details, {200, 315}, details.at_opacity(0.6));
  } else {
    draw_text(list, state.weapon_found, {200, 315}, line);
    draw_text(list, state.weapon_found_details, {200, 337}, details.at_opacity(0.8));
  }
  draw_text(list, state.weapon_type_armed, {200, 377}, line);
  draw_text(list, state.weapon_armed, {200, 397}, line);
  draw_text(list, state.weapon_armed_details, {200, 417}, details.at_opacity(0.45));
}

void draw_armours(const GameState& state, DrawList& list) {
  draw_text(list, state.armor_found, {200, 315}, line);
  draw_text(list, state.armor_found_details, {200, 335}, details.at_opacity(0.8));
  draw_text(list, "[ARMOR]", {200, 377}, {.align = Align::centre});
  draw_text(list, state.armor_armed, {200, 397}, line);
  draw_text(list, state.armor_armed_details, {200, 417}, details.at_opacity(0.4));
}

// What was found stands above the separator, what is carried in its place below.
void draw_comparison(const GameState& state, DrawList& list) {
  constexpr TextStyle label = line.aligned(Align::left).at_opacity(0.2);
  draw_text(list, "CONDITION", {28, 292}, label);
  // The lower label depends on the role being filled, so an empty one has no condition to name.
  if (role_filled(state, state.display_condition)) draw_text(list, "CONDITION", {28, 377}, label);
  draw_separator(list, 357);
  // Armour is the one type told apart here; any other type that is not plain goes to
  // `draw_weapons`.
  state.card_type == CardType::armour ? draw_armours(state, list) : draw_weapons(state, list);
}

void draw_card_texts(const GameState& state, DrawList& list) {
  draw_text(list, state.card, {200, 283},
            {.font = fonts::card_name, .align = Align::centre, .shadow = Shadow{.offset = {2, 2}}, .opacity = 0.7});
  state.card_type == CardType::plain ? draw_description(state, list) : draw_comparison(state, list);
  if (shows_backpack(state)) {
    draw_text(list, cat("BACKPACK [", backpack_size, "/", state.inventory_slot_count, "]"), {390, 10},
              {.align = Align::right, .shadow = Shadow{.offset = {0, 1}}, .opacity = 0.3});
  }
}

}  // namespace

void add_card_texts(Game& game) {
  // Nothing on this screen changes the backpack without opening it anew.
  if (shows_backpack(game.state)) count_inventory(game);
  add_comparison_bars(game);
  // The label takes its number from `inventory_slot_count` and does no counting itself, which is
  // why the count comes before the callback is registered.
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_card_texts(game.state, list); });
}

}  // namespace orvane
