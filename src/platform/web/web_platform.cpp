/*
 * Runs the game's platform on a web page by passing drawing, sound, links and stored files to the
 * browser_ functions. To paint, planner_ picks the areas that need it, the commands are drawn
 * inside them, and pictures left undrawn are reported as still in use. File names get file_prefix_
 * on their way to the page and lose it on the way back. Text that the page returns belongs to the
 * caller, so it passes through take, which copies and frees it.
 */
#include "platform/web/web_platform.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>

#include "platform/text_layout.h"
#include "platform/web/browser.h"

namespace orvane {
namespace {

int rgb(Colour colour) {
  // Red 255, green 128 and blue 0 give 0xFF8000.
  return colour.red << 16 | colour.green << 8 | colour.blue;
}

std::optional<std::string> take(char* text) {
  // Null means that there is no such value, which stays distinct from an empty text.
  if (text == nullptr) return std::nullopt;
  std::string copy = text;
  std::free(text);
  return copy;
}

// What a browser blends with, so that an opacity that the kept picture counts as unchanged paints the same.
double opacity_of(double opacity) {
  return alpha_of(opacity) / 255.0;
}

// Measures in the canvas's font, which the caller has set to the one asked for.
double width_in_set_font(const Font& /*font*/, std::string_view line) {
  return browser_text_width(line.data(), line.size());
}

void paint_text(const DrawText& style, std::string_view text) {
  // Must come before lay_out, whose measuring ignores the font that it is given and uses the one
  // set on the canvas.
  browser_set_font(font_file(style.font.face).c_str(), style.font.size);
  for (const TextLine& line : lay_out(style, text, width_in_set_font)) {
    browser_draw_text(line.text.data(), line.text.size(), line.box.x, line.box.y + style.font.baseline(),
                      line.box.width, rgb(style.colour), opacity_of(style.opacity));
  }
}

void paint(const DrawList& list, const DrawCommand& command) {
  if (const auto* picture = std::get_if<DrawPicture>(&command)) {
    browser_draw_picture(picture_file(picture->sheet, picture->frame).c_str(), picture->centre.x, picture->centre.y,
                         picture->size.x, picture->size.y, picture->angle, rgb(picture->tint),
                         opacity_of(picture->opacity));
  } else if (const auto* rect = std::get_if<DrawRect>(&command)) {
    const Rect& area = rect->area;
    browser_draw_rect(area.x, area.y, area.width, area.height, rgb(rect->colour), opacity_of(rect->opacity));
  } else if (const auto* line = std::get_if<DrawLine>(&command)) {
    browser_draw_line(line->from.x, line->from.y, line->to.x, line->to.y, line->width, rgb(line->colour),
                      opacity_of(line->opacity));
  } else if (const auto* text = std::get_if<DrawText>(&command)) {
    paint_text(*text, list.text_of(*text));
  }
}

}  // namespace

WebPlatform::WebPlatform(std::string file_prefix, std::span<const Font> fonts, std::span<const Sound> sounds,
                         std::span<const Sheet> animations)
    : file_prefix_(std::move(file_prefix)) {
  std::set<std::string_view> faces;
  for (const Font& font : fonts) {
    // Fonts may share a face at different sizes; insert reports true only for the first, so a face
    // is loaded once.
    if (faces.insert(font.face).second) browser_load_font(font_file(font.face).c_str());
  }
  for (const Sound sound : sounds) {
    if (!sound.music) browser_prepare_sound(sound_file(sound).c_str());
  }
  for (const Sheet& sheet : animations) {
    for (int frame = 0; frame < sheet.frames; ++frame) browser_prepare_picture(picture_file(sheet.name, frame).c_str());
  }
}

void WebPlatform::paint(const DrawList& list) {
  // Comes before the sizes are read, since fitting may change them. When it returns true the
  // canvas no longer shows what was painted, so the planner must not count any of it as unchanged.
  if (browser_fit()) planner_.forget_picture();
  const double width = browser_canvas_width();
  const double height = browser_canvas_height();
  // A canvas twice as wide as whole_screen gets a horizontal scale of 2. The two directions are
  // scaled separately.
  const PixelGrid grid{.scale = {width / whole_screen.width, height / whole_screen.height},
                       .screen = {0, 0, width, height}};
  // Nothing is drawn while the plan measures, so a font once set stays set until another is asked for.
  std::optional<Font> font_set;
  const auto measure = [&font_set](const Font& font, std::string_view line) {
    // Setting the font is skipped while the same one is asked for in a row. The memory lasts for
    // this call only, because paint_text sets fonts without updating it.
    if (font_set != font) browser_set_font(font_file(font.face).c_str(), font.size);
    font_set = font;
    return width_in_set_font(font, line);
  };
  const std::vector<Rect>& areas = planner_.plan(list, grid, measure);
  // Nothing needs painting, and as browser_end_painting is not reached either, the page drops no
  // picture.
  if (areas.empty()) return;
  std::vector<bool> painted(list.commands.size());
  planner_.paint_areas(
      [](const Rect& area) { browser_begin_area(area.x, area.y, area.width, area.height, rgb(background_colour)); },
      [&](std::size_t index) {
        // Qualified, because inside the class the plain name finds the member function and not the
        // helper above.
        orvane::paint(list, list.commands[index]);
        // A command may be drawn in several areas; the flag says that it was drawn at least once.
        painted[index] = true;
      },
      browser_end_area);
  // Pictures outside the painted areas are still on the screen. They must be named before
  // browser_end_painting, or the page could drop them as unused.
  for (std::size_t index = 0; index < list.commands.size(); ++index) {
    const auto* picture = std::get_if<DrawPicture>(&list.commands[index]);
    if (picture != nullptr && !painted[index]) {
      browser_keep_picture(picture_file(picture->sheet, picture->frame).c_str(), picture->centre.x, picture->centre.y,
                           picture->size.x, picture->size.y, picture->angle, rgb(picture->tint));
    }
  }
  browser_end_painting();
}

std::optional<std::string> WebPlatform::parameter(const char* name) {
  return take(browser_parameter(name));
}

int WebPlatform::day_of_month() {
  return browser_day_of_month();
}

void WebPlatform::open_link(const std::string& address) {
  browser_open_link(address.c_str());
}

void WebPlatform::play(Sound sound, double gain, bool looping) {
  // The last argument tells the page to keep the sound, which is so for effects and not for music.
  browser_play_sound(sound_file(sound).c_str(), gain, looping, !sound.music);
}

void WebPlatform::set_gain(Sound sound, double gain) {
  browser_set_gain(sound_file(sound).c_str(), gain);
}

void WebPlatform::stop(Sound sound) {
  browser_stop_sound(sound_file(sound).c_str());
}

FileRead WebPlatform::read(std::string_view name) {
  return take(browser_read_file((file_prefix_ + std::string(name)).c_str()));
}

bool WebPlatform::write(std::string_view name, std::string_view content) {
  return browser_write_file((file_prefix_ + std::string(name)).c_str(), content.data(), content.size());
}

// The database answers a write for the ones before it: the file named is one whose storing failed.
std::string WebPlatform::failed_file(std::string_view written) {
  const std::optional<std::string> failing = take(browser_failing_file());
  // With the prefix "a/", a failing "a/save" is reported as "save". Where the page names no file,
  // or one without the prefix, the file just written is reported.
  if (failing && failing->starts_with(file_prefix_)) return failing->substr(file_prefix_.size());
  return std::string(written);
}

bool WebPlatform::out_of_reach() const {
  return browser_saves_out_of_reach();
}

// Tries up to 100 names until one is free, and returns it without the prefix. Only a taken name is
// worth another attempt; any other refusal ends the search, as does running out of attempts.
std::optional<std::string> WebPlatform::keep_aside(std::string_view name) {
  const std::string key = file_prefix_ + std::string(name);
  for (int attempt = 1; attempt <= 100; ++attempt) {
    const std::string aside = aside_name(name, attempt);
    switch (browser_keep_aside(key.c_str(), (file_prefix_ + aside).c_str())) {
      case KeptAside::yes:
        return aside;
      case KeptAside::name_taken:
        // Goes on with the loop around the switch, and so with the next name.
        continue;
      case KeptAside::no:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace orvane

// libc++abi's test of whether a handler of one type takes what was thrown, which it points at that type's part. The
// browser build catches no exception, so nothing else asks it.
extern "C" int __cxa_can_catch(const std::type_info* handler, const std::type_info* thrown_type, void** thrown);

char* orvane_exception_message(const std::type_info* type, void* thrown) {
  // A copy, because the test below moves it to the std::exception part of the thrown object, which
  // need not lie at its start.
  void* exception = thrown;
  const std::string message = __cxa_can_catch(&typeid(std::exception), type, &exception) != 0
                                  ? static_cast<const std::exception*>(exception)->what()
                                  : std::string("a thrown ") + type->name();
  // The message is a local string, so the caller gets a copy on the heap, to be released with
  // free.
  return strdup(message.c_str());
}
