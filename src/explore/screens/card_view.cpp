/*
 * Builds the picture side of a card screen, for exploring and fighting alike: scenery,
 * illustration, a header with day and location, the menu button, the status strip and autosave.
 * `add_card_view` puts all of it on the stage. The illustration looks its picture up a little
 * after it is created, and `draw_card_picture` then picks the sheet and the frame.
 */
#include "core/save_files.h"
#include "engine/strings.h"
#include "explore/screens/screens.h"
#include "explore/screens/status_strip.h"
#include "ui/button.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr int lookup_delay = 2;

// An enemy that has not seen the player yet sinks into the dark.
Pulse picture_pulse(const GameState& state) {
  const bool hidden = state.card == "Stealth" || state.card == "Stalking";
  // A hidden enemy starts at 0.8 like any other card, yet its range is 0.5 to 0.6, so it begins
  // 200 steps of 0.001 above the top of that range.
  return {.value = 0.8, .low = hidden ? 0.5 : 0.8, .high = hidden ? 0.6 : 0.9, .step = 0.001, .falling = false};
}

class Illustration : public Element {
 public:
  Illustration(Game& game, Vec centre)
      : Element(layers::pictures),
        centre_(centre),
        mirror_(random_mirror(game)),
        opacity_(picture_pulse(game.state)),
        lookup_(*this, [this, &game] { picture_ = illustration(game.state); }) {
    // Until the timer fires, `picture_` is empty and `draw` leaves the place bare. The timer's
    // callback holds `this`, so the element must stay at one address.
    lookup_.set(lookup_delay);
  }

  void update() override { opacity_.advance(); }
  void draw(DrawList& list) const override {
    if (picture_) draw_card_picture(list, *picture_, centre_, {.opacity = opacity_.value, .scale = mirror_});
  }

 private:
  Vec centre_;
  Vec mirror_;
  Pulse opacity_;
  Timer lookup_;
  std::optional<CardPicture> picture_;
};

void add_scenery(Game& game) {
  const Vec centre = game.stage.screen() == ScreenId::fight ? fight_picture_centre : explore_picture_centre;
  add_sprite(game, {.sheet = pictures::illustration_starsky,
                    .at = {200, 10},
                    .scale = random_mirror(game),
                    .opacity = {.value = 0.9, .low = 0.8, .high = 0.9, .step = 0.001, .falling = false}});
  game.stage.add<Illustration>(game, centre);
  add_sprite(game, {.sheet = pictures::picture_dirt_filter,
                    .at = centre,
                    .scale = random_flips(game),
                    .opacity = steady(0.9),
                    .layer = layers::over_pictures});
}

void draw_header(const GameState& state, DrawList& list) {
  draw_picture(list, pictures::menu_glyph, {20, 19}, {.opacity = 0.85});
  draw_text(list, cat("Day.", state.day, " .. "), {33, 10},
            {.font = fonts::location, .colour = colours::white, .shadow = Shadow{.offset = {2, 2}}, .opacity = 0.7});
  if (state.location != "Wasteland" && state.card != "Looted") {
    draw_text(list, state.location, {10, 30}, {.opacity = 0.7});
  }
}

void draw_debug_overlay(const GameState& state, DrawList& list) {
  constexpr TextStyle style{.font = fonts::main, .colour = colours::white, .shadow = std::nullopt, .opacity = 0.6};
  draw_text(list, state.location, {10, 300}, style);
  draw_text(list, state.card, {10, 320}, style);
  draw_text(list, state.old_card, {10, 330}, style);
  draw_text(list, state.travel_direction, {10, 340}, style);
  draw_text(list, cat(state.monster_health), {10, 360}, style);
  draw_text(list, cat(state.old_monster_health), {10, 370}, style);
}

}  // namespace

void draw_card_picture(DrawList& list, CardPicture picture, Vec centre, PictureStyle style) {
  // A relic such as "Coin" has number 239 and frame 11, and is drawn as frame 11 of the relic
  // sheet. Any other picture uses its number as the frame: "Worm" is frame 72 of the card sheet.
  // `style` came by value, so the caller's copy keeps its own frame.
  const bool relic = picture.number == relic_picture;
  style.frame = relic ? picture.frame : picture.number;
  draw_picture(list, relic ? pictures::relic : pictures::card, centre, style);
}

void add_card_view(Game& game) {
  add_scenery(game);
  game.stage.on_draw(layers::texts, [&game](DrawList& list) {
    draw_header(game.state, list);
    if (game.settings.testing()) draw_debug_overlay(game.state, list);
  });
  add_button(game, {.area = centred({90, 17}, {180, 44}), .action = opens(game, ScreenId::ingame_menu)});
  add_status_strip(game);
  add_autosave(game);
}

}  // namespace orvane
