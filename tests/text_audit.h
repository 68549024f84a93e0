#pragma once
// Looks at every text a frame would draw and lays it out in its box with the game's font, at
// the full-HD canvas and at smaller window scales, as the renderer would. A text that overflows
// its box, shrinks below 80 % of its size (with larger text on: below its normal size) or
// breaks an English word is a problem, and so is one drawn smaller than 12 pixels in the window
// of a handheld PC (1280 x 800, 1280 x 720). Remembers what it saw, so a test can ask whether every
// text of the table was on screen somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/font_library.h"
#include "engine/platform/rich_text.h"
#include "engine/platform/text_fit.h"
#include "state/texts.h"

class TextAudit {
 public:
  static constexpr float kSmallest = 0.8f;  // of a text's drawn size
  // Window scales: the full-HD canvas, the default 1280 x 720 window and a small 960 x 540 one.
  static constexpr float kScales[] = {1.0f, 2.0f / 3.0f, 0.5f};
  // Handheld windows, letterboxed as the game draws into them, and the least height a text's
  // font may have there, in window pixels.
  struct Window {
    float width, height;
  };
  static constexpr Window kHandhelds[] = {{1280, 800}, {1280, 720}};
  static constexpr float kSmallestPixels = 12;

  // Every text of the frame that would be drawn now.
  void look() {
    for (const engine::DrawItem& item : engine::Runtime::current().buildFrame().items)
      if (auto* t = std::get_if<engine::DrawText>(&item)) check(*t, "");
  }

  // What the label draws with `text` in place of its own.
  static engine::DrawList drawnAs(const engine::Label& label, const std::string& text) {
    engine::DrawList out;
    engine::Label& l = const_cast<engine::Label&>(label);
    const std::string own = l.text;
    l.text = text;
    l.draw(out, l.object().get<engine::RectTransform>()->drawRect());
    l.text = own;
    return out;
  }

  // The label's box with `text` in it instead of its own (texts the walk does not reach).
  void lookAs(const engine::Label& label, const std::string& text) {
    for (const engine::DrawItem& item : drawnAs(label, text).items)
      if (auto* t = std::get_if<engine::DrawText>(&item)) check(*t, label.object().name() + ": ");
  }

  // The lines that `text` takes in the label's box on the full-HD canvas.
  std::vector<std::string> linesOf(const engine::Label& label, const std::string& text) {
    std::vector<std::string> lines;
    for (const engine::DrawItem& item : drawnAs(label, text).items)
      if (auto* t = std::get_if<engine::DrawText>(&item)) {
        const engine::platform::TextBox box{t->box.w,  t->box.h, t->halign,
                                            t->valign, t->wrap,  t->shrinkToFit};
        const auto runs = engine::platform::parseRichText(t->text, {t->size, t->color, t->bold});
        for (const auto& line : engine::platform::layoutText(runs, box, *fonts_).lines)
          lines.push_back(line.text());
      }
    return lines;
  }

  void check(const engine::DrawText& text, const std::string& where) {
    if (text.text.empty()) return;
    const std::string key = text.text + "|" + std::to_string(text.box.w) + "x" +
                            std::to_string(text.box.h) + "|" + std::to_string(text.size) +
                            (text.bold ? "b" : "") + (text.wrap ? "w" : "");
    seen_.insert(text.text);
    if (!checked_.insert(key).second) return;
    for (float scale : kScales) {
      engine::DrawText scaled = text;
      scaled.box = {text.box.x * scale, text.box.y * scale, text.box.w * scale, text.box.h * scale};
      scaled.size = text.size * scale;
      const engine::platform::TextFit fit = engine::platform::fitText(scaled, *fonts_, kSmallest);
      if (fit.fits) continue;
      char numbers[160];
      std::snprintf(numbers, sizeof numbers,
                    " (box %.0f x %.0f, size %.0f, at scale %.2f: %.0f x %.0f at %.0f %%%s)",
                    text.box.w, text.box.h, text.size, scale, fit.width / scale, fit.height / scale,
                    fit.sizeFactor * 100, fit.brokenWord ? ", broken word" : "");
      problems_.push_back(where + "\"" + text.text + "\"" + numbers);
      return;
    }
    for (const Window& w : kHandhelds) {
      const float scale = std::min(w.width / engine::canvasWidth, w.height / engine::canvasHeight);
      engine::DrawText scaled = text;
      scaled.box = {text.box.x * scale, text.box.y * scale, text.box.w * scale, text.box.h * scale};
      scaled.size = text.size * scale;
      const engine::platform::TextFit fit = engine::platform::fitText(scaled, *fonts_, kSmallest);
      const float pixels = scaled.size * fit.sizeFactor;
      if (pixels >= kSmallestPixels) continue;
      char numbers[120];
      std::snprintf(numbers, sizeof numbers, " (drawn %.1f px tall in a %.0f x %.0f window)",
                    pixels, w.width, w.height);
      problems_.push_back(where + "\"" + text.text + "\"" + numbers);
      return;
    }
  }

  // The fonts belong to the platform's font library: close them before the game is started
  // anew, and open them again after.
  void closeFonts() { fonts_.reset(); }
  void reopenFonts() { fonts_ = std::make_unique<engine::platform::FontLibrary>(""); }

  const std::vector<std::string>& problems() const { return problems_; }
  bool sawText(const std::string& text) const { return seen_.count(text) > 0; }

  // The keys of the current language whose text was never seen: the text's words around its
  // "{places}" must all appear, in order, in one text seen on screen.
  std::vector<std::string> unseenKeys() const {
    std::vector<std::string> out;
    for (const std::string& key : texts::keys(texts::language())) {
      const std::vector<std::string> words = fixedParts(texts::get(key));
      bool found = false;
      for (const std::string& s : seen_) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& w : words) {
          at = s.find(w, at);
          if (at == std::string::npos) {
            all = false;
            break;
          }
          at += w.size();
        }
        if (all) {
          found = true;
          break;
        }
      }
      if (!found) out.push_back(key);
    }
    return out;
  }

 private:
  static std::vector<std::string> fixedParts(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') {
        const std::size_t end = text.find('}', i);
        if (end != std::string::npos) {
          if (!part.empty()) parts.push_back(part);
          part.clear();
          i = end;
          continue;
        }
      }
      part += text[i];
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
  }

  std::unique_ptr<engine::platform::FontLibrary> fonts_ =
      std::make_unique<engine::platform::FontLibrary>("");
  std::set<std::string> seen_, checked_;
  std::vector<std::string> problems_;
};
