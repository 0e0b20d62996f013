// The tuning constants.
#pragma once

namespace orvane {

inline constexpr int alarm_scene = 7;  // frames from a press to its action, and from a screen's opening to its input
inline constexpr int button_click_speed = 1;  // the same for a button that may be pressed again at once
inline constexpr double fade_speed = 0.18;    // opacity a frame

inline constexpr int max_item_condition = 6;
inline constexpr int break_chance = 14;  // gear wears on one roll in this many
inline constexpr int max_repair_difficuly = 130;
inline constexpr int miss_bonus = 5;  // added to a weapon's power after each miss

inline constexpr int max_virus_growth = 6;
inline constexpr int max_radiation_growth = 2;

// Each such step of a best record opens more classes.
inline constexpr int limit_level = 7;
inline constexpr int limit_day = 100;
inline constexpr int limit_mission = 4;

}  // namespace orvane
