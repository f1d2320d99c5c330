# rovezizi_version_resource(target rc_file): on Windows, links the version
# resource `rc_file` into `target`. The file names the target's description,
# file name and type and includes cmake/VersionInfo.rc, which takes the
# numbers from project(ROVEZIZI VERSION ...). Elsewhere it does nothing.
#
# The resource is compiled in an object library of its own, so that the
# target's compiler options (warnings) never reach the resource compiler.
function(rovezizi_version_resource target rc_file)
    if(NOT WIN32)
        return()
    endif()
    set(generated ${PROJECT_BINARY_DIR}/generated)
    # A version of two or three numbers fills the rest with zeros.
    set(ROVEZIZI_VERSION_PATCH 0)
    set(ROVEZIZI_VERSION_TWEAK 0)
    if(NOT PROJECT_VERSION_PATCH STREQUAL "")
        set(ROVEZIZI_VERSION_PATCH ${PROJECT_VERSION_PATCH})
    endif()
    if(NOT PROJECT_VERSION_TWEAK STREQUAL "")
        set(ROVEZIZI_VERSION_TWEAK ${PROJECT_VERSION_TWEAK})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionNumbers.h.in ${generated}/VersionNumbers.h @ONLY)
    add_library(${target}_version OBJECT ${rc_file})
    target_include_directories(${target}_version PRIVATE ${PROJECT_SOURCE_DIR}/cmake ${generated})
    set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS
        "${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc;${generated}/VersionNumbers.h")
    target_link_libraries(${target} PRIVATE ${target}_version)
endfunction()
