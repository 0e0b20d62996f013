// The storage area as the game uses it: a missing file is empty, and a failed write never stops play.
#pragma once

#include <string_view>

#include "engine/key_values.h"
#include "platform/files.h"

namespace orvane {

class Storage {
 public:
  explicit Storage(Files& files) : files_(files) {}

  KeyValues read(std::string_view file, std::string_view section);
  // The first failure is reported on standard error.
  void write(std::string_view file, std::string_view content);

 private:
  Files& files_;
  bool failure_reported_ = false;
};

}  // namespace orvane
