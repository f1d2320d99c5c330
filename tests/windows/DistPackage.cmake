# The release package as an integrator gets it: scripts/dist makes the zip of
# this build, unzip unpacks it, and its demo.cmd runs under Wine on the
# examples it carries. The shipped (stripped) binaries keep their export and
# import tables and their version resources; an MSVC-style host links the
# shipped import library, and one made from the shipped .def file; the
# package's error table is the README's.
# The package's documents link only to what it holds; the checksums file
# checks; the debug zip holds the debug information that the shipped files
# name and that traces an export's address to its source; the version macros
# of the shipped header are the version resources'; the example host builds
# against the package with its CMake project and runs.
# Variables: DIST (scripts/dist), BUILD (this build folder), WORK, EMULATOR,
# PACKAGE (the package's name), OBJDUMP, ADDR2LINE, TOOLCHAIN (the build's
# toolchain file), DOCUMENTS_CHECK (ShippedDocuments.cmake), BINARIES_CHECK
# (WindowsBinaries.cmake),
# VERSION_CHECK (the configurator host, which reads version resources),
# README (the project's README.md), MSVC_HOST (MsvcStyleHost.cmake) and
# MSVC_HOST_ARGUMENTS (its variables but the library, BIN and WORK).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)

include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)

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
    lib/pkgconfig/ROVEZIZI.pc examples/host/host.c examples/host/CMakeLists.txt
    README-integrators.md CHANGELOG.md demo.cmd)
# The documents: what an integrator needs, and nothing for the developers.
set(documents doc/errors.md doc/formats.md doc/integration.md doc/logging.md
    doc/price-catalogue.md doc/pricing-library.md doc/report.md doc/report.schema.json)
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
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${package} -P ${DOCUMENTS_CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the package's documents: ${error}")
endif()

# The checksums of every zip made, as sha256sum checks them.
execute_process(COMMAND sha256sum -c SHA256SUMS WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output MATCHES "${PACKAGE}\\.zip: OK"
        OR NOT output MATCHES "${PACKAGE}-debug\\.zip: OK")
    message(FATAL_ERROR "SHA256SUMS beside the zips: ${output}${error}")
endif()

# The debug information: one file per shipped binary, named by its debug
# link, and an export's address of the shipped DLL read as a line of source.
run(unzip -q ${WORK}/${PACKAGE}-debug.zip -d ${WORK}/unpacked)
set(debug ${WORK}/unpacked/${PACKAGE}-debug/bin)
foreach(binary ROVEZIZI.dll HWMA_XQR_APIS.dll rovezizi.exe)
    run(${OBJDUMP} -h ${package}/bin/${binary})
    string(REPLACE "." "\\." name "${binary}")
    file(STRINGS ${package}/bin/${binary} link REGEX "^${name}\\.debug$")
    if(NOT output MATCHES "\\.gnu_debuglink" OR NOT link OR NOT EXISTS ${debug}/${binary}.debug)
        message(FATAL_ERROR "${binary}: no debug link to ${binary}.debug in the debug zip\n${output}")
    endif()
endforeach()
run(${OBJDUMP} -p ${package}/bin/ROVEZIZI.dll)
if(NOT output MATCHES "ImageBase[ \t]+([0-9a-fA-F]+)")
    message(FATAL_ERROR "ROVEZIZI.dll: no image base in\n${output}")
endif()
set(image_base ${CMAKE_MATCH_1})
if(NOT output MATCHES "\\[ *0\\] \\+base\\[ *1\\] ([0-9a-fA-F]+) Export RVA")
    message(FATAL_ERROR "ROVEZIZI.dll: no address of ordinal 1 in\n${output}")
endif()
math(EXPR address "0x${image_base} + 0x${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
run(${ADDR2LINE} -f -e ${debug}/ROVEZIZI.dll.debug ${address})
if(NOT output MATCHES "addHWMA_Prices[^\n]*\n[^\n]*ROVEZIZI\\.cpp:[0-9]+")
    message(FATAL_ERROR "address ${address} of addHWMA_Prices in ROVEZIZI.dll.debug: ${output}")
endif()

# The host program names the library it loaded with its version, and the
# pricing library beside it.
string(REPLACE "/" "\\" package_bin "Z:${package}/bin")
execute_process(COMMAND ${EMULATOR} ${package}/bin/rovezizi.exe --version
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
string(REPLACE "\r" "" output "${output}")
string(REPLACE "\\" "/" shown "${output}")
string(REPLACE "\\" "/" expected_bin "${package_bin}")
string(TOLOWER "${shown}" shown)
string(TOLOWER "${expected_bin}" expected_bin)
file(READ ${package}/include/rovezizi.h header)
if(NOT header MATCHES "#define ROVEZIZI_VERSION \"([0-9.]+)\"")
    message(FATAL_ERROR "the shipped header defines no ROVEZIZI_VERSION")
endif()
set(header_version ${CMAKE_MATCH_1})
string(FIND "${shown}" "rovezizi library: ${expected_bin}/rovezizi.dll, version ${header_version}\n"
    library_named)
string(FIND "${shown}" "pricing library: ${expected_bin}/hwma_xqr_apis.dll\n" pricing_named)
if(NOT status EQUAL 0 OR library_named EQUAL -1 OR pricing_named EQUAL -1)
    message(FATAL_ERROR "rovezizi.exe --version of the package:\n${output}${error}")
endif()

# The example host, built with its own CMake project against the package and
# run from a folder of its own on the examples.
run(${CMAKE_COMMAND} -S ${package}/examples/host -B ${WORK}/example-host
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${package} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK}/example-host)
file(MAKE_DIRECTORY ${WORK}/example-run)
file(GLOB host_files ${WORK}/example-host/*.exe ${WORK}/example-host/*.dll
    ${WORK}/example-host/prices.csv)
file(COPY ${host_files} ${package}/examples/quote.txt ${package}/examples/order.rpt
    DESTINATION ${WORK}/example-run)
execute_process(COMMAND ${EMULATOR} ${WORK}/example-run/host.exe quote.txt order.rpt priced.txt
    WORKING_DIRECTORY ${WORK}/example-run
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output MATCHES "ROVEZIZI ${header_version}"
        OR NOT output MATCHES "2 systems priced into priced.txt")
    message(FATAL_ERROR "the example host of the package: exit status ${status}\n${output}${error}")
endif()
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
            string(REPLACE "[docs/" "[" line "${line}")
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
