# Story scripts are authored text; the build copies them next to the generated assets.
file(GLOB STORY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Data/*.txt)
set(STORY_SCRIPT_OUTPUTS)
foreach(script ${STORY_SCRIPTS})
  get_filename_component(name ${script} NAME)
  set(out ${BRAWNELLE_ASSET_DIR}/Data/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${script} ${out}
    DEPENDS ${script} COMMENT "Copying story script ${name}")
  list(APPEND STORY_SCRIPT_OUTPUTS ${out})
endforeach()
add_custom_target(brawnelle_assets_scripts DEPENDS ${STORY_SCRIPT_OUTPUTS})
add_dependencies(brawnelle_assets brawnelle_assets_scripts)
