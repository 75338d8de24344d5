# The driver writes its log into a pipe (or /dev/null) in place: the pipe is still
# a pipe afterwards, and what came through it is the log.
# cmake -DDRIVER=... -DSCRIPT=... -DWORK=... -P ExpectLogThroughPipe.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND sh -c "mkfifo pipe && { cat pipe > got & '${DRIVER}' '${SCRIPT}' --log pipe; status=$?; wait; exit $status; }"
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the driver exited with ${status}")
endif()
execute_process(COMMAND sh -c "test -p pipe" WORKING_DIRECTORY ${WORK} RESULT_VARIABLE still_pipe)
if(NOT still_pipe EQUAL 0)
  message(FATAL_ERROR "the pipe was replaced by a file")
endif()
file(READ ${WORK}/got log)
if(NOT log MATCHES "\"event\":\"scene\"")
  message(FATAL_ERROR "no log came through the pipe: ${log}")
endif()
