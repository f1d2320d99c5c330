# run(COMMAND...): for the test scripts run with cmake -P. Runs the command
# (in the folder RUN_FOLDER names, when a script sets it) and fails the test
# with the command's output unless it exits with 0; leaves its standard
# output in `output`.
function(run)
    set(folder "")
    if(RUN_FOLDER)
        set(folder WORKING_DIRECTORY ${RUN_FOLDER})
    endif()
    execute_process(COMMAND ${ARGN} ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: exit status ${status}\n${output}${error}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()
