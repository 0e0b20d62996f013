/*
 * Fills the rows of the shown category. For each row, draw_merchant_rows puts the purchase price
 * on the left and the sale price on the right where the trade is offered, and RowPainter, visiting
 * the offer, writes what lies between in the form its kind needs. Nothing is kept from one row or
 * frame to the next.
 */
#include "engine/strings.h"
#include "item_panel/panel.h"
#include "merchant/gear_offers.h"
#include "merchant/screens/frame.h"
#include "merchant/screens/layout.h"
#include "trade/trade.h"

namespace orvane {
namespace {

using namespace merchant_layout;

constexpr std::string_view separator_line = "-   -   -   -   -   -   -   -   -   -   -   -   -   -";
// Prices are centred on their column, so a limit of 60 keeps them inside the 64 wide row_button
// there.
constexpr TextStyle price_style = plain(Align::centre, 0.7).within(60);

// What a row says between its two prices.
struct RowPainter {
  const GameState& state;
  const Category& category;
  DrawList& list;
  double y;

  void operator()(std::monostate /*empty*/) const {}

  void operator()(const GoodsOffer& offer) const {
    const int count = state.*offer.good;
    // A row is faint when the player has none of the good, and also at a full pouch if the offer
    // asks for that.
    const bool dim = count <= 0 || (offer.dims_when_full && pouch_full(state, offer));
    std::string label = cat("[", count, "] ", offer.name);
    if (offer.good == goods::grenade) label += cat("[", state.grenade_max, "]");

    if (offer.for_sale) draw_text(list, cat("(+", offer.batch, ")"), {75, y}, plain(Align::left, 0.3));
    // The whole category decides the indent, not this offer, so labels stay aligned where a single
    // row is not for sale.
    draw_text(list, label, {has_buy_column(category) ? 106.0 : 26.0, y}, plain(Align::left, dim ? 0.3 : 0.8));
    if (offer.ammunition != nullptr) {
      draw_text(list, damage_text(ammunition_damage(state, *offer.ammunition)), {damage_column, y},
                plain(Align::centre, 0.7));
    }
    if (sale_offered(state, offer)) {
      draw_text(list, cat("(-", units_sold(state, offer), ")"), {324, y}, plain(Align::right, 0.3));
    }
  }

  void operator()(const GearOffer& offer) const {
    draw_text(list, name_line(offer), {75, y - 7}, plain(Align::left, 0.8));
    draw_text(list, details_line(state, offer), {85, y + 8}, plain(Align::left, 0.4));
  }

  void operator()(const RoleHeading& role) const { draw_text(list, role.text, {10, y + 5}, heading(Align::left)); }

  void operator()(const Lesson& lesson) const {
    const LessonKind& kind = lesson.kind;
    if (purchase_offered(state, lesson)) {
      draw_text(list, cat("increase skill +", kind.step, kind.unit), {76, y}, plain(Align::left, 0.6));
    } else {
      // Takes the place of the price, which draw_merchant_rows leaves out under the same
      // condition.
      draw_text(list, "MAX", {buy_column, y}, price_style);
    }
    draw_text(list, cat(lesson.word, " [ ", state.*lesson.skill, kind.unit, " ]"), {384, y}, plain(Align::right, 0.8));
  }

  void operator()(const SlotOffer& offer) const {
    const BackpackSlot& slot = state.player_inventory_slot[offer.slot];
    // Both lines end at 324, as 20 + 304 and 35 + 289. A sale price, at most 60 wide around 360,
    // starts at 330, so they never meet.
    draw_text(list, cat(kind_tag(slot.name), slot.name, "    ", slot.description1), {20, y - 7},
              plain(Align::left, 0.8).within(304));
    draw_text(list, slot.description2, {35, y + 8}, plain(Align::left, 0.4).within(289));
  }
};

}  // namespace

void draw_merchant_rows(const GameState& state, const Visit& visit, DrawList& list) {
  const std::string_view letter = price_letter(visit.currency);
  // Rows count from 1, as row_y expects: row 1 lies at 220 and row 3 at 300.
  for (int row = 1; row <= merchant_rows; ++row) {
    const auto& [offer, separator] = visit.category().rows[row];
    const double y = row_y(row);
    if (purchase_offered(state, offer)) {
      draw_text(list, cat(letter, purchase_price(state, visit.currency, offer)), {buy_column, y}, price_style);
    }
    std::visit(RowPainter{state, visit.category(), list, y}, offer);
    if (sale_offered(state, offer)) {
      draw_text(list, cat("+", letter, sale_proceeds(state, visit.currency, offer)), {sell_column, y}, price_style);
    }
    if (separator) {
      // The separator's value is its distance from the row's y.
      draw_text(list, separator_line, {200, y + *separator}, plain(Align::centre, 0.3).coloured(colours::olive));
    }
  }
}

}  // namespace orvane
