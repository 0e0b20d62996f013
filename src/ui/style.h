// The game's colours and fonts.
#pragma once

#include "platform/draw.h"

namespace orvane {

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour yellow{255, 240, 64};
inline constexpr Colour olive{172, 164, 48};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour pale_green{147, 186, 151};
inline constexpr Colour plate{255, 224, 160};
}  // namespace colours

namespace fonts {
inline constexpr Font main{"bold", 13};
inline constexpr Font description{"text", 15.5};
inline constexpr Font description_small{"text", 14};
inline constexpr Font description_statistics{"bold", 15.5};
inline constexpr Font level_inventory{"bold", 12.5};
inline constexpr Font location{"bold", 17};
inline constexpr Font option{"text", 16};
inline constexpr Font notification{"bold", 16};
inline constexpr Font card_name{"title", 29};
inline constexpr Font menu_button{"title", 30};
// The size is worked out from the advance: a letter takes 0.54 of the size, so 11 / 0.54 is about
// 20.37, and 20.37 * 0.54 gives the 11 units back.
inline constexpr Font keyboard{"mono", 11 / 0.54};  // every letter advances 11 units

// Kept by hand, so a new font has to be added here as well. Code that walks the list, such as the
// test that looks for each face's file, does not notice a font that is left out.
inline constexpr Font all[] = {
    main,      description, description_small, description_statistics, level_inventory, location, option, notification,
    card_name, menu_button, keyboard};
}  // namespace fonts

}  // namespace orvane
