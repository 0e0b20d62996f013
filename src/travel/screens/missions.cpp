/*
 * Runs the two pages of a mission, the offer and the payment, which share one layout and differ in
 * their texts, colours and action. Each page changes the state first, through new_mission or
 * bunker_reward, and then builds its speech and pictures from the result. The button finishes the
 * step: accepting goes back to the home's card, while taking the payment clears it and may lead on
 * to the next offer. Opening a page is therefore not a mere display, as it rolls a mission or
 * credits money.
 */
#include "travel/missions.h"

#include "cards/card.h"
#include "cards/faction_homes.h"
#include "core/music.h"
#include "explore/heartbeat.h"
#include "explore/screens/screens.h"
#include "travel/mission_texts.h"
#include "travel/screens/screens.h"
#include "ui/button.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

// Shared by the quest picture and its frame, which also use the same scale for a location, so that
// they stay aligned.
constexpr Vec picture_centre{200, 400};
constexpr double location_scale = 0.52;

// The Bunker's card picks one of several pictures each time; a mission always shows this one.
constexpr CardPicture bunker_picture{bunker_pictures[0]};

CardPicture mission_picture(std::string_view card_id) {
  // Cards without a fixed picture of their own fall back to the Bunker's.
  return picture_of(card_id).value_or(bunker_picture);
}

// A picture whose opacity moves between 0.4 and 0.7. The pulse advances in update, because draw is
// const and merely reads the value. At a step of 0.001 the way from one end to the other takes 300
// updates.
class QuestPicture : public Element {
 public:
  QuestPicture(CardPicture picture, Vec scale) : Element(layers::pictures), picture_(picture), scale_(scale) {}

  void update() override { opacity_.advance(); }
  void draw(DrawList& list) const override {
    draw_card_picture(list, picture_, picture_centre, {.opacity = opacity_.value, .scale = scale_});
  }

 private:
  CardPicture picture_;
  Vec scale_;
  Pulse opacity_{.value = 0.6, .low = 0.4, .high = 0.7, .step = 0.001};
};

void add_quest_frame(Game& game) {
  add_sprite(game, {.sheet = pictures::quest_frame,
                    .at = picture_centre,
                    .scale = {location_scale, location_scale},
                    .opacity = {.value = 0.2, .low = 0.1, .high = 0.2, .step = 0.01},
                    .layer = layers::over_pictures});
}

void add_item_picture(Game& game, CardPicture picture) {
  // The mirroring is drawn once, when the element is made, so the picture does not flip while it
  // is on display.
  game.stage.add<QuestPicture>(picture, random_mirror(game));
}

void add_quest_picture(Game& game) {
  const GameState& state = game.state;
  // Asked first, because a package is paid for at a home that may have a mission of its own, whose
  // picture would be the wrong one. It works on the payment page since bunker_reward leaves the
  // package due.
  if (payment_due(state) == Payment::package) return add_item_picture(game, package_picture);
  const std::optional<Giver> giver = giver_at(state.card);
  if (!giver) return;
  const Mission& mission = state.mission[*giver];
  const CardPicture picture = mission_picture(mission.quest);
  // Relics are recognised by the number of their picture and are shown mirrored at random, without
  // the scales and the frame below.
  if (picture.number == relic_picture) return add_item_picture(game, picture);
  const bool location = is_scouting(mission);
  // Places to scout are the smallest at 0.52 and get the frame; the Tribe's targets are shown at
  // 0.6 and the rest at 0.7.
  const double scale = location ? location_scale : giver == Giver::tribe ? 0.6 : 0.7;
  game.stage.add<QuestPicture>(picture, Vec{scale, scale});
  if (location) add_quest_frame(game);
}

void add_home_scenery(Game& game) {
  // The home's picture is looked up on opening and kept by the callback, so it does not depend on
  // the card at the time of drawing.
  game.stage.on_draw(layers::pictures, [home = mission_picture(game.state.card)](DrawList& list) {
    draw_card_picture(list, home, {200, 105}, {.opacity = 0.5});
    // The heading is the colour of the desert sky, and needs something dark behind it.
    draw_rect(list, {0, 0, whole_screen.width, 38}, colours::black, 0.7);
  });
}

struct Page {
  std::string_view heading;
  Colour heading_colour;
  // Owned by the page, as the text is put together at run time. The heading and caption are views
  // and need text that outlives the page, such as the literals used below.
  std::string speech;
  double line_height;
  Colour shadow;
  std::string_view caption;
  Key key;  // besides Escape
  void (*action)(Game&);
};

void draw_page(const Page& page, DrawList& list) {
  draw_text(list, page.heading, {200, 15},
            {.align = Align::centre, .colour = page.heading_colour, .shadow = std::nullopt});
  const TextStyle style{.align = Align::centre,
                        .shadow = Shadow{page.shadow},
                        .opacity = 0.8,
                        .wrap = 360,
                        .line_height = page.line_height};
  draw_text(list, page.speech, {200, 200}, style);
  draw_text(list, page.caption, {200, 520}, style.at_opacity(0.7));
}

// Neither screen may save: until the button is pressed, what has been paid is still due.
void add_page(Game& game, Page page) {
  heartbeat(game);
  add_music_check(game);
  add_backdrop(game);
  add_quest_picture(game);
  add_button(game, {.area = centred({200, 528}, {240, 44}),
                    .key = page.key,
                    .second_key = Key::escape,
                    .opacity = {.value = 0.1, .low = 0.1, .high = 0.15, .step = 0.002},
                    .pressed_opacity = 0.15,
                    .released_opacity = 0,
                    .layer = layers::over_pictures,
                    .action = [&game, action = page.action] { action(game); }});
  // The page is moved away here, so this has to stay after the button, which reads the key and
  // copies the action out of it.
  game.stage.on_draw(layers::texts, [page = std::move(page)](DrawList& list) { draw_page(page, list); });
}

void accept_mission(Game& game) {
  game.stage.request(ScreenId::explore);  // a card from a damaged save may ask for no screen
  card(game);
}

}  // namespace

void open_new_mission(Game& game) {
  // Has to come before the page is put together, because offer_text and the quest picture read the
  // new target and reward. Opening the screen again would replace the mission with another.
  new_mission(game);
  // On a card that is no home, the greeter is left out, and offer_text leaves the speech empty.
  if (const FactionHome* home = find_row(faction_homes(), game.state.card)) {
    add_npc_bunker_picture(game, {200, 130}, home->greeter);
  }
  add_page(game, {.heading = "-   -   -   -   [  NEW MISSION  ]   -   -   -   -",
                  .heading_colour = colours::yellow,
                  .speech = offer_text(game.state),
                  .line_height = 20,
                  .shadow = colours::black,
                  .caption = "Accept Mission",
                  .key = Key::w,
                  .action = accept_mission});
}

void open_mission_complete(Game& game) {
  // Comes first because it values the information, and payment_text reads that value for its
  // amount. Nothing is cleared yet, so the speech, the picture and the caption below still find
  // the same payment due.
  bunker_reward(game);
  game.play(s_drum2);
  add_home_scenery(game);
  add_page(game, {.heading = "-   -   -   [  DELIVERY  ]   -   -   -",
                  .heading_colour = colours::olive,
                  .speech = payment_text(game.state),
                  .line_height = 19,
                  .shadow = colours::olive,
                  .caption = payment_due(game.state) == Payment::mission ? "Next Mission.." : "Take Payment..",
                  .key = Key::none,
                  .action = take_payment});
}

}  // namespace orvane
