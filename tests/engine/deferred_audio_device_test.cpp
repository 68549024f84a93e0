/*
 * Checks an audio device that takes calls before the real one exists. Until attach() it gives out
 * clip ids of its own and keeps the gains, clips and music asked for. attach() takes over the real
 * device and hands these on, and later calls pass through with their ids translated. A recording
 * NullAudioDevice plays the part of the real one.
 */
#include "engine/deferred_audio_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/null_audio_device.h"

namespace engine {
namespace {

// The device that comes later, its ids shifted from the stand-in's by a clip of its own, so a
// call passed on with the stand-in's id would name the wrong clip.
struct LaterDevice : ::testing::Test {
  DeferredAudioDevice audio;
  std::unique_ptr<NullAudioDevice> owned = [] {
    auto made = std::make_unique<NullAudioDevice>();
    made->load("its-own.wav");
    made->clearCalls();
    return made;
  }();
  // Bound while `owned` still holds the device, which works because members are initialised in the
  // order declared. It stays valid after attach() takes the pointer, since the device itself does
  // not move, but `owned` is null from then on.
  NullAudioDevice& device = *owned;

  std::vector<std::string> calls() const {
    std::vector<std::string> seen;
    for (const NullAudioDevice::Call& c : device.calls())
      seen.push_back(c.what + (c.path.empty() ? "" : " " + c.path));
    return seen;
  }
};

TEST_F(LaterDevice, GetsTheGainsTheClipsAndTheMusicAskedBeforeItCame) {
  const ClipId menu = audio.load("menu.ogg"), click = audio.load("click.wav");
  // Asking for a path again gives the same id, so the device later sees a single load of it.
  EXPECT_EQ(audio.load("menu.ogg"), menu);
  EXPECT_NE(menu, click);
  EXPECT_EQ(audio.load(""), -1);
  audio.setGroupGain(AudioGroup::music, -6);
  audio.playMusic(click, false);
  audio.playMusic(menu, true);  // replaces the one asked before
  audio.playEffect(click);      // answers nothing by the time there is sound

  audio.attach(std::move(owned));
  // The loads have to come before playMusic, because the device's own id for the clip is known
  // only once it has loaded it.
  EXPECT_EQ(calls(), (std::vector<std::string>{"setGroupGain", "load menu.ogg", "load click.wav",
                                               "playMusic menu.ogg"}));
  EXPECT_TRUE(device.calls().back().loop);
  EXPECT_FLOAT_EQ(device.gain(AudioGroup::music), -6);
  EXPECT_FLOAT_EQ(device.gain(AudioGroup::effects), 0) << "a gain never set stays the device's";
}

TEST_F(LaterDevice, HearsNoMusicStoppedOrAskedOfNoClipBeforeItCame) {
  for (bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped" : "replaced by no clip");
    DeferredAudioDevice later;
    // Each round needs a fresh pair, as attaching gives the device away.
    auto made = std::make_unique<NullAudioDevice>();
    NullAudioDevice& seen = *made;
    later.playMusic(later.load("menu.ogg"), true);
    if (stopped)
      later.stopMusic();
    else
      later.playMusic(-1, true);
    later.attach(std::move(made));
    EXPECT_EQ(seen.music(), "");
  }
}

TEST_F(LaterDevice, OnceThereEveryCallPassesWithTheDevicesIds) {
  const ClipId menu = audio.load("menu.ogg");
  audio.attach(std::move(owned));
  device.clearCalls();
  const ClipId ding = audio.load("ding.wav");  // first loaded now
  audio.playEffect(ding);
  // `menu` was given out before the device came, where its-own.wav already holds an id, so the old
  // number must be translated to reach menu.ogg.
  audio.playMusic(menu, false);
  EXPECT_EQ(device.music(), "menu.ogg");
  audio.stopMusic();
  audio.setGroupGain(AudioGroup::effects, -12);
  EXPECT_EQ(calls(), (std::vector<std::string>{"load ding.wav", "playEffect ding.wav",
                                               "playMusic menu.ogg", "stopMusic", "setGroupGain"}));
  EXPECT_FLOAT_EQ(device.gain(AudioGroup::effects), -12);
}

}  // namespace
}  // namespace engine
