#pragma once
// Factories of the two backends, and where the running program is.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace engine {

// A resizable window with the accelerated renderer (software fallback) and SDL2_mixer audio;
// a machine without an audio device or without SDL2_mixer's library plays silently with one
// log line. Throws std::runtime_error when no window or renderer can be made.
std::unique_ptr<Platform> makeSdlPlatform(const PlatformOptions& options);

// No window and no audio device: renders into an off-screen 1920 x 1080 target so that
// screenshots work, and records audio calls in a null device: its audio() is an
// engine::NullAudioDevice (engine/null_audio_device.h).
std::unique_ptr<Platform> makeHeadlessPlatform(const PlatformOptions& options);

// The languages the person at this machine prefers, most wanted first, as "en_GB", "zh_CN" or
// "en" (from the system's settings: the locale variables on Linux); empty when unknown.
std::vector<std::string> systemLanguages();

// A window of the system's own with a message and an OK button, for when the game cannot
// start its own window; returns once it is closed. False when no window can be shown (no
// screen), in which case the caller's line on standard error is all there is.
bool showMessageBox(const std::string& title, const std::string& text);

// The folder holding the running program's executable, ending in a separator; empty when the
// system cannot tell.
std::string programFolder();

// Makes standard output and standard error pass the program's bytes as they are, a line's end
// "\n" as on Linux (Windows would add "\r"), so that tools reading them see the same.
void keepStandardStreamBytes();

// Draws a picture file (SVG at that size) into a `size` x `size` PNG, e.g. the desktop icons
// made from the game's art at build time. False, with a line on stderr, on failure.
bool writePictureAsPng(const std::string& picturePath, int size, const std::string& pngPath);

}  // namespace engine
