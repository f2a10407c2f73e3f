# The `content` target fills the folder beside the programs: content/, the fonts, and the art baked from art/.

set(HAIRPIN_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

foreach(font Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf Inter-Black.otf
             Inter-BoldItalic.otf Inter-ExtraBoldItalic.otf Inter-BlackItalic.otf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED
              PATHS /usr/share/fonts/opentype/inter /usr/share/fonts/truetype/material-design-icons-iconfont)
    configure_file(${FONT_${font}} ${HAIRPIN_CONTENT_DIR}/fonts/${font} COPYONLY)
endforeach()

add_custom_target(content ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/content -DTO=${HAIRPIN_CONTENT_DIR}
            -DRECORD=${PROJECT_BINARY_DIR}/content.mirrored -P ${PROJECT_SOURCE_DIR}/cmake/MirrorFolder.cmake
    COMMENT "Mirroring content")

if(TARGET bake)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS art/*)
    add_custom_command(OUTPUT art.baked
        COMMAND bake art ${HAIRPIN_CONTENT_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/art.baked
        DEPENDS bake ${recipes}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking art")
    add_custom_target(baked_art DEPENDS art.baked)
    add_dependencies(content baked_art)
endif()

foreach(program hairpin playtest bench)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()
