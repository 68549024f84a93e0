#pragma once
// The one CJK font, opened on demand per pixel size, weight and outline width, every face
// reading the file mapped into memory. It measures text for the layout in output pixels.
#include <string>

#include "engine/platform/lru_cache.h"
#include "engine/platform/mapped_file.h"
#include "engine/platform/sdl_handles.h"
#include "engine/platform/text_layout.h"

namespace engine::platform {

// The font file fontconfig offers for simplified Chinese (on Windows: one of the Chinese fonts
// in the system's fonts folder, else the one the package ships); empty when it has none with
// the glyphs of the game's name.
std::string findSystemCjkFont();

// `fontFile`, or fontconfig's font when it is empty, once it is known to have Chinese glyphs;
// throws std::runtime_error saying which package to install when there is none. With a
// `noteFolder`, the font fontconfig found is noted there and the next call takes the noted
// file instead of asking again, while it is unchanged and still opens with the glyphs.
std::string requireCjkFont(const std::string& fontFile, const std::string& noteFolder = {});

class FontLibrary : public TextMeasure {
 public:
  // `fontFile` empty: ask fontconfig (or take the font noted in `noteFolder`, see
  // requireCjkFont). Throws as requireCjkFont when there is no usable font.
  explicit FontLibrary(const std::string& fontFile, const std::string& noteFolder = {});

  // The font for a style whose size is in pixels; null without a font file. Valid until the
  // next call (older sizes may be closed).
  TTF_Font* font(const TextStyle& style, int outlinePixels = 0);

  // What tells this font's glyphs apart from another's: the file, its size and time, and
  // the versions of the libraries that lay them out and draw them; empty when the file
  // cannot be looked at.
  const std::string& stamp() const { return stamp_; }

  float width(std::string_view utf8, const TextStyle& style) override;
  FontMetrics metrics(const TextStyle& style) override;

 private:
  std::string file_;
  std::string stamp_;
  MappedFile bytes_{file_};  // outlives the faces that read it
  bool reported_ = false;
  LruCache<FontPtr> fonts_{48};  // open faces, each costing 1
};

// A style's size in whole pixels (at least 1).
int pixelSize(const TextStyle& style);

}  // namespace engine::platform
