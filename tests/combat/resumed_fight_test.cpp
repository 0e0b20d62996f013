#include "combat/arena.h"
#include "combat/destiny.h"
#include "combat/exchange.h"
#include "encounters/draw.h"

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

TEST(ResumedFight, AWeaponPutOnSinceTheFightBeganFiresOnlyWhatItLoadsItself) {
  const struct {
    std::string_view road, opponent;
    void (*leave)(Meetings&);
  } roads[] = {
      {"a creature tracked down", "Hound", flees},
      {"a trader tracked down", "Fueler", flees},
      {"a bandit tracked down", "Thug", flees},
      {"a guide tracked down", "Explorer", flees},
      {"a healer tracked down", "Healer", flees},
      {"a Dogtron found again and attacked", "Dogtron", flees},
      {"a stranger's rescue, then a mugging", "Hound", falls},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    Meetings t;
    t.meet(road.opponent);
    ASSERT_EQ(t.screen(), ScreenId::fight);
    ASSERT_EQ(std::pair(t.state.sidearm.ammo_clip, t.state.mainarm.ammo_clip), std::pair(15, 28));
    road.leave(t);
    ASSERT_EQ(t.screen(), ScreenId::explore);
    t.put_on_the_others();

    // Tracking down; a Dogtron is only found, and a rescuer is spoken to first.
    t.press(Key::w);
    if (t.screen() == ScreenId::explore) t.press(Key::e);
    ASSERT_EQ(t.screen(), ScreenId::fight);
    EXPECT_TRUE(t.state.battle) << "no draw came between, so the fight goes on without its free reload";
    EXPECT_TRUE(t.shows("0/ 20 x 9mm"));
    EXPECT_TRUE(t.shows("Kick")) << "a Bazooka without rockets is no weapon";

    t.press(Key::w);
    EXPECT_EQ(t.state.sidearm.ammo_clip, 7) << "the first press loads the Pistol";
    EXPECT_EQ(t.state.mm9, 20);
    t.press(Key::e);
    EXPECT_EQ(t.state.mainarm.ammo_clip, 0);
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
