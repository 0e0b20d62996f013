#include "core/save_files.h"

#include <algorithm>

#include "core/save_keys.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// Several times the longest text the game writes.
constexpr std::size_t longest_text = 2000;

// Writes the file's keys in the order of its table, and after them whatever else `others` holds, between the marks of
// a whole file.
void write_keys(Game& game, const SaveFile& file, KeyValues others) {
  std::string content;
  begin_whole_file(content, file.section);
  others.erase(std::string(whole_begin));
  others.erase(std::string(whole_end));
  for (const SaveKey& entry : file.keys) {
    const std::string key = entry.key();
    const std::string* text = entry.field.text();
    append_entry(content, key, text != nullptr ? std::string_view(*text) : write_number(entry.field.number()));
    others.erase(key);
  }
  for (const auto& [key, value] : others) append_entry(content, key, value);
  end_whole_file(content);
  game.storage.write(file.name, content);
}

void update_keys(Game& game, const SaveFile& file) {
  write_keys(game, file, game.storage.read(file.name, file.section));
}

bool store(const Field& field, const std::string& value) {
  if (field.text() != nullptr) {
    if (value.size() > longest_text) return false;
    *field.text() = value;
    return true;
  }
  const std::optional<double> number = read_number(value);
  if (!number || !field.can_hold(*number)) return false;
  field.set_number(*number);
  return true;
}

// No build has written anything else under these keys: a file that holds something else there was garbled.
NumberKeys number_keys(const SaveFile& file) {
  NumberKeys numbers;
  for (const SaveKey& entry : file.keys) {
    if (entry.field.text() == nullptr) numbers.insert(entry.key());
  }
  return numbers;
}

// Returns what the file held. A file that is not whole is read as missing: never half.
KeyValues read_keys(Game& game, const SaveFile& file) {
  KeyValues stored = game.storage.read(file.name, file.section, number_keys(file));
  for (const SaveKey& entry : file.keys) {
    const auto found = stored.find(entry.key());
    if (found != stored.end() && store(entry.field, found->second)) continue;
    if (!store(entry.field, std::string(entry.missing))) entry.field.set_number(0);
  }
  return stored;
}

}  // namespace

void save_character_new_system(Game& game) {
  write_keys(game, character_file(game.state), {});
}

void read_character_file(Game& game) {
  GameState& state = game.state;
  const KeyValues stored = read_keys(game, character_file(state));
  // These two defaults depend on the skills just read.
  const auto plus_one = [](int skill) { return cat("[", skill, " -> ", skill + 1, "]"); };
  if (!stored.contains("global.perk_description1")) {
    state.perk_description1 = "+1 to hit in close combat " + plus_one(state.player_melee_hit);
  }
  if (!stored.contains("global.perk_description2")) {
    state.perk_description2 = "+1 to hit with guns " + plus_one(state.player_projectile_hit);
  }
}

void save_state(Game& game) {
  GameState& state = game.state;
  state.player_top_day = std::max(state.player_top_day, state.day);
  state.player_top_level = std::max(state.player_top_level, state.player_level);
  state.player_top_mission = std::max(state.player_top_mission, state.mission_completed);
  update_keys(game, score_file(state));
  save_game_over(game);
}

void save_game_over(Game& game) {
  update_keys(game, game_over_file(game.state));
}

void save_reward_state(Game& game) {
  SaveFile file = score_file(game.state);
  std::erase_if(file.keys, [](const SaveKey& entry) {
    return !is_one_of(entry.name, {"bunker_credit", "reward_date", "recover_death"});
  });
  update_keys(game, file);
}

void save_name(Game& game) {
  update_keys(game, name_file(game.state));
}

void save_sound(Game& game) {
  update_keys(game, sound_settings_file(game.state));
}

void load_state(Game& game) {
  GameState& state = game.state;
  read_keys(game, score_file(state));
  read_keys(game, name_file(state));
  const SaveFile over = game_over_file(state);
  read_keys(game, over);
  // CONTINUE is offered only where it can go on with the game: never for a character file that is missing or damaged.
  const SaveFile character = character_file(state);
  // The two files are one game. Without the game-over file's word, the character file may hold a game in progress,
  // and a NEW game must not write over it: it is left where that one cannot be read, and kept aside with a damaged one,
  // or where that one is missing and the character file is whole. A first save cut short between the two files, by a
  // kill or a full disk, leaves that.
  if (game.storage.left(over.name)) {
    game.storage.leave_with(character.name, over.name);
  } else if (game.storage.kept_aside(over.name)) {
    game.storage.keep_aside_with(character.name, over.name, "damaged");
  } else if (game.storage.missing(over.name) &&
             game.storage.read_whole(character.name, character.section, number_keys(character))) {
    game.storage.keep_aside_with(character.name, over.name, "missing");
  }
  if (state.player_dead != Life::in_progress) {
    // Told on the title: a file that is there but cannot be read is no missing one, for a NEW game to write over.
    game.storage.check_readable(character.name);
  } else if (!game.storage.read_whole(character.name, character.section, number_keys(character))) {
    state.player_dead = Life::no_game;
  }
  // Nor may a NEW game change the word on a character that cannot be read: a dead one would come back to life.
  game.storage.leave_with(over.name, character.name);
  state.bunker_credit = std::max(state.bunker_credit, 0.0);
  state.keyboard_fokus = std::clamp(state.keyboard_fokus, 1, name_length + 1);
}

void load_sound(Game& game) {
  GameState& state = game.state;
  read_keys(game, sound_settings_file(state));
  state.music_volume = std::clamp(state.music_volume, 0.0, 1.0);
  state.sfx_volume = std::clamp(state.sfx_volume, 0.0, 1.0);
}

void add_autosave(Game& game) {
  game.stage.after(3, [&game] {
    game.state.player_dead = Life::in_progress;
    save_character_new_system(game);
    save_state(game);
    // The browser may have cleared them during the game.
    save_name(game);
    save_sound(game);
  });
}

}  // namespace orvane
