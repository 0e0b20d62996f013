// The storage area as the game uses it: a missing file is empty, a damaged one is kept aside and read as missing, and
// a failed write never stops play. What the player must know of this is kept as news until it has been shown.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/key_values.h"
#include "platform/files.h"

namespace orvane {

enum class StorageNews {
  cannot_save,   // the first write that failed since the saves last worked
  saving_again,  // every file that failed has since been written
  damaged,       // a file could not be read whole, and now lies under `kept_as`
  damaged_left,  // the same, but the file could not be moved, and is left where it is, unread and unwritten
};

// The keys of a file that always hold a number.
using NumberKeys = std::set<std::string, std::less<>>;

struct StorageEvent {
  StorageNews news;
  std::string file;
  std::string kept_as;
  int frames_shown = 0;
};

class Storage {
 public:
  explicit Storage(Files& files) : files_(files) {}

  // The entries of the file's section; none for a missing file, or for one that is not whole (see is_whole) or holds
  // anything but a number (see is_number) under one of `numbers`. A key that is missing is no damage.
  KeyValues read(std::string_view file, std::string_view section, const NumberKeys& numbers = {});
  // The same, but nothing where the file is missing or damaged.
  std::optional<KeyValues> read_whole(std::string_view file, std::string_view section, const NumberKeys& numbers = {});
  // Each change between saving and not saving is also reported on standard error.
  void write(std::string_view file, std::string_view content);

  // Whether every file written since the start holds what it was last given.
  bool saving() const { return unsaved_.empty() && !held_elsewhere(); }
  bool held_elsewhere() const { return files_.held_elsewhere(); }
  bool out_of_reach() const { return files_.out_of_reach(); }

  // Oldest first. Whoever shows an event removes it.
  std::deque<StorageEvent>& news() { return news_; }

 private:
  // In place of what it makes untrue, shown or not.
  void tell(StorageEvent event, StorageNews outdated);

  Files& files_;
  std::set<std::string, std::less<>> unsaved_;
  // Damaged files that could not be moved aside: they are never written over.
  std::set<std::string, std::less<>> left_;
  std::deque<StorageEvent> news_;
};

}  // namespace orvane
