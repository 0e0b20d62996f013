/*
 * Handles promotions from the moment one falls due to the chosen perk. `leveling_check` raises the
 * `level_up_check` flag, and `promote` spends the experience, applies the perk and lowers the flag
 * again. The two perks on offer are always drawn ahead, by `randomize_perk`, and wait in the state
 * as numbers with finished texts.
 */
#include "character/levelling.h"

#include "cards/card.h"
#include "character/skills.h"
#include "core/sounds.h"
#include "core/standing.h"
#include "engine/strings.h"

namespace orvane {
namespace {

using namespace skills;

// The units are printed after the old and the new value in the effect line; `amount` is what is
// really added, so `phrase` must quote the same number.
struct Perk {
  std::string_view title;
  std::string_view phrase;
  Skill skill;
  int amount;
  std::string_view unit_before = "";
  std::string_view unit_after = "";
  std::string_view second_phrase = "";  // where the second offer words it otherwise
};

// `p1` and `p2` are places in this list, counted from 1 and kept in the character file.
constexpr Numbered<Perk, perk_count> perks = {{{
    {"TOUGHNESS", "+2 to health", max_health, 2},
    {"MUTATION", "+2 to radiation tolerance", max_radiation, 2},
    {"IMMUNITY", "+2 to virus tolerance", max_virus, 2},
    {"TINKER", "+3% to mechanics", mechanics, 3, "%", "%"},
    {"HACKER", "+3% to computing", computing, 3, "%", "%"},
    {"WRECKER", "+3% to break open", break_open, 3, "%", "%"},
    {"LOCK 'N LOAD", "+3% to reload", reload, 3, "%", "%"},
    {"RUNNER", "+3% to run away", run_away, 3, "%", "%"},
    {"MEDIC", "+1 to medicine", medicine, 1},
    {"MARTIAL ARTS", "+1 to hit in close combat", melee_hit, 1},
    {"FOCUS", "+1% to melee critical chance", melee_critical, 1, "%", "%"},
    {"POWER", "+1 to melee damage bonus", melee_damage, 1},
    {"MARKSMANSHIP", "+1 to hit with guns", gun_hit, 1, "", "", "+1 to gun aiming"},
    {"SHARPSHOT", "+1% to guns critical chance", gun_critical, 1, "%", "%", "+1% to gun critical chance"},
    {"CAMPER", "+1 to outdoors", outdoors, 1},
    {"SHADOW", "+3% to stealth", stealth, 3, "", "%"},
    {"DIPLOMACY", "+3% to speech", speech, 3, "", "%"},
    {"FIXER", "+3% to repair", repair, 3, "", "%"},
    {"GRENADIER", "+1 to maximum grenades", grenade_pouch, 1},
}}};

// Mechanics at 12 gives "+3% to mechanics [12% -> 15%]".
std::string effect_line(const GameState& state, const Perk& perk, std::string_view phrase) {
  const int value = state.*perk.skill;
  return cat(phrase, " [", value, perk.unit_before, " -> ", value + perk.amount, perk.unit_after, "]");
}

}  // namespace

// Level 0 needs 10 points, level 1 needs 17 and level 2 needs 24.
int promotion_threshold(int level) {
  return 10 + 7 * level;
}

bool leveling_check(Game& game) {
  // While the flag is up the promotion has already been announced, so repeated calls neither play
  // the sound nor return true.
  if (game.state.level_up_check || !promotion_due(game.state)) return false;
  game.state.level_up_check = true;
  game.play(s_drum2);
  return true;
}

void randomize_perk(Game& game) {
  GameState& state = game.state;
  // Both are drawn again on a tie, so the two offers always differ.
  do {
    state.p1 = game.random.roll(1, perk_count);
    state.p2 = game.random.roll(1, perk_count);
  } while (state.p1 == state.p2);
  const Perk& first = perks[state.p1];
  const Perk& second = perks[state.p2];
  state.perk_title1 = first.title;
  state.perk_title2 = second.title;
  state.perk_description1 = effect_line(state, first, first.phrase);
  state.perk_description2 =
      effect_line(state, second, second.second_phrase.empty() ? second.phrase : second.second_phrase);
}

// `perk_number` is a place in the perk list, from 1 to `perk_count`, not the number of the offer.
void promote(Game& game, int perk_number) {
  GameState& state = game.state;
  // Charged at the old level before it is raised, and any surplus stays: 30 points at level 2 pay
  // 24 and keep 6, and the next threshold is 31.
  state.player_exp -= promotion_threshold(state.player_level);
  state.player_exp_next_level = promotion_threshold(++state.player_level);
  state.level_up_check = false;

  const Perk& perk = perks[perk_number];
  state.*perk.skill += perk.amount;
  // Current health rises with the maximum, so the perk does not leave the player more wounded than
  // before.
  if (perk.skill == max_health) state.player_health += perk.amount;
  // Must follow the perk, since the new lines quote the current skill values.
  randomize_perk(game);

  // The destination's card may quote what has just changed, such as the price of the next promotion.
  if (state.card == state.travel_direction) card(game);
  game.stage.request(state.return_to_game);
}

}  // namespace orvane
