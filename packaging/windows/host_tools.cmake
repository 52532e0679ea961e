# The build-time tools of a build for Windows are the ones of a Linux build
# of the same source, ZARVO_HOST_BUILD (scripts/windows-package makes it).
include_guard(GLOBAL)

set(ZARVO_HOST_BUILD "" CACHE PATH "A Linux build of Zarvo whose build-time tools are run")
if(NOT IS_DIRECTORY "${ZARVO_HOST_BUILD}")
    message(FATAL_ERROR "A build for another system needs ZARVO_HOST_BUILD, a Linux build of "
                        "Zarvo with its tools zarvo-datagen and zarvo_render_pictures")
endif()

# Defines the program `name` as the file `path` of the Linux build.
function(zarvo_host_tool name path)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${ZARVO_HOST_BUILD}/${path})
endfunction()
