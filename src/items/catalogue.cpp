/*
 * Holds the tables of weapons and armour, built at compile time, and looks rows up by name. Small
 * builder functions fill in what a kind of weapon has in common, so a row gives only what sets it
 * apart. Some weapons have other figures in some uses, and a list of exceptions keeps these out of
 * the tables. A lookup therefore gives the plain row, and `as_used` turns it into a changed copy
 * for one use. Bare hands and the lack of armour are kept outside the tables.
 */
#include "items/catalogue.h"

#include "core/sounds.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

using namespace ammunition;

// Short names for the rows below. The names of rounds there, such as `mm9`, are those of the
// `ammunition` namespace, not the stocks of the same names in `goods`.
constexpr EquipmentKind sidearm = EquipmentKind::sidearm;
constexpr EquipmentKind mainarm = EquipmentKind::mainarm;
constexpr FireMode single = FireMode::single;
constexpr FireMode twin = FireMode::twin;
constexpr FireMode burst = FireMode::burst;
constexpr FireMode full_auto = FireMode::full_auto;

// A set of one sound. It points at the sound instead of copying it, so give it only constants that
// live as long as the program, never a temporary.
constexpr SoundSet only(const Sound& sound) {
  return {&sound, 1};
}

// Melee weapons

constexpr MeleeFactors bare{.flying = weak2, .shelled = weak2, .robot = weak2, .terrestrial = weak1};
// A group that isn't named keeps the default of `MeleeFactors`. Blunt and piercing leave out
// `shelled`, which is all that tells piercing from edged.
constexpr MeleeFactors blunt{.flying = weak2, .robot = weak1, .terrestrial = weak1};
constexpr MeleeFactors piercing{.flying = weak2, .robot = weak2, .terrestrial = weak1};
constexpr MeleeFactors edged{.flying = weak2, .shelled = weak1, .robot = weak2, .terrestrial = weak1};
constexpr MeleeFactors long_edged{.flying = weak1, .shelled = weak1, .robot = weak2, .terrestrial = weak1};

// What a melee weapon can do besides hitting; a row without it has neither. The two helpers below
// each make a whole `Feature`, so a weapon with both would need one built by hand.
struct Feature {
  bool ignores_shocks = false;
  int break_open = 0;
};
constexpr Feature insulated{.ignores_shocks = true};
constexpr Feature pries(int percent) {
  return {.break_open = percent};
}

// Sets no ammunition, clip or type, so these keep the defaults of `Weapon`. `powered` starts from
// this result and overwrites what differs, so a change here reaches those weapons too.
constexpr Weapon melee(std::string_view name, EquipmentKind kind, double price, int hit, Range damage,
                       MeleeFactors factors, Feature feature = {}) {
  Weapon weapon{{name, kind, price, s_equip_pickup, s_equip}};
  weapon.hit = hit;
  weapon.damage = damage;
  weapon.factors = factors;
  weapon.ignores_shocks = feature.ignores_shocks;
  weapon.break_open = feature.break_open;
  weapon.attack_sfx = melee_attack_sfx;
  weapon.miss_sfx = only(s_whiff);
  weapon.hit_sfx = hit_sfx_b;
  return weapon;
}

// Powered melee weapons

struct Drive {
  MeleeFactors factors;
  HitEffect effect;
  // The defaults from here on suit the weapons that run on cells; prod, glove and lance name only
  // their factors and effect. This is a pointer, so it must lead to one of the `ammunition`
  // constants.
  const Ammunition* charge = &cell;
  std::string_view store = "charger";
  Sound reload = s_reload_electronic;
  SoundSet swing = melee_attack_sfx;
  SoundSet hit = hit_sfx_d;
};
constexpr Drive prod{{.flying = weak2, .terrestrial = weak1}, HitEffect::electric_shot};
constexpr Drive glove{{.flying = weak2, .terrestrial = weak1}, HitEffect::electric_screen};
constexpr Drive lance{{.flying = weak1, .terrestrial = weak1}, HitEffect::electric_screen};
// The only drive on fuel, so it gives every member. They go by position, and their order must stay
// that of the struct.
constexpr Drive saw{{.flying = weak2}, HitEffect::melee_screen, &fuel,    "tank",
                    s_reload_fuel,     only(s_chainsaw),        hit_sfx_b};

