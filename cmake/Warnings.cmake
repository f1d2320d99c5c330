# Warnings on and treated as errors for the project's own targets.
function(rovezizi_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Wold-style-cast>)
endfunction()

# Windows programs and libraries carry the runtime inside them, so that they
# need system DLLs only.
function(rovezizi_static_runtime target)
    if(WIN32)
        target_link_options(${target} PRIVATE -static)
    endif()
endfunction()
