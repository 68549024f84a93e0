#include "engine/platform/font_library.h"

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/platform/file_stamp.h"
#include "engine/platform/font_note.h"

namespace engine::platform {

namespace {

// Characters every screen shows: the game's name.
constexpr std::uint32_t kChineseProbe[] = {0x86CB, 0x7CD5, 0x5496, 0x5561, 0x9986};  // 蛋糕咖啡馆

#ifdef _WIN32
const char* const kFontAdvice =
    "install the game again (its font data\\fonts\\cakecafe.ttf is missing) or name a font "
    "with Chinese glyphs with --font";
#else
const char* const kFontAdvice =
    "install a font with Chinese glyphs (Debian: apt install fonts-wqy-microhei, or "
    "fonts-noto-cjk) or name one with --font";
#endif

// A face of the font at `size` pixels, read from its mapped bytes (`fontFile` itself where it
// could not be mapped); null when it does not open.
TTF_Font* openFace(const MappedFile& bytes, const std::string& fontFile, int size) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
    return TTF_OpenFont(fontFile.c_str(), size);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
}

// Why the font file will not do; empty when it opens and has the Chinese glyphs.
std::string cjkFontProblem(const std::string& fontFile) {
  const MappedFile bytes(fontFile);
  FontPtr font(openFace(bytes, fontFile, 16));
  if (!font) return "the font " + fontFile + " cannot be opened (" + TTF_GetError() + ")";
  for (std::uint32_t c : kChineseProbe) {
    if (!TTF_GlyphIsProvided32(font.get(), c))
      return "the font " + fontFile + " has no Chinese glyphs";
  }
  return {};
}

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
bool coversChinese(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return std::all_of(std::begin(kChineseProbe), std::end(kChineseProbe),
                     [chars](FcChar32 c) { return FcCharSetHasChar(chars, c) == FcTrue; });
}

#endif

}  // namespace

// Windows asks its fonts folder instead (windows_fonts.cpp).
#ifndef _WIN32
std::string findSystemCjkFont() {
#ifdef __EMSCRIPTEN__
  return {};  // a page has no system fonts to ask: it names its own
#else
  if (!FcInit()) return {};
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans:lang=zh-cn")),
                 FcPatternDestroy);
  if (!wanted) return {};
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  // The best match is some font whatever is installed: it counts only with the glyphs.
  if (!found || !coversChinese(found.get())) return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(file);
#endif
}
#endif

std::string requireCjkFont(const std::string& fontFile,
                           [[maybe_unused]] const std::string& noteFolder) {
  if (!fontFile.empty()) {
    if (const std::string problem = cjkFontProblem(fontFile); !problem.empty())
      throw std::runtime_error(problem + ": " + kFontAdvice);
    return fontFile;
  }
  // Only fontconfig's answer is worth noting: it reads the whole font configuration, while
  // Windows' fonts folder is looked into at less than the cost of checking a note.
#ifdef _WIN32
  const std::string note;
#else
  const std::string note = noteFolder.empty() ? std::string() : noteFolder + "/font-path";
#endif
  if (!note.empty()) {
    const std::string noted = recallFont(note);
    if (!noted.empty() && cjkFontProblem(noted).empty()) return noted;
  }
  std::string found = findSystemCjkFont();
  if (found.empty())
    throw std::runtime_error(std::string("no font with Chinese glyphs: ") + kFontAdvice);
  if (!note.empty()) noteFont(note, found);
  return found;
}

int pixelSize(const TextStyle& style) {
  // Rounds to the nearest pixel: 15.5 becomes 16, while 0.3 becomes 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(style.size)));
}

namespace {

// The font file's stamp (see FontLibrary::stamp); empty when it cannot be looked at.
std::string stampOf(const std::string& fontFile) {
  const std::optional<FileStamp> file = fileStamp(fontFile);
  if (!file) return {};
  const SDL_version* ttf = TTF_Linked_Version();
  int ft[3] = {0, 0, 0}, hb[3] = {0, 0, 0};
  TTF_GetFreeTypeVersion(&ft[0], &ft[1], &ft[2]);
  TTF_GetHarfBuzzVersion(&hb[0], &hb[1], &hb[2]);
  char versions[96];
  std::snprintf(versions, sizeof versions, "|%u.%u.%u|%d.%d.%d|%d.%d.%d", ttf->major, ttf->minor,
                ttf->patch, ft[0], ft[1], ft[2], hb[0], hb[1], hb[2]);
  return fontFile + "|" + std::to_string(file->bytes) + "|" + std::to_string(file->modified) +
         versions;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& fontFile, const std::string& noteFolder)
    : file_(requireCjkFont(fontFile, noteFolder)), stamp_(stampOf(file_)) {}

TTF_Font* FontLibrary::font(const TextStyle& style, int outlinePixels) {
  int size = pixelSize(style);
  std::string key = std::to_string(size) + (style.bold ? "b" : "r") + std::to_string(outlinePixels);
  if (FontPtr* found = fonts_.find(key)) return found->get();
  FontPtr opened(file_.empty() ? nullptr : openFace(bytes_, file_, size));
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
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string text(utf8);
  int w = 0, h = 0;
  TTF_SizeUTF8(face, text.c_str(), &w, &h);
  return static_cast<float>(w);
}

FontMetrics FontLibrary::metrics(const TextStyle& style) {
  TTF_Font* face = font(style);
  // Without a face the layout still gets plausible numbers: size 20 gives an ascent of 16 and a
  // line height of 24.
  if (!face) return {style.size * 0.8f, style.size * 1.2f};
  return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontLineSkip(face))};
}

}  // namespace engine::platform
