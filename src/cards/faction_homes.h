// The thirteen settlements at which a journey can end.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

struct FactionHome {
  static constexpr int nobody = -1;
  static constexpr int unbounded = std::numeric_limits<int>::max();

  std::string_view id;
  int greeter;  // portrait frames
  int healer = nobody;
  int guard = nobody;
  Range welcome{-unbounded, unbounded};  // the reputations that the guard lets in
  std::string_view pass_armor{};         // gets anyone past the guard
  std::string_view untreated_armor{};    // the healer will not touch its wearer
  std::optional<Giver> giver{};
  std::string_view giver_caption{};
  std::string_view trade_caption = "trade..";
  std::string_view talk_caption = "exange information..";
  bool takes_packages = true;
};

std::span<const FactionHome> faction_homes();

inline constexpr int bunker_pictures[] = {92, 93, 94, 95, 96, 97};

// The target is a home, not a thing to fetch or somebody to kill.
bool is_scouting(const Mission& mission);

// The Outpost's package is carried, and addressed to this home.
bool package_due(const GameState& state, const FactionHome& home);

// The home's giver has a mission to hand out or to pay for.
bool giver_waiting(const GameState& state, const FactionHome& home);

// What the Chambers ask for the experience still missing to the next rank, and whether they can be paid.
double lobotomy_price(const GameState& state);
bool lobotomy_offered(const GameState& state);

// What they will ask for the whole rank after that.
double next_lobotomy_price(const GameState& state);

void set_up_faction_home(Game& game, const FactionHome& home);

}  // namespace orvane
