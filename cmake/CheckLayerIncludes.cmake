# Fails when a file of FILES (the sources of ROOT/FOLDER) includes a header of
# a folder in LAYERS that is not in REACHABLE (FOLDER and the folders below
# it); touches STAMP otherwise. Run by rovezizi_layer() before each build of
# the folder's library.
#
# Every spelling that can reach a header counts: "folder/Name.h" and
# <folder/Name.h> (found through ROOT on the include path), a path with
# "../" (found from the including file's own folder), and a bare "Name.h"
# that stands not beside the file but in a layer folder (found through an
# include path that names that folder). An include is judged by the folder
# of ROOT it lands in, whether or not the header exists, so that a misspelt
# upward include is refused too rather than left to the compiler.
cmake_minimum_required(VERSION 3.25)

foreach(list IN ITEMS FILES LAYERS REACHABLE)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

# The layer folder (first component below ROOT) that PATH lands in, or ""
# when it lands outside ROOT or in no layer.
function(layer_of path out)
    cmake_path(NORMAL_PATH path)
    cmake_path(IS_PREFIX ROOT "${path}" NORMALIZE inRoot)
    set(layer "")
    if(inRoot)
        file(RELATIVE_PATH relative "${ROOT}" "${path}")
        string(REGEX REPLACE "/.*" "" first "${relative}")
        if(first IN_LIST LAYERS AND NOT first STREQUAL relative)
            set(layer "${first}")
        endif()
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The layer folders that hold a header of NAME somewhere below them, for a
# bare include that is not found beside the including file.
function(layers_holding name out)
    set(found "")
    foreach(layer IN LISTS LAYERS)
        file(GLOB_RECURSE hits "${ROOT}/${layer}/${name}")
        if(hits)
            list(APPEND found ${layer})
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The layers that the include of NAME from a file in folder DIR reaches.
function(layers_reached dir name out)
    if(name MATCHES "/")
        # Relative to the including file first, then through ROOT.
        layer_of("${dir}/${name}" besideLayer)
        layer_of("${ROOT}/${name}" rootLayer)
        set(reached ${besideLayer} ${rootLayer})
    elseif(EXISTS "${dir}/${name}")
        layer_of("${dir}/${name}" reached)
    else()
        layers_holding("${name}" reached)
    endif()
    set(${out} "${reached}" PARENT_SCOPE)
endfunction()

set(includePattern "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
set(wrong "")
foreach(file IN LISTS FILES)
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS ${file} includes REGEX "${includePattern}")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "${includePattern}.*" "\\1" name "${line}")
        layers_reached("${dir}" "${name}" reached)
        foreach(target IN LISTS reached)
            if(NOT target IN_LIST REACHABLE)
                string(APPEND wrong "\n  ${file}: ${line}")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()
if(wrong)
    string(REPLACE ";" ", " allowed "${REACHABLE}")
    message(FATAL_ERROR "src/${FOLDER} may include only ${allowed}; these includes point up "
        "or sideways:${wrong}")
endif()
file(TOUCH ${STAMP})
