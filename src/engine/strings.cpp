/*
 * Appends text, integers and amounts to the end of one string through overloads of `append`, which
 * `cat` in the header calls piece by piece, and capitalises the plain letters a to z.
 */
#include "engine/strings.h"

#include <charconv>
#include <cmath>

#include "engine/numbers.h"

namespace orvane {

void append(std::string& text, std::string_view more) {
  text += more;
}

void append(std::string& text, int number) {
  char digits[12];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void append(std::string& text, double number) {
  // Everything past this would be cut off by the screen's edge anyway.
  constexpr double largest = 1e15;
  number = std::fmax(-largest, std::fmin(number, largest));
  // Whole cents settle the sign and the digits: 2.05 becomes 205 and prints as "2", ".0", "5",
  // while -0.001 rounds to 0 cents and gets no minus.
  const long long cents = std::llround(std::fabs(number) * 100);
  if (number < 0 && cents > 0) text += '-';
  text += std::to_string(cents / 100);
  if (std::fabs(number - std::round(number)) <= tolerance) return;
  text += cents % 100 < 10 ? ".0" : ".";
  append(text, static_cast<int>(cents % 100));
}

std::string upper_case(std::string_view text) {
  std::string capitals(text);
  for (char& letter : capitals) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return capitals;
}

}  // namespace orvane
