// Empty stand-ins, so that the game links while its subsystems are being written. A real definition wins.
#include "cards/card.h"
#include "cards/card_family.h"
#include "character/classes.h"
#include "character/levelling.h"
#include "character/load_character.h"
#include "character/new_game.h"
#include "character/screens/screens.h"
#include "combat/chances.h"
#include "combat/destiny.h"
#include "combat/outcome.h"
#include "combat/screens/screens.h"
#include "combat/strike.h"
#include "effects/card_effect.h"
#include "encounters/draw.h"
#include "explore/card_pictures.h"
#include "explore/heartbeat.h"
#include "explore/leave.h"
#include "explore/screens/screens.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"
#include "items/screens/screens.h"
#include "merchant/screens/screens.h"
#include "travel/crossroads.h"
#include "travel/day.h"
#include "travel/regions.h"
#include "travel/screens/screens.h"

namespace orvane {

// clang-format off
[[gnu::weak]] void equipment_stats(Game&) {}
// Weak lets a strong definition with the same signature replace this at link time, with no
// duplicate symbol error. Parameter types are part of a C++ symbol: if they drift from the real
// function's, the stub is no longer replaced but remains beside it as another overload.
[[gnu::weak]] void count_inventory(Game&) {}
// The empty braces give the zero value of the return type: false here, so every backpack counts as
// full.
[[gnu::weak]] bool has_free_slot(const GameState&) { return {}; }
[[gnu::weak]] void pickup_gear(Game&) {}
[[gnu::weak]] void replace_gear(Game&) {}
[[gnu::weak]] void pickup_buy_gear(Game&, std::string_view) {}
// The screen table takes the address of this and the other open_ routines. With a stub there, the
// screen still opens, with just its overlays and the autotest drivers.
[[gnu::weak]] void open_inventory(Game&) {}
[[gnu::weak]] void open_equipment_inventory(Game&) {}
[[gnu::weak]] void add_inventory_button(Game&) {}
[[gnu::weak]] void add_bunker_profile(Game&, Vec) {}
[[gnu::weak]] void add_comparison_bars(Game&) {}
[[gnu::weak]] void card(Game&) {}
// While this stands, paying a revive clears the death and saves, but the card stays what it was.
[[gnu::weak]] void show_card(Game&, std::string_view) {}
[[gnu::weak]] CardFamily card_family(std::string_view) { return {}; }
[[gnu::weak]] bool is_person(std::string_view) { return {}; }
// An empty list: a loop over all cards runs zero times.
[[gnu::weak]] std::vector<std::string_view> all_card_ids() { return {}; }
[[gnu::weak]] void card_effect(Game&) {}
// Under this stub the draw_card benchmark times little more than setting the location.
[[gnu::weak]] void draw_random_encounter(Game&) {}
[[gnu::weak]] void draw_random_wasteland(Game&) {}
[[gnu::weak]] void heartbeat(Game&) {}
[[gnu::weak]] void travel_the_wasteland_action(Game&) {}
[[gnu::weak]] void walk_outdoor(Game&) {}
// The desktop program has a run of its own with other parameters, inside an unnamed namespace, so
// the two do not clash.
[[gnu::weak]] void run(Game&) {}
// An empty optional: no card has a picture.
[[gnu::weak]] std::optional<CardPicture> picture_of(std::string_view) { return {}; }
[[gnu::weak]] void open_explore(Game&) {}
[[gnu::weak]] void add_card_view(Game&) {}
[[gnu::weak]] void add_npc_bunker_picture(Game&, Vec, int) {}
[[gnu::weak]] void add_player_medal_notification(Game&) {}
[[gnu::weak]] void travel_wasteland_cost(Game&) {}
[[gnu::weak]] void travel_wasteland(Game&) {}
// Zero rations, whatever the state.
[[gnu::weak]] int camp_rations(const GameState&) { return {}; }
[[gnu::weak]] void rest_location(Game&) {}
[[gnu::weak]] void travel_cost(Game&) {}
[[gnu::weak]] void travel_card(Game&) {}
[[gnu::weak]] void travel_option1(Game&) {}
[[gnu::weak]] void travel_option2(Game&) {}
[[gnu::weak]] void destination_randomize_days(Game&) {}
[[gnu::weak]] void open_travel_destination(Game&) {}
[[gnu::weak]] void open_map(Game&) {}
[[gnu::weak]] void open_new_mission(Game&) {}
[[gnu::weak]] void open_mission_complete(Game&) {}
[[gnu::weak]] void check_death_state(Game&) {}
// False: no outcome is ever waiting.
[[gnu::weak]] bool outcome_pending(const Game&) { return {}; }
[[gnu::weak]] void player_runaway_chance(Game&) {}
[[gnu::weak]] void grenade_hit_chance(Game&) {}
[[gnu::weak]] void death_destiny_calculation(Game&) {}
[[gnu::weak]] void rescued_by_settlement(Game&) {}
[[gnu::weak]] void rescued_by_stranger(Game&) {}
[[gnu::weak]] void roll_strike(Game&) {}
[[gnu::weak]] void risk_reload(Game&, int) {}
[[gnu::weak]] void correct_inventory_condition_combat(GameState&) {}
[[gnu::weak]] void open_fight(Game&) {}
[[gnu::weak]] void open_death(Game&) {}
// The benchmarks' Scene calls this first; as a stub it leaves the state as constructed.
[[gnu::weak]] void new_game(Game&) {}
[[gnu::weak]] void load_character_new_system(Game&) {}
[[gnu::weak]] int character_picture(const GameState&) { return {}; }
// False: no level is gained.
[[gnu::weak]] bool leveling_check(Game&) { return {}; }
[[gnu::weak]] void randomize_perk(Game&) {}
[[gnu::weak]] void open_create_character_background(Game&) {}
[[gnu::weak]] void open_create_character_statistics(Game&) {}
[[gnu::weak]] void open_create_character_name(Game&) {}
[[gnu::weak]] void open_level_up(Game&) {}
[[gnu::weak]] void open_bunker_merchant(Game&) {}
// clang-format on

}  // namespace orvane
