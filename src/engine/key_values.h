// The format of the save files: a `[section]` line, then `key="value"` on each line.
// Nothing is trimmed: two keys and many values end in a blank.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// The entries of one section. Lines that make no sense are passed over. In the same pass, `written` (where given) gets
// each value as the file spells it, inside its quotes: `"7\1"` gives `7\1` there, and `71` in the entries.
KeyValues parse_key_values(std::string_view content, std::string_view section, KeyValues* written = nullptr);
// A `[section]` line, which the parser takes for one whatever else it holds.
bool is_section_line(std::string_view line);

// Whether the content is a file as the game writes it, though perhaps with fewer keys: the section's line first, then
// only `key="value"` lines (or `key=value`, typed by hand), no key twice, no second section, and a line end after the
// last. A file whose first key is `whole_begin` ends on `whole_end`. A file cut off, emptied or overwritten with
// anything else is not.
bool is_whole(std::string_view content, std::string_view section);

// The two keys that the game writes first and last in each file, so that a file of its own cut at a line end is told
// from one of an earlier build, which has neither (keys taken out by hand above the last are no cut). Earlier builds
// pass over them as unknown keys; those that keep a file's unknown keys write them after the keys they know, so that
// `whole_begin` is no longer first and asks for nothing.
constexpr std::string_view whole_begin = "whole.begin";
constexpr std::string_view whole_end = "whole.end";

void append_section(std::string& content, std::string_view section);
// The section's line and `whole_begin`; and `whole_end`, after every other key.
void begin_whole_file(std::string& content, std::string_view section);
void end_whole_file(std::string& content);
void append_entry(std::string& content, std::string_view key, std::string_view value);

// A number in the shortest form that reads back exactly, and the way back. Only finite numbers are read.
std::string write_number(double number);
std::optional<double> read_number(const std::string& text);
// Whether the text is a number in decimals, perhaps with an exponent, as write_number writes it or a player types it:
// blanks around it are allowed, hexadecimal and a bare sign are not. "inf" and "nan", which a number written from a
// failed computation would print as, are numbers here, though read_number gives none for them.
bool is_number(std::string_view text);

// Takes the first line off a text and returns it without its line end.
std::string_view take_line(std::string_view& text);

}  // namespace orvane
