# The Linux release package as an integrator gets it: scripts/dist makes the
# tar.gz of this build with its debug archive and SHA256SUMS; the checksums
# check; the shipped libraries and program name their .debug files, which
# the debug archive holds and which trace an export's address to its
# source; the package's documents link only to what it holds; its host
# program, run from the unpacked folder, prices the examples with the
# stand-in in lib/ROVEZIZI/ and names it; the package's example host builds
# with the flags of its pkg-config file and runs.
# Variables: DIST (scripts/dist), BUILD, WORK, PACKAGE (the package's name),
# NM, ADDR2LINE, DOCUMENTS_CHECK (ShippedDocuments.cmake), EXAMPLES, CC and
# C_FLAGS (this build's compiler and flags, sanitizers included).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked ${WORK}/run)

include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)
set(RUN_FOLDER ${WORK})

run(sh ${DIST} --output ${WORK} ${BUILD})
run(sha256sum -c SHA256SUMS)
if(NOT output MATCHES "${PACKAGE}\\.tar\\.gz: OK" OR NOT output MATCHES "${PACKAGE}-debug\\.tar\\.gz: OK")
    message(FATAL_ERROR "SHA256SUMS beside the packages:\n${output}")
endif()
run(tar -xzf ${PACKAGE}.tar.gz -C unpacked)
run(tar -xzf ${PACKAGE}-debug.tar.gz -C unpacked)
set(package ${WORK}/unpacked/${PACKAGE})
set(debug ${WORK}/unpacked/${PACKAGE}-debug)

foreach(file include/rovezizi.h lib/pkgconfig/ROVEZIZI.pc lib/cmake/ROVEZIZI/ROVEZIZIConfig.cmake
        lib/ROVEZIZI/prices.csv share/doc/ROVEZIZI/CHANGELOG.md
        share/doc/ROVEZIZI/doc/pricing-library.md share/doc/ROVEZIZI/examples/host/host.c)
    if(NOT EXISTS ${package}/${file})
        message(FATAL_ERROR "the package lacks ${file}")
    endif()
endforeach()
foreach(link ROVEZIZI.so libROVEZIZI.so libROVEZIZI.so.1)
    if(NOT IS_SYMLINK ${package}/lib/${link})
        message(FATAL_ERROR "the package's lib/${link} is not a link")
    endif()
endforeach()
foreach(binary bin/rovezizi lib/libROVEZIZI.so.1.0.0 lib/ROVEZIZI/HWMA_XQR_APIS.so)
    get_filename_component(name ${binary} NAME)
    string(REPLACE "." "\\." pattern "${name}")
    file(STRINGS ${package}/${binary} link REGEX "^${pattern}\\.debug$")
    if(NOT link OR NOT EXISTS ${debug}/${binary}.debug)
        message(FATAL_ERROR "${binary}: no debug link to ${name}.debug in the debug archive")
    endif()
endforeach()
run(${NM} -D --defined-only ${package}/lib/libROVEZIZI.so.1.0.0)
if(NOT output MATCHES "([0-9a-f]+) T addHWMA_Prices\n")
    message(FATAL_ERROR "libROVEZIZI.so.1.0.0 exports no addHWMA_Prices:\n${output}")
endif()
run(${ADDR2LINE} -f -e ${debug}/lib/libROVEZIZI.so.1.0.0.debug 0x${CMAKE_MATCH_1})
if(NOT output MATCHES "addHWMA_Prices[^\n]*\n[^\n]*ROVEZIZI\\.cpp:[0-9]+")
    message(FATAL_ERROR "addHWMA_Prices in libROVEZIZI.so.1.0.0.debug: ${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${package}/share/doc/ROVEZIZI -P ${DOCUMENTS_CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the package's documents: ${error}")
endif()

file(COPY ${EXAMPLES}/order.rpt DESTINATION ${WORK}/run)
foreach(arguments IN ITEMS "--version" "add;order.rpt;priced.rpt")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH --unset=HWMA_XQR_PRICES
            ${package}/bin/rovezizi ${arguments}
        WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE error)
    string(APPEND printed "${output}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "rovezizi ${arguments} of the package: ${output}${error}")
    endif()
endforeach()
string(FIND "${printed}" "pricing library: ${package}/lib/ROVEZIZI/HWMA_XQR_APIS.so\n" named)
if(named EQUAL -1 OR NOT printed MATCHES "2 products priced")
    message(FATAL_ERROR "the package's host program:\n${printed}")
endif()

# pkg-config's flags build the example host, which finds libROVEZIZI.so.1
# through the run path it is given.
set(ENV{PKG_CONFIG_PATH} ${package}/lib/pkgconfig)
run(pkg-config --cflags --libs ROVEZIZI)
string(STRIP "${output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(pkg-config --modversion ROVEZIZI)
string(STRIP "${output}" pc_version)
separate_arguments(build_flags UNIX_COMMAND "${C_FLAGS}")
run(${CC} ${build_flags} ${package}/share/doc/ROVEZIZI/examples/host/host.c ${flags}
    -Wl,-rpath,${package}/lib -o ${WORK}/host)
file(COPY ${EXAMPLES}/quote.txt DESTINATION ${WORK}/run)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH --unset=HWMA_XQR_PRICES
        ${WORK}/host quote.txt order.rpt priced-quote.txt
    WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output MATCHES "ROVEZIZI ${pc_version}\n2 systems priced")
    message(FATAL_ERROR "the example host built with pkg-config (version ${pc_version}):\n"
        "${output}${error}")
endif()
