# rovezizi_layer(folder SOURCES ... [BELOW folders...] [TESTS sources...]):
# the folder src/<folder> as the static library rovezizi_<folder>, linked
# with the layers directly below it (and through them with every lower one).
#
# The layers point one way: a file of the folder (its tests beside it
# included) may include headers of its own folder and of the folders below
# it only. A check that runs over the folder's files before the library is
# built fails the build on any include that points up or sideways.
set(ROVEZIZI_LAYER_FOLDERS platform log records job money model pricing quote api)

function(rovezizi_layer folder)
    cmake_parse_arguments(LAYER "" "" "SOURCES;BELOW;TESTS" ${ARGN})
    add_library(rovezizi_${folder} STATIC ${LAYER_SOURCES})
    target_include_directories(rovezizi_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    rovezizi_warnings(rovezizi_${folder})

    # The folders this one may include: itself and all below it.
    set(reachable ${folder})
    foreach(lower IN LISTS LAYER_BELOW)
        target_link_libraries(rovezizi_${folder} PUBLIC rovezizi_${lower})
        get_property(lowerReach GLOBAL PROPERTY ROVEZIZI_LAYER_REACH_${lower})
        list(APPEND reachable ${lowerReach})
    endforeach()
    list(REMOVE_DUPLICATES reachable)
    set_property(GLOBAL PROPERTY ROVEZIZI_LAYER_REACH_${folder} ${reachable})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # Lists travel to the check with "|" between their items.
    string(REPLACE ";" "|" reachableArg "${reachable}")
    string(REPLACE ";" "|" layersArg "${ROVEZIZI_LAYER_FOLDERS}")
    string(REPLACE ";" "|" filesArg "${files}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${folder}-layer.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DREACHABLE=${reachableArg}"
            "-DROOT=${PROJECT_SOURCE_DIR}/src"
            "-DLAYERS=${layersArg}" "-DFILES=${filesArg}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        COMMENT "Checking that the includes of src/${folder} point down"
        VERBATIM)
    add_custom_target(rovezizi_${folder}_layer_check DEPENDS ${stamp})
    add_dependencies(rovezizi_${folder} rovezizi_${folder}_layer_check)

    if(ROVEZIZI_BUILD_TESTS AND LAYER_TESTS)
        rovezizi_test(${folder}_test ${LAYER_TESTS})
        add_dependencies(${folder}_test rovezizi_${folder}_layer_check)
    endif()
endfunction()
