#include "platform/directory_files.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace orvane {
namespace {

// Far beyond any save; whatever follows is not ours.
constexpr std::size_t longest_file = 1 << 20;

bool write_and_sync(const std::string& path, std::string_view content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> DirectoryFiles::read(std::string_view name) {
  std::FILE* file = std::fopen(path_of(name).c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string content;
  char block[4096];
  while (content.size() < longest_file) {
    const std::size_t count = std::fread(block, 1, sizeof block, file);
    if (count == 0) break;
    content.append(block, count);
  }
  std::fclose(file);
  return content;
}

bool DirectoryFiles::write(std::string_view name, std::string_view content) {
  std::error_code ignored;  // a missing directory fails the write below
  std::filesystem::create_directories(directory_, ignored);
  const std::string path = path_of(name);
  const std::string draft = path + ".tmp";
  if (write_and_sync(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace orvane