constexpr Weapon powered(std::string_view name, EquipmentKind kind, double price, int hit, Range damage,
                         const Drive& drive, int clip, Range found) {
  // No feature is passed on, so a powered weapon neither ignores shocks nor pries anything open.
  // Its miss sound remains the whiff that `melee` sets.
  Weapon weapon = melee(name, kind, price, hit, damage, drive.factors);
  weapon.equip_sound = drive.reload;
  weapon.pickup_sound = std::optional(drive.reload);
  weapon.type = WeaponType::powered;
  weapon.ammunition = drive.charge;
  weapon.clip = clip;
  weapon.found = found;
  weapon.found_in = drive.store;
  weapon.effect = drive.effect;
  weapon.attack_sfx = drive.swing;
  weapon.hit_sfx = drive.hit;
  return weapon;
}

// Ranged weapons

struct Impact {
  HitEffect effect;
  SoundSet miss;
  SoundSet hit;
};
constexpr Impact bullet{HitEffect::bullet_screen, miss_sfx, hit_sfx_b};
constexpr Impact beam{HitEffect::laser_screen, miss_sfx, hit_sfx_b};
constexpr Impact flame{HitEffect::explosion_flamer_screen, only(s_flamethrower), only(s_flamethrower)};
constexpr Impact shell{HitEffect::explosion_grenade_screen, only(s_whiff), hit_sfx_c};
constexpr Impact missile{HitEffect::explosion_rpg_screen, only(s_whiff), hit_sfx_c};
constexpr Impact spark{HitEffect::electric_shot, hit_sfx_d, hit_sfx_d};
constexpr Impact arc{HitEffect::electric_screen, hit_sfx_d, hit_sfx_d};

// Holds references, which `ranged` reads while the weapon is built. The shot must be a lasting
// constant, because `only` keeps its address in the finished weapon.
struct Report {
  const Impact& impact;
  const Sound& shot;
  const Sound& reload;
};

// Leaves `damage` alone, because what a ranged weapon deals comes from its ammunition. The price
// is given separately and nothing ties the two together, so a change of ammunition in a row leaves
// the price as it was.
constexpr Weapon ranged(std::string_view name, EquipmentKind kind, double price, int hit, const Ammunition& fires,
                        int clip, FireMode mode, Report report, Range found, std::string_view found_in) {
  Weapon weapon{{name, kind, price, report.reload, report.reload}};
  weapon.type = WeaponType::ranged;
  weapon.hit = hit;
  weapon.ammunition = &fires;
  weapon.clip = clip;
  weapon.mode = mode;
  // Two for full auto and one for single, twin and burst. The fight's exceptions below depart from
  // this for two weapons: the Machine Rifle goes down to 1 and the Auto Revolver up to 2.
  weapon.least_hits = mode == full_auto ? 2 : 1;
  weapon.found = found;
  weapon.found_in = found_in;
  weapon.effect = report.impact.effect;
  weapon.attack_sfx = only(report.shot);
  weapon.miss_sfx = report.impact.miss;
  weapon.hit_sfx = report.impact.hit;
  return weapon;
}

// Not in `weapon_table`, and neither is Kick: `find_weapon` returns null for both names, so they
// have no tag and no price and don't count as gear. `bare_hands` is the way to them.
constexpr Weapon punch = melee("Punch", sidearm, 0, 1, {1, 8}, bare);
constexpr Weapon kick = melee("Kick", mainarm, 0, 0, {3, 8}, bare);

