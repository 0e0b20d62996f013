/*
 * Plays out the two options of a device: the first tries to hack it, the second scavenges it. Both
 * work from the table row whose id equals the card on display, so a card wired to these effects
 * needs a row there. A hack can set scavenge_quest_item, which a later scavenge reads to skip its
 * own odds for the relic. Most outcomes rewrite the text of the same card through show_again,
 * while a successful scavenge moves on to a new card.
 */
#include "effects/devices.h"

#include <span>

#include "cards/card.h"
#include "cards/options.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// Applies to a successful scavenge when no hack has traced the relic.
constexpr int untraced_relic_odds = 6;

struct Device {
  std::string_view id;
  int trace_odds;  // one good hack in this many shows where the wanted relic sits
  int most_information;
  std::span<const std::string_view> relics;
  std::span<const std::string_view> loot;
};

constexpr std::string_view any_chip[] = {"Neural Net CPU", "Water Chip"};
constexpr std::string_view a_brain[] = {"Neural Net CPU"};
constexpr std::string_view a_cell[] = {"Power Cell"};
constexpr std::string_view cell_or_soda[] = {"Power Cell", "Soda Bottle"};

constexpr Device devices[] = {
    {"Computer", 4, 3, any_chip, a_cell},
    {"Electronic Vending Machine", 3, 2, any_chip, cell_or_soda},
    {"Machine", 3, 2, a_brain, a_cell},
};

const Device& device_on_display(const GameState& state) {
  return *find_row(devices, state.card);
}

// The quest has to name a relic that this kind of device lists: a wanted "Water Chip" can sit in a
// "Computer" but not in a "Machine".
bool may_hold_relic(const GameState& state) {
  const Mission& mission = state.mission[Giver::bunker];
  return !mission.key_item && is_one_of(mission.quest, device_on_display(state).relics);
}

// A device's lists are named "outcome Computer hacked", "outcome Machine burned" and so on.
std::string remark(Game& game, std::string_view outcome) {
  return pick_text(game.random, cat("outcome ", game.state.card, " ", outcome),
                   {{"relic", game.state.mission[Giver::bunker].quest}});
}

void leave_only_scavenging(Game& game, const std::string& text) {
  game.state.option1 = false;
  game.state.option2 = true;
  show_again(game, text);
}

void burn(Game& game, std::string_view outcome) {
  game.play(game.looks.pick(zap_sfx));
  withdraw_options(game.state);
  show_again(game, remark(game, outcome));
}

void read_memory(Game& game) {
  GameState& state = game.state;
  const Device& device = device_on_display(state);
  game.play(s_computer_startup);
  game.play(s_success_computer);
  // A traced relic replaces the information, because the return skips the gain below.
  if (may_hold_relic(state) && game.random.one_in(device.trace_odds)) {
    state.scavenge_quest_item = true;
    return leave_only_scavenging(game, remark(game, "traced"));
  }
  const int gain = game.random.roll(1, device.most_information);
  state.information += gain;
  leave_only_scavenging(game, cat(remark(game, "hacked"), " [Memory Card Removed] [+", gain, " INFORMATION]"));
}

void offer_retry(Game& game) {
  game.play(s_computer_startup);
  offer_option1(game.state, cat("try again.. [", game.state.lockpick_level, "%]"));
  game.state.option2 = true;
  show_again(game, remark(game, "stutters"));
}

void hack(Game& game) {
  if (game.random.chance(game.state.lockpick_level)) return read_memory(game);
  // At a lockpick_level of 40, the 60 percent of failed hacks split evenly, 20 each, into a retry,
  // a dead device that can still be scavenged, and a burnt one.
  switch (game.random.roll(1, 3)) {
    case 1:
      return offer_retry(game);
    case 2:
      return leave_only_scavenging(game, remark(game, "dead"));
    default:
      return burn(game, "burned");
  }
}

void scavenge(Game& game) {
  const GameState& state = game.state;
  if (!game.random.chance(state.scavenge_level)) return burn(game, "ruined");
  game.play(s_open_door);
  // The trace only replaces the odds; the mission must still want a relic from this device's list.
  if (may_hold_relic(state) && (state.scavenge_quest_item || game.random.one_in(untraced_relic_odds))) {
    show_card(game, state.mission[Giver::bunker].quest);
  } else {
    show_card(game, game.random.pick(device_on_display(state).loot));
  }
}

}  // namespace

const Effects device_effects{hack, scavenge};

}  // namespace orvane
