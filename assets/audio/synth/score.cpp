/*
 * Turns phrase text into timed notes, and beats into frames. Building a phrase and measuring its
 * length go through the same token walk, so the reported length matches where the next note would
 * fall. The walk owns the running position and the current note length; token parsing updates that
 * length and throws on malformed text.
 */
#include "assets/audio/synth/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/audio/synth/buffer.h"

namespace synth {

double Tempo::frameAt(double beat) const {
  const double whole = std::floor(beat);
  const double part = beat - whole;
  // Each half of the beat is stretched linearly and whole beats stay put. With swing 0.58, beat
  // 2.5 lands at 2.58, which is 1.29 s at 120 bpm.
  const double warped =
      part < 0.5 ? part / 0.5 * swing : swing + (part - 0.5) / 0.5 * (1.0 - swing);
  return (whole + warped) * 60.0 / bpm * kSampleRate;
}

// Needs both ends, not just a length: at swing 0.58 and 120 bpm the first half beat lasts 0.29 s
// and the second 0.21 s.
double Tempo::secondsBetween(double fromBeat, double toBeat) const {
  return (frameAt(toBeat) - frameAt(fromBeat)) / kSampleRate;
}

double hzOf(int pitch) {
  return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

namespace {

[[noreturn]] void bad(std::string_view token) {
  throw std::invalid_argument("bad score token: " + std::string(token));
}

int pitchOf(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') bad(name);
  int pitch = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    pitch += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // Exactly one character must remain. The size test comes first, so a name like "C#" is rejected
  // before the missing octave is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') bad(name);
  // Octaves start at C: A4 is 9 + 12 * 5 = 69. The accidental may cross that border, so Cb4 is 59,
  // the same as B3.
  return pitch + 12 * (name[at] - '0' + 1);
}

struct Token {
  std::vector<int> pitches;  // empty for a rest
  double beats;
  float velocity;
};

// The length is a reference, so it carries over to the next token; velocity is a copy, so a mark
// affects this token alone.
Token readToken(std::string_view token, double& beats, float velocity) {
  std::string_view body = token;
  // The accent or ghost mark may stand after the name ("x'") or after the length ("x:1'").
  auto takeMark = [&](std::string_view& part) {
    if (part.ends_with('!')) {
      velocity = std::min(1.0f, velocity * 1.25f);
      part.remove_suffix(1);
    } else if (part.ends_with('\'')) {
      velocity *= 0.5f;
      part.remove_suffix(1);
    }
  };
  takeMark(body);
  if (const auto colon = body.find(':'); colon != std::string_view::npos) {
    const std::string length(body.substr(colon + 1));
    std::size_t used = 0;
    try {
      beats = std::stod(length, &used);
    } catch (const std::exception&) {
      bad(token);
    }
    // std::stod stops quietly at trailing text, so "1x" is caught by comparing the characters
    // used.
    if (used != length.size() || beats <= 0.0) bad(token);
    body = body.substr(0, colon);
    // Marks in both places add up: "x':1'" at 0.8 gives 0.2.
    takeMark(body);
  }
  Token out{{}, beats, velocity};
  if (body == "r") return out;
  if (body == "x") {
    out.pitches.push_back(60);
    return out;
  }
  while (!body.empty()) {
    const auto plus = body.find('+');
    out.pitches.push_back(pitchOf(body.substr(0, plus)));
    if (plus == std::string_view::npos) break;
    body.remove_prefix(plus + 1);
    if (body.empty()) bad(token);
  }
  // Reached with nothing before the colon, as in ":1", or with a lone mark.
  if (out.pitches.empty()) bad(token);
  return out;
}

template <class Visit>
double walk(std::string_view text, float velocity, Visit visit) {
  double at = 0.0;
  double beats = 1.0;
  while (!text.empty()) {
    const auto start = text.find_first_not_of(" \n\t");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const auto end = std::min(text.find_first_of(" \n\t"), text.size());
    if (text.substr(0, end) == "|") {  // bar line, for the reader only
      text.remove_prefix(end);
      continue;
    }
    const Token token = readToken(text.substr(0, end), beats, velocity);
    visit(at, token);
    at += token.beats;
    text.remove_prefix(end);
  }
  return at;
}

}  // namespace

std::vector<Note> phrase(double beat, std::string_view text, float velocity) {
  std::vector<Note> notes;
  walk(text, velocity, [&](double at, const Token& token) {
    for (int p : token.pitches) notes.push_back({beat + at, token.beats, p, token.velocity});
  });
  return notes;
}

double phraseBeats(std::string_view text) {
  return walk(text, 1.0f, [](double, const Token&) {});
}

void appendShifted(std::vector<Note>& into, const std::vector<Note>& notes, double beats) {
  for (Note n : notes) {
    n.beat += beats;
    into.push_back(n);
  }
}

}  // namespace synth
