/*
 * Sets up the card of a trader, bandit, guide or healer: decides how the person takes to the
 * player, writes the spoken line into `card_description` and fills the options. Favours and
 * threats alike are settled by `speech_roll`, with reputation counting for the player in the one
 * case and against in the other. Each setter finishes in `open_meeting`, which asks for the next
 * screen. That call has to stay last, because for a tracked person it replaces the description and
 * `bandit_pass`.
 */
#include "cards/persons.h"

#include <algorithm>

#include "cards/dealings.h"
#include "cards/goods_index.h"
#include "cards/offers.h"
#include "cards/options.h"
#include "combat/chances.h"
#include "combat/destiny.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// Both are thresholds that `speech_roll` must exceed. With standing and speech at zero, 50 rolls
// in 100 win a favour and 30 in 100 get past a bandit.
constexpr int goodwill_needed = 50;
constexpr int menace_needed = 70;

bool well_disposed(Game& game) {
  return speech_roll(game, game.state.reputation, goodwill_needed);
}

// Traders and guides give one stranger in four the benefit of the doubt.
bool friendly(Game& game) {
  // The second draw happens only when the speech roll fails. At zero standing and speech the odds
  // are 1/2 + 1/2 * 1/4, or 5 in 8.
  return well_disposed(game) || game.random.one_in(4);
}

std::string say(Game& game, std::string_view list) {
  return pick_text(game.random, list);
}

// Somebody who ran from a fight and has been tracked down has nothing more to say: the fight goes on as it stood.
void open_meeting(Game& game, std::string_view traits) {
  GameState& state = game.state;
  if (!state.track_monster) return game.stage.request(ScreenId::explore);
  // The flag is used up here, so the next meeting goes to the explore screen unless it is set
  // again.
  state.track_monster = false;
  state.card_description = traits;
  state.card_monster_bonus.clear();
  state.bandit_pass = true;  // whatever ends this fight, nobody bars the way afterwards
  game.stage.request(ScreenId::fight);
}

// Common ending for trader, guide and healer. Option 2 becomes the mugging whether or not the roll
// went well, which leaves option 1 for their own deal.
void open_peaceful_meeting(Game& game) {
  offer_option2(game.state, cat("mug the ", game.state.card, ".."));
  game.state.attack_after_mugging = 0;
  rescued_by_stranger(game);
  open_meeting(game, "");
}

// A carried quest item is demanded in preference to the tool.
void demand_toll(Game& game, std::string_view challenge) {
  GameState& state = game.state;
  npc_pick_tool(game);
  const std::string threat = say(game, "person bandit threat");
  if (const std::string_view item = carried_quest_item(state); !item.empty()) {
    state.bandit_quest_item_robbery = item;
    state.card_description = cat(challenge, " Give me that.. ", item, ".. ", threat);
    offer_option1(state, cat("hand over.. ", item));
  } else {
    // The text starts inside the bracket so that it fits both lines: an amount of 2 begins "[-2] "
    // in the threat and "[2] " on the option.
    const std::string toll = cat(state.player_tool_amount, "] ", spoken_name(state.player_tool_item));
    state.card_description = cat(challenge, " Give me.. [-", toll, ".. ", threat);
    offer_option1(state, cat("hand over.. [", toll));
  }
  state.bandit_pass = false;
}

// Reads `pathfinding_location`, so `npc_pick_location` has to run first, as it does in
// `set_up_guide`.
void point_the_way(Game& game) {
  GameState& state = game.state;
  const std::string& target = state.pathfinding_location;
  state.card_description = say(game, "person guide greeting");
  if (is_one_of(state.card, {"Explorer", "Tracker"})) {
    state.card_description += cat(" ", say(game, "person guide direction"), " ", target, "..");
  } else {
    state.card_description += cat(" you can travel to the ", target, " if you follow this path..");
  }
  offer_option1(state, cat(state.card == "Tracker" ? "locate the " : "travel to the ", target));
}

// Returns what was treated.
std::string_view treat(Game& game) {
  // The treatment takes effect while the card is being built, not when an option is pressed.
  GameState& state = game.state;
  std::string_view treated = "health";
  if (state.card == "Witch") {
    state.player_radiation -= game.random.roll(1, state.player_max_radiation);
    treated = "radiation sickness";
  } else if (state.card == "Virologist") {
    state.player_sickness -= game.random.roll(1, state.player_max_sickness);
    treated = "virus contamination";
  } else {
    state.player_health += game.random.roll(1, state.player_max_health);
  }
  // The rolls may overshoot. Health 10 of 18 with a roll of 12 makes 22 and is cut to 18;
  // radiation 3 less a roll of 8 makes -5 and is raised to 0.
  state.player_health = std::min(state.player_health, state.player_max_health);
  state.player_radiation = std::max(state.player_radiation, 0);
  state.player_sickness = std::max(state.player_sickness, 0);
  return treated;
}

}  // namespace

// Standing and speech stretch the upper end of the die instead of being added to the result.
// Reputation 20 and speech 30 give a roll from 1 to 150, so 100 results in 150 beat a threshold of
// 50.
bool speech_roll(Game& game, int standing, int needed) {
  return game.random.roll(1, 100 + standing + game.state.player_speech + game.state.player_speech_bonus) > needed;
}

void set_up_trader(Game& game) {
  GameState& state = game.state;
  const bool can_barter = npc_pick_trade_item(game);
  const std::string greeting = say(game, "person trader greeting");
  if (!can_barter) {
    state.card_description = cat(greeting, " ", say(game, "person trader nothing"));
  } else if (friendly(game)) {
    const std::string asked = cat(state.player_trade_amount, "] ", spoken_name(state.player_trade_item));
    state.card_description = cat(greeting, " I'll give you.. [+", state.npc_sell_amount, "] ",
                                 spoken_name(state.npc_sell_item), " in exchange for.. [-", asked, "..");
    offer_option1(state, cat("trade away.. [", asked));
  } else {
    state.card_description = say(game, "person trader refusal");
  }
  open_peaceful_meeting(game);
}

void set_up_bandit(Game& game) {
  GameState& state = game.state;
  player_runaway_chance(game);
  const std::string challenge = say(game, "person bandit challenge");
  const bool penniless = holds_nothing(state);
  // The negated reputation makes a good name a handicap: at 20, without speech, the roll runs from
  // 1 to 80 and only 10 results beat 70, while at -20 it runs to 120 and 50 do. No roll is made
  // for a penniless player.
  if (penniless || speech_roll(game, -state.reputation, menace_needed)) {
    state.card_description = cat(challenge, " ", say(game, penniless ? "person bandit nothing" : "person bandit pass"));
    state.bandit_pass = true;
  } else {
    demand_toll(game, challenge);
  }
  offer_option2(state, cat("attack the ", state.card, ".."));
  open_meeting(game, "OUTCAST");
}

void set_up_guide(Game& game) {
  npc_pick_location(game);
  if (friendly(game)) {
    point_the_way(game);
  } else {
    game.state.card_description = say(game, "person guide refusal");
  }
  open_peaceful_meeting(game);
}

void set_up_healer(Game& game) {
  // Healers use the plain roll, without the extra chance of `friendly`.
  if (well_disposed(game)) {
    const std::string_view treated = treat(game);
    game.state.card_description = cat(say(game, "person healer greeting"),
                                      "You don't look well.. I'll help you.. [recovered some of your ", treated, "]");
  } else {
    game.state.card_description = say(game, "person healer refusal");
  }
  open_peaceful_meeting(game);
}

}  // namespace orvane
