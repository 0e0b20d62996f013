// The storage area as the game uses it: a missing file is empty, a damaged one is kept aside and read as missing, one
// that cannot be read is left alone, and a failed write never stops play. What the player must know of this is kept as
// news until it has been shown.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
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
  unreadable,    // the file is there, but cannot be read (`why`), and is left where it is, unread and unwritten
  in_use,        // another copy of the game holds the folder now, and this one writes nothing there
  kept_with,     // a file kept aside as `kept_as` with the damaged one that says how its game stands
};

// The keys of a file that always hold a number.
using NumberKeys = std::set<std::string, std::less<>>;

struct StorageEvent {
  StorageNews news;
  std::string file;
  std::string kept_as;
  std::string why;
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
  // Reads none of the file, but tells, and leaves alone from then on, a file that is there and cannot be read.
  void check_readable(std::string_view file);
  // Each change between saving and not saving is also reported on standard error. A file that is there but cannot be
  // read is never written over.
  void write(std::string_view file, std::string_view content);

  // Whether the file is left as it is for now, neither read nor written: it cannot be read, or is damaged and could not
  // be moved, or goes with one that is left.
  bool left(std::string_view file) const { return left_.contains(file); }
  // Whether the last read of the file found it damaged, and kept it aside.
  bool kept_aside(std::string_view file) const { return kept_aside_.contains(file); }
  // Leaves the file as it is for as long as `cause` is left, as the two make one game: a NEW game that wrote one half
  // would leave the other telling of a game that is not there.
  void leave_with(std::string_view file, std::string_view cause);
  // Keeps the file aside beside `other`, which went with it and was kept aside as damaged, or is missing (`how` says
  // which), so that a NEW game writes over no half of a game; where it cannot be moved, it is left as it is.
  void keep_aside_with(std::string_view file, std::string_view other, std::string_view how);
  // Whether the file is not there at all: one that cannot be read is there.
  bool missing(std::string_view file);
  // Reads again each file that could not be read, and lifts what was left for it where it can be read now (or is
  // gone). Whether it lifted any.
  bool look_again();
  bool leaves_unreadable() const;

  // Whether every file written since the start holds what it was last given.
  bool saving() const { return unsaved_.empty() && !held_elsewhere(); }
  bool held_elsewhere() const { return files_.held_elsewhere(); }
  bool out_of_reach() const { return files_.out_of_reach(); }

  // Oldest first. Whoever shows an event removes it.
  std::deque<StorageEvent>& news() { return news_; }

 private:
  // In place of what it makes untrue, shown or not.
  void tell(StorageEvent event, std::initializer_list<StorageNews> outdated);
  void leave_unreadable(std::string_view file, const std::string& why);

  enum class Left {
    damaged,     // for the rest of the run
    unreadable,  // until look_again finds it readable
    with_other,  // for as long as `because_of` is left
  };
  struct Leaving {
    Left why;
    std::string because_of;
  };

  Files& files_;
  std::set<std::string, std::less<>> unsaved_;
  // Files that are never written over while they are here.
  std::map<std::string, Leaving, std::less<>> left_;
  std::set<std::string, std::less<>> kept_aside_;
  std::deque<StorageEvent> news_;
};

}  // namespace orvane
