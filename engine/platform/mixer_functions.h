#pragma once
// The SDL2_mixer functions the sound device calls, as a table filled when the device opens.
// On the Linux desktop they are looked up in the library loaded then, so that neither it nor
// the fifteen or so libraries it brings (its decoders and what they need) are loaded before
// the first frame; elsewhere (Windows, the browser) they are the linked functions.
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace engine::platform {

// Each function by its name after "Mix_".
// clang-format off
#define CAKECAFE_MIXER_FUNCTIONS(X) \
  X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) \
  X(LoadWAV) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Volume) \
  X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic) X(VolumeMusic)
// clang-format on

struct MixerFunctions {
#define CAKECAFE_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
  CAKECAFE_MIXER_FUNCTIONS(CAKECAFE_MIXER_MEMBER)
#undef CAKECAFE_MIXER_MEMBER
};

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
inline constexpr bool kMixerLoadedOnOpen = false;
#else
inline constexpr bool kMixerLoadedOnOpen = true;
#endif

// The mixer's library where it is loaded on open.
inline constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// The table, or nothing and the reason in `why`. Where the mixer is loaded on open, `library`
// is the fixed soname to load (the game's, or one a test names); once the table is filled the
// library stays loaded until the process ends, as the decoder libraries it brings are not made
// to be unloaded.
std::optional<MixerFunctions> loadMixerFunctions(const char* library, std::string& why);

}  // namespace engine::platform
