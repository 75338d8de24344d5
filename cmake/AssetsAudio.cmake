# Music and sound effects. Every clip is synthesised from text: a score under
# assets/music/<Name>.score becomes Music/<Name>.ogg, an effect description under
# assets/sound/<Name>.sfx becomes Sound/<Name>.ogg. One command per clip, so a changed
# score re-renders only its own clip and clips render in parallel.
if(NOT TARGET brawnelle-audiogen)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/audiogen ${CMAKE_BINARY_DIR}/tools/audiogen)
endif()

set(BRAWNELLE_AUDIO_RATE 44100 CACHE STRING "Sample rate of the generated clips (22050 or 44100)")
set(BRAWNELLE_AUDIO_QUALITY 0.1 CACHE STRING "Vorbis quality of the generated clips (-0.1 .. 1)")

file(GLOB AUDIO_MUSIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.score)
file(GLOB AUDIO_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.sfx)

set(AUDIO_OUTPUTS)
foreach(kind Music Sound)
  if(kind STREQUAL "Music")
    set(sources ${AUDIO_MUSIC_SOURCES})
  else()
    set(sources ${AUDIO_SOUND_SOURCES})
  endif()
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(out ${BRAWNELLE_ASSET_DIR}/${kind}/${name}.ogg)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BRAWNELLE_ASSET_DIR}/${kind}
      COMMAND brawnelle-audiogen --rate ${BRAWNELLE_AUDIO_RATE} --quality ${BRAWNELLE_AUDIO_QUALITY}
              --name ${kind}/${name} ${source} ${out}
      DEPENDS ${source} brawnelle-audiogen
      COMMENT "Synthesising ${kind}/${name}"
      VERBATIM)
    list(APPEND AUDIO_OUTPUTS ${out})
  endforeach()
endforeach()

add_custom_target(brawnelle_assets_audio DEPENDS ${AUDIO_OUTPUTS})
add_dependencies(brawnelle_assets brawnelle_assets_audio)
