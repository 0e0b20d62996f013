// What stands in a merchant's rows. The same row is drawn, decides which buttons show, and is traded.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "character/skills.h"
#include "core/goods.h"
#include "core/sounds.h"
#include "items/catalogue.h"

namespace orvane {

// A countable good. Amounts are in dollars.
struct GoodsOffer {
  Good good;
  std::string_view name;
  int batch;
  double batch_price;                      // what the player pays
  double unit_value;                       // what the player is paid
  const Ammunition* ammunition = nullptr;  // for the damage column
  bool for_sale = true;
  bool bought_back = true;
  bool dims_when_full = true;  // the label of a full grenade pouch
};

struct GearOffer {
  const Item* item = nullptr;
  double price = 0;  // dollars
  Sound sound = s_equip;
  std::optional<Weapon> advertised{};  // a weapon's numbers, as merchants give them
  std::string_view ammunition{};       // stands after a weapon's name
  std::string_view tag_gap{};          // stands before a melee weapon's feature
  std::string_view details{};          // an armour's whole second line
};

// Names the role of the gear below it.
struct RoleHeading {
  std::string_view text;
};

struct LessonKind {
  int step;
  int cap;  // no lesson starts at or above it, but the last one may pass it
  std::string_view unit;
};

struct Lesson {
  std::string_view word;
  Skill skill;
  LessonKind kind;
  double factor;  // dollars for each point that the player already has
  bool sounds_twice = false;
};

// The merchant's bid for whatever lies in a backpack slot.
struct SlotOffer {
  int slot;
};

using Offer = std::variant<std::monostate, GoodsOffer, GearOffer, RoleHeading, Lesson, SlotOffer>;

inline constexpr double separator_drop = 22;

struct OfferRow {
  Offer offer;
  std::optional<double> separator{};  // how far below the row a dashed line stands
};

inline constexpr int merchant_rows = 8;
using OfferRows = Numbered<OfferRow, merchant_rows>;

}  // namespace orvane
