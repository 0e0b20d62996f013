/*
 * Plays the part of an advertising service with a queue of answers and a few frame counters.
 * Requests from the game only set state or queue an answer, and the game collects the answers with
 * next_answer. Loading and showing advance in step, once a frame, which also withholds the input
 * while something covers the game. The behaviour flags choose between the good and the bad answer
 * at each stage.
 */
#include "advertising/stand_in.h"

#include "platform/platform.h"
#include "ui/drawing.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

// At 60 frames a second, 30 frames to load and 180 to show.
constexpr int loading_frames = seconds(0.5);
constexpr int video_frames = seconds(3);
constexpr Rect skip_area{340, 0, 60, 60};

void draw_notice(DrawList& list, std::string_view title, std::string_view text) {
  draw_rect(list, whole_screen, background_colour, 1);
  draw_text(list, title, {200, 270}, {.font = fonts::card_name, .align = Align::centre, .opacity = 0.8});
  draw_text(list, text, {200, 310}, {.align = Align::centre, .wrap = 320});
}

}  // namespace

void StandInAdvertising::initialise(const std::string& /*video_unit*/) {
  answers_.push_back(AdAnswer::initialised);
  answers_.push_back(behaviour.consent_update_fails ? AdAnswer::consent_update_failed : AdAnswer::consent_updated);
}

void StandInAdvertising::load_video() {
  // A request while a video is loaded or loading changes nothing, so repeated calls do not start
  // the countdown again.
  if (!loaded_ && frames_to_load_ == 0) frames_to_load_ = loading_frames;
}

void StandInAdvertising::show_video() {
  if (loaded_ && !behaviour.shows_fail) {
    showing_ = Showing::video;
    frames_shown_ = 0;
  } else {
    answers_.push_back(AdAnswer::show_failed);
  }
  // Cleared whether the show worked or not; the next one needs another load_video.
  loaded_ = false;
}

void StandInAdvertising::load_consent_form() {
  answers_.push_back(behaviour.form_load_fails ? AdAnswer::form_load_failed : AdAnswer::form_loaded);
}

std::optional<AdAnswer> StandInAdvertising::next_answer() {
  if (answers_.empty()) return std::nullopt;
  const AdAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void StandInAdvertising::close(std::initializer_list<AdAnswer> answers) {
  showing_ = Showing::nothing;
  // Appended in the order given, so the game pays a reward before it hears that the video was
  // dismissed.
  answers_.insert(answers_.end(), answers);
}

Input StandInAdvertising::step(const Input& input) {
  // Zero means that nothing is loading. The countdown from 30 answers once, on the step that takes
  // it from 1 to 0, even while something is showing.
  if (frames_to_load_ > 0 && --frames_to_load_ == 0) {
    loaded_ = !behaviour.loads_fail;
    answers_.push_back(loaded_ ? AdAnswer::video_loaded : AdAnswer::load_failed);
  }
  if (showing_ == Showing::nothing) return input;

  if (showing_ == Showing::consent_form) {
    consent_given_ = input.pressed;
    if (consent_given_) close({AdAnswer::form_shown});
  } else if (input.keys.has(Key::escape) || (input.pressed && skip_area.contains(input.pointer))) {
    // Left early: no reward is among the answers.
    close({AdAnswer::dismissed});
  } else if (++frames_shown_ == video_frames) {
    // Reached on the 180th step after show_video, as the count is raised before it is compared.
    close({AdAnswer::shown_in_full, AdAnswer::reward, AdAnswer::dismissed});
  }
  // Empty even on the frame that closes, so the press that closed it does not also reach the game.
  return {};
}

void StandInAdvertising::draw(DrawList& list) const {
  if (showing_ == Showing::consent_form) {
    draw_notice(list, "STAND-IN CONSENT FORM", "nothing is collected.. press anywhere to go on..");
  } else if (showing_ == Showing::video) {
    draw_notice(list, "STAND-IN VIDEO", "nobody is left to sell you anything.. wait, and the reward is yours..");
    draw_picture(list, pictures::video_icon, {200, 235}, {.opacity = 0.7});
    draw_picture(list, pictures::close_mark, skip_area.centre(), {.opacity = 0.7});
    draw_rect(list, {60, 370, 280, 6}, colours::plate, 0.1);
    // The 280.0 keeps the division from truncating: 90 of 180 frames give a bar 140 wide.
    draw_rect(list, {60, 370, 280.0 * frames_shown_ / video_frames, 6}, colours::plate, 0.6);
  }
}

}  // namespace orvane
