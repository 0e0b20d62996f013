/*
 * Runs the fight screen: it turns presses into calls on the exchange functions and plays their
 * results out over time. An attack is decided at the press, shown round by round on timers and
 * closed by finish_exchange, which reopens input, sends the opponent off or leaves the field to a
 * pending victory or death. A grenade takes the same path with a single delay. A run ends in
 * escape or fail_to_escape instead. The delayed steps of an attack or a grenade hold a reference
 * to the pressed button, which must still exist when they run.
 */
#include <utility>

#include "combat/exchange.h"
#include "combat/screens/fight_display.h"
#include "combat/screens/hit_effects.h"
#include "combat/screens/notices.h"
#include "combat/screens/screens.h"
#include "core/music.h"
#include "explore/leave.h"
#include "explore/screens/leave_button.h"
#include "explore/screens/screens.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/input_lock.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// Acts in the frame of the press and in silence. Input stays closed until the exchange is over.
constexpr ButtonFamily fight_action{.sound = std::nullopt};

constexpr int frames_between_rounds = 5;
constexpr double pressed_opacity = 0.3;
constexpr double opacity_after_exchange = 0.08;

Pulse action_pulse(Game& game, double low, double high) {
  return {.value = game.looks.pick({0.08, 0.09, 0.1}), .low = low, .high = high, .step = 0.0005};
}

void finish_exchange(Game& game, Button& pressed) {
  pressed.options.opacity.value = opacity_after_exchange;
  const Standoff standoff = end_exchange(game);
  // For Standoff::decided neither branch runs and input stays closed, because check_death_state
  // has already set up the outcome that follows.
  if (standoff == Standoff::goes_on) button_state(game);
  if (standoff == Standoff::opponent_flees) {
    fade_out(game);
    game.stage.after(alarm_scene, [&game] { let_opponent_go(game); });
  }
}

// Stands on the stage for about as long as a flamethrower or a chainsaw is heard, so that the next round does not cut
// it off.
class Roar : public Element {
 public:
  Roar() : end_(*this, [this] { remove(); }) { end_.set(seconds(1.2)); }

 private:
  Timer end_;
};

void play_report(Game& game, const Weapon& fired) {
  const Sound report = game.looks.pick(fired.attack_sfx);
  if (report == s_flamethrower || report == s_chainsaw) {
    // Rounds of a burst come 5 frames apart, inside the 1.2 seconds, so the first sets off the
    // sound and the next ones leave it running.
    if (game.stage.find<Roar>() != nullptr) return;
    game.stage.add<Roar>();
  }
  game.play_anew(report);
}

// A weapon with ammunition, after a round has left it.
void show_discharge(Game& game, const Attack& attack) {
  const std::string_view name = attack.weapon->id;
  const Arm& arm = arm_of(game.state, attack.role);
  // A chainsaw flashes only on a hit; other weapons with ammunition flash on a miss too.
  if (attack.lands || name != "Chainsaw") show_flash(game);
  if (arm.ammo_clip > 0 && is_one_of(name, {"Combat Shotgun", "Assault Launcher"})) game.play(s_shotgun_pump);
  if (arm.ammo_clip > 0 && name == "Lever Rifle") game.play(s_reload_cocking);
  if (arm.ammo > 0) return;
  no_ammo_notification(game, weapon_centre(attack.role));
  if (attack.role == EquipmentKind::mainarm) game.play(s_ping);
}

void show_round(Game& game, const Attack& attack, bool hit) {
  play_report(game, *attack.weapon);
  if (attack.weapon->ammunition != nullptr) show_discharge(game, attack);
  if (hit) {
    show_hit(game, attack.weapon->effect);
    game.play(game.looks.pick(attack.weapon->hit_sfx));
  } else {
    game.play_anew(game.looks.pick(attack.weapon->miss_sfx));
  }
}

void play_rounds(Game& game, Button& pressed, Attack attack, int delay) {
  // The lambda keeps its own copy of the attack, mutable so that fire_round can update it. While
  // ammo_consume is still above zero the updated copy goes into a new timer: if each round takes
  // one, a burst of three fires at the click delay, then 5 and 10 frames later. end_attack and
  // finish_exchange run once, after the last.
  game.stage.after(delay, [&game, &pressed, attack]() mutable {
    const bool hit = fire_round(game, attack);
    show_round(game, attack, hit);
    if (attack.ammo_consume > 0) return play_rounds(game, pressed, attack, frames_between_rounds);
    if (end_attack(game, attack)) weapon_break_notification(game, weapon_centre(attack.role));
    finish_exchange(game, pressed);
  });
}

