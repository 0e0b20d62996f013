/*
 * Draws what surrounds the rows of the merchant screen, from the currency line at the top to the
 * strip of category labels at the bottom. draw_merchant_frame takes the shown category from the
 * visit and leaves the headings to draw_column_headers, which chooses them by the category's
 * stock. The currency and backpack lines are built apart from the drawing, since the notices flash
 * the same wording.
 */
#include "merchant/screens/frame.h"

#include <algorithm>

#include "engine/strings.h"
#include "merchant/gear_offers.h"
#include "merchant/screens/layout.h"

namespace orvane {
namespace {

using namespace merchant_layout;

constexpr double header_y = 185;
// Handed out in the order of the merchant's categories, one each, so a merchant can have at most
// five.
constexpr double label_x[] = {50, 130, 200, 275, 350};
constexpr EnumArray<Currency, std::string_view, 5> currency_captions{
    {"$", "RATIONS ", "CELL ", "FUEL ", "INFORMATION "}};

// The flag to test comes as a pointer to member, so one search serves both columns. Rows with
// another kind of offer are passed over, and a category without rows gives false.
bool any_goods(const Category& category, bool GoodsOffer::*traded) {
  return std::any_of(category.rows.begin(), category.rows.end(), [traded](const OfferRow& row) {
    const auto* offer = std::get_if<GoodsOffer>(&row.offer);
    return offer != nullptr && offer->*traded;
  });
}

void draw_column_headers(const GameState& state, const Category& category, DrawList& list) {
  const auto over = [&list](double column, std::string_view text) {
    draw_text(list, text, {column, header_y}, heading(Align::centre));
  };
  const auto at_the_edges = [&list](std::string_view left, std::string_view right) {
    draw_text(list, left, {10, header_y}, heading(Align::left));
    draw_text(list, right, {390, header_y}, heading(Align::right));
  };
  switch (category.stock) {
    case Stock::ammunition:
      draw_text(list, "DMG", {damage_column, header_y}, plain(Align::centre, 0.4));
      // Ammunition shares the headings of supplies and only adds DMG to them.
      [[fallthrough]];
    case Stock::supplies:
      if (has_buy_column(category)) over(buy_column, "BUY");
      if (any_goods(category, &GoodsOffer::bought_back)) over(sell_column, "SELL");
      break;
    case Stock::lessons:
      over(buy_column, "TRAIN");
      over(sell_column, "SKILL");
      break;
    case Stock::gear:
      at_the_edges(first_role(category.rows), backpack_line(state));
      break;
    case Stock::backpack:
      at_the_edges(backpack_line(state), "SELL [CONDITION]");
      break;
    case Stock::gamble:
      break;
  }
}

}  // namespace

bool has_buy_column(const Category& category) {
  return any_goods(category, &GoodsOffer::for_sale);
}

std::string currency_line(const Visit& visit) {
  return cat("[ ", currency_captions[visit.currency], visit.balance(), " ]");
}

std::string backpack_line(const GameState& state) {
  // The size comes before the count: 3 slots counted in a backpack of 7 read 7/3.
  return cat("BACKPACK [", backpack_size, "/", state.inventory_slot_count, "]");
}

void draw_merchant_frame(const GameState& state, const Visit& visit, DrawList& list) {
  const Category& shown = visit.category();
  constexpr TextStyle faint = shadowed(Align::centre, 0.1, {0, 0}, colours::white);

  draw_text(list, currency_line(visit), currency_at, shadowed(Align::centre, 0.7));
  draw_text(list, shown.clerk.title, {320, 140}, shadowed(Align::centre, 0.7));
  draw_text(list, cat("-   -   -   -   [  ", upper_case(shown.label), "  ]   -   -   -   -"), {200, 160},
            faint.coloured(colours::orange));
  draw_column_headers(state, shown, list);
  draw_text(list, shown.footer, {200, 550}, faint.coloured(colours::olive));

  const double* x = label_x;
  for (const Category& category : visit.merchant.categories) {
    // Comparing addresses works because visit.category() points into this same vector; a copy of
    // the category would leave every label faint.
    draw_text(list, category.label, {*x++, 570}, shadowed(Align::centre, &category == &shown ? 0.8 : 0.2));
  }
}

}  // namespace orvane
