# Runs the driver on a broken script: it must exit with 2, name the line, and
# leave no log behind.
file(REMOVE ${LOG})
execute_process(COMMAND ${DRIVER} ${SCRIPT} --log ${LOG} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, expected 2")
endif()
if(NOT errors MATCHES "line 2: no object 'GO_NoSuchThing'")
  message(FATAL_ERROR "unexpected message: ${errors}")
endif()
if(EXISTS ${LOG})
  message(FATAL_ERROR "a log was written for a broken script")
endif()
