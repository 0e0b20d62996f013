/*
 * Builds a lookup from card name to family and row number, and answers questions about a card's
 * kind from it. The rows come from the tables of the other card modules, so a card added to one of
 * those tables becomes known here without further change. The family queries all go through
 * card_entry, which gives an unknown name the family none.
 */
#include "cards/card_family.h"

#include <type_traits>
#include <unordered_map>

#include "cards/faction_homes.h"
#include "cards/finds.h"
#include "cards/locks.h"
#include "cards/monsters.h"
#include "cards/notices.h"
#include "cards/persons.h"
#include "cards/places.h"
#include "cards/relics.h"
#include "cards/wilds.h"
#include "items/catalogue.h"

namespace orvane {
namespace {

struct Catalogue {
  // The order matters when two tables share an id: emplace keeps the first entry, so the earlier
  // family wins.
  Catalogue() {
    add(CardFamily::monster, monsters());
    add(CardFamily::tame, {"Dogtron"});
    add(CardFamily::terminal, terminals);
    add(CardFamily::trader, traders);
    add(CardFamily::bandit, bandits);
    add(CardFamily::guide, guides);
    add(CardFamily::healer, healers);
    add(CardFamily::death, {"Death"});
    add(CardFamily::faction_home, faction_homes());
    add(CardFamily::region, wild_regions);
    add(CardFamily::landmark, landmarks);
    add(CardFamily::crossroads, {"Wasteland"});
    add(CardFamily::approach, {"Stealth", "Stalking"});
    add(CardFamily::notice, notices());
    add(CardFamily::mystery, {"Mystery"});
    add(CardFamily::place, places);
    add(CardFamily::body, {"Victim"});
    add(CardFamily::phone, {"Phone Both"});
    add(CardFamily::container, containers());
    add(CardFamily::door, doors());
    add(CardFamily::key_item, bunker_relics);
    add(CardFamily::key_item, necronus_relics);
    add(CardFamily::supply, supplies());
    add(CardFamily::food, foods());
    add(CardFamily::gear, weapons());
    add(CardFamily::gear, armors());
    add(CardFamily::gear, {"Balistic Vest"});
    add(CardFamily::reading, readings());
    add(CardFamily::resurrection, {"Resurrection"});
  }

  // A table holds bare IDs, or rows with an `id`.
  template <typename Table = std::initializer_list<std::string_view>>
  void add(CardFamily family, const Table& table) {
    // Rows count from 0 in each call: Settlement, fifth among the homes, gets 4. A second call for
    // the same family starts at 0 again. A braced list has no type to deduce, which is why the
    // template has a default.
    std::size_t number = 0;
    for (const auto& row : table) {
      if constexpr (std::is_convertible_v<decltype(row), std::string_view>) {
        ids.push_back(row);
      } else {
        ids.push_back(row.id);
      }
      // The number advances even if the id is already taken, so later rows stay in step with their
      // table.
      entries.emplace(ids.back(), CardEntry{family, number++});
    }
  }

  // These are views, not copies, so the names in the tables must outlive the catalogue.
  std::vector<std::string_view> ids;
  std::unordered_map<std::string_view, CardEntry> entries;
};

const Catalogue& catalogue() {
  // Built on first use, not at program start, when tables in other source files might not be
  // initialized yet.
  static const Catalogue all;
  return all;
}

}  // namespace

CardEntry card_entry(std::string_view id) {
  const auto& entries = catalogue().entries;
  const auto found = entries.find(id);
  return found != entries.end() ? found->second : CardEntry{};
}

CardFamily card_family(std::string_view id) {
  return card_entry(id).family;
}

bool is_creature(std::string_view id) {
  const CardFamily family = card_family(id);
  return family == CardFamily::monster || family == CardFamily::tame;
}

bool is_person(std::string_view id) {
  const CardFamily family = card_family(id);
  return family == CardFamily::trader || family == CardFamily::bandit || family == CardFamily::guide ||
         family == CardFamily::healer;
}

std::vector<std::string_view> all_card_ids() {
  // A copy in the order of the tables; an id listed in two of them appears twice.
  return catalogue().ids;
}

}  // namespace orvane
