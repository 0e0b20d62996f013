// The game's storage area: a flat set of small named files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class Files {
 public:
  virtual ~Files() = default;

  virtual std::optional<std::string> read(std::string_view name) = 0;
  // All or nothing: after a failure the old content is still whole.
  virtual bool write(std::string_view name, std::string_view content) = 0;
};

}  // namespace orvane
