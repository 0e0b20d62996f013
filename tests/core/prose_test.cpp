// Makes the game say everything that it can, with the longest inserts, and holds that against the text lists and the
// room on the screen. A list that the code asks for and does not find throws on the way.
#include <algorithm>
#include <functional>
#include <set>

#include "cards/card.h"
#include "cards/card_family.h"
#include "cards/faction_homes.h"
#include "cards/persons.h"
#include "character/classes.h"
#include "combat/destiny.h"
#include "combat/opponents.h"
#include "combat/screens/notices.h"
#include "combat/spoils.h"
#include "core/goods.h"
#include "core/texts.h"
#include "effects/card_effect.h"
#include "effects/talk.h"
#include "engine/strings.h"
#include "support/test_game.h"
#include "travel/mission_texts.h"
#include "travel/missions.h"
#include "travel/regions.h"
#include "ui/style.h"

namespace orvane {
namespace {

using Texts = std::set<std::string>;

// Gives every number at least three figures. Digits are all of one width, so they all become the same one.
std::string with_long_numbers(std::string_view text) {
  constexpr std::string_view digits = "0123456789";
  std::string result;
  for (std::size_t start = text.find_first_of(digits); start != text.npos; start = text.find_first_of(digits)) {
    const std::size_t end = std::min(text.find_first_not_of(digits, start), text.size());
    result.append(text.substr(0, start)).append(std::max<std::size_t>(end - start, 3), '8');
    text.remove_prefix(end);
  }
  return result.append(text);
}

class Prose : public testing::Test, public TestGame {
 protected:
  Prose() {
    give_character();
    state.player_name = "W" + std::string(name_length - 1, 'm');
    state.location = "Apartment Building";
    state.bunker_credit = 1888.88;
    state.player_hacking = 30;
    start_ = state;
  }

  // Plays a scene over and over, until it has long had nothing new to say.
  void exhaust(Texts& texts, const std::function<std::string()>& scene) {
    Texts said;
    for (std::size_t stale = 0; stale < std::min<std::size_t>(60 * (said.size() + 1), 15000); ++stale) {
      state = start_;
      if (said.insert(with_long_numbers(scene())).second) stale = 0;
    }
    texts.merge(said);
  }

  void hear_cards() {
    for (const std::string_view id : all_card_ids()) {
      if (id != "Death") exhaust(cards, [&] { return meet(id); });
    }
    for (const FactionHome& home : faction_homes()) {
      exhaust(cards, [&] {
        state.card = home.id;
        faction_talk(game);
        return state.card_description;
      });
    }
  }

  // One card of each kind whose options are answered on the card itself.
  void hear_outcomes() {
    for (const char* id : {"Scavenger", "Thug", "Healer", "Dogtron", "Computer", "Electronic Vending Machine",
                           "Machine", "Security Door", "Electronic Safe", "Phone Both", "Got Away"}) {
      exhaust(cards, [&] { return choose(id); });
    }
  }

  void hear_fights() {
    for (const Opponent& opponent : opponents()) {
      if (opponent.remains == Remains::unknown) continue;
      exhaust(deaths, [&] { return die(opponent.id); });
      // The persons of a family leave the same things behind.
      if (is_person(opponent.id) && !is_one_of(opponent.id, {"Scavenger", "Thug", "Healer"})) continue;
      exhaust(cards, [&] { return defeat(opponent.id); });
    }
    exhaust(deaths, [&] { return waste_away(); });
    exhaust(deaths, [&] { return be_found(ScreenId::death); });
    exhaust(cards, [&] { return be_found(ScreenId::explore); });
    exhaust(quips, [&] { return fail_to_run(); });
  }

  void hear_other_screens() {
    for (int number = 1; number <= class_count; ++number) {
      character_pick(game, number);
      elsewhere.insert(state.player_background);
    }
    exhaust(elsewhere, [&] { return report_to(game.random.pick(faction_homes())); });
    for (const Region& region : destination_list()) {
      for (const int level : {1, 9}) {
        state.player_level = level;
        state.card = region.id;
        enter(ScreenId::travel_destination);
        for (const DrawnText& drawn : texts()) elsewhere.insert(drawn.text);
      }
    }
    hear_save_news();
  }

  // With the longest name the game keeps a file under, and a long answer of the system to a read.
  void hear_save_news() {
    const std::string kept_as = "save_character_new_system.ini.damaged-99";
    const std::string why = "Transport endpoint is not connected";
    for (const char* file :
         {"save_character_new_system.ini", "saved_score.ini", "save_dead.ini", "character_name.ini", "sound.ini"}) {
      for (const StorageNews news :
           {StorageNews::cannot_save, StorageNews::saving_again, StorageNews::damaged, StorageNews::damaged_left,
            StorageNews::unreadable, StorageNews::in_use, StorageNews::kept_with}) {
        game.storage.news().push_back({.news = news, .file = file, .kept_as = kept_as, .why = why});
        enter(ScreenId::start_game);
        for (const DrawnText& drawn : texts()) elsewhere.insert(drawn.text);
        EXPECT_EQ(layout_faults(), std::vector<std::string>()) << file;
        // The plate holds four lines under its heading.
        for (const DrawnText& drawn : texts()) EXPECT_LE(wrapped_lines(fonts::description_small, drawn.text, 350), 4);
        game.storage.news().clear();
      }
    }
    for (bool* said : {&files.in_use, &files.unreachable}) {
      *said = true;
      enter(ScreenId::start_game);
      for (const DrawnText& drawn : texts()) elsewhere.insert(drawn.text);
      EXPECT_EQ(layout_faults(), std::vector<std::string>());
      *said = false;
    }
  }

