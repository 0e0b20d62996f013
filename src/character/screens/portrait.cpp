/*
 * Shows the class portrait with a slowly shifting opacity, and looks up its picture every frame,
 * so a newly picked class appears without rebuilding the screen.
 */
#include "character/screens/portrait.h"

#include "character/classes.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {

void add_character_creation_profile(Game& game) {
  add_sprite(game,
             {.sheet = pictures::player_profile,
              .at = {200, 130},
              .opacity = {.value = 0.8, .low = 0.7, .high = 0.9, .step = 0.001, .falling = false},
              .each_frame = [&game](SpriteOptions& portrait) { portrait.frame = character_picture(game.state); }});
}

}  // namespace orvane
