/*
 * Flashes the currency line or the backpack's count for a few frames after a trade. Each flash is
 * an element on the notices layer that draws through a callback until a timer removes it. The
 * callbacks read the state anew whenever they draw, so a flash follows changes made while it is
 * up.
 */
#include "merchant/screens/notices.h"

#include "core/sounds.h"
#include "engine/numbers.h"
#include "merchant/screens/frame.h"
#include "merchant/screens/layout.h"
#include "ui/layers.h"

namespace orvane {
namespace {

constexpr int currency_flash_frames = 20;
constexpr int backpack_flash_frames = 15;
constexpr Colour blue{0, 0, 255};

void add_flash(Game& game, int frames, std::function<void(DrawList&)> draw) {
  Element& flash = game.stage.on_draw(layers::notices, std::move(draw));
  game.stage.after(frames, [&flash] { flash.remove(); });
}

void draw_flash(DrawList& list, std::string_view text, Vec at, Align align, bool bad_news) {
  const TextStyle style = merchant_layout::plain(align, 1);
  draw_text(list, text, at, style.coloured(bad_news ? colours::red : colours::white));
  // Good news is painted twice, blue at 0.4 over white, which gives a pale blue.
  if (!bad_news) draw_text(list, text, at, style.coloured(blue).at_opacity(0.4));
}

bool counted_full(const GameState& state) {
  return state.inventory_slot_count >= backpack_size;
}

}  // namespace

void add_buy_notification(Game& game, const Visit& visit) {
  // The visit is held by reference and must outlive the flash. The balance has to be noted before
  // the trade, as an unchanged one draws nothing.
  add_flash(game, currency_flash_frames, [&visit](DrawList& list) {
    const bool fell = below(visit.balance(), visit.noted_balance());
    if (!fell && !above(visit.balance(), visit.noted_balance())) return;
    draw_flash(list, currency_line(visit), merchant_layout::currency_at, Align::centre, fell);
  });
}

void add_inventnory_full_notification(Game& game) {
  if (counted_full(game.state)) game.play_anew(s_open_bag);
  add_flash(game, backpack_flash_frames, [&state = game.state](DrawList& list) {
    draw_flash(list, backpack_line(state), {390, 186}, Align::right, counted_full(state));
  });
}

}  // namespace orvane
