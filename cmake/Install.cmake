# Install rules, and the CMake package for hosts built with CMake:
#
#   find_package(ROVEZIZI 1.0 REQUIRED)
#   target_link_libraries(host PRIVATE ROVEZIZI::ROVEZIZI)
#
# ROVEZIZI::HWMA_XQR_APIS is the stand-in pricing library, for a host's own
# tests: a host never links it; ROVEZIZI loads it by name at run time.
#
# Two components: StandIn is the stand-in pricing library with its price
# catalogue, Library everything else; an install for a real deployment takes
# Library only (cmake --install BUILD --component Library).
#
# Layout on Windows (the release package is this tree, see below):
#   bin/      ROVEZIZI.dll, HWMA_XQR_APIS.dll and its prices.csv, rovezizi.exe
#   lib/      ROVEZIZI.lib (import library), ROVEZIZI.def, cmake/ROVEZIZI/
#   include/  rovezizi.h
#   examples/, doc/ (the integrators' documents and errors.md),
#   README-integrators.md, demo.cmd
# Elsewhere: lib/ holds libROVEZIZI.so.VERSION with its links (ROVEZIZI.so
# among them) and pkgconfig/ROVEZIZI.pc; lib/ROVEZIZI/ the stand-in
# HWMA_XQR_APIS.so and its prices.csv, which ROVEZIZI loads only when the
# dynamic loader's search and the folders of the host program and of
# libROVEZIZI.so hold no pricing library; the examples and doc/ go to
# share/doc/ROVEZIZI/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ROVEZIZI_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ROVEZIZI)
if(WIN32)
    # A Windows host finds the pricing library beside its program.
    set(pricing_dir ${CMAKE_INSTALL_BINDIR})
    set(documents_dir .)
else()
    set(pricing_dir ${CMAKE_INSTALL_LIBDIR}/ROVEZIZI)
    set(documents_dir ${CMAKE_INSTALL_DOCDIR})
endif()

target_include_directories(ROVEZIZI INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME Library)
install(TARGETS ROVEZIZI EXPORT ROVEZIZITargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(NOT WIN32)
    install(FILES ${ROVEZIZI_BIN_DIR}/ROVEZIZI.so DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
install(TARGETS HWMA_XQR_APIS EXPORT ROVEZIZIStandInTargets
    LIBRARY DESTINATION ${pricing_dir} COMPONENT StandIn)
install(FILES ${PROJECT_SOURCE_DIR}/examples/prices.csv DESTINATION ${pricing_dir}
    COMPONENT StandIn)
install(TARGETS rovezizi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/rovezizi.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# pkg-config: the file finds the prefix from its own place, so that the tree
# can be moved (or unpacked anywhere, on Windows).
file(RELATIVE_PATH ROVEZIZI_PC_PREFIX_FROM_PC /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" ROVEZIZI_PC_PREFIX_FROM_PC "${ROVEZIZI_PC_PREFIX_FROM_PC}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/ROVEZIZI.pc.in ${PROJECT_BINARY_DIR}/package/ROVEZIZI.pc
    @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/ROVEZIZI.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(WIN32)
    # 32-bit: the decorated names that __stdcall hosts refer to, each mapped
    # to its plain export; 64-bit names carry no decoration.
    get_target_property(def_file ROVEZIZI ROVEZIZI_DECORATED_DEF)
    if(NOT def_file)
        set(def_file ${PROJECT_SOURCE_DIR}/src/api/ROVEZIZI.def)
    endif()
    install(FILES ${def_file} DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/README-integrators.md DESTINATION .)
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/demo.cmd DESTINATION .)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${documents_dir}/examples)

# The documents an integrator needs (the developers' pages on benchmarks and
# fuzzing stay in the source tree), and every error text with its cause and
# remedy: the README's table, taken from the README so that it is kept in
# one place.
install(FILES ${PROJECT_SOURCE_DIR}/docs/integration.md ${PROJECT_SOURCE_DIR}/docs/formats.md
    ${PROJECT_SOURCE_DIR}/docs/logging.md ${PROJECT_SOURCE_DIR}/docs/price-catalogue.md
    ${PROJECT_SOURCE_DIR}/docs/pricing-library.md ${PROJECT_SOURCE_DIR}/docs/report.md
    ${PROJECT_SOURCE_DIR}/docs/report.schema.json ${PROJECT_BINARY_DIR}/package/errors.md
    DESTINATION ${documents_dir}/doc)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${documents_dir})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
if(NOT readme MATCHES "\n## When a job fails\n(.*)")
    message(FATAL_ERROR "README.md has no section 'When a job fails'")
endif()
string(REGEX REPLACE "\n## .*" "" failures "${CMAKE_MATCH_1}")
# Links from the README to docs/ point beside the page in doc/.
string(REPLACE "](docs/" "](" failures "${failures}")
string(REPLACE "[docs/" "[" failures "${failures}")
file(WRITE ${PROJECT_BINARY_DIR}/package/errors.md
    "# When a job fails\n\n"
    "Every error text of the library and of the `rovezizi` host program, with its cause and "
    "what to do (the table that the other documents call the README's table under \"When a "
    "job fails\").\n\n${failures}")

install(EXPORT ROVEZIZITargets NAMESPACE ROVEZIZI:: DESTINATION ${ROVEZIZI_PACKAGE_DIR})
install(EXPORT ROVEZIZIStandInTargets NAMESPACE ROVEZIZI:: DESTINATION ${ROVEZIZI_PACKAGE_DIR}
    COMPONENT StandIn)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ROVEZIZIConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/ROVEZIZIConfig.cmake
    INSTALL_DESTINATION ${ROVEZIZI_PACKAGE_DIR})
# The version file also refuses a package of the other pointer size: a
# 64-bit host cannot load the 32-bit DLL.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/ROVEZIZIConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/ROVEZIZIConfig.cmake
    ${PROJECT_BINARY_DIR}/package/ROVEZIZIConfigVersion.cmake
    DESTINATION ${ROVEZIZI_PACKAGE_DIR})

# The release package of a Windows build is this tree in one zip, made by
# scripts/dist (stripped: the debug information stays in the build). Its
# name says the version and the architecture, and it unpacks into a folder
# of that name.
if(WIN32)
    set(system windows)
else()
    string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
endif()
set(ROVEZIZI_PACKAGE_NAME ROVEZIZI-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR}
    CACHE INTERNAL "The name of the release package of this build")
