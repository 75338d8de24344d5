# The layers of the code, held by the build: each layer's library compiles against
# an include root of its own, made in the build folder, that holds only that layer's
# folder (a link to it):
#   <build>/layers/brawnelle_engine/engine        -> <checkout>/engine
#   <build>/layers/brawnelle_game/game            -> <checkout>/game
#   <build>/layers/brawnelle_sdl/platform/sdl     -> <checkout>/platform/sdl
# A library's root is PUBLIC, so the layers above it see it and the layers below do
# not: `#include "engine/Engine.h"` reads as it always has, but an engine file that
# includes a game header, or a game file that includes a platform header, does not
# compile. The links are relative, so the checkout and its build folder may move
# together.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH BRAWNELLE_CHECKOUT)

# brawnelle_layer_root(<target> <folder>...): the folders of the checkout, each at
# its own path, in <target>'s include root.
function(brawnelle_layer_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    set(link ${root}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(RELATIVE_PATH original ${parent} ${BRAWNELLE_CHECKOUT}/${folder})
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# brawnelle_add_folder(<folder>): add_subdirectory(<folder>), and every program and
# library the folder defines sees that folder at its own path, as the driver's
# library and those that link it see "app/driver/Driver.h".
function(brawnelle_add_folder folder)
  add_subdirectory(${folder})
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${BRAWNELLE_CHECKOUT} OUTPUT_VARIABLE relative)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$")
      brawnelle_layer_root(${target} ${relative})
    endif()
  endforeach()
endfunction()
