/*
 * Stands between the game and its files so that content which could not be read is not written
 * over. A read gives entries, moves a damaged file aside, or enters the file in left_, and write
 * asks left_ before it touches anything. Files whose last write did not go through gather in
 * unsaved_; news of saving or not saving is told only when that set stops or starts being empty.
 * look_again takes entries out of left_ once their file can be read.
 */
#include "engine/storage.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Checked as the file spells them: `"7\1"` is no number, though it would read as 71.
bool holds_numbers(const KeyValues& written, const NumberKeys& numbers) {
  return std::all_of(numbers.begin(), numbers.end(), [&written](const std::string& key) {
    const auto found = written.find(key);
    return found == written.end() || is_number(found->second);
  });
}

}  // namespace

std::optional<KeyValues> Storage::read_whole(std::string_view file, std::string_view section,
                                             const NumberKeys& numbers) {
  if (left_.contains(file)) return std::nullopt;
  const FileRead read = files_.read(file);
  if (!read.unreadable.empty()) {
    leave_unreadable(file, read.unreadable);
    return std::nullopt;
  }
  // This read decides anew whether the file counts as kept aside. One that fails as unreadable has
  // returned above, and leaves the earlier answer standing.
  if (const auto found = kept_aside_.find(file); found != kept_aside_.end()) kept_aside_.erase(found);
  if (!read.content) return std::nullopt;
  const std::string& content = *read.content;
  if (is_whole(content, section)) {
    KeyValues written;
    KeyValues values = parse_key_values(content, section, &written);
    if (holds_numbers(written, numbers)) return values;
  }
  const std::string name(file);
  // While another copy holds the folder, the file is not moved. It is not entered in left_ either,
  // so a later read tries again.
  if (held_elsewhere()) return std::nullopt;
  if (const std::optional<std::string> aside = files_.keep_aside(file)) {
    std::fprintf(stderr, "orvane: %s could not be read whole; it is kept as %s\n", name.c_str(), aside->c_str());
    kept_aside_.insert(name);
    news_.push_back({.news = StorageNews::damaged, .file = name, .kept_as = *aside});
  } else {
    std::fprintf(stderr, "orvane: %s could not be read whole, nor moved aside; it is left as it is\n", name.c_str());
    // Stays for the rest of the run: look_again passes over `damaged`, and write refuses whatever
    // is in left_.
    left_.insert_or_assign(name, Leaving{.why = Left::damaged});
    news_.push_back({.news = StorageNews::damaged_left, .file = name});
  }
  return std::nullopt;
}

void Storage::check_readable(std::string_view file) {
  if (left_.contains(file)) return;
  const FileRead read = files_.read(file);
  if (!read.unreadable.empty()) leave_unreadable(file, read.unreadable);
}

// Taken for a missing file, it would be written over by the next save, and lost.
void Storage::leave_unreadable(std::string_view file, const std::string& why) {
  const std::string name(file);
  std::fprintf(stderr, "orvane: %s is there but cannot be read (%s); it is left as it is\n", name.c_str(), why.c_str());
  left_.insert_or_assign(name, Leaving{.why = Left::unreadable});
  news_.push_back({.news = StorageNews::unreadable, .file = name, .why = why});
}

void Storage::leave_with(std::string_view file, std::string_view cause) {
  // `cause` must already be in left_, so its own read or check has to come before this call. A
  // file that is already left keeps its first reason.
  if (left_.contains(file) || !left_.contains(cause)) return;
  left_.emplace(std::string(file), Leaving{.why = Left::with_other, .because_of = std::string(cause)});
}

bool Storage::missing(std::string_view file) {
  const FileRead read = files_.read(file);
  return read.unreadable.empty() && !read.content;
}

void Storage::keep_aside_with(std::string_view file, std::string_view other, std::string_view how) {
  if (left_.contains(file) || held_elsewhere()) return;
  const FileRead read = files_.read(file);
  if (!read.unreadable.empty()) {
    leave_unreadable(file, read.unreadable);
    return;
  }
  if (!read.content) return;
  const std::string name(file);
  if (const std::optional<std::string> aside = files_.keep_aside(file)) {
    std::fprintf(stderr, "orvane: %s goes with the %s %s; it is kept as %s\n", name.c_str(), std::string(how).c_str(),
                 std::string(other).c_str(), aside->c_str());
    news_.push_back({.news = StorageNews::kept_with, .file = name, .kept_as = *aside});
  } else {
    std::fprintf(stderr, "orvane: %s goes with the %s %s, and cannot be moved aside; it is left as it is\n",
                 name.c_str(), std::string(how).c_str(), std::string(other).c_str());
    // The content was not judged here; entered as `damaged`, the file stays untouched even after
    // look_again.
    left_.emplace(name, Leaving{.why = Left::damaged});
  }
}

