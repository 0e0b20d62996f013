// Every sound of the game. Each is baked to sounds/<id>.ogg.
#pragma once

#include "platform/sound.h"

namespace orvane {

// Interface
inline constexpr Sound s_select{"s_select"};          // every button
inline constexpr Sound s_inventory{"s_inventory"};    // the character sheet opens or closes
inline constexpr Sound s_drum1{"s_drum1"};            // a perk is chosen
inline constexpr Sound s_drum2{"s_drum2"};            // a promotion is due; a mission is paid
inline constexpr Sound s_heart_beat{"s_heart_beat"};  // loops while in danger; also known as 34

// Gear and medicine
inline constexpr Sound s_equip{"s_equip"};                            // armour; trades and lessons
inline constexpr Sound s_equip_pickup{"s_equip_pickup"};              // a melee weapon is taken up
inline constexpr Sound s_tools{"s_tools"};                            // repairs and lockpicking
inline constexpr Sound s_armor_weapon_break{"s_armor_weapon_break"};  // the break sound, also of the no-ammo notice
inline constexpr Sound s_first_aid{"s_first_aid"};
inline constexpr Sound s_rad_pill{"s_rad_pill"};
inline constexpr Sound s_antidote{"s_antidote"};
inline constexpr Sound s_heal_herbs{"39"};  // the Tribe's healer knows only this one
inline constexpr Sound s_heal_tonic{"41"};
inline constexpr Sound s_heal_injection{"40"};

// Containers, doors and devices
inline constexpr Sound s_open_bag{"s_open_bag"};  // the bag sound
inline constexpr Sound s_open_door{"s_open_door"};
inline constexpr Sound s_open_drawer{"s_open_drawer"};
inline constexpr Sound s_open_metal{"s_open_metal"};
inline constexpr Sound s_open_metal2{"s_open_metal2"};
inline constexpr Sound s_open_wooden{"s_open_wooden"};
inline constexpr Sound s_move_rock{"s_move_rock"};
inline constexpr Sound s_break_clay{"s_break_clay"};
inline constexpr Sound s_break_metal{"s_break_metal"};
inline constexpr Sound s_break_rock{"s_break_rock"};
inline constexpr Sound s_break_wood{"s_break_wood"};
inline constexpr Sound s_hack{"s_hack"};
inline constexpr Sound s_computer_hack{"s_computer_hack"};
inline constexpr Sound s_computer_startup{"s_computer_startup"};
inline constexpr Sound s_success_computer{"s_success_computer"};
inline constexpr Sound s_zap1{"s_zap1"};
inline constexpr Sound s_zap2{"s_zap2"};
inline constexpr Sound s_hit2{"s_hit2"};  // a blade in flesh

// Footsteps
inline constexpr Sound s_outdoor_walk2{"s_outdoor_walk2"};  // also known as 6
inline constexpr Sound s_outdoor_walk3{"s_outdoor_walk3"};  // also known as 1
inline constexpr Sound s_outdoor_walk4{"s_outdoor_walk4"};  // also known as 83
inline constexpr Sound s_outdoor_walk5{"s_outdoor_walk5"};  // also known as 0
inline constexpr Sound s_outdoor_walk6{"s_outdoor_walk6"};  // also known as 82
inline constexpr Sound s_run1{"87"};
inline constexpr Sound s_run2{"11"};
inline constexpr Sound s_run3{"74"};

// Reloading
inline constexpr Sound s_reload_rifle{"s_reload_rifle"};            // also known as 12
inline constexpr Sound s_reload_shotgun{"s_reload_shotgun"};        // also known as 15
inline constexpr Sound s_reload_big{"s_reload_big"};                // also known as 17
inline constexpr Sound s_reload_small{"s_reload_small"};            // also known as 64
inline constexpr Sound s_reload_explosive{"s_reload_explosive"};    // also known as 65
inline constexpr Sound s_reload_fuel{"s_reload_fuel"};              // also known as 66
inline constexpr Sound s_reload_cocking{"s_reload_cocking"};        // also known as 68, the Lever Rifle's cocking
inline constexpr Sound s_reload_electronic{"s_reload_electronic"};  // also known as 84
inline constexpr Sound s_shotgun_pump{"s_shotgun_pump"};            // between the rounds of a pump gun
inline constexpr Sound s_ping{"s_ping"};                            // the main arm's last clip springs out

// Attacks
inline constexpr Sound s_swing1{"69"};
inline constexpr Sound s_swing2{"70"};
inline constexpr Sound s_swing3{"71"};
inline constexpr Sound s_swing4{"72"};
inline constexpr Sound s_chainsaw{"58"};
inline constexpr Sound s_flamethrower{"57"};  // fires, misses and hits; also a fiery opponent's strike
inline constexpr Sound s_shot_pistol{"19"};
inline constexpr Sound s_shot_revolver{"73"};
inline constexpr Sound s_shot_semi_rifle{"78"};
inline constexpr Sound s_shot_shotgun{"9"};
inline constexpr Sound s_shot_lever_rifle{"21"};
inline constexpr Sound s_shot_bolt_rifle{"18"};
inline constexpr Sound s_shot_submachine_gun{"10"};
inline constexpr Sound s_shot_assault_rifle{"67"};
inline constexpr Sound s_shot_machine_rifle{"81"};
inline constexpr Sound s_shot_machine_gun{"75"};
inline constexpr Sound s_shot_antitank{"88"};
inline constexpr Sound s_shot_grenade{"56"};
inline constexpr Sound s_shot_rocket{"14"};
inline constexpr Sound s_shot_laser{"3"};

// Hits and misses
inline constexpr Sound s_impact1{"50"};
inline constexpr Sound s_impact2{"51"};
inline constexpr Sound s_impact3{"52"};
inline constexpr Sound s_impact4{"54"};
inline constexpr Sound s_impact5{"55"};
inline constexpr Sound s_explosion1{"46"};
inline constexpr Sound s_explosion2{"47"};
inline constexpr Sound s_shock1{"48"};
inline constexpr Sound s_shock2{"49"};
inline constexpr Sound s_ricochet1{"59"};
inline constexpr Sound s_ricochet2{"60"};
inline constexpr Sound s_ricochet3{"61"};
inline constexpr Sound s_ricochet4{"62"};
inline constexpr Sound s_ricochet5{"63"};
inline constexpr Sound s_whiff{"23"};  // the miss of melee weapons and launchers

// Music
inline constexpr Sound m_setelment{"m_setelment", true};  // the title and the Bunker; also known as 25
inline constexpr Sound m_grey_land{"m_grey_land", true};  // the wasteland; also known as 4
inline constexpr Sound m_myst{"m_myst", true};            // the wasteland; also known as 26
inline constexpr Sound m_wind{"m_wind", true};            // inside a place; also known as 27
inline constexpr Sound m_dirt_city{"m_dirt_city", true};  // inside a place; also known as 29
inline constexpr Sound m_dark_amb{"m_dark_amb", true};    // inside a place; also known as 89
inline constexpr Sound m_trance{"m_trance", true};        // the destination; also known as 28
inline constexpr Sound m_combat{"m_combat", true};        // fights with beasts and people; also known as 86
inline constexpr Sound m_vault{"m_vault", true};          // fights with machines; also known as 30
inline constexpr Sound m_mutants{"m_mutants", true};      // fights with mutants and plants; also known as 90
inline constexpr Sound m_alert{"m_alert", true};          // the death screen; also known as 31

// Sets from which one is picked at random.
inline constexpr Sound melee_attack_sfx[] = {s_swing1, s_swing2, s_swing3, s_swing4};
inline constexpr Sound hit_sfx_b[] = {s_impact1, s_impact2, s_impact3, s_impact4,
                                      s_impact5};                   // also the player's wounds
inline constexpr Sound hit_sfx_c[] = {s_explosion1, s_explosion2};  // also the hand grenade
inline constexpr Sound hit_sfx_d[] = {s_shock1, s_shock2};
inline constexpr Sound miss_sfx[] = {s_ricochet1, s_ricochet2, s_ricochet3, s_ricochet4, s_ricochet5};
inline constexpr Sound walk_sfx[] = {s_outdoor_walk2, s_outdoor_walk3, s_outdoor_walk4, s_outdoor_walk5,
                                     s_outdoor_walk6};
inline constexpr Sound run_sfx[] = {s_run1, s_run2, s_run3};
inline constexpr Sound heal_sfx[] = {s_heal_herbs, s_heal_tonic, s_heal_injection};
inline constexpr Sound zap_sfx[] = {s_zap1, s_zap2};

inline constexpr Sound music_tracks[] = {m_setelment, m_grey_land, m_myst,  m_wind,    m_dirt_city, m_dark_amb,
                                         m_trance,    m_combat,    m_vault, m_mutants, m_alert};

inline constexpr Sound all_sounds[] = {s_select,
                                       s_inventory,
                                       s_drum1,
                                       s_drum2,
                                       s_heart_beat,
                                       s_equip,
                                       s_equip_pickup,
                                       s_tools,
                                       s_armor_weapon_break,
                                       s_first_aid,
                                       s_rad_pill,
                                       s_antidote,
                                       s_heal_herbs,
                                       s_heal_tonic,
                                       s_heal_injection,
                                       s_open_bag,
                                       s_open_door,
                                       s_open_drawer,
                                       s_open_metal,
                                       s_open_metal2,
                                       s_open_wooden,
                                       s_move_rock,
                                       s_break_clay,
                                       s_break_metal,
                                       s_break_rock,
                                       s_break_wood,
                                       s_hack,
                                       s_computer_hack,
                                       s_computer_startup,
                                       s_success_computer,
                                       s_zap1,
                                       s_zap2,
                                       s_hit2,
                                       s_outdoor_walk2,
                                       s_outdoor_walk3,
                                       s_outdoor_walk4,
                                       s_outdoor_walk5,
                                       s_outdoor_walk6,
                                       s_run1,
                                       s_run2,
                                       s_run3,
                                       s_reload_rifle,
                                       s_reload_shotgun,
                                       s_reload_big,
                                       s_reload_small,
                                       s_reload_explosive,
                                       s_reload_fuel,
                                       s_reload_cocking,
                                       s_reload_electronic,
                                       s_shotgun_pump,
                                       s_ping,
                                       s_swing1,
                                       s_swing2,
                                       s_swing3,
                                       s_swing4,
                                       s_chainsaw,
                                       s_flamethrower,
                                       s_shot_pistol,
                                       s_shot_revolver,
                                       s_shot_semi_rifle,
                                       s_shot_shotgun,
                                       s_shot_lever_rifle,
                                       s_shot_bolt_rifle,
                                       s_shot_submachine_gun,
                                       s_shot_assault_rifle,
                                       s_shot_machine_rifle,
                                       s_shot_machine_gun,
                                       s_shot_antitank,
                                       s_shot_grenade,
                                       s_shot_rocket,
                                       s_shot_laser,
                                       s_impact1,
                                       s_impact2,
                                       s_impact3,
                                       s_impact4,
                                       s_impact5,
                                       s_explosion1,
                                       s_explosion2,
                                       s_shock1,
                                       s_shock2,
                                       s_ricochet1,
                                       s_ricochet2,
                                       s_ricochet3,
                                       s_ricochet4,
                                       s_ricochet5,
                                       s_whiff,
                                       m_setelment,
                                       m_grey_land,
                                       m_myst,
                                       m_wind,
                                       m_dirt_city,
                                       m_dark_amb,
                                       m_trance,
                                       m_combat,
                                       m_vault,
                                       m_mutants,
                                       m_alert};

}  // namespace orvane
