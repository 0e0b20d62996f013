#include "platform/directory_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvane {
namespace {

// Far beyond any save; whatever follows is not ours.
constexpr std::size_t longest_file = 1 << 20;

bool write_and_sync(const std::string& path, std::string_view content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

// A file that holds nothing, and stays when the game ends. Earlier builds lock only this.
constexpr const char* lock_name = "orvane.lock";

}  // namespace

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {
  std::error_code ignored;  // without a directory, there is nothing to lock, and every write fails
  std::filesystem::create_directories(directory_, ignored);
  // The folder itself is locked, as nothing can take it away from under a running copy, and it can be locked where
  // it cannot be written. The lock file is locked as well, for a copy of an earlier build to find taken.
  locks_[0] = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const std::string lock_path = path_of(lock_name);
  locks_[1] = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (locks_[1] < 0) locks_[1] = open(lock_path.c_str(), O_RDONLY | O_CLOEXEC);
  // Where the file system has no locks, there is nothing to hold, and the game plays on.
  for (const int lock : locks_) {
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) held_elsewhere_ = true;
  }
  if (!held_elsewhere_) return;
  // A copy that is refused holds nothing, so that it never refuses the next one.
  release();
  std::fprintf(stderr, "orvane: another copy of the game is playing on the saves in %s; this one leaves them alone\n",
               directory_.c_str());
}

DirectoryFiles::~DirectoryFiles() {
  release();
}

void DirectoryFiles::release() {
  for (int& lock : locks_) {
    if (lock >= 0) close(lock);
    lock = -1;
  }
}

std::optional<std::string> DirectoryFiles::read(std::string_view name) {
  std::FILE* file = std::fopen(path_of(name).c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string content;
  char block[4096];
  while (content.size() < longest_file) {
    const std::size_t count = std::fread(block, 1, sizeof block, file);
    if (count == 0) break;
    content.append(block, count);
  }
  std::fclose(file);
  return content;
}

bool DirectoryFiles::write(std::string_view name, std::string_view content) {
  if (held_elsewhere_) return false;
  std::error_code ignored;  // a missing directory fails the write below
  std::filesystem::create_directories(directory_, ignored);
  const std::string path = path_of(name);
  const std::string draft = path + ".tmp";
  if (write_and_sync(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

std::optional<std::string> DirectoryFiles::keep_aside(std::string_view name) {
  if (held_elsewhere_) return std::nullopt;
  const std::string path = path_of(name);
  for (int attempt = 1; attempt <= 100; ++attempt) {
    const std::string aside = aside_name(name, attempt);
    // A link, unlike a rename, fails where the name is taken.
    if (link(path.c_str(), path_of(aside).c_str()) == 0) {
      if (unlink(path.c_str()) == 0) return aside;
      unlink(path_of(aside).c_str());
      return std::nullopt;
    }
    // A file system without links (FAT, for one) is asked whether the name is free, then to rename; a name that is
    // taken there moves on to the next, as a taken link does.
    const int refused = errno;
    const bool no_links = refused == EPERM || refused == EOPNOTSUPP;
    std::error_code failed;
    const bool taken = no_links && std::filesystem::exists(path_of(aside), failed);
    if (no_links && !taken && !failed) {
      return std::rename(path.c_str(), path_of(aside).c_str()) == 0 ? std::optional(aside) : std::nullopt;
    }
    if (refused != EEXIST && !taken) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace orvane
