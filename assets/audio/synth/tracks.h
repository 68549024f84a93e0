#pragma once
// The scores. Music renders exactly one turn of its loop; effects render their whole length.
#include "assets/audio/synth/buffer.h"

namespace synth {

StereoBuffer cafeMusic();       // cafe_music.cpp: the shop day
StereoBuffer heartbeatMusic();  // heartbeat_music.cpp: menus and planning
StereoBuffer bdayMusic();       // bday_music.cpp: the festival
StereoBuffer clickSound();      // click_sound.cpp
StereoBuffer doorbellSound();   // doorbell_sound.cpp
StereoBuffer foodReadySound();  // food_ready_sound.cpp
StereoBuffer typingSound();     // typing_sound.cpp
StereoBuffer tillSound();       // till_sound.cpp: a dish served
StereoBuffer tickSound();       // tick_sound.cpp: the last ten seconds of the day
StereoBuffer closingSound();    // closing_sound.cpp: the day is over
StereoBuffer sendSound();       // send_sound.cpp: a tap that sends a waiter

}  // namespace synth
