# Runs the rovezizi host program on copies of the examples, as a person
# would, and checks what it prints, its exit status and the files it writes.
# Variables: PROGRAM (the host), EMULATOR (empty natively), EXAMPLES, WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLES}/ DESTINATION ${WORK})

function(host expected_status expected_output)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN}
        WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    string(REPLACE "\r" "" output "${output}")
    string(REPLACE "\r" "" error "${error}")
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "rovezizi ${ARGN}: exit status ${status}, expected ${expected_status}\n${output}${error}")
    endif()
    if(NOT "${output}${error}" MATCHES "${expected_output}")
        message(FATAL_ERROR "rovezizi ${ARGN}: printed\n${output}${error}\nexpected to match: ${expected_output}")
    endif()
endfunction()

function(expect_in file text)
    file(READ ${WORK}/${file} content)
    string(FIND "${content}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${file} does not hold '${text}':\n${content}")
    endif()
endfunction()

host(0 "eligible for maintenance prices \\(1\\)" check single-system.rpt)
host(0 "not eligible for maintenance prices \\(0\\)" check upgrade.rpt)
host(0 "not eligible for maintenance prices \\(0\\)" check order.rpt)
host(1 "rovezizi: File 'quote.txt' does not have the expected header!" check quote.txt)
host(1 "rovezizi: Unable to open file missing.rpt" check missing.rpt)
host(2 "usage: rovezizi" check)
host(2 "usage: rovezizi" frobnicate order.rpt)
host(0 "rovezizi [0-9]+\\.[0-9]+\\.[0-9]+" --version)
host(0 "check CONFIG" --help)

host(0 "2 products priced; priced copy written to priced.rpt" add order.rpt priced.rpt)
expect_in(priced.rpt "EMAcurrency=EUR^thousend=.^decimal=,^")
expect_in(priced.rpt "product=4711-K2B;WH-CTRL;5309-M14-0021;;L;1;3;HW3;WS1;1450.00Y;320.00^feature=1001;2;85.00^feature=2002;1;10M^")

host(0 "2 systems priced in the quote; written to new.txt" update quote.txt priced.rpt new.txt)
expect_in(new.txt "0021     Maintenance service, 3 years             3.800,00   OTC")
expect_in(new.txt "0022     Maintenance service, 4 years             3.630,00   OTC")
expect_in(new.txt "            Extended HWMA                        11.060,00 EUR")

host(0 "2 systems priced in the quote; written to quote.txt" price quote.txt order.rpt)
expect_in(quote.txt "            Extended HWMA                         7.260,00 EUR")
expect_in(order.rpt$$$ "product=4712-K2B;STORE;5309-M14-0022;;L;1;4;HW3;WS1;980.00;150.00^feature=3003;4;45.00^")
