#include "combat/arena.h"
#include "combat/destiny.h"
#include "combat/exchange.h"
#include "encounters/draw.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// A sturdy character with two loaded guns in hand, and two others in the backpack to be put on between meetings.
class Meetings : public Arena {
 public:
  Meetings() {
    equip("Auto Pistol");
    equip("Machine Rifle");
    carry(4, "Pistol");
    carry(5, "Bazooka");
    state.mm9 = 20;
    state.cal762 = 60;
    state.rocket = 0;
    state.player_camping = 48;    // tracking never fails
    state.player_speech = -1000;  // and a mugging always turns into a fight
  }

  void carry(int slot, const char* item) { state.player_inventory_slot[slot] = {item, 5}; }

  // As after an encounter draw: a creature's card opens the fight, a person or a Dogtron has to be attacked.
  void meet(std::string_view opponent) {
    state.battle = false;
    call([opponent](Game& running) { show_card(running, opponent); });
    wait();
    if (screen() == ScreenId::explore) press(Key::e);
  }

  // The Pistol, whose clip holds seven, and the Bazooka, for which there is no rocket.
  void put_on_the_others() {
    enter(ScreenId::equipment_inventory);
    press(Key::r);
    press(Key::t);
    ASSERT_EQ(state.sidearm.holster.name, "Pistol");
    ASSERT_EQ(state.mainarm.holster.name, "Bazooka");
    press(Key::i);
  }

  // The Auto Pistol off and on again, in the slot that it never left.
  void put_the_pistol_back() {
    enter(ScreenId::equipment_inventory);
    press(Key::w);
    ASSERT_EQ(state.sidearm.holster.name, "Punch");
    press(Key::w);
    ASSERT_EQ(state.sidearm.holster.name, "Auto Pistol");
    press(Key::i);
  }

  // Tracking down; a Dogtron is only found, and a rescuer is spoken to first.
  void track() {
    press(Key::w);
    if (screen() == ScreenId::explore) press(Key::e);
  }

  // On the road, a card that never shows leaves the screen black until the watchdog deals another; which goes
  // on until it deals a creature.
  void wait_for_the_watchdog() {
    state.days_arrival = 1000;
    for (int i = 0; i < 100 && screen() != ScreenId::fight; ++i) {
      state.card = "No Trace";
      enter(ScreenId::explore);
      fade_out(game);
      frames(seconds(3.5) + 1);
      wait();
    }
  }
};

void flees(Meetings& t) {
  t.call(let_opponent_go);
  t.wait();
}

// Lost, and woken up by a passer-by, whose mugging goes wrong.
void falls(Meetings& t) {
  for (int i = 0; i < 200 && t.state.old_card != "Stranger"; ++i) {
    t.state.old_card = "Hound";
    t.state.card = "Death";
    t.state.player_health = 0;
    t.state.travel_direction = "Pyramid";
    t.call(player_survived);
  }
  ASSERT_EQ(t.state.old_card, "Stranger");
  t.wait();
}

// For each change of gear between the fights: what the sidearm's first press loads, what the main arm shows, and
// its clip before and after its first press.
struct Change {
  void (Meetings::*make)();
  int sidearm_loads;
  std::string_view main_arm;
  int main_clip, main_clip_fired;
};
// A Bazooka without rockets is no weapon; the Machine Rifle, never taken off, still holds its rounds and fires four.
constexpr Change the_others{&Meetings::put_on_the_others, 7, "Kick", 0, 0};
constexpr Change the_pistol_again{&Meetings::put_the_pistol_back, 15, "Machine Rifle", 28, 24};

TEST(ResumedFight, AWeaponPutOnSinceTheFightBeganFiresOnlyWhatItLoadsItself) {
  const struct {
    std::string_view road, opponent;
    void (*leave)(Meetings&);
    Change change;
    void (Meetings::*come_back)();
  } roads[] = {
      {"a creature tracked down", "Hound", flees, the_others, &Meetings::track},
      {"a trader tracked down", "Fueler", flees, the_others, &Meetings::track},
      {"a bandit tracked down", "Thug", flees, the_others, &Meetings::track},
      {"a guide tracked down", "Explorer", flees, the_others, &Meetings::track},
      {"a healer tracked down", "Healer", flees, the_others, &Meetings::track},
      {"a Dogtron found again and attacked", "Dogtron", flees, the_others, &Meetings::track},
      {"a stranger's rescue, then a mugging", "Hound", falls, the_others, &Meetings::track},
      {"a creature dealt to a black screen", "Hound", flees, the_others, &Meetings::wait_for_the_watchdog},
      {"the same pistol off and on, then tracked", "Hound", flees, the_pistol_again, &Meetings::track},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    Meetings t;
    t.meet(road.opponent);
    ASSERT_EQ(t.screen(), ScreenId::fight);
    ASSERT_EQ(std::pair(t.state.sidearm.ammo_clip, t.state.mainarm.ammo_clip), std::pair(15, 28));
    road.leave(t);
    ASSERT_EQ(t.screen(), ScreenId::explore);
    (t.*road.change.make)();

    (t.*road.come_back)();
    ASSERT_EQ(t.screen(), ScreenId::fight);
    EXPECT_TRUE(t.state.battle) << "no draw came between, so the fight goes on without its free reload";
    EXPECT_TRUE(t.shows("0/ 20 x 9mm"));
    EXPECT_TRUE(t.shows(road.change.main_arm));
    EXPECT_EQ(t.state.mainarm.ammo_clip, road.change.main_clip);

    t.press(Key::w);
    EXPECT_EQ(t.state.sidearm.ammo_clip, road.change.sidearm_loads) << "the first press loads the sidearm";
    EXPECT_EQ(t.state.mm9, 20);
    t.press(Key::e);
    EXPECT_EQ(t.state.mainarm.ammo_clip, road.change.main_clip_fired);
    EXPECT_EQ(t.state.rocket, 0);
  }
}

TEST(ResumedFight, AfterADrawBothWeaponsStartLoadedAndASwitchLoadsAtOnce) {
  Meetings t;
  t.put_on_the_others();
  t.state.rocket = 3;
  t.state.location = "House";
  for (int i = 0; i < 500 && t.screen() != ScreenId::fight; ++i) {
    t.call(draw_random_encounter);
    t.wait();
  }
  ASSERT_EQ(t.screen(), ScreenId::fight);
  EXPECT_EQ(std::pair(t.state.sidearm.ammo_clip, t.state.mainarm.ammo_clip), std::pair(7, 1));

  t.enter(ScreenId::equipment_inventory);
  t.press(Key::w);
  EXPECT_EQ(t.screen(), ScreenId::fight);
  EXPECT_EQ(t.state.sidearm.holster.name, "Auto Pistol");
  EXPECT_EQ(t.state.sidearm.ammo_clip, 15);
}

}  // namespace
}  // namespace orvane
