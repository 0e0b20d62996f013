/*
 * Checks which picture belongs to a card. One test walks through all card ids and looks for the
 * picture files; the other sets a card, the card before it and a location, and checks both the
 * picture chosen and the number left in the state.
 */
#include "explore/card_pictures.h"

#include <filesystem>

#include "cards/card_family.h"
#include "explore/screens/screens.h"
#include "platform/sdl/sdl_support.h"
#include "support/test_game.h"

namespace orvane {
namespace {

TEST(CardPictures, EveryCardHasABakedPictureOrMeansToKeepTheLastOne) {
  for (const std::string_view id : all_card_ids()) {
    const std::optional<CardPicture> picture = picture_of(id);
    const CardFamily family = card_family(id);
    // These cards have no picture of their own. The comparison works both ways: a card outside
    // this list without a picture fails, and so does a card in it that has one.
    const bool borrows = family == CardFamily::notice || family == CardFamily::approach ||
                         is_one_of(id, {"Bunker", "Wasteland", "Mystery", "Death", "Machine", "Grenade", "Water Tower",
                                        "Beast", "Mother"});
    EXPECT_EQ(picture.has_value(), !borrows) << id;
    if (!picture) continue;
    DrawList list;
    draw_card_picture(list, *picture, {});
    // The picture must be the first command in the list; std::get throws if it is another kind.
    const auto& drawn = std::get<DrawPicture>(list.commands.front());
    EXPECT_TRUE(std::filesystem::exists(assets_directory() + picture_file(drawn.sheet, drawn.frame))) << id;
  }
}

TEST(CardPictures, ANoticeShowsWhatItIsAbout) {
  struct Case {
    std::string_view card;
    std::string_view old_card;
    std::string_view location;
    CardPicture picture;
  };
  // The number in the state before each call. Cases that expect it are those where the last
  // picture stays: "Stealth" in the cave after "Hound" changes it to 210, but after "Punk" it
  // remains 357.
  constexpr int last = 357;
  constexpr Case cases[] = {
      {"Stealth", "Hound", "Cave", {210}},      {"Stealth", "Dogtron", "Cave", {485}},
      {"Stalking", "Punk", "Wasteland", {437}}, {"Stealth", "Punk", "Cave", {last}},
      {"Looted", "Hound", "Hospital", {134}},   {"Slipped Out", "-", "Gate", {27}},
      {"Looted", "-", "Wasteland", {last}},     {"Grenade", "Grenade", "Cave", {last}},
      {"Coin", "-", "Tomb", {239, 11}},         {"Power Pistol", "-", "Cave", {0}},
  };
  for (const Case& test : cases) {
    GameState state;
    state.card = test.card;
    state.old_card = test.old_card;
    state.location = test.location;
    state.card_picture = last;
    EXPECT_EQ(illustration(state), test.picture) << test.card << " " << test.old_card;
    // The call also stores the number it chose, which is what a later card can keep. The frame,
    // such as 11 for the coin, is not part of it.
    EXPECT_EQ(state.card_picture, test.picture.number);
  }
}

}  // namespace
}  // namespace orvane
