/*
 * Shows the storage's news one at a time, the oldest first, on a plate that fades in and out. The
 * queue and each event's frame count belong to the storage, and the element here only counts the
 * front event up and drops it when its time is over. The two functions at the end draw fixed
 * notices in the same style, without queue or plate.
 */
#include "ui/save_news.h"

#include <algorithm>

#include "core/texts.h"
#include "engine/strings.h"
#include "ui/drawing.h"
#include "ui/layers.h"

namespace orvane {
namespace {

constexpr int shown_frames = seconds(7);
constexpr int fade_frames = 12;
constexpr Rect plate{10, 58, 380, 110};
constexpr TextStyle heading{
    .font = fonts::notification, .align = Align::centre, .colour = colours::orange, .opacity = 0.9};
constexpr TextStyle body{.font = fonts::description_small,
                         .align = Align::centre,
                         .colour = colours::white,
                         .opacity = 0.75,
                         .wrap = 350,
                         .line_height = 17};

// In the order of StorageNews: each names its list of texts.
constexpr std::string_view news_lists[] = {"save news cannot_save",  "save news saving_again", "save news damaged",
                                           "save news damaged_left", "save news unreadable",   "saves in use",
                                           "save news kept_with"};

// Needs a list of at least two texts, the heading and the body. Inserts are filled into the body
// only.
void draw_heading_and_text(DrawList& list, std::span<const std::string> lines, Vec at, double opacity,
                           Inserts inserts = {}) {
  draw_text(list, lines[0], at, heading.at_opacity(heading.opacity * opacity));
  draw_text(list, fill_in(lines[1], inserts), at + Vec{0, 24}, body.at_opacity(body.opacity * opacity));
}

class SaveNews : public Element {
 public:
  explicit SaveNews(Game& game) : Element(layers::above_all), game_(game) {}

  void update() override {
    std::deque<StorageEvent>& news = game_.storage.news();
    // Only the front event ages, so those behind it get their full time later. As the count is
    // kept in the event, a new screen's element goes on with it and does not start again.
    if (!news.empty() && ++news.front().frames_shown > shown_frames) news.pop_front();
  }
  void draw(DrawList& list) const override {
    const std::deque<StorageEvent>& news = game_.storage.news();
    if (news.empty()) return;
    const StorageEvent& event = news.front();
    const int left = shown_frames - event.frames_shown;
    // The nearer end decides: 6 frames after the start or 6 before the end give 6 / 12, half
    // strength. With 12 or more on both sides it is 1.
    const double opacity = std::clamp(std::min(event.frames_shown, left) / double(fade_frames), 0.0, 1.0);
    draw_rect(list, plate, background_colour, 0.9 * opacity);
    draw_plate(list, plate, 0.12 * opacity, colours::orange);
    const std::string loss = loss_text(event.file);
    draw_heading_and_text(list, text_list(news_list(event.news)), {200, plate.y + 10}, opacity,
                          {{"file", event.file}, {"kept", event.kept_as}, {"why", event.why}, {"loss", loss}});
  }

 private:
  static std::string news_list(StorageNews news) { return std::string(news_lists[static_cast<int>(news)]); }
  static std::string loss_text(const std::string& file) {
    const std::string list = "save loss " + file;
    // Not every file needs a text about its loss; one without a list gets an empty insert.
    return text_lists().contains(list) ? text_list(list)[0] : "";
  }

  Game& game_;
};

}  // namespace

void add_save_news(Game& game) {
  game.stage.add<SaveNews>(game);
}

void draw_saves_in_use(DrawList& list, Vec at) {
  draw_heading_and_text(list, text_list("saves in use"), at, 1);
}

void draw_saves_out_of_reach(DrawList& list, Vec at) {
  draw_heading_and_text(list, text_list("saves out of reach"), at, 1);
}

}  // namespace orvane
