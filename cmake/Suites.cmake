# What a GoogleTest suite of tests/<folder> builds with: the layers it tests and
# nothing above them, so that an engine test cannot lean on the game.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The tests' own headers, as "support/Game.h" and as "tests/engine/EngineFixture.h".
# A header that includes a layer compiles only in a suite that links it.
if(NOT TARGET brawnelle_test_headers)
  add_library(brawnelle_test_headers INTERFACE)
  target_include_directories(brawnelle_test_headers INTERFACE ${BRAWNELLE_CHECKOUT}/tests)
  brawnelle_layer_root(brawnelle_test_headers tests)
endif()

# brawnelle_suite_layers(<folder> <variable>): the layers the suite of tests/<folder>
# links. The engine runs on the headless runtime; the desktop runtime is tested with
# the game's scenes and pictures; a suite not named here tests the game on the
# headless runtime.
function(brawnelle_suite_layers folder variable)
  if(folder STREQUAL engine)
    set(layers brawnelle_engine brawnelle_headless)
  elseif(folder STREQUAL platform)
    set(layers brawnelle_game brawnelle_common brawnelle_headless brawnelle_sdl)
  elseif(folder STREQUAL flow)
    set(layers brawnelle_game brawnelle_common brawnelle_headless)
  else()
    set(layers brawnelle_game brawnelle_headless)
  endif()
  set(${variable} ${layers} PARENT_SCOPE)
endfunction()
