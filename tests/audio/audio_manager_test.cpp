/*
 * Boots the core world with a recording audio device and checks what the audio manager sends to
 * it: gains in decibels, and a list of calls with their clip paths. Tests clear that list after
 * booting, so that counts cover their own actions alone. Clips are recognised by a part of their
 * path.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "state/core_world.h"
#include "tests/core_parts.h"

namespace {

using engine::AudioGroup;

// An empty `clip` is found in every path, so passing "" counts all calls of that kind.
int countCalls(engine::NullAudioDevice& audio, const std::string& what, const std::string& clip) {
  int n = 0;
  for (auto& call : audio.calls())
    n += call.what == what && call.path.find(clip) != std::string::npos;
  return n;
}

TEST(AudioManager, VolumesReachTheMixerInDecibels) {
  CoreWorld world;
  world.boot();
  AudioManager& am = theAudio();
  // Decibels are 20 * log10(volume): 0.5 gives 20 * -0.30103 = -6.0206, and each further halving
  // takes off as much again.
  const std::pair<float, float> cases[] = {
      {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.25f, -12.0412f}};
  for (auto [linear, decibels] : cases) {
    am.changeMusicVolume(linear);
    am.changeEffectsVolume(linear);
    EXPECT_NEAR(world.audio().gain(AudioGroup::music), decibels, 1e-3) << linear;
    EXPECT_NEAR(world.audio().gain(AudioGroup::effects), decibels, 1e-3) << linear;
  }
  // Each group is set by its own parameter only.
  am.changeMusicVolume(1.0f);
  // Different values for the two groups, since equal ones, as in the loop, would not reveal a
  // swapped parameter.
  am.changeEffectsVolume(0.1f);
  EXPECT_NEAR(world.audio().gain(AudioGroup::music), 0.0f, 1e-4);
  EXPECT_NEAR(world.audio().gain(AudioGroup::effects), -20.0f, 1e-4);
}

// The logarithm of 0 is minus infinity, which passes here just as a finite floor below -80 dB
// would; NaN compares false with everything and has its own check.
TEST(AudioManager, ZeroVolumeIsSilenceNotNaN) {
  CoreWorld world;
  world.boot();
  theAudio().changeMusicVolume(0.0f);
  const float gain = world.audio().gain(AudioGroup::music);
  EXPECT_FALSE(std::isnan(gain));
  EXPECT_LT(gain, -80.0f);
}

TEST(AudioManager, StartMusicRestartsTheTrackOnEveryCallAndLoopsIt) {
  CoreWorld world;
  world.boot();
  world.audio().clearCalls();
  theAudio().startMusic(Music::cafe);
  // The same track again on purpose: a manager that skipped a track already playing would give 1
  // below.
  theAudio().startMusic(Music::cafe);
  EXPECT_EQ(countCalls(world.audio(), "playMusic", "cafe"), 2);
  for (auto& call : world.audio().calls()) {
    if (call.what == "playMusic") {
      EXPECT_TRUE(call.loop);
    }
  }
  theAudio().startMusic(Music::bday);
  EXPECT_NE(world.audio().music().find("bday"), std::string::npos);
}

TEST(AudioManager, EffectsOverlapAndNoneOrOutOfRangePlaysNothing) {
  CoreWorld world;
  world.boot();
  world.audio().clearCalls();
  AudioManager& am = theAudio();
  am.playSound(Sound::doorbell);
  am.playSound(Sound::foodReady);
  am.playSound(Sound::doorbell);
  EXPECT_EQ(countCalls(world.audio(), "playEffect", "doorbell"), 2);
  EXPECT_EQ(countCalls(world.audio(), "playEffect", "foodready"), 1);
  // Effects are played over the music, so none of the three may stop it.
  EXPECT_EQ(countCalls(world.audio(), "stopMusic", ""), 0);

  world.audio().clearCalls();
  am.playSound(Sound::none);
  // Casts make values outside the named ones, below and above, which must be ignored and not used
  // as an index.
  am.playSound(static_cast<Sound>(-1));
  am.startMusic(Music::none);
  am.startMusic(static_cast<Music>(42));
  EXPECT_EQ(countCalls(world.audio(), "playEffect", ""), 0);
  EXPECT_EQ(countCalls(world.audio(), "playMusic", ""), 0);
}

// A press anywhere clicks: on the background, on a button, and while the game is paused.
TEST(AudioManager, EveryPrimaryPressClicks) {
  CoreWorld world;
  world.boot();
  engine::Object& canvas = engine::createObject("canvas");
  canvas.add<engine::RectTransform>().stretch = true;
  engine::Object& buttonObject = engine::createObject("button", &canvas);
  buttonObject.add<engine::RectTransform>().size = {200, 100};
  buttonObject.add<engine::Button>();
  world.step();
  world.audio().clearCalls();

  const engine::Vec2 background{1800, 1000}, onButton{960, 540};
  world.tap(background);
  world.tap(onButton);
  // A time scale of 0 pauses the game; the two taps that follow must still click, making 2 + 2 =
  // 4.
  world.rt.time().setTimeScale(0);
  world.tap(background);
  world.tap(onButton);
  world.step(3);  // releases and idle frames do not click
  EXPECT_EQ(countCalls(world.audio(), "playEffect", "click"), 4);
}

}  // namespace
