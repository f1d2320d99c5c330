# Which pricing library an installed ROVEZIZI loads, wherever one stands: the
# build installed into a fresh prefix, two other pricing libraries (each
# refusing every product with a text that names it) put in two places at a
# time, and for each case the installed host program's --version and add job,
# and a CMake consumer's add job, show that the one in the earlier place of
# the documented order was loaded. The stand-in in the install's
# lib/ROVEZIZI/ answers only when no other stands anywhere.
#
# The loader's cache and the system folders are changed only inside a
# private mount namespace of the one run (unshare, as root); where that is
# not possible those cases are skipped, and the test says so.
# Variables: BUILD (this build folder), WORK, EXAMPLES, CC (a C compiler),
# OTHER_PRICING (OtherPricing.c), CONSUMER (the consumer project's sources),
# C_FLAGS and LINKER_FLAGS (this build's, for the consumer).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)

include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)

set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
set(lib ${prefix}/lib)
set(stand_in ${lib}/ROVEZIZI/HWMA_XQR_APIS.so)
if(NOT EXISTS ${stand_in})
    message(FATAL_ERROR "the install has no stand-in at ${stand_in}")
endif()
file(COPY ${EXAMPLES}/order.rpt ${EXAMPLES}/single-system.rpt DESTINATION ${WORK}/run)

# The other libraries, each built once; a place gets a copy. Its soname is
# the name ROVEZIZI asks for, so that ldconfig enters a lib*-named file of it
# into the loader's cache under that name.
foreach(other second third)
    run(${CC} -shared -fPIC -o ${WORK}/${other}.so "-DANSWER=\"the ${other} pricing library\""
        -Wl,-soname,HWMA_XQR_APIS.so ${OTHER_PRICING})
endforeach()

# The CMake consumer, built against the install.
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/consumer -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_C_FLAGS=${C_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/consumer)

