// Small tools for the game's tables and numbered families.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace orvane {

// An array counted from 1, as the player counts backpack slots and rows.
template <typename T, int Count>
struct Numbered {
  static constexpr int count = Count;
  static constexpr bool has(int number) { return number >= 1 && number <= Count; }

  constexpr T& operator[](int number) { return values[index(number)]; }
  constexpr const T& operator[](int number) const { return values[index(number)]; }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  static constexpr std::size_t index(int number) {
    assert(has(number));
    return static_cast<std::size_t>(number - 1);
  }

  std::array<T, Count> values{};
};

// An array with one value for each member of an enum that counts from 0.
template <typename Enum, typename T, std::size_t Count>
struct EnumArray : std::array<T, Count> {
  constexpr T& operator[](Enum key) { return this->data()[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const { return this->data()[static_cast<std::size_t>(key)]; }
};

// The row of a table whose `id` is the given one, or null.
template <typename Table>
constexpr auto find_row(const Table& table, std::string_view id) -> decltype(std::data(table)) {
  for (const auto& row : table) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

template <typename List>
constexpr bool is_one_of(std::string_view name, const List& names) {
  for (const std::string_view other : names) {
    if (other == name) return true;
  }
  return false;
}
constexpr bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return is_one_of<std::initializer_list<std::string_view>>(name, names);
}

}  // namespace orvane
