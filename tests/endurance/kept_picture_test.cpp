// The desktop's painter keeps its picture and paints anew only what changed. At every frame of a long game, that
// picture must be the one that painting the whole list gives.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "app/screen_table.h"
#include "endurance/random_player.h"
#include "endurance/window_pixels.h"
#include "engine/strings.h"
#include "platform/sdl/painter.h"

namespace orvane {
namespace {

using Pixels = std::vector<Uint32>;

// The size of a window, in pixels.
struct Size {
  int width;
  int height;
};

void PrintTo(Size size, std::ostream* out) {
  *out << size.width << " by " << size.height;
}

// Not a multiple of the screen: pictures and letters fall between pixels, and there are bars above and below.
constexpr Size window_size{360, 560};

// A window drawn by Mesa's software rasteriser, as on a machine without a graphics card. Its painter may keep the
// picture in the window, or only in a texture, as it does on a graphics card.
struct Canvas {
  Canvas(Uint32 shown, Size size = window_size, bool in_window = true)
      : size(size),
        window(SDL_CreateWindow("", 0, 0, size.width, size.height, shown)),
        painter(assets_directory(), server, in_window) {
    // As the game does, once the renderer may have made the window anew.
    if (window) server.open(window.get());
  }

  Size size;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  OwnedRenderer renderer{window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr};
  XWindow server;
  Painter painter;
  Pixels pixels;

  // What was painted, and then shown.
  void read() {
    pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    SDL_RenderSetViewport(renderer.get(), nullptr);  // which is what is read
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), size.width * 4);
    painter.present();
  }
  // What the window shows on X, which is given only the parts that changed.
  Pixels shown() const {
    SDL_RenderFlush(renderer.get());
    return window_pixels(window.get(), size.width, size.height);
  }
  // A frame as the game plays it.
  void play(const DrawList& list) {
    handle_events();
    painter.paint(renderer.get(), list);
    painter.present();
  }
  // Plays every frame of the player's game as the game does, and keeps its last list in `last`.
  void follow(RandomPlayer& player, DrawList& last) {
    player.watch = [this, &last](const DrawList& list) {
      play(list);
      last = list;
    };
  }
  // As the game does: a window that was just mapped, or uncovered, is shown all again.
  void handle_events() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) painter.show_all();
    }
  }
};

bool on_x() {
  return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

// Needs no display, where none is asked for. On X the picture is kept in the window itself.
void open_video() {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_setenv("LP_NUM_THREADS", "2", 0);  // the rasteriser's, which would take every core
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
}

// Blends may round either way, so a channel may differ by one.
int difference(Uint32 a, Uint32 b) {
  int most = 0;
  for (const int shift : {0, 8, 16})
    most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
  return most;
}

// Where the two pictures differ by more than rounding, and how much.
std::string differences(const Pixels& kept, const Pixels& whole, Size size = window_size) {
  int count = 0;
  int most = 0;
  int left = size.width;
  int top = size.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const int off = difference(kept[y * size.width + x], whole[y * size.width + x]);
      if (off <= 1) continue;
      ++count;
      most = std::max(most, off);
      std::tie(left, top, right, bottom) =
          std::tuple(std::min(left, x), std::min(top, y), std::max(right, x), std::max(bottom, y));
    }
  }
  if (count == 0) return "";
  return cat(count, " pixels from ", left, ",", top, " to ", right, ",", bottom, " are off, by up to ", most);
}

class KeptPictureAt : public testing::TestWithParam<Size> {};

TEST_P(KeptPictureAt, IsTheWholeListPaintedAtEveryFrame) {
  if (sanitized) GTEST_SKIP() << "the rasteriser is not ours to check";
  ASSERT_NO_FATAL_FAILURE(open_video());
  const Size size = GetParam();
  Canvas kept(on_x() ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN, size);
  Canvas whole(SDL_WINDOW_HIDDEN, size);
  ASSERT_TRUE(kept.renderer && whole.renderer);
  // SDL's own software renderer paints everything every frame, which would leave nothing here to check.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(kept.renderer.get(), &info);
  ASSERT_EQ(info.flags & SDL_RENDERER_SOFTWARE, 0u) << info.name << " is not Mesa's OpenGL";
  ASSERT_TRUE(SDL_RenderTargetSupported(kept.renderer.get()));
  kept.painter.paint(kept.renderer.get(), DrawList{});
  ASSERT_EQ(kept.painter.kept_in() == KeptPicture::Place::window, on_x()) << "on " << SDL_GetCurrentVideoDriver();
  RandomPlayer player({.platform = Build::pc, .seed = 15});
  int frame = 0;
  std::string fault;
  DrawList last;
  player.watch = [&](const DrawList& list) {
    ++frame;
    if (!fault.empty()) return;
    kept.handle_events();
    kept.painter.paint(kept.renderer.get(), list);
    kept.read();
    // The same list to the last bit paints the same picture again, which need not be painted to be known.
    if (list != last) {
      whole.painter.forget_picture();
      whole.painter.paint(whole.renderer.get(), list);
      whole.read();
      last = list;
    }
    fault = differences(kept.pixels, whole.pixels, size);
    // Now and then, whether the window shows all of it.
    if (fault.empty() && on_x() && frame % 20 == 0) {
      fault = differences(kept.shown(), whole.pixels, size);
      if (!fault.empty()) fault += " in the window";
    }
    if (!fault.empty()) {
      fault = cat(fault, " at frame ", frame, " on ", screen_numbered(player.run().screen()).id);
    }
  };
  // The random player takes a long time to find some screens, so he is shown each one that he has not found.
  for (const Screen& screen : screen_table()) {
    ASSERT_TRUE(player.play(150));
    if (!player.screens_seen.contains(screen.number)) player.run().open(screen.number);
  }
  ASSERT_TRUE(player.play(800));
  EXPECT_EQ(fault, "");
  for (const Screen& screen : screen_table()) EXPECT_TRUE(player.screens_seen.contains(screen.number)) << screen.id;
}

