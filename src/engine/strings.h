// Putting texts and numbers together the way the game prints them.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

void append(std::string& text, std::string_view more);
void append(std::string& text, int number);
// Without decimals when whole, otherwise with two.
void append(std::string& text, double number);

std::string upper_case(std::string_view text);

// cat("VAULT[ $", 2.5, " ]") is "VAULT[ $2.50 ]".
template <typename... Pieces>
std::string cat(const Pieces&... pieces) {
  std::string text;
  (append(text, pieces), ...);
  return text;
}

}  // namespace orvane
