/*
 * Builds a ready-made character that is rich, skilled and already equipped, and puts it on a
 * random card. The old character and play state are wiped first, and the helpers then fill in
 * person, skills and belongings. The attributes and the card are drawn from the game's random
 * generator, so adding or moving a roll changes what a given seed produces.
 */
#include "autotest/test_character.h"

#include "cards/card.h"
#include "character/levelling.h"
#include "core/goods.h"
#include "items/equipment_stats.h"
#include "travel/day.h"

namespace orvane {
namespace {

// One of these 19 opens the game, each as likely as the others if the pick is even.
constexpr std::string_view start_cards[] = {"Bunker",      "Tribe",     "Settlement", "Outpost",       "Hashins",
                                            "Tecropolis",  "Hermetics", "Chambers",   "Necronus",      "Bandids",
                                            "Rangers",     "Hub",       "Bedouins",   "Diablo Canyon", "Dry Desert",
                                            "Lost Desert", "Pyramid",   "Volcano",    "Robotron"};

void set_person(GameState& state, Random& random) {
  state.player_character = "Wanderer";
  state.player_name = "TESTNAME";
  state.player_background = "background";
  // Pointers to the fields, so that one loop rolls each attribute separately, from 1 to 3.
  for (int* attribute : {&state.player_strength, &state.player_perception, &state.player_wits, &state.player_stamina}) {
    *attribute = random.roll(1, 3);
  }
  state.day = 1;
  state.player_level = 1;
  state.player_exp_next_level = 17;
  // Chained, so health starts at its maximum and the three limits are all 20.
  state.player_health = state.player_max_health = state.player_max_radiation = state.player_max_sickness = 20;
  state.reputation = 5;
}

void set_skills(GameState& state) {
  state.player_melee_hit = state.player_melee_critical_chance = state.player_melee_damage_bonus = 3;
  state.player_projectile_hit = state.player_projectile_critical_chance = state.player_medecin_treatment = 3;
  state.player_reload = state.player_lockpicking = state.player_repair = state.player_breaking = state.player_speech =
      10;
  state.player_stealth = 20;
  state.player_runaway = 50;
  state.player_hacking = 200;
  state.player_camping = 15;
}

void set_belongings(GameState& state) {
  // A Good is a pointer to a member of the state, so this fills each stock without naming it, and
  // a good added to goods::all is covered too.
  for (const Good good : goods::all) state.*good = 10000;
  state.player_first_aid = state.player_radaway = state.player_antidote = 1;
  state.information = 5;
  state.bunker_credit = 1000;
  state.player_inventory_slot = {{{{"Knife", 5},
                                   {"Odachi", 5},
                                   {"Testla Armor", 5},
                                   {"Power Glove", 1},
                                   {"Baseball Bat", 1},
                                   {"-", 1},
                                   {"-", 1}}}};
  // Name and second number repeat the item's inventory entry, and the last number is its place
  // there counted from one: Knife 1, Odachi 2, Testla Armor 3. Reordering the list above means
  // changing these as well.
  state.sidearm.holster = {"Knife", 5, 1};
  state.mainarm.holster = {"Odachi", 5, 2};
  state.player_armor = {"Testla Armor", 5, 3};
}

}  // namespace

void create_new_game(Game& game) {
  GameState& state = game.state;
  // Assigning through the base class resets that part alone and keeps the rest of the state. Both
  // resets must come before the values below, which they would otherwise wipe.
  static_cast<CharacterState&>(state) = {};
  static_cast<PlayState&>(state) = {};
  state.player_top_day = state.player_top_level = state.player_top_mission = 0;
  state.discovery_flags.fill(true);
  state.sfx_volume = state.music_volume = 0;
  state.old_card = "1";
  state.location = "Wasteland";
  state.monster_power = state.monster_damage = 1;
  state.fail_runaway_bonus = 50;
  travel_wasteland_cost(game);

  set_person(state, game.random);
  set_skills(state);
  randomize_perk(game);
  set_belongings(state);
  // Runs once the skills and the worn items are in place.
  equipment_stats(game);
  // Last, so the card appears to a finished character.
  show_card(game, game.random.pick(start_cards));
}

}  // namespace orvane
