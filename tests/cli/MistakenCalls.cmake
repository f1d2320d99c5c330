# The rovezizi host program called as a person may call it by mistake:
# arguments in the wrong order, an output that names a file the job reads, a
# folder for a configuration. Each exits with 1 and a clear text, and every
# file of the folder stays as it was, with no file left behind.
# Variables: PROGRAM (the host), EMULATOR (empty natively), EXAMPLES, WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder.rpt)
file(COPY ${EXAMPLES}/order.rpt ${EXAMPLES}/quote.txt DESTINATION ${WORK})

function(run_host)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN}
        WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    string(REPLACE "\r" "" printed "${output}${error}")
    set(status ${status} PARENT_SCOPE)
    set(printed "${printed}" PARENT_SCOPE)
endfunction()

# Every name in the folder with the hash of its content; the diagnostic log,
# which grows with every job while the switch is on, aside.
function(folder_state result)
    file(GLOB names RELATIVE ${WORK} ${WORK}/*)
    list(REMOVE_ITEM names rovezizi.log)
    list(SORT names)
    set(state "")
    foreach(name IN LISTS names)
        if(IS_DIRECTORY ${WORK}/${name})
            string(APPEND state "${name}/\n")
        else()
            file(SHA256 ${WORK}/${name} hash)
            string(APPEND state "${name} ${hash}\n")
        endif()
    endforeach()
    set(${result} "${state}" PARENT_SCOPE)
endfunction()

run_host(add order.rpt priced.rpt)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rovezizi add order.rpt priced.rpt failed: ${printed}")
endif()
file(WRITE ${WORK}/keep.rpt "a file the mistaken call must leave alone\n")

function(mistaken expected_text)
    folder_state(before)
    run_host(${ARGN})
    if(NOT status EQUAL 1)
        message(FATAL_ERROR "rovezizi ${ARGN}: exit status ${status}, expected 1\n${printed}")
    endif()
    if(NOT printed MATCHES "${expected_text}")
        message(FATAL_ERROR "rovezizi ${ARGN}: printed\n${printed}\nexpected to match: ${expected_text}")
    endif()
    folder_state(after)
    if(NOT before STREQUAL after)
        message(FATAL_ERROR "rovezizi ${ARGN} changed the folder:\nbefore:\n${before}after:\n${after}")
    endif()
endfunction()

mistaken("rovezizi: File 'quote.txt' does not have the expected header!" add quote.txt order.rpt)
mistaken("rovezizi: File 'quote.txt' does not have the expected header!" add quote.txt keep.rpt)
mistaken("rovezizi: Unable to (open|read) file folder.rpt" add folder.rpt keep.rpt)
mistaken("rovezizi: File 'quote.txt' does not have the expected header!" check quote.txt)
mistaken("rovezizi: Unable to add prices to a file without any prices! " update priced.rpt quote.txt)
mistaken("rovezizi: File 'quote.txt' does not have the expected header!" update quote.txt quote.txt keep.rpt)
mistaken("rovezizi: The output 'priced.rpt' names an input of the job" update quote.txt priced.rpt priced.rpt)
mistaken("rovezizi: File 'quote.txt' does not have the expected header!" price order.rpt quote.txt)
mistaken("rovezizi: The output 'order.rpt' names an input of the job" price quote.txt order.rpt order.rpt)
mistaken("rovezizi: The output 'order.rpt\\$\\$\\$' names an input of the job" price quote.txt order.rpt order.rpt$$$)
