/*
 * Carries out the choices offered by people met on the road: barter, mugging, tolls, guidance,
 * feeding a dogtron and butchering a body. The Effects constants near the end pair a handler for
 * the first option with one for the second, and the handlers act on the card in game.state. An
 * outcome either rewrites that card's text after closing spent options, moves to another card, or
 * becomes a fight through attack. An old_card of "Stranger" marks a rescue, and the wrapped
 * handlers then clear that mark and set the card up anew instead of acting.
 */
#include "effects/persons.h"

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/dealings.h"
#include "cards/goods_index.h"
#include "cards/monsters.h"
#include "cards/options.h"
#include "cards/persons.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

constexpr int mugging_difficulty = 50;

constexpr Monster civilian(std::string_view id, int power, int health) {
  return {id, "", "", EnemyType::beast, power, health};
}
constexpr Monster outcast(std::string_view id, int power, int health) {
  return {id, "OUTCAST", "", EnemyType::person, power, health};
}

// Traders and healers all fight alike.
constexpr Monster unarmed = civilian("", 10, 20);
// A card without a row here fights with the values of unarmed, power 10 and health 20.
constexpr Monster fighters[] = {
    civilian("Explorer", 10, 25),
    civilian("Pathfinder", 10, 25),
    civilian("Tracker", 10, 25),
    civilian("Scout", 12, 30),
    civilian("Ranger", 12, 30),
    civilian("Lookout", 10, 15),
    outcast("Punk", 11, 20),
    outcast("Thug", 12, 23),
    outcast("Scum", 13, 26),
    outcast("Bandit", 14, 29),
    outcast("Outlaw", 15, 32),
    outcast("Psychopath", 16, 35),
    {"Dogtron", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 26, 50, true},
};

void attack(Game& game) {
  const Monster* fighter = find_row(fighters, game.state.card);
  set_up_monster(game, fighter != nullptr ? *fighter : unarmed);
}

// "[+3] fuel.."
std::string receipt(std::string_view sign, int amount, std::string_view item) {
  return cat("[", sign, amount, "] ", spoken_name(item), "..");
}

// The player has just been found half dead by the person on display.
bool waking_up(const GameState& state) {
  return state.old_card == "Stranger";
}

void meet_rescuer(Game& game) {
  // Without this reset the next choice would land here again instead of reaching the real effect.
  game.state.old_card = "-";
  card(game);
}

void mug(Game& game) {
  GameState& state = game.state;
  // The loss comes before the roll and applies whether or not the mugging works. A reputation of 4
  // drops to 3, so the roll below receives -3.
  change_reputation(state, -1);
  // After a successful mugging the second option still leads here, relabelled as an attack. The
  // flag set below then turns the choice into a fight, whatever the roll says.
  if (!speech_roll(game, -state.reputation, mugging_difficulty) || state.attack_after_mugging != 0) return attack(game);
  const Spoils taken = take_goods(game, card_family(state.card));
  state.attack_after_mugging = 1;
  state.option1 = false;
  offer_option2(state, cat("attack ", state.card));
  show_again(game, cat(pick_text(game.random, "outcome mugged"), " ", receipt("+", taken.kill_amount, taken.kill_item),
                       " [reputation decreased]"));
}

void barter(Game& game) {
  GameState& state = game.state;
  // A completed trade withdraws the options, while a failed one closes only the barter and leaves
  // the second option as it was.
  if (npc_activate_trade(state)) {
    change_reputation(state, 1);
    withdraw_options(state);
    show_again(game, cat(pick_text(game.random, "outcome barter done"),
                         receipt("+", state.npc_sell_amount, state.npc_sell_item), " [reputation increased]"));
  } else {
    change_reputation(state, -1);
    state.option1 = false;
    show_again(game, cat(pick_text(game.random, "outcome barter failed"), ".. [reputation decreased]"));
  }
}

void follow_guide(Game& game) {
  show_card(game, game.state.pathfinding_location);
}

// The wrapped effect is a template argument, so each instance is a plain function that fits the
// Effect pointer; a lambda capturing it would not.
template <Effect Otherwise>
void unless_waking_up(Game& game) {
  if (waking_up(game.state)) {
    meet_rescuer(game);
  } else {
    Otherwise(game);
  }
}

void take_leave_of_healer(Game& game) {
  // Clears the rescue mark itself, which is why this effect needs no unless_waking_up around it.
  game.state.old_card = "-";
  game.state.option1 = false;
  show_again(game, pick_text(game.random, "outcome healer farewell"));
}

void pass_bandit(Game& game, std::string_view price) {
  game.state.bandit_pass = true;
  withdraw_options(game.state);
  show_again(game, cat(pick_text(game.random, "outcome toll paid"), " ", price));
}

void hand_over(Game& game) {
  GameState& state = game.state;
  // A carried quest item goes first, and a tool is tried only when there is none. If neither can
  // be given, the second option is left, which is the attack.
  if (!carried_quest_item(state).empty()) {
    bandit_steal_quest_item(state);
    pass_bandit(game, cat("[you gave away.. ", state.bandit_quest_item_robbery, "].."));
  } else if (npc_activate_tool(state)) {
    pass_bandit(game, receipt("-", state.player_tool_amount, state.player_tool_item));
  } else {
    state.bandit_pass = false;
    state.option1 = false;
    show_again(game, pick_text(game.random, "outcome toll refused"));
  }
}

void attack_bandit(Game& game) {
  // Set before the fight begins, so choosing to fight counts as passing just as paying does.
  game.state.bandit_pass = true;
  attack(game);
}

void feed_dogtron(Game& game) {
  GameState& state = game.state;
  // Expects at least one cell in stock. It is spent in any case; the hacking chance below only
  // decides about the information.
  --state.cell;
  std::string text = cat(pick_text(game.random, "outcome dogtron fed"), " [fed dogtron].. wof!.. WoF!..");
  if (game.random.chance(state.player_hacking)) {
    ++state.information;
    text += " [dropped memory disk] [+1 informaiton]..";
  }
  // One feeding per set-up of the card; the second option stays as it was.
  state.option1 = false;
  show_again(game, text);
}

void cannibalize(Game& game) {
  GameState& state = game.state;
  const int rations = game.random.roll(3, 5);
  change_reputation(state, -1);
  state.player_food += rations;
  withdraw_options(state);
  show_again(game, cat("The body was slaughtered up.. [+", rations, "] rations.. [reputation decreased]"));
}

}  // namespace

const Effects trader_effects{unless_waking_up<barter>, unless_waking_up<mug>};
const Effects bandit_effects{hand_over, attack_bandit};
const Effects guide_effects{unless_waking_up<follow_guide>, mug};
const Effects healer_effects{take_leave_of_healer, mug};
const Effects dogtron_effects{feed_dogtron, attack};
// The second effect stays null, as a body offers only this one choice.
const Effects dead_body_effects{cannibalize};

void fight_creature(Game& game, std::string_view creature) {
  // Has to come first, because the family check and attack both read the card on display.
  show_card(game, creature);
  if (card_family(game.state.card) == CardFamily::tame) attack(game);
}

}  // namespace orvane
