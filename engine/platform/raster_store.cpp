/*
 * Keeps drawn pixels in files named by a hash of what they were drawn from, and answers later
 * requests by mapping those files. A lookup builds the name and tries to read the file; when it is
 * missing, cut short or has the wrong header, the caller's draw function runs and its result is
 * written for next time. Structs are written as they lie in memory and read back by moving one
 * offset through the mapping. An empty folder_ turns all storage off. The size limit is applied
 * when a store is constructed, not after each write.
 */
#include "engine/platform/raster_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/fnv1a.h"
#include "engine/platform/file_beside.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

// These marks are the files' only sign of their layout: a change to the structs below needs new
// ones, or files kept by an earlier run would be misread.
constexpr char kMagic[4] = {'C', 'C', 'R', '1'};
constexpr char kSetMagic[4] = {'C', 'C', 'S', '1'};

// A raster's header; the rows of 32-bit pixels follow, without padding. A raster file is one
// of them.
struct Header {
  char magic[4];
  std::uint32_t width, height, format;
};

// A set's file: this header, then for each raster its placement and a raster as above.
struct SetHeader {
  char magic[4];
  std::uint32_t count;
};
struct Placement {
  std::int32_t x, y;
  float tint[4];
};

// Reads a T at `offset` of `file`, moving past it; false when the file ends first.
template <typename T>
bool take(const MappedFile& file, std::size_t& offset, T& out) {
  // The offset advances only after a check like this one, so it never passes the size and the
  // subtraction cannot wrap.
  if (file.size() - offset < sizeof out) return false;
  std::memcpy(&out, static_cast<const char*>(file.data()) + offset, sizeof out);
  offset += sizeof out;
  return true;
}

// The raster at `offset` of `file` in place, a surface over the mapped bytes; moves past it.
Raster rasterAt(const std::shared_ptr<const MappedFile>& file, std::size_t& offset) {
  Header header{};
  if (!take(*file, offset, header)) return {};
  // The limits keep the sums below in range: at most 16384 * 4 = 65536 bytes a row and 1 GiB a
  // raster, which fits an int pitch and a 32-bit size_t.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width == 0 ||
      header.height == 0 || header.width > 16384 || header.height > 16384 ||
      SDL_BYTESPERPIXEL(header.format) != 4)
    return {};
  const std::size_t row = header.width * 4u;
  const std::size_t bytes = row * header.height;
  if (file->size() - offset < bytes) return {};
  // Textures are only ever made from it: SDL reads the pixels and leaves them as they are.
  void* pixels = const_cast<char*>(static_cast<const char*>(file->data()) + offset);
  offset += bytes;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, static_cast<int>(header.width), static_cast<int>(header.height), 32,
      static_cast<int>(row), header.format));
  if (!surface) return {};
  return Raster(file, std::move(surface));
}

void writeRasterTo(std::ostream& out, SDL_Surface* surface) {
  Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
                static_cast<std::uint32_t>(surface->w),
                static_cast<std::uint32_t>(surface->h),
                surface->format->format};
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  const auto* pixels = static_cast<const char*>(surface->pixels);
  // Row by row, because a surface's pitch may be wider than its pixels, while the reader expects a
  // row of exactly width * 4 bytes.
  for (int y = 0; y < surface->h; ++y)
    out.write(pixels + static_cast<std::size_t>(y) * surface->pitch,
              static_cast<std::streamsize>(surface->w) * 4);
}

// Only 32-bit surfaces whose pixels can be read as they are are kept.
bool keepable(SDL_Surface* surface) {
  return surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface);
}

Raster readRaster(const std::string& path) {
  const auto file = std::make_shared<const MappedFile>(path);
  std::size_t offset = 0;
  return rasterAt(file, offset);
}

void writeRaster(const std::string& path, SDL_Surface* surface) {
  if (!keepable(surface)) return;
  replaceFile(utf8Path(path), [surface](std::ostream& out) { writeRasterTo(out, surface); });
}