// clang-format off
constexpr Weapon weapon_table[] = {
    // name, role, price, hit, damage, factors, feature
    melee("Brass Knuckle", sidearm, price_brassknuckle, 1, {2, 10}, blunt),
    melee("Baton", sidearm, price_brassknuckle * 2, 2, {4, 10}, blunt, insulated),
    melee("Spade", sidearm, price_brassknuckle * 3, 3, {4, 12}, edged, pries(5)),
    melee("Bokken", mainarm, price_brassknuckle * 5, 3, {6, 10}, blunt, insulated),
    melee("Baseball Bat", mainarm, price_brassknuckle * 4, 3, {6, 12}, blunt, insulated),
    melee("Crowbar", sidearm, price_brassknuckle * 4, 3, {6, 12}, blunt, pries(10)),
    melee("Sledgehammer", mainarm, price_brassknuckle * 6, 4, {8, 18}, blunt, pries(20)),
    melee("Knife", sidearm, price_knife, 2, {4, 12}, edged),
    melee("Punch Dagger", sidearm, price_knife * 2, 3, {4, 12}, piercing),
    melee("Combat Knife", sidearm, price_knife * 3, 3, {6, 12}, edged),
    melee("Trench Knife", sidearm, price_knife * 4, 4, {6, 12}, edged),
    melee("Spear", mainarm, price_knife * 5, 6, {6, 14}, long_edged, insulated),
    melee("Pickaxe", mainarm, price_brassknuckle * 4, 4, {6, 14}, blunt, pries(15)),
    melee("Axe", mainarm, price_brassknuckle * 4, 4, {6, 16}, blunt, pries(10)),
    melee("Saber", sidearm, price_knife * 6, 5, {8, 14}, edged),
    melee("Machete", sidearm, price_knife * 7, 5, {8, 16}, blunt),
    melee("Wakizashi", sidearm, price_knife * 8, 6, {8, 16}, edged),
    melee("Katana", mainarm, price_knife * 9, 6, {10, 16}, edged),
    melee("Odachi", mainarm, price_knife * 9, 8, {12, 18}, edged),

    // name, role, price, hit, damage, drive, clip, charges found
    powered("Cattle Prod", sidearm, price_power_cell * 3, 6, {6, 12}, prod, 6, {1, 3}),
    powered("Chainsaw", mainarm, price_fuel * 4, 8, {16, 22}, saw, 6, {1, 3}),
    powered("Turbo Glove", sidearm, price_power_cell * 6, 8, {12, 14}, glove, 10, {1, 3}),
    powered("Power Glove", sidearm, price_power_cell * 7, 10, {14, 16}, glove, 15, {1, 3}),
    powered("Power Spear", mainarm, price_power_cell * 8, 11, {10, 12}, lance, 8, {3, 8}),

    // name, role, price, hit, ammunition, clip, mode, sight and sound, rounds found and where
    ranged("Pistol", sidearm, price_mm9 * 4, 3, mm9, 7, single,
           {bullet, s_shot_pistol, s_reload_small}, {2, 5}, "magazine"),
    ranged("Revolver", sidearm, price_acp40 * 5, 4, acp45, 6, single,
           {bullet, s_shot_revolver, s_reload_small}, {2, 5}, "chamber"),
    ranged("Auto Revolver", sidearm, price_acp40 * 6, 5, acp45, 6, twin,
           {bullet, s_shot_revolver, s_reload_small}, {2, 6}, "chamber"),
    ranged("Blaster", sidearm, price_cal762 * 4, 5, cal762, 6, single,
           {bullet, s_shot_pistol, s_reload_small}, {2, 5}, "chamber"),
    ranged("Power Pistol", sidearm, price_cal762 * 5, 6, cal762, 10, single,
           {bullet, s_shot_semi_rifle, s_reload_small}, {2, 5}, "chamber"),
    ranged("Auto Pistol", sidearm, price_mm9 * 6, 5, mm9, 15, burst,
           {bullet, s_shot_pistol, s_reload_small}, {3, 9}, "magazine"),
    ranged("Assault Pistol", sidearm, price_acp40 * 10, 6, mm9, 16, full_auto,
           {bullet, s_shot_pistol, s_reload_small}, {2, 5}, "magazine"),
    ranged("Sawed-off Shotgun", sidearm, price_gauge12 * 5, 6, gauge12, 2, twin,
           {bullet, s_shot_shotgun, s_reload_shotgun}, {2, 6}, "chamber"),
    ranged("Lever Rifle", mainarm, price_acp40 * 7, 6, acp45, 7, single,
           {bullet, s_shot_lever_rifle, s_reload_cocking}, {2, 5}, "chamber"),
    ranged("Bolt Rifle", mainarm, price_cal762 * 7, 9, cal762, 5, single,
           {bullet, s_shot_bolt_rifle, s_reload_rifle}, {2, 5}, "chamber"),
    ranged("Semi Rifle", mainarm, price_cal762 * 7, 7, cal762, 10, single,
           {bullet, s_shot_semi_rifle, s_reload_rifle}, {2, 5}, "magazine"),
    ranged("Clip Rifle", mainarm, price_cal762 * 6, 8, cal762, 8, single,
           {bullet, s_shot_semi_rifle, s_reload_rifle}, {2, 5}, "clip"),
    ranged("Machine Pistol", mainarm, price_mm9 * 7, 6, mm9, 24, burst,
           {bullet, s_shot_pistol, s_reload_small}, {3, 9}, "magazine"),
    ranged("Submachine Gun", mainarm, price_acp40 * 9, 6, acp45, 18, burst,
           {bullet, s_shot_submachine_gun, s_reload_small}, {3, 9}, "magazine"),
    ranged("Assault Rifle", mainarm, price_cal762 * 8, 7, cal762, 24, burst,
           {bullet, s_shot_assault_rifle, s_reload_rifle}, {3, 9}, "magazine"),
    ranged("Machine Rifle", mainarm, price_cal762 * 9, 8, cal762, 28, full_auto,
           {bullet, s_shot_machine_rifle, s_reload_big}, {4, 16}, "chamber"),
    ranged("Combat Shotgun", mainarm, price_gauge12 * 7, 7, gauge12, 5, single,
           {bullet, s_shot_shotgun, s_reload_shotgun}, {2, 5}, "chamber"),
    ranged("Antitank Rifle", mainarm, price_cal50 * 5, 10, cal50, 5, single,
           {bullet, s_shot_antitank, s_reload_big}, {2, 5}, "magazine"),
    ranged("Machine Gun", mainarm, price_cal50 * 8, 8, cal50, 18, burst,
           {bullet, s_shot_machine_gun, s_reload_big}, {3, 9}, "chamber"),
    ranged("Heavy Machine Gun", mainarm, price_cal50 * 9, 10, cal50, 24, full_auto,
           {bullet, s_shot_antitank, s_reload_big}, {4, 16}, "chamber"),
    ranged("Flamethrower", mainarm, price_fuel * 3, 14, fuel, 6, twin,
           {flame, s_flamethrower, s_reload_fuel}, {2, 5}, "tank"),
    ranged("Grenade Pistol", sidearm, price_mm40 * 2, 6, mm40, 1, single,
           {shell, s_shot_grenade, s_reload_explosive}, {1, 1}, "chamber"),
    ranged("Grenade Rifle", mainarm, price_mm40 * 4, 10, mm40, 2, single,
           {shell, s_shot_grenade, s_reload_explosive}, {1, 2}, "chamber"),
    ranged("Grenade Launcher", sidearm, price_mm40 * 3, 7, mm40, 1, single,
           {shell, s_shot_grenade, s_reload_explosive}, {1, 1}, "chamber"),
    ranged("Assault Launcher", mainarm, price_mm40 * 4, 7, mm40, 4, single,
           {shell, s_shot_grenade, s_reload_explosive}, {1, 2}, "chamber"),
    ranged("Bazooka", mainarm, price_rocket * 3, 12, rocket, 1, single,
           {missile, s_shot_rocket, s_reload_explosive}, {1, 1}, "chamber"),
    ranged("Heavy Launcher", mainarm, price_rocket * 5, 12, rocket, 4, single,
           {missile, s_shot_rocket, s_reload_explosive}, {1, 3}, "chamber"),
    ranged("Zapper", sidearm, price_power_cell * 3, 7, cell, 4, single,
           {beam, s_shot_laser, s_reload_electronic}, {2, 4}, "charger"),
    ranged("Raygun", sidearm, price_power_cell * 5, 8, cell, 8, twin,
           {beam, s_shot_laser, s_reload_electronic}, {2, 6}, "charger"),
    ranged("Testla Pistol", sidearm, price_power_cell * 7, 7, cell, 9, burst,
           {spark, s_shot_laser, s_reload_electronic}, {3, 9}, "charger"),
    ranged("Phaser Rifle", mainarm, price_power_cell * 8, 9, cell, 8, twin,
           {beam, s_shot_laser, s_reload_electronic}, {4, 8}, "charger"),
    ranged("Laser Rifle", mainarm, price_power_cell * 10, 12, cell, 6, single,
           {beam, s_shot_laser, s_reload_electronic}, {3, 6}, "charger"),
    ranged("Plasma Rifle", mainarm, price_power_cell * 10, 10, cell, 12, burst,
           {beam, s_shot_laser, s_reload_electronic}, {6, 12}, "charger"),
    ranged("Laser Cannon", mainarm, price_power_cell * 12, 10, cell, 12, full_auto,
           {beam, s_shot_laser, s_reload_electronic}, {4, 12}, "charger"),
    ranged("Proton Pack", mainarm, price_power_cell * 10, 9, cell, 16, full_auto,
           {arc, s_shot_laser, s_reload_electronic}, {4, 16}, "charger"),
};
// clang-format on

