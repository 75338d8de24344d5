# World and interface art: backgrounds, illustrations, menu, battle and story
# interface, effects. Every picture is described in Python (tools/artgen, standard
# library only), written as SVG and rasterised by rsvg-convert (Debian package
# librsvg2-bin) into the work folder, then trimmed to what it draws by brawnelle-trim
# (tools/trim) into ${BRAWNELLE_ASSET_DIR}.
#
# One command per family of pictures (a module of tools/artgen). A family re-runs
# when a module of the generator or one of its description files changes (families
# borrow from one another, so every module counts) or the trimming tool changes;
# inside a run only the pictures whose SVG text changed are rasterised again, and
# only those rasterised since (or all, after the tool changed) trimmed again.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install the Debian package librsvg2-bin")
endif()

set(ARTGEN_DIR ${CMAKE_SOURCE_DIR}/tools/artgen)
set(ARTGEN_WORK ${CMAKE_BINARY_DIR}/artgen)
file(GLOB ARTGEN_MODULES CONFIGURE_DEPENDS ${ARTGEN_DIR}/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARTGEN_MODULES})

execute_process(
  COMMAND ${Python3_EXECUTABLE} ${ARTGEN_DIR}/build.py --list
  OUTPUT_VARIABLE ARTGEN_LIST
  RESULT_VARIABLE ARTGEN_LIST_RESULT)
if(NOT ARTGEN_LIST_RESULT EQUAL 0)
  message(FATAL_ERROR "tools/artgen/build.py --list failed")
endif()
string(REPLACE "\n" ";" ARTGEN_LIST "${ARTGEN_LIST}")

set(ARTGEN_FAMILIES)
foreach(entry ${ARTGEN_LIST})
  if(entry STREQUAL "")
    continue()
  endif()
  string(REPLACE ";" "\\;" entry "${entry}")
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 family)
  list(GET fields 1 kind)
  list(GET fields 2 item)
  if(NOT family IN_LIST ARTGEN_FAMILIES)
    list(APPEND ARTGEN_FAMILIES ${family})
    set(ARTGEN_PATHS_${family})
    set(ARTGEN_FILES_${family})
    set(ARTGEN_DATA_${family})
  endif()
  if(kind STREQUAL "data")
    list(APPEND ARTGEN_DATA_${family} ${item})
  else()
    list(APPEND ARTGEN_PATHS_${family} ${item})
    list(APPEND ARTGEN_FILES_${family} ${BRAWNELLE_ASSET_DIR}/${item}.png)
    if(kind STREQUAL "sheet")
      list(APPEND ARTGEN_FILES_${family} ${BRAWNELLE_ASSET_DIR}/${item}.sheet)
    endif()
  endif()
endforeach()

set(ARTGEN_STAMPS)
foreach(family ${ARTGEN_FAMILIES})
  set(stamp ${ARTGEN_WORK}/${family}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${ARTGEN_DIR}/build.py --rsvg ${RSVG_CONVERT} --trim $<TARGET_FILE:brawnelle-trim>
            --out ${BRAWNELLE_ASSET_DIR} --work ${ARTGEN_WORK} --family ${family} --stamp ${stamp}
    DEPENDS ${ARTGEN_MODULES} ${ARTGEN_DATA_${family}} brawnelle-trim
    BYPRODUCTS ${ARTGEN_FILES_${family}}
    COMMENT "Drawing art: ${family}"
    VERBATIM)
  list(APPEND ARTGEN_STAMPS ${stamp})
endforeach()

add_custom_target(brawnelle_assets_art DEPENDS ${ARTGEN_STAMPS})
add_dependencies(brawnelle_assets brawnelle_assets_art)
