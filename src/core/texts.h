// The game's prose: the named lists of assets/text/.
//
// In those files a `[list name]` line is followed by one text a line. Empty lines and lines that start with `#` are
// passed over, `\n` breaks a line, `{name}` stands for an inserted value, and a text between double quotes is taken
// without them (for one that starts with `[` or ends in a blank).
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace orvane {

struct Insert {
  std::string_view name;
  std::string_view value;
};
using Inserts = std::initializer_list<Insert>;

using TextLists = std::map<std::string, std::vector<std::string>, std::less<>>;
const TextLists& text_lists();

// Asking for a list that does not exist is a programming error, and throws.
std::span<const std::string> text_list(std::string_view name);

std::string fill_in(std::string_view text, Inserts inserts);

// pick_text(game.random, "evacuated", {{"place", state.location}})
std::string pick_text(Random& random, std::string_view list, Inserts inserts = {});

}  // namespace orvane
