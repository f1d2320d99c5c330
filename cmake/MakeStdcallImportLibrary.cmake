# Makes the import library of a 32-bit DLL whose .def file exports __stdcall
# functions under plain names (see StdcallImportLibrary.cmake).
# Variables: NM, DLLTOOL, DEF_FILE, DLL_NAME, IMPORT_LIBRARY, WORK (a scratch
# folder), OBJECTS (the objects that define the functions).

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

set(def "LIBRARY ${DLL_NAME}\nEXPORTS\n")
foreach(export IN LISTS exports)
    string(REPLACE ":" ";" parts "${export}")
    list(GET parts 0 name)
    list(GET parts 1 ordinal)
    if(NOT symbols MATCHES " T _${name}@([0-9]+)\n")
        message(FATAL_ERROR "no __stdcall function ${name} in the objects of ${DLL_NAME}")
    endif()
    string(APPEND def "    ${name}@${CMAKE_MATCH_1} @${ordinal}\n")
endforeach()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/decorated.def "${def}")
# --kill-at: the library imports the plain names that the DLL exports. It is
# made in its own folder: dlltool names internal symbols after the path given.
get_filename_component(library_folder ${IMPORT_LIBRARY} DIRECTORY)
get_filename_component(library_name ${IMPORT_LIBRARY} NAME)
execute_process(COMMAND ${DLLTOOL} --dllname ${DLL_NAME} --def ${WORK}/decorated.def
        --output-lib ${library_name} --kill-at
    WORKING_DIRECTORY ${library_folder}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DLLTOOL} failed: ${errors}")
endif()
