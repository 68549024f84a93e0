#include "engine/platform/text_fit.h"

#include "engine/platform/rich_text.h"

namespace engine::platform {
namespace {

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A line ends inside a word when the text goes on with a letter right after a letter there:
// the layout breaks Latin text at spaces otherwise.
bool breaksAWord(const std::vector<TextLine>& lines, const std::string& plain) {
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string line = lines[i].text();
    const std::size_t found = plain.find(line, at);
    if (found == std::string::npos) return false;
    at = found + line.size();
    if (at > 0 && at < plain.size() && isLetter(plain[at - 1]) && isLetter(plain[at])) return true;
  }
  return false;
}

}  // namespace

TextFit fitText(const DrawText& text, TextMeasure& measure, float smallestFactor) {
  // A text sized by another (being typed) fits when that whole one does.
  const std::string& whole = text.sizeBy.empty() ? text.text : text.sizeBy;
  const std::vector<TextRun> runs = parseRichText(whole, {text.size, text.color, text.bold});
  std::string plain;
  for (const TextRun& run : runs) plain += run.text;
  const TextBox box{text.box.w, text.box.h, text.halign, text.valign, text.wrap, text.shrinkToFit};
  const TextBlock block = layoutText(runs, box, measure);
  TextFit fit;
  fit.sizeFactor = block.sizeFactor;
  fit.width = block.width;
  fit.height = block.height;
  fit.brokenWord = breaksAWord(block.lines, plain);
  fit.fits = block.width <= box.width + 0.5f && block.height <= box.height + 0.5f &&
             block.sizeFactor >= smallestFactor - 1e-3f && !fit.brokenWord;
  return fit;
}

}  // namespace engine::platform
