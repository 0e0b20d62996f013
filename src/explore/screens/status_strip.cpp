/*
 * Puts together the band at the bottom of the screen from a portrait, two bars, three blinking
 * warnings, the promotion medal and lines of text. The figures are read from the live game state
 * through references, so nothing has to be passed on when a value changes, but the state must
 * outlive the stage's elements. The portrait's frame is the exception: it is chosen once, when the
 * strip is added. The strip also calls for the equipment's figures at each update.
 */
#include "explore/screens/status_strip.h"

#include "character/classes.h"
#include "core/standing.h"
#include "engine/strings.h"
#include "explore/heartbeat.h"
#include "explore/screens/screens.h"
#include "items/equipment_stats.h"
#include "items/screens/screens.h"
#include "ui/bar.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr Vec portrait_centre{52, 550};
constexpr Vec level_up_medal_centre{310, 130};

constexpr Rect health_area{102, 512, 103, 18};  // the armour's bar has the rest of the line
constexpr Rect radiation_area{102, 532, 71, 18};
constexpr Rect virus_area{175, 532, 71, 18};
constexpr Rect rations_area{102, 551, 144, 18};
constexpr Rect experience_area{102, 571, 144, 18};

// True at 1 ration and at 0, so the blinking starts one ration before `draw_rations_and_rank`
// writes of starving.
bool rations_low(const GameState& state) {
  return state.player_food < 2;
}

// Blinks behind a figure for as long as its test holds.
class Warning : public Element {
 public:
  using Test = bool (*)(const GameState&);

  Warning(const GameState& state, Rect area, Test test)
      : Element(layers::bars), state_(state), area_(area), test_(test) {}

  void update() override {
    if (test_(state_)) {
      opacity_.advance();
    } else {
      // Invisible, and back at nothing for the next time, so that a new warning starts afresh
      // instead of from where the last one stopped.
      opacity_.value = 0;
    }
  }
  void draw(DrawList& list) const override { draw_rect(list, area_, blood, opacity_.value); }

 private:
  const GameState& state_;
  Rect area_;
  Test test_;
  Pulse opacity_{.low = 0.05, .high = 0.25, .step = 0.015};
};

// A type of its own, so that `find<Medal>` can tell whether the stage already has one.
class Medal : public Sprite {
 public:
  explicit Medal(Vec at)
      : Sprite({.sheet = pictures::player_medal_notification,
                .at = at,
                .opacity = {.low = 0.7, .high = 0.99, .step = 0.01, .falling = false},
                .layer = layers::badges}) {}
};

void add_bars(Game& game) {
  const GameState& state = game.state;
  add_bar(game, {.area = health_area,
                 .fill = [&state] { return share(state.player_health, state.player_max_health); },
                 .colour = blood,
                 .track = steady(0.12),
                 .danger = [&state] { return health_low(state); },
                 .flash = {.value = 0.3, .low = 0.15, .high = 0.3, .step = 0.02}});
  add_bar(game, {.area = experience_area,
                 .fill = [&state] { return promotion_progress(state); },
                 .colour = colours::white,
                 .opacity = steady(0.22),
                 .track = steady(0.07)});
}

void draw_vitals(const GameState& state, DrawList& list) {
  constexpr TextStyle body{.font = fonts::main, .colour = colours::orange, .shadow = Shadow{colours::black}};
  // Shares its line with the health bar, which ends at x 205; the text ends at 244 and grows to
  // the left.
  draw_text(list, cat("DEF.", worn_armor(state).defence), {244, 515}, body.aligned(Align::right).at_opacity(0.9));
  draw_text(list, cat("HP[ ", state.player_health), {104, 515}, body.at_opacity(0.9));

  constexpr TextStyle poison{
      .font = fonts::main, .colour = colours::red, .shadow = Shadow{colours::white, {0, 0}}, .opacity = 0.4};
  draw_text(list, cat("RAD[ ", percent_of(state.player_radiation, state.player_max_radiation), "%"), {104, 535},
            poison);
  draw_text(list, cat("VIR[ ", percent_of(state.player_sickness, state.player_max_sickness), "%"), {245, 535},
            poison.aligned(Align::right));
}

void draw_rations_and_rank(const GameState& state, DrawList& list) {
  const bool starving = state.player_food < 1;
  // Goes for the rank line below as well, which thus also stands out more while the player
  // starves.
  const double opacity = starving ? 0.8 : 0.6;
  draw_text(list, starving ? "STARVING & DEHYDRATION" : cat("RATIONS[ ", state.player_food), {104, 554},
            {.font = fonts::main,
             .colour = colours::pale_green,
             .shadow = Shadow{starving ? colours::red : colours::navy},
             .opacity = opacity,
             .room = 140});

  const TextStyle rank{
      .font = fonts::level_inventory, .colour = colours::white, .shadow = Shadow{colours::black}, .opacity = opacity};
  // Room of 40 from x 104 and of 98 back from x 244 leaves 2 between the two texts. With 100
  // points needed and 70 gained, the right one reads NEXT[ 30 ]XP.
  draw_text(list, rank_numeral(state.player_level), {104, 575}, rank.within(40));
  draw_text(list,
            promotion_due(state) ? "PROMOTION!" : cat("NEXT[ ", state.player_exp_next_level - state.player_exp, " ]XP"),
            {244, 575}, rank.aligned(Align::right).within(98));
}

}  // namespace

void add_player_medal_notification(Game& game) {
  if (!promotion_due(game.state) || game.stage.find<Medal>() != nullptr) return;
  // The level-up screen has its own place for the medal; elsewhere it lies over the strip's
  // portrait.
  game.stage.add<Medal>(game.stage.screen() == ScreenId::level_up ? level_up_medal_centre : portrait_centre);
}

void add_status_strip(Game& game) {
  const GameState& state = game.state;
  add_sprite(game, {.sheet = pictures::player_picture, .frame = character_picture(state), .at = portrait_centre});
  add_bars(game);
  game.stage.add<Warning>(state, radiation_area, radiation_high);
  game.stage.add<Warning>(state, virus_area, virus_high);
  game.stage.add<Warning>(state, rations_area, rations_low);
  add_player_medal_notification(game);
  add_inventory_button(game);

  game.stage.on_update([&game] { equipment_stats(game); });
  game.stage.on_draw(layers::texts, [&state](DrawList& list) {
    draw_vitals(state, list);
    draw_rations_and_rank(state, list);
  });
}

}  // namespace orvane
