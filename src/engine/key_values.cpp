/*
 * Turns entries into text and back, and judges whether a text is complete. Writing escapes
 * whatever would end a value or a line too early, and unquote undoes that for both
 * parse_key_values and is_whole, so the two agree on where a value ends. Both work through the
 * text with take_line, which shortens the view it is given. For numbers, is_number looks at the
 * spelling alone, and read_number converts only what passes it.
 */
#include "engine/key_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace orvane {
namespace {

// A value without its closing quote was cut off, and is no value. One without any quotes was typed by hand. Sets
// `length` to the characters taken, closing quote included.
std::optional<std::string> unquote(std::string_view text, std::size_t* length = nullptr) {
  if (length != nullptr) *length = text.size();
  if (!text.starts_with('"')) return std::string(text);
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    char letter = text[i];
    if (letter == '"') {
      if (length != nullptr) *length = i + 1;
      return value;
    }
    // Stepping over the backslash here keeps an escaped quote from reaching the test above:
    // `"a\"b"` gives `a"b`. A backslash that ends the text is added as it is, and the value then
    // counts as cut off.
    if (letter == '\\' && ++i < text.size()) letter = text[i] == 'n' ? '\n' : text[i] == 'r' ? '\r' : text[i];
    value += letter;
  }
  return std::nullopt;
}

}  // namespace

std::string_view take_line(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  // The `\r` must still be on the line here: `ab\r\n` removes 3 + 1 characters, and one fewer
  // would leave the `\n` behind as an empty line. A last line without a line end removes just
  // itself.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool is_section_line(std::string_view line) {
  // One character cannot be both brackets, so a line that passes has at least two, and `size() -
  // 2` in parse_key_values cannot wrap.
  return line.starts_with('[') && line.ends_with(']');
}

KeyValues parse_key_values(std::string_view content, std::string_view section, KeyValues* written) {
  KeyValues entries;
  bool in_section = false;
  while (!content.empty()) {
    const std::string_view line = take_line(content);
    const std::size_t equals = line.find('=');
    if (is_section_line(line)) {
      in_section = line.substr(1, line.size() - 2) == section;
    } else if (in_section && equals != std::string_view::npos) {
      const std::string_view text = line.substr(equals + 1);
      std::size_t length = 0;
      if (auto value = unquote(text, &length)) {
        std::string key(line.substr(0, equals));
        // `length` counts both quotes: `"7\1"` takes 5, which leaves the 3 characters between
        // them. This goes before the next line, which moves the key away. A key that comes again
        // replaces the earlier value.
        if (written != nullptr) (*written)[key] = text.starts_with('"') ? text.substr(1, length - 2) : text;
        entries[std::move(key)] = *std::move(value);
      }
    }
  }
  return entries;
}

bool is_whole(std::string_view content, std::string_view section) {
  if (!content.ends_with('\n') || take_line(content) != "[" + std::string(section) + "]") return false;
  // A file that begins with the mark ends with the other: without it, it was cut after a line.
  const std::string begin = std::string(whole_begin) + "=\"\"";
  const std::string end = std::string(whole_end) + "=\"\"\n";
  // The `\n` before the end mark makes it a line of its own, not the tail of a longer key.
  if (content.starts_with(begin + "\n") && !content.ends_with("\n" + end)) return false;
  std::set<std::string_view> keys;
  while (!content.empty()) {
    const std::string_view line = take_line(content);
    const std::size_t equals = line.find('=');
    if (line.empty()) continue;
    // The parser starts a new section on such a line, whatever else it holds: a file has only its own.
    if (is_section_line(line)) return false;
    if (equals == 0 || equals == std::string_view::npos || !keys.insert(line.substr(0, equals)).second) return false;
    const std::string_view value = line.substr(equals + 1);
    // A quoted value ends at the line's end, on a quote that no backslash takes.
    std::size_t length = 0;
    // `"a"b` takes 3 of its 4 characters and fails; a value without quotes takes its whole length
    // and passes.
    if (!unquote(value, &length) || length != value.size()) return false;
  }
  return true;
}

void append_section(std::string& content, std::string_view section) {
  content.append("[").append(section).append("]\n");
}

void begin_whole_file(std::string& content, std::string_view section) {
  append_section(content, section);
  append_entry(content, whole_begin, "");
}

void end_whole_file(std::string& content) {
  append_entry(content, whole_end, "");
}

void append_entry(std::string& content, std::string_view key, std::string_view value) {
  content.append(key).append("=\"");
  for (const char letter : value) {
    if (letter == '"' || letter == '\\' || letter == '\n' || letter == '\r') content += '\\';
    content += letter == '\n' ? 'n' : letter == '\r' ? 'r' : letter;
  }
  content.append("\"\n");
}

std::string write_number(double number) {
  if (std::fabs(number) < 1e15 && number == std::floor(number)) return std::to_string(std::llround(number));
  char digits[32];
  for (const int precision : {15, 16, 17}) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, number);
    // 17 significant digits bring back any finite double: 0.1 is done at 15, but 0.1 + 0.2 only at
    // 17, as 0.30000000000000004. A NaN never equals itself, so it runs through all three.
    if (std::strtod(digits, nullptr) == number) break;
  }
  return digits;
}

bool is_number(std::string_view text) {
  const auto blank = [&text](std::size_t at) { return at < text.size() && (text[at] == ' ' || text[at] == '\t'); };
  const auto digits = [&text](std::size_t& at) {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > from;
  };
  std::size_t at = 0;
  while (blank(at)) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const auto word = [&](std::string_view spelled) {
    if (text.size() - at < spelled.size()) return false;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text[at + i])) != spelled[i]) return false;
    }
    // Moves on only after a full match, so a failed try at `inf` leaves `at` in place for `nan`,
    // and then for the digits.
    at += spelled.size();
    return true;
  };
  if (!word("inf") && !word("nan")) {
    const bool whole_part = digits(at);
    bool fraction = false;
    if (at < text.size() && text[at] == '.') fraction = digits(++at);
    if (!whole_part && !fraction) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      ++at;
      if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
      if (!digits(at)) return false;
    }
  }
  while (blank(at)) ++at;
  // Whatever is left over refuses the text: `0x10` stops at the `x`, and `infinity` after `inf`.
  return at == text.size();
}

std::optional<double> read_number(const std::string& text) {
  if (!is_number(text)) return std::nullopt;
  const double number = std::strtod(text.c_str(), nullptr);
  // Refuses `inf` and `nan`, and also `1e999`, which is spelled as a number but overflows in
  // strtod.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace orvane
