# Fails if LIBRARY needs a backend package: a NEEDED entry or a dynamic symbol of SDL2, SDL2_mixer, libcurl,
# FreeType, fontconfig, libpng, libjpeg or pixman.

# Runs the tool (the arguments after `forbidden`) on LIBRARY; fails unless its output matches `expected`
# (so a tool that read nothing does not pass) or when it matches `forbidden`.
function(check_no_backend what expected forbidden)
  execute_process(COMMAND ${ARGN} ${LIBRARY} OUTPUT_VARIABLE output RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "could not read the ${what} of ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "${forbidden}" found "${output}")
  if(found)
    message(FATAL_ERROR "${LIBRARY} carries backend ${what}: ${found}")
  endif()
endfunction()

check_no_backend("libraries" "NEEDED"
  "\\[lib(SDL2|SDL2_mixer|curl|freetype|fontconfig|png|jpeg|turbojpeg|pixman)[^]]*\\]" readelf -d --wide)
check_no_backend("symbols" " T JNI_OnLoad\n"
  "[ \n][A-Za-z] (SDL_|Mix_|curl_|FT_|Fc[A-Z]|png_|jpeg_|tj[A-Z]|pixman_)[A-Za-z0-9_]*" nm -D)
