# Builds TARGET in BUILD_DIR from scratch (its OBJECT file removed first, so an earlier result does not
# stand in for this one). The build's output is passed on; a failed build fails only when EXPECT_BUILD is on.
file(REMOVE "${OBJECT}")
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target "${TARGET}" RESULT_VARIABLE rc)
if(EXPECT_BUILD AND NOT rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} did not build")
endif()
