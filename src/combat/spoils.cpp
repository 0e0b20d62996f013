/*
 * Turns a won fight into the next card. The opponent is looked up by the card on display before
 * that card is renamed; its kind of remains then picks the branch, which sets the new card and may
 * add to the description. The texts are picked with the same generator as the harvest, so one more
 * pick changes the rolls after it.
 */
#include "combat/spoils.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/dealings.h"
#include "cards/goods_index.h"
#include "cards/options.h"
#include "combat/opponents.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

constexpr int disappeared_picture = 42;
constexpr std::string_view tribe_prey[] = {"Komodo", "Cat", "Brute", "Gator", "Rex", "Bigfoot", "Wolf", "Drake"};

// If this giver wanted the opponent dead, the goal is reached and the text says so.
void claim_kill(Game& game, const Opponent& opponent, Giver giver, std::string_view note) {
  Mission& mission = game.state.mission[giver];
  if (mission.quest != opponent.id) return;
  mission.key_item = true;
  game.state.card_description += pick_text(game.random, note);
}

void leave_remains(Game& game, const Opponent& opponent, std::string_view aftermath) {
  game.state.card = aftermath;
  game.state.card_description += cat(" ", pick_text(game.random, cat("remains ", opponent.id)));
}

void butcher(Game& game, const Opponent& opponent) {
  GameState& state = game.state;
  leave_remains(game, opponent, "Dead");
  // A null member pointer means there is nothing to harvest; otherwise it selects the counter in
  // the game state that the rolled amount goes to.
  if (const Harvest& harvest = opponent.harvest; harvest.good != nullptr) {
    const int amount = game.random.roll(harvest.amount);
    state.*harvest.good += amount;
    state.card_description += cat(" [+", amount, "] ", harvest.name, "..");
  }
  if (is_one_of(opponent.id, tribe_prey)) claim_kill(game, opponent, Giver::tribe, "kill note Tribe");

  // This quest names the egg and not the Drake, so claim_kill would not match it. The egg card
  // comes up after a Drake's death until the goal is reached.
  const Mission& bunker = state.mission[Giver::bunker];
  if (opponent.id == "Drake" && bunker.quest == "Drake Egg" && !bunker.key_item) show_card(game, "Drake Egg");
}

void loot(Game& game, CardFamily family) {
  const Spoils found = take_goods(game, family);
  game.state.card_description += cat(" you found [+", found.kill_amount, "] ", spoken_name(found.kill_item), "..");
}

// A bandit is looted without condition and costs no reputation. Others are looted only while
// attack_after_mugging is 0, so neither after a mugging (1) nor at the start value of 10, and cost
// one point. A guide costs the point too, but does not count for the Hashins.
void search_body(Game& game, const Opponent& opponent) {
  GameState& state = game.state;
  const CardFamily family = card_family(opponent.id);
  state.card = "Dead Body";
  offer_option1(state, "cannibalize the body..");
  if (family == CardFamily::bandit) {
    loot(game, family);
    claim_kill(game, opponent, Giver::rangers, "kill note Rangers");
    state.bandit_pass = true;
    return;
  }
  if (state.attack_after_mugging == 0) loot(game, family);
  state.card_description += " [reputation decreased]";
  change_reputation(state, -1);
  if (family != CardFamily::guide) claim_kill(game, opponent, Giver::hashins, "kill note Hashins");
}

}  // namespace

void draw_corps_dead(Game& game) {
  GameState& state = game.state;
  // The old options go first, because a branch below may offer a new one.
  withdraw_options(state);
  state.player_option1 = false;
  state.player_option2 = false;
  state.card_description = pick_text(game.random, "kill quips", {{"name", state.player_name}});
  game.stage.request(ScreenId::explore);

  const Opponent* opponent = find_opponent(state.card);
  // A card that is no opponent counts as unknown remains, so the other branches can rely on the
  // pointer.
  switch (opponent != nullptr ? opponent->remains : Remains::unknown) {
    case Remains::unknown:
      state.card = "Dead";
      break;
    case Remains::carcass:
      butcher(game, *opponent);
      break;
    case Remains::corpse:
      leave_remains(game, *opponent, "Corpse");
      offer_option1(state, "Search Corpse..");
      break;
    case Remains::machine:
      leave_remains(game, *opponent, "Machine");
      card(game);
      break;
    case Remains::vanishes:
      leave_remains(game, *opponent, "Disappeared");
      state.card_picture = disappeared_picture;
      break;
    case Remains::body:
      search_body(game, *opponent);
      break;
  }
}

}  // namespace orvane
