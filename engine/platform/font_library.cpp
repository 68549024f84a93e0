#include "engine/platform/font_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine::platform {

std::string findSystemCjkFont() {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      popen("fc-match -f '%{file}' 'sans:lang=zh-cn' 2>/dev/null", "r"), pclose);
  if (!pipe) return {};
  std::string file;
  std::array<char, 256> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
    file.append(buffer.data(), n);
  return file;
}

int pixelSize(const TextStyle& style) {
  return std::max(1, static_cast<int>(std::lround(style.size)));
}

FontLibrary::FontLibrary(const std::string& fontFile)
    : file_(fontFile.empty() ? findSystemCjkFont() : fontFile) {}

TTF_Font* FontLibrary::font(const TextStyle& style, int outlinePixels) {
  int size = pixelSize(style);
  std::string key = std::to_string(size) + (style.bold ? "b" : "r") + std::to_string(outlinePixels);
  if (FontPtr* found = fonts_.find(key)) return found->get();
  FontPtr opened(file_.empty() ? nullptr : TTF_OpenFont(file_.c_str(), size));
  if (!opened) {
    if (!reported_) {
      std::fprintf(stderr, "no font for text (%s): %s\n",
                   file_.empty() ? "fontconfig found none" : file_.c_str(), TTF_GetError());
      reported_ = true;
    }
    return nullptr;
  }
  TTF_SetFontStyle(opened.get(), style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(opened.get(), outlinePixels);
  return fonts_.insert(key, std::move(opened), 1).get();
}

float FontLibrary::width(std::string_view utf8, const TextStyle& style) {
  TTF_Font* face = font(style);
  if (!face || utf8.empty()) return 0;
  std::string text(utf8);
  int w = 0, h = 0;
  TTF_SizeUTF8(face, text.c_str(), &w, &h);
  return static_cast<float>(w);
}

FontMetrics FontLibrary::metrics(const TextStyle& style) {
  TTF_Font* face = font(style);
  if (!face) return {style.size * 0.8f, style.size * 1.2f};
  return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontLineSkip(face))};
}

}  // namespace engine::platform
