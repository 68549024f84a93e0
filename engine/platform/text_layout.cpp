#include "engine/platform/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/platform/utf8.h"

namespace engine::platform {
namespace {

// Characters written without spaces between words: a line may break around each of them.
bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);  // rare ideographs
}

// Punctuation that must not begin a line, and that must not end one.
bool noBreakBefore(char32_t c) {
  static constexpr std::u32string_view closing =
      U"，。、！？；：）」』》〉】〕…—～·,.!?;:)]}%'\"”’";
  return closing.find(c) != std::u32string_view::npos;
}
bool noBreakAfter(char32_t c) {
  static constexpr std::u32string_view opening = U"（「『《〈【〔([{“‘";
  return opening.find(c) != std::u32string_view::npos;
}

enum class AtomKind { word, space, newline };

// The smallest piece the breaker moves: a Latin word fragment, one CJK character, a space
// or a line break. `glued` atoms may not be separated from the atom before them.
struct Atom {
  std::string text;
  size_t run = 0;
  AtomKind kind = AtomKind::word;
  bool glued = false;
};

std::vector<Atom> splitAtoms(const std::vector<TextRun>& runs) {
  std::vector<Atom> atoms;
  char32_t previous = 0;
  bool inWord = false;  // the last atom is a Latin word that may still grow
  for (size_t r = 0; r < runs.size(); ++r) {
    inWord = false;  // a new run starts a new atom, glued to the old one if need be
    for (Utf8Reader reader(runs[r].text); !reader.done();) {
      auto [c, bytes] = reader.next();
      if (c == '\n') {
        atoms.push_back({std::string(bytes), r, AtomKind::newline});
        inWord = false;
      } else if (c == ' ' || c == '\t') {
        atoms.push_back({std::string(bytes), r, AtomKind::space});
        inWord = false;
      } else if (isCjk(c)) {
        bool glued = !atoms.empty() && atoms.back().kind == AtomKind::word &&
                     (noBreakBefore(c) || noBreakAfter(previous));
        atoms.push_back({std::string(bytes), r, AtomKind::word, glued});
        inWord = false;
      } else if (inWord) {
        atoms.back().text += bytes;
      } else {
        bool afterWord = !atoms.empty() && atoms.back().kind == AtomKind::word;
        // A Latin fragment right after another one (a style change mid-word) stays with it;
        // after a CJK character it may break unless it is closing punctuation.
        bool glued = afterWord && (!isCjk(previous) || noBreakBefore(c) || noBreakAfter(previous));
        atoms.push_back({std::string(bytes), r, AtomKind::word, glued});
        inWord = true;
      }
      previous = c;
    }
  }
  return atoms;
}

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, float maxWidth, TextMeasure& measure)
      : runs_(runs), maxWidth_(maxWidth), measure_(measure) {}

  void addChunk(const std::vector<Atom>& spaces, const std::vector<Atom>& chunk) {
    float spaceWidth = widthOf(spaces);
    float chunkWidth = widthOf(chunk);
    if (!current_.empty() && lineWidth_ + spaceWidth + chunkWidth > maxWidth_) {
      finishLine();  // spaces at a wrap vanish
    } else {
      append(spaces, spaceWidth);
    }
    if (lineWidth_ + chunkWidth <= maxWidth_) {
      append(chunk, chunkWidth);
      return;
    }
    // Wider than a whole line: break it between characters.
    for (const Atom& atom : chunk) {
      for (Utf8Reader reader(atom.text); !reader.done();) {
        Atom piece{std::string(reader.next().bytes), atom.run};
        float w = measure_.width(piece.text, runs_[atom.run].style);
        if (!current_.empty() && lineWidth_ + w > maxWidth_) finishLine();
        append({piece}, w);
      }
    }
  }

  void newline(size_t run) {
    emptyLineRun_ = run;
    finishLine(true);
  }

  std::vector<TextLine> take() {
    if (!current_.empty() || lines_.empty() || endsWithNewline_) finishLine();
    return std::move(lines_);
  }

 private:
  float widthOf(const std::vector<Atom>& atoms) {
    float w = 0;
    for (const Atom& atom : atoms) w += measure_.width(atom.text, runs_[atom.run].style);
    return w;
  }

  void append(const std::vector<Atom>& atoms, float width) {
    current_.insert(current_.end(), atoms.begin(), atoms.end());
    lineWidth_ += width;
  }

  // Merges the atoms of the line into runs of one style and measures them as rendered.
  void finishLine(bool byNewline = false) {
    TextLine line;
    for (const Atom& atom : current_) {
      if (!line.runs.empty() && lastRun_ == atom.run) {
        line.runs.back().text += atom.text;
      } else {
        line.runs.push_back({atom.text, runs_[atom.run].style});
        lastRun_ = atom.run;
      }
    }
    for (PlacedRun& run : line.runs) {
      run.x = line.width;
      run.width = measure_.width(run.text, run.style);
      line.width += run.width;
      FontMetrics m = measure_.metrics(run.style);
      line.ascent = std::max(line.ascent, m.ascent);
      line.height = std::max(line.height, m.lineHeight);
    }
    if (line.runs.empty() && !runs_.empty()) {
      FontMetrics m = measure_.metrics(runs_[std::min(emptyLineRun_, runs_.size() - 1)].style);
      line.ascent = m.ascent;
      line.height = m.lineHeight;
    }
    lines_.push_back(std::move(line));
    current_.clear();
    lineWidth_ = 0;
    endsWithNewline_ = byNewline;
  }

  const std::vector<TextRun>& runs_;
  float maxWidth_;
  TextMeasure& measure_;
  std::vector<Atom> current_;
  float lineWidth_ = 0;
  size_t lastRun_ = 0;
  size_t emptyLineRun_ = 0;
  bool endsWithNewline_ = false;
  std::vector<TextLine> lines_;
};

