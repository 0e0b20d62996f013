/*
 * Lays out the three steps of making a character: choosing a background, balancing attributes and
 * typing a name. Every step goes through add_step, which sets up the shared backdrop, portrait,
 * captions and back button, and hands back a confirm button that still lacks its action. Buttons
 * change game.state through the character functions, and the draw callbacks read that state anew,
 * so no button has to update the text itself.
 */
#include "character/classes.h"
#include "character/new_game.h"
#include "character/screens/portrait.h"
#include "character/screens/screens.h"
#include "character/screens/skill_grid.h"
#include "engine/strings.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

constexpr TextStyle plain{.align = Align::centre, .opacity = 0.6};
constexpr TextStyle dim{.align = Align::centre, .colour = colours::olive, .shadow = std::nullopt};
constexpr TextStyle paragraph{.align = Align::centre, .opacity = 0.6, .wrap = 360};
constexpr TextStyle typewriter{.font = fonts::keyboard, .align = Align::centre, .opacity = 0.7};
constexpr TextStyle attribute{.font = fonts::description_statistics, .opacity = 0.7};

// Goes by value into a draw callback that outlives the call which made it. The views therefore
// have to point at text that lasts, as the literals used here do.
struct Step {
  std::string_view question;
  std::string_view back_caption;
  ScreenId back;
  void (*draw)(const GameState&, DrawList&);
};

// What the three screens share. Returns the confirm button, for the screen to give it its action.
Button& add_step(Game& game, const Step& step) {
  game.state.return_to_game = game.stage.screen();
  add_backdrop(game);
  add_character_creation_profile(game);
  // step is copied because the callers pass a temporary; a captured reference would dangle by the
  // first draw.
  game.stage.on_draw(layers::texts, [&game, step](DrawList& list) {
    draw_text(
        list,
        game.storage.saving() ? "ORVANE automaticly saves your progress.." : "ORVANE cannot save your progress now..",
        {200, 11}, {.font = fonts::description_small, .align = Align::centre, .opacity = 0.25});
    draw_text(list, step.back_caption, {10, 575}, plain.aligned(Align::left));
    draw_text(list, "confirm ->", {390, 575}, plain.aligned(Align::right));
    draw_text(list, step.question, {200, 210}, plain);
    step.draw(game.state, list);
  });
  add_button(game, {.area = centred({60, 580}, {120, 40}), .key = Key::escape, .action = opens(game, step.back)});
  return add_button(game, {.area = centred({340, 580}, {120, 40}), .key = Key::w});
}

void add_repeat_button(Game& game, Rect area, double flash, std::function<void()> action) {
  add_button(game, {.area = area, .family = families::repeat, .pressed_opacity = flash, .action = std::move(action)});
}

void draw_between_dashes(DrawList& list, std::string_view text) {
  for (const double y : {255, 350}) draw_text(list, "-   -   -   -   -   -   -   -   -   -   -   -", {200, y}, dim);
  draw_text(list, text, {200, 300}, typewriter.within(380));
}

void draw_background(const GameState& state, DrawList& list) {
  draw_between_dashes(list, state.player_character);
  draw_text(list, "<--", {50, 300}, typewriter.aligned(Align::left));
  draw_text(list, "-->", {350, 300}, typewriter.aligned(Align::right));
  draw_text(list, state.player_background, {200, 380}, paragraph);
  draw_text(list, "- BONUS -", {200, 490}, plain);
  draw_text(list, player_background_bonus(state), {200, 510}, paragraph);
}

// Both halves grow outwards from the dash at 200: the left text ends at 180 and the right one
// starts at 220. Points of 5 and 4 read PERCEPTION [ 5 ] - [ 4 ] STRENGTH.
void draw_attribute_pair(DrawList& list, double y, std::string_view left, int left_points, std::string_view right,
                         int right_points) {
  draw_text(list, "<", {15, y}, {.opacity = 0.25});
  draw_text(list, cat(left, " [ ", left_points, " ]"), {180, y}, attribute.aligned(Align::right));
  draw_text(list, "-", {200, y}, dim);
  draw_text(list, cat("[ ", right_points, " ] ", right), {220, y}, attribute);
  draw_text(list, ">", {385, y}, {.align = Align::right, .opacity = 0.25});
}