// A player who mends a file's permissions gets its game back at the title, without a restart. Only the title asks: a
// game played meanwhile must never write over the one it could not read.
bool Storage::look_again() {
  std::vector<std::string> readable;
  for (const auto& [file, leaving] : left_) {
    if (leaving.why != Left::unreadable) continue;
    const FileRead now = files_.read(file);
    if (now.unreadable.empty() && !held_elsewhere()) readable.push_back(file);
  }
  // Gathered first, as erasing from left_ during the walk over it would break the iterator. The
  // copies also keep `file` valid once its entry is gone.
  for (const std::string& file : readable) {
    std::fprintf(stderr, "orvane: %s can be read now; it is read again\n", file.c_str());
    // Files left because of this one go free with it; otherwise one half of the game could be
    // written and the other not.
    std::erase_if(left_, [&file](const auto& entry) {
      return entry.first == file || (entry.second.why == Left::with_other && entry.second.because_of == file);
    });
    std::erase_if(
        news_, [&file](const StorageEvent& told) { return told.news == StorageNews::unreadable && told.file == file; });
  }
  // Only the bar is lifted: what was read above is dropped, and the entries come from a new call
  // to read or read_whole.
  return !readable.empty();
}

bool Storage::leaves_unreadable() const {
  return std::any_of(left_.begin(), left_.end(),
                     [](const auto& entry) { return entry.second.why == Left::unreadable; });
}

KeyValues Storage::read(std::string_view file, std::string_view section, const NumberKeys& numbers) {
  return read_whole(file, section, numbers).value_or(KeyValues{});
}

void Storage::write(std::string_view file, std::string_view content) {
  // Taken before unsaved_ changes below, so that the first failure can be told from those that
  // follow it.
  const bool was_saving = unsaved_.empty();
  if (!left_.contains(file)) {
    // Most saves change nothing in most files, and reading is far cheaper than waiting for the disk. A file that failed
    // is written again whatever it holds: the browser's reads give what it could not store.
    const FileRead now = files_.read(file);
    // A missing file has no content, which equals no text at all, so even an empty text is written
    // for it.
    if (!now.unreadable.empty()) {
      leave_unreadable(file, now.unreadable);
    } else if ((!unsaved_.contains(file) && now.content == content) || files_.write(file, content)) {
      if (const auto found = unsaved_.find(file); found != unsaved_.end()) unsaved_.erase(found);
      // With files a and b failed, writing a says nothing yet; writing b empties the set, and only
      // then is saving told to work again.
      if (!was_saving && unsaved_.empty()) {
        std::fprintf(stderr, "orvane: saving works again\n");
        tell({.news = StorageNews::saving_again, .file = std::string(file)},
             {StorageNews::cannot_save, StorageNews::in_use});
      }
      return;
    }
  }
  // Reached by a failed write and by a file in left_ alike, so saving() stays false until a write
  // of that same file goes through.
  unsaved_.emplace(file);
  if (!was_saving) return;
  if (held_elsewhere()) {
    tell({.news = StorageNews::in_use, .file = std::string(file)}, {StorageNews::saving_again});
    return;
  }
  const std::string failed = files_.failed_file(file);
  std::fprintf(stderr, "orvane: cannot write %s; play goes on, but progress is not being saved\n", failed.c_str());
  tell({.news = StorageNews::cannot_save, .file = failed}, {StorageNews::saving_again});
}

void Storage::tell(StorageEvent event, std::initializer_list<StorageNews> outdated) {
  // Outdated events go even if nobody has shown them: a failure mended before it was seen leaves
  // only `saving_again`.
  std::erase_if(news_, [outdated](const StorageEvent& told) {
    return std::find(outdated.begin(), outdated.end(), told.news) != outdated.end();
  });
  news_.push_back(std::move(event));
}

}  // namespace orvane
