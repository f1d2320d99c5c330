# The release package as an integrator gets it: scripts/dist makes the zip of
# this build, unzip unpacks it, and its demo.cmd runs under Wine on the
# examples it carries. The shipped (stripped) binaries keep their export and
# import tables and their version resources; an MSVC-style host links the
# shipped import library, and one made from the shipped .def file; the
# package's error table is the README's.
# Variables: DIST (scripts/dist), BUILD (this build folder), WORK, EMULATOR,
# PACKAGE (the package's name), OBJDUMP, BINARIES_CHECK (WindowsBinaries.cmake),
# VERSION_CHECK (the configurator host, which reads version resources),
# README (the project's README.md), MSVC_HOST (MsvcStyleHost.cmake) and
# MSVC_HOST_ARGUMENTS (its variables but the library, BIN and WORK).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: exit status ${status}\n${output}${error}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run(sh ${DIST} --output ${WORK} ${BUILD})
set(zip ${WORK}/${PACKAGE}.zip)
if(NOT EXISTS ${zip})
    message(FATAL_ERROR "scripts/dist made no ${zip}:\n${output}")
endif()

run(unzip -Z1 ${zip})
string(STRIP "${output}" output)
string(REPLACE "\n" ";" entries "${output}")
set(required bin/ROVEZIZI.dll bin/HWMA_XQR_APIS.dll bin/prices.csv bin/rovezizi.exe
    include/rovezizi.h lib/ROVEZIZI.lib lib/ROVEZIZI.def
    lib/cmake/ROVEZIZI/ROVEZIZIConfig.cmake lib/cmake/ROVEZIZI/ROVEZIZIConfigVersion.cmake
    lib/cmake/ROVEZIZI/ROVEZIZITargets.cmake
    examples/order.rpt examples/quote.txt examples/prices.csv
    examples/storage-order.rpt examples/storage-quote.txt
    README-integrators.md demo.cmd)
# The documents: what an integrator needs, and nothing for the developers.
set(documents doc/errors.md doc/formats.md doc/integration.md doc/logging.md
    doc/price-catalogue.md doc/report.md doc/report.schema.json)
list(APPEND required ${documents})
foreach(entry IN LISTS required)
    if(NOT "${PACKAGE}/${entry}" IN_LIST entries)
        message(FATAL_ERROR "${zip} lacks ${PACKAGE}/${entry}")
    endif()
endforeach()
# Nothing else beside the programs: no test programs, no runtime DLLs.
foreach(entry IN LISTS entries)
    if(entry MATCHES "^${PACKAGE}/bin/(.+)$")
        if(NOT "bin/${CMAKE_MATCH_1}" IN_LIST required)
            message(FATAL_ERROR "${zip} ships ${entry}")
        endif()
    endif()
    if(entry MATCHES "^${PACKAGE}/(doc/.+)$" AND NOT CMAKE_MATCH_1 IN_LIST documents)
        message(FATAL_ERROR "${zip} ships ${entry}, which is no document for integrators")
    endif()
    if(NOT entry MATCHES "^${PACKAGE}/")
        message(FATAL_ERROR "${zip}: ${entry} lies outside the folder ${PACKAGE}")
    endif()
endforeach()

run(unzip -q ${zip} -d ${WORK}/unpacked)
set(package ${WORK}/unpacked/${PACKAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP}
        -DROVEZIZI=${package}/bin/ROVEZIZI.dll -DPRICING=${package}/bin/HWMA_XQR_APIS.dll
        -DHOST=${package}/bin/rovezizi.exe -P ${BINARIES_CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the packaged binaries: ${error}")
endif()

# Every error text with its cause and remedy: the rows of the package's table
# are the README's, row for row.
function(error_rows file variable)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(rows "")
    set(in_section FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#+ ")
            set(in_section FALSE)
        endif()
        if(line MATCHES "^#+ When a job fails$")
            set(in_section TRUE)
        elseif(in_section AND line MATCHES "^\\| `")
            string(REPLACE "](docs/" "](" line "${line}")
            list(APPEND rows "${line}")
        endif()
    endforeach()
    set(${variable} "${rows}" PARENT_SCOPE)
endfunction()
error_rows(${README} readme_rows)
error_rows(${package}/doc/errors.md package_rows)
list(LENGTH readme_rows count)
if(count LESS 20 OR NOT package_rows STREQUAL readme_rows)
    message(FATAL_ERROR "doc/errors.md does not hold the README's ${count} error rows:\n"
        "${package_rows}")
endif()

# An MSVC-style host against the shipped import library, and against one
# made from the shipped .def file as its comment says.
foreach(library IN ITEMS "IMPORT_LIBRARY=${package}/lib/ROVEZIZI.lib"
        "DEF_FILE=${package}/lib/ROVEZIZI.def")
    string(REGEX REPLACE "=.*" "" kind "${library}")
    execute_process(COMMAND ${CMAKE_COMMAND} ${MSVC_HOST_ARGUMENTS} "-D${library}"
            -DBIN=${package}/bin -DWORK=${WORK}/msvc-${kind} -P ${MSVC_HOST}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "an MSVC-style host with the package's ${library}:\n${output}${error}")
    endif()
endforeach()

string(REPLACE "/" "\\" bin "Z:${package}/bin")
execute_process(COMMAND ${EMULATOR} ${VERSION_CHECK} versions ${bin}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the version resources of the packaged binaries:\n${output}${error}")
endif()

# The demo, from an empty folder of the integrator's own; Wine's drive Z: is
# the root of the file system.
string(REPLACE "/" "\\" demo "Z:${package}/demo.cmd")
execute_process(COMMAND ${EMULATOR} cmd /c ${demo}
    WORKING_DIRECTORY ${WORK}/run
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
string(REPLACE "\r" "" output "${output}")
if(NOT status EQUAL 0 OR NOT output MATCHES "2 systems priced in the quote; written to priced-quote.txt"
        OR NOT output MATCHES "storage-order.rpt: eligible for maintenance prices \\(1\\)"
        OR NOT output MATCHES "\n            Extended HWMA                         3.360,00 EUR"
        OR NOT output MATCHES "\n0021     Maintenance service, 3 years             3.800,00   OTC")
    message(FATAL_ERROR "demo.cmd: exit status ${status}; it should check the one-system order "
        "and show the priced lines of both quotes\n${output}${error}")
endif()
file(READ ${WORK}/run/priced-quote.txt quote)
string(FIND "${quote}" "0021     Maintenance service, 3 years             3.800,00   OTC" at)
if(at EQUAL -1 OR NOT EXISTS "${WORK}/run/order.rpt$$$")
    message(FATAL_ERROR "demo.cmd did not price the example quote:\n${quote}")
endif()