void draw_statistics(const GameState& state, DrawList& list) {
  draw_text(list, state.player_character, {200, 50}, plain);
  draw_text(list, "-   -   -   -   [  ATTRIBUTE BALANCE ]   -   -   -   -", {200, 255}, dim);
  draw_attribute_pair(list, 280, "PERCEPTION", state.player_perception, "STRENGTH", state.player_strength);
  draw_text(list, "-   -       -   -", {200, 300}, dim);
  draw_text(list, "*", {200, 300}, plain);
  draw_attribute_pair(list, 320, "KNOWLEDGE", state.player_wits, "STAMINA", state.player_stamina);
  draw_text(list, "-   -   -   -   [  SKILLS  ]   -   -   -   -", {200, 350}, dim);
  draw_skill_grid(state, list, 380);
  draw_text(list, "-   -   -   -   [ CONDITION ]   -   -   -   -", {200, 485}, dim);
  draw_framed_value(list, "radiation tolerance", state.player_max_radiation, 510);
  draw_framed_value(list, "virus tolerance", state.player_max_sickness, 526);
  draw_framed_value(list, "health", state.player_max_health, 542);
}

struct KeyboardRow {
  std::string_view caption;
  double y;
};

// Each caption is both the drawn row and the layout of its keys. The three spaces between letters
// match a key width of four characters, so other spacing would make keys overlap or leave gaps.
constexpr KeyboardRow keyboard[] = {
    {"A   B   C   D   E   F   G   H", 400},
    {"I   J   K   L   M   N   O   P   Q", 450},
    {"R   S   T   U   V   W   X   Y   Z", 500},
};

void draw_name(const GameState& state, DrawList& list) {
  draw_text(list, state.player_character, {200, 50}, plain);
  draw_between_dashes(list, cat(" *  ", typed_name(state), "  * "));
  for (const KeyboardRow& row : keyboard) draw_text(list, row.caption, {200, row.y}, typewriter);
  draw_text(list, "- DELETE -", {200, 550}, typewriter);
}

// Each key lies over its letter in the drawn row.
void add_letter_keys(Game& game, const KeyboardRow& row) {
  constexpr double advance = 11;
  // Centre of the first character when the row is centred on 200. The first row has 29 characters,
  // so x starts at 200 - 11 * 28 / 2 = 46 and its last letter, H, lies at 354.
  double x = 200 - advance * static_cast<double>(row.caption.size() - 1) / 2;
  for (const char letter : row.caption) {
    if (letter != ' ') {
      add_repeat_button(game, centred({x, row.y + 10}, {4 * advance, 48}), 0.15,
                        [&game, letter] { type_letter(game, letter); });
    }
    x += advance;
  }
}

}  // namespace

void open_create_character_background(Game& game) {
  add_step(game, {"What is your background?", "<- cancel", ScreenId::start_game, draw_background}).options.action =
      opens(game, ScreenId::create_character_statistics);
  const auto add_arrow = [&game](double x, int step) {
    // The class is read when the button is pressed, so repeated presses walk on from the current
    // one. The sum is passed on as it is, and the ends of the range are left to character_pick.
    add_repeat_button(game, centred({x, 310}, {100, 64}), 0.2,
                      [&game, step] { character_pick(game, player_class(game.state) + step); });
  };
  // Close to the middles of the drawn arrows: three characters of 11 units run from 50 to 83 and
  // from 317 to 350.
  add_arrow(68, -1);
  add_arrow(333, 1);
}

void open_create_character_statistics(Game& game) {
  add_step(game,
           {"Tell me more about your abilities..", "<- back", ScreenId::create_character_background, draw_statistics})
      .options.action = opens(game, ScreenId::create_character_name);
  const auto add_pair = [&game](double y, int& left, int& right) {
    // Pressing the left half takes a point from the right attribute. The captured references lead
    // to the fields of game.state, not to the parameters, so they hold after this function
    // returns.
    add_repeat_button(game, centred({100, y}, {184, 38}), 0.2, [&] { move_attribute_point(game, right, left); });
    add_repeat_button(game, centred({300, y}, {184, 38}), 0.2, [&] { move_attribute_point(game, left, right); });
  };
  add_pair(288, game.state.player_perception, game.state.player_strength);
  add_pair(328, game.state.player_wits, game.state.player_stamina);
}

void open_create_character_name(Game& game) {
  Button& confirm =
      add_step(game, {"What do they call you?..", "<- back", ScreenId::create_character_statistics, draw_name});
  // The credit penalty has a hook of its own beside the action; the other two steps set only an
  // action.
  confirm.options.on_press = [&game] { new_character_credit_penalty(game); };
  confirm.options.action = [&game] { confirm_name(game); };
  for (const KeyboardRow& row : keyboard) add_letter_keys(game, row);
  // Spans 125 to 275, between the back button that ends at 120 and the confirm button that starts
  // at 280.
  add_repeat_button(game, centred({200, 558}, {150, 44}), 0.15, [&game] { delete_letter(game); });
}

}  // namespace orvane
