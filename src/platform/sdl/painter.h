// Plays a draw list on an SDL renderer, letterboxed and at its real resolution.
#pragma once

#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/repaint.h"
#include "platform/sdl/kept_picture.h"
#include "platform/sdl/typesetter.h"

namespace orvane {

class Painter {
 public:
  // The window as the X server has it must outlive the painter; it need not be open until the first frame, and
  // never opens where there is no window on X. Tests may keep the picture out of the window, as on a graphics card.
  Painter(const std::string& assets, const XWindow& server, bool may_keep_in_window = true);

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
  void forget_picture() { kept_.lose(); }
  void lose_textures();
  // When the window has lost what it showed, as when it was covered.
  void show_all() { kept_.show_all(); }
  // When the window may have a new size on the server, or soon will.
  void may_change_size() { kept_.may_change_size(); }
  // Whether the last frame kept the picture in the window's own back buffer, and showed only what changed; or else
  // in a texture, all of which the window is given every frame, or nowhere.
  KeptPicture::Place kept_in() const { return kept_.place(); }

  // Before the first frame: puts the screen on the renderer's window as it is now, as a frame would.
  void fit(SDL_Renderer* renderer);
  // A pixel of the last painted frame, in screen units, and back.
  Vec to_units(Vec pixel) const;
  Vec to_pixels(Vec units) const;
  // Where the last painted frame put the screen on the window, in pixels.
  const SDL_Rect& screen_area() const { return viewport_; }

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
  void fit_window(SDL_Point size);
  void clear_window();
  void paint_changes(const DrawList& list, SDL_Point offset);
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
  SDL_Rect viewport_{};  // the screen's place on the picture
  double scale_ = 1;
  int frame_ = 0;
  std::map<std::pair<std::string_view, int>, CachedPicture> pictures_;
  std::map<TextKey, CachedText> texts_;
  KeptPicture kept_;
  RepaintPlanner planner_;
  MeasureText measure_;
};

// One frame as a PNG file, twice the screen's units, without a window.
void save_screenshot(const DrawList& list, const std::string& path);

}  // namespace orvane
