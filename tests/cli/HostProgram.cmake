# Runs the rovezizi host program on copies of the examples, as a person
# would, and checks what it prints, its exit status and the files it writes.
# Variables: PROGRAM (the host), EMULATOR (empty natively), EXAMPLES, WORK,
# VERSION (the project's).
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
# The check says which rule gave its answer, without the log.
# The pricing library that the jobs would call, by its full name.
set(pricing_line "pricing library: (/|[A-Z]:\\\\)[^\n]*HWMA_XQR_APIS\\.(so|dll)\n")
host(0 "^single-system.rpt: eligible for maintenance prices \\(1\\): product texts of one system\n${pricing_line}$"
    check single-system.rpt)
host(0 "^upgrade.rpt: not eligible for maintenance prices \\(0\\): a section of upgrade kind 2"
    check upgrade.rpt)
host(0 "^order.rpt: not eligible for maintenance prices \\(0\\): product texts of 2 systems: in system 1 and in system 2\n${pricing_line}$"
    check order.rpt)
# The demo's one-system order: the check applies to it, and it prices.
host(0 "^storage-order.rpt: eligible for maintenance prices \\(1\\)" check storage-order.rpt)
host(0 "1 system priced in the quote; written to storage-priced.txt"
    price storage-quote.txt storage-order.rpt storage-priced.txt)
expect_in(storage-priced.txt "0022     Maintenance service, 4 years             3.360,00   OTC")
expect_in(storage-priced.txt "            Extended HWMA                         3.360,00 EUR")
host(0 "\n  check: 0 \\(not eligible for maintenance prices\\): product texts of 2 systems"
    inspect order.rpt)

# Pricing a priced order again, in place, changes nothing: the quote shows
# the order's worth, not its features twice.
host(0 "2 products priced; priced copy written to once.rpt" add order.rpt once.rpt)
file(COPY_FILE ${WORK}/once.rpt ${WORK}/twice.rpt)
host(0 "2 products priced; priced copy written to twice.rpt" add twice.rpt)
file(READ ${WORK}/once.rpt once)
file(READ ${WORK}/twice.rpt twice)
if(NOT once STREQUAL twice)
    message(FATAL_ERROR "pricing once.rpt again changed it:\n${twice}")
endif()
host(0 "2 systems priced" update quote.txt twice.rpt twice-quote.txt)
expect_in(twice-quote.txt "            Extended HWMA                        11.060,00 EUR")

# Prices in the country's notation, with unit letters, count in full.
file(READ ${WORK}/prices.csv catalogue)
string(REPLACE ",1450.00Y," ",\"1.450,00Y\"," catalogue "${catalogue}")
string(REPLACE ",10M" ",\"2,50M\"" catalogue "${catalogue}")
file(WRITE ${WORK}/notation.csv "${catalogue}")
set(ENV{HWMA_XQR_PRICES} notation.csv)
host(0 "2 systems priced" price quote.txt order.rpt notation-quote.txt)
unset(ENV{HWMA_XQR_PRICES})
expect_in(notation-quote.txt "0021     Maintenance service, 3 years             3.620,00   OTC")
host(1 "rovezizi: File 'quote.txt' does not have the expected header!" check quote.txt)
host(1 "rovezizi: Unable to open file missing.rpt" check missing.rpt)
host(2 "usage: rovezizi" check)
host(2 "usage: rovezizi" frobnicate order.rpt)
host(0 "rovezizi [0-9]+\\.[0-9]+\\.[0-9]+" --version)
# The library the program loaded, with the version its file carries, and the
# pricing library.
string(REPLACE "." "\\." version "${VERSION}")
host(0 "^rovezizi ${version}\nROVEZIZI library: [^\n]*ROVEZIZI\\.(so|dll), version ${version}\n${pricing_line}$"
    --version)

# Options wherever they stand; every usage error names what was wrong on one
# line before the usage block.
host(0 "check CONFIG" add order.rpt --help)
host(0 "check CONFIG" check --help)
host(0 "rovezizi [0-9]+\\.[0-9]+\\.[0-9]+" check order.rpt --version)
if(EXISTS ${WORK}/--help)
    message(FATAL_ERROR "add order.rpt --help wrote a file named --help")
