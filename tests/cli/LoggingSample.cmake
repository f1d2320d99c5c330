# The sample log of docs/logging.md is what a real run writes: the host
# program prices the examples with the log on (and a price report after it
# leaves that log alone), and the log, with each line's
# place ([SOURCE(LINE)], which moves with the code) written as [place] and
# the times as the sample's, must equal the sample line for line (trailing
# blanks aside).
# Variables: PROGRAM, EXAMPLES, DOCUMENT (docs/logging.md), WORK.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLES}/order.rpt ${EXAMPLES}/quote.txt DESTINATION ${WORK})
file(WRITE ${WORK}/log-on.reg
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Tolvane\\Ostrel\\Primset\\VARNOK]\n\"LOGGING\"=\"ON\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ROVEZIZI_REGISTRY=log-on.reg --unset=HWMA_XQR_PRICES
        ${PROGRAM} price quote.txt order.rpt out.txt
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rovezizi price: exit status ${status}\n${output}${error}")
endif()

# Lines with the places and times made alike and trailing blanks removed.
function(normalised text variable)
    string(REGEX REPLACE "(^|\n)\\[[^]\n]*\\([0-9]+\\)\\]:" "\\1[place]:" text "${text}")
    string(REGEX REPLACE "Elapsed time: [0-9.]+ secs\\." "Elapsed time: T secs." text "${text}")
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${WORK}/rovezizi.log log)

# The price report reads the job's files but is no job of the library: the
# log of the job before it stays as it stands, also with the switch on.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ROVEZIZI_REGISTRY=log-on.reg
        ${PROGRAM} report order.rpt$$$ out.txt --output report.txt
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rovezizi report: exit status ${status}\n${output}${error}")
endif()
if(NOT EXISTS ${WORK}/rovezizi.log)
    message(FATAL_ERROR "rovezizi report removed the log of the job before it")
endif()
file(READ ${WORK}/rovezizi.log after_report)
if(NOT after_report STREQUAL log)
    message(FATAL_ERROR "rovezizi report changed the log of the job before it")
endif()

normalised("${log}" written)
file(READ ${DOCUMENT} document)
set(lead "A successful `rovezizi price quote.txt order.rpt out.txt` on the examples logs:")
string(FIND "${document}" "${lead}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT} has no sample log after '${lead}'")
endif()
string(SUBSTRING "${document}" ${at} -1 rest)
if(NOT rest MATCHES "\n```\n(.*)")
    message(FATAL_ERROR "${DOCUMENT}: no code block after '${lead}'")
endif()
string(FIND "${CMAKE_MATCH_1}" "\n```" end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} sample)
normalised("${sample}" shown)
if(NOT written STREQUAL shown)
    string(REGEX REPLACE "Elapsed time: T secs\\." "Elapsed time: 0.001 secs." paste "${written}")
    message(FATAL_ERROR "The sample log of ${DOCUMENT} differs from what the run wrote. "
        "The run wrote (places and times made alike):\n${paste}")
endif()
