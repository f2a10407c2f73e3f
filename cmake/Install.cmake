# `cmake --install build --strip` gives a game that runs from anywhere: it finds share/ beside its own bin/.

install(TARGETS hairpin DESTINATION bin)
install(DIRECTORY ${HAIRPIN_CONTENT_DIR}/ DESTINATION share/hairpin/content)
install(FILES ${HAIRPIN_CONTENT_DIR}/textures/app_icon.png DESTINATION share/pixmaps RENAME hairpin.png)
install(FILES cmake/hairpin.desktop DESTINATION share/applications)
