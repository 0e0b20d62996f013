/*
 * Builds what a home says by assembling the name of a text list from the card on display, the kind
 * of payment and, at the Bunker, the kind of mission, then filling target, amount and count into
 * that list's first entry. The state is read and never changed. A payment's text must be built
 * while the payment is still due, because payment_text asks payment_due and returns an empty
 * string once it has been cleared.
 */
#include "travel/mission_texts.h"

#include "cards/faction_homes.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "travel/missions.h"

namespace orvane {
namespace {

std::string speech(std::string_view list, const GameState& state, const Mission& mission, double amount) {
  return fill_in(text_list(list).front(),
                 {{"target", mission.quest}, {"amount", cat(amount)}, {"count", cat(state.information)}});
}

// Only the Bunker has two kinds of mission, and a list for each.
std::string subject(const GameState& state, Giver giver) {
  if (giver != Giver::bunker) return state.card;
  return is_scouting(state.mission[giver]) ? "Bunker scouting" : "Bunker relic";
}

}  // namespace

std::string offer_text(const GameState& state) {
  const std::optional<Giver> giver = giver_at(state.card);
  if (!giver) return "";
  const Mission& mission = state.mission[*giver];
  return speech(cat("mission offer ", subject(state, *giver)), state, mission, mission.reward);
}

std::string payment_text(const GameState& state) {
  const Payment payment = payment_due(state);
  if (payment == Payment::nothing) return "";
  const double amount = payment_amount(state);
  if (payment == Payment::package) {
    return speech(cat("mission package ", state.card), state, state.mission[Giver::outpost], amount);
  }
  const Giver giver = giver_at(state.card).value_or(Giver::bunker);
  // With a finished relic mission and information at 3, the list is "mission paid Bunker relic and
  // information", and the amount from payment_amount already covers both.
  const bool both = payment == Payment::mission && giver == Giver::bunker && state.information > 0;
  const std::string list = cat(payment == Payment::mission ? "mission paid " : "mission open ", subject(state, giver),
                               both ? " and information" : "");
  return speech(list, state, state.mission[giver], amount);
}

}  // namespace orvane
