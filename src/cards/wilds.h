// The cards of the open country: wild regions, landmarks and the crossroads.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

inline constexpr std::string_view wild_regions[] = {"Diablo Canyon", "Lost Desert", "Dry Desert"};

struct Landmark {
  std::string_view id;
  std::string_view entry;  // the verb of option 1
  std::string_view texts;
  bool destination;  // a journey ends here; the others stand by the road
  bool camp;
};

inline constexpr Landmark landmarks[] = {
    {"Gate", "explore", "landmark", false, true},
    {"Volcano", "explore", "landmark", false, false},
    {"Pyramid", "explore", "landmark", true, true},
    {"Robotron", "Sneak into", "landmark Robotron", true, true},
};

// One of the five destinations at which nobody lives.
bool is_wild_destination(std::string_view id);

// Makes this the current destination, discovers it, and completes the missions that were to scout it.
void arrive(Game& game, std::string_view destination);

// Offers a night's rest as option 2, at its true cost, to a player who is hurt and has rations.
void offer_camp(GameState& state, std::string_view caption = "camp");

// Any of the pictures of the open road.
int road_picture(Game& game);

void set_up_region(Game& game, std::string_view region);
void set_up_landmark(Game& game, const Landmark& landmark);
void set_up_crossroads(Game& game);

}  // namespace orvane
