// What is fixed for one run of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class Build { android, ios, pc, mac, web, webgx, test, autotest };
inline constexpr std::string_view build_names[] = {"android", "ios", "pc", "mac", "web", "webgx", "test", "autotest"};

std::optional<Build> build_named(std::string_view name);

struct Settings {
  Build platform = Build::pc;
  std::uint64_t seed = 0;

  bool phone() const { return platform == Build::android || platform == Build::ios; }
  bool desktop() const { return platform == Build::pc || platform == Build::mac; }
  bool browser() const { return platform == Build::web || platform == Build::webgx; }
  // Where Escape leaves the merchant and the item screens. The drivers of "autotest" have no other way out.
  bool has_escape_key() const { return desktop() || platform == Build::autotest; }
  bool testing() const { return platform == Build::test || platform == Build::autotest; }
};

// A value of assets/settings.ini: a link's address, a name in the credits, an advertising unit.
std::string setting(std::string_view key);

}  // namespace orvane
