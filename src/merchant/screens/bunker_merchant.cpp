/*
 * Sets up the merchant screen for the faction whose card is current. The merchant is looked up in
 * the shared table, and one Visit then serves the portrait, the category buttons, the trade rows
 * and the gamble. A category button changes merchant_category in the game state and refreshes the
 * visit, and the drawing follows from there.
 */
#include "cards/card.h"
#include "core/music.h"
#include "core/save_files.h"
#include "explore/heartbeat.h"
#include "items/screens/screens.h"
#include "merchant/screens/frame.h"
#include "merchant/screens/layout.h"
#include "merchant/screens/screens.h"
#include "trade/screens/screens.h"
#include "ui/button.h"
#include "ui/input_lock.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr int category_frames = 5;
constexpr ButtonFamily category_button{.delay = category_frames, .reopens_after = category_frames};
// Button n reaches from edge n to the next one, so the first is 110 - 5 = 105 wide. Six edges
// allow five categories, and a sixth would need another edge.
constexpr double category_edges[] = {5, 110, 175, 250, 325, 395};

// Opens the input lock every few frames, whatever closed it. A gamble's pick relies on this.
class InputRhythm : public Element {
 public:
  explicit InputRhythm(Game& game)
      : timer_(*this, [this, &game] {
          button_state(game);
          // The timer is set anew each time it fires, which is what keeps the rhythm going.
          restart();
        }) {
    timer_.set(alarm_scene);
  }
  void restart() { timer_.set(category_frames); }

 private:
  Timer timer_;
};

void add_category_buttons(Game& game, Visit& visit) {
  auto& rhythm = game.stage.add<InputRhythm>(game);
  const double* edge = category_edges;
  for (const Category& category : visit.merchant.categories) {
    // The action outlives the loop, yet may hold the category by reference, because categories
    // live in the static table behind merchants().
    const auto show = [&game, &visit, &rhythm, &category] {
      game.state.merchant_category = category.id;
      visit.refresh();
      // Starts the count afresh, so the next opening of the lock comes a full five frames after
      // this click.
      if (category.stock == Stock::supplies) rhythm.restart();
    };
    add_button(game, {.area = {edge[0], 555, edge[1] - edge[0], 40}, .family = category_button, .action = show});
    ++edge;
  }
}

void add_leave_button(Game& game) {
  add_button(game, {.area = centred({200, 80}, {110, 100}),
                    .key = game.settings.has_escape_key() ? Key::escape : Key::none,
                    .action = [&game] {
                      card(game);
                      game.stage.request(ScreenId::explore);
                    }});
  game.stage.on_draw(layers::texts, [](DrawList& list) {
    draw_text(list, "EXIT ..", {200, 80}, merchant_layout::shadowed(Align::centre, 0.7, {1, 1}));
  });
}

// The frame is read again on each draw because clerks differ within one merchant: in Tecropolis it
// goes from 34 to 35 when the player moves from ammo to gear.
void add_merchant_profile(Game& game, const Visit& visit) {
  constexpr Vec at{320, 80};
  add_sprite(game, {.sheet = pictures::npc_picture_background, .at = at, .opacity = steady(0.8)});
  add_sprite(game,
             {.sheet = pictures::npc_picture,
              .frame = visit.category().clerk.portrait,
              .at = at,
              .opacity = {.value = 0.8, .low = 0.7, .high = 0.9, .step = 0.001},
              .each_frame = [&visit](SpriteOptions& portrait) { portrait.frame = visit.category().clerk.portrait; }});
}

// The visit has to be added first, as everything after it keeps a reference to it. The rows are
// drawn after the frame.
void add_merchant(Game& game, const Merchant& merchant) {
  auto& visit = game.stage.add<Visit>(game, merchant);
  add_merchant_profile(game, visit);
  add_category_buttons(game, visit);
  add_trade_rows(game, visit);
  add_gamble_table(game, visit);
  game.stage.on_draw(layers::texts, [&game, &visit](DrawList& list) {
    draw_merchant_frame(game.state, visit, list);
    draw_merchant_rows(game.state, visit, list);
  });
}

}  // namespace

void open_bunker_merchant(Game& game) {
  game.state.return_to_game = ScreenId::bunker_merchant;
  // Set before the visit is created, so that a category left over from another merchant, who may
  // keep different ones, does not carry over. Every merchant in the table has this one.
  game.state.merchant_category = "survival";
  heartbeat(game);
  add_music_check(game);
  add_autosave(game);
  add_backdrop(game);
  // Only a damaged save comes here without a merchant, and it still finds the way out.
  if (const Merchant* merchant = find_row(merchants(), game.state.card)) add_merchant(game, *merchant);
  add_bunker_profile(game, {80, 80});
  add_leave_button(game);
}

}  // namespace orvane
