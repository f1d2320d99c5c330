# Builds MsvcStyleHost.c with clang for the MSVC target of this build's
# architecture, links it with lld-link against an import library of
# ROVEZIZI, and runs it under Wine beside the DLLs and the stand-in's
# catalogue. The import library is IMPORT_LIBRARY as shipped, or, with
# DEF_FILE, one made from the shipped .def file as its comment says.
# Variables: CLANG, LLD_LINK, DLLTOOL (llvm-dlltool), ARCH (i686 or x86_64),
# SOURCE (this folder), INCLUDE (the public header's folder), IMPORT_LIBRARY
# or DEF_FILE, BIN (the folder of the DLLs), EXAMPLES, WORK, EMULATOR.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: exit status ${status}\n${output}${error}")
    endif()
endfunction()

if(ARCH STREQUAL "i686")
    set(machine i386)
    set(link_machine x86)
    # The linker's default on 32-bit, named so that a change of default
    # cannot hide a library that is not safe for it.
    set(seh /safeseh)
else()
    set(machine i386:x86-64)
    set(link_machine x64)
    set(seh "")
endif()
# The import library of the kernel32 functions the host calls, with their
# argument bytes: decorated names on 32-bit, whose decoration -k removes from
# the imported names.
set(def "LIBRARY kernel32.dll\nEXPORTS\n")
foreach(function GetStdHandle:4 WriteFile:20 ExitProcess:4)
    string(REPLACE ":" "@" decorated ${function})
    string(REGEX REPLACE ":.*" "" plain ${function})
    if(ARCH STREQUAL "i686")
        string(APPEND def "    ${decorated}\n")
    else()
        string(APPEND def "    ${plain}\n")
    endif()
endforeach()
file(WRITE ${WORK}/kernel32.def "${def}")
run(${DLLTOOL} -m ${machine} -k -d kernel32.def -l kernel32.lib)
if(DEF_FILE)
    run(${DLLTOOL} -m ${machine} -k -d ${DEF_FILE} -l ROVEZIZI.lib)
    set(IMPORT_LIBRARY ${WORK}/ROVEZIZI.lib)
endif()
run(${CLANG} --target=${ARCH}-pc-windows-msvc -ffreestanding -fno-stack-protector -O1 -Wall
    -Werror -I${INCLUDE} -c ${SOURCE}/MsvcStyleHost.c -o host.obj)
run(${LLD_LINK} /nologo /machine:${link_machine} ${seh} /nodefaultlib /subsystem:console
    /entry:hostStart host.obj ${IMPORT_LIBRARY} kernel32.lib /out:host.exe)

file(COPY ${BIN}/ROVEZIZI.dll ${BIN}/HWMA_XQR_APIS.dll ${BIN}/prices.csv
    ${EXAMPLES}/order.rpt ${EXAMPLES}/quote.txt ${EXAMPLES}/single-system.rpt
    DESTINATION ${WORK})
execute_process(COMMAND ${EMULATOR} ${WORK}/host.exe WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output MATCHES "ok      containsHWMA_Data missing.rpt")
    message(FATAL_ERROR "the MSVC-style host: exit status ${status}\n${output}${error}")
endif()
file(READ ${WORK}/priced-quote.txt quote)
if(NOT quote MATCHES "Extended HWMA")
    message(FATAL_ERROR "priced-quote.txt holds no Extended HWMA line:\n${quote}")
endif()
message(STATUS "${output}")
