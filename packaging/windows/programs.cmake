# The Windows programs (included from the top CMakeLists.txt on WIN32):
# every program gets the resources of programs.rc.in (the UTF-8 code page
# manifest above all); zarvo is a window program without a console; the
# fonts the report embeds are copied beside the programs, where the
# programs add them to Qt's fonts (src/report/report_fonts_windows.cpp).
set(ZARVO_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/utf8.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/programs.rc.in ${CMAKE_BINARY_DIR}/zarvo_programs.rc @ONLY)

# Every executable target of the project.
function(zarvo_executables folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    set(found)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND found ${target})
        endif()
    endforeach()
    foreach(subfolder IN LISTS subfolders)
        zarvo_executables(${subfolder} more)
        list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

zarvo_executables(${PROJECT_SOURCE_DIR} zarvo_windows_programs)
foreach(program IN LISTS zarvo_windows_programs)
    target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/zarvo_programs.rc)
endforeach()

if(TARGET zarvo)
    set_target_properties(zarvo PROPERTIES WIN32_EXECUTABLE ON)
    # Qt's Bulgarian texts: main() loads them from Qt's translations folder,
    # which qt.conf names beside zarvo.exe.
endif()

if(TARGET zarvo_report)
    # Windows has no DejaVu Sans of its own.
    target_sources(zarvo_report INTERFACE ${PROJECT_SOURCE_DIR}/src/report/report_fonts_windows.cpp)
    set(ZARVO_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is")
    set(zarvo_fonts)
    foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
        add_custom_command(
            OUTPUT ${ZARVO_OUTPUT_DIR}/fonts/${font}
            COMMAND ${CMAKE_COMMAND} -E copy ${ZARVO_FONT_DIR}/${font} ${ZARVO_OUTPUT_DIR}/fonts/${font}
            DEPENDS ${ZARVO_FONT_DIR}/${font}
            VERBATIM)
        list(APPEND zarvo_fonts ${ZARVO_OUTPUT_DIR}/fonts/${font})
    endforeach()
    add_custom_target(zarvo_fonts ALL DEPENDS ${zarvo_fonts})
endif()
