# No program of the build loads a library from the current folder, where a
# user's files (and whatever was planted among them) lie.
#
# First every ELF program and library of the build and of an install of it:
# an RPATH or RUNPATH entry that is empty or relative names a folder relative
# to the current one. Then the host program itself, built and installed, run
# in a folder that holds working copies of both libraries and their price
# catalogue, with the libraries it should load taken away from beside it:
# the job must fail as if no library were there.
# Variables: BUILD (this build folder), READELF, WORK, EXAMPLES.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing ${BUILD} failed: ${error}")
endif()

file(GLOB_RECURSE built LIST_DIRECTORIES false ${BUILD}/bin/* ${BUILD}/tests/* ${BUILD}/fuzz/*)
# Programs have no "." in their names, libraries end in .so and a version: the files that
# other tests write and remove meanwhile (orders, quotes, their $$$ files) are
# never read.
list(FILTER built INCLUDE REGEX "/[^./]+$|\\.so(\\.[0-9]+)*$")
list(FILTER built EXCLUDE REGEX "^${WORK}/|/CMakeFiles/")
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${WORK}/prefix/*)
set(checked 0)
foreach(file IN LISTS built installed)
    # Links are what other tests plant (a link may point nowhere): the
    # programs and libraries are the files themselves.
    if(IS_SYMLINK ${file} OR NOT EXISTS ${file})
        continue()
    endif()
    file(READ ${file} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    execute_process(COMMAND ${READELF} -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
    string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" paths "${dynamic}")
    foreach(entry IN LISTS paths)
        string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" list "${entry}")
        # An empty entry at either end or between two colons.
        string(REPLACE ":" ";" folders "x${list}x")
        foreach(folder IN LISTS folders)
            string(REGEX REPLACE "^x|x$" "" folder "${folder}")
            if(NOT folder MATCHES "^(/|\\$ORIGIN)")
                message(FATAL_ERROR "${file}: run path [${list}] holds '${folder}', "
                    "a folder relative to the current one")
            endif()
        endforeach()
    endforeach()
endforeach()
if(checked LESS 3)
    message(FATAL_ERROR "found only ${checked} ELF files under ${BUILD}")
endif()

# The planted folder: working libraries, a catalogue and an order.
set(planted ${WORK}/planted)
file(MAKE_DIRECTORY ${planted})
file(COPY ${BUILD}/bin/ROVEZIZI.so ${BUILD}/bin/HWMA_XQR_APIS.so ${BUILD}/bin/prices.csv
    ${EXAMPLES}/order.rpt DESTINATION ${planted} FOLLOW_SYMLINK_CHAIN)

# run(program expected_status expected_output args...) in the planted folder.
function(run program expected_status expected_output)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
            --unset=HWMA_XQR_PRICES ${program} ${ARGN}
        WORKING_DIRECTORY ${planted}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL expected_status OR NOT "${output}${error}" MATCHES "${expected_output}")
        message(FATAL_ERROR "${program} ${ARGN} in a folder with planted libraries: exit status "
            "${status} (expected ${expected_status})\n${output}${error}\n"
            "expected to match: ${expected_output}")
    endif()
endfunction()

set(no_rovezizi "rovezizi: cannot load the ROVEZIZI library")
# The library's message keeps its fixed form; the loader's reason follows.
string(CONCAT no_pricing "rovezizi: Unable to load DLL 'HWMA_XQR_APIS'! GetLastError returned "
    "'[0-9]+'.\nrovezizi: loader: HWMA_XQR_APIS.so: cannot open shared object file")

# The build's program, copied alone, then with ROVEZIZI beside it.
file(MAKE_DIRECTORY ${WORK}/alone ${WORK}/pair)
file(COPY ${BUILD}/bin/rovezizi DESTINATION ${WORK}/alone)
file(COPY ${BUILD}/bin/rovezizi ${BUILD}/bin/ROVEZIZI.so DESTINATION ${WORK}/pair
    FOLLOW_SYMLINK_CHAIN)
run(${WORK}/alone/rovezizi 2 "${no_rovezizi}" check order.rpt)
run(${WORK}/pair/rovezizi 1 "${no_pricing}" add order.rpt priced.rpt)

# The installed program, without each library in turn.
set(lib ${WORK}/prefix/lib)
run(${WORK}/prefix/bin/rovezizi 0 "2 products priced" add order.rpt priced.rpt)
file(RENAME ${lib}/ROVEZIZI/HWMA_XQR_APIS.so ${WORK}/HWMA_XQR_APIS.so)
run(${WORK}/prefix/bin/rovezizi 1 "${no_pricing}" add order.rpt priced.rpt)
file(GLOB installed_libraries ${lib}/*ROVEZIZI.so*)
file(REMOVE ${installed_libraries})
run(${WORK}/prefix/bin/rovezizi 2 "${no_rovezizi}" check order.rpt)
message(STATUS "${checked} ELF files checked; the planted libraries were never loaded")
