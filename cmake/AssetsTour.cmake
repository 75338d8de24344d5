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
# The other assets are made by their own targets, and only then is the manifest
# learnt: without this order the makefiles would run their commands a second time
# here, at once, over the same files.
add_dependencies(brawnelle_assets_tour brawnelle_assets_art brawnelle_assets_audio brawnelle_assets_characters
  brawnelle_assets_scripts)
add_dependencies(brawnelle_assets brawnelle_assets_tour)
