/*
 * Checks an audio device purely through what it reports back: ids for paths, the current music,
 * the gain of each group and a log of calls. Ids returned by load feed the play calls, and the log
 * shows them as paths again. The current state and the log are separate, so clearing one leaves
 * the other.
 */
#include "engine/null_audio_device.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(NullAudioDevice, GivesStableIdsWithoutReadingFiles) {
  NullAudioDevice audio;
  ClipId cafe = audio.load("/no/such/dir/cafe.ogg");
  ClipId click = audio.load("click.wav");
  EXPECT_GE(cafe, 0);
  EXPECT_NE(cafe, click);
  // Loading a path again must give the id it got the first time, not a fresh one.
  EXPECT_EQ(audio.load("/no/such/dir/cafe.ogg"), cafe);
  EXPECT_EQ(audio.pathOf(click), "click.wav");
  EXPECT_EQ(audio.load(""), -1);
  EXPECT_EQ(audio.pathOf(-1), "");
  EXPECT_EQ(audio.pathOf(99), "");
}

TEST(NullAudioDevice, TracksMusicEffectsAndGains) {
  NullAudioDevice audio;
  ClipId cafe = audio.load("cafe.ogg"), heartbeat = audio.load("heartbeat.ogg");
  ClipId ding = audio.load("ding.wav"), bell = audio.load("bell.wav");
  // Cleared after the loads, so the exact list compared below starts at the first playMusic.
  audio.clearCalls();
  EXPECT_EQ(audio.music(), "");

  audio.playMusic(cafe, true);
  EXPECT_EQ(audio.music(), "cafe.ogg");
  audio.playMusic(heartbeat, false);  // replaces what played
  EXPECT_EQ(audio.music(), "heartbeat.ogg");
  audio.playMusic(-1, true);  // nothing to play: silence
  EXPECT_EQ(audio.music(), "");
  audio.playMusic(cafe, true);
  audio.stopMusic();
  EXPECT_EQ(audio.music(), "");

  audio.playEffect(ding);
  audio.playEffect(bell);
  audio.playEffect(ding);

  EXPECT_EQ(audio.gain(AudioGroup::music), 0);
  audio.setGroupGain(AudioGroup::effects, -std::numeric_limits<float>::infinity());
  audio.setGroupGain(AudioGroup::music, -6);
  EXPECT_EQ(audio.gain(AudioGroup::music), -6);
  EXPECT_EQ(audio.gain(AudioGroup::effects), -std::numeric_limits<float>::infinity());

  std::vector<std::string> calls;
  // Each entry becomes one string with a space after the call's name even when the path is empty:
  // stopMusic gives "stopMusic " and playing -1 gives "playMusic  loop" with two spaces.
  for (const auto& c : audio.calls())
    calls.push_back(c.what + " " + c.path + (c.loop ? " loop" : ""));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"playMusic cafe.ogg loop", "playMusic heartbeat.ogg",
                                      "playMusic  loop", "playMusic cafe.ogg loop", "stopMusic ",
                                      "playEffect ding.wav", "playEffect bell.wav",
                                      "playEffect ding.wav", "setGroupGain ", "setGroupGain "}));
  audio.clearCalls();
  EXPECT_TRUE(audio.calls().empty());
  EXPECT_EQ(audio.gain(AudioGroup::music), -6);  // state stays, only the log clears
}

}  // namespace
}  // namespace engine
