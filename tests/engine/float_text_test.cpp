/*
 * Runs one table of texts through both float parsers, so a difference between them in acceptance,
 * value or failure behaviour shows up as a failed case.
 */
#include "engine/float_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* text;
  bool ok;
  float value;
};

// What both readings must agree on: the browser build uses the second one.
constexpr Case kCases[] = {
    {"1.5", true, 1.5f},   {"-2", true, -2.0f},     {"0.25", true, 0.25f}, {".5", true, 0.5f},
    {"1e3", true, 1000.0f}, {"3.", true, 3.0f},      {"", false, 0},       {" 1", false, 0},
    {"1 ", false, 0},      {"+1", false, 0},        {"1x", false, 0},     {"0x10", false, 0},
    {"abc", false, 0},     {"-", false, 0},         {"1e99", false, 0},   {"1.2.3", false, 0},
};

TEST(FloatText, ReadsWholeNumbersOnlyAndBothReadingsAgree) {
  for (auto parse : {&engine::parseFloat, &engine::detail::parseFloatWithStrtof}) {
    for (const Case& c : kCases) {
      // No case parses to -99, so finding it afterwards proves that a refused text, even the
      // overflowing 1e99, left the output untouched.
      float out = -99.0f;
      EXPECT_EQ(parse(c.text, out), c.ok) << '"' << c.text << '"';
      EXPECT_EQ(out, c.ok ? c.value : -99.0f) << '"' << c.text << '"';
    }
  }
}

}  // namespace
