# Fails if LIBRARY needs a backend package: a NEEDED entry or a dynamic symbol of SDL2, SDL2_mixer, libcurl,
# FreeType, fontconfig, libpng, libjpeg or pixman.
execute_process(COMMAND readelf -d --wide ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "NEEDED")
  message(FATAL_ERROR "readelf found no dynamic section in ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\[lib(SDL2|SDL2_mixer|curl|freetype|fontconfig|png|jpeg|turbojpeg|pixman)[^]]*\\]"
       needed "${dynamic}")
if(needed)
  message(FATAL_ERROR "${LIBRARY} needs backend libraries: ${needed}")
endif()

execute_process(COMMAND nm -D ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT symbols MATCHES " T JNI_OnLoad\n")
  message(FATAL_ERROR "nm could not read the dynamic symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[ \n][A-Za-z] (SDL_|Mix_|curl_|FT_|Fc[A-Z]|png_|jpeg_|tj[A-Z]|pixman_)[A-Za-z0-9_]*"
       backend "${symbols}")
if(backend)
  message(FATAL_ERROR "${LIBRARY} carries backend symbols:${backend}")
endif()
