# The asset manifest of what each scene reads (scenes.txt), learnt by playing
# every scene headless once the other assets are made. The desktop reads a
# scene's pictures by it ahead of the scene; the web game fetches by it.
set(SCENE_FILES_MANIFEST ${BRAWNELLE_ASSET_DIR}/scenes.txt)
add_custom_command(OUTPUT ${SCENE_FILES_MANIFEST}
  COMMAND brawnelle-scene-files ${BRAWNELLE_ASSET_DIR} ${SCENE_FILES_MANIFEST}
  DEPENDS brawnelle-scene-files ${ARTGEN_STAMPS} ${CHARACTERS_STAMP} ${AUDIO_OUTPUTS} ${STORY_SCRIPT_OUTPUTS}
  COMMENT "Learning which files each scene reads"
  VERBATIM)
add_custom_target(brawnelle_assets_tour DEPENDS ${SCENE_FILES_MANIFEST})
add_dependencies(brawnelle_assets brawnelle_assets_tour)
