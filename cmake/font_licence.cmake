# The CJK font a build cuts its shipped font from, and that font's licence put together beside
# it, for the builds that carry the font (the browser's and Windows').

# CAKECAFE_FONT: the system's CJK font, unless given.
if(NOT CAKECAFE_FONT)
  execute_process(COMMAND fc-match -f "%{file}" "sans:lang=zh-cn"
                  OUTPUT_VARIABLE found_font OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CAKECAFE_FONT "${found_font}" CACHE FILEPATH "The CJK font the shipped font is cut from")
endif()

# The font's licence files: the copyright file of the Debian package the font came from, then
# every licence text that file names (Debian keeps them in common-licenses).
if(NOT CAKECAFE_FONT_LICENCE)
  file(REAL_PATH "${CAKECAFE_FONT}" font_real)
  execute_process(COMMAND dpkg-query -S "${font_real}" OUTPUT_VARIABLE font_owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE font_owner_status)
  string(REGEX REPLACE ":.*" "" font_package "${font_owner}")
  if(NOT font_owner_status EQUAL 0 OR NOT EXISTS "/usr/share/doc/${font_package}/copyright")
    message(FATAL_ERROR "No licence found for the font ${CAKECAFE_FONT}: a build may not carry "
                        "it without one (set CAKECAFE_FONT_LICENCE to its licence files)")
  endif()
  set(font_copyright "/usr/share/doc/${font_package}/copyright")
  file(READ "${font_copyright}" copyright_text)
  string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" named
         "${copyright_text}")
  list(REMOVE_DUPLICATES named)
  set(CAKECAFE_FONT_LICENCE "${font_copyright};${named}" CACHE STRING
      "The font's licence files, one after the other in FONT-LICENSE.txt")
endif()

# Makes `out` (a FONT-LICENSE.txt): the text of `head` (a template that may name @font_name@
# and @font_file@), then the font's licence files.
function(cakecafe_font_licence head out)
  execute_process(COMMAND fc-query -i 0 -f "%{family[0]}" "${CAKECAFE_FONT}"
                  OUTPUT_VARIABLE font_name OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(font_file "${CAKECAFE_FONT}")
  get_filename_component(head_name "${head}" NAME_WE)
  set(head_text "${CMAKE_CURRENT_BINARY_DIR}/${head_name}.txt")
  configure_file("${head}" "${head_text}" @ONLY)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E cat "${head_text}" ${CAKECAFE_FONT_LICENCE} > "${out}"
    DEPENDS "${head_text}" ${CAKECAFE_FONT_LICENCE}
    COMMENT "Putting the font's licence together"
    VERBATIM)
endfunction()
