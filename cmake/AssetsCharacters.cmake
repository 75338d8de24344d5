# Character art: the story portraits Img_Character/00 .. 49 and the thirteen battle poses
# of each of the ten enemies Img_Enemy1/00.idle .. Img_Enemy10/12.groggy.
#
# tools/artgen_characters/gen.py draws every picture as SVG from the descriptions under
# assets/art/characters, assets/art/enemies and assets/art/Img_Character/portraits.tsv.
# The SVGs are kept in a cache in the build folder; rsvg-convert turns the ones that
# changed into PNGs beside them, and brawnelle-trim (tools/trim) cuts those to what they
# draw into the asset folder. Without rsvg-convert the SVGs themselves go to the asset
# folder (the game loads either). The step runs again only when a source or the
# trimming tool changes, and then converts only the pictures whose drawing changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BRAWNELLE_RSVG_CONVERT rsvg-convert)
if(NOT BRAWNELLE_RSVG_CONVERT)
  message(STATUS "rsvg-convert not found: character pictures are written as SVG")
endif()

set(CHARACTERS_TOOL ${CMAKE_SOURCE_DIR}/tools/artgen_characters)
file(GLOB CHARACTERS_SOURCES CONFIGURE_DEPENDS
  ${CHARACTERS_TOOL}/*.py
  ${CMAKE_SOURCE_DIR}/assets/art/characters/*.json
  ${CMAKE_SOURCE_DIR}/assets/art/enemies/*.json
  ${CMAKE_SOURCE_DIR}/assets/art/Img_Character/portraits.tsv)

set(CHARACTERS_CACHE ${CMAKE_BINARY_DIR}/artgen_characters)
set(CHARACTERS_STAMP ${CHARACTERS_CACHE}/pictures.stamp)
set(CHARACTERS_CONVERT)
if(BRAWNELLE_RSVG_CONVERT)
  # rasterised into the cache, then trimmed to what they draw into the asset folder
  set(CHARACTERS_CONVERT --rsvg ${BRAWNELLE_RSVG_CONVERT} --trim $<TARGET_FILE:brawnelle-trim>)
endif()
# the machine is shared: two drawing processes are plenty for a couple of seconds of work
set(BRAWNELLE_CHARACTER_ART_JOBS 2 CACHE STRING "Processes drawing the character pictures")

add_custom_command(OUTPUT ${CHARACTERS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
          ${Python3_EXECUTABLE} ${CHARACTERS_TOOL}/gen.py build ${BRAWNELLE_ASSET_DIR} ${CHARACTERS_CACHE}
          ${CHARACTERS_CONVERT} -j ${BRAWNELLE_CHARACTER_ART_JOBS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CHARACTERS_STAMP}
  DEPENDS ${CHARACTERS_SOURCES} brawnelle-trim
  COMMENT "Drawing the character portraits and enemy poses"
  VERBATIM)

add_custom_target(brawnelle_assets_characters DEPENDS ${CHARACTERS_STAMP})
add_dependencies(brawnelle_assets brawnelle_assets_characters)
