#pragma once
// The shop day's HUD layout: ShopHud with its waiter tabs, the top bar and the pause window.
// The shop scene builder calls it while it builds scene 1.
namespace engine {
class Object;
}

class ShopHud;

// Builds the HUD (and, with debug inputs, the three debug buttons) under `root` and returns
// it. Its object is named "cInGame".
ShopHud& buildShopHud(engine::Object& root, bool debugButtons);
