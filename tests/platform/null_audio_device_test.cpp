/*
 * Checks the audio device that plays nothing: it hands out clip ids, keeps the current music and
 * gains as state, and logs the calls made to it.
 */
#include "engine/platform/null_audio_device.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::platform {
namespace {

TEST(NullAudioDevice, GivesStableIdsWithoutReadingFiles) {
  NullAudioDevice audio;
  ClipId cafe = audio.load("/no/such/dir/cafe.ogg");
  ClipId click = audio.load("click.wav");
  EXPECT_GE(cafe, 0);
  EXPECT_NE(cafe, click);
  EXPECT_EQ(audio.load("/no/such/dir/cafe.ogg"), cafe);
  EXPECT_EQ(audio.pathOf(click), "click.wav");
  // An empty path gives −1, the id that also means no clip.
  EXPECT_EQ(audio.load(""), -1);
  EXPECT_EQ(audio.pathOf(-1), "");
  // Ids that were never handed out give an empty path instead of reading out of range.
  EXPECT_EQ(audio.pathOf(99), "");
}

TEST(NullAudioDevice, TracksMusicEffectsAndGains) {
  NullAudioDevice audio;
  ClipId cafe = audio.load("cafe.ogg"), heartbeat = audio.load("heartbeat.ogg");
  ClipId ding = audio.load("ding.wav"), bell = audio.load("bell.wav");
  EXPECT_EQ(audio.music(), -1);

  audio.playMusic(cafe, true);
  EXPECT_EQ(audio.music(), cafe);
  EXPECT_TRUE(audio.musicLoops());
  audio.playMusic(heartbeat, false);  // replaces what played
  EXPECT_EQ(audio.music(), heartbeat);
  EXPECT_FALSE(audio.musicLoops());
  // Still logged as a playMusic call, which matters for the count below.
  audio.playMusic(-1, true);  // nothing to play: silence
  EXPECT_EQ(audio.music(), -1);
  audio.playMusic(cafe, true);
  audio.stopMusic();
  EXPECT_EQ(audio.music(), -1);

  audio.playEffect(ding);
  audio.playEffect(bell);
  audio.playEffect(ding);
  EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"ding.wav", "bell.wav", "ding.wav"}));

  // 0 decibels, full volume, until a gain is set.
  EXPECT_EQ(audio.gain(AudioGroup::music), 0);
  audio.setGroupGain(AudioGroup::effects, -std::numeric_limits<float>::infinity());
  audio.setGroupGain(AudioGroup::music, -6);
  EXPECT_EQ(audio.gain(AudioGroup::music), -6);
  EXPECT_EQ(audio.gain(AudioGroup::effects), -std::numeric_limits<float>::infinity());

  // Four playMusic calls, one stopMusic, three effects and two gains make ten; load() and the
  // queries are not logged.
  ASSERT_EQ(audio.calls().size(), 10u);
  EXPECT_EQ(audio.calls().front().kind, AudioCall::Kind::playMusic);
  EXPECT_EQ(audio.calls().back().kind, AudioCall::Kind::setGroupGain);
  audio.clearCalls();
  EXPECT_TRUE(audio.effectsPlayed().empty());
  EXPECT_EQ(audio.gain(AudioGroup::music), -6);  // state stays, only the log clears
}

}  // namespace
}  // namespace engine::platform
