/*
 * Offers two perks at a promotion, each as drawn text with a button over it. The texts are drawn
 * from game.state, while a pressed button hands its perk to promote.
 */
#include "character/levelling.h"
#include "character/screens/portrait.h"
#include "character/screens/screens.h"
#include "core/save_files.h"
#include "core/standing.h"
#include "explore/screens/screens.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

constexpr TextStyle dashes{.align = Align::centre, .colour = colours::olive, .shadow = std::nullopt};
constexpr TextStyle bold{.font = fonts::description_statistics, .align = Align::centre, .room = 350};
constexpr TextStyle effect{.font = fonts::description_statistics,
                           .align = Align::centre,
                           .shadow = Shadow{.offset = {1, 0}},
                           .opacity = 0.3,
                           .room = 350};

void draw_offer(DrawList& list, double y, std::string_view title, std::string_view description) {
  draw_text(list, title, {200, y}, bold.at_opacity(0.9));
  draw_text(list, description, {200, y + 25}, effect);
}

void draw_level_up(const GameState& state, DrawList& list) {
  draw_text(list, "-   -   -   *   PROMOTION   *   -   -   -", {200, 10},
            {.align = Align::centre, .shadow = Shadow{.offset = {2, 2}}, .opacity = 0.7});
  draw_text(list, "= RANK =", {90, 110}, bold);
  // Shows the rank one above the stored level: at level 3, the numeral for 4.
  draw_text(list, rank_numeral(state.player_level + 1), {90, 140}, bold.at_opacity(0.4));
  draw_text(list, "Choose a perk..", {200, 210}, {.align = Align::centre, .opacity = 0.7});
  draw_text(list, "-   -   -   -   -   -   -   -   -", {200, 255}, dashes);
  draw_offer(list, 290, state.perk_title1, state.perk_description1);
  draw_text(list, "-   -   -   -   -   -   -   -   -   -   -   -", {200, 350}, dashes);
  draw_offer(list, 385, state.perk_title2, state.perk_description2);
  draw_text(list, "-   -   -   -   -   -   -   -   -", {200, 445}, dashes);
}

// perk is a reference that the action keeps and reads only when it runs, so it must name a field
// that outlives the button; a temporary would dangle. Each button picks its own starting opacity,
// so the two need not pulse in step.
void add_perk_button(Game& game, double y, Key key, const int& perk) {
  add_button(game,
             {.area = centred({200, y}, {360, 68}),
              .family = {.fades_out = true, .sound = s_drum1, .delay = alarm_scene},
              .key = key,
              .opacity = {.value = game.looks.pick({0.03, 0.04, 0.05}), .low = 0.04, .high = 0.06, .step = 0.0005},
              .pressed_opacity = 0.14,
              .action = [&game, &perk] { promote(game, perk); }});
}

}  // namespace

void open_level_up(Game& game) {
  add_backdrop(game);
  add_character_creation_profile(game);
  add_player_medal_notification(game);
  // Each button fits between two lines of dashes: 311 gives 277 to 345, between 255 and 350, and
  // 406 gives 372 to 440, between 350 and 445.
  add_perk_button(game, 311, Key::w, game.state.p1);
  add_perk_button(game, 406, Key::e, game.state.p2);
  add_autosave(game);
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_level_up(game.state, list); });
}

}  // namespace orvane