// Armour

constexpr Armor armor(std::string_view name, double price, int defence, ArmorTrait trait = {}) {
  return {{name, EquipmentKind::armour, price, s_equip, s_equip}, trait, defence};
}

// Goes into the bag without a sound of its own.
constexpr Armor quiet(Armor armor) {
  // An empty optional, which `pickup_audio` tests before playing, so only the bag is heard. The
  // equip sound stays.
  armor.pickup_sound = std::optional<Sound>();
  return armor;
}

// Stands for an empty armour role. It is not in the table, so `find_armor` returns null for its
// name.
constexpr Armor nothing_worn = armor("-", 0, 0);

// Every price is a multiple of `price_field_jacket`, so changing that one figure moves them all.
// Names must differ from those of the weapons too, as `find_item` looks there first.
constexpr Armor armor_table[] = {
    // name, price, defence, trait
    quiet(armor("Uniform", price_field_jacket * 2, 1, {.speech_bonus = 15})),
    quiet(armor("Fencing Jacket", price_field_jacket * 3, 2, {.speech_bonus = 20})),
    armor("Field Jacket", price_field_jacket, 1),
    armor("Camo Jacket", price_field_jacket, 1, {.flee_bonus = 10}),
    quiet(armor("Poncho", price_field_jacket * 2, 1, {.flee_bonus = 20})),
    quiet(armor("Camo Suit", price_field_jacket * 3, 1, {.flee_bonus = 25})),
    armor("Hazmat Suit", price_field_jacket * 3, 1, {.radiation = 100}),
    armor("Leather Jacket", price_field_jacket * 2, 2),
    quiet(armor("Leather Coat", price_field_jacket * 3, 3)),
    armor("Studded Jacket", price_field_jacket * 3, 3, {.flee_penalty = 5}),
    quiet(armor("Fireman Jacket", price_field_jacket * 2, 2, {.fire = 100})),
    quiet(armor("Riot Gear", price_field_jacket * 4, 4, {.flee_penalty = 10})),
    armor("Security Vest", price_field_jacket * 5, 5, {.flee_penalty = 15}),
    armor("Ballistic Vest", price_field_jacket * 6, 6, {.flee_penalty = 20}),
    armor("Metal Armor", price_field_jacket * 7, 7, {.flee_penalty = 25}),
    armor("Combat Armor", price_field_jacket * 8, 8, {.flee_penalty = 25}),
    armor("Battle Armor", price_field_jacket * 10, 10, {.flee_penalty = 30}),
    armor("Power Armor", price_field_jacket * 12, 12, {.flee_penalty = 35}),
    quiet(armor("Testla Armor", price_field_jacket * 9, 6, {.electric = 100})),
    armor("Bushido Armor", price_field_jacket * 7, 5, {.speech_bonus = 10}),
    armor("Chainmail", price_field_jacket * 4, 4, {.flee_penalty = 5}),
    armor("Curiass", price_field_jacket * 5, 5, {.flee_penalty = 10}),
    armor("Leather Armor", price_field_jacket * 3, 3, {.speech_bonus = 10}),
    armor("Mystery Armor", price_field_jacket * 9, 6, {.fire = 100}),
    armor("Vent Suit", price_field_jacket * 4, 3, {.sickness = 100}),
    armor("Astro Suit", price_field_jacket * 7, 3, {.radiation = 100, .sickness = 100}),
    armor("Amp Suit", price_field_jacket * 4, 3, {.electric = 100}),
    armor("Hazmat Armor", price_field_jacket * 9, 6, {.radiation = 100}),
};

