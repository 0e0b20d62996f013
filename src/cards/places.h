// The places that can be entered. A place's card ID is also its `location`.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

// clang-format off
inline constexpr std::string_view places[] = {
    // In and around the towns.
    "Mini Market", "Super Market", "Shopping Mall", "Gun Store", "Gas Station", "Electronic Shop", "Police Station",
    "Fire Station", "Prison", "Hospital", "Clinic", "Pharmacy", "Bank", "Cinema", "School", "Bus Station", "Bus Stop",
    "Railway Station", "Air Port", "Diner", "Drive-In", "Bar", "Saloon", "Cafee", "Tent", "Camp", "Resting Spot",
    "House", "Mansion", "Apartment Building", "Shack", "Hotel", "Motel", "Factory", "Oil Rig", "Watch Tower",
    "Water Tower",
    // Sites.
    "Cave", "Lair", "Church", "Farm", "Graveyard", "Junkyard", "Space Station", "Toilet", "Trench", "Tunnel Complex",
    "Bunker Complex", "Manhole", "Mine", "Power Plant",
    // Vehicles and wrecks.
    "Car", "Station Wagon", "Sports Car", "Pickup", "Tanker Truck", "Ice Cream Truck", "Truck", "Van", "RV", "Camper",
    "Bus", "Double Decker Bus", "School Bus", "Police Car", "Fire Truck", "Ambulance", "Airplane", "Airliner",
    "Airliner Wreckage", "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter",
    "Fighter Copter", "Transport Copter", "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage",
    "Patrol Ship", "Tank", "APC", "Train", "Train Cart", "Space Pod", "UFO",
    // Ruins.
    "Castle", "Crypt", "Tomb", "Dwelling", "Fort", "Rubble", "Ruins", "Temple", "Dome", "Sanctuary", "Huts", "Forum",
    "Trash",
};
// clang-format on

// A place, the "Victim" or the "Phone Both": a line, and the way in.
void set_up_place(Game& game);

}  // namespace orvane
