/*
 * Checks the conversion from linear volume to decibels, the mixer's named parameters, and sources
 * playing music and effects. The last two make a Runtime first and view its audio device as a
 * NullAudioDevice, which records the calls that reach it. Their assertions therefore read gains,
 * the current music and the call list, and no sound is needed.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(Audio, LinearToDecibels) {
  struct Case {
    float v, dB;
  };
  // The expected values follow 20 * log10(v): 0.5 gives 20 * -0.30103 = -6.0206.
  for (Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{2, 6.0206f}})
    EXPECT_NEAR(linearToDecibels(c.v), c.dB, 1e-3f) << c.v;
  // Each of these must mean silence. A bare log10 would give NaN for -1 and NAN, and a NaN gain
  // compares false with everything.
  for (float v : {0.0f, -0.0f, -1.0f, NAN}) {
    float dB = linearToDecibels(v);
    EXPECT_TRUE(std::isinf(dB) && dB < 0) << v;
  }
}

TEST(Audio, MixerParametersRouteToTheGroupGainsAndUnknownNamesChangeNothing) {
  Runtime rt;
  auto& device = static_cast<NullAudioDevice&>(rt.audio());
  EXPECT_TRUE(mixer().setFloat("musicVol", -6));
  EXPECT_TRUE(mixer().setFloat("sfxVol", linearToDecibels(0)));
  // Drops the two accepted settings, so the empty list below speaks for the refused name alone.
  device.clearCalls();
  EXPECT_FALSE(mixer().setFloat("masterVol", 3));
  EXPECT_TRUE(device.calls().empty());
  EXPECT_EQ(device.gain(AudioGroup::music), -6);
  EXPECT_TRUE(std::isinf(device.gain(AudioGroup::effects)));
}

TEST(Audio, MusicReplacesAndEffectsOverlap) {
  setLogToStderr(false);
  Runtime rt;
  auto& device = static_cast<NullAudioDevice&>(rt.audio());
  Object& am = createObject("AudioManager");
  auto& music = am.add<AudioSource>();
  music.output = mixer().music();
  music.loop = true;
  auto& sfx = am.add<AudioSource>();
  sfx.output = mixer().effects();

  music.setClip({"heartbeat.ogg"});
  music.play();
  music.setClip({"cafe.ogg"});
  music.play();
  sfx.playOneShot({"click.wav"});
  sfx.playOneShot({"click.wav"});
  EXPECT_EQ(device.music(), "cafe.ogg");
  std::vector<std::string> played;
  // Loads are left out because only the order of playing matters here. The looping flag becomes a
  // suffix, which shows that music.loop reached the device.
  for (auto& c : device.calls())
    if (c.what != "load") played.push_back(c.what + " " + c.path + (c.loop ? " loop" : ""));
  EXPECT_EQ(played,
            (std::vector<std::string>{"playMusic heartbeat.ogg loop", "playMusic cafe.ogg loop",
                                      "playEffect click.wav", "playEffect click.wav"}));
  music.stop();
  EXPECT_EQ(device.music(), "");
}

}  // namespace
