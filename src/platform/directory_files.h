// A storage area that is a directory on disk, held by one copy of the game at a time.
#pragma once

#include <string>

#include "platform/files.h"

namespace orvane {

class DirectoryFiles : public Files {
 public:
  // Makes the directory and locks it. A copy of the game that finds the lock taken reports it on standard error and
  // writes nothing. The lock is the kernel's, on the open folder and its lock file: it ends with the process, however
  // that ends.
  explicit DirectoryFiles(std::string directory);
  ~DirectoryFiles() override;
  DirectoryFiles(const DirectoryFiles&) = delete;
  DirectoryFiles& operator=(const DirectoryFiles&) = delete;

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view content) override;
  std::optional<std::string> keep_aside(std::string_view name) override;
  bool held_elsewhere() const override { return held_elsewhere_; }

 private:
  std::string path_of(std::string_view name) const { return directory_ + "/" + std::string(name); }

  void release();

  std::string directory_;
  int locks_[2] = {-1, -1};  // the folder, and its lock file
  bool held_elsewhere_ = false;
};

}  // namespace orvane
