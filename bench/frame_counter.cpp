// Counts the frames that a program shows, for bench/window.mjs, which cannot see them through X where a frame
// asks nothing of the server. Preloaded, it passes SDL's presents and flushes on to SDL and counts each in the
// file that ORVANE_FRAME_COUNT names, as eight bytes that the benchmark reads while the program runs.
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::atomic<std::uint64_t>* counter() {
  static std::atomic<std::uint64_t>* shared = []() -> std::atomic<std::uint64_t>* {
    const char* path = std::getenv("ORVANE_FRAME_COUNT");
    if (path == nullptr) return nullptr;
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return nullptr;
    void* at = ftruncate(file, sizeof(std::uint64_t)) == 0
                   ? mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                   : MAP_FAILED;
    close(file);
    return at == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(at);
  }();
  return shared;
}

void count() {
  if (std::atomic<std::uint64_t>* frames = counter()) frames->fetch_add(1);
}

template <typename Function>
Function* sdls(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The game flushes a frame that it shows in part, and presents one that it shows whole.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* const present = sdls<void(SDL_Renderer*)>("SDL_RenderPresent");
  count();
  present(renderer);
}

extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
  static auto* const flush = sdls<int(SDL_Renderer*)>("SDL_RenderFlush");
  count();
  return flush(renderer);
}
