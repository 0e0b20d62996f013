/*
 * Hands out missions and pays for them, working on the card on display and the state's table of
 * missions, one for each giver. new_mission sets a target, then the reward that may depend on it,
 * and clears key_item except for the Outpost, whose package is carried from the start. payment_due
 * derives from these fields what a home owes. bunker_reward credits that without clearing it, so
 * take_payment has to come before the next call, which would otherwise pay again.
 */
#include "travel/missions.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/dealings.h"
#include "cards/faction_homes.h"
#include "cards/persons.h"
#include "cards/relics.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

// The inner copy_n returns the position after the first list, which is where the outer one writes
// the second. The order matters: the Bunker's day bands count from the front, so its relics come
// up before the homes to scout.
template <std::size_t First, std::size_t Second>
constexpr auto joined(const std::string_view (&first)[First], const std::string_view (&second)[Second]) {
  std::array<std::string_view, First + Second> both;
  std::copy_n(second, Second, std::copy_n(first, First, both.begin()));
  return both;
}

// The nearest come first.
constexpr std::string_view homes_to_scout[] = {"Rangers", "Chambers",   "Hermetics", "Hub",   "Hashins",  "Necronus",
                                               "Outpost", "Tecropolis", "Bandids",   "Tribe", "Bedouins", "Settlement"};
constexpr auto bunker_targets = joined(bunker_relics, homes_to_scout);
constexpr auto marked_persons = joined(traders, healers);
constexpr std::string_view receivers[] = {"Rangers",  "Chambers", "Hermetics",  "Hub",       "Hashins",
                                          "Necronus", "Bunker",   "Tecropolis", "Settlement"};
constexpr std::string_view great_beasts[] = {"Komodo", "Cat", "Brute", "Gator", "Drake", "Rex", "Bigfoot", "Wolf"};
constexpr std::string_view homes_to_raid[] = {"Bunker",  "Rangers",  "Chambers", "Hermetics",  "Hub",
                                              "Hashins", "Necronus", "Outpost",  "Tecropolis", "Settlement"};

enum class Unit { goods, cents };

struct Terms {
  // A view into the lists above, which have to stay at namespace scope to outlive it.
  std::span<const std::string_view> targets;
  Range reward;
  Unit unit;  // cents are converted into the currency of whoever pays
  // Handed to change_reputation when the mission is paid, so the two givers with -1 cost the
  // player reputation.
  int honour = 1;
};

// In the order of `Giver`.
constexpr EnumArray<Giver, Terms, 7> terms_of{{{
    {bunker_targets, {120, 190}, Unit::cents},
    {bandits, {22, 32}, Unit::goods},
    {marked_persons, {18, 32}, Unit::goods},
    {receivers, {80, 100}, Unit::cents},
    {great_beasts, {18, 32}, Unit::goods},
    {necronus_relics, {8, 14}, Unit::goods, -1},
    {homes_to_raid, {60, 90}, Unit::cents, -1},
}}};

constexpr Range bunker_scouting_cents{220, 290};
constexpr Range information_cents{8, 16};

// The Bunker sends a newcomer for relics only, and a veteran to ever more distant homes.
struct DayBand {
  int last_day;
  int targets;
};
// Bands stand in ascending order and the first that fits wins: day 60 offers the first 11 targets,
// day 61 the first 14, and from day 161 the whole list counts. No band may reach past the end of
// bunker_targets, because pick_target indexes without a check.
constexpr DayBand bunker_day_bands[] = {{60, 11}, {100, 14}, {160, 20}};

int targets_on_offer(Giver giver, int day) {
  if (giver == Giver::bunker) {
    for (const DayBand& band : bunker_day_bands) {
      if (day <= band.last_day) return band.targets;
    }
  }
  return static_cast<int>(terms_of[giver].targets.size());
}

// Never the same twice running: the next in the list steps in, even from beyond the day's band.
std::string_view pick_target(Game& game, Giver giver) {
  const std::span<const std::string_view> targets = terms_of[giver].targets;
  const auto drawn = static_cast<std::size_t>(game.random.roll(0, targets_on_offer(giver, game.state.day) - 1));
  // The old quest must still be in place here. On day 50 the roll covers 0 to 10; if it gives 10
  // and that is the current quest, entry 11 steps in. The modulo takes the last entry on to the
  // first.
  return targets[drawn] == game.state.mission[giver].quest ? targets[(drawn + 1) % targets.size()] : targets[drawn];
}

