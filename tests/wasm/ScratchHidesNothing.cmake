# A WebAssembly program given a scratch folder (wasm-run.mjs --tmp) still sees
# all of /tmp, where a checkout may live: the driver plays a script from a folder
# of its own under /tmp and writes its log there.
string(RANDOM LENGTH 10 tag)
set(folder /tmp/brawnelle-wasm-sees-${tag})
file(MAKE_DIRECTORY ${folder})
file(WRITE ${folder}/short.script "lang English\nseed 1\nwait 4\ntap OnClickSettings\nwait 0.5\n")
execute_process(COMMAND ${WASM_RUN} --tmp ${DRIVER} ${folder}/short.script --log ${folder}/short.log
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(EXISTS ${folder}/short.log)
  file(READ ${folder}/short.log log)
endif()
file(REMOVE_RECURSE ${folder})
if(NOT status EQUAL 0 OR NOT log MATCHES "\"event\":\"tap\"")
  message(FATAL_ERROR "the driver under wasm-run --tmp did not play ${folder}/short.script (${status}): ${errors}")
endif()
