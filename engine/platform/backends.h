#pragma once
// Factories of the two backends.
#include <memory>

#include "engine/platform.h"

namespace engine {

// A resizable window with the accelerated renderer (software fallback) and SDL2_mixer audio;
// a machine without an audio device plays silently with one log line. Throws
// std::runtime_error when no window or renderer can be made.
std::unique_ptr<Platform> makeSdlPlatform(const PlatformOptions& options);

// No window and no audio device: renders into an off-screen 1920 x 1080 target so that
// screenshots work, and records audio calls in a null device: its audio() is an
// engine::platform::NullAudioDevice (engine/platform/null_audio_device.h).
std::unique_ptr<Platform> makeHeadlessPlatform(const PlatformOptions& options);

}  // namespace engine
