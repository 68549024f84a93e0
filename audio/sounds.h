#pragma once
// The music tracks and sound effects the audio manager plays; each value is also the index of
// its clip.

enum class eMusic { cafe = 0, heartbeat = 1, bday = 2, none = 3 };

enum class eSFX { click = 0, doorbell = 1, foodReady = 2, typing = 3, none = 4 };
