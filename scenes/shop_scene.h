#pragma once
// The shop-day scene (build index 1): the café floor, its places, the decor and the day's
// controllers; the HUD and the intro come from buildShopHud and buildIntroSequence.

constexpr int kShopSceneIndex = 1;

struct GameCore;
struct GameOptions;

// Builds every object of scene 1 (called by the scene registry when scene 1 loads).
void buildShopScene(const GameOptions& options, const GameCore& core);
