/*
 * Follows what comes after a fight: the card and goods a beaten opponent leaves, the roll between
 * death and rescue, and the report of the cause of death. The helpers set the state that a fight
 * would have left and then call the function under test, so most tests never play a blow. Arena
 * gives a maximum of 1000 for health, radiation and sickness, and the expected numbers rest on
 * that. Outcomes that depend on chance are repeated until the wanted one comes or are counted over
 * many rolls.
 */
#include "cards/faction_homes.h"
#include "combat/arena.h"
#include "combat/destiny.h"
#include "combat/opponents.h"
#include "combat/spoils.h"
#include "core/texts.h"

namespace orvane {
namespace {

const std::vector<std::string> no_faults;

// Only the card is set here; missions, goods and flags keep what the test gave them, and they
// decide what the corpse yields.
void defeat(Arena& t, std::string_view opponent) {
  t.state.card = opponent;
  t.call(draw_corps_dead);
}

// Falls on this card, and survives the death roll.
void collapse(Arena& t, std::string_view card, std::string_view destination, int reputation) {
  // old_card names what the character fell to, while card already reads "Death". player_survived
  // overwrites these, so every collapse has to set them afresh.
  t.state.old_card = card;
  t.state.card = "Death";
  t.state.travel_direction = destination;
  t.state.reputation = reputation;
  t.state.player_health = 0;
  t.state.return_to_game = ScreenId::explore;
  t.call(player_survived);
}

void collapse_until_found(Arena& t, std::string_view destination, int reputation) {
  // A stranger may come to the rescue instead of the faction at the destination, so the fall is
  // repeated until that is not the case.
  do {
    collapse(t, "Crate", destination, reputation);
  } while (t.state.old_card == "Stranger");
}

TEST(Spoils, EveryOpponentLeavesACardThatFitsAndHasAKillerLine) {
  Arena t;
  t.state.attack_after_mugging = 0;
  t.state.npc_sell_item = "First Aid Kit";
  for (const Opponent& opponent : opponents()) {
    if (opponent.remains == Remains::unknown) continue;
    // With three givers asking for the same opponent, the mission texts are on the card too when
    // its layout is checked.
    for (const Giver giver : {Giver::tribe, Giver::rangers, Giver::hashins}) t.state.mission[giver].quest = opponent.id;
    defeat(t, opponent.id);
    t.frames(1);
    EXPECT_EQ(t.screen(), ScreenId::explore) << opponent.id;
    EXPECT_NE(t.state.card, opponent.id);
    EXPECT_EQ(t.layout_faults(), no_faults) << opponent.id;

    t.state.old_card = opponent.id;
    // The cause of death depends on the screen it happened on; only from the fight screen is the
    // opponent named as the killer.
    t.state.return_to_game = ScreenId::fight;
    t.call(players_dead);
    t.frames(1);
    EXPECT_TRUE(t.state.card_description.starts_with(" ")) << opponent.id;
    EXPECT_EQ(t.layout_faults(), no_faults) << opponent.id;
  }
}

TEST(Spoils, AKillFeedsAndFulfilsOnlyTheMissionThatAskedForIt) {
  Arena t;
  t.state.mission[Giver::tribe].quest = "Drake";
  t.state.mission[Giver::bunker].quest = "Drake Egg";
  // The character starts with 10 rations, so the one from the bird makes 11.
  defeat(t, "Bird");
  EXPECT_EQ(t.state.player_food, 11);
  EXPECT_TRUE(t.state.card_description.ends_with(" [+1] rations.."));
  defeat(t, "Gator");
  EXPECT_FALSE(t.state.mission[Giver::tribe].key_item);
  // One kill serves two missions: the tribe asked for the opponent itself, the bunker for the card
  // it leaves behind.
  defeat(t, "Drake");
  EXPECT_EQ(t.state.card, "Drake Egg");
  EXPECT_TRUE(t.state.mission[Giver::tribe].key_item);
  EXPECT_TRUE(t.state.mission[Giver::bunker].key_item);
  EXPECT_GT(t.state.fuel, 0);
}

TEST(Spoils, ATraderPaysOnceAndCostsReputationWhereABanditDoesNot) {
  Arena t;
  t.state.npc_sell_item = "Rocket";
  t.state.npc_sell_amount = 3;
  // The first round pays three rockets. The second, after a mugging, must add none, so the count
  // stays at 3 both times.
  for (const int mugged : {0, 1}) {
    t.state.attack_after_mugging = mugged;
    defeat(t, "Fueler");
    EXPECT_EQ(t.state.rocket, 3);
  }
  t.state.mission[Giver::rangers].quest = "Punk";
  t.state.bandit_pass = false;
  defeat(t, "Punk");
  EXPECT_EQ(t.state.reputation, -2);
  EXPECT_TRUE(t.state.bandit_pass);
  EXPECT_TRUE(t.state.mission[Giver::rangers].key_item);
  EXPECT_TRUE(t.state.card_description.ends_with("[you decapitated the body]"));
}

TEST(Destiny, DeathGrowsLikelierFromDayThirtyToFifty) {
  for (const auto& [day, share] : {std::pair{29, 0.0}, {40, 11 / 24.0}, {50, 7 / 8.0}}) {
    Arena t;
    t.state.day = day;
    int deaths = 0;
    for (int i = 0; i < 1000; ++i) {
      t.state.old_card = "Punk";
      death_destiny_calculation(t.game);
      deaths += t.game.stage.requested() == ScreenId::death ? 1 : 0;
    }
    // With 1000 rolls, 0.05 is about three standard deviations for a share near one half. For day
    // 29 the tolerance is zero, so a single death fails the test.
    EXPECT_NEAR(deaths / 1000.0, share, share > 0 ? 0.05 : 0) << day;
  }
}

TEST(Destiny, BanditsTakeEverythingButTheLastSlot) {
  Arena t;
  t.equip("Pistol");
  t.state.player_inventory_slot[7].name = "Knife";
  t.state.player_radiation = 9;
  collapse(t, "Thug", "Hub", 0);
  EXPECT_EQ(t.state.old_card, "Robbed");
  EXPECT_EQ(t.state.sidearm.holster.name, "Punch");
  EXPECT_TRUE(t.state.player_inventory_slot[1].empty());
  EXPECT_EQ(t.state.player_inventory_slot[7].name, "Knife");
  EXPECT_EQ(t.state.player_food, 0);
  // A third of the maximum of 1000, rounded up, while the radiation of 9 is halved and rounded
  // down to 4.
  EXPECT_EQ(t.state.player_health, 334);
  EXPECT_EQ(t.state.player_radiation, 4);
}

TEST(Destiny, EveryHomeRevivesAFriendAndLeavesAnEnemyToDie) {
  for (const FactionHome& home : faction_homes()) {
    Arena t;
    collapse_until_found(t, home.id, 0);
    EXPECT_EQ(t.state.card, home.id);
    // A home with a healer restores the full 1000; one without leaves the character at 10.
    EXPECT_EQ(t.state.player_health, home.healer == FactionHome::nobody ? 10 : 1000) << home.id;
    // These three homes turn against a good reputation, the others against a bad one, so the sign
    // that makes an enemy depends on the home.
    collapse_until_found(t, home.id, is_one_of(home.id, {"Bandids", "Hub", "Necronus"}) ? 18 : -20);
    EXPECT_EQ(t.screen(), ScreenId::death) << home.id;
  }
}

TEST(Destiny, TheBunkerChargesAVaultOfThreeDollarsOrMore) {
  // Charge and remainder add up to the vault: 0.24 + 2.76 = 3 and 0.57 + 6.68 = 7.25. The last row
  // lies one cent below the limit and stays whole.
  const struct {
    double vault, left;
    const char* ending;
  } cases[] = {{3, 2.76, " it costs you [ -$0.24 ].."},
               {7.25, 6.68, " it costs you [ -$0.57 ].."},
               {2.99, 2.99, " won't cost you anything.."}};
  for (const auto& c : cases) {
    Arena t;
    t.state.bunker_credit = c.vault;
    collapse_until_found(t, "Bunker", 0);
    EXPECT_NEAR(t.state.bunker_credit, c.left, 1e-6);
    EXPECT_TRUE(t.state.card_description.ends_with(c.ending)) << t.state.card_description;
  }
}

TEST(Destiny, AStrangerWaitsToBeSpokenTo) {
  Arena t;
  for (int i = 0; i < 100 && t.state.old_card != "Stranger"; ++i) collapse(t, "Crate", "Pyramid", 0);
  EXPECT_TRUE(t.state.card_description.starts_with("[rescued..] "));
  // The card now carries the stranger's name, which is why the option text is built from it.
  EXPECT_EQ(t.state.option_text1, "speak to " + t.state.card + "..");
  EXPECT_GE(t.state.player_health, 500);
}

TEST(Death, TheGravestCauseIsReported) {
  // The rows go from several causes at once down to one: sickness outranks radiation, radiation
  // outranks hunger, and in a fight the opponent is blamed even when the food is gone.
  const struct {
    ScreenId where;
    int food, radiation, sickness;
    const char* list;
  } cases[] = {{ScreenId::fight, 0, 1000, 1000, "death virus"},
               {ScreenId::explore, 0, 1000, 0, "death radiation"},
               {ScreenId::explore, 0, 0, 5, "death hunger"},
               {ScreenId::explore, 3, 0, 0, "death poisoning"},
               {ScreenId::fight, 0, 0, 0, "killer Wolf"}};
  for (const auto& c : cases) {
    Arena t;
    t.state.old_card = "Wolf";
    t.state.return_to_game = c.where;
    t.state.player_health = 0;
    t.state.player_food = c.food;
    t.state.player_radiation = c.radiation;
    t.state.player_sickness = c.sickness;
    players_dead(t.game);
    EXPECT_TRUE(t.state.card_description.ends_with(text_list(c.list).front())) << c.list;
  }
}

TEST(Death, ALostFightEndsOnTheTitleWithNewRecords) {
  Arena t;
  t.state.day = 60;
  t.state.bunker_credit = 12.5;
  // Even on day 60 a fall may be survived, so the fight is lost again until death comes, at most
  // 20 times.
  for (int i = 0; i < 20 && t.screen() != ScreenId::death; ++i) {
    t.fight("Bigfoot");
    t.state.player_health = 1;
    // With no chance to escape, pressing r fails and draws a strike, which kills a character with
    // 1 health.
    t.state.chance_to_runaway = 0;
    t.press(Key::r);
    EXPECT_EQ(t.state.player_health, 0);
    t.frames(120);
  }
  ASSERT_EQ(t.screen(), ScreenId::death);
  EXPECT_TRUE(t.shows("[ $11.50 ] available in next adventure.."));
  EXPECT_FALSE(t.shows("REVIVE.."));
  t.press(Key::w);
  EXPECT_TRUE(t.shows("[ 60 ]"));
  EXPECT_FALSE(t.shows("CONTINUE"));
}

}  // namespace
}  // namespace orvane
