// A storage area that is a directory on disk.
#pragma once

#include <string>

#include "platform/files.h"

namespace orvane {

class DirectoryFiles : public Files {
 public:
  // The directory is made by the first write.
  explicit DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view content) override;

 private:
  std::string path_of(std::string_view name) const { return directory_ + "/" + std::string(name); }

  std::string directory_;
};

}  // namespace orvane
