// Drawing layers. A smaller number is drawn in front.
#pragma once

namespace orvane::layers {

inline constexpr int cursor = -4;
inline constexpr int above_all = -3;
inline constexpr int filters = -2;
inline constexpr int fades = -1;
inline constexpr int effects = 0;
inline constexpr int badges = 1;
inline constexpr int notices = 2;
inline constexpr int texts = 3;
inline constexpr int over_pictures = 4;
inline constexpr int pictures = 5;
inline constexpr int bars = 8;
inline constexpr int buttons = 10;
inline constexpr int background = 20;

}  // namespace orvane::layers
