# The shipped Windows binaries as objdump -p shows them: ROVEZIZI.dll exports
# exactly its four plain names at ordinals 1 to 4, the stand-in pricing
# library exactly its three entry points, and every binary imports from
# system DLLs only (the C and C++ runtimes are linked in).
# Variables: OBJDUMP, ROVEZIZI, PRICING, HOST (the three files).

cmake_minimum_required(VERSION 3.25)

set(system_dlls kernel32.dll advapi32.dll msvcrt.dll user32.dll ntdll.dll version.dll)

function(objdump_of file variable)
    execute_process(COMMAND ${OBJDUMP} -p ${file}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} -p ${file} failed: ${error}")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

function(expect_system_imports file)
    objdump_of(${file} dump)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    if(imports STREQUAL "")
        message(FATAL_ERROR "${file}: no imports found in objdump's output")
    endif()
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" dll)
        if(NOT dll IN_LIST system_dlls)
            message(FATAL_ERROR "${file} imports ${dll}, which is no system DLL")
        endif()
    endforeach()
endfunction()

# The names of the export table in order, and the ordinals it holds.
function(expect_exports file ordinal_count)
    objdump_of(${file} dump)
    if(NOT dump MATCHES "Export Address Table -- Ordinal Base 1\n((\t[^\n]+\n)*)")
        message(FATAL_ERROR "${file}: no export address table with ordinal base 1")
    endif()
    string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\]" ordinals "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "\\+base\\[ *([0-9]+)\\]" "\\1" ordinals "${ordinals}")
    set(expected_ordinals "")
    foreach(ordinal RANGE 1 ${ordinal_count})
        list(APPEND expected_ordinals ${ordinal})
    endforeach()
    if(NOT ordinals STREQUAL expected_ordinals)
        message(FATAL_ERROR "${file}: ordinals ${ordinals}, expected ${expected_ordinals}")
    endif()
    if(NOT dump MATCHES "\\[Ordinal/Name Pointer\\] Table\n((\t[^\n]+\n)*)")
        message(FATAL_ERROR "${file}: no name table")
    endif()
    string(REGEX MATCHALL "\\] [^\n]+" names "${CMAKE_MATCH_1}")
    string(REPLACE "] " "" names "${names}")
    if(NOT names STREQUAL "${ARGN}")
        message(FATAL_ERROR "${file}: exports ${names}, expected ${ARGN}")
    endif()
endfunction()

expect_exports(${ROVEZIZI} 4
    addHWMA_Prices containsHWMA_Data updateWithHWMA_Prices updateWithHWMA_Prices2)
expect_exports(${PRICING} 3 getCurrencySymbols getFeatureHWMA_Price getProductHWMA_Price)
foreach(file IN ITEMS ${ROVEZIZI} ${PRICING} ${HOST})
    expect_system_imports(${file})
endforeach()
