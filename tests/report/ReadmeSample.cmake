# The README's text report of the example order is what the host program
# writes: the examples are priced, then reported with their quote, and the
# output must equal the README's block after the command line (trailing
# blanks aside).
# Variables: PROGRAM, EXAMPLES, DOCUMENT (README.md), WORK.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/examples)
file(COPY ${EXAMPLES}/order.rpt ${EXAMPLES}/quote.txt DESTINATION ${WORK}/examples)
include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)
set(RUN_FOLDER ${WORK})
run(${CMAKE_COMMAND} -E env --unset=HWMA_XQR_PRICES
    ${PROGRAM} price examples/quote.txt examples/order.rpt priced-quote.txt)
run(${PROGRAM} report examples/order.rpt$$$ examples/quote.txt)
set(report "${output}")

function(normalised text variable)
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

normalised("${report}" written)
file(READ ${DOCUMENT} document)
set(lead "$ build/native/bin/rovezizi report 'examples/order.rpt$$$' examples/quote.txt\n")
string(FIND "${document}" "${lead}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT} has no line '${lead}'")
endif()
string(LENGTH "${lead}" skip)
math(EXPR at "${at} + ${skip}")
string(SUBSTRING "${document}" ${at} -1 rest)
string(FIND "${rest}" "\n```" end)
string(SUBSTRING "${rest}" 0 ${end} sample)
normalised("${sample}" shown)
if(NOT written STREQUAL shown)
    message(FATAL_ERROR "The text report in ${DOCUMENT} differs from what the host program "
        "writes, which is:\n${written}")
endif()
