#pragma once
// The shop day's HUD layout: ShopHud with its waiter tabs, the top bar and the pause window,
// and the closing-time banner. The shop scene builder calls it while it builds scene 1.
namespace engine {
class Object;
}

class ShopHud;

// Builds the HUD (and, with debug inputs, the three debug buttons) under `root` and returns
// it. Its object is named "cInGame".
ShopHud& buildShopHud(engine::Object& root, bool debugButtons);

// The closing-time banner over the whole canvas, named "closingBanner": a board that drops in
// (with reduced motion it just stands) over a soft dim that takes every tap. An
// engine::Template: the day makes it as the day ends, as a root so that it is drawn above
// everything.
engine::Object& buildClosingBanner(engine::Object* parent);
