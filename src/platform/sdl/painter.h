// Plays a draw list on an SDL renderer, letterboxed and at its real resolution.
#pragma once

#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/repaint.h"
#include "platform/sdl/typesetter.h"
#include "platform/sdl/window_copy.h"

namespace orvane {

class Painter {
 public:
  explicit Painter(const std::string& assets);

  // Starts to decode the list's new pictures, side by side. Needs no renderer, so it can run while the window opens.
  void prepare(const DrawList& list);
  // Always on the same renderer, which must outlive the painter. Keeps the picture, paints anew only what differs
  // from the last list, and readies the picture for the window.
  void paint(SDL_Renderer* renderer, const DrawList& list);
  // Shows the window what was painted last.
  void present();
  // All of the list, straight onto the renderer's target.
  void paint_whole(SDL_Renderer* renderer, const DrawList& list);

  // When the renderer has lost what its targets held, or all of its textures.
  void forget_picture() { planner_.forget_picture(); }
  void lose_textures();
  // When the window has lost what it showed, as when it was covered.
  void show_all() { show_all_ = true; }
  // Whether the picture is kept in the window's own back buffer, and only what changed is shown; or else in a
  // texture, all of which the window is given every frame.
  bool keeps_in_window() const { return in_window_; }

  // A pixel of the last painted frame, in screen units.
  Vec to_units(Vec pixel) const;

 private:
  struct CachedPicture {
    std::future<OwnedSurface> decoding;
    OwnedTexture texture;
    int pixels = 0;
    int last_used = 0;
  };
  struct CachedLine {
    OwnedTexture texture;
    Rect pixels;  // from the text's anchor
  };
  struct CachedText {
    std::vector<CachedLine> lines;
    int last_used = 0;
  };
  // Everything that shapes a text, apart from its place and colour.
  using TextKey = std::tuple<std::string, std::string_view, double, Align, double, double, double>;

  void begin(SDL_Renderer* renderer, const DrawList& list);
  void fit_window();
  bool keep_picture();
  void clear_window();
  bool keep_in_window();
  void paint_changes(const DrawList& list, SDL_Texture* target);
  void paint_everything(const DrawList& list);
  void paint(const DrawList& list, const DrawCommand& command);
  void paint(const DrawPicture& picture);
  void paint(const DrawRect& rect);
  void paint(const DrawLine& line);
  void paint(const DrawText& style, std::string_view text);
  SDL_Texture* texture_of(const DrawPicture& picture);
  std::vector<CachedLine> set_lines(DrawText style, std::string_view text);
  void forget_idle_pictures();

  SDL_Renderer* renderer_ = nullptr;
  std::string assets_;
  Typesetter typesetter_;
  SDL_Point output_{};  // the renderer's size in pixels, as the frame began
  SDL_Rect viewport_{};
  double scale_ = 1;
  int frame_ = 0;
  std::map<std::pair<std::string_view, int>, CachedPicture> pictures_;
  std::map<TextKey, CachedText> texts_;
  OwnedTexture kept_;
  WindowCopy window_copy_;
  bool window_checked_ = false;
  bool in_window_ = false;
  SDL_Point kept_size_{};        // of the window whose back buffer keeps the picture
  std::vector<SDL_Rect> shown_;  // what the window is to be shown of the back buffer, in its pixels
  bool show_all_ = true;
  bool resized_ = false;  // since the last swap
  RepaintPlanner planner_;
  MeasureText measure_;
};

// One frame as a PNG file, twice the screen's units, without a window.
void save_screenshot(const DrawList& list, const std::string& path);

}  // namespace orvane
