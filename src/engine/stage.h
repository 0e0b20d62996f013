// The open screen: its elements, the order of a frame, and the change to another screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/element.h"

namespace orvane {

enum class ScreenId : int;  // the game lists them

class Stage {
 public:
  // `open` fills the empty stage with a screen's elements.
  explicit Stage(std::function<void(ScreenId)> open) : open_(std::move(open)) {}

  ScreenId screen() const { return screen_; }

  // Takes effect when the running handler returns. The last request wins; the open screen is built anew.
  void request(ScreenId screen) { requested_ = screen; }
  std::optional<ScreenId> requested() const { return requested_; }
  // For callers outside a frame: carries out the request, if there is one.
  bool settle();

  template <typename T, typename... Arguments>
  T& add(Arguments&&... arguments) {
    auto element = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *element;
    elements_.push_back(std::move(element));
    return added;
  }

  // Elements that are nothing but a function. Like all others they end with the screen.
  Element& after(int frames, std::function<void()> action);
  Element& every(int frames, std::function<void()> action);
  Element& on_update(std::function<void()> action);
  Element& on_draw(int layer, std::function<void(DrawList&)> draw);

  template <typename T>
  T* find() const {
    for (const auto& element : elements_) {
      auto* found = dynamic_cast<T*>(element.get());
      if (found != nullptr && !element->removed()) return found;
    }
    return nullptr;
  }
  template <typename T>
  void remove_all() {
    while (T* element = find<T>()) element->remove();
  }

  // No element sees any input until the next screen opens.
  void block_input() { input_blocked_ = true; }
  bool input_blocked() const { return input_blocked_; }
  // Adds a key to the next input that the elements see.
  void simulate(Key key) { simulated_keys_.add(key); }
  const Input& input() const { return input_; }

  void step(const Input& input);
  void draw(DrawList& list);

 private:
  void run_timers();
  void deliver(const Input& input);
  template <typename Handler>
  bool for_each_until_screen_changes(Handler handler);

  std::function<void(ScreenId)> open_;
  ScreenId screen_{};
  std::optional<ScreenId> requested_;
  std::vector<std::unique_ptr<Element>> elements_;
  std::vector<const Element*> draw_order_;
  Input input_;
  Keys simulated_keys_;
  bool input_blocked_ = false;
  bool hold_began_here_ = false;
};

}  // namespace orvane
