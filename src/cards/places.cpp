/*
 * Fills the card of an enterable place with a random line and an option 1 caption, using two small
 * tables for the IDs that depart from the usual wording.
 */
#include "cards/places.h"

#include "cards/options.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

constexpr struct {
  std::string_view id;
  std::string_view caption;
} own_captions[] = {
    {"Prison", "break into  Prison"},
    {"Watch Tower", "climb the Watch Tower"},
    {"Victim", "Search Victim.."},
    {"Phone Both", "answer the phone.."},
};

constexpr struct {
  std::string_view id;
  std::string_view lender;
} borrowed_texts[] = {{"Lair", "Cave"}, {"Tomb", "Crypt"}};

}  // namespace

void set_up_place(Game& game) {
  GameState& state = game.state;
  const std::string_view id = state.card;
  const auto* borrowed = find_row(borrowed_texts, id);
  // A Lair draws its line from "place Cave", yet its option still reads "explore Lair..", because
  // only the text is borrowed.
  state.card_description = pick_text(game.random, cat("place ", borrowed != nullptr ? borrowed->lender : id));
  const auto* own = find_row(own_captions, id);
  offer_option1(state, own != nullptr ? std::string(own->caption) : cat("explore ", id, ".."));
}

}  // namespace orvane
