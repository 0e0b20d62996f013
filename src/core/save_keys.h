// What each of the five save files holds: one table a file, for writing, for reading and for orvane-drive.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/game_state.h"

namespace orvane {

// A field of the state, whatever its type, seen as a number or a text.
class Field {
 public:
  Field(std::string& text) : text_(&text) {}  // NOLINT(google-explicit-constructor)
  template <typename T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Field(T& number)  // NOLINT(google-explicit-constructor)
      : number_(&number), get_(&get_as<T>), set_(&set_as<T>), whole_(!std::is_floating_point_v<T>) {}

  // Null for a number.
  std::string* text() const { return text_; }

  double number() const { return get_(number_); }
  bool whole() const { return whole_; }
  // Whether the number is small enough for the rules to compute with.
  bool can_hold(double number) const;
  void set_number(double number) const { set_(number_, number); }

 private:
  template <typename T>
  using Plain = std::conditional_t<std::is_enum_v<T>, int, T>;
  template <typename T>
  static double get_as(const void* field) {
    return static_cast<Plain<T>>(*static_cast<const T*>(field));
  }
  template <typename T>
  static void set_as(void* field, double number) {
    *static_cast<T*>(field) = static_cast<T>(static_cast<Plain<T>>(number));
  }

  std::string* text_ = nullptr;
  void* number_ = nullptr;
  double (*get_)(const void*) = nullptr;
  void (*set_)(void*, double) = nullptr;
  bool whole_ = false;
};

struct SaveKey {
  std::string name;
  Field field;
  std::string_view missing = "";  // the value of a missing key, as it would be written; "" is also the number 0
  std::string_view spelled = "";  // where the key is not simply the name

  std::string key() const { return "global." + (spelled.empty() ? name : std::string(spelled)); }
};

struct SaveFile {
  std::string_view name;
  std::string_view section;
  std::vector<SaveKey> keys;
};

SaveFile character_file(GameState& state);
SaveFile score_file(GameState& state);
SaveFile game_over_file(GameState& state);
SaveFile name_file(GameState& state);
SaveFile sound_settings_file(GameState& state);

}  // namespace orvane