std::optional<RasterSet> readSet(const std::string& path) {
  const auto file = std::make_shared<const MappedFile>(path);
  std::size_t offset = 0;
  SetHeader header{};
  if (!take(*file, offset, header) || std::memcmp(header.magic, kSetMagic, sizeof kSetMagic) != 0)
    return std::nullopt;
  RasterSet set;
  // One unreadable piece rejects the whole set, so it is drawn again rather than returned with
  // parts missing. A count too large for the file ends the same way, as each round must find a
  // placement and a raster.
  for (std::uint32_t i = 0; i < header.count; ++i) {
    Placement at{};
    if (!take(*file, offset, at)) return std::nullopt;
    Raster raster = rasterAt(file, offset);
    if (!raster) return std::nullopt;
    // The placement holds no width or height, so they come from the raster, and must be read
    // before it is moved away below.
    const SDL_Rect place{at.x, at.y, raster->w, raster->h};
    set.push_back({std::move(raster), place, {at.tint[0], at.tint[1], at.tint[2], at.tint[3]}});
  }
  return set;
}

void writeSet(const std::string& path, const RasterSet& set) {
  // A set written without one of its pieces would read back as complete, so one unkeepable piece
  // keeps the whole set off the disk.
  for (const PlacedRaster& piece : set)
    if (!keepable(piece.raster.surface())) return;
  replaceFile(utf8Path(path), [&set](std::ostream& out) {
    const SetHeader header{{kSetMagic[0], kSetMagic[1], kSetMagic[2], kSetMagic[3]},
                           static_cast<std::uint32_t>(set.size())};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (const PlacedRaster& piece : set) {
      const Placement at{piece.at.x, piece.at.y,
                         {piece.tint.r, piece.tint.g, piece.tint.b, piece.tint.a}};
      out.write(reinterpret_cast<const char*>(&at), sizeof at);
      writeRasterTo(out, piece.raster.surface());
    }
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

std::string RasterStore::fileFor(std::string_view bytes, std::string_view size,
                                 const char* extension) const {
  char name[32];
  // The hash of the bytes feeds the hash of the size, so one picture drawn at two sizes gets two
  // names. The 16 hex digits and the terminator take 17 of the 32 characters.
  std::snprintf(name, sizeof name, "%016llx",
                static_cast<unsigned long long>(fnv1a(size, fnv1a(bytes))));
  return folder_ + "/" + name + extension;
}

// A kept file just read counts as recently used.
void RasterStore::touch(const std::string& file) {
  std::error_code ec;
  // The write time is what keepUnderTheLimit sorts by. An error is ignored: the file then merely
  // looks older than it is.
  fs::last_write_time(utf8Path(file), fs::file_time_type::clock::now(), ec);
}

Raster RasterStore::get(std::string_view bytes, const std::string& size,
                        const std::function<SurfacePtr()>& draw) {
  if (folder_.empty()) return draw();
  const std::string file = fileFor(bytes, size, ".raster");
  if (Raster stored = readRaster(file)) {
    touch(file);
    return stored;
  }
  SurfacePtr drawn = draw();
  // A failed drawing is not kept, so the next call tries again.
  if (drawn) writeRaster(file, drawn.get());
  return drawn;
}

RasterSet RasterStore::getSet(std::string_view bytes, const std::function<RasterSet()>& draw) {
  if (folder_.empty()) return draw();
  const std::string file = fileFor(bytes, {}, ".rasters");
  // The optional tells a kept set with no pieces, which counts as found, from a file that cannot
  // be read.
  if (std::optional<RasterSet> stored = readSet(file)) {
    touch(file);
    return std::move(*stored);
  }
  RasterSet drawn = draw();
  writeSet(file, drawn);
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
  // Oldest first: with the 256 MiB limit, a folder of 300 MiB loses files until 128 MiB or less is
  // left. A file that cannot be removed still counts towards the total, so the loop goes on to
  // newer ones.
  for (const Entry& e : entries) {
    if (total <= kLimitBytes / 2) break;  // room for a while, not one raster at a time
    if (fs::remove(e.path, ec)) total -= e.bytes;
  }
}

}  // namespace engine::platform
