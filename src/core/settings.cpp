/*
 * Turns build names into Build values and looks up single values in the embedded settings text.
 */
#include "core/settings.h"

#include "core/embedded.h"
#include "engine/key_values.h"

namespace orvane {

std::optional<Build> build_named(std::string_view name) {
  for (std::size_t i = 0; i < std::size(build_names); ++i) {
    // The index becomes the enum value, so build_names must keep the order of Build.
    if (build_names[i] == name) return static_cast<Build>(i);
  }
  return std::nullopt;
}

std::string setting(std::string_view key) {
  return parse_key_values(embedded::settings, "settings")[std::string(key)];
}

}  // namespace orvane
