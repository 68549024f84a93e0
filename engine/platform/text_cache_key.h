#pragma once
// The key of a laid-out text in the text painter's cache: every field of a DrawText that
// changes its pixels, and the output scale, but not the box's position (a moving label keeps
// its textures). Found by the item being drawn itself, so a drawn frame copies and formats
// no strings; hashed with FNV-1a over the fields' bytes.
#include <cstdint>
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

// Every field of the key as bytes, in one order, each handed to `sink` (a string_view each):
// what the cache's hash and a kept text's name are made of. 0 and -0 are equal keys, so both
// give the bytes of 0.
template <typename Sink>
void forEachKeyByte(const DrawText& t, float scale, Sink&& sink) {
  const auto bytes = [&sink](const auto& value) {
    sink(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  };
  const auto number = [&bytes](float f) { bytes(f == 0 ? 0.0f : f); };
  const auto text = [&](const std::string& s) {
    bytes(static_cast<std::uint32_t>(s.size()));
    sink(std::string_view(s));
  };
  for (float f : {scale, t.box.w, t.box.h, t.size, t.outlineWidth}) number(f);
  for (const Color& c : {t.color, t.outline})
    for (float f : {c.r, c.g, c.b, c.a}) number(f);
  const auto flags = static_cast<std::uint32_t>(t.halign) |
                     static_cast<std::uint32_t>(t.valign) << 4 | std::uint32_t{t.wrap} << 8 |
                     std::uint32_t{t.shrinkToFit} << 9 | std::uint32_t{t.bold} << 10;
  bytes(flags);
  text(t.text);
  text(t.sizeBy);
}

struct TextCacheKeyHash {
  using is_transparent = void;
  std::size_t operator()(const TextCacheKey& k) const { return of(k.text, k.scale); }
  std::size_t operator()(const TextCacheProbe& p) const { return of(p.text, p.scale); }

 private:
  static std::size_t of(const DrawText& t, float scale) {
    std::uint64_t hash = fnv1a({});
    forEachKeyByte(t, scale, [&hash](std::string_view bytes) { hash = fnv1a(bytes, hash); });
    return static_cast<std::size_t>(hash);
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

// The key's bytes appended to `out`: what names a text kept on disk.
inline void appendKeptTextKey(std::string& out, const DrawText& t, float scale) {
  forEachKeyByte(t, scale, [&out](std::string_view bytes) { out.append(bytes); });
}

}  // namespace engine::platform
