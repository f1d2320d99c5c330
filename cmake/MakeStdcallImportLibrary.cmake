# Makes the import library of a 32-bit DLL whose .def file exports __stdcall
# functions under plain names (see StdcallImportLibrary.cmake), and the .def
# file of decorated names that it is made from, for integrators' own tools.
# Variables: NM, DLLTOOL (llvm-dlltool), DEF_FILE, DLL_NAME, IMPORT_LIBRARY,
# DECORATED_DEF (the .def file to write), OBJECTS (the objects that define
# the functions).

# The exports of the .def file: "name @ordinal" lines after EXPORTS.
file(STRINGS ${DEF_FILE} def_lines)
set(exports "")
set(in_exports FALSE)
foreach(line IN LISTS def_lines)
    if(line MATCHES "^[ \t]*EXPORTS[ \t]*$")
        set(in_exports TRUE)
    elseif(in_exports AND line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]+@([0-9]+)[ \t]*$")
        list(APPEND exports "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    elseif(in_exports AND NOT line MATCHES "^[ \t]*(;.*)?$")
        message(FATAL_ERROR "${DEF_FILE}: export line not understood: '${line}'")
    endif()
endforeach()
if(exports STREQUAL "")
    message(FATAL_ERROR "${DEF_FILE} exports nothing")
endif()

execute_process(COMMAND ${NM} --defined-only ${OBJECTS}
    RESULT_VARIABLE status OUTPUT_VARIABLE symbols ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed: ${errors}")
endif()

string(CONCAT def "; The exports of ${DLL_NAME} for __stdcall hosts: each decorated name\n"
    "; that such a host refers to, at the ordinal of the plain name that the DLL\n"
    "; exports. Make an import library from it with the decoration removed from\n"
    "; the imported names (kill-at), for example:\n"
    ";   llvm-dlltool -m i386 -k -d ROVEZIZI.def -l ROVEZIZI.lib\n"
    ";   i686-w64-mingw32-dlltool -k -d ROVEZIZI.def -l libROVEZIZI.a\n"
    "LIBRARY ${DLL_NAME}\nEXPORTS\n")
foreach(export IN LISTS exports)
    string(REPLACE ":" ";" parts "${export}")
    list(GET parts 0 name)
    list(GET parts 1 ordinal)
    if(NOT symbols MATCHES " T _${name}@([0-9]+)\n")
        message(FATAL_ERROR "no __stdcall function ${name} in the objects of ${DLL_NAME}")
    endif()
    string(APPEND def "    ${name}@${CMAKE_MATCH_1} @${ordinal}\n")
endforeach()
file(WRITE ${DECORATED_DEF} "${def}")

# -k (kill-at): the library imports the plain names that the DLL exports.
# llvm-dlltool marks its members safe for /safeseh (@feat.00), which the
# MSVC-style linkers require by default of every 32-bit object; GNU
# dlltool's members lack the mark.
execute_process(COMMAND ${DLLTOOL} -m i386 -k -D ${DLL_NAME} -d ${DECORATED_DEF}
        -l ${IMPORT_LIBRARY}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DLLTOOL} failed: ${errors}")
endif()
