/*
 * Turns simple requests into frames of input for the app, or into direct calls on the game
 * followed by settling the stage.
 */
#include "drive/headless_game.h"

namespace orvane {

void HeadlessGame::frames(int count) {
  for (int i = 0; i < count; ++i) app.frame({});
}

void HeadlessGame::key(Key key) {
  Input input;
  input.keys.add(key);
  app.frame(input);
}

void HeadlessGame::hold(Vec at, int count) {
  // Only the first frame counts as a press, so a count of 1 is a click. No frame with the pointer
  // released follows.
  for (int i = 0; i < count; ++i) app.frame({.pointer = at, .pressed = i == 0, .held = true});
}

void HeadlessGame::open(ScreenId screen) {
  call([screen](Game& running) { running.stage.request(screen); });
}

void HeadlessGame::call(const std::function<void(Game&)>& routine) {
  routine(game);
  game.stage.settle();
}

std::vector<DrawnText> HeadlessGame::texts() const {
  std::vector<DrawnText> texts;
  const DrawList& list = app.draw_list();
  for (const DrawCommand& command : list.commands) {
    if (const auto* text = std::get_if<DrawText>(&command))
      texts.push_back({std::string(list.text_of(*text)), text->at});
  }
  return texts;
}

}  // namespace orvane
