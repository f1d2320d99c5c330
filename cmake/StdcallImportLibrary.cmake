# rovezizi_stdcall_import_library(target def_file objects_target): on 32-bit
# Windows, remakes the import library of `target` after every link.
#
# The linker makes the import library from the .def file, whose plain names
# give it symbols like _addHWMA_Prices; a host compiled with the __stdcall
# declarations of the header refers to _addHWMA_Prices@16 instead and would
# not link. The import library made here binds those decorated names to the
# plain names and ordinals of the .def file; the byte counts are read from
# the objects of `objects_target`, so that the .def file stays the one list
# of exports. The .def file of decorated names it is made from is kept
# (property ROVEZIZI_DECORATED_DEF of `target`) and shipped in place of the
# plain one. Elsewhere (64-bit, other systems) it does nothing: there the
# names carry no decoration.
function(rovezizi_stdcall_import_library target def_file objects_target)
    if(NOT WIN32 OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
        return()
    endif()
    find_program(ROVEZIZI_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)
    set(decorated ${CMAKE_CURRENT_BINARY_DIR}/${target}-import/${target}.def)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
            -DNM=${CMAKE_NM} -DDLLTOOL=${ROVEZIZI_LLVM_DLLTOOL} -DDEF_FILE=${def_file}
            -DDLL_NAME=$<TARGET_FILE_NAME:${target}>
            -DIMPORT_LIBRARY=$<TARGET_LINKER_FILE:${target}>
            -DDECORATED_DEF=${decorated}
            "-DOBJECTS=$<TARGET_OBJECTS:${objects_target}>"
            -P ${PROJECT_SOURCE_DIR}/cmake/MakeStdcallImportLibrary.cmake
        BYPRODUCTS ${decorated}
        VERBATIM)
    set_property(TARGET ${target} PROPERTY ROVEZIZI_DECORATED_DEF ${decorated})
    # A change of the making relinks, so that the step runs again.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        ${PROJECT_SOURCE_DIR}/cmake/MakeStdcallImportLibrary.cmake)
endfunction()
