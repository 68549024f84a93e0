# Settings of the browser build (Emscripten): the libraries come from the web library cache
# (webapp/libs.sh), passed in CMAKE_PREFIX_PATH.

# Emscripten's libc++ has only the experimental coroutine header (see engine/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The damaged-save handling throws and catches; without this a throw aborts.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(CAKECAFE_NATIVE_AUDIO_DIR "" CACHE PATH "The sounds of a native build (its share/cakecafe/audio)")
if(NOT IS_DIRECTORY "${CAKECAFE_NATIVE_AUDIO_DIR}")
  message(FATAL_ERROR "CAKECAFE_NATIVE_AUDIO_DIR: the folder of a native build's sounds")
endif()

# Like lld, wasm-ld finds symbols in any archive of the link, so a group needs no rescan; the
# flags are accepted and ignored.
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)

# The sounds are a native build's (see CAKECAFE_NATIVE_AUDIO_DIR), nothing to make here.
add_custom_target(cc_audio_assets)

# HarfBuzz's package names the thread library (a stub without threads).
find_package(Threads REQUIRED)
# SDL2_image reads PNG with its own loader here, yet its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
# The cache's static packages name their targets ...-static only.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} CONFIG REQUIRED)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# nlohmann/json is header-only: Debian's headers, seen through a folder of their own so that
# the rest of /usr/include (the host's C library) stays out of the browser build.
find_path(CAKECAFE_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${json_include}")
file(CREATE_LINK "${CAKECAFE_JSON_HEADERS}/nlohmann" "${json_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${json_include}")
set(nlohmann_json_FOUND TRUE)
set(nlohmann_json_DIR "${json_include}")
