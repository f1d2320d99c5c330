# Fails when a file of FILES (the sources of src/FOLDER) includes a header of
# a folder in LAYERS that is not in REACHABLE (FOLDER and the folders below
# it); touches STAMP otherwise. Run by rovezizi_layer() before each build of
# the folder's library.
foreach(list IN ITEMS FILES LAYERS REACHABLE)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(wrong "")
foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z_]+)/.*" "\\1" target "${line}")
        list(FIND LAYERS "${target}" isLayer)
        list(FIND REACHABLE "${target}" isReachable)
        if(NOT isLayer EQUAL -1 AND isReachable EQUAL -1)
            string(APPEND wrong "\n  ${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(wrong)
    string(REPLACE ";" ", " allowed "${REACHABLE}")
    message(FATAL_ERROR "src/${FOLDER} may include only ${allowed}; these includes point up "
        "or sideways:${wrong}")
endif()
file(TOUCH ${STAMP})