endif()
host(2 "^rovezizi: check takes 1 file \\(CONFIG\\), 0 given\nusage: rovezizi" check)
host(2 "^rovezizi: unknown command 'frobnicate'\nusage: rovezizi" frobnicate order.rpt)
host(2 "^rovezizi: no command given\nusage: rovezizi")
host(2 "^rovezizi: --library needs the path of a library\nusage: rovezizi" check order.rpt --library)
host(2 "^rovezizi: unknown option '-v' \\(a file name that starts with '-' goes after '--'\\)\nusage: rovezizi"
    check -v order.rpt)
host(1 "rovezizi: Unable to open file --help" check -- --help)
host(2 "^rovezizi: cannot load the ROVEZIZI library \\(tried no-such-library; error [0-9]+\\)"
    --library no-such-library check order.rpt)
if(NOT EMULATOR)
    # The loader's own reason follows on a line of its own.
    host(2 "\nrovezizi: loader: no-such-library.so: cannot open shared object file"
        --library no-such-library check order.rpt)
    # A library without the exports is the wrong library: exit status 2.
    get_filename_component(bin ${PROGRAM} DIRECTORY)
    host(2 "^rovezizi: the library has no export containsHWMA_Data\n"
        --library ${bin}/HWMA_XQR_APIS check order.rpt)
endif()

# inspect reads the file itself: it needs no library, not even a loadable one.
host(0 "line 5: type 08 product, 39 characters\n    2-5       machine type       \"4711\"" inspect order.rpt)
host(0 "line 6: type 95, 186 characters\n.*    61        column 61          '1'\n.*  add job: copied; pricing on, for machine 4711-K2B \\(line 5\\)"
    --library no-such-library inspect order.rpt)
host(0 "  add job: priced for machine 4712-K2B \\(line 10\\): replaced by its priced product text; product prices asked at HWMA level \"HW3\", WSU level \"WS1\"; feature prices for \"3003\""
    inspect order.rpt)
host(0 "summary: 14 records\n  currency record: after line 3\n  product texts to price: 2, lines 7 and 12;" inspect order.rpt)
host(1 "line 1: no type code.*  add job: fails here: File 'quote.txt' does not have the expected header!.*rovezizi: File 'quote.txt' does not have the expected header!"
    inspect quote.txt)
host(1 "rovezizi: Unable to open file missing.rpt" inspect missing.rpt)
host(2 "usage: rovezizi" inspect order.rpt quote.txt)
host(0 "check CONFIG" --help)

host(0 "2 products priced; priced copy written to priced.rpt" add order.rpt priced.rpt)
host(0 "line 4: type 06 text, 46 characters\n.*      currency \"EUR\"\n      thousend \".\"\n      decimal \",\"\n"
    inspect priced.rpt)
expect_in(priced.rpt "EMAcurrency=EUR^thousend=.^decimal=,^")
expect_in(priced.rpt "product=4711-K2B;WH-CTRL;5309-M14-0021;;L;1;3;HW3;WS1;1450.00Y;320.00^feature=1001;2;85.00^feature=2002;1;10M^")

host(0 "2 systems priced in the quote; written to new.txt" update quote.txt priced.rpt new.txt)
expect_in(new.txt "0021     Maintenance service, 3 years             3.800,00   OTC")
expect_in(new.txt "0022     Maintenance service, 4 years             3.630,00   OTC")
expect_in(new.txt "            Extended HWMA                        11.060,00 EUR")

host(0 "2 systems priced in the quote; written to quote.txt" price quote.txt order.rpt)
expect_in(quote.txt "            Extended HWMA                         7.260,00 EUR")
expect_in(order.rpt$$$ "product=4712-K2B;STORE;5309-M14-0022;;L;1;4;HW3;WS1;980.00;150.00^feature=3003;4;45.00^")

# A malformed catalogue: the currency call cannot say why, so the stand-in
# names the file and line on standard error before the host's message.
file(WRITE ${WORK}/broken.csv "currency,DE,*,1,EUR,.,\",\"\nproduct,DE,PB4410,4711\n")
set(ENV{HWMA_XQR_PRICES} broken.csv)
host(1 "HWMA_XQR_APIS: price catalogue 'broken.csv' line 2: a product row has [^\n]*\nrovezizi: the XQR api does not report errors\n"
    add order.rpt broken.rpt)
unset(ENV{HWMA_XQR_PRICES})
