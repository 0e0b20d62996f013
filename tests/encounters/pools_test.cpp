/*
 * Walks the encounter tables for places and roads and checks that each group of rolls joins the
 * next and names cards that exist and suit its kind. A shared helper checks the groups and counts
 * their entries, and the tests compare the totals with fixed numbers, so an entry lost or added by
 * accident shows up. The relics in the tables are also matched against the lists of their givers.
 */
#include "encounters/pools.h"

#include <set>

#include "cards/card_family.h"
#include "cards/places.h"
#include "cards/relics.h"
#include "cards/wilds.h"
#include "support/test_game.h"

namespace orvane {
namespace {

// Returns the number of entries.
std::size_t check_groups(const std::vector<Group>& groups, int first_value) {
  std::size_t entries = 0;
  for (const Group& group : groups) {
    // Each group must begin right after the one before. Starting at 2, a group of 2 to 4 means the
    // next begins at 5; a gap would be a roll without a card, an overlap a roll with two.
    EXPECT_EQ(group.values.low, first_value);
    EXPECT_GE(group.values.high, group.values.low);
    first_value = group.values.high + 1;
    EXPECT_FALSE(group.cards.empty());
    entries += group.cards.size();
    for (const std::string_view card : group.cards) {
      const CardFamily family = card_family(card);
      EXPECT_NE(family, CardFamily::none) << card;
      EXPECT_EQ(is_person(card), group.kind == GroupKind::person) << card;
      if (group.kind == GroupKind::monster) {
        // Tame creatures are drawn as monsters too, although they form a family of their own.
        EXPECT_TRUE(family == CardFamily::monster || family == CardFamily::tame) << card;
      }
      if (family == CardFamily::place || family == CardFamily::landmark) {
        EXPECT_TRUE(is_known_location(card)) << card;
      }
    }
  }
  return entries;
}

TEST(Pools, EveryRollInAPlaceLeadsToAKnownCard) {
  std::size_t entries = 0;
  std::set<std::string_view> served;
  for (const LocationBlock& block : encounter_table()) {
    SCOPED_TRACE(block.ids.front());
    // insert() reports false for a name already there, so a place served by two blocks fails here.
    for (const std::string_view id : block.ids) EXPECT_TRUE(served.insert(id).second) << id;
    // The special slot takes the lowest values, and at least value 1 even when it has none: 0 or 1
    // values start the groups at 2, 3 values start them at 4.
    entries += check_groups(block.groups, std::max(block.slot.values, 1) + 1);
  }
  EXPECT_EQ(served.size(), 105U);
  EXPECT_EQ(entries, 5198U);
}

TEST(Pools, EveryRollOnEveryRoadLeadsToAKnownCard) {
  std::size_t entries = 0;
  std::set<std::string_view> destinations;
  for (const Road& road : roads()) {
    SCOPED_TRACE(road.id);
    EXPECT_TRUE(card_family(road.id) == CardFamily::faction_home || is_wild_destination(road.id));
    destinations.insert(road.id);
    entries += check_groups(road.groups, 2);
    // Together with the start at 2 and the check for gaps, this covers every roll from 2 to 8.
    EXPECT_EQ(road.groups.back().values.high, 8);
  }
  EXPECT_EQ(destinations.size(), 18U);
  EXPECT_EQ(entries, 1450U);
}

TEST(Pools, EveryPlaceButTheWaterTowerIsAKnownLocation) {
  for (const std::string_view place : places) EXPECT_EQ(is_known_location(place), place != "Water Tower") << place;
  for (const Landmark& landmark : landmarks) EXPECT_TRUE(is_known_location(landmark.id)) << landmark.id;
  EXPECT_TRUE(is_known_location("Wasteland"));
  EXPECT_FALSE(is_known_location("Bunker"));
}

TEST(Pools, EveryRelicLiesSomewhereForItsOwnGiver) {
  using Names = std::set<std::string_view>;
  Names for_bunker;
  Names for_necronus;
  for (const LocationBlock& block : encounter_table()) {
    // Blocks without relics add nothing, whichever set they fall into.
    Names& found = block.slot.giver == Giver::bunker ? for_bunker : for_necronus;
    found.insert(block.slot.relics.begin(), block.slot.relics.end());
  }
  // Equal sets work both ways: no listed relic is without a place, and no place holds one that is
  // missing from the list.
  EXPECT_EQ(for_bunker, Names(std::begin(bunker_relics), std::end(bunker_relics)));
  EXPECT_EQ(for_necronus, Names(std::begin(necronus_relics), std::end(necronus_relics)));
}

}  // namespace
}  // namespace orvane
