// The game's storage area: a flat set of small named files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// What a read finds: the file's content, or none where no file has the name. A file that is there but cannot be read
// (a folder in its place, a file this user may not read, a fault of the disk) is neither missing nor empty:
// `unreadable` says why, and is empty otherwise.
struct FileRead {
  FileRead(std::nullopt_t /*missing*/) {}                                    // NOLINT(google-explicit-constructor)
  FileRead(std::optional<std::string> found) : content(std::move(found)) {}  // NOLINT(google-explicit-constructor)
  FileRead(std::string found) : content(std::move(found)) {}                 // NOLINT(google-explicit-constructor)
  static FileRead failed(std::string why) {
    FileRead read(std::nullopt);
    read.unreadable = why.empty() ? "unknown fault" : std::move(why);
    return read;
  }

  std::optional<std::string> content;
  std::string unreadable;
};

class Files {
 public:
  virtual ~Files() = default;

  virtual FileRead read(std::string_view name) = 0;
  // All or nothing: after a failure the old content is still whole.
  virtual bool write(std::string_view name, std::string_view content) = 0;
  // Moves a file that cannot be read to a name beside it that no file has, and returns that name. Nothing is ever
  // written over: where that cannot be done, the file stays as it is.
  virtual std::optional<std::string> keep_aside(std::string_view name) = 0;
  // The file whose storing failed, once write() has said that `written` failed: that file, unless the storage stores
  // after the call and answers for the writes before it.
  virtual std::string failed_file(std::string_view written) { return std::string(written); }
  // Whether another copy of the game is playing on this storage area, which this one must then leave alone.
  virtual bool held_elsewhere() const { return false; }
  // Whether the storage area is known to hold a game that cannot be reached now: nothing was read from it, and nothing
  // is written to it.
  virtual bool out_of_reach() const { return false; }
};

// The names that keep_aside tries in turn: "x.damaged", "x.damaged-2", and so on.
std::string aside_name(std::string_view name, int attempt);

}  // namespace orvane
