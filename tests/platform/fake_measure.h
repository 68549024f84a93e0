#pragma once
// A font with fixed advances: a CJK character is one em wide, anything else half an em.
#include "engine/platform/text_layout.h"
#include "engine/platform/utf8.h"

namespace engine::platform {

class FakeMeasure : public TextMeasure {
 public:
  float width(std::string_view utf8, const TextStyle& style) override {
    float w = 0;
    for (Utf8Reader reader(utf8); !reader.done();) {
      w += reader.next().value >= 0x2E80 ? style.size : style.size / 2;
    }
    return w;
  }
  FontMetrics metrics(const TextStyle& style) override {
    return {style.size * 0.75f, style.size * 1.25f};
  }
};

}  // namespace engine::platform
