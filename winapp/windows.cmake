# Settings of the Windows build (MinGW-w64, winapp/toolchain.cmake): the libraries come from
# the Windows library cache (winapp/libs.sh), passed in CMAKE_PREFIX_PATH and
# CAKECAFE_WINDOWS_PREFIX.

enable_language(RC)  # the program's icon, version information and manifest
# One program with nothing beside it to load: the compiler's run-time libraries linked in.
add_link_options(-static)

set(CAKECAFE_WINDOWS_PREFIX "" CACHE PATH "The Windows libraries (winapp/libs.sh prints it)")
foreach(dir CAKECAFE_NATIVE_AUDIO_DIR CAKECAFE_NATIVE_ICON_DIR)
  set(${dir} "" CACHE PATH "A native build's sounds (share/cakecafe/audio) or icons (packaging/icons)")
  if(NOT IS_DIRECTORY "${${dir}}")
    message(FATAL_ERROR "${dir}: the folder of a native build's sounds or icons")
  endif()
endforeach()

# The sounds are a native build's (see CAKECAFE_NATIVE_AUDIO_DIR), nothing to make here.
add_custom_target(cc_audio_assets)

# HarfBuzz's package names the thread library.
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