std::string size_name(const testing::TestParamInfo<Size>& size) {
  return cat(size.param.width, "x", size.param.height);
}

// The second is odd in both directions and wider than high, so the bars stand at the sides.
INSTANTIATE_TEST_SUITE_P(KeptPicture, KeptPictureAt, testing::Values(window_size, Size{521, 347}), size_name);

// A window on X that is made larger gets a new back buffer, which must be painted whole and shown.
TEST(KeptPicture, AWindowMadeLargerShowsItAll) {
  if (sanitized) GTEST_SKIP() << "the rasteriser is not ours to check";
  ASSERT_NO_FATAL_FAILURE(open_video());
  if (!on_x()) GTEST_SKIP() << "only a window on X keeps the picture itself";
  constexpr Size larger{420, 640};
  Canvas kept(SDL_WINDOW_SHOWN);
  Canvas whole(SDL_WINDOW_HIDDEN, larger);
  RandomPlayer player({.platform = Build::pc, .seed = 3});
  DrawList last;
  kept.follow(player, last);
  ASSERT_TRUE(player.play(60));
  SDL_SetWindowSize(kept.window.get(), larger.width, larger.height);
  kept.size = larger;
  ASSERT_TRUE(player.play(20));
  whole.painter.paint(whole.renderer.get(), last);
  whole.read();
  EXPECT_EQ(differences(kept.shown(), whole.pixels, larger), "");
}

void set_fullscreen(SDL_Window* window, bool on) {
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Fullscreen on and off, and new sizes, in any order and fast, as the player's clicks and a window manager bring
// them. Without a window manager X takes a new size after SDL reports it; either way, once the window has settled
// it shows the whole list painted at the size that X gives it.
class KeptPictureIn : public testing::TestWithParam<bool> {};

TEST_P(KeptPictureIn, ShowsItAllAfterEveryChangeOfSize) {
  if (sanitized) GTEST_SKIP() << "the rasteriser is not ours to check";
  ASSERT_NO_FATAL_FAILURE(open_video());
  if (!on_x()) GTEST_SKIP() << "only a window on X takes a new size after SDL reports it";
  const bool in_window = GetParam();
  Canvas kept(SDL_WINDOW_SHOWN, window_size, in_window);
  kept.painter.paint(kept.renderer.get(), DrawList{});
  ASSERT_EQ(kept.painter.kept_in(), in_window ? KeptPicture::Place::window : KeptPicture::Place::texture);
  SDL_Window* window = kept.window.get();
  RandomPlayer player({.platform = Build::pc, .seed = 7});
  DrawList last;
  kept.follow(player, last);
  ASSERT_TRUE(player.play(60));

  struct Change {
    std::string_view what;
    std::vector<std::function<void()>> steps;  // a frame apart
  };
  const auto fullscreen = [window](bool on) { return [window, on] { set_fullscreen(window, on); }; };
  const auto size = [window](int width, int height) { return [=] { SDL_SetWindowSize(window, width, height); }; };
  const Change changes[] = {
      {"fullscreen", {fullscreen(true)}},
      {"and back", {fullscreen(false)}},
      {"on and off in a frame", {[&] { fullscreen(true)(), fullscreen(false)(); }}},
      {"on, and off a frame later", {fullscreen(true), fullscreen(false)}},
      {"on again", {fullscreen(true)}},
      {"a new size while fullscreen, then off", {size(300, 500), fullscreen(false)}},
      {"larger, then fullscreen at once", {size(500, 420), fullscreen(true)}},
      {"off, then smaller", {fullscreen(false), size(250, 390)}},
  };
  // Where the window shows `last` painted whole at `size`, from its top left; or else how it differs.
  const auto shows_whole = [&](Size size) {
    Canvas whole(SDL_WINDOW_HIDDEN, size);
    whole.painter.paint(whole.renderer.get(), last);
    whole.read();
    return cat(differences(window_pixels(window, size.width, size.height), whole.pixels, size), " at ", size.width,
               " by ", size.height);
  };
  const std::string whole = " at ";
  for (const Change& change : changes) {
    for (const auto& step : change.steps) {
      const SDL_Point before = window_size_on_x(window);
      step();
      ASSERT_TRUE(player.play(1));
      // Not cut: the first frame shows a whole picture that fits both the old window and the new, or the new one.
      const SDL_Point after = window_size_on_x(window);
      const std::string fitting = shows_whole({std::min(before.x, after.x), std::min(before.y, after.y)});
      if (!fitting.starts_with(whole)) {
        EXPECT_THAT(shows_whole({after.x, after.y}), testing::StartsWith(whole))
            << change.what << ", the first frame; as fits both:" << fitting;
      }
    }
    ASSERT_TRUE(player.play(30));
    const SDL_Point real = window_size_on_x(window);
    EXPECT_THAT(shows_whole({real.x, real.y}), testing::StartsWith(whole)) << change.what;
  }
}

INSTANTIATE_TEST_SUITE_P(KeptPicture, KeptPictureIn, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& in) { return in.param ? "Window" : "Texture"; });

}  // namespace
}  // namespace orvane