// Where a use departs from the rows above

// The panel has the factors against shells and robots the other way round.
constexpr void listed_blade(Weapon& weapon) {
  // Only these two change; the factors against flying and terrestrial monsters stay as the row has
  // them. An edged weapon goes from `weak1` to `weak2` against shells and from `weak2` to `weak1`
  // against robots.
  weapon.factors.shelled = weak2;
  weapon.factors.robot = weak1;
}

// One bit for each use, so that uses can be joined with `|` and tested with `&`. A use of value 2,
// for instance, gives 1 << 2, which is 4.
constexpr unsigned on(Use use) {
  return 1U << static_cast<unsigned>(use);
}
// Neither this set nor the next holds the fight, which keeps the table's figures for a weapon
// listed with either.
constexpr unsigned described = on(Use::found_card) | on(Use::panel);
constexpr unsigned advertised = described | on(Use::shop);

// `as_used` applies a single row, so everything that departs for one weapon has to share a row and
// its uses. The id must match that of the weapon, or the change never takes effect. Lambdas
// without captures are needed here, as only those turn into plain function pointers.
constexpr struct {
  std::string_view id;
  unsigned uses;
  void (*change)(Weapon&);
} exceptions[] = {
    {"Cattle Prod", described, [](Weapon& weapon) { weapon.clip = 8; }},
    {"Chainsaw", on(Use::found_card), [](Weapon& weapon) { weapon.damage.low = 14; }},
    {"Lever Rifle", described,
     [](Weapon& weapon) {
       // The table has a hit of 6 and a clip of 7. The card of a found rifle and the panel go by 7
       // and 6, the shop and the fight by the table.
       weapon.hit = 7;
       weapon.clip = 6;
     }},
    {"Clip Rifle", advertised, [](Weapon& weapon) { weapon.hit = 7; }},
    {"Flamethrower", advertised, [](Weapon& weapon) { weapon.mode = single; }},

    {"Spade", on(Use::panel), listed_blade},
    {"Knife", on(Use::panel), listed_blade},
    {"Combat Knife", on(Use::panel), listed_blade},
    {"Trench Knife", on(Use::panel), listed_blade},
    {"Saber", on(Use::panel), listed_blade},
    {"Wakizashi", on(Use::panel), listed_blade},
    {"Katana", on(Use::panel), listed_blade},
    {"Odachi", on(Use::panel), listed_blade},
    {"Punch Dagger", on(Use::panel), [](Weapon& weapon) { weapon.factors = blunt; }},
    {"Spear", on(Use::panel),
     [](Weapon& weapon) {
       // By position: flying, shelled, robot, terrestrial. Compared with `long_edged` in the
       // table, flying goes from `weak1` to `weak2` and robot from `weak2` to `weak1`.
       weapon.factors = {weak2, weak1, weak1, weak1};
     }},

    {"Machete", on(Use::fight), [](Weapon& weapon) { weapon.factors = edged; }},
    {"Machine Rifle", on(Use::fight), [](Weapon& weapon) { weapon.least_hits = 1; }},
    {"Auto Revolver", on(Use::fight),
     [](Weapon& weapon) {
       weapon.least_hits = 2;
       weapon.hits_multiply = false;
     }},
};

}  // namespace

