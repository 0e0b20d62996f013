// An advertising service with rewarded videos and a consent form, as phone builds use it.
#pragma once

#include <optional>
#include <string>

namespace orvane {

enum class AdAnswer {
  initialised,
  video_loaded,
  load_failed,
  shown_in_full,
  show_failed,
  dismissed,
  reward,
  consent_updated,
  consent_update_failed,
  form_loaded,
  form_load_failed,
  form_shown,
};

// No request waits. Its answer comes later, between two frames.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void initialise(const std::string& video_unit) = 0;
  virtual void load_video() = 0;
  virtual bool video_loaded() const = 0;
  virtual void show_video() = 0;

  virtual bool consent_required() const = 0;
  virtual void load_consent_form() = 0;
  virtual void show_consent_form() = 0;

  virtual std::optional<AdAnswer> next_answer() = 0;
};

}  // namespace orvane
