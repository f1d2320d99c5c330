# Runs the command blocks of README.md in a fresh clone of SOURCE (its
# committed state), in the order they stand:
# - a block of "make TARGET  # comment" lines runs `make demo`; the targets
#   that build and run the whole test suites or the Windows packages (make
#   test, which runs this test, make dist, fuzz, bench) are not run here and
#   are named as skipped;
# - a block that starts with "$ " is a session: each "$ " line is run with
#   sh from the clone's top folder (a "  # comment" at its end left out) and
#   must succeed unless the comment says it fails ("-1"); the lines after it
#   must appear in its output in that order, "..." standing for any lines,
#   and a "..." within a line for any text (a folder of one's own);
# - any other block (a synopsis, a file's text, Windows commands) is not a
#   command and is counted as shown only.
# Variables: GIT, SOURCE, WORK.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GIT} clone -q ${SOURCE} ${WORK}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "git clone ${SOURCE}: ${error}")
endif()

# The README as lines; brackets and the list separator read as other
# characters so that a CMake list keeps each line apart.
file(READ ${WORK}/README.md text)
string(REPLACE "[" "<<" text "${text}")
string(REPLACE "]" ">>" text "${text}")
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

function(restored line variable)
    string(REPLACE "<<" "[" line "${line}")
    string(REPLACE ">>" "]" line "${line}")
    string(REPLACE "<semicolon>" ";" line "${line}")
    set(${variable} "${line}" PARENT_SCOPE)
endfunction()

# The environment of a person's shell, not of the make and ctest above.
set(shell ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
    --unset=HWMA_XQR_PRICES --unset=LD_LIBRARY_PATH --unset=ROVEZIZI_REGISTRY sh -c)

set(run_count 0)
set(skipped "")
# run_session(lines...): one "$ " session.
function(run_session)
    set(command "")
    set(expected "")
    foreach(line IN LISTS ARGN ITEMS "$ ")
        if(line MATCHES "^\\$ (.*)$")
            set(next_command "${CMAKE_MATCH_1}")
            if(NOT command STREQUAL "")
                restored("${command}" shown)
                set(expect_failure OFF)
                if(shown MATCHES "  +# ([^#]*)$")
                    if(CMAKE_MATCH_1 MATCHES "-1")
                        set(expect_failure ON)
                    endif()
                    string(REGEX REPLACE "  +#[^#]*$" "" shown "${shown}")
                endif()
                execute_process(COMMAND ${shell} "${shown}" WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
                if((status EQUAL 0) EQUAL expect_failure)
                    message(FATAL_ERROR "README: `${shown}` gave exit status ${status}\n"
                        "${output}${error}")
                endif()
                # The expected lines, in order, as whole lines of the output.
                string(REPLACE "[" "<<" got "${output}${error}")
                string(REPLACE "]" ">>" got "${got}")
                string(REPLACE ";" "<semicolon>" got "${got}")
                string(REPLACE "\n" ";" got "${got}")
                set(at 0)
                list(LENGTH got got_count)
                foreach(wanted IN LISTS expected)
                    if(wanted STREQUAL "...")
                        continue()
                    endif()
                    # The line as a regular expression, "..." its wildcard.
                    string(REGEX REPLACE "([+.*?()^$|])" "\\\\\\1" pattern "${wanted}")
                    string(REPLACE "\\.\\.\\." ".*" pattern "${pattern}")
                    set(found OFF)
                    while(at LESS got_count)
                        list(GET got ${at} candidate)
                        math(EXPR at "${at} + 1")
                        if(candidate MATCHES "^${pattern}$")
                            set(found ON)
                            break()
                        endif()
                    endwhile()
                    if(NOT found)
                        restored("${wanted}" wanted)
                        message(FATAL_ERROR "README: `${shown}` does not print, in this order, "
                            "the line\n${wanted}\nit printed:\n${output}${error}")
                    endif()
                endforeach()
                math(EXPR run_count "${run_count} + 1")
                message(STATUS "README: ran `${shown}`")
            endif()
            set(command "${next_command}")
            set(expected "")
        else()
            list(APPEND expected "${line}")
        endif()
    endforeach()
    set(run_count ${run_count} PARENT_SCOPE)
endfunction()

set(in_block OFF)
set(block "")
set(blocks 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^```")
        if(NOT in_block)
            set(in_block ON)
            set(block "")
            continue()
        endif()
        set(in_block OFF)
        math(EXPR blocks "${blocks} + 1")
        list(GET block 0 first)
        if(first MATCHES "^\\$ ")
            run_session(${block})
        elseif(first MATCHES "^make [a-z-]+")
            foreach(make_line IN LISTS block)
                if(make_line MATCHES "^make ([a-z-]+)")
                    set(target ${CMAKE_MATCH_1})
                    if(target STREQUAL "demo")
                        execute_process(COMMAND ${shell} "make demo" WORKING_DIRECTORY ${WORK}
                            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
                        if(NOT status EQUAL 0 OR NOT output MATCHES "systems priced in the quote")
                            message(FATAL_ERROR "README: make demo: exit status ${status}\n"
                                "${output}${error}")
                        endif()
                        math(EXPR run_count "${run_count} + 1")
                    else()
                        list(APPEND skipped "make ${target}")
                    endif()
                endif()
            endforeach()
        endif()
        continue()
    endif()
    if(in_block)
        list(APPEND block "${line}")
    endif()
endforeach()
if(run_count LESS 5)
    message(FATAL_ERROR "README: only ${run_count} commands found to run in ${blocks} blocks")
endif()
list(JOIN skipped ", " skipped)
message(STATUS "README: ${run_count} commands of ${blocks} blocks run; not run here: ${skipped} "
    "(the whole test suites and the Windows packages, which their own tests cover)")
