# The `content` target fills the folder beside the programs: content/, the fonts, and the art baked from art/.

set(HAIRPIN_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

foreach(font Inter-Regular.otf Inter-Medium.otf Inter-Bold.otf Inter-Black.otf Inter-Italic.otf Inter-MediumItalic.otf
             Inter-BoldItalic.otf Inter-BlackItalic.otf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED
              PATHS /usr/share/fonts/opentype/inter /usr/share/fonts/truetype/material-design-icons-iconfont)
    configure_file(${FONT_${font}} ${HAIRPIN_CONTENT_DIR}/fonts/${font} COPYONLY)
endforeach()

# The icon font does not name its glyphs, but its package's style sheet does.
find_file(ICON_NAMES _variables.scss REQUIRED PATHS /usr/share/fonts-material-design-icons-iconfont/scss)
file(READ ${ICON_NAMES} icon_styles)
string(REGEX MATCHALL "\"[a-z0-9_]+\": [0-9a-f]+" icons "${icon_styles}")
list(TRANSFORM icons REPLACE "[\":]" "")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${HAIRPIN_CONTENT_DIR}/fonts/MaterialIcons-Regular.codepoints CONTENT "${icons}\n")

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
