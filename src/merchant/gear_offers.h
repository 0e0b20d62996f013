// The weapons and armour that the merchants sell, and how their rows read.
#pragma once

#include <string>

#include "merchant/offers.h"

namespace orvane {

OfferRows bunker_light_gear();
OfferRows bunker_heavy_gear();
OfferRows hashins_gear();
OfferRows tecropolis_gear();
OfferRows settlement_gear();
OfferRows hub_gear();
OfferRows tribe_gear();
OfferRows rangers_gear();
OfferRows bandids_gear();
OfferRows bedouins_gear();

// The heading over a list's first rows.
std::string_view first_role(const OfferRows& rows);

// "Pistol    [9mm]" and "hit.5  dmg.3-14  clip.7".
std::string name_line(const GearOffer& offer);
std::string details_line(const GameState& state, const GearOffer& offer);

}  // namespace orvane
