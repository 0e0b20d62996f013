/*
 * Reads commands line by line, runs them against a headless game and writes one JSON reply for
 * each. answer_commands takes the name off the line, answer splits the rest into arguments and
 * checks their number against the command table, and the function in that row does the work.
 * Anything wrong is thrown by refuse() and turned into an error reply at the top, so one bad
 * command does not end the session. The game keeps its state between commands, so their order
 * matters.
 */
#include "drive/commands.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/screen_table.h"
#include "cards/card.h"
#include "character/load_character.h"
#include "character/new_game.h"
#include "core/save_files.h"
#include "core/save_keys.h"
#include "core/start_up.h"
#include "effects/card_effect.h"
#include "encounters/draw.h"
#include "engine/strings.h"
#include "items/equipment_stats.h"
#include "platform/sdl/painter.h"

namespace orvane {
namespace {

using Json = nlohmann::ordered_json;

struct Routine {
  std::string_view id;
  void (*run)(Game&);
};

constexpr Routine routines[] = {
    {"startgame_settings", startgame_settings},
    {"new_game", new_game},
    {"equipment_stats", equipment_stats},
    {"card", card},
    {"card_effect", card_effect},
    {"draw_random_encounter", draw_random_encounter},
    {"draw_random_wasteland", draw_random_wasteland},
    {"price_items", [](Game&) {}},  // prices are constants: there is nothing to set
    {"save_character_new_system", save_character_new_system},
    {"load_character_new_system", load_character_new_system},
    {"save_state", save_state},
    {"load_state", load_state},
};

[[noreturn]] void refuse(const std::string& reason) {
  throw std::invalid_argument(reason);
}

// Returns a reference into the table itself, so the table must outlive its use.
template <typename Table>
const auto& row_named(const Table& table, const std::string& name, std::string_view kind) {
  const auto* row = find_row(table, name);
  if (row == nullptr) refuse(cat("unknown ", kind, ": ", name));
  return *row;
}

// What follows a command's name on its line.
struct Arguments {
  // The uncut text serves commands whose argument may contain spaces, such as the JSON for set or
  // the path for shot.
  std::string whole;
  std::vector<std::string> words;

