/*
 * Plays the game by random presses and looks for faults after each frame. play calls act until its
 * frames are used up or a fault is set; act chooses an input and hands it to frame, which advances
 * the game, notes what it showed and checks it. A fault is never cleared: from then on frame does
 * nothing, and each further play fails at once with the same message.
 */
#include "endurance/random_player.h"

#include "app/screen_table.h"
#include "core/goods.h"
#include "engine/strings.h"
#include "items/catalogue.h"
#include "ui/input_lock.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

constexpr Vec continue_button{200, 448};

// Slot 0 means equipped from no slot, which is right only for the name passed as nothing, such as
// "Punch" for the sidearm. Any other slot must exist and hold the same name at the same condition,
// since the record and the backpack each keep their own. An empty result means no fault.
std::string equipment_fault(const GameState& state, const EquipmentRecord& record, std::string_view nothing) {
  if (record.slot == 0) return record.name == nothing ? "" : record.name + " is equipped from no slot";
  if (!state.player_inventory_slot.has(record.slot))
    return record.name + " is equipped from a slot that does not exist";
  const BackpackSlot& slot = state.player_inventory_slot[record.slot];
  if (slot.name == record.name && slot.condition == record.condition) return "";
  return cat(record.name, " at ", record.condition, " is equipped from a slot with ", slot.name, " at ",
             slot.condition);
}

// What is wrong with a state between two actions; nothing when all is well.
std::string state_fault(const GameState& state) {
  for (const BackpackSlot& slot : state.player_inventory_slot) {
    if (!slot.empty() && (find_item(slot.name) == nullptr || slot.condition < 1)) {
      return cat("a slot holds ", slot.name, " at ", slot.condition);
    }
  }
  for (const Good good : goods::all) {
    if (state.*good < 0) return "a count of goods is negative";
  }
  if (state.bunker_credit < 0) return "the vault is negative";
  // The three results are joined, so the state is sound only if all are empty, and two faults
  // share one message.
  return equipment_fault(state, state.player_armor, "-") + equipment_fault(state, state.sidearm.holster, "Punch") +
         equipment_fault(state, state.mainarm.holster, "Kick");
}

}  // namespace

// The presses come from a generator of their own, with another seed than the game gets: settings
// with seed 23 give it 720.
RandomPlayer::RandomPlayer(Settings settings, MemoryFiles files)
    : settings_(settings),
      run_(std::make_unique<TestGame>(settings, std::move(files))),
      whim_(settings.seed * 31 + 7) {}

void RandomPlayer::frame(const Input& input) {
  if (!fault_.empty()) return;
  ++frames_played_;
  // Read before the game advances, so that the lines below can tell input closing from input
  // opening in this frame.
  const bool was_open = input_open(run_->game);
  const DrawList& list = run_->app.frame(input);
  if (watch) watch(list);
  for (const DrawCommand& command : list.commands) {
    const auto* picture = std::get_if<DrawPicture>(&command);
    // Only every eighth frame is sampled, so a picture that shows for fewer than eight frames can
    // go unrecorded.
    if (picture != nullptr && frames_played_ % 8 == 0) pictures_seen.emplace(picture->sheet, picture->frame);
  }
  run_->platform.started_sounds.clear();
  screens_seen.insert(run_->screen());

  const bool open = input_open(run_->game);
  // Input that closes during a frame is the sign that a button took the press. The state is judged
  // when input opens again, as it may be half changed while the action still runs.
  if (was_open && !open) ++actions_taken;
  if (open && !was_open && expects_sound_state) fault_ = state_fault(run_->state);
  frames_locked_ = open ? 0 : frames_locked_ + 1;
  if (frames_locked_ > seconds(10)) fault_ = "input stays locked";
  // Three seconds is longer than any wait of the game's own. Only a damaged game may need the watchdog.
  if (frames_faded_out(run_->game) > seconds(expects_sound_state ? 3 : 10)) fault_ = "the screen stays black";
  // After a quit the game starts again from the files it left. The new run is complete before the
  // assignment destroys the old one, so its files can still be read here. A reference taken from
  // run() earlier does not outlive this line.
  if (run_->platform.has_quit) run_ = std::make_unique<TestGame>(settings_, run_->files);
}

void RandomPlayer::act() {
  using enum Key;
  const bool on_title = run_->screen() == ScreenId::start_game;
  if (on_title && run_->state.player_dead == Life::in_progress && whim_.chance(90)) {
    // Mostly back into the same life, or none would last.
    frame({.pointer = continue_button, .pressed = true, .held = true});
  } else if (whim_.chance(55)) {
    Input input;
    // Repeated keys weigh the choice: w fills four of the seventeen entries, e and r three each.
    input.keys.add(whim_.pick({w, w, w, w, e, e, e, r, r, r, q, t, y, u, i, p, escape}));
    frame(input);
  } else {
    const Vec at{static_cast<double>(whim_.roll(0, 399)), static_cast<double>(whim_.roll(0, 599))};
    // About one press in twenty is held, for 2 to 60 frames. Only its first frame counts as
    // pressed, the rest as held.
    const int held = whim_.one_in(20) ? whim_.roll(2, 60) : 1;
    for (int n = 0; n < held; ++n) frame({.pointer = at, .pressed = n == 0, .held = true});
  }
  for (int pause = whim_.roll(0, 4); pause > 0; --pause) frame({});
}

// The frame count is a target, not a limit, because act finishes what it began. A press held for
// 60 frames with a pause of 4, begun one frame before the end, runs 63 frames over.
testing::AssertionResult RandomPlayer::play(int frames) {
  for (const int end = frames_played_ + frames; frames_played_ < end && fault_.empty();) act();
  if (fault_.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fault_ << ": seed " << settings_.seed << " on "
                                     << build_names[static_cast<int>(settings_.platform)] << ", frame "
                                     << frames_played_ << ", screen " << screen_numbered(run_->screen()).id << ", card "
                                     << run_->state.card << " after " << run_->state.old_card;
}

// Drives the run directly and not through frame, so these frames are neither checked nor counted,
// and the press does not add to actions_taken.
bool RandomPlayer::continue_game() {
  run_->frames(7);
  if (!run_->shows("CONTINUE")) return false;
  run_->click(continue_button);
  run_->frames(7);
  return true;
}

}  // namespace orvane
