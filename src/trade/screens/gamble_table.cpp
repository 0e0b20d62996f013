/*
 * Plays a three-card bet against the dealer on the merchant screen. Pressing a card stores its
 * number, and the button's action starts the turn: update() narrows the cards and widens them
 * again, a timer deals, and after one more delay settle() pays or takes the bet. The table alone
 * holds the state of the turn. Cards and bet buttons keep a reference to it and ask it what to
 * show, so it has to exist before them and outlive them.
 */
#include <algorithm>

#include "engine/strings.h"
#include "merchant/screens/layout.h"
#include "merchant/screens/notices.h"
#include "trade/gamble.h"
#include "trade/screens/fading_button.h"
#include "trade/screens/screens.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

using namespace merchant_layout;

// Triple counts the bet itself, which is not taken beforehand: a won bet of 3 adds 6, so the 3
// have become 9.
constexpr std::string_view invitation =
    "[TRICKSTER] Place your bet and pick a card.. if your card is higher.. I will triple your bet..";
constexpr int dealer_quotes = 10;

constexpr int invitation_frames = 150;
constexpr int quote_frames = 100;
constexpr int quote_after_turn_frames = 50;
constexpr int result_frames = 60;
constexpr int full_width = 5;  // a turning card gains or loses one of these fifths a frame

// The bet marks stand below the first and third cards, whose centres are 80 + 120 * 0 = 80 and 80
// + 120 * 2 = 320.
constexpr double lower_x = 80;
constexpr double raise_x = 320;

enum class GamblingState { idle, turning_down, turning_up, showing_result };
enum Face { back = 0, lower_card = 1, higher_card = 2 };  // frames of the card's picture

// The dealer: runs a turn, holds the bet, and does the talking.
class GambleTable : public Element {
 public:
  GambleTable(Game& game, Visit& visit) : Element(layers::texts), game_(game), visit_(visit) {}

  bool playable() const { return open() && stake() > 0; }
  bool idle() const { return gambling_state_ == GamblingState::idle; }
  double card_width() const { return static_cast<double>(width_) / full_width; }
  Face face(int card) const {
    if (idle() || !deal_) return back;
    return card == deal_->higher_card ? higher_card : lower_card;
  }

  // With a stake of 3, raising runs 1, 2, 3, 1, and lowering goes from 1 round to 3.
  void change_bet(int (*step)(int bet, int stake)) { outpost_bet_ = step(outpost_bet_, stake()); }

  void pick(int card) {
    gamble_card_pick_ = card;
    game_.state.player_exp += gamble_experience;
  }

  void start_turn() {
    // A deal that came in after the table was last cleared may still be in deal_, and its faces
    // would show as the new turn begins.
    clear_table();
    gambling_state_ = GamblingState::turning_down;
    visit_.note_balance();
  }

  void update() override {
    // Lowers the bet to what is owned but does not raise it: a bet of 4 with 2 left becomes 2, and
    // stays 2 when the stake grows again.
    outpost_bet_ = std::clamp(stake(), 0, outpost_bet_);
    if (!open()) {
      clear_table();
      gamble_text_ = invitation;
      // Lets the invitation stand for its 150 frames again when the player comes back to this
      // list.
      gamble_quote_trigger_ = false;
    } else if (playable() && !gamble_quote_trigger_) {
      schedule_quote(invitation_frames);
    }
    turn_cards();
  }

  void draw(DrawList& list) const override {
    if (!open()) return;
    TextStyle dealer = shadowed(Align::centre, 0.5);
    dealer.wrap = 380;
    dealer.line_height = 18;
    constexpr TextStyle mark = shadowed(Align::centre, 0.5, {0, 1});

    // Drawn before the test for an empty stake, so that a player who has just lost the last unit
    // still sees the loss.
    if (gambling_state_ == GamblingState::showing_result) draw_text(list, gamble_text_reward_, {200, 240}, mark);
    if (!playable()) {
      draw_text(list, cat("[TRICKSTER] You don't have any ", stake_name(), " to gamble.."), {200, 186}, dealer);
      return;
    }
    draw_text(list, gamble_text_, {200, 186}, dealer);
    draw_text(list, "-", {lower_x, 475}, mark);
    draw_text(list, cat("BET [  ", upper_case(stake_name()), " ", outpost_bet_, "  ]"), {200, 475},
              shadowed(Align::centre, 0.6));
    draw_text(list, "+", {raise_x, 475}, mark);
  }

 private:
  bool open() const { return visit_.category().stock == Stock::gamble; }
  // Bets are in whole units, so a balance of 0.8 counts as 0 and leaves nothing to play with.
  int stake() const { return floor_int(visit_.balance()); }
  std::string_view stake_name() const { return visit_.currency == Currency::fuel ? "fuel" : "rations"; }

  // A deal already under way is still settled: walking off is no way to dodge a loss.
  void clear_table() {
    gambling_state_ = GamblingState::idle;
    width_ = full_width;
    deal_.reset();
    // The end of an abandoned turn must not clear one begun since. deal_timer_ is left running, so
    // a deal that was due still comes.
    end_timer_.cancel();
  }

  void turn_cards() {
    // The width falls from 5 to -1 in six frames and needs six more to get back to 5. Each count
    // stands behind the test of its state, so the width moves in that state alone.
    if (gambling_state_ == GamblingState::turning_down && --width_ < 0) {
      gambling_state_ = GamblingState::turning_up;
      deal_timer_.set(button_click_speed);
    } else if (gambling_state_ == GamblingState::turning_up && ++width_ == full_width) {
      gambling_state_ = GamblingState::showing_result;
      end_timer_.set(result_frames);
    }
  }

