// A game that stands at a faction's merchant.
#pragma once

#include "engine/strings.h"
#include "merchant/merchants.h"
#include "merchant/screens/layout.h"
#include "support/test_game.h"

namespace orvane {

// The faction must be the id of a merchant and the category one of its own, since the rows found
// for them are used without a check for null.
class AtMerchant : public TestGame {
 public:
  static constexpr double left = merchant_layout::buy_column;
  static constexpr double right = merchant_layout::sell_column;
  // In the order of a merchant's categories, so the place of a category in that list picks its
  // button; the third is at 200.
  static constexpr Vec category_buttons[] = {{50, 575}, {130, 575}, {200, 575}, {275, 575}, {350, 575}};

  explicit AtMerchant(std::string_view faction, std::string_view category = "survival", Settings settings = {})
      : TestGame(settings) {
    give_character();
    state.card = state.travel_direction = faction;
    enter(ScreenId::bunker_merchant);
    show(category);
  }

  // Goes by the bottom line, as the player does.
  void show(std::string_view id) {
    const std::vector<Category>& categories = find_row(merchants(), state.card)->categories;
    click(category_buttons[find_row(categories, id) - categories.data()]);
    let_buttons_fade_in();
  }

  void let_buttons_fade_in() { frames(30); }

  static Vec row_at(double column, int row) { return merchant_layout::row_button(column, row).centre(); }

  // An ordinary click, which lasts several frames.
  void trade(double column, int row) {
    let_buttons_fade_in();
    hold(row_at(column, row), 8);
    frames(1);
  }

  // Coordinates must match exactly, which they do when both sides come from merchant_layout. Of
  // several texts at one point the one drawn last counts, and with none the result is empty.
  std::string text_at(Vec at) const {
    std::string found;
    for (const DrawnText& text : texts()) {
      if (text.at.x == at.x && text.at.y == at.y) found = text.text;
    }
    return found;
  }
  std::string price_at(double column, int row) const { return text_at({column, merchant_layout::row_y(row)}); }

  // Looks for fully opaque text only, and tells colours apart by their green part alone.
  bool flashes(std::string_view text, Colour colour) const {
    const DrawList& list = app.draw_list();
    for (const DrawCommand& command : list.commands) {
      const auto* drawn = std::get_if<DrawText>(&command);
      if (drawn == nullptr || drawn->opacity < 1 || list.text_of(*drawn) != text) continue;
      if (drawn->colour.green == colour.green) return true;
    }
    return false;
  }
};

}  // namespace orvane
