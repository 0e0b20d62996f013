// Files under assets/ that the build compiles into the program.
#pragma once

#include <string_view>

namespace orvane::embedded {

extern const std::string_view texts;     // all of assets/text/, end to end
extern const std::string_view settings;  // assets/settings.ini

}  // namespace orvane::embedded
