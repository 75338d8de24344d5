# Plays one driver script with the native driver and with the WebAssembly one: the
# logs must be the same byte for byte, and so must a script error's message and
# exit status.
foreach(side native wasm)
  file(REMOVE ${WORK}/${side}.log)
endforeach()
execute_process(COMMAND ${NATIVE} ${SCRIPT} --log ${WORK}/native.log
  RESULT_VARIABLE native_status ERROR_VARIABLE native_errors)
execute_process(COMMAND ${WASM} ${SCRIPT} --log ${WORK}/wasm.log
  RESULT_VARIABLE wasm_status ERROR_VARIABLE wasm_errors)
if(NOT native_status STREQUAL wasm_status OR NOT native_errors STREQUAL wasm_errors)
  message(FATAL_ERROR "native: ${native_status} ${native_errors}\nwasm: ${wasm_status} ${wasm_errors}")
endif()
if(NOT native_status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${native_status}, expected ${EXPECTED_STATUS}: ${native_errors}")
endif()
if(EXPECTED_STATUS EQUAL 0)
  file(READ ${WORK}/native.log native_log)
  file(READ ${WORK}/wasm.log wasm_log)
  if(NOT native_log STREQUAL wasm_log)
    execute_process(COMMAND diff ${WORK}/native.log ${WORK}/wasm.log OUTPUT_VARIABLE difference)
    string(SUBSTRING "${difference}" 0 2000 difference)
    message(FATAL_ERROR "the logs differ:\n${difference}")
  endif()
  string(LENGTH "${native_log}" size)
  message(STATUS "${size} bytes, the same")
endif()
