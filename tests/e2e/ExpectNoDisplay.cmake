# The desktop game started where there is no display: it says so, names the
# headless driver, and exits with a failure at once instead of waiting unseen.
#   cmake -DGAME=... -P ExpectNoDisplay.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          SDL_AUDIODRIVER=dummy BRAWNELLE_FRAMES=600 ${GAME}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors
  OUTPUT_QUIET
  TIMEOUT 20)
if(status EQUAL 0)
  message(FATAL_ERROR "the game ran without a display and exited with 0:\n${errors}")
endif()
foreach(expected "no display found" "brawnelle-driver")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not say '${expected}':\n${errors}")
  endif()
endforeach()
