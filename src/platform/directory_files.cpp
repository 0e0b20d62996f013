#include "platform/directory_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// Far beyond any save; whatever follows is not ours.
constexpr std::size_t longest_file = 1 << 20;

// A file that holds nothing, and stays when the game ends. Earlier builds lock only this.
constexpr const char* lock_name = "orvane.lock";

int open_folder(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be entered but not listed still takes files, though it cannot be locked.
  return folder >= 0 || errno != EACCES ? folder : open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool same_folder(int one, int other) {
  struct stat first {};
  struct stat second {};
  return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool write_and_sync(int folder, const char* name, std::string_view content) {
  const int file = openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;
  bool written = true;
  while (written && !content.empty()) {
    const ssize_t count = ::write(file, content.data(), content.size());
    if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    written = count > 0 || (count < 0 && errno == EINTR);
  }
  written = written && fsync(file) == 0;
  return close(file) == 0 && written;
}

}  // namespace

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {
  std::error_code ignored;  // without a directory, there is nothing to lock, and every write fails
  std::filesystem::create_directories(directory_, ignored);
  const int folder = open_folder(directory_);
  if (folder < 0 || lock(folder)) return;
  refused_ = true;
  held_elsewhere_ = true;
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

// The folder itself is locked, as nothing can take it away from under a running copy, and it can be locked where it
// cannot be written. The lock file is locked as well, for a copy of an earlier build to find taken. A copy that is
// refused holds nothing of the folder, so that it never refuses the next one.
bool DirectoryFiles::lock(int folder) {
  int lock_file = openat(folder, lock_name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_file < 0) lock_file = openat(folder, lock_name, O_RDONLY | O_CLOEXEC);
  // Where the file system has no locks, there is nothing to hold, and the game plays on.
  bool taken = false;
  for (const int lock : {folder, lock_file}) {
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) taken = true;
  }
  if (taken) {
    close(folder);
    if (lock_file >= 0) close(lock_file);
    return false;
  }
  release();
  locks_[0] = folder;
  locks_[1] = lock_file;
  return true;
}

// The folder may have been moved aside, deleted and made again, or swapped for a restored copy while this copy
// played: it writes only into a folder that it holds, and takes the one at its path before it reads or writes there.
bool DirectoryFiles::hold_folder(bool make) {
  if (refused_) return false;
  std::error_code ignored;
  if (make) std::filesystem::create_directories(directory_, ignored);
  const int here = open_folder(directory_);
  if (here < 0) return false;
  if (locks_[0] >= 0 && same_folder(here, locks_[0])) {
    close(here);
    return true;
  }
  const bool had_one = locks_[0] >= 0;
  if (lock(here)) {
    if (had_one || held_elsewhere_) {
      std::fprintf(stderr, "orvane: the save folder %s is another folder now; this copy holds that one\n",
                   directory_.c_str());
    }
    held_elsewhere_ = false;
    return true;
  }
  if (!held_elsewhere_) {
    std::fprintf(stderr, "orvane: the save folder %s is now another copy's; this one writes nothing there\n",
                 directory_.c_str());
  }
  held_elsewhere_ = true;
  return false;
}

FileRead DirectoryFiles::read(std::string_view name) {
  if (!hold_folder(false)) {
    // Nothing there to read, or another copy's.
    if (held_elsewhere_ || errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return FileRead::failed(std::strerror(errno));
  }
  const int file = openat(locks_[0], std::string(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno == ENOENT ? FileRead(std::nullopt) : FileRead::failed(std::strerror(errno));
  std::string content;
  char block[4096];
  while (content.size() < longest_file) {
    const ssize_t count = ::read(file, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int fault = errno;
      close(file);
      return FileRead::failed(std::strerror(fault));
    }
    if (count == 0) break;
    content.append(block, static_cast<std::size_t>(count));
  }
  close(file);
  return content;
}

bool DirectoryFiles::write(std::string_view name, std::string_view content) {
  if (!hold_folder(true)) return false;
  const std::string file(name);
  const std::string draft = file + ".tmp";
  if (write_and_sync(locks_[0], draft.c_str(), content) &&
      renameat(locks_[0], draft.c_str(), locks_[0], file.c_str()) == 0) {
    return true;
  }
  unlinkat(locks_[0], draft.c_str(), 0);
  return false;
}

std::optional<std::string> DirectoryFiles::keep_aside(std::string_view name) {
  if (!hold_folder(false)) return std::nullopt;
  const int folder = locks_[0];
  const std::string file(name);
  for (int attempt = 1; attempt <= 100; ++attempt) {
    const std::string aside = aside_name(name, attempt);
    // A link, unlike a rename, fails where the name is taken.
    if (linkat(folder, file.c_str(), folder, aside.c_str(), 0) == 0) {
      if (unlinkat(folder, file.c_str(), 0) == 0) return aside;
      unlinkat(folder, aside.c_str(), 0);
      return std::nullopt;
    }
    // A file system without links (FAT, for one) is asked whether the name is free, then to rename; a name that is
    // taken there moves on to the next, as a taken link does.
    const int refused = errno;
    const bool no_links = refused == EPERM || refused == EOPNOTSUPP;
    struct stat found {};
    const bool taken = no_links && fstatat(folder, aside.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (no_links && !taken && errno == ENOENT) {
      return renameat(folder, file.c_str(), folder, aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
    }
    if (refused != EEXIST && !taken) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace orvane
