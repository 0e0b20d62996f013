/*
 * Shows a faction member's portrait over its background, as two sprites at one point, when the
 * current card is the travel direction and belongs to a faction's home.
 */
#include "cards/card_family.h"
#include "explore/screens/screens.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {

void add_npc_bunker_picture(Game& game, Vec at, int frame) {
  const GameState& state = game.state;
  if (state.card != state.travel_direction || card_family(state.card) != CardFamily::faction_home) return;

  add_sprite(game, {.sheet = pictures::npc_picture_background, .at = at, .layer = layers::texts});
  Sprite& portrait =
      add_sprite(game, {.sheet = pictures::npc_picture,
                        .frame = frame,
                        .at = at,
                        .scale = random_mirror(game),
                        .opacity = {.value = 0.8, .low = 0.7, .high = 0.9, .step = 0.001, .falling = false},
                        .layer = layers::notices});
  if (game.stage.screen() == ScreenId::explore) {
    // Only here does the portrait follow `npc_picture`; on another screen it keeps the `frame` it
    // was given. The captured reference leads to the game's own state, not to a local copy.
    portrait.options.each_frame = [&state](SpriteOptions& sprite) { sprite.frame = state.npc_picture; };
  }
}

}  // namespace orvane
