#include "engine/storage.h"

#include <cstdio>
#include <utility>

namespace orvane {

KeyValues Storage::read(std::string_view file, std::string_view section) {
  return parse_key_values(files_.read(file).value_or(""), section);
}

void Storage::write(std::string_view file, std::string_view content) {
  // Most saves change nothing in most files, and reading is far cheaper than waiting for the disk.
  if (files_.read(file) == content || files_.write(file, content)) return;
  if (std::exchange(failure_reported_, true)) return;
  std::fprintf(stderr, "orvane: cannot write %s; play goes on, but progress is not being saved\n",
               std::string(file).c_str());
}

}  // namespace orvane
