/*
 * One table says which link button sits where, on which screen, and whether in a browser, outside
 * one or both. add_link_buttons turns the rows that fit the open screen into buttons. A press
 * looks up the address under the link's settings key and goes through open_page, which passes only
 * web addresses to the platform. The review button takes the same path, with its address chosen by
 * build.
 */
#include "core/screens/links.h"

#include "ui/button.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

struct Link {
  std::string_view setting;
  Sheet picture;
  double opacity = 0.3;
};

constexpr Link phone_store{"phone_store", pictures::phone_store_link};
constexpr Link tablet_store{"phone_store", pictures::tablet_store_link};
constexpr Link desktop_store{"desktop_store", pictures::desktop_store_link};
constexpr Link chat{"chat", pictures::chat_link};
constexpr Link forum{"forum", pictures::forum_link};
constexpr Link social{"social", pictures::social_link};
constexpr Link handbook{"handbook", pictures::handbook_link, 0.5};

enum class Shown { always, in_browser, outside_browser };

struct Placement {
  ScreenId screen;
  Link link;
  Vec at;
  Shown shown = Shown::always;
};

// Rows of one screen may share a spot only if their conditions exclude each other: on the title,
// {365, 388} holds the phone store in a browser and the handbook elsewhere.
constexpr Placement placements[] = {
    {ScreenId::start_game, chat, {35, 388}},
    {ScreenId::start_game, forum, {35, 448}},
    {ScreenId::start_game, social, {35, 508}},
    {ScreenId::start_game, phone_store, {365, 388}, Shown::in_browser},
    {ScreenId::start_game, tablet_store, {365, 448}, Shown::in_browser},
    {ScreenId::start_game, desktop_store, {365, 508}, Shown::in_browser},
    {ScreenId::start_game, handbook, {365, 35}, Shown::in_browser},
    {ScreenId::start_game, handbook, {365, 388}, Shown::outside_browser},
    {ScreenId::credits, chat, {365, 425}},
    {ScreenId::credits, forum, {365, 485}},
    {ScreenId::credits, social, {365, 545}},
    {ScreenId::ingame_menu, phone_store, {355, 35}, Shown::in_browser},
    {ScreenId::ingame_menu, tablet_store, {305, 35}, Shown::in_browser},
    {ScreenId::ingame_menu, desktop_store, {355, 95}, Shown::in_browser},
    {ScreenId::ingame_menu, handbook, {355, 300}},
    {ScreenId::death, phone_store, {355, 70}, Shown::in_browser},
    {ScreenId::death, tablet_store, {355, 130}, Shown::in_browser},
    {ScreenId::death, desktop_store, {355, 190}, Shown::in_browser},
    {ScreenId::death, handbook, {365, 35}, Shown::outside_browser},
};

// Anything else would be handed to whatever program the machine has for it.
void open_page(Game& game, const std::string& address) {
  // An empty address fails both tests too, and the press then opens nothing.
  if (address.starts_with("https://") || address.starts_with("http://")) game.platform.open_link(address);
}

std::string review_page(Build build) {
  if (build == Build::android) return setting(phone_store.setting);
  if (build == Build::pc) return setting(desktop_store.setting);
  return "";
}

}  // namespace

void add_link_buttons(Game& game) {
  // The one condition that fails in this run: a web build skips the outside_browser rows and keeps
  // the always and in_browser ones.
  const Shown excluded = game.settings.browser() ? Shown::outside_browser : Shown::in_browser;
  for (const Placement& place : placements) {
    if (place.screen != game.stage.screen() || place.shown == excluded) continue;
    // The action may hold a reference to its row, as the table lives as long as the program. A
    // press adds 0.4 to the opacity: 0.3 becomes 0.7, and the handbook's 0.5 becomes 0.9.
    add_button(game, {.area = centred(place.at, {48, 48}),
                      .family = families::link,
                      .picture = place.link.picture,
                      .opacity = steady(place.link.opacity),
                      .pressed_opacity = place.link.opacity + 0.4,
                      .layer = layers::badges,
                      .action = [&game, &place] { open_page(game, setting(place.link.setting)); }});
  }
}

void add_review_button(Game& game) {
  if (!game.settings.phone() && !game.settings.desktop()) return;
  // Picked once per call and used twice below, so that a release returns the button to the opacity
  // it began with.
  const double opacity = game.looks.pick({0.02, 0.03, 0.04});
  add_button(game, {.area = centred({200, 540}, {240, 40}),
                    .family = {.delay = alarm_scene, .reopens_after = 5},
                    .opacity = {.value = opacity, .low = 0.02, .high = 0.04, .step = 0.001},
                    .pressed_opacity = 0.14,
                    .released_opacity = opacity,
                    .action = [&game] { open_page(game, review_page(game.settings.platform)); }});
}

}  // namespace orvane
