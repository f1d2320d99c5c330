# Line ends of the configuration report file and the text quote, through the
# rovezizi host program: the example files once with LF line ends and once
# with CR LF, priced and carried into the quote.
#
# TEXT_MODE ON (Windows): the files are read and written in text mode, so a
# CR before the LF is not part of the line, and every line written ends in
# CR LF; both inputs give the same files, byte for byte.
# TEXT_MODE OFF (elsewhere): the files are byte streams, so a CR stays part of
# its line and is written back with it; the record types and the words of
# the quote do not see it, so both inputs give the same prices.
#
# Variables: PROGRAM (the host), EMULATOR (empty natively), EXAMPLES, WORK,
# TEXT_MODE.
#
# file(READ) drops the CR of a CR LF, so files are compared as bytes: " 30 30
# 0d 0a" for "00\r\n", every byte as two hex digits after a blank.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

function(bytes_of_text text variable)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" " \\1" spaced "${hex}")
    set(${variable} "${spaced}" PARENT_SCOPE)
endfunction()

function(bytes_of_file folder name variable)
    file(READ ${WORK}/${folder}/${name} hex HEX)
    string(REGEX REPLACE "(..)" " \\1" spaced "${hex}")
    set(${variable} "${spaced}" PARENT_SCOPE)
endfunction()

function(host folder expected_output)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN}
        WORKING_DIRECTORY ${WORK}/${folder}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL 0 OR NOT "${output}" MATCHES "${expected_output}")
        message(FATAL_ERROR "${folder}: rovezizi ${ARGN}: exit status ${status}\n${output}${error}")
    endif()
endfunction()

# CR LF ends every line, and no CR or LF stands on its own.
function(expect_crlf_only folder name)
    bytes_of_file(${folder} ${name} bytes)
    string(REPLACE " 0d 0a" "" rest "${bytes}")
    if(rest MATCHES " 0[ad]" OR NOT bytes MATCHES " 0d 0a$")
        message(FATAL_ERROR "${folder}/${name} has line ends other than CR LF")
    endif()
endfunction()

foreach(ends IN ITEMS lf crlf)
    file(MAKE_DIRECTORY ${WORK}/${ends})
    foreach(name IN ITEMS order.rpt quote.txt single-system.rpt)
        file(READ ${EXAMPLES}/${name} hex HEX)
        if(hex MATCHES "^(..)*0d")
            message(FATAL_ERROR "${EXAMPLES}/${name} is expected with LF line ends")
        endif()
        file(COPY_FILE ${EXAMPLES}/${name} ${WORK}/${ends}/${name})
        if(ends STREQUAL "crlf")
            # file(READ) keeps LF-only text as it is.
            file(READ ${EXAMPLES}/${name} content)
            string(REPLACE "\n" "\r\n" content "${content}")
            file(WRITE ${WORK}/${ends}/${name} "${content}")
        endif()
    endforeach()
    # The header's record type is found (eligible), every product record is
    # priced (2), every maintenance line and total section is found (2).
    host(${ends} "eligible for maintenance prices \\(1\\)" check single-system.rpt)
    host(${ends} "^2 products priced" add order.rpt priced.rpt)
    host(${ends} "^2 systems priced" update quote.txt priced.rpt new.txt)
endforeach()

bytes_of_file(lf priced.rpt lf_priced)
bytes_of_file(crlf priced.rpt crlf_priced)
bytes_of_file(lf new.txt lf_quote)
bytes_of_file(crlf new.txt crlf_quote)

if(TEXT_MODE)
    foreach(ends IN ITEMS lf crlf)
        expect_crlf_only(${ends} priced.rpt)
        expect_crlf_only(${ends} new.txt)
    endforeach()
    if(NOT lf_priced STREQUAL crlf_priced)
        message(FATAL_ERROR "the priced configurations of LF and CR LF input differ")
    endif()
    if(NOT lf_quote STREQUAL crlf_quote)
        message(FATAL_ERROR "the quotes of LF and CR LF input differ")
    endif()
else()
    # LF input: LF output, no CR anywhere.
    if("${lf_priced}${lf_quote}" MATCHES " 0d")
        message(FATAL_ERROR "LF input gave a CR in the output")
    endif()
    # CR LF input: every line copied from the configuration keeps its CR, all
    # 14 but the two product records that get their prices (the records the
    # job adds or rewrites end in LF); without the CRs the result is the same
    # as for LF input.
    string(REGEX MATCHALL " 0d 0a" kept_lines "${crlf_priced}")
    list(LENGTH kept_lines kept)
    if(NOT kept EQUAL 12)
        message(FATAL_ERROR "CR LF input: ${kept} lines of the priced configuration kept their CR, not 12")
    endif()
    string(REPLACE " 0d" "" without "${crlf_priced}")
    if(NOT without STREQUAL lf_priced)
        message(FATAL_ERROR "CR LF input: the priced configuration differs from LF input's beyond the CRs")
    endif()
    # A CR stays at the end of its line: none is followed by anything but LF,
    # also on the lines that got a price.
    string(REPLACE " 0d 0a" "" rest "${crlf_quote}")
    if(rest MATCHES " 0d")
        message(FATAL_ERROR "CR LF input: a CR inside a line of the quote")
    endif()
    bytes_of_text("0021     Maintenance service, 3 years             3.800,00   OTC\r\n" priced_line)
    string(FIND "${crlf_quote}" "${priced_line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CR LF input: the maintenance line of system 1 is not priced in place")
    endif()
    # Word for word the same quote as from LF input: lines differ at most in
    # the blanks and the CR at their end.
    string(REGEX REPLACE "( 20| 0d)+ 0a" " 0a" crlf_words "${crlf_quote}")
    string(REGEX REPLACE "( 20)+ 0a" " 0a" lf_words "${lf_quote}")
    if(NOT crlf_words STREQUAL lf_words)
        message(FATAL_ERROR "CR LF input: the quote's words differ from LF input's")
    endif()
endif()
