# Runs the app on a flow script and checks its exit code and that it names the failing line.
execute_process(COMMAND ${EXE} --headless --scene Galleria --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL ${EXPECT})
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(NOT err MATCHES "line [0-9]+: expect-text")
  message(FATAL_ERROR "the failure does not name the line and the expectation:\n${err}")
endif()
