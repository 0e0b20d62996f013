/*
 * Parses the embedded prose into named lists on first use and keeps them for the rest of the run.
 * A pick looks up a list, draws one text at random and replaces its {name} marks with the given
 * values. A missing or empty list throws during the lookup, before any draw is made.
 */
#include "core/texts.h"

#include <stdexcept>

#include "core/embedded.h"
#include "engine/key_values.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// The search resumes after the inserted value, so a value that contains its own mark cannot loop
// for ever.
void replace_all(std::string& text, std::string_view mark, std::string_view value) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

// With at least two characters required, a lone quote is not a quoted text, and the subtraction in
// inside cannot wrap around.
bool between(std::string_view line, char first, char last) {
  return line.size() >= 2 && line.front() == first && line.back() == last;
}

std::string inside(std::string_view line) {
  return std::string(line.substr(1, line.size() - 2));
}

TextLists parse(std::string_view content) {
  TextLists lists;
  std::vector<std::string>* list = nullptr;
  while (!content.empty()) {
    const std::string_view line = take_line(content);
    if (line.empty() || line.front() == '#') continue;
    if (between(line, '[', ']')) {
      list = &lists[inside(line)];
      if (!list->empty()) throw std::logic_error(cat("two text lists are named ", line));
    } else if (list != nullptr) {
      replace_all(list->emplace_back(between(line, '"', '"') ? inside(line) : std::string(line)), "\\n", "\n");
    }
  }
  return lists;
}

}  // namespace

const TextLists& text_lists() {
  static const TextLists lists = parse(embedded::texts);
  return lists;
}

std::span<const std::string> text_list(std::string_view name) {
  const auto found = text_lists().find(name);
  if (found == text_lists().end() || found->second.empty()) throw std::logic_error(cat("no text list [", name, "]"));
  return found->second;
}

std::string fill_in(std::string_view text, Inserts inserts) {
  std::string filled(text);
  for (const Insert& insert : inserts) replace_all(filled, cat("{", insert.name, "}"), insert.value);
  return filled;
}

std::string pick_text(Random& random, std::string_view list, Inserts inserts) {
  return fill_in(random.pick(text_list(list)), inserts);
}

}  // namespace orvane
