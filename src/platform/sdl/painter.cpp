/*
 * Draws a list of commands in screen units, scaled and centred on the target between black
 * margins. `paint` runs `begin`, which starts decoding new pictures and drops idle cache entries,
 * then fits the scale to the kept picture and repaints the areas that the planner found changed.
 * `paint_whole` keeps nothing and draws the full list. A decoded picture becomes a texture when a
 * command first needs it. Both caches are dated by `frame_`, and cached texts hold good for one
 * `scale_`.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvane {
namespace {

// What has left the screen is kept for a little, since it often comes straight back.
constexpr int idle_text_frames = 30;
constexpr int idle_picture_pixels = 600'000;

SDL_FRect to_sdl(Rect rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
          static_cast<float>(rect.height)};
}

// Into a format that every renderer takes as it is. Null for a file that is missing.
OwnedSurface decode(const std::string& path) {
  OwnedSurface picture(IMG_Load(path.c_str()));
  if (picture && picture->format->format != SDL_PIXELFORMAT_ABGR8888) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  return picture;
}

// These settings stay on the texture, and a cached texture may be drawn several times a frame in
// different colours, so they are set before each copy.
void set_paint(SDL_Texture* texture, Colour colour, double opacity) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, colour.red, colour.green, colour.blue);
  SDL_SetTextureAlphaMod(texture, alpha_of(opacity));
}

}  // namespace

Painter::Painter(const std::string& assets, const XWindow& server, bool may_keep_in_window)
    : assets_(assets),
      typesetter_(assets),
      kept_(server, may_keep_in_window),
      measure_([this](const Font& font, std::string_view line) { return typesetter_.width(font, line); }) {
#ifdef __GLIBC__
  // Left to itself it serves ever larger blocks from the heap, where dropped pictures are never given back.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  IMG_Init(IMG_INIT_WEBP);  // here, not by several threads at once
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// Takes the largest scale at which the whole screen fits: for a screen of 400 by 600 units, a
// window of 1000 by 1200 pixels gives min(2.5, 2) = 2, a viewport of 800 by 1200, and x = 100. The
// floor of 0.1 keeps the scale above zero for `to_units`, which divides by it.
void Painter::fit_window(SDL_Point size) {
  const int width = size.x;
  const int height = size.y;
  const double scale = std::max(0.1, std::min(width / whole_screen.width, height / whole_screen.height));
  if (scale != scale_) {
    texts_.clear();
    typesetter_.forget_fonts();
  }
  scale_ = scale;
  viewport_.w = static_cast<int>(std::lround(whole_screen.width * scale));
  viewport_.h = static_cast<int>(std::lround(whole_screen.height * scale));
  viewport_.x = (width - viewport_.w) / 2;
  viewport_.y = (height - viewport_.h) / 2;
}

Vec Painter::to_units(Vec pixel) const {
  return {(pixel.x - viewport_.x) / scale_, (pixel.y - viewport_.y) / scale_};
}

Vec Painter::to_pixels(Vec units) const {
  return {units.x * scale_ + viewport_.x, units.y * scale_ + viewport_.y};
}

void Painter::begin(SDL_Renderer* renderer, const DrawList& list) {
  renderer_ = renderer;
  ++frame_;
  std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.last_used > idle_text_frames; });
  prepare(list);
  // After `prepare`, which has dated this list's pictures with the new frame, so that none of them
  // counts as idle.
  forget_idle_pictures();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::clear_window() {
  // A clip stays set until it is changed: the last area painted by `paint_changes` could otherwise
  // cut what `paint_everything` draws.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Painter::paint(SDL_Renderer* renderer, const DrawList& list) {
  begin(renderer, list);
  const KeptPicture::Frame frame = kept_.begin(renderer_);
  fit_window(frame.size);
  if (!frame.intact) planner_.forget_picture();
  // A window too small for the screen at its least scale shows nothing of use: it is left as it is until it grows.
  if (viewport_.w > frame.size.x || viewport_.h > frame.size.y) return planner_.forget_picture();
  if (frame.place == KeptPicture::Place::nowhere) return paint_everything(list);
  paint_changes(list, frame.place == KeptPicture::Place::window ? frame.offset : SDL_Point{});
  kept_.finish(renderer_);
}

// `offset` is where the picture lies on the renderer's target.
void Painter::paint_changes(const DrawList& list, SDL_Point offset) {
  const PixelGrid grid{.scale = {scale_, scale_},
                       .screen = {0, 0, static_cast<double>(viewport_.w), static_cast<double>(viewport_.h)}};
  const std::vector<Rect>& areas = planner_.plan(list, grid, measure_);
  if (areas.empty()) return;
  SDL_SetRenderTarget(renderer_, kept_.target());
  if (planner_.whole()) {
    clear_window();
    kept_.painted_all();
  }
  const SDL_Rect at{viewport_.x + offset.x, viewport_.y + offset.y, viewport_.w, viewport_.h};
  // Only after the target is chosen and cleared, since both steps can change the viewport.
  SDL_RenderSetViewport(renderer_, &at);
  // The areas are pixels counted from the viewport's corner, as SDL counts a clip, while `kept_`
  // is told them from the picture's corner. The background goes in first, or translucent commands
  // would be blended over what the last frame left there.
  const auto begin_area = [this](const Rect& area) {
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    kept_.painted({clip.x + viewport_.x, clip.y + viewport_.y, clip.w, clip.h});
    paint(DrawRect{whole_screen, background_colour});
  };
  planner_.paint_areas(begin_area, [&](std::size_t index) { paint(list, list.commands[index]); });
}

void Painter::present() {
  kept_.present(renderer_);
}

void Painter::fit(SDL_Renderer* renderer) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  fit_window(size);
}

void Painter::paint_whole(SDL_Renderer* renderer, const DrawList& list) {
  begin(renderer, list);
  fit(renderer_);
  paint_everything(list);
}

void Painter::paint_everything(const DrawList& list) {
  clear_window();
  SDL_RenderSetViewport(renderer_, &viewport_);
  paint(DrawRect{whole_screen, background_colour});
  for (const DrawCommand& command : list.commands) paint(list, command);
}

void Painter::paint(const DrawList& list, const DrawCommand& command) {
  if (const auto* picture = std::get_if<DrawPicture>(&command)) paint(*picture);
  if (const auto* rect = std::get_if<DrawRect>(&command)) paint(*rect);
  if (const auto* line = std::get_if<DrawLine>(&command)) paint(*line);
  if (const auto* text = std::get_if<DrawText>(&command)) paint(*text, list.text_of(*text));
}

// The next `begin` has the pictures decoded again from their files. Not to be called between
// `begin` and the drawing, as `texture_of` would then find no entries.
void Painter::lose_textures() {
  kept_.lose_textures();
  pictures_.clear();
  texts_.clear();
}

void Painter::prepare(const DrawList& list) {
  for (const DrawCommand& command : list.commands) {
    const auto* picture = std::get_if<DrawPicture>(&command);
    if (picture == nullptr) continue;
    // The key holds a view of the sheet's name, so the name must outlive the entry. A picture that
    // is in the list twice finds the first one's entry and is decoded once.
    const auto [entry, is_new] = pictures_.try_emplace({picture->sheet, picture->frame});
    entry->second.last_used = frame_;
    if (!is_new) continue;
    entry->second.decoding = std::async(decode, assets_ + picture_file(picture->sheet, picture->frame));
  }
}

SDL_Texture* Painter::texture_of(const DrawPicture& picture) {
  CachedPicture& cached = pictures_.at({picture.sheet, picture.frame});
  // `get` waits for a decoding still under way and leaves the future invalid, so an entry is
  // uploaded at most once. A null surface leaves the texture null and `pixels` at 0.
  if (const OwnedSurface surface = cached.decoding.valid() ? cached.decoding.get() : nullptr) {
    cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    cached.pixels = surface->w * surface->h;
  }
  return cached.texture.get();
}

void Painter::paint(const DrawPicture& picture) {
  SDL_Texture* texture = texture_of(picture);
  if (texture == nullptr) return;  // a damaged save may name a picture that does not exist
  set_paint(texture, picture.tint, picture.opacity);
  const Vec size{std::fabs(picture.size.x), std::fabs(picture.size.y)};
  const SDL_FRect target = to_sdl(centred(picture.centre * scale_, size * scale_));
  const int flips = (picture.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (picture.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, picture.angle, nullptr, static_cast<SDL_RendererFlip>(flips));
}

void Painter::paint(const DrawRect& rect) {
  const auto pixel = [this](double units) { return static_cast<int>(std::lround(units * scale_)); };
  const Rect& area = rect.area;
  // Edges are rounded rather than sizes, so that neighbours meet without a gap or overlap. At
  // scale 1.5, units 1 to 2 become pixels 2 to 3, and units 2 to 3 go on from 3 to 5.
  const SDL_Rect target{pixel(area.x), pixel(area.y), pixel(area.x + area.width) - pixel(area.x),
                        pixel(area.y + area.height) - pixel(area.y)};
  SDL_SetRenderDrawColor(renderer_, rect.colour.red, rect.colour.green, rect.colour.blue, alpha_of(rect.opacity));
  if (target.w > 0 && target.h > 0) SDL_RenderFillRect(renderer_, &target);
}

void Painter::paint(const DrawLine& line) {
  const Vec along = line.to - line.from;
  const double length = std::hypot(along.x, along.y);
  if (length == 0) return;
  // Half the width, at right angles to the line: from (0, 0) to (0, 10) with width 2 it is (-1,
  // 0), for a strip from x = -1 to x = 1. A length of zero would divide by zero here.
  const Vec across = Vec{-along.y, along.x} * (line.width / 2 / length);
  const auto corner = [&](Vec point) {
    return SDL_Vertex{{static_cast<float>(point.x * scale_), static_cast<float>(point.y * scale_)},
                      {line.colour.red, line.colour.green, line.colour.blue, alpha_of(line.opacity)},
                      {}};
  };
  const SDL_Vertex corners[] = {corner(line.from + across), corner(line.to + across), corner(line.to - across),
                                corner(line.from - across)};
  constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, triangles, 6);
}

std::vector<Painter::CachedLine> Painter::set_lines(DrawText style, std::string_view text) {
  // Laid out from the origin, so that the cached lines serve the text wherever it is drawn;
  // `paint` adds the place.
  style.at = {};
  std::vector<CachedLine> lines;
  for (const TextLine& line : typesetter_.lines(style, text)) {
    const Typesetter::Raster raster = typesetter_.rasterise(style.font, line.text, scale_);
    if (!raster.surface) continue;
    // Stretching blurs the letters, so a line is stretched only when it is visibly off its measured width.
    const double wanted = std::round(line.box.width * scale_);
    // A raster 100 pixels wide stays at 100 when 103 is wanted, but is stretched to 104 when 104
    // is.
    const double width = std::fabs(raster.surface->w - wanted) <= 3 ? raster.surface->w : wanted;
    const double top = std::round((line.box.y + style.font.baseline()) * scale_) - raster.baseline;
    lines.push_back({OwnedTexture(SDL_CreateTextureFromSurface(renderer_, raster.surface.get())),
                     {std::round(line.box.x * scale_), top, width, static_cast<double>(raster.surface->h)}});
  }
  return lines;
}

void Painter::paint(const DrawText& style, std::string_view text) {
  const TextKey key{text, style.font.face, style.font.size, style.align, style.wrap, style.line_height, style.room};
  auto entry = texts_.find(key);
  if (entry == texts_.end()) entry = texts_.emplace(key, CachedText{set_lines(style, text)}).first;
  entry->second.last_used = frame_;
  for (const CachedLine& line : entry->second.lines) {
    set_paint(line.texture.get(), style.colour, style.opacity);
    const SDL_FRect target =
        to_sdl({line.pixels.x + std::round(style.at.x * scale_), line.pixels.y + std::round(style.at.y * scale_),
                line.pixels.width, line.pixels.height});
    SDL_RenderCopyF(renderer_, line.texture.get(), nullptr, &target);
  }
}

// Above the limit, some entry is older than this frame, so `oldest` cannot be one that this frame
// needs. Of two idle pictures of 400,000 and 300,000 pixels, the one used longer ago goes, and the
// other fits. An empty map returns before the erase.
void Painter::forget_idle_pictures() {
  while (true) {
    int idle_pixels = 0;
    auto oldest = pictures_.begin();
    for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
      if (entry->second.last_used < frame_) idle_pixels += entry->second.pixels;
      if (entry->second.last_used < oldest->second.last_used) oldest = entry;
    }
    if (idle_pixels <= idle_picture_pixels) return;
    // A picture not yet uploaded counts as 0 pixels but may be erased too; if a thread is still
    // decoding it, this waits for that thread.
    pictures_.erase(oldest);
  }
}

// The order of the locals matters: the painter's textures must go before the renderer, and the
// renderer before the surface it draws on.
void save_screenshot(const DrawList& list, const std::string& path) {
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 1200, 32, SDL_PIXELFORMAT_RGB888));
  const OwnedRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) fail("cannot draw");
  const XWindow none;  // the picture is drawn into no window
  Painter painter(assets_directory(), none);
  painter.paint_whole(renderer.get(), list);
  SDL_RenderFlush(renderer.get());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) fail("cannot write " + path);
}

}  // namespace orvane
