# Runs the desktop host headless with a script and checks the screenshot it writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${HOST} --headless --frames 12 --script ${SCRIPT} --screenshot ${WORK}/shot.png
                        --writable ${WORK}/writable
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "no screenshot:\n${err}")
endif()
# PNG signature, then the IHDR width and height: 480 x 852, the default window.
file(READ ${WORK}/shot.png head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452000001e000000354")
  message(FATAL_ERROR "unexpected screenshot header ${head}")
endif()
execute_process(COMMAND ${HOST} --headless --frames many RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
  message(FATAL_ERROR "a malformed option exited with ${bad}, not 2")
endif()
file(WRITE ${WORK}/bad_script.txt "wait 2\ntap here\n")
execute_process(COMMAND ${HOST} --headless --no-jvm --script ${WORK}/bad_script.txt
                RESULT_VARIABLE bad OUTPUT_QUIET ERROR_VARIABLE why)
if(NOT bad EQUAL 2 OR NOT why MATCHES "line 2")
  message(FATAL_ERROR "a malformed script exited with ${bad}: ${why}")
endif()
# With a window, on SDL's dummy video and audio drivers: the windowed loop, pacing and the mixer.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        ${HOST} --frames 5 --no-jvm --window 320x568 --screenshot ${WORK}/window.png
                        --writable ${WORK}/writable
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/window.png)
  message(FATAL_ERROR "windowed run exited with ${rc}:\n${out}\n${err}")
endif()
if(err MATCHES "no display")
  message(FATAL_ERROR "the windowed run fell back to headless:\n${err}")
endif()
