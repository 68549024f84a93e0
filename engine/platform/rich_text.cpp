/*
 * Splits tagged text into runs that each have one style. parseRichText looks for angle brackets
 * and offers what lies between them to RunBuilder, which tracks the open tags and gives appended
 * text the style they add up to at that moment. Accepted tags vanish from the output, while
 * refused ones remain as ordinary text.
 */
#include "engine/platform/rich_text.h"

#include <charconv>
#include <optional>

#include "engine/float_text.h"

namespace engine::platform {
namespace {

std::optional<Color> parseHexColor(std::string_view hex, float alpha) {
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
  // Parsing stops at the first character that is not a hex digit, so the end must be reached for
  // all six to count.
  if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return Color::hex(rgb, alpha);
}

std::optional<float> parseSize(std::string_view digits) {
  float value = 0;
  if (!parseFloat(digits, value) || value <= 0) return std::nullopt;
  return value;
}

// Bold, colour and size are tracked apart, so tags of different kinds may close in any order.
// Within one kind the innermost open tag wins, and closing it brings back the one before.
class RunBuilder {
 public:
  explicit RunBuilder(const TextStyle& base) : base_(base) {}

  // Applies the tag `tag` (without the angle brackets); false if it is not one of ours.
  bool applyTag(std::string_view tag) {
    if (tag == "b") return ++bold_, true;
    // A closing tag with nothing open is refused, so the count never drops below zero.
    if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
    if (tag == "/color") return popIfAny(colors_);
    if (tag == "/size") return popIfAny(sizes_);
    if (tag.starts_with("color=")) {
      // The tag gives only red, green and blue; alpha comes from the base style.
      auto color = parseHexColor(tag.substr(6), base_.color.a);
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (tag.starts_with("size=")) {
      auto size = parseSize(tag.substr(5));
      if (!size) return false;
      sizes_.push_back(*size);
      return true;
    }
    return false;
  }

  void append(std::string_view text) {
    if (text.empty()) return;
    TextStyle style = current();
    // Joining equal styles keeps a refused tag in one run with the text around it, although it
    // arrives in pieces.
    if (!runs_.empty() && runs_.back().style == style) {
      runs_.back().text += text;
    } else {
      runs_.push_back({std::string(text), style});
    }
  }

  std::vector<TextRun> take() { return std::move(runs_); }

 private:
  template <typename T>
  static bool popIfAny(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  TextStyle current() const {
    TextStyle style = base_;
    // Tags can only add bold: a base style that is already bold stays so.
    if (bold_ > 0) style.bold = true;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    return style;
  }

  TextStyle base_;
  int bold_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base) {
  RunBuilder builder(base);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('<', pos);
    if (open == std::string_view::npos) {
      builder.append(text.substr(pos));
      break;
    }
    builder.append(text.substr(pos, open - pos));
    size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) {
      builder.append(text.substr(open));
      break;
    }
    std::string_view tag = text.substr(open + 1, close - open - 1);
    if (builder.applyTag(tag)) {
      pos = close + 1;
    } else {
      // Not a tag of ours: keep the '<' as text and look for the next tag after it.
      builder.append(text.substr(open, 1));
      pos = open + 1;
    }
  }
  return builder.take();
}

}  // namespace engine::platform
