// The things that stand on a screen, and their timers.
#pragma once

#include <functional>
#include <vector>

#include "platform/draw.h"
#include "platform/input.h"

namespace orvane {

class Timer;

// In every frame an element's timers run first, then `handle`, `update` and `draw`.
class Element {
 public:
  // A smaller layer is drawn in front; within a layer, the element created later.
  explicit Element(int layer = 0) : layer_(layer) {}
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  virtual void handle(const Input& /*input*/) {}
  virtual void update() {}
  virtual void draw(DrawList& /*list*/) const {}

  // Takes no further event; the stage deletes it at the end of the frame.
  void remove() { removed_ = true; }
  bool removed() const { return removed_; }

 private:
  friend class Stage;
  friend class Timer;

  int layer_;
  bool removed_ = false;
  std::vector<Timer*> timers_;
};

// A member of its element, so it ends with it.
class Timer {
 public:
  Timer(Element& owner, std::function<void()> on_end) : on_end_(std::move(on_end)) { owner.timers_.push_back(this); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Restarts the timer. Set to 1, it fires in the next frame.
  void set(int frames) {
    frames_left_ = frames;
    due_ = false;
  }
  void cancel() { set(0); }
  bool running() const { return frames_left_ > 0 || due_; }

 private:
  friend class Stage;

  std::function<void()> on_end_;
  int frames_left_ = 0;
  bool due_ = false;
};

}  // namespace orvane
