// A storage area that is a directory on disk, held by one copy of the game at a time.
#pragma once

#include <string>

#include "platform/files.h"

namespace orvane {

class DirectoryFiles : public Files {
 public:
  // Makes the directory and locks it. A copy of the game that finds the lock taken reports it on standard error and
  // reads and writes nothing. The lock is the kernel's, on the open folder and its lock file: it ends with the process,
  // however that ends. Files are read and written in the folder that the copy holds, never by path, and where the
  // folder at the path is another one (or none), the copy takes that one first; where another copy holds it, this one
  // reads and writes nothing there, and is held elsewhere until it can take it.
  explicit DirectoryFiles(std::string directory);
  ~DirectoryFiles() override;
  DirectoryFiles(const DirectoryFiles&) = delete;
  DirectoryFiles& operator=(const DirectoryFiles&) = delete;

  FileRead read(std::string_view name) override;
  bool write(std::string_view name, std::string_view content) override;
  std::optional<std::string> keep_aside(std::string_view name) override;
  bool held_elsewhere() const override { return held_elsewhere_; }

 private:
  // Takes the folder, which the object then owns, in place of the one held. False where another copy holds it.
  bool lock(int folder);
  void release();
  // Whether the folder at the path is held, after taking it where it is another than the one held; `make` makes it
  // first where it is missing.
  bool hold_folder(bool make);

  std::string directory_;
  int locks_[2] = {-1, -1};  // the folder, and its lock file
  bool refused_ = false;     // at the start: this copy never plays on these saves
  bool held_elsewhere_ = false;
};

}  // namespace orvane
