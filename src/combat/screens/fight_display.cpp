/*
 * Draws what the fight screen shows on and around its buttons: the opponent's health bar and
 * traits, a panel for each weapon, the grenades and the captions for running. A WeaponPanel looks
 * up its weapon anew on each update and works out the odds on each draw, so a reload or a change
 * of weapon shows without a message to the panel. The other texts read GameState as they are
 * drawn. The drawing code only reads the fight and decides nothing in it; add_fight_display hangs
 * it all on the stage.
 */
#include "combat/screens/fight_display.h"

#include <algorithm>

#include "combat/attack.h"
#include "combat/chances.h"
#include "combat/screens/notices.h"
#include "core/tuning.h"
#include "engine/strings.h"
#include "explore/card_pictures.h"
#include "explore/screens/leave_button.h"
#include "explore/screens/status_strip.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"
#include "ui/bar.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr TextStyle label{
    .font = fonts::main, .align = Align::centre, .shadow = Shadow{.offset = {2, 2}}, .opacity = 0.8};
constexpr TextStyle figure{.font = fonts::main, .align = Align::centre, .colour = colours::white, .opacity = 0.8};
// For the two texts whose shadows read differently from them.
constexpr TextStyle unshadowed{.font = fonts::main, .align = Align::centre, .shadow = std::nullopt, .opacity = 0.8};

constexpr Vec icon_scale{0.86, 0.86};  // clear of the lines above and below

constexpr Rect monster_health_area{211, 10, 180, 14};
constexpr int worn_condition = 3;

// Two columns, each a label over its figure, from the middle of a button.
struct OddsLayout {
  Vec hit, chance, dmg, damage;
};
constexpr OddsLayout weapon_odds{{-25, 35}, {-25, 53}, {25, 35}, {25, 53}};
constexpr OddsLayout grenade_odds{{-22, 30}, {-21, 49}, {20, 30}, {20, 49}};

void draw_odds(DrawList& list, Vec button, const OddsLayout& at, int chance, std::string_view damage) {
  draw_text(list, "hit", button + at.hit, label);
  draw_text(list, cat(chance, "%"), button + at.chance, figure);
  draw_text(list, "dmg", button + at.dmg, label);
  draw_text(list, damage, button + at.damage, figure);
}

// The face of an attack button.
class WeaponPanel : public Element {
 public:
  WeaponPanel(Game& game, EquipmentKind role)
      : Element(layers::texts), game_(game), role_(role), arm_(arm_of(game.state, role)), centre_(weapon_centre(role)) {
    // Fills armed_ before the first draw, which reads its weapon without a test for null.
    take_up(armed_weapon(game, role));
  }

  void update() override {
    take_up(armed_weapon(game_, role_));
    // At a condition of 3 or less the bar pulses six times as fast, by 0.06 a step instead of
    // 0.01, within the same 0.5 to 0.8.
    bar_opacity_.step = arm_.holster.condition <= worn_condition ? 0.06 : 0.01;
    bar_opacity_.advance();
  }

  void draw(DrawList& list) const override {
    // An empty clip dims the icon and adds the reload line; a press on the button then reloads and
    // does not fire.
    const bool empty = needs_reload(arm_);
    draw_icon(list, empty ? 0.3 : 1);
    draw_text(list, armed_.weapon->id, centre_ + Vec{0, -70}, label);
    if (armed_.weapon->ammunition != nullptr) draw_ammunition(list);
    // The odds are worked out for this draw from the current state; arm_.hit_chance, which
    // attack_with sets at a press, could lag behind.
    draw_odds(list, centre_, weapon_odds, shown_hit_chance(game_.state, arm_, armed_.power),
              armed_.damage_combat_display());
    if (icon_) draw_condition(list);
    if (empty) {
      draw_text(list, cat("- RELOAD [", arm_.reload_chance, "%] -"), centre_ + Vec{0, -10}, notice_text.within(144));
    }
  }

 private:
  void take_up(const ArmedWeapon& armed) {
    // The picture is looked up only when the weapon changes, since this runs on every update.
    // armed_ is replaced each time all the same, as its ammunition can change with the same weapon
    // in hand.
    if (armed.weapon != armed_.weapon) icon_ = picture_of(armed.weapon->id);
    armed_ = armed;
  }

  void draw_icon(DrawList& list, double opacity) const {
    // Without a picture the bare limb stands in: a kick for the main arm, a punch for the sidearm.
    const Sheet& bare = role_ == EquipmentKind::mainarm ? pictures::kick_icon : pictures::punch_icon;
    draw_picture(list, icon_ ? pictures::weapon : bare, centre_,
                 {.frame = icon_ ? icon_->number : 0, .opacity = opacity, .scale = icon_scale});
  }

