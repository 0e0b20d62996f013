#include <algorithm>

#include "items/backpack.h"
#include "items/screens/backpack_page.h"
#include "merchant/screens/layout.h"
#include "merchant/screens/notices.h"
#include "trade/screens/fading_button.h"
#include "trade/screens/screens.h"
#include "trade/trade.h"
#include "ui/bar.h"

namespace orvane {
namespace {

using namespace merchant_layout;

struct Column {
  double x;
  Pulse opacity;  // a button starts up to two hundredths above this
  bool always_clicks;
  bool (*offered)(const GameState&, const Offer&);
  Flashes (*trade)(Game&, Currency, const Offer&);
};

constexpr Column columns[] = {
    {buy_column, {.value = 0.03, .low = 0.1, .high = 0.15, .step = 0.005}, false, purchase_offered, buy},
    {sell_column, {.value = 0.13, .low = 0.25, .high = 0.3, .step = 0.005}, true, sale_offered, sell},
};

constexpr ButtonFamily trade_row{
    .acts_while_held = true, .sound = std::nullopt, .delay = button_click_speed, .reopens_after = 0};

// The same pulse, started a little further on, so that neighbours do not beat as one.
Pulse jittered(Game& game, Pulse pulse) {
  pulse.value += game.looks.pick({0.0, 0.01, 0.02});
  return pulse;
}

class RowButton : public FadingButton {
 public:
  RowButton(Game& game, Visit& visit, const Column& column, int row)
      : FadingButton(game, {.area = row_button(column.x, row),
                            .family = trade_row,
                            .opacity = jittered(game, column.opacity),
                            .pressed_opacity = 0.3,
                            .released_opacity = 0.09,
                            .shown = [this] { return column_.offered(game_.state, visit_.offer(row_)); },
                            .enabled = [this] { return takes_press(); },
                            .on_press = [this] { note_press(); },
                            .action = [this] { trade(); }}),
        visit_(visit),
        column_(column),
        row_(row) {}

  void update() override {
    FadingButton::update();
    has_faded_in_ = shown() && (has_faded_in_ || bright_enough());
  }

 private:
  // A trade leaves the button just too faint for a held press, and its way back sets the pace of the repeats.
  // A new press need not wait for that, nor for the low point of the pulse to pass.
  bool takes_press() const { return game_.stage.input().pressed ? has_faded_in_ : bright_enough(); }

  void note_press() {
    pressed_in_ = &visit_.category();
    visit_.note_balance();
    // Gear and lessons have sounds of their own.
    if (column_.always_clicks || std::holds_alternative<GoodsOffer>(visit_.offer(row_))) game_.play(s_select);
  }

  void trade() {
    // A press meant for rations must not sell the armour that has since taken their row.
    if (pressed_in_ != &visit_.category()) return;
    const Flashes flashes = column_.trade(game_, visit_.currency, visit_.offer(row_));
    if (flashes.currency) add_buy_notification(game_, visit_);
    // Before the backpack is counted again: filling the last slot is no reason to complain.
    if (flashes.backpack) add_inventnory_full_notification(game_);
    visit_.refresh();
  }

  Visit& visit_;
  const Column& column_;
  int row_;
  bool has_faded_in_ = false;
  const Category* pressed_in_ = nullptr;
};

// What stands beside a row of the sell list: the item's condition, and a mark if it is equipped.
class SlotMarks : public Element {
 public:
  SlotMarks(const GameState& state, const Visit& visit, int slot)
      : Element(layers::bars), state_(state), visit_(visit), slot_(slot) {}

  void update() override {
    if (!listed()) bar_.value = 0;
    if (!listed() || role() == EquipmentKind::none) marker_.value = 0;
    bar_.advance();
    marker_.advance();
  }

  void draw(DrawList& list) const override {
    if (!listed()) return;
    Rect bar{330, row_y(slot_) + 19, 60, 4};
    draw_rect(list, bar, colours::black, 2 * bar_.value);
    bar.width *= std::clamp(share(state_.player_inventory_slot[slot_].condition, max_item_condition), 0.0, 1.0);
    // So thin a strip needs more than a plate's strength to be read.
    draw_rect(list, bar, colours::pale_green, 3 * bar_.value);
    for (const backpack_page::RoleHeader& header : backpack_page::role_headers) {
      if (header.role == role()) draw_rect(list, {8, row_y(slot_) - 10, 6, 34}, header.colour, marker_.value);
    }
  }

 private:
  bool listed() const {
    return visit_.category().stock == Stock::backpack && !state_.player_inventory_slot[slot_].empty();
  }
  EquipmentKind role() const { return role_of_slot(state_, slot_); }

  const GameState& state_;
  const Visit& visit_;
  int slot_;
  Pulse bar_{.low = 0.2, .high = 0.3, .step = 0.004};
  Pulse marker_{.low = 0.5, .high = 0.7, .step = 0.02, .falling = false};
};

}  // namespace

void add_trade_rows(Game& game, Visit& visit) {
  for (int row = 1; row <= merchant_rows; ++row) {
    for (const Column& column : columns) game.stage.add<RowButton>(game, visit, column, row);
  }
  for (int slot = 1; slot <= backpack_size; ++slot) game.stage.add<SlotMarks>(game.state, visit, slot);
}

}  // namespace orvane
