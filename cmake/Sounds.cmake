# The target `sounds`: every recipe and score in assets/sounds/ becomes res/sounds/<name>.ogg.

find_file(TOLVANE_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

block()
    set(tools ${PROJECT_SOURCE_DIR}/tools/sound)
    file(GLOB scripts CONFIGURE_DEPENDS ${tools}/*)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/effects/*.sh
                                        ${PROJECT_SOURCE_DIR}/assets/sounds/music/*.abc)
    set(outputs)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(output ${TOLVANE_RES}/sounds/${name}.ogg)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${tools}/render ${TOLVANE_SOUNDFONT} ${source} ${output}
            DEPENDS ${source} ${scripts} ${TOLVANE_SOUNDFONT}
            COMMENT "Rendering sounds/${name}.ogg"
            VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${outputs})
endblock()
