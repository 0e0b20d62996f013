/*
 * Shows the region on display with its roads and turns each road, and a scouting trip, into a
 * button. open_travel_destination first settles which card counts as the region, then adds the
 * buttons and the text over them. Pressing a journey button starts the walk, and its action stores
 * the length and the destination before the journey begins. The lengths and weather shown are read
 * from the state and are not rolled here. Buttons and text lines are placed separately, so moving
 * a row means changing both.
 */
#include "core/music.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "explore/leave.h"
#include "items/screens/screens.h"
#include "travel/regions.h"
#include "travel/screens/screens.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/overlays.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

constexpr Numbered<Key, onward_rows> row_keys{{Key::w, Key::e, Key::r}};
constexpr Rect scout_area{205, 516, 165, 44};
constexpr Rect return_area{30, 516, 165, 44};
// Up to and including this level, the Bunker is described by its newcomer text.
constexpr int last_newcomer_level = 3;

constexpr Colour weather_green{120, 214, 96};
constexpr Colour light_olive{214, 204, 72};
constexpr Colour strip_colour{150, 116, 64};
constexpr TextStyle plain{.align = Align::centre, .colour = colours::white, .shadow = std::nullopt};

constexpr TextStyle shadowed(Align align, Colour colour, double shadow_x, double opacity = 0.7) {
  return {.align = align, .colour = colour, .shadow = Shadow{colours::black, {shadow_x, 0}}, .opacity = opacity};
}
constexpr TextStyle days_style = shadowed(Align::centre, light_olive, 3);

// Rows count from 1, so row 1 starts at y 356 and row 3 at 456. The step of 50 leaves a gap of 6
// between strips 44 high.
constexpr Rect row_area(int row) {
  return {60, 306 + 50.0 * row, 282, 44};
}

std::string_view region_description(const GameState& state) {
  // A card that is no region has no description, so the name of a text list is made up only for
  // the names in the regions table.
  if (!is_destination(state.card)) return "";
  const bool newcomer = state.card == "Bunker" && state.player_level <= last_newcomer_level;
  return text_list(cat("destination ", state.card, newcomer ? " newcomer" : "")).front();
}

ButtonOptions strip(Rect area, Key key) {
  return {.area = area,
          .family = families::silent_press,
          .key = key,
          .colour = strip_colour,
          .opacity = {.value = 0.2, .low = 0.2, .high = 0.3, .step = 0.002},
          .pressed_opacity = 0.7};
}

// Takes one of the three onward rows or the scouting row, for which the caller passes the current
// card as destination. The row picks the entry in days_arrival_option that becomes the length of
// the journey.
void add_journey_button(Game& game, ButtonOptions button, int row, std::string_view destination) {
  button.on_press = [&game] {
    game.state.old_card = "-";
    walk_outdoor(game);
  };
  // The destination is copied into a string because the view may point into state.card, which can
  // change before the action runs. Both fields are set before the call that sets off.
  button.action = [&game, row, destination = std::string(destination)] {
    game.state.days_arrival = game.state.days_arrival_option[row];
    game.state.travel_direction = destination;
    travel_the_wasteland_action(game);
  };
  add_button(game, std::move(button));
}

void add_return_button(Game& game) {
  ButtonOptions button = strip(return_area, Key::y);
  button.second_key = Key::escape;
  button.action = opens(game, ScreenId::explore);
  add_button(game, std::move(button));
}

void add_map_logo(Game& game) {
  add_button(game, {.area = centred({325, 140}, pictures::map_logo.size),
                    .family = families::held_press,
                    .picture = pictures::map_logo,
                    .opacity = {.value = 0.5, .low = 0.5, .high = 0.7, .step = 0.01, .falling = false},
                    .pressed_opacity = 0.9,
                    .action = opens(game, ScreenId::map)});
}

void draw_row(const GameState& state, DrawList& list, int row, std::string_view neighbour) {
  const double y = row_area(row).y + 4;
  // A row without a road gets this dim placeholder, and open_travel_destination adds no button for
  // it.
  if (neighbour.empty()) return draw_text(list, "-  *  -", {200, y + 9}, days_style.at_opacity(0.2));
  draw_text(list, upper_case(neighbour), {71, y}, shadowed(Align::left, colours::white, -1));
  draw_text(list, destination_weather(state.days_arrival_option_weather[row]), {331, y},
            shadowed(Align::right, weather_green, -1));
  // For row 1 the strip starts at 356, the name stands at 360 and this line at 378, so both fit
  // inside its 44 pixels.
  draw_text(list, cat("[ travel ", state.days_arrival_option[row], " days ]"), {200, y + 18}, days_style);
}

void draw_travel_destination(const GameState& state, DrawList& list, std::string_view description) {
  draw_text(list, cat("RATIONS[ ", state.player_food, " ]"), {201, 200}, shadowed(Align::centre, light_olive, -1, 0.8));
  draw_text(list, cat("-   -   [ ", upper_case(state.card), " REGION ]   -   -"), {200, 240}, plain.at_opacity(0.6));
  TextStyle prose = plain.at_opacity(0.4);
  prose.wrap = 360;
  prose.line_height = 18;
  draw_text(list, description, {200, 260}, prose);

  draw_text(list, "-   -   -  destination  -   -   -", {200, 339}, plain.at_opacity(0.2));
  const Neighbours neighbours = display_destination_list(state);
  // The neighbours are looked up from the card again for the text, with the same function that the
  // buttons were made from, so names and buttons agree row by row.
  for (int row = 1; row <= onward_rows; ++row) draw_row(state, list, row, neighbours[row]);
  draw_text(list, "-   -   -   -   -   -   -   -   -", {200, 502}, plain.at_opacity(0.1));

  draw_text(list, "SCOUT REGION", {286, 520}, shadowed(Align::centre, colours::white, -1));
  draw_text(list, cat("[ scout ", state.days_arrival_option[scouting_row], " days ]"), {286, 538}, days_style);
  draw_text(list, "<- return   ", {116, 529}, shadowed(Align::centre, colours::white, 2));
  draw_text(list, "-   -   -   -   -   -   -   -   -   -   -   -", {200, 555}, plain.at_opacity(0.3));
}

}  // namespace

void open_travel_destination(Game& game) {
  GameState& state = game.state;
  // "Escaped" is no region: it would have no roads and no description, and scouting would store it
  // as the destination. The real region is in travel_direction, and it has to be put back before
  // the lines below read the card.
  if (state.card == "Escaped") state.card = state.travel_direction;
  add_music_check(game);
  add_backdrop(game);
  add_inventory_button(game);
  add_bunker_profile(game, {200, 140});
  add_map_logo(game);

  const Neighbours neighbours = display_destination_list(state);
  for (int row = 1; row <= onward_rows; ++row) {
    if (!neighbours[row].empty()) add_journey_button(game, strip(row_area(row), row_keys[row]), row, neighbours[row]);
  }
  // Added even where there are no roads at all. The card itself is the destination, so the journey
  // ends where it began.
  add_journey_button(game, strip(scout_area, Key::t), scouting_row, state.card);
  add_return_button(game);
  // The description is chosen once, on opening, while the days, rations and weather are read from
  // the state whenever the text is drawn.
  game.stage.on_draw(layers::texts, [&state, description = region_description(state)](DrawList& list) {
    draw_travel_destination(state, list, description);
  });
}

}  // namespace orvane
