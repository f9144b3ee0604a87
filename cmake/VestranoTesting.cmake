# vestrano_add_test(<name> SOURCES <files...> [LIBS <targets...>] [SUPPORT <target>]
#                   [TIMEOUT <seconds>] [LARGE_FILES])
#
# Builds one QtTest executable and registers it with CTest. Every test runs
# headless and in its own temporary settings and data directories (see
# helper/tests/support/TestMain.h), with asserts on. SUPPORT names the test
# support library when it is not the shared library's (the backup program's).
# TIMEOUT gives a test that walks every page of a module more time than the
# usual limit (seconds of the usual tree: a tree whose VESTRANO_TEST_TIMEOUT
# is longer multiplies it alike). LARGE_FILES marks a test that writes hundreds of megabytes of
# registers or archives: no two such tests run at once, so that the suite's
# disk use stays that of the largest, not of their sum.

# The test sources' Q_OBJECT classes are moc'ed without include paths: moc
# needs nothing from their headers, and reads one file instead of hundreds.
# A source "x.cpp" includes its "x.moc"; a header gets its moc_x.cpp compiled.
function(vestrano_test_moc target)
    get_target_property(sources ${target} SOURCES)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        if(NOT path MATCHES "\\.(cpp|h)$" OR NOT EXISTS ${path})
            continue()
        endif()
        file(STRINGS ${path} qobject ENCODING UTF-8 REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
        if(NOT qobject)
            continue()
        endif()
        get_filename_component(name ${path} NAME_WE)
        if(path MATCHES "\\.cpp$")
            set(moc ${output}/${name}.moc)
        else()
            set(moc ${output}/moc_${name}.cpp)
        endif()
        add_custom_command(OUTPUT ${moc}
            COMMAND Qt6::moc ${path} -o ${moc}
            DEPENDS ${path} Qt6::moc
            COMMENT "moc ${name}"
            VERBATIM)
        target_sources(${target} PRIVATE ${moc})
        if(path MATCHES "\\.cpp$")
            set_source_files_properties(${moc} PROPERTIES HEADER_FILE_ONLY ON)
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${output})
endfunction()

# Seconds a test may run; a tree whose tests run slower (the sanitizers')
# gives them longer, and the tests given a TIMEOUT of their own as much
# longer in proportion.
set(VESTRANO_TEST_TIMEOUT 300 CACHE STRING "Seconds a test may run before CTest stops it")
set(VESTRANO_USUAL_TEST_TIMEOUT 300)

# A command every test is started through, its arguments before the test's
# own (the ThreadSanitizer tree's: scripts/threadsanitize-test.sh fails a
# test in which a race of our own is reported). None in the other trees.
set(VESTRANO_TEST_LAUNCHER "" CACHE STRING "Command the tests are started through")

# Every test runs with helper/tests/support/SqliteGuard.cpp loaded
# (LD_PRELOAD), as do the programs it starts: a connection opened without
# SQLite's mutex entered by a second thread while another is inside it ends
# the test with both threads' stacks. Not in the sanitizers' trees, whose
# runtime must come first among the loaded libraries.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(vestrano_sqlite_guard_default OFF)
else()
    set(vestrano_sqlite_guard_default ON)
endif()
option(VESTRANO_SQLITE_GUARD "Run every test with the guard of SQLite connections used by two threads at once"
    ${vestrano_sqlite_guard_default})

# vestrano_sqlite_guard(<test>): loads the guard into the test (before what
# the caller's LD_PRELOAD already holds).
function(vestrano_sqlite_guard test)
    if(VESTRANO_SQLITE_GUARD)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            "LD_PRELOAD=path_list_prepend:$<TARGET_FILE:sqliteguard>")
    endif()
endfunction()

function(vestrano_add_test name)
    if(NOT VESTRANO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "LARGE_FILES" "SUPPORT;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${VESTRANO_TEST_TIMEOUT})
    else()
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${VESTRANO_TEST_TIMEOUT} / ${VESTRANO_USUAL_TEST_TIMEOUT}")
    endif()
    if(NOT ARG_SUPPORT)
        set(ARG_SUPPORT testsupport)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} Qt6::Test ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -UNDEBUG)
    set_target_properties(${name} PROPERTIES
        AUTOMOC OFF
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    vestrano_test_moc(${name})
    add_test(NAME ${name} COMMAND ${VESTRANO_TEST_LAUNCHER} $<TARGET_FILE:${name}>)
    # In the users' locale, whatever the caller's: the system's texts (the C
    # library's words of a failed call) in Polish, as the users meet them.
    # scripts/test.sh generates it.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=pl_PL.UTF-8"
        TIMEOUT ${ARG_TIMEOUT})
    vestrano_sqlite_guard(${name})
    if(VESTRANO_SQLITE_GUARD)
        add_dependencies(${name} sqliteguard)
    endif()
    if(ARG_LARGE_FILES)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK vestrano_large_files)
    endif()
    if(ARG_TIMEOUT GREATER VESTRANO_TEST_TIMEOUT)
        # A long test starts among the first, so that the suite does not
        # wait for it at its end.
        set_tests_properties(${name} PROPERTIES COST ${ARG_TIMEOUT})
    endif()
endfunction()

# vestrano_test_seams(<target>)
#
# What the tests set in a library or program (a message or file dialog
# answered, "today" fixed, print jobs received, work held at a stage, a read
# made to fail) is compiled only where the tests are built: the library's
# sources see VESTRANO_TEST_SEAMS there, and the program as shipped (build/)
# defines none of it, which the test releaseseams checks. The headers
# declare the seams in every tree, so that the sources that only include
# them compile alike in each; a call of one from the shipped program's code
# fails to link.
function(vestrano_test_seams target)
    if(VESTRANO_BUILD_TESTS)
        target_compile_definitions(${target} PRIVATE VESTRANO_TEST_SEAMS)
    endif()
endfunction()