  void draw_ammunition(DrawList& list) const {
    const std::string rounds = cat(arm_.ammo_clip, "/ ", armed_.ammo);
    const std::string_view kind = armed_.ammo_combat_display();
    draw_text(list, cat(rounds, " - ", kind), centre_ + Vec{1, -49},
              unshadowed.coloured(colours::olive).at_opacity(0.2));
    draw_text(list, cat(rounds, " x ", kind), centre_ + Vec{0, -50}, unshadowed.coloured(colours::white));
  }

  void draw_condition(DrawList& list) const {
    Rect bar{centre_.x - 30, centre_.y + 70, 60, 4};
    // The black track is drawn at the full 60 first, and the plate is then laid over it. At half
    // of max_item_condition the plate is 30 wide; the clamp keeps a condition out of range from
    // drawing past the track or backwards.
    draw_rect(list, bar, colours::black, bar_opacity_.value);
    bar.width *= std::clamp(share(arm_.holster.condition, max_item_condition), 0.0, 1.0);
    draw_rect(list, bar, colours::plate, bar_opacity_.value);
  }

  const Game& game_;
  EquipmentKind role_;
  const Arm& arm_;
  Vec centre_;
  ArmedWeapon armed_{};
  std::optional<CardPicture> icon_;  // none for bare hands
  Pulse bar_opacity_{.value = 0.5, .low = 0.5, .high = 0.8};
};

void draw_grenade(const GameState& state, DrawList& list) {
  if (state.grenade < 1) return;
  const Vec count_at = grenade_centre + Vec{-21, -31};
  draw_text(list, cat("[ ", state.grenade, " ]"), count_at + Vec{1, 1}, unshadowed.coloured(colours::olive));
  draw_text(list, cat(state.grenade), count_at, unshadowed);
  draw_odds(list, grenade_centre, grenade_odds, state.grenade_hit_chance, damage_text(ammunition::grenade.damage));
  draw_picture(list, pictures::grenade_icon, grenade_centre + Vec{3, 3}, {.opacity = 0.9});
}

void draw_monster_texts(const GameState& state, DrawList& list) {
  constexpr TextStyle hint{.font = fonts::description_small,
                           .align = Align::right,
                           .shadow = Shadow{.offset = {0, 0}},
                           .opacity = 0.6,
                           .room = 240};
  TextStyle traits = hint.coloured(colours::red);
  // traits is a copy, so the white shadow stays off the hint style used below. The arrow needs a
  // shadow to be set, as hint does.
  traits.shadow->colour = colours::white;
  draw_text(list, state.card_description, {390, 29}, traits);
  draw_text(list, state.card_monster_bonus, {390, 46}, hint);
}

void draw_run_captions(const GameState& state, DrawList& list) {
  if (state.location == "Wasteland") {
    draw_leave_captions(list, cat("Run [", state.chance_to_runaway, "%]"), "...", 0.7);
  } else {
    draw_leave_captions(list, cat("Escape [", state.chance_to_runaway, "%]"), state.location);
  }
}

}  // namespace

void add_fight_display(Game& game) {
  const GameState& state = game.state;
  // Danger begins below a third: with a maximum of 30, health 9 gives 27 and flashes, while health
  // 10 gives 30 and does not.
  add_bar(game, {.area = monster_health_area,
                 .fill = [&state] { return share(state.monster_health, state.monster_max_health); },
                 .colour = blood,
                 .opacity = steady(0.6),
                 .track = steady(0.15),
                 .danger = [&state] { return state.monster_health * 3 < state.monster_max_health; },
                 .flash = {.value = 0.3, .low = 0.15, .high = 0.3, .step = 0.04},
                 .layer = layers::over_pictures});
  // The frame is chosen once, at the opening, while the captions test the location on each draw.
  add_sprite(game, {.sheet = pictures::runaway_icon,
                    .frame = state.location == "Wasteland" ? 1 : 0,
                    .at = leave_area.centre(),
                    .opacity = leave_icon_pulse});
  for (const EquipmentKind role : weapon_roles) game.stage.add<WeaponPanel>(game, role);
  game.stage.on_draw(layers::texts, [&state](DrawList& list) {
    draw_monster_texts(state, list);
    draw_grenade(state, list);
    draw_run_captions(state, list);
  });
}

}  // namespace orvane