  // The index is not checked here. answer() has already compared the number of words with the
  // command's row.
  double number(std::size_t i) const {
    const std::optional<double> value = read_number(words[i]);
    if (!value) refuse("not a number: " + words[i]);
    return *value;
  }
  int count(std::size_t i) const {
    const double value = number(i);
    // The upper limit keeps the cast within the range of int. 2.5 is refused because it differs
    // from its floor, and so is NaN, which equals nothing.
    if (value < 0 || value > 2e9 || value != std::floor(value)) refuse("not a count: " + words[i]);
    return static_cast<int>(value);
  }
  Vec point() const { return {number(0), number(1)}; }
};

Json json_number(double number) {
  // Whole numbers are written without a fraction, 3 and not 3.0. Below 1e15 a double holds every
  // integer exactly, so nothing is lost by the conversion.
  return number == std::floor(number) && std::fabs(number) < 1e15 ? Json(std::llround(number)) : Json(number);
}

// The fields refer to the given state, so writing through them changes it. The list must not
// outlive that state.
std::vector<SaveKey> all_fields(GameState& state) {
  std::vector<SaveKey> fields = {{"player_option1", state.player_option1}, {"player_option2", state.player_option2}};
  for (const auto file : {character_file, score_file, game_over_file, name_file, sound_settings_file}) {
    for (SaveKey& key : file(state).keys) fields.push_back(std::move(key));
  }
  return fields;
}

Field field_named(const std::vector<SaveKey>& fields, const std::string& name) {
  for (const SaveKey& key : fields) {
    if (key.name == name) return key.field;
  }
  refuse("unknown field: " + name);
}

Json value_of(const Field& field) {
  return field.text() != nullptr ? Json(*field.text()) : json_number(field.number());
}

void store(const Field& field, const std::string& name, const Json& value) {
  // A text field also takes a number, which is stored as its text. Other JSON types fall through
  // to the refusal below.
  if (field.text() != nullptr && (value.is_string() || value.is_number())) {
    *field.text() = value.is_string() ? value.get<std::string>() : cat(value.get<double>());
    return;
  }
  // Whole fields are limited before the number is stored, so that it fits an int.
  const bool storable = value.is_number() && (!field.whole() || std::fabs(value.get<double>()) <= 2e9);
  if (storable) field.set_number(value.get<double>());
  // Reading the field back catches a value that it could not keep, such as 2.5 in a whole field. A
  // text field never gets as far as number(), because storable is false for it here.
  if (!storable || field.number() != value.get<double>()) refuse(name + " cannot hold " + value.dump());
}

// All or nothing: the values go into a copy, which replaces the state only after every one was
// accepted. If the second of three names is unknown, the first has not changed the game either.
Json set(HeadlessGame& run, const Arguments& arguments) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // is refused on the next line.
  const Json values = Json::parse(arguments.whole, nullptr, false);
  if (!values.is_object()) refuse("set takes a JSON object");
  GameState changed = run.state;
  const std::vector<SaveKey> fields = all_fields(changed);
  for (const auto& [name, value] : values.items()) store(field_named(fields, name), name, value);
  run.state = changed;
  return nullptr;
}

Json get(HeadlessGame& run, const Arguments& arguments) {
  const std::vector<SaveKey> fields = all_fields(run.state);
  Json values = Json::object();
  for (const std::string& name : arguments.words) values[name] = value_of(field_named(fields, name));
  // Without names, the reply holds every field.
  if (arguments.words.empty()) {
    for (const SaveKey& key : fields) values[key.name] = value_of(key.field);
  }
  return values;
}

Json texts(HeadlessGame& run, const Arguments& /*arguments*/) {
  Json list = Json::array();
  for (const DrawnText& drawn : run.texts()) {
    list.push_back({{"text", drawn.text}, {"x", json_number(drawn.at.x)}, {"y", json_number(drawn.at.y)}});
  }
  return list;
}

Json screen(HeadlessGame& run, const Arguments& /*arguments*/) {
  return screen_numbered(run.screen()).id;
}

Json sounds(HeadlessGame& run, const Arguments& /*arguments*/) {
  // Taking the list empties it, so each reply holds only the sounds started since the last time it
  // was asked for.
  return std::exchange(run.platform.started_sounds, {});
}

Json links(HeadlessGame& run, const Arguments& /*arguments*/) {
  return std::exchange(run.platform.links, {});
}

void frames(HeadlessGame& run, const Arguments& arguments) {
  run.frames(arguments.count(0));
}

void key(HeadlessGame& run, const Arguments& arguments) {
  const std::optional<Key> named = key_named(arguments.words[0]);
  if (!named) refuse("unknown key: " + arguments.words[0]);
  run.key(*named);
}

void click(HeadlessGame& run, const Arguments& arguments) {
  run.click(arguments.point());
}

void hold(HeadlessGame& run, const Arguments& arguments) {
  run.hold(arguments.point(), arguments.count(2));
}

void open(HeadlessGame& run, const Arguments& arguments) {
  run.open(row_named(screen_table(), arguments.words[0], "screen").number);
}

void call(HeadlessGame& run, const Arguments& arguments) {
  run.call(row_named(routines, arguments.words[0], "routine").run);
}

void shot(HeadlessGame& run, const Arguments& arguments) {
  save_screenshot(run.app.draw_list(), arguments.whole);
}

// Gives an action without a result the signature that the command table needs, with null as its
// reply.
template <void (*Action)(HeadlessGame&, const Arguments&)>
Json answering_null(HeadlessGame& run, const Arguments& arguments) {
  Action(run, arguments);
  return nullptr;
}

// Cannot be mistaken for a real number of words, which is never negative.
constexpr int any_number = -1;

struct Command {
  std::string_view id;
  int argument_count;
  Json (*answer)(HeadlessGame&, const Arguments&);
};

// The numbers must cover the words that each function reads by index: hold uses words 0 to 2, so
// it takes 3.
constexpr Command commands[] = {
    {"frames", 1, answering_null<frames>},
    {"key", 1, answering_null<key>},
    {"click", 2, answering_null<click>},
    {"hold", 3, answering_null<hold>},
    {"screen", 0, screen},
    {"open", 1, answering_null<open>},
    {"set", any_number, set},
    {"get", any_number, get},
    {"call", 1, answering_null<call>},
    {"texts", 0, texts},
    {"sounds", 0, sounds},
    {"links", 0, links},
    {"shot", any_number, answering_null<shot>},
};

Json answer(HeadlessGame& run, const std::string& name, std::istream& rest_of_line) {
  Arguments arguments;
  // Stopping at a carriage return drops the one left by Windows line ends, which would otherwise
  // become part of a path.
  std::getline(rest_of_line >> std::ws, arguments.whole, '\r');
  std::istringstream words(arguments.whole);
  for (std::string word; words >> word;) arguments.words.push_back(word);

  const Command& command = row_named(commands, name, "command");
  if (command.argument_count != any_number && std::ssize(arguments.words) != command.argument_count) {
    refuse(cat(name, " takes ", command.argument_count, " arguments"));
  }
  return command.answer(run, arguments);
}

}  // namespace

bool answer_commands(HeadlessGame& run, std::istream& in, std::ostream& out) {
  bool all_good = true;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name;
    // Blank lines and comments get no reply at all, so a caller must not wait for one.
    if (!(words >> name) || name.starts_with('#')) continue;
    Json reply;
    try {
      reply = answer(run, name, words);
    } catch (const std::exception& failure) {
      reply = {{"error", failure.what()}};
      all_good = false;
    }
    // Replacing invalid UTF-8 keeps dump() from throwing, which nothing would catch here. The
    // flush lets a caller on a pipe read each reply before it sends the next command.
    out << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return all_good;
}

}  // namespace orvane
