// Writing and reading the five save files. What cannot be read takes its default; a file that is not whole is kept
// aside and read as missing, and the storage has the news for the player.
#pragma once

#include "core/game.h"

namespace orvane {

void save_character_new_system(Game& game);
// Only the fields. CONTINUE goes through load_character_new_system, which also makes them playable.
void read_character_file(Game& game);

// Raises the best records, then writes the score file and the game-over file.
void save_state(Game& game);
void save_game_over(Game& game);
// The vault, the day of the daily bonus and the revive; the rest of the score file stays as it is.
void save_reward_state(Game& game);
void save_name(Game& game);
void save_sound(Game& game);

// The score, name and game-over files.
void load_state(Game& game);
void load_sound(Game& game);

// Saves the game as one in progress, and the name and the sound settings with it, 3 frames after the screen opens.
// Only for screens that are safe to come back to: on the creation, mission or death screens it would overwrite a
// character, pay twice or undo a death.
void add_autosave(Game& game);

}  // namespace orvane
