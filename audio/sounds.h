#pragma once
// The music tracks and sound effects the audio manager plays; each value is also the index of
// its clip.

enum class Music { cafe = 0, heartbeat = 1, bday = 2, none = 3 };

enum class Sound {
  click = 0,
  doorbell = 1,
  foodReady = 2,
  typing = 3,
  till = 4,     // a dish served
  tick = 5,     // each of the last ten seconds of the day
  closing = 6,  // the day is over
  send = 7,     // a tap that sends a waiter, instead of the click
  none = 8
};
