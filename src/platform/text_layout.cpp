/*
 * Cuts a text into lines at newlines and, where the style wraps, at spaces, and gives each line
 * its box. lay_out takes one line at a time off the front, and its views point into the caller's
 * text, which must outlive them.
 */
#include "platform/text_layout.h"

#include <algorithm>

namespace orvane {
namespace {

// How much of a paragraph goes on its first line: whole words, and at least one.
std::size_t first_line_length(const DrawText& style, std::string_view paragraph, const MeasureText& measure) {
  if (style.wrap <= 0 || measure(style.font, paragraph) <= style.wrap) return paragraph.size();
  // The search starts at 1, so that a leading space does not make an empty line. A first word
  // wider than the wrap stays whole.
  std::size_t length = std::min(paragraph.find(' ', 1), paragraph.size());
  while (length < paragraph.size()) {
    const std::size_t longer = std::min(paragraph.find(' ', length + 1), paragraph.size());
    if (measure(style.font, paragraph.substr(0, longer)) > style.wrap) break;
    length = longer;
  }
  return length;
}

Rect place(const DrawText& style, double width, std::size_t row) {
  if (style.room > 0) width = std::min(width, style.room);
  const double share_to_the_left = style.align == Align::left ? 0 : style.align == Align::centre ? 0.5 : 1;
  return {style.at.x - width * share_to_the_left, style.at.y + style.line_height * static_cast<double>(row), width,
          style.font.size};
}

}  // namespace

std::vector<TextLine> lay_out(const DrawText& style, std::string_view text, const MeasureText& measure) {
  std::vector<TextLine> lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, first_line_length(style, text.substr(0, text.find('\n')), measure));
    lines.push_back({line, place(style, measure(style.font, line), lines.size())});
    // Drops the line and the space or newline after it. "a\n\nb" gives three rows, the middle one
    // empty, while a newline at the very end adds none.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return lines;
}

}  // namespace orvane