  void deal() {
    deal_ = deal_cards(game_.random, gamble_card_pick_);
    // A void turn does not reach settle(): the balance and the dealer's words stay as they are.
    if (deal_->result == TurnResult::voided) return;
    // The result is copied because clear_table() may empty deal_ before the delay is over.
    game_.stage.after(button_click_speed, [this, result = deal_->result] { settle(result); });
  }

  void settle(TurnResult result) {
    const int change = winnings(result, outpost_bet_);
    add_to_balance(game_.state, visit_.currency, change);
    // Only won and lost arrive here. With a bet of 3 this reads [+6 fuel] or [-3 fuel]; the text
    // supplies the sign, hence the absolute value.
    gamble_text_reward_ = cat(result == TurnResult::won ? "[+" : "[-", std::abs(change), " ", stake_name(), "]");
    quote(quote_after_turn_frames);
    add_buy_notification(game_, visit_);
  }

  // quote_timer_ calls this again with quote_frames, so a single scheduled quote keeps the dealer
  // talking.
  void quote(int frames) {
    gamble_text_ = cat("[TRICKSTER] ", game_.looks.roll(1, dealer_quotes));
    schedule_quote(frames);
  }

  void schedule_quote(int frames) {
    // Tells update() that a quote is on its way; otherwise it would set the timer anew every
    // frame.
    gamble_quote_trigger_ = true;
    quote_timer_.set(frames);
  }

  Game& game_;
  Visit& visit_;

  GamblingState gambling_state_ = GamblingState::idle;
  int gamble_card_pick_ = 0;
  std::optional<Deal> deal_;
  int width_ = full_width;
  int outpost_bet_ = 1;
  std::string gamble_text_{invitation};
  std::string gamble_text_reward_;  // of the last turn settled; a void turn shows it again
  bool gamble_quote_trigger_ = false;

  Timer deal_timer_{*this, [this] { deal(); }};
  Timer end_timer_{*this, [this] { clear_table(); }};
  Timer quote_timer_{*this, [this] { quote(quote_frames); }};
};

class GambleCard : public FadingButton {
 public:
  GambleCard(Game& game, GambleTable& table, int number)
      : FadingButton(game, {.area = centred({80.0 + 120 * (number - 1), 350}, pictures::gamble_card.size),
                            .family = {.delay = button_click_speed},
                            .opacity = resting,
                            .pressed_opacity = 0.8,
                            .shown = [&table] { return table.playable(); },
                            .enabled = [this] { return bright_enough() && table_.idle(); },
                            .on_press = [&table, number] { table.pick(number); },
                            .action = [&table] { table.start_turn(); }}),
        table_(table),
        number_(number) {}

  void update() override {
    // The two are equal just when the table has entered or left a turn since the last frame, so
    // the pulse is swapped once at each change.
    if (in_turn_ == table_.idle()) {
      in_turn_ = !in_turn_;
      // After a turn the cards come back out of the dark.
      const double opacity = in_turn_ ? options.opacity.value : 0;
      options.opacity = in_turn_ ? turning : resting;
      // The line above replaced the whole pulse, value included. A turn goes on from the old
      // brightness; after it the card starts at 0 and takes no press until it is above 0.1.
      options.opacity.value = opacity;
    }
    FadingButton::update();
  }

  void draw(DrawList& list) const override {
    if (!shown()) return;
    draw_picture(list, pictures::gamble_card, options.area.centre(),
                 {.frame = table_.face(number_), .opacity = options.opacity.value, .scale = {table_.card_width(), 1}});
  }

 private:
  static constexpr Pulse resting{.low = 0.55, .high = 0.6, .step = 0.02, .falling = false};
  static constexpr Pulse turning{.low = 0.65, .high = 0.7, .step = 0.05};

  const GambleTable& table_;
  int number_;
  bool in_turn_ = false;
};

// Out of sight it still takes a press: the bet can be set from any list, and shows when the table does.
class BetButton : public Button {
 public:
  BetButton(Game& game, GambleTable& table, double x, int (*step)(int bet, int stake))
      : Button(game, {.area = centred({x, 480}, {56, 36}),
                      .family = families::setting,
                      .opacity = {.low = 0.1, .high = 0.15, .step = 0.005},
                      .pressed_opacity = 0.3,
                      .released_opacity = 0.08,
                      .action = [&table, step] { table.change_bet(step); }}),
        table_(table) {}

  void update() override {
    // Held at 0 while there is nothing to play, so that the mark fades in once the table shows.
    if (!table_.playable()) options.opacity.value = 0;
    Button::update();
  }

  void draw(DrawList& list) const override {
    if (table_.playable()) Button::draw(list);
  }

 private:
  const GambleTable& table_;
};

}  // namespace

void add_gamble_table(Game& game, Visit& visit) {
  const std::vector<Category>& categories = visit.merchant.categories;
  const auto is_gamble = [](const Category& category) { return category.stock == Stock::gamble; };
  if (std::none_of(categories.begin(), categories.end(), is_gamble)) return;

  auto& table = game.stage.add<GambleTable>(game, visit);
  for (int number = 1; number <= gamble_cards; ++number) game.stage.add<GambleCard>(game, table, number);
  game.stage.add<BetButton>(game, table, lower_x, lowered_bet);
  game.stage.add<BetButton>(game, table, raise_x, raised_bet);
}

}  // namespace orvane