std::span<const Weapon> weapons() {
  return weapon_table;
}

std::span<const Armor> armors() {
  return armor_table;
}

// Null for a name that isn't in the table. The result is the plain row, without the exceptions of
// any use, and the pointer may be kept, as the table never moves.
const Weapon* find_weapon(std::string_view name) {
  return find_row(weapon_table, name);
}

// One other spelling finds its row too. The armour returned then has the id `Ballistic Vest`, not
// the name that was asked for.
const Armor* find_armor(std::string_view name) {
  return find_row(armor_table, name == "Balistic Vest" ? "Ballistic Vest" : name);
}

// Null for bare hands and for the lack of armour, so callers can use it as the test for real gear.
const Item* find_item(std::string_view name) {
  if (const Weapon* weapon = find_weapon(name)) return weapon;
  return find_armor(name);
}

// Any role but the mainarm gets the punch, armour and none included, so callers sort those out
// beforehand, as `empty_name` does for armour.
const Weapon& bare_hands(EquipmentKind role) {
  return role == mainarm ? kick : punch;
}

const Armor& no_armor() {
  return nothing_worn;
}

// Works on a copy, since the rows are shared constants. The Machete, for one, gets `edged` factors
// for the fight and keeps its `blunt` ones elsewhere; a weapon without an exception for this use
// comes back as it was. The ammunition is still the shared constant, as only the pointer is
// copied.
Weapon as_used(const Weapon& weapon, Use use) {
  Weapon used = weapon;
  const auto* exception = find_row(exceptions, weapon.id);
  if (exception != nullptr && (exception->uses & on(use)) != 0) exception->change(used);
  return used;
}

}  // namespace orvane
