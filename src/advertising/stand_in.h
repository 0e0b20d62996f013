// Stands in for an advertising service: it needs no network, collects nothing, and shows a few labelled seconds.
#pragma once

#include <deque>

#include "platform/advertising.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace orvane {

class StandInAdvertising : public Advertising {
 public:
  void initialise(const std::string& video_unit) override;
  void load_video() override;
  bool video_loaded() const override { return loaded_; }
  void show_video() override;
  bool consent_required() const override { return behaviour.asks_consent && !consent_given_; }
  void load_consent_form() override;
  void show_consent_form() override { showing_ = Showing::consent_form; }
  std::optional<AdAnswer> next_answer() override;

  // While a video or the form covers the game, the input is theirs. Returns what is left of it for the game.
  Input step(const Input& input);
  void draw(DrawList& list) const;

  // How a real service may turn out.
  struct Behaviour {
    bool loads_fail = false;
    bool shows_fail = false;
    bool asks_consent = false;
    bool consent_update_fails = false;
    bool form_load_fails = false;
  } behaviour;

 private:
  enum class Showing { nothing, video, consent_form };

  void close(std::initializer_list<AdAnswer> answers);

  std::deque<AdAnswer> answers_;
  Showing showing_ = Showing::nothing;
  int frames_to_load_ = 0;
  int frames_shown_ = 0;
  bool loaded_ = false;
  bool consent_given_ = false;
};

}  // namespace orvane