double roll_reward(Game& game, Giver giver) {
  const Terms& terms = terms_of[giver];
  const Mission& mission = game.state.mission[giver];
  const int rolled =
      game.random.roll(giver == Giver::bunker && is_scouting(mission) ? bunker_scouting_cents : terms.reward);
  if (terms.unit == Unit::goods) return rolled;
  // A package is paid for by its receiver, which is the quest, while other missions are paid at
  // the home on display. A roll of 150 cents becomes 1.5 before it is converted into that payer's
  // currency.
  const std::string& payer = giver == Giver::outpost ? mission.quest : game.state.card;
  return in_currency(rolled / 100.0, currency_of(payer));
}

bool buys_information(const GameState& state) {
  return state.card == "Bunker" && state.information > 0;
}

// Whose mission a payment ends, if it ends one.
std::optional<Giver> giver_paid_for(const GameState& state, Payment payment) {
  if (payment == Payment::package) return Giver::outpost;
  return payment == Payment::mission ? giver_at(state.card) : std::nullopt;
}

}  // namespace

std::optional<Giver> giver_at(std::string_view card_id) {
  const FactionHome* home = find_row(faction_homes(), card_id);
  return home != nullptr ? home->giver : std::nullopt;
}

std::span<const std::string_view> mission_targets(Giver giver) {
  return terms_of[giver].targets;
}

void new_mission(Game& game) {
  const std::optional<Giver> giver = giver_at(game.state.card);
  if (!giver) return;
  Mission& mission = game.state.mission[*giver];
  // The target comes first because roll_reward reads the mission for its range and, with a
  // package, for the payer's currency.
  mission.quest = pick_target(game, *giver);
  mission.reward = roll_reward(game, *giver);
  mission.key_item = giver == Giver::outpost;  // the package comes with the offer
}

Payment payment_due(const GameState& state) {
  const FactionHome* home = find_row(faction_homes(), state.card);
  if (home == nullptr) return Payment::nothing;
  // The Bandids would take a package, but only a damaged save addresses one to them.
  if (package_due(state, *home) && is_one_of(home->id, receivers)) return Payment::package;
  // The Outpost is left out because its key_item means that the package is still being carried;
  // for the other givers it means that the goal has been reached.
  if (home->giver && home->giver != Giver::outpost && state.mission[*home->giver].key_item) return Payment::mission;
  return buys_information(state) ? Payment::information : Payment::nothing;
}

double payment_amount(const GameState& state) {
  const Payment payment = payment_due(state);
  const std::optional<Giver> giver = giver_paid_for(state, payment);
  const double reward = giver ? state.mission[*giver].reward : 0;
  // Information is added to a mission's reward or paid by itself, but not alongside a package,
  // matching take_payment, which leaves the information in place in that case. A reward of 1.5
  // with information worth 0.36 makes 1.86.
  return payment != Payment::package && buys_information(state) ? reward + state.information_reward : reward;
}

void bunker_reward(Game& game) {
  GameState& state = game.state;
  // Has to be set before payment_amount adds it in. One price is rolled for the whole lot:
  // information 3 at 12 cents is worth 0.36.
  state.information_reward = state.information * (game.random.roll(information_cents) / 100.0);
  const Payment payment = payment_due(state);
  if (payment == Payment::nothing) return;
  add_to_balance(state, currency_of(state.card), payment_amount(state));
  if (const std::optional<Giver> giver = giver_paid_for(state, payment)) {
    ++state.mission_completed;
    ++state.mission[*giver].completed;
    change_reputation(state, terms_of[*giver].honour);
  }
}

void take_payment(Game& game) {
  GameState& state = game.state;
  // Kept in a local because the lines below clear the very fields it is derived from, yet the last
  // line still needs the answer.
  const Payment payment = payment_due(state);
  if (const std::optional<Giver> giver = giver_paid_for(state, payment)) state.mission[*giver].key_item = false;
  if (payment == Payment::package) {
    // "0" stands for no mission, and the map shows nothing for such a quest.
    state.mission[Giver::outpost].quest = "0";
  } else if (buys_information(state)) {
    state.information = 0;
  }
  card(game);
  // Comes after card, which may ask for a screen of its own.
  if (payment == Payment::mission) game.stage.request(ScreenId::new_mission);
}

}  // namespace orvane