std::vector<TextRun> scaled(const std::vector<TextRun>& runs, float factor) {
  std::vector<TextRun> out = runs;
  for (TextRun& run : out) run.style.size *= factor;
  return out;
}

}  // namespace

std::string TextLine::text() const {
  std::string out;
  for (const PlacedRun& run : runs) out += run.text;
  return out;
}

std::vector<TextLine> breakLines(const std::vector<TextRun>& runs, float maxWidth,
                                 TextMeasure& measure) {
  if (maxWidth <= 0) maxWidth = std::numeric_limits<float>::infinity();
  LineBuilder builder(runs, maxWidth, measure);
  std::vector<Atom> spaces, chunk;
  auto flush = [&] {
    if (!chunk.empty()) builder.addChunk(spaces, chunk);
    spaces.clear();
    chunk.clear();
  };
  for (Atom& atom : splitAtoms(runs)) {
    switch (atom.kind) {
      case AtomKind::newline:
        flush();
        builder.newline(atom.run);
        break;
      case AtomKind::space:
        if (!chunk.empty()) flush();
        spaces.push_back(std::move(atom));
        break;
      case AtomKind::word:
        if (!atom.glued && !chunk.empty()) flush();
        chunk.push_back(std::move(atom));
        break;
    }
  }
  flush();
  return builder.take();
}

TextBlock layoutText(const std::vector<TextRun>& runs, const TextBox& box, TextMeasure& measure) {
  TextBlock block;
  float wrapWidth = box.wrap ? box.width : 0;
  for (float factor = 1.0f;; factor -= 0.05f) {
    block.sizeFactor = std::max(factor, 0.5f);
    block.lines = breakLines(scaled(runs, block.sizeFactor), wrapWidth, measure);
    block.width = block.height = 0;
    for (const TextLine& line : block.lines) {
      block.width = std::max(block.width, line.width);
      block.height += line.height;
    }
    bool fits = block.width <= box.width + 0.5f && block.height <= box.height + 0.5f;
    if (!box.shrinkToFit || fits || block.sizeFactor <= 0.5f) break;
  }

  float top = 0;
  if (box.valign == VAlign::middle) top = (box.height - block.height) / 2;
  if (box.valign == VAlign::bottom) top = box.height - block.height;
  for (TextLine& line : block.lines) {
    float left = 0;
    if (box.halign == HAlign::center) left = (box.width - line.width) / 2;
    if (box.halign == HAlign::right) left = box.width - line.width;
    for (PlacedRun& run : line.runs) {
      run.x += left;
      run.y = top + line.ascent - measure.metrics(run.style).ascent;
    }
    top += line.height;
  }
  return block;
}

TextBlock layoutTextSizedBy(const std::vector<TextRun>& runs, const std::vector<TextRun>& sizeBy,
                            const TextBox& box, TextMeasure& measure) {
  if (sizeBy.empty() || !box.shrinkToFit) return layoutText(runs, box, measure);
  const float factor = layoutText(sizeBy, box, measure).sizeFactor;
  TextBox fixed = box;
  fixed.shrinkToFit = false;
  TextBlock block = layoutText(scaled(runs, factor), fixed, measure);
  block.sizeFactor = factor;
  return block;
}

}  // namespace engine::platform
