// The lists of assets/text/ as a writer may leave them: their lengths, their tags, and lines that stand twice.
#include "core/texts.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/strings.h"

namespace orvane {
namespace {

// One row of the table: the lists it speaks for, how many lines each of them has, and a text that
// their lines share.
struct Form {
  std::string_view lists;  // a name, in which one * stands for anything
  std::size_t length;
  // Left out, it is empty, and since an empty text is found in any line, the row then checks the
  // length alone.
  std::string_view tag{};  // what every line contains
};

// The first row that matches a list holds.
// clang-format off
constexpr Form forms[] = {
    {"place Mini Market", 3}, {"place Victim", 11}, {"place *", 2},
    {"container Electronic Safe", 3}, {"container *", 2}, {"door Security Door", 3}, {"door *", 2},
    {"failed pick", 6, "[Failed to pick the lock]"}, {"failed pick of a safe", 1, "[Failed to pick the lock]"},
    {"terminal * lead-in", 1}, {"terminal Computer", 10}, {"terminal Electronic Vending Machine", 9},
    {"armour *", 1}, {"food Gum", 4}, {"tame Dogtron", 5}, {"background *", 1}, {"destination *", 1},

    {"reading * lead-ins", 4}, {"reading documents", 36}, {"reading headlines", 57}, {"reading books", 49, ".. by "},
    {"reading disks", 52}, {"reading sayings", 90},

    {"region *", 5}, {"landmark", 2}, {"landmark Robotron", 3}, {"approach *", 14},
    {"crossroads", 3}, {"crossroads Confused", 5}, {"crossroads Robbed", 4},
    {"notice Fled", 9, "[You ran away]"}, {"notice Evacuated", 8, "You evacuated {place}"},
    {"notice Slipped Out", 8, "You escaped {place}"}, {"notice Escaped", 8, "You escaped {place}"},
    {"notice Looted *", 7}, {"notice Camping hurt", 26}, {"notice Camping well", 4}, {"notice Got Away", 18},
    {"notice Empty", 11}, {"notice Destroyed", 6, "[You have destroyed the content]"},
    {"mystery finds", 7}, {"mystery uplifting", 3, "[reputation increased]"},
    {"mystery corrupting", 3, "[reputation decresed]"},

    {"home * invitation", 1}, {"home * mission", 2, "{target}"}, {"home Bunker scouting", 2, "{target}"},
    {"home Tecropolis greeting", 4}, {"home * greeting", 3}, {"home Hermetics healer", 3}, {"home * healer", 5},
    {"home * guard", 1}, {"home Chambers price", 3},
    {"mission offer Outpost", 1, "{target}"}, {"mission package *", 1, "[HONOR +1]"}, {"mission *", 1, "{amount}"},

    {"person trader greeting", 13}, {"person * greeting", 12}, {"person trader refusal", 10}, {"person * refusal", 9},
    {"person * nothing", 6}, {"person guide direction", 6},
    {"person bandit challenge", 11}, {"person bandit pass", 8}, {"person bandit threat", 10},

    {"outcome no trace", 6}, {"outcome * stays shut", 6}, {"outcome phone", 2}, {"outcome barter *", 8},
    {"outcome mugged", 8}, {"outcome toll paid", 10}, {"outcome toll refused", 12}, {"outcome healer farewell", 6},
    {"outcome dogtron fed", 7}, {"outcome * hacked", 4}, {"outcome * traced", 5, "{relic}"},
    {"outcome Computer stutters", 16}, {"outcome * stutters", 7}, {"outcome Machine dead", 7}, {"outcome * dead", 6},
    {"outcome * burned", 7}, {"outcome * ruined", 7},

    {"fight quips", 13}, {"kill quips", 29}, {"remains *", 1},
    {"kill note Tribe", 1}, {"kill note *", 1, "[you decapitated the body]"},
    {"death openings", 13}, {"death *", 1}, {"killer *", 1}, {"refusal *", 1},
    {"save news *", 2}, {"save loss *", 1}, {"saves in use", 2}, {"saves out of reach", 2},
    {"rescue Bunker", 6, "{fee}"}, {"rescue Necronus", 5}, {"rescue stranger", 6, "[rescued..] "}, {"rescue *", 6},
};

// By role, a home to a line.
constexpr std::size_t talk_lengths[] = {
    31, 25, 34, 25, 23, 26, 16,
    21, 21, 21, 19,
    21, 17, 18, 19,
    21, 21, 17, 20,
    21, 22, 20, 21, 21,
    21, 19, 18, 21,
    21, 21, 20, 21, 21,
    19, 20, 18, 18,
    21, 21, 20, 20,
    21, 21, 20, 20,
    21, 21, 20, 20,
    19, 19, 19, 12,
    19, 20, 19, 18,
};
// clang-format on

bool matches(std::string_view pattern, std::string_view name) {
  // The parts before and after the star are compared with the two ends of the name: "home * guard"
  // asks for a name that starts with "home " and ends with " guard". A star at the end leaves an
  // empty second part, which fits any name. Only the first star is a wildcard.
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return name == pattern;
  return name.starts_with(pattern.substr(0, star)) && name.ends_with(pattern.substr(star + 1));
}

// Each list is removed by the first row that matches it, so a special row must stand above the
// general one. "place Mini Market" with 3 lines comes before "place *" with 2; the other way
// round, the general row would take the list, report a wrong length, and leave the special row
// with nothing to match.
TEST(TextLists, HaveTheirLengthsAndTags) {
  TextLists lists = text_lists();
  for (int role = 0; const std::size_t length : talk_lengths) {
    // Roles count from 1, so the first length, 31, belongs to "talk 1". A list that is absent
    // comes back empty from the lookup and fails on its length.
    const std::string name = cat("talk ", ++role);
    EXPECT_EQ(lists[name].size(), length) << name;
    lists.erase(name);
  }
  for (const Form& form : forms) {
    // The checks sit inside the predicate, which returns true even when they fail. A list of the
    // wrong length is therefore removed all the same and is not reported a second time as one
    // without a form.
    const auto checked = std::erase_if(lists, [&form](const auto& list) {
      const auto& [name, lines] = list;
      if (!matches(form.lists, name)) return false;
      EXPECT_EQ(lines.size(), form.length) << name;
      for (const std::string& line : lines) EXPECT_NE(line.find(form.tag), std::string::npos) << line;
      return true;
    });
    // A row that removed nothing has a misspelt name, speaks of a list that is gone, or stands
    // below a row that took its lists first.
    EXPECT_GT(checked, 0U) << "no list is called " << form.lists;
  }
  // What is left was matched by no row, so a new list needs a row above, or a length among the
  // talk lengths, before this test passes.
  for (const auto& list : lists) ADD_FAILURE() << "no form for " << list.first;
}

TEST(TextLists, RepeatOnlyOneLostTrailAndOneHeadline) {
  // One set serves all the lists, so a line that stands in two different lists counts as a repeat
  // too.
  std::set<std::string> seen;
  std::vector<std::string> lists_that_repeat;
  for (const auto& [name, lines] : text_lists()) {
    for (const std::string& line : lines) {
      // Upper case makes lines that differ only in case the same. The name noted is that of the
      // list where the line turns up again, once for each further time, so the two names expected
      // below mean exactly two repeats.
      if (!seen.insert(upper_case(line)).second) lists_that_repeat.push_back(name);
    }
  }
  EXPECT_EQ(lists_that_repeat, (std::vector<std::string>{"outcome no trace", "reading headlines"}));
}

}  // namespace
}  // namespace orvane