execute_process(COMMAND unshare --mount true RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
set(namespaces OFF)
if(status EQUAL 0)
    set(namespaces ON)
endif()

# place(WHERE OTHER): puts OTHER's library at WHERE; gives in `path` the file
# ROVEZIZI should name, and adds to `launch` what runs a program with it.
set(cache_folder ${WORK}/cache-folder)
set(system_folder ${WORK}/system-folder)
function(place where other)
    if(where STREQUAL "library-path")
        file(MAKE_DIRECTORY ${WORK}/library-path)
        file(COPY_FILE ${WORK}/${other}.so ${WORK}/library-path/HWMA_XQR_APIS.so)
        set(path ${WORK}/library-path/HWMA_XQR_APIS.so)
        list(APPEND launch ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${WORK}/library-path)
    elseif(where STREQUAL "cache")
        file(MAKE_DIRECTORY ${cache_folder})
        file(COPY_FILE ${WORK}/${other}.so ${cache_folder}/libotherpricing.so.1)
        file(WRITE ${WORK}/ld.so.conf "${cache_folder}\n")
        run(ldconfig -C ${WORK}/ld.so.cache -f ${WORK}/ld.so.conf)
        set(path ${cache_folder}/HWMA_XQR_APIS.so)
        list(APPEND launch unshare --mount sh -c
            "mount --bind \"$0\" /etc/ld.so.cache && exec \"$@\"" ${WORK}/ld.so.cache)
    elseif(where STREQUAL "system")
        file(MAKE_DIRECTORY ${system_folder})
        file(COPY_FILE ${WORK}/${other}.so ${system_folder}/HWMA_XQR_APIS.so)
        # /lib may be a link to /usr/lib, and is searched first.
        set(path "(/usr)?/lib/HWMA_XQR_APIS\\.so")
        list(APPEND launch unshare --mount sh -c
            "mount -t overlay overlay -o \"lowerdir=$0:/usr/lib\" /usr/lib && exec \"$@\""
            ${system_folder})
    elseif(where STREQUAL "beside-host")
        file(COPY_FILE ${WORK}/${other}.so ${prefix}/bin/HWMA_XQR_APIS.so)
        file(COPY_FILE ${WORK}/${other}.so ${WORK}/consumer/HWMA_XQR_APIS.so)
        set(path ${prefix}/bin/HWMA_XQR_APIS.so)
    elseif(where STREQUAL "beside-library")
        file(COPY_FILE ${WORK}/${other}.so ${lib}/HWMA_XQR_APIS.so)
        set(path ${lib}/HWMA_XQR_APIS.so)
    else()
        message(FATAL_ERROR "no place ${where}")
    endif()
    set(path ${path} PARENT_SCOPE)
    set(launch ${launch} PARENT_SCOPE)
endfunction()

function(clear_places)
    file(REMOVE_RECURSE ${WORK}/library-path ${cache_folder} ${system_folder})
    file(REMOVE ${prefix}/bin/HWMA_XQR_APIS.so ${WORK}/consumer/HWMA_XQR_APIS.so
        ${lib}/HWMA_XQR_APIS.so)
    set(launch "" PARENT_SCOPE)
endfunction()

# expect(case launch file library): the host program's --version names the
# file (a path, or a regular expression where it holds a backslash), and its
# add job and the consumer's show that `library` answered: "stand-in" (the
# example prices), else the other library of that name.
function(expect case launch file library)
    if(NOT file MATCHES "\\\\")
        string(REGEX REPLACE "([.+*?()^$|])" "\\\\\\1" file "${file}")
    endif()
    if(library STREQUAL "stand-in")
        set(answer "2 products priced")
        set(consumer_answer "consumer: 0 failed")
    else()
        set(answer "XQR: the ${library} pricing library")
        set(consumer_answer "${answer}")
    endif()
    execute_process(COMMAND ${launch} ${CMAKE_COMMAND} -E env --unset=HWMA_XQR_PRICES
            ${prefix}/bin/rovezizi --version
        WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE version ERROR_VARIABLE error)
    execute_process(COMMAND ${launch} ${CMAKE_COMMAND} -E env --unset=HWMA_XQR_PRICES
            ${prefix}/bin/rovezizi add order.rpt priced.rpt
        WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE added ERROR_VARIABLE added_error)
    execute_process(COMMAND ${launch} ${CMAKE_COMMAND} -E env --unset=HWMA_XQR_PRICES
            ${WORK}/consumer/consumer
        WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE consumed ERROR_VARIABLE consumed_error)
    if(NOT version MATCHES "\npricing library: ${file}\n"
            OR NOT "${added}${added_error}" MATCHES "${answer}"
            OR NOT "${consumed}" MATCHES "${consumer_answer}")
        message(FATAL_ERROR "${case}: expected ${file} to answer '${answer}'\n"
            "rovezizi --version:\n${version}${error}\nrovezizi add:\n${added}${added_error}\n"
            "consumer:\n${consumed}${consumed_error}")
    endif()
    message(STATUS "${case}: ${file} answered")
endfunction()

expect("no other library" "" ${stand_in} stand-in)
# Each place against every later one: the earlier place wins.
set(order library-path cache system beside-host beside-library)
set(skipped "")
list(LENGTH order count)
math(EXPR last "${count} - 1")
foreach(first_index RANGE 0 ${last})
    list(GET order ${first_index} first)
    if(first MATCHES "^(cache|system)$" AND NOT namespaces)
        list(APPEND skipped ${first})
        continue()
    endif()
    math(EXPR next "${first_index} + 1")
    set(later "")
    if(next LESS_EQUAL last)
        foreach(later_index RANGE ${next} ${last})
            list(GET order ${later_index} place)
            if(namespaces OR NOT place MATCHES "^(cache|system)$")
                list(APPEND later ${place})
            endif()
        endforeach()
    endif()
    # Alone, over the stand-in, then over each later place.
    clear_places()
    place(${first} second)
    expect("${first}" "${launch}" ${path} second)
    foreach(place_after IN LISTS later)
        clear_places()
        place(${place_after} third)
        place(${first} second)
        expect("${first} before ${place_after}" "${launch}" ${path} second)
    endforeach()
endforeach()
clear_places()
expect("the others taken away" "" ${stand_in} stand-in)

# Without the stand-in's component there is no pricing library at all.
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/library-only --component Library)
if(EXISTS ${WORK}/library-only/lib/ROVEZIZI OR NOT EXISTS ${WORK}/library-only/lib/ROVEZIZI.so)
    message(FATAL_ERROR "the component Library should hold ROVEZIZI.so without the stand-in")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HWMA_XQR_PRICES --unset=LD_LIBRARY_PATH
        ${WORK}/library-only/bin/rovezizi --version
    WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE version)
if(NOT version MATCHES "pricing library: not found")
    message(FATAL_ERROR "an install without the stand-in: rovezizi --version gave\n${version}")
endif()
if(skipped)
    message(STATUS "skipped (no private mount namespace here): ${skipped}")
endif()
