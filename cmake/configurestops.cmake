# Configures the project at SOURCE_DIR in the scratch folder BINARY_DIR with
# the extra argument HINT, and passes only when that configure stops with
# MESSAGE and tells the reader to run scripts/setup.
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -DHINT=... -DMESSAGE=... -P configurestops.cmake
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} ${HINT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${BINARY_DIR})
if(result EQUAL 0)
  message(FATAL_ERROR "the configure with ${HINT} went through:\n${output}")
endif()
# CMake wraps long messages.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
foreach(wanted "${MESSAGE}" "run scripts/setup")
  string(FIND "${flat}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the configure with ${HINT} stopped without \"${wanted}\":\n${output}")
  endif()
endforeach()
