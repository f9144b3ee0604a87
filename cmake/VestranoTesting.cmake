# vestrano_add_test(<name> SOURCES <files...> [LIBS <targets...>] [SUPPORT <target>])
#
# Builds one QtTest executable and registers it with CTest. Every test runs
# headless and in its own temporary settings and data directories (see
# helper/tests/support/TestMain.h), with asserts on. SUPPORT names the test
# support library when it is not the shared library's (the backup program's).
function(vestrano_add_test name)
    if(NOT VESTRANO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SUPPORT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SUPPORT)
        set(ARG_SUPPORT testsupport)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} Qt6::Test ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -UNDEBUG)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()
