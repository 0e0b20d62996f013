/*
 * Runs the open screen frame by frame: step brings timers, input and updates to the elements in
 * turn, and draw paints them from back to front. A handler's request for another screen is only
 * noted; settle acts on it once the handler has returned, because clearing the elements destroys
 * the object whose code was running. Removed elements stay in the list, passed over, until step
 * ends.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace orvane {
namespace {

class Alarm : public Element {
 public:
  Alarm(int frames, bool repeats, std::function<void()> action)
      : timer_(*this, [this, frames, repeats, action = std::move(action)] {
          // Set after this frame's countdown, so a repeating alarm of 3 fires in every third
          // frame. A count of 0 never falls due.
          repeats ? timer_.set(frames) : remove();
          action();
        }) {
    timer_.set(frames);
  }

 private:
  Timer timer_;
};

class Updater : public Element {
 public:
  explicit Updater(std::function<void()> action) : action_(std::move(action)) {}
  void update() override { action_(); }

 private:
  std::function<void()> action_;
};

class Drawing : public Element {
 public:
  Drawing(int layer, std::function<void(DrawList&)> draw) : Element(layer), draw_(std::move(draw)) {}
  void draw(DrawList& list) const override { draw_(list); }

 private:
  std::function<void(DrawList&)> draw_;
};

}  // namespace

Element& Stage::after(int frames, std::function<void()> action) {
  return add<Alarm>(frames, false, std::move(action));
}

Element& Stage::every(int frames, std::function<void()> action) {
  return add<Alarm>(frames, true, std::move(action));
}

Element& Stage::on_update(std::function<void()> action) {
  return add<Updater>(std::move(action));
}

Element& Stage::on_draw(int layer, std::function<void(DrawList&)> draw) {
  return add<Drawing>(layer, std::move(draw));
}

bool Stage::settle() {
  if (!requested_) return false;
  while (requested_) {
    // The request is cleared before open_ runs, so that one made while opening survives and is
    // carried out by the next turn of the loop.
    screen_ = *std::exchange(requested_, std::nullopt);
    elements_.clear();
    input_blocked_ = false;
    hold_began_here_ = false;
    open_(screen_);
  }
  return true;
}

// Handlers add elements, so this goes by index. Returns whether the screen changed.
template <typename Handler>
bool Stage::for_each_until_screen_changes(Handler handler) {
  for (std::size_t i = 0; i < elements_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (elements_[i]->removed()) continue;
    // An element added by a handler gets its turn in the same walk. The list may move as it grows,
    // but the elements behind its pointers do not.
    handler(*elements_[i]);
    if (settle()) return true;
  }
  return false;
}

void Stage::run_timers() {
  // All are counted down before any fires, so that one set by another's handler keeps its full length.
  for (const auto& element : elements_) {
    for (Timer* timer : element->timers_) timer->due_ = timer->frames_left_ > 0 && --timer->frames_left_ == 0;
  }
  for_each_until_screen_changes([this](Element& element) {
    for (Timer* timer : element.timers_) {
      // Cleared before the call, so that the handler can set its own timer again. The rest is
      // asked for each timer, as an earlier one may have removed the element or requested a
      // screen.
      if (std::exchange(timer->due_, false) && !element.removed() && !requested_) timer->on_end_();
    }
  });
}

void Stage::deliver(const Input& input) {
  input_ = input;
  input_.keys.add(std::exchange(simulated_keys_, {}));
  // A hold carried over from the last screen stays hidden until a new press, as settle resets the
  // flag.
  hold_began_here_ = input.pressed || (hold_began_here_ && input.held);
  input_.held = hold_began_here_;
  for_each_until_screen_changes([this](Element& element) {
    if (!input_blocked_) element.handle(input_);
  });
}

void Stage::step(const Input& input) {
  settle();
  run_timers();
  deliver(input);
  // A screen that opens in an update gets an update of its own before it is drawn.
  while (for_each_until_screen_changes([](Element& element) { element.update(); })) {
  }
  std::erase_if(elements_, [](const auto& element) { return element->removed(); });
}

void Stage::draw(DrawList& list) {
  list.commands.clear();
  list.letters.clear();
  draw_order_.clear();
  for (const auto& element : elements_) {
    if (element->removed()) continue;
    const auto behind = [](const Element* a, const Element* b) { return a->layer_ > b->layer_; };
    // An equal layer goes after those already placed: layers 0, 5, 0 in order of creation are
    // drawn as 5, the first 0, the second 0.
    draw_order_.insert(std::upper_bound(draw_order_.begin(), draw_order_.end(), element.get(), behind), element.get());
  }
  for (const Element* element : draw_order_) element->draw(list);
}

}  // namespace orvane