void press_attack(Game& game, Button& pressed, EquipmentKind role) {
  const Weapon& in_hand = *armed_weapon(game, role).weapon;
  if (in_hand.ammunition != nullptr) game.audio.stop(in_hand.equip_sound);
  // Nothing comes back if the press went into a reload. No round is played and finish_exchange is
  // skipped, so the opponent gets no chance to flee and the bonus for running does not grow.
  if (const std::optional<Attack> attack = attack_with(game, role)) {
    return play_rounds(game, pressed, *attack, button_click_speed);
  }
  game.play(in_hand.equip_sound);
  button_state(game);
}

void add_attack_button(Game& game, EquipmentKind role, Key key, Pulse opacity) {
  Button& button = add_button(game, {.area = centred(weapon_centre(role), {150, 160}),
                                     .family = fight_action,
                                     .key = key,
                                     .opacity = opacity,
                                     .pressed_opacity = pressed_opacity});
  button.options.action = [&game, &button, role] { press_attack(game, button, role); };
}

void press_grenade(Game& game, Button& pressed) {
  show_hit(game, HitEffect::explosion_grenade_screen);
  show_flash(game);
  game.play(game.looks.pick(hit_sfx_c));
  // throw_grenade runs here, in the capture, so the grenade is spent and the hit rolled at the
  // press; the delay holds back only the damage and the end of the exchange.
  game.stage.after(button_click_speed, [&game, &pressed, hits = throw_grenade(game)] {
    if (hits) explode_grenade(game);
    finish_exchange(game, pressed);
  });
}

void add_grenade_button(Game& game) {
  constexpr Rect area = centred(grenade_centre + Vec{0, 11}, {90, 110});
  // It lies over the opponent's picture, which may be bright.
  game.stage.on_draw(layers::over_pictures, [&game, area](DrawList& list) {
    if (game.state.grenade > 0) draw_rect(list, area, background_colour, 0.75);
  });
  Button& button = add_button(game, {.area = area,
                                     .family = fight_action,
                                     .key = Key::q,
                                     .opacity = action_pulse(game, 0.08, 0.12),
                                     .pressed_opacity = pressed_opacity,
                                     .layer = layers::over_pictures,
                                     .shown = [&game] { return game.state.grenade > 0; }});
  button.options.action = [&game, &button] { press_grenade(game, button); };
}

void press_run(Game& game) {
  fade_out(game);
  run(game);
  // The attempt is likewise rolled at the press; what comes of it waits for the fade.
  game.stage.after(alarm_scene, [&game, away = try_to_run(game)] { away ? escape(game) : fail_to_escape(game); });
}

void add_runaway_button(Game& game) {
  add_leave_plate(game, fight_action).options.action = [&game] { press_run(game); };
  // Reads and clears the flag in one step, so that it is announced once.
  if (std::exchange(game.state.player_fail_to_runaway, false)) player_failed_runaway_notification(game);
}

// One fight's music carries on into the next, whoever that is against.
void choose_music(Game& game) {
  if (any_track_playing(game, {m_combat, m_vault, m_mutants})) return;
  const EnemyType type = game.state.enemy_type;
  if (type == EnemyType::machine) return change_track(game, m_vault);
  change_track(game, type == EnemyType::mutant ? m_mutants : m_combat);
}

}  // namespace

void open_fight(Game& game) {
  // Comes first, because it loads the weapons and works out the stats that the buttons and panels
  // show.
  join_battle(game);
  add_music_check(game);
  choose_music(game);

  add_card_view(game);  // its sheet button notices a fight that is already won or lost
  add_attack_button(game, EquipmentKind::sidearm, Key::w, action_pulse(game, 0.05, 0.1));
  add_attack_button(game, EquipmentKind::mainarm, Key::e, action_pulse(game, 0.08, 0.12));
  add_grenade_button(game);
  add_runaway_button(game);
  add_fight_display(game);
  game.stage.on_update([&game] { show_blows(game); });
}

}  // namespace orvane
