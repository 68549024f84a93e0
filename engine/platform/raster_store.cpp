#include "engine/platform/raster_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/fnv1a.h"
#include "engine/platform/file_beside.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'C', 'C', 'R', '1'};

// The file's header; the rows of 32-bit pixels follow, without padding.
struct Header {
  char magic[4];
  std::uint32_t width, height, format;
};

SurfacePtr readRaster(const std::string& path) {
  std::ifstream in(utf8Path(path), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width == 0 ||
      header.height == 0 || header.width > 16384 || header.height > 16384)
    return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(header.width), static_cast<int>(header.height), 32, header.format));
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  const std::size_t row = header.width * 4u;
  auto* pixels = static_cast<char*>(surface->pixels);
  // Rows without padding between them come in one read (a full-window raster in one system
  // call instead of hundreds).
  if (static_cast<std::size_t>(surface->pitch) == row) {
    const auto bytes = static_cast<std::streamsize>(row * header.height);
    return in.read(pixels, bytes) ? std::move(surface) : nullptr;
  }
  for (std::uint32_t y = 0; y < header.height; ++y) {
    if (!in.read(pixels + static_cast<std::size_t>(y) * surface->pitch,
                 static_cast<std::streamsize>(row)))
      return nullptr;
  }
  return surface;
}

void writeRaster(const std::string& path, SDL_Surface* surface) {
  if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return;
  replaceFile(utf8Path(path), [surface](std::ostream& out) {
    Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
                  static_cast<std::uint32_t>(surface->w),
                  static_cast<std::uint32_t>(surface->h),
                  surface->format->format};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    const auto* pixels = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
      out.write(pixels + static_cast<std::size_t>(y) * surface->pitch,
                static_cast<std::streamsize>(surface->w) * 4);
  });
}

}  // namespace

RasterStore::RasterStore(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(utf8Path(folder_), ec);
  if (ec) {
    folder_.clear();  // nowhere to keep rasters: draw them all
    return;
  }
  keepUnderTheLimit();
}

std::string RasterStore::fileFor(std::string_view bytes, const std::string& size) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx",
                static_cast<unsigned long long>(fnv1a(size, fnv1a(bytes))));
  return folder_ + "/" + name + ".raster";
}

SurfacePtr RasterStore::get(std::string_view bytes, const std::string& size,
                            const std::function<SurfacePtr()>& draw) {
  if (folder_.empty()) return draw();
  const std::string file = fileFor(bytes, size);
  if (SurfacePtr stored = readRaster(file)) {
    std::error_code ec;
    fs::last_write_time(utf8Path(file), fs::file_time_type::clock::now(), ec);  // recently used
    return stored;
  }
  SurfacePtr drawn = draw();
  if (drawn) writeRaster(file, drawn.get());
  return drawn;
}

void RasterStore::keepUnderTheLimit() const {
  struct Entry {
    fs::path path;
    std::uintmax_t bytes;
    fs::file_time_type used;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(utf8Path(folder_), ec)) {
    if (!e.is_regular_file(ec)) continue;
    entries.push_back({e.path(), e.file_size(ec), e.last_write_time(ec)});
    total += entries.back().bytes;
  }
  if (total <= kLimitBytes) return;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= kLimitBytes / 2) break;  // room for a while, not one raster at a time
    if (fs::remove(e.path, ec)) total -= e.bytes;
  }
}

}  // namespace engine::platform
