# The documents of an install of this build (ShippedDocuments.cmake on its
# document folder). Variables: BUILD, WORK, CHECK (ShippedDocuments.cmake).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing ${BUILD} failed: ${error}")
endif()
file(GLOB_RECURSE changelog ${WORK}/*/CHANGELOG.md)
if(NOT changelog)
    message(FATAL_ERROR "the install holds no CHANGELOG.md")
endif()
get_filename_component(documents ${changelog} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${documents} -P ${CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${error}")
endif()
