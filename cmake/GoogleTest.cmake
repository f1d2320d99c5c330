# GoogleTest is built from Debian's sources, so that the native and the
# cross builds use the same framework.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${ROVEZIZI_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# rovezizi_test(name SOURCES...): a test program in tests/, linked with the
# library's internals and the shared test support, registered with CTest.
function(rovezizi_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE rovezizi_core rovezizi_test_support GTest::gtest)
    rovezizi_warnings(${name})
    # Tables of cases leave trailing fields at their defaults.
    target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
    rovezizi_static_runtime(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ROVEZIZI_TEST_DIR})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ROVEZIZI_TEST_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "LD_LIBRARY_PATH=${ROVEZIZI_TEST_DIR};ROVEZIZI_TEST_BIN=${ROVEZIZI_BIN_DIR}")
    if(WIN32)
        # The logging switch lives in the one registry of the Wine prefix.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK registry)
    endif()
endfunction()
