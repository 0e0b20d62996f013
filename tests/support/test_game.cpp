/*
 * Plays the game for a test and reads back what it drew and started. The input helpers act and
 * then wait, so a test meets a settled screen. For the layout check, each drawn line of the last
 * frame becomes a box around its visible letters, and the boxes are compared with the screen and
 * with each other. All measuring goes through one shared typesetter.
 */
#include "support/test_game.h"

#include <algorithm>
#include <cmath>

#include "app/screen_table.h"
#include "engine/strings.h"
#include "platform/sdl/typesetter.h"

namespace orvane {
namespace {

// Built on first use and kept for the whole run, so every measurement uses the same fonts.
Typesetter& typesetter() {
  static Typesetter shared(assets_directory());
  return shared;
}

// One drawn line. The text is a view that owns nothing, so an Ink must not outlive the frame's
// draw list.
struct Ink {
  std::string_view text;
  Vec anchor;
  Rect box;
};

// Where a line's capitals are, without the blanks at its ends.
Rect ink_box(const Font& font, const TextLine& line) {
  // The caller has already dropped blank lines, so a letter is found and the width divided by
  // below is not that of an empty text.
  const std::size_t first = line.text.find_first_not_of(' ');
  // A line may be set narrower than its natural width. At 90 for a natural 100 the factor is 0.9,
  // and leading blanks of 10 count as 9.
  const double squeeze = line.box.width / text_width(font, line.text);
  const double left = squeeze * text_width(font, line.text.substr(0, first));
  const double right = squeeze * text_width(font, line.text.substr(0, line.text.find_last_not_of(' ') + 1));
  return {line.box.x + left, line.box.y + font.size * 0.15, right - left, font.size * 0.7};
}

// Sideways, boxes may share one pixel: spans 0 to 10 and 9 to 19 pass, 0 to 10 and 8 to 18 do not.
bool overlap(const Rect& a, const Rect& b) {
  return a.x + 1 < b.x + b.width && b.x + 1 < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Empty brackets, and a value that stands between them.
bool frames_value(const Ink& frame, const Ink& value) {
  return frame.text.find_first_not_of("[ ]") == std::string_view::npos &&
         std::fabs(frame.anchor.y - value.anchor.y) <= 1 && value.box.x > frame.box.x &&
         value.box.x + value.box.width < frame.box.x + frame.box.width;
}

// A text and its shadow.
bool copies(const Ink& a, const Ink& b) {
  // Lines of one wrapped text share its anchor, so they are never reported against each other
  // either.
  return std::fabs(a.anchor.x - b.anchor.x) <= 3 && std::fabs(a.anchor.y - b.anchor.y) <= 3;
}

}  // namespace

// GoogleTest finds this through the argument's namespace and prints the id when a comparison of
// screens fails.
void PrintTo(ScreenId screen, std::ostream* out) {
  *out << screen_numbered(screen).id;
}

// Fields not named here keep their values, so a test may set the level beforehand.
void TestGame::give_character() {
  state.player_character = "Wanderer";
  state.player_name = "TESS";
  state.player_strength = state.player_perception = state.player_wits = state.player_stamina = 2;
  state.player_health = state.player_max_health = 20;
  state.player_max_radiation = state.player_max_sickness = 20;
  state.player_food = 10;
  state.day = 1;
  state.location = "Wasteland";
  state.card = state.old_card = "-";
  state.return_to_game = ScreenId::explore;
}

void TestGame::enter(ScreenId screen) {
  open(screen);
  wait();
}

void TestGame::press(Key key) {
  // The parameter hides the inherited function of the same name, hence the explicit this.
  this->key(key);
  wait();
}

void TestGame::press(Vec at) {
  click(at);
  wait();
}

bool TestGame::shows(std::string_view text) const {
  const std::vector<DrawnText> drawn = texts();
  return std::any_of(drawn.begin(), drawn.end(), [text](const DrawnText& copy) { return copy.text == text; });
}

bool TestGame::heard(Sound sound) const {
  return is_one_of(sound.id, platform.started_sounds);
}

std::vector<std::string> TestGame::layout_faults() const {
  const DrawList& list = app.draw_list();
  std::vector<Ink> inks;
  for (const DrawCommand& command : list.commands) {
    const auto* text = std::get_if<DrawText>(&command);
    if (text == nullptr) continue;
    for (const TextLine& line : typesetter().lines(*text, list.text_of(*text))) {
      if (line.text.find_first_not_of(' ') != std::string_view::npos) {
        inks.push_back({line.text, text->at, ink_box(text->font, line)});
      }
    }
  }

  std::vector<std::string> faults;
  for (auto ink = inks.begin(); ink != inks.end(); ++ink) {
    const Rect& box = ink->box;
    if (!whole_screen.contains({box.x, box.y}) || !whole_screen.contains({box.x + box.width - 1, box.y + box.height})) {
      faults.push_back(cat("'", ink->text, "' leaves the screen"));
    }
    // Looking only at earlier lines reports a pair once, and means that brackets must be drawn
    // before the value they frame.
    for (auto other = inks.begin(); other != ink; ++other) {
      if (!overlap(box, other->box) || copies(*ink, *other) || frames_value(*other, *ink)) continue;
      faults.push_back(cat("'", ink->text, "' runs into '", other->text, "'"));
    }
  }
  // Only neighbouring repeats go, such as a text and its shadow leaving the screen one after the
  // other.
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

int wrapped_lines(const Font& font, std::string_view text, double wrap) {
  return static_cast<int>(typesetter().lines({.font = font, .wrap = wrap}, text).size());
}

double text_width(const Font& font, std::string_view text) {
  return typesetter().width(font, text);
}

}  // namespace orvane
