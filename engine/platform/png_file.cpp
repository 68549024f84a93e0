#include "engine/platform/png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::platform {

namespace {

// An SDL stream that collects what is written into a string.
size_t appendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 sizeOf(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

// Only "where am I" is asked of a stream written straight through.
Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset != 0 || whence == RW_SEEK_SET) return -1;
  return sizeOf(stream);
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

int closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& problem) {
  std::string bytes;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    problem = SDL_GetError();
    return false;
  }
  stream->size = sizeOf;
  stream->seek = seekEnd;
  stream->read = readNothing;
  stream->write = appendTo;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
    problem = SDL_GetError();
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    problem = std::strerror(errno);
    return false;
  }
  // Every step checked: a write may be held in a buffer until the flush, or the close.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0 || std::fclose(file.release()) != 0) {
    problem = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine::platform
