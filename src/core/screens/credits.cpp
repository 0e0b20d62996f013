/*
 * Shows the credits over the shared backdrop, with link buttons and a way back to the start
 * screen. It records itself as the screen to return to, and draws its texts from names looked up
 * once, on opening.
 */
#include "core/screens/links.h"
#include "core/screens/menu_parts.h"
#include "core/screens/screens.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// The role ends at 185 and the name begins at 215, which leaves a gap of 30 centred on 200, like
// the title.
void draw_role(DrawList& list, double y, std::string_view role, std::string_view name) {
  draw_text(list, role, {185, y}, {.align = Align::right, .opacity = 0.6});
  draw_text(list, name, {215, y}, {.opacity = 0.6, .room = 175});
}

}  // namespace

void open_credits(Game& game) {
  game.state.return_to_game = ScreenId::credits;

  add_backdrop(game);
  add_pinup_girl(game, {200, 420});
  add_link_buttons(game);
  add_button(game, {.area = {0, 560, 120, 40}, .key = Key::escape, .action = opens(game, ScreenId::start_game)});

  game.stage.on_draw(layers::texts, [designer = setting("designer"), composer = setting("composer")](DrawList& list) {
    draw_text(list, "CREDITS", {200, 60}, {.align = Align::centre});
    draw_role(list, 85, "Game Design & Code", designer);
    draw_role(list, 110, "Music", composer);
    draw_text(list, "<- back", {8, 577}, {});
  });
}

}  // namespace orvane
