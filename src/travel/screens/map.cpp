/*
 * Draws the discovered part of the world with its roads and the state of the missions, and closes
 * at a press anywhere. open_map records the whole drawing once in a list of its own, which is then
 * copied into the list to be shown each time the text layer is drawn. The tables are joined by
 * name: links refer to places, and a place finds its mission through giver_at. Later changes to
 * the state would not show until the map is opened again.
 */
#include <cmath>

#include "core/discovery.h"
#include "core/music.h"
#include "travel/missions.h"
#include "travel/screens/screens.h"
#include "ui/button.h"
#include "ui/input_lock.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

struct MapPlace {
  std::string_view id;
  Vec at;
  std::string_view label;  // a home's ends in the letter of its currency
  std::string_view marker = "o";
};

// Every name used in links needs a row here, because marker_centre uses the found row without
// checking it. The wild regions have an empty marker, and their links bring a tip instead.
constexpr MapPlace map_places[] = {
    {"Bunker", {270, 375}, "Bunker[$]"},
    {"Hermetics", {150, 410}, "Hermetics[i]"},
    {"Chambers", {200, 290}, "Chambers[$]"},
    {"Rangers", {280, 250}, "Rangers[R]"},
    {"Hub", {190, 130}, "Hub[F]"},
    {"Necronus", {290, 170}, "Necronus[i]"},
    {"Hashins", {190, 205}, "Hashins[R]"},
    {"Outpost", {120, 250}, "Outpost[R]"},
    {"Settlement", {100, 330}, "Settlement[R]"},
    {"Tecropolis", {20, 390}, "Tecropolis[PC]"},
    {"Bedouins", {220, 75}, "Bedouins[F]"},
    {"Bandids", {80, 180}, "Bandids[F]"},
    {"Tribe", {30, 300}, "Tribe[R]"},
    {"Diablo Canyon", {10, 80}, "Diablo Canyon", ""},
    {"Dry Desert", {270, 120}, "Dry Desert", ""},
    {"Lost Desert", {10, 495}, "Lost Desert", ""},
    {"Robotron", {30, 570}, "Robotron"},
    {"Pyramid", {310, 20}, "Pyramid"},
    {"Volcano", {160, 525}, "Volcano"},
};

struct Link {
  std::string_view from;
  std::string_view to;
  std::optional<Vec> tip{};  // a wild region has no marker to reach, and is only pointed at
};

// These are the roads of the regions table, each entered once and not from both ends. A road
// changed there has to be changed here too.
constexpr Link links[] = {
    {"Bunker", "Hermetics"},
    {"Bunker", "Chambers"},
    {"Bunker", "Rangers"},
    {"Hermetics", "Settlement"},
    {"Hermetics", "Tecropolis"},
    {"Chambers", "Hashins"},
    {"Chambers", "Outpost"},
    {"Rangers", "Hub"},
    {"Rangers", "Necronus"},
    {"Hub", "Bedouins"},
    {"Hashins", "Bandids"},
    {"Hashins", "Hub"},
    {"Outpost", "Bandids"},
    {"Settlement", "Tribe"},
    {"Settlement", "Outpost"},
    {"Tecropolis", "Tribe"},
    {"Bedouins", "Diablo Canyon", Vec{160, 55}},
    {"Bandids", "Diablo Canyon", Vec{75, 165}},
    {"Tribe", "Diablo Canyon", Vec{25, 270}},
    {"Necronus", "Dry Desert", Vec{295, 165}},
    {"Bedouins", "Dry Desert", Vec{235, 88}},
    {"Tecropolis", "Lost Desert", Vec{23, 420}},
};

constexpr Colour aqua{0, 255, 255};
constexpr TextStyle label_style{.shadow = Shadow{colours::black}, .opacity = 0.99};

bool on_map(const GameState& state, std::string_view region) {
  // The Bunker is shown without asking whether it has been discovered.
  return region == "Bunker" || discovered(state, region);
}

// A marker is a letter, whose middle lies this far below its point.
Vec marker_centre(std::string_view region) {
  return find_row(map_places, region)->at + Vec{0, 10};
}

