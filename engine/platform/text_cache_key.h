#pragma once
// The key of a laid-out text in the text painter's cache: every field of a DrawText that
// changes its pixels, and the output scale, but not the box's position (a moving label keeps
// its textures). Found by the item being drawn itself, so a drawn frame copies and formats
// no strings; hashed with FNV-1a over the fields' bytes.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/draw_list.h"
#include "engine/fnv1a.h"

namespace engine::platform {

struct TextCacheKey {
  DrawText text;  // its box's x and y are not part of the key
  float scale = 1;
};

// A text about to be drawn, looked up without making a key of it.
struct TextCacheProbe {
  const DrawText& text;
  float scale;
};

struct TextCacheKeyHash {
  using is_transparent = void;
  std::size_t operator()(const TextCacheKey& k) const { return of(k.text, k.scale); }
  std::size_t operator()(const TextCacheProbe& p) const { return of(p.text, p.scale); }

 private:
  static std::uint64_t word(std::uint32_t bits, std::uint64_t hash) {
    return fnv1a({reinterpret_cast<const char*>(&bits), sizeof bits}, hash);
  }
  // 0 and -0 are equal keys, so they hash alike.
  static std::uint64_t number(float f, std::uint64_t hash) {
    if (f == 0) f = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return word(bits, hash);
  }
  static std::uint64_t colour(const Color& c, std::uint64_t hash) {
    return number(c.a, number(c.b, number(c.g, number(c.r, hash))));
  }
  static std::size_t of(const DrawText& t, float scale) {
    std::uint64_t h = fnv1a(t.text);
    h = fnv1a(t.sizeBy, word(static_cast<std::uint32_t>(t.text.size()), h));
    for (float f : {scale, t.box.w, t.box.h, t.size, t.outlineWidth}) h = number(f, h);
    h = colour(t.outline, colour(t.color, h));
    const auto flags = static_cast<std::uint32_t>(t.halign) |
                       static_cast<std::uint32_t>(t.valign) << 4 | std::uint32_t{t.wrap} << 8 |
                       std::uint32_t{t.shrinkToFit} << 9 | std::uint32_t{t.bold} << 10;
    return static_cast<std::size_t>(word(flags, h));
  }
};

struct TextCacheKeyEqual {
  using is_transparent = void;
  bool operator()(const TextCacheKey& a, const TextCacheKey& b) const {
    return same(a.text, a.scale, b.text, b.scale);
  }
  bool operator()(const TextCacheProbe& a, const TextCacheKey& b) const {
    return same(a.text, a.scale, b.text, b.scale);
  }
  bool operator()(const TextCacheKey& a, const TextCacheProbe& b) const {
    return same(a.text, a.scale, b.text, b.scale);
  }

 private:
  static auto fields(const DrawText& t) {
    return std::tie(t.box.w, t.box.h, t.size, t.color, t.halign, t.valign, t.wrap, t.shrinkToFit,
                    t.bold, t.outline, t.outlineWidth, t.text, t.sizeBy);
  }
  static bool same(const DrawText& a, float scaleA, const DrawText& b, float scaleB) {
    return scaleA == scaleB && fields(a) == fields(b);
  }
};

// The same fields as the key above, appended to `out` as bytes: what names a text kept on disk.
inline void appendKeptTextKey(std::string& out, const DrawText& t, float scale) {
  const auto bytes = [&out](const auto& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  const auto text = [&](const std::string& s) {
    bytes(static_cast<std::uint32_t>(s.size()));
    out.append(s);
  };
  for (float f : {scale, t.box.w, t.box.h, t.size, t.outlineWidth}) bytes(f == 0 ? 0.0f : f);
  for (const Color& c : {t.color, t.outline})
    for (float f : {c.r, c.g, c.b, c.a}) bytes(f);
  for (int flag : {static_cast<int>(t.halign), static_cast<int>(t.valign), int{t.wrap},
                   int{t.shrinkToFit}, int{t.bold}})
    bytes(static_cast<std::uint8_t>(flag));
  text(t.text);
  text(t.sizeBy);
}

}  // namespace engine::platform
