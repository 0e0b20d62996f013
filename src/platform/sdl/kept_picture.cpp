#include "platform/sdl/kept_picture.h"

#include <algorithm>

namespace orvane {
namespace {

bool operator==(SDL_Point a, SDL_Point b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

void KeptPicture::choose_place(SDL_Renderer* renderer) {
  chosen_ = true;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool copies = window_.open(renderer);
  // SDL's own software renderer can draw no textures into, and it samples a stretched picture from another point
  // when the picture is cut off by a clip, so there the whole list is painted every frame.
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    frame_.place = Place::nowhere;
  } else if (copies && window_allowed_) {
    frame_.place = Place::window;
  } else {
    frame_.place = SDL_RenderTargetSupported(renderer) == SDL_TRUE ? Place::texture : Place::nowhere;
  }
}

KeptPicture::Frame KeptPicture::begin(SDL_Renderer* renderer) {
  if (!chosen_) choose_place(renderer);
  SDL_Point reported{};
  SDL_GetRendererOutputSize(renderer, &reported.x, &reported.y);
  Frame frame = frame_;
  // The picture takes the window's size as the server has it: SDL may report the next one before the window has
  // it, or the last one after.
  if (frame.place == Place::nowhere) {
    real_ = reported;
  } else {
    ask_size(reported);
  }
  frame.size = real_;
  // After a swap the back buffer takes the window's size when it is first drawn.
  int buffer_height = real_.y;
  if (frame.place == Place::window && buffer_.x > 0) {
    // Until the next swap the back buffer keeps its size, whatever the window's is meanwhile. So the frame paints
    // a picture that fits both into the top of the buffer that exists, and present() swaps that buffer for one of
    // the window's size.
    frame.size = {std::min(buffer_.x, real_.x), std::min(buffer_.y, real_.y)};
    buffer_height = buffer_.y;
  }
  if (frame.place == Place::texture) fit_texture(renderer);
  frame.intact = frame.intact && frame.size == frame_.size && (frame.place != Place::window || buffer_.x > 0);
  // SDL counts the window's rows from the top of the size that it reports, and OpenGL from the bottom of the back
  // buffer: the top of the buffer lies this far down SDL's rows.
  frame.offset = {0, reported.y - (frame.place == Place::window ? buffer_height : frame.size.y)};
  frame_ = frame;
  frame_.intact = true;  // once painted
  // Where no texture could be made, this frame is painted whole, and the next tries again.
  if (frame.place == Place::texture && !texture_) frame.place = Place::nowhere;
  return frame;
}

// Each question waits for the server, which over a slow link costs more than the frame. So the size is asked only
// where it can have changed: after SDL reported another, after the window was told it may change, and until the
// back buffer's size is known.
void KeptPicture::ask_size(SDL_Point reported) {
  if (!(reported == reported_)) may_change_size();
  reported_ = reported;
  asked_ = unsettled_ > 0 || (frame_.place == Place::window && buffer_.x == 0);
  if (unsettled_ > 0) --unsettled_;
  if (asked_) real_ = server_.size().value_or(reported);
}

void KeptPicture::fit_texture(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
  if (SDL_Point{width, height} == real_) return;
  texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, real_.x, real_.y));
  if (!texture_) return;
  // Copied pixel for pixel: filtering would change nothing and cost much on a processor.
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
}

void KeptPicture::painted(const SDL_Rect& area) {
  if (frame_.place == Place::window) shown_.push_back(area);
}

void KeptPicture::finish(SDL_Renderer* renderer) {
  if (frame_.place != Place::texture || !texture_) return;
  // The window gets the picture every frame, changed or not, so that presenting paces the frames as it always did.
  SDL_SetRenderTarget(renderer, nullptr);
  const SDL_Rect window{frame_.offset.x, frame_.offset.y, frame_.size.x, frame_.size.y};
  SDL_RenderSetViewport(renderer, &window);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
}

void KeptPicture::present(SDL_Renderer* renderer) {
  if (frame_.place != Place::window) return SDL_RenderPresent(renderer);
  SDL_RenderFlush(renderer);
  // A copy that reaches past the back buffer ends the program. After a swap the buffer takes the window's size
  // when it is next drawn, which lay between the two questions; so only where the server's answer stayed the same,
  // and the buffer was not known to be of another size, is its size known, and a part of it copied. Otherwise a
  // swap, which is always the buffer's own size, shows this frame and brings the next a buffer of the window's.
  // Unasked, the window has kept its size; and a copy of the buffer that is known stays inside it even otherwise.
  const std::optional<SDL_Point> now = asked_ ? server_.size() : real_;
  if (!now || !(*now == real_) || (buffer_.x > 0 && !(buffer_ == real_))) return swap(renderer);
  buffer_ = real_;
  if (show_all_) shown_ = {{0, 0, buffer_.x, buffer_.y}};
  // Where the window is smaller than the screen at its least scale, the picture reaches past the buffer.
  const SDL_Rect buffer{0, 0, buffer_.x, buffer_.y};
  for (const SDL_Rect& area : shown_) {
    SDL_Rect inside{};
    if (SDL_IntersectRect(&area, &buffer, &inside) == SDL_TRUE) window_.show(inside, buffer_.y);
  }
  shown_.clear();
  show_all_ = false;
}

void KeptPicture::swap(SDL_Renderer* renderer) {
  SDL_RenderPresent(renderer);
  buffer_ = {};
  frame_.intact = false;
  shown_.clear();
  show_all_ = false;
}

void KeptPicture::lose_textures() {
  texture_.reset();
  chosen_ = false;
  buffer_ = {};
  frame_.intact = false;
}

}  // namespace orvane
