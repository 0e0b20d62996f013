/*
 * Puts a line of text on the stage for a set number of frames. The public functions choose the
 * words and the place and hand them to announce, which takes down the rival notice before it adds
 * the new one, because rivals share a place: the two weapon notices above a button, the armour and
 * failed-run notices under the opponent.
 */
#include "combat/screens/notices.h"

#include "core/sounds.h"
#include "core/texts.h"
#include "engine/strings.h"
#include "ui/layers.h"

namespace orvane {
namespace {

enum class Mishap { weapon_break, no_ammo, armor_break, failed_run };

// Here y grows downwards: a button at 280, 425 gets its notice at 280, 335.
constexpr Vec above_button{0, -90};
constexpr Vec under_opponent{200, 320};
constexpr double room_beside_grenade = 196;

constexpr int break_frames = 150;
constexpr int quip_frames = 300;

constexpr std::string_view weapon_breaks[] = {"broke !..", "ruined !..",    "snapped !..",
                                              "torn !..",  "shattered !..", "destroyed !.."};
// These begin with a space because they follow the armour's name: "Vest" becomes "Vest torn !..".
// The weapon phrases stand alone.
constexpr std::string_view armor_breaks[] = {" broke !..", " ruined !..", " torn !..", " shredded !..",
                                             " destroyed !.."};

// Each kind is a type of its own, by which its rival finds it on the stage.
template <Mishap Kind>
class FightNotice : public Element {
 public:
  FightNotice(std::string_view text, Vec at, int frames)
      : Element(layers::notices), text_(text), at_(at), life_(*this, [this] { remove(); }) {
    life_.set(frames);
  }
  void draw(DrawList& list) const override { draw_text(list, text_, at_, notice_text.within(room_beside_grenade)); }

 private:
  // A copy of its own, since a caller may pass a view of a string built just for the call, which
  // is gone before the first draw.
  std::string text_;
  Vec at_;
  Timer life_;
};

template <Mishap Kind, Mishap Rival>
void announce(Game& game, std::string_view text, Vec at, int frames) {
  game.stage.remove_all<FightNotice<Rival>>();
  game.stage.add<FightNotice<Kind>>(text, at, frames);
  // Running out of ammunition makes the breaking sound too; only a failed run is silent.
  if (Kind != Mishap::failed_run) game.play(s_armor_weapon_break);
}

}  // namespace

void weapon_break_notification(Game& game, Vec button) {
  announce<Mishap::weapon_break, Mishap::no_ammo>(game, game.looks.pick(weapon_breaks), button + above_button,
                                                  break_frames);
}

void no_ammo_notification(Game& game, Vec button) {
  announce<Mishap::no_ammo, Mishap::weapon_break>(game, "no ammo !..", button + above_button, break_frames);
}

void armor_break_notification(Game& game, std::string_view armor) {
  announce<Mishap::armor_break, Mishap::failed_run>(game, cat(armor, game.looks.pick(armor_breaks)), under_opponent,
                                                    break_frames);
}

void player_failed_runaway_notification(Game& game) {
  announce<Mishap::failed_run, Mishap::armor_break>(game, pick_text(game.looks, "fight quips"), under_opponent,
                                                    quip_frames);
}

}  // namespace orvane
