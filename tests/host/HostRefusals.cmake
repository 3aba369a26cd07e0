# The desktop host refuses options that would otherwise do nothing, says when a run keeps no save, and starts
# a named scene.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-directory)

# run(<name> <expected exit> <stderr regex> args...)
function(run name expected pattern)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc STREQUAL "${expected}" OR NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${name}: exited with ${rc} (wanted ${expected}), stderr:\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

set(headless --headless --frames 2 --writable ${WORK}/writable)
run("script naming a directory" 2 "a-directory is not a file" ${headless} --no-jvm --script ${WORK}/a-directory)
run("empty screenshot" 2 "--screenshot needs a value" ${headless} --no-jvm --screenshot "")
run("empty script" 2 "--script needs a value" ${headless} --no-jvm --script "")

# A jar without the bridge class: the run goes on, and says once that it keeps nothing.
file(WRITE ${WORK}/not-a-game.jar "not a jar\n")
run("jar without a Java side" 0 "has no usable Java side" ${headless} --jar ${WORK}/not-a-game.jar)
string(REGEX MATCHALL "nothing will be saved in this run" said "${err}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(SEND_ERROR "the unsaved run was reported ${times} times:\n${err}")
endif()
run("no JVM" 0 "nothing will be saved in this run" ${headless} --no-jvm)
run("the real jar" 0 "Java side started" ${headless})
if(err MATCHES "nothing will be saved")
  message(SEND_ERROR "a run with the Java side reported no saving:\n${err}")
endif()

# A named start scene replaces the boot sequence; a name the host does not know is refused.
run("unknown start scene" 2 "--scene needs one of debug\\|mole\\|catch" ${headless} --no-jvm --scene nowhere)
set(scenes mole catch)
if(DEBUG_SCREENS)
  list(APPEND scenes debug)
endif()
foreach(scene ${scenes})
  run("start scene ${scene}" 0 "screenshot written" --headless --frames 120 --writable ${WORK}/writable
      --scene ${scene} --screenshot ${WORK}/${scene}.png)
  if(NOT EXISTS ${WORK}/${scene}.png OR err MATCHES "could not be made")
    message(SEND_ERROR "the ${scene} scene did not start:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