  Texts cards;
  Texts deaths;
  Texts quips;
  Texts elsewhere;  // the tests of those screens see that they fit

 private:
  bool toss() { return game.random.one_in(2); }

  std::string meet(std::string_view id) {
    Random& random = game.random;
    state.player_health -= random.roll(0, 1);
    state.reputation = random.pick({-30, 0, 0, 20});
    state.locker_description = random.roll(0, 1);
    state.old_card = random.pick({"Thug", "Wolf", "Confused", "Robbed", "Stranger"});
    state.travel_direction = toss() ? "Diablo Canyon" : "Hub";
    if (toss()) state.bunker_credit = 0;
    state.player_food = 0;
    state.tools = is_person(id) ? 0 : 1;  // a bandit must sometimes find nothing
    if (!random.one_in(4)) state.*random.pick({goods::cell, goods::first_aid}) = 888;
    const char* target = random.pick({"0", "Experimental Drug", "Settlement", "Neural Net CPU"});
    for (Mission& mission : state.mission) mission = {.quest = target, .key_item = toss()};
    show_card(game, id);
    return state.card_type == CardType::armour ? state.armor_found : state.card_description;
  }

  std::string choose(std::string_view id) {
    meet(id);
    if (!state.option1 && !state.option2) return "";
    if (id != "Healer") state.old_card = "Wolf";  // other rescuers would only begin the meeting again
    state.card_description.clear();
    state.player_option1 = state.option1 && toss();
    state.player_option2 = state.option2;
    if (toss()) state.*goods::cell = state.*goods::first_aid = 0;  // what was asked for cannot be paid
    card_effect(game);
    return state.card == id || state.card == "No Trace" ? state.card_description : "";
  }

  std::string defeat(std::string_view id) {
    state.card = id;
    state.attack_after_mugging = 0;
    state.npc_sell_item = "First Aid Kit";
    state.npc_sell_amount = state.cell = 888;
    for (const Giver giver : {Giver::tribe, Giver::rangers, Giver::hashins}) state.mission[giver].quest = id;
    draw_corps_dead(game);
    return state.card_description;
  }

  std::string fail_to_run() {
    open(ScreenId::credits);  // any screen will do, to take the last quip away
    player_failed_runaway_notification(game);
    frames(1);
    return texts().back().text;
  }

  std::string die(std::string_view killer) {
    state.old_card = killer;
    state.return_to_game = ScreenId::fight;
    players_dead(game);
    return state.card_description;
  }

  std::string waste_away() {
    state.player_health = 0;
    state.player_food = game.random.roll(0, 1);
    if (toss()) state.player_radiation = state.player_max_radiation;
    if (toss()) state.player_sickness = state.player_max_sickness;
    players_dead(game);
    return state.card_description;
  }

  // What is said to a survivor who ends up on that screen.
  std::string be_found(ScreenId screen) {
    do {
      state.old_card = "Wolf";
      state.travel_direction = game.random.pick(faction_homes()).id;
      state.reputation = game.random.pick({-30, 0, 20});
      player_survived(game);
    } while (game.stage.requested() != screen);
    return state.card_description;
  }

  std::string report_to(const FactionHome& home) {
    state.card = home.id;
    state.information = game.random.roll(0, 1);
    const std::string receiver(game.random.pick(mission_targets(Giver::outpost)));
    state.mission[Giver::outpost] = {.quest = receiver, .key_item = true};
    if (home.giver) state.mission[*home.giver] = {.quest = toss() ? "Hub" : "Skull", .key_item = toss()};
    return toss() ? offer_text(state) : payment_text(state);
  }

  GameState start_;
};

// Whether the stretches between the line's inserts were all said.
bool was_said(std::string_view line, const std::string& everything) {
  const std::size_t insert = line.find('{');
  if (everything.find(line.substr(0, insert)) == std::string::npos) return false;
  return insert == std::string_view::npos || was_said(line.substr(line.find('}') + 1), everything);
}

TEST_F(Prose, EveryLineIsSaidAndFitsItsRoom) {
  hear_cards();
  hear_outcomes();
  hear_fights();
  hear_other_screens();

  for (const std::string& text : cards) EXPECT_LE(wrapped_lines(fonts::description, text, 370), 3) << text;
  for (const std::string& text : deaths) {
    EXPECT_LE(wrapped_lines(fonts::description, "Day 888, " + text, 370), 5) << text;
  }
  for (const std::string& text : quips) EXPECT_LE(text_width(notice_text.font, text), 196) << text;

  std::string everything;
  for (const Texts* texts : {&cards, &deaths, &quips, &elsewhere}) {
    for (const std::string& text : *texts) {
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      everything += with_long_numbers(text) + '\n';
    }
  }
  for (const auto& [name, lines] : text_lists()) {
    for (const std::string& line : lines) {
      EXPECT_TRUE(was_said(with_long_numbers(line), everything)) << "never said: [" << name << "] " << line;
    }
  }
}

}  // namespace
}  // namespace orvane
