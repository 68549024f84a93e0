/*
 * Animates a fixed set of images: start() creates them once, and update() moves them each frame,
 * sending those that fall out back through respawn() with fresh random values instead of creating
 * new ones.
 */
#include "planning/confetti.h"

#include <array>
#include <cmath>
#include <string>

#include "shopday/shop_colours.h"
#include "state/settings_file.h"
#include "widgets/ui_kit.h"

namespace {

constexpr std::array<const char*, 3> kShapes{
    "ending/confetti_star.svg", "ending/confetti_heart.svg", "ending/confetti_dot.svg"};

}  // namespace

void Confetti::start() {
  // pieces_ then stays empty, so update() has nothing to move; the setting is not read again while
  // pieces fall.
  if (currentSettings().reducedMotion) return;  // no falling pieces with reduced motion
  for (int i = 0; i < count; ++i) {
    const char* shape = kShapes[i % kShapes.size()];
    engine::Image& img =
        ui::image(object(), "confetti" + std::to_string(i), shape, {0, 0}, {30, 30});
    img.color = shopcolours::charColour[i % kCharCount];
    auto* rect = img.object().get<engine::RectTransform>();
    rect->anchor = {0, 0};
    Piece p{rect, 0, 0, 0, 0, 0, 0, 0};
    // True scatters the first pieces over the whole height; otherwise they would all enter
    // together from the top.
    respawn(p, true);
    pieces_.push_back(p);
  }
}

void Confetti::respawn(Piece& p, bool anywhere) {
  p.baseX = random_.range(0.0f, engine::canvasWidth);
  p.fallSpeed = random_.range(70.0f, 150.0f);  // canvas units per second
  p.swayAmp = random_.range(10.0f, 40.0f);
  p.swaySpeed = random_.range(0.8f, 2.0f);  // radians per second
  p.flutterSpeed = random_.range(2.0f, 5.0f);
  p.phase = random_.range(0.0f, 6.28f);
  p.size = random_.range(20.0f, 34.0f);
  p.rect->pos = {p.baseX, anywhere ? random_.range(-40.0f, engine::canvasHeight) : -40.0f};
}

void Confetti::update() {
  const float dt = engine::time().deltaTime();
  time_ += dt;
  for (Piece& p : pieces_) {
    p.rect->pos.y += p.fallSpeed * dt;
    // The margin of 40 exceeds the largest size, 34, so a piece jumps back only when out of sight.
    if (p.rect->pos.y > engine::canvasHeight + 40) respawn(p, false);
    p.rect->pos.x = p.baseX + p.swayAmp * std::sin(p.swaySpeed * time_ + p.phase);
    // Turning over: the piece narrows to an edge and widens again.
    const float turn = std::fabs(std::cos(p.flutterSpeed * time_ + p.phase));
    // At least a quarter of the width stays: a piece of size 20 swings between 5 and 20.
    p.rect->size = {p.size * (0.25f + 0.75f * turn), p.size};
  }
}
