#include "engine/platform/mixer_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// A mixer that cannot be loaded, or a library without its functions, leaves the game silent:
// no device, and one line on stderr that says why.
TEST(MixerAudioDevice, StaysSilentWithOneLineWhenTheMixerCannotBeLoaded) {
  if (!kMixerLoadedOnOpen) GTEST_SKIP() << "the mixer is linked here";
  const struct {
    const char* library;
    const char* why;  // what the line names
  } cases[] = {
      {"libcakecafe-absent-mixer.so.0", "libcakecafe-absent-mixer.so.0"},
      {"libSDL2-2.0.so.0", "Mix_Init"},  // loads, but holds none of the mixer's functions
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    testing::internal::CaptureStderr();
    const std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::open(c.library);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(err.rfind("no audio, playing silently: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// A short silent 16-bit mono WAV.
void writeWav(const fs::path& file) {
  constexpr std::uint32_t kRate = 22050, kSamples = 64;
  std::ofstream out(file, std::ios::binary);
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
  };
  out << "RIFF";
  put(36 + 2 * kSamples, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(2 * kRate, 4);
  put(2, 2);
  put(16, 2);
  out << "data";
  put(2 * kSamples, 4);
  for (std::uint32_t i = 0; i < kSamples; ++i) put(0, 2);
}

// The installed mixer opens (on the dummy driver, whatever the machine's sound) and decodes
// through the functions looked up: a readable effect plays without a word, an unreadable one
// is reported once, and so is music that cannot be read.
TEST(MixerAudioDevice, OpensTheInstalledMixerAndReportsUnreadableClips) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const fs::path dir = fs::temp_directory_path() / ("mixer_device_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string good = (dir / "good.wav").string(), bad = (dir / "bad.wav").string();
  writeWav(good);
  std::ofstream(bad) << "not a sound";

  testing::internal::CaptureStderr();
  {
    const std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::open();
    if (device) {
      device->setGroupGain(AudioGroup::effects, -6);
      device->setGroupGain(AudioGroup::music, -6);
      device->playEffect(device->load(good));
      const ClipId unreadable = device->load(bad);
      device->playEffect(unreadable);
      device->playEffect(unreadable);
      device->playMusic(unreadable, true);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(device, nullptr) << err;
    EXPECT_EQ(err.find(good), std::string::npos) << err;
    const std::string effectLine = "sound " + bad + " cannot be read";
    const size_t first = err.find(effectLine);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(effectLine, first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("music " + bad + " cannot be read"), std::string::npos) << err;
  }
  fs::remove_all(dir);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace engine::platform
