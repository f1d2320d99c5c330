# The CMake package from a host's side: this build installed into a fresh
# prefix, the consumer project (consumer/) configured against it with
# find_package(ROVEZIZI), built, and run on the examples.
# Variables: BUILD (this build folder), CONSUMER (the consumer's sources),
# WORK, TOOLCHAIN (the toolchain file of a cross build; empty natively),
# C_FLAGS and LINKER_FLAGS (this build's, so that a host of a sanitizer build
# carries the sanitizer's runtime), EMULATOR (empty natively), EXAMPLES.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
set(configure ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${WORK}/prefix "-DCMAKE_C_FLAGS=${C_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
run(${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build)

# The consumer runs from a program folder of its own (outside its build
# folder, whose cache would give it a Wine prefix of its own).
file(MAKE_DIRECTORY ${WORK}/run)
file(GLOB program_files ${WORK}/build/consumer ${WORK}/build/*.exe ${WORK}/build/*.dll
    ${WORK}/build/prices.csv)
file(COPY ${program_files} ${EXAMPLES}/order.rpt ${EXAMPLES}/single-system.rpt
    DESTINATION ${WORK}/run)
if(EMULATOR)
    set(program ${EMULATOR} ${WORK}/run/consumer.exe)
else()
    # No library path: the program's own run path must find both libraries.
    set(program ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${WORK}/run/consumer)
endif()
execute_process(COMMAND ${program} WORKING_DIRECTORY ${WORK}/run
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "consumer: exit status ${status}\n${output}${error}")
endif()