// The two points must differ, since their distance is a divisor. With from at {10, 0} and the tip
// at {0, 0}, back is {4, 0} and aside {0, -2.4}, so the strokes of the head start at {4, -2.4} and
// {4, 2.4}. Its size is the same for a road of any length.
void draw_arrow(DrawList& list, Vec from, Vec tip) {
  constexpr double head = 4;
  const auto stroke = [&list, tip](Vec start) { draw_line(list, start, tip, 1, colours::yellow, 0.5); };
  const Vec way = from - tip;
  const Vec back = way * (head / std::hypot(way.x, way.y));
  const Vec aside{back.y * 0.6, back.x * -0.6};
  stroke(from);
  stroke(tip + back + aside);
  stroke(tip + back - aside);
}

// Without a mission, which is the quest "0", there is nothing to write. For the Outpost key_item
// means a package in hand, so its receiver is named while it is carried. Elsewhere key_item means
// that the goal is reached, and the target gives way to the reward waiting at the giver's home.
std::string_view mission_line(const Mission& mission, Giver giver) {
  if (mission.quest == "0") return "";
  const std::string_view target = mission.quest;
  if (giver == Giver::outpost) return mission.key_item ? target : "";
  return mission.key_item ? "REWARD" : target;
}

void draw_place(const GameState& state, DrawList& list, const MapPlace& place) {
  draw_text(list, place.marker, place.at, label_style.aligned(Align::centre));
  draw_text(list, place.label, place.at + Vec{8, -7}, label_style);
  const std::optional<Giver> giver = giver_at(place.id);
  if (!giver) return;
  TextStyle style = label_style.coloured(aqua);
  style.wrap = giver == Giver::bunker ? 90 : 0;
  style.line_height = 14;
  draw_text(list, mission_line(state.mission[*giver], *giver), place.at + Vec{18, 7}, style);
}

void draw_grid(DrawList& list) {
  const auto rule = [&list](Vec from, Vec to) { draw_line(list, from, to, 1, colours::yellow, 0.09); };
  for (const double x : {100, 200, 300}) rule({x, 0}, {x, whole_screen.height});
  for (const double y : {100, 200, 300, 400, 500}) rule({0, y}, {whole_screen.width, y});
}

void draw_map(const GameState& state, DrawList& list) {
  for (const MapPlace& place : map_places) {
    if (on_map(state, place.id)) draw_place(state, list, place);
  }
  for (const Link& link : links) {
    // A road shows when both of its ends are known, so an arrow never gives away an undiscovered
    // region.
    if (!on_map(state, link.from) || !on_map(state, link.to)) continue;
    draw_arrow(list, marker_centre(link.from), link.tip.value_or(marker_centre(link.to)));
  }
  // Drawn last, so the faint lines run over places and arrows.
  draw_grid(list);
}

void copy_drawing(const DrawList& drawing, DrawList& list) {
  for (DrawCommand command : drawing.commands) {
    // A text command finds its letters by an offset into the list's common store. If that already
    // holds 40 letters, an offset of 5 becomes 45. The command is a copy, because shifting the
    // recorded one would add up from one drawing to the next.
    if (auto* text = std::get_if<DrawText>(&command)) text->offset += list.letters.size();
    list.commands.push_back(command);
  }
  // Appended after the loop, since the size read there has to remain the length from before this
  // drawing.
  list.letters += drawing.letters;
}

// The whole map is the button that closes it, from its first frame on.
void add_close_map(Game& game) {
  ButtonFamily family = families::held_press;
  family.wakes_after = 0;
  add_button(game, {.area = whole_screen,
                    .family = family,
                    .key = Key::escape,
                    .picture = pictures::close_map,
                    .opacity = {.value = 0.8, .low = 0.75, .high = 0.85, .step = 0.002, .falling = false},
                    .layer = layers::notices,
                    .action = opens(game, ScreenId::travel_destination)});
  button_state(game);
}

}  // namespace

void open_map(Game& game) {
  add_music_check(game);
  add_sprite(game, {.sheet = pictures::map_background, .layer = layers::background});
  // Nothing changes while the map is open, so its tables are gone through once.
  DrawList map;
  draw_map(game.state, map);
  // The recording moves into the callback, which owns it for as long as the screen draws it.
  game.stage.on_draw(layers::texts, [map = std::move(map)](DrawList& list) { copy_drawing(map, list); });
  add_close_map(game);
}

}  // namespace orvane
