// Every picture that the game can draw. A sheet's frames are baked to pictures/<name>/<frame>.webp.
//
// Sizes are in screen units, as the picture appears at scale 1, and it is drawn centred on its point.
// Plates, bars, markers, warnings and fades are plain rectangles and have no picture.
#pragma once

#include "platform/draw.h"

namespace orvane::pictures {

// Cards. The first two are numbered with gaps, so they have no frame count.
inline constexpr Sheet card{"card", {400, 260}, 0};
inline constexpr Sheet weapon{"weapon", {120, 78}, 0};  // the fight's icons, numbered as their cards
inline constexpr Sheet relic{"relic", {400, 260}, 15};  // the fourteen relics, then the package

// Overlays.
inline constexpr Sheet shadow_filter{"shadow", {400, 600}};
inline constexpr Sheet flicker_filter{"flicker", {400, 600}};
inline constexpr Sheet picture_dirt_filter{"dirt", {400, 260}};
inline constexpr Sheet illustration_starsky{"sky", {400, 160}};

// The title and the menus.
inline constexpr Sheet orvane_logo{"logo", {380, 150}};
inline constexpr Sheet menu_background1{"title_scene", {400, 600}};  // the title's landscape
inline constexpr Sheet menu_background{"title_wear", {400, 600}};    // scratches, drawn faintly over it
inline constexpr Sheet screen_background{"backdrop", {400, 600}};    // dim at full opacity: behind any screen of text
inline constexpr Sheet pinup_girl{"poster", {200, 220}, 7};
inline constexpr Sheet picture_seppuku{"seppuku", {400, 600}};
inline constexpr Sheet death_picture{"grave", {400, 160}};  // fills the band above the death report, at (200, 106)

// Controls. They are pale, to be seen at low opacity.
inline constexpr Sheet menu_glyph{"menu_glyph", {20, 20}};  // left of the header's day, at (20, 19)
inline constexpr Sheet close_mark{"close_mark", {16, 16}};  // an X
inline constexpr Sheet exit_mark{"exit_mark", {32, 32}};    // a door, for the way out to the title
inline constexpr Sheet fullscreen{"fullscreen", {32, 32}};
inline constexpr Sheet screenflicker_state{"flicker_toggle", {36, 36}, 2};  // off, on
inline constexpr Sheet mouse_courser{"cursor", {20, 20}};                   // its hot spot is the top left corner
inline constexpr Sheet window_icon{"window_icon", {128, 128}};
inline constexpr Sheet video_icon{"video", {28, 28}};  // a rewarded video is ready
inline constexpr Sheet extra_life_icon{"extra_life", {48, 48}};

// Outbound links.
inline constexpr Sheet phone_store_link{"link_phone", {40, 40}};
inline constexpr Sheet tablet_store_link{"link_tablet", {40, 40}};  // the second button to the phone store
inline constexpr Sheet desktop_store_link{"link_shop", {40, 40}};
inline constexpr Sheet chat_link{"link_chat", {40, 40}};
inline constexpr Sheet forum_link{"link_forum", {40, 40}};
inline constexpr Sheet social_link{"link_social", {40, 40}};
inline constexpr Sheet handbook_link{"link_handbook", {40, 40}};

// The classes, by their portrait frame, in two sizes. Frames 0, 7 and 15 belong to no class and show a stranger.
inline constexpr Sheet player_picture{"class_small", {84, 84}, 35};  // the status strip and the character sheet
inline constexpr Sheet player_profile{"class", {112, 112}, 35};      // creation, promotion, merchant, destination
// Faction members, by `npc_picture`: 0 is the Bunker's counsellor, 1 to 57 are the member roles.
inline constexpr Sheet npc_picture{"faction", {104, 104}, 58};
inline constexpr Sheet npc_picture_background{"faction_mount", {112, 112}};
inline constexpr Sheet player_medal_notification{"medal", {60, 60}};

// The character sheet and the backpack.
inline constexpr Sheet backpack_icon{"backpack", {72, 72}};
inline constexpr Sheet poor_icon{"empty_backpack", {130, 130}};
inline constexpr Sheet medicine_button{"medicine", {32, 32}, 3};  // first aid, rad-pill, antidote

// Travel, missions and trade.
inline constexpr Sheet travel_icon{"travel", {38, 38}};
inline constexpr Sheet destination_icon{"destination", {38, 38}};
inline constexpr Sheet runaway_icon{"runaway", {38, 38}, 2};  // out of a place, across the wasteland
inline constexpr Sheet map_logo{"map_button", {64, 64}};
inline constexpr Sheet map_background{"map", {400, 600}};         // the terrain, under the markers and links
inline constexpr Sheet close_map{"map_folds", {400, 600}};        // creases, over them
inline constexpr Sheet quest_frame{"quest_frame", {416, 276}};    // fits a card drawn at the same scale
inline constexpr Sheet gamble_card{"gamble_card", {90, 130}, 3};  // the back, a lower card, the higher card

// The fight's icons, already as small as they appear.
inline constexpr Sheet punch_icon{"punch", {120, 78}};
inline constexpr Sheet kick_icon{"kick", {120, 78}};
inline constexpr Sheet grenade_icon{"grenade", {48, 48}};

// Hit effects that hold still: four variants each.
inline constexpr Sheet melee_screen{"slash", {170, 170}, 4};
inline constexpr Sheet bullet_screen{"bullet_hole", {80, 80}, 4};
inline constexpr Sheet laser_screen{"laser_burn", {80, 80}, 4};
inline constexpr Sheet player_blood_screen{"blood", {150, 150}, 4};
inline constexpr Sheet flash{"flash", {400, 600}};

// Hit effects that play, a frame every two ticks, and stay on their last frame.
inline constexpr Sheet laser_explosion_screen{"laser_burst", {90, 90}, 14};  // already small: draw at scale 1
inline constexpr Sheet explosion_screen{"explosion", {240, 240}, 17};        // grenades and rockets
inline constexpr Sheet flamer_screen{"flame", {170, 170}, 18};               // on the opponent and on the player
inline constexpr Sheet electric_screen{"sparks", {240, 240}, 21};            // all three shocks

// clang-format off
inline constexpr Sheet all[] = {
    card, weapon, relic,
    shadow_filter, flicker_filter, picture_dirt_filter, illustration_starsky,
    orvane_logo, menu_background1, menu_background, screen_background, pinup_girl, picture_seppuku, death_picture,
    menu_glyph, close_mark, exit_mark, fullscreen, screenflicker_state, mouse_courser, window_icon, video_icon,
    extra_life_icon,
    phone_store_link, tablet_store_link, desktop_store_link, chat_link, forum_link, social_link, handbook_link,
    player_picture, player_profile, npc_picture, npc_picture_background, player_medal_notification,
    backpack_icon, poor_icon, medicine_button,
    travel_icon, destination_icon, runaway_icon, map_logo, map_background, close_map, quest_frame, gamble_card,
    punch_icon, kick_icon, grenade_icon,
    melee_screen, bullet_screen, laser_screen, player_blood_screen, flash,
    laser_explosion_screen, explosion_screen, flamer_screen, electric_screen,
};
// clang-format on

}  // namespace orvane::pictures
