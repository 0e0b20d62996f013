#include <set>

#include <gtest/gtest.h>

#include "engine/key_values.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "platform/text_layout.h"

namespace orvane {
namespace {

TEST(Strings, NumbersPrintWholeOrWithCents) {
  const std::pair<double, const char*> cases[] = {
      {3, "3"},      {2.5, "2.50"},    {0.07, "0.07"},   {0.1 + 0.2 + 0.7, "1"},
      {-1e-12, "0"}, {-0.001, "0.00"}, {-4.25, "-4.25"}, {16.999, "17.00"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(cat(number), text);
}

TEST(Random, RollsAreInclusiveInEitherOrderAndFixedByTheSeed) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.roll(3, -1));
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2, 3}));
  // The first output of SplitMix64 from 0 is 0xe220a8397b1dcdaf.
  EXPECT_EQ(Random(0).roll(0, 0xffff), 0xcdaf);
}

TEST(KeyValues, BlanksQuotesAndLineEndsSurvive) {
  const KeyValues written = {{"key ", " two  blanks "}, {"odd", "a=\"b\"\\n\n\r[c]"}, {"empty", ""}};
  std::string content;
  append_section(content, "mine");
  for (const auto& [key, value] : written) append_entry(content, key, value);
  EXPECT_EQ(parse_key_values(content + "[other]\nodd=\"no\"\n", "mine"), written);
  // The same pass gives each value as the file spells it.
  KeyValues spelled;
  EXPECT_EQ(parse_key_values("[s]\nday=\"7\\1\"\ntyped=12\n", "s", &spelled),
            (KeyValues{{"day", "71"}, {"typed", "12"}}));
  EXPECT_EQ(spelled, (KeyValues{{"day", "7\\1"}, {"typed", "12"}}));
}

TEST(KeyValues, ACutOffValueIsNoValue) {
  EXPECT_EQ(parse_key_values("[s]\r\ntyped=12\r\nnonsense\ncut=\"12", "s"), (KeyValues{{"typed", "12"}}));
}

TEST(KeyValues, AWholeFileIsOneAsTheGameWritesItWithAnyKeys) {
  const std::pair<const char*, bool> cases[] = {
      {"[s]\n", true},
      {"[s]\nkey=\"a \\\"b\\\" \"\nkey =\"\"\n", true},
      {"[s]\r\ntyped=12\r\n\n", true},
      {"", false},
      {"[s]", false},
      {"[other]\nkey=\"1\"\n", false},
      {"key=\"1\"\n[s]\n", false},
      {"[s]\nkey=\"1\"", false},
      {"[s]\nkey=\"1\n", false},
      {"[s]\nkey=\"1\" \n", false},
      {"[s]\nkey=\"1\\\"\n", false},
      {"[s]\nnonsense\n", false},
      {"[s]\n=\"1\"\n", false},
      {"[s]\nkey=\"1\"\nkey=\"2\"\n", false},
      {"[s]\n[s]\n", false},
      // The parser starts a section on it.
      {"[s]\n[x=y]\nkey=\"1\"\n", false},
      // The marks of a whole file: a file that begins with one ends with the other.
      {"[s]\nwhole.begin=\"\"\nkey=\"1\"\nwhole.end=\"\"\n", true},
      {"[s]\nwhole.begin=\"\"\nkey=\"1\"\n", false},
      {"[s]\nwhole.begin=\"\"\nwhole.end=\"\"\nkey=\"1\"\n", false},
      // As a build that keeps unknown keys after its own rewrites a marked file: the first mark is no longer first.
      {"[s]\nkey=\"1\"\nwhole.begin=\"\"\n", true},
  };
  for (const auto& [content, whole] : cases) EXPECT_EQ(is_whole(content, "s"), whole) << content;
}

TEST(KeyValues, NumbersReadBackExactlyAndOnlyWhenFinite) {
  for (const double number : {0.1 + 0.2, 1234.56, -7.0, 1e-9}) EXPECT_EQ(read_number(write_number(number)), number);
  EXPECT_EQ(write_number(0.9), "0.9");
  for (const char* text : {"", "nan", "inf", "1e999", "9mm"}) EXPECT_FALSE(read_number(text)) << text;
}

// Everything write_number has written, in every build, and what a player types; "nan" and "inf" read as no value.
TEST(KeyValues, ANumberIsInDecimals) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},       {"-0", true},   {"12", true},        {"0.07", true},  {"-4.25", true}, {"1e+15", true},
      {"1.5e-07", true}, {"2E3", true},  {"+3", true},        {".5", true},    {"5.", true},    {" 7 ", true},
      {"\t7", true},     {"nan", true},  {"-inf", true},      {"", false},     {" ", false},    {"-", false},
      {".", false},      {"x23", false}, {"abc", false},      {"0x17", false}, {"1,5", false},  {"1e", false},
      {"1e+", false},    {"3 4", false}, {"infinity", false}, {"--1", false},  {"12\n", false},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(is_number(text), number) << text;
  EXPECT_EQ(read_number(" 7 "), 7);
  EXPECT_FALSE(read_number("0x17"));
}

TEST(TextLayout, BreaksAtBlanksAndLineEndsAndKeepsALongWordWhole) {
  const MeasureText ten_a_letter = [](const Font&, std::string_view line) { return 10.0 * std::ssize(line); };
  std::string joined;
  for (const TextLine& line : lay_out({.wrap = 70}, "one two three\n\nunbreakable a", ten_a_letter)) {
    joined += cat(line.text, "|");
  }
  EXPECT_EQ(joined, "one two|three||unbreakable|a|");
}

}  // namespace
}  // namespace orvane
