# How the tree is compiled: the build type of the test tree, the linker it
# uses, and the libraries compiled one folder at a time (unity builds).
#
# Release (scripts/run.sh) is the program as shipped, at -O3. Testing
# (scripts/test.sh) compiles the same sources with light optimisation and
# links with gold. Its flags (CMAKE_CXX_FLAGS_TESTING_INIT) are set in the
# top CMakeLists.txt before project(), which makes the cache entry. The
# benchmarks are measured in a Release tree.
#
# The Testing tree's asserts fire, in the libraries and plug-ins as in the
# tests: Q_ASSERT (and Q_ASSERT_X of Qt's inline code, an index out of a
# list's range among them) and assert() stop the test that breaks them. Qt
# defines QT_NO_DEBUG in every build type but Debug, which turns Q_ASSERT off
# whatever NDEBUG says: QT_FORCE_ASSERTS turns it back on. Release, the
# program as shipped, keeps them off. -DVESTRANO_ASSERTS=OFF gives a Testing
# tree without them.
option(VESTRANO_ASSERTS "Q_ASSERT and assert() fire in the Testing build type" ON)
if(VESTRANO_ASSERTS)
    add_compile_definitions($<$<CONFIG:Testing>:QT_FORCE_ASSERTS>)
    add_compile_options($<$<CONFIG:Testing>:-UNDEBUG>)
endif()

# Warnings, in every tree: the project's own code compiles without one. Qt's
# headers come in through Qt's imported targets as system headers, whose
# warnings are Qt's. Beyond -Wall -Wextra: a class with virtual functions and
# a public destructor that is not virtual (-Wnon-virtual-dtor), an override
# not marked as one (-Wsuggest-override), a function that hides a virtual one
# of its base of the same name (-Woverloaded-virtual). Left out:
# -Wmissing-field-initializers, as an aggregate's members with defaults are
# meant to be left out of its braces (NameForm::Description, TableRow), and
# -Wshadow, as a parameter named as the member it sets is the house style.
option(VESTRANO_WARNINGS "Compile with the project's warnings" ON)
if(VESTRANO_WARNINGS)
    add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Wsuggest-override
                        -Woverloaded-virtual)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=gold" VESTRANO_HAVE_GOLD)
if(VESTRANO_HAVE_GOLD)
    add_link_options("$<$<CONFIG:Testing>:-fuse-ld=gold>")
endif()

# Most of a library source's compile time goes to the Qt headers it
# includes, so the sources of one folder of a library are compiled as one
# unit. Names that a source keeps to itself (anonymous namespace, static)
# must then differ between the sources of one folder: the same name with
# other parameters would quietly become an overload of the other source's.
# vestrano_unity_targets() refuses such a folder at configure time.
option(VESTRANO_UNITY_BUILD "Compile the sources of each library folder as one unit" ON)

# The names a source defines at file level: functions and constants that
# are not members of a class ("Type name(" or "Type name =" at line start).
function(vestrano_file_level_names source result)
    file(STRINGS ${source} lines ENCODING UTF-8 REGEX
        "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&][A-Za-z_][A-Za-z0-9_]* *(\\(|=|\\{|\\[)")
    set(names)
    foreach(line IN LISTS lines)
        if(line MATCHES "^(return|else|namespace|using|typedef|template|case|goto|delete|new) ")
            continue()
        endif()
        string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_:]*) *(\\(|=|\\{|\\[)" declarator "${line}")
        set(name ${CMAKE_MATCH_1})
        if(name MATCHES "::" OR name STREQUAL "main" OR name MATCHES "^operator")
            continue()
        endif()
        list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(vestrano_unity_target target)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(groups)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
        if(NOT EXISTS ${path})
            continue()
        endif()
        get_source_file_property(skip ${path} TARGET_DIRECTORY ${target}
            SKIP_UNITY_BUILD_INCLUSION)
        if(skip)
            continue()
        endif()
        get_filename_component(directory ${path} DIRECTORY)
        file(RELATIVE_PATH group ${folder} ${directory})
        if(group STREQUAL "")
            set(group ".")
        endif()
        string(MAKE_C_IDENTIFIER "${target}_${group}" key)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
            PROPERTIES UNITY_GROUP ${key})
        list(APPEND groups ${key})
        list(APPEND sources_${key} ${path})
    endforeach()
    list(REMOVE_DUPLICATES groups)
    foreach(key IN LISTS groups)
        set(seen)
        foreach(path IN LISTS sources_${key})
            vestrano_file_level_names(${path} names)
            foreach(name IN LISTS names)
                if(DEFINED owner_${name})
                    set_property(GLOBAL APPEND PROPERTY VESTRANO_UNITY_CLASHES
                        "${name}: ${path} ${owner_${name}}")
                endif()
                set(owner_${name} ${path})
                list(APPEND seen ${name})
            endforeach()
        endforeach()
        foreach(name IN LISTS seen)
            unset(owner_${name})
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Compiles every library below the folder one source folder at a time. Test
# programs (one source each) and the fuzz targets are left as they are.
function(vestrano_unity_targets directory)
    if(NOT VESTRANO_UNITY_BUILD)
        return()
    endif()
    vestrano_unity_folder(${directory})
    get_property(clashes GLOBAL PROPERTY VESTRANO_UNITY_CLASHES)
    if(clashes)
        list(JOIN clashes "\n  " clashes)
        message(FATAL_ERROR "Sources compiled as one unit define the same name at file "
            "level; give one of each pair another name:\n  ${clashes}")
    endif()
endfunction()

function(vestrano_unity_folder directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
            vestrano_unity_target(${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        vestrano_unity_folder(${subdirectory})
    endforeach()
endfunction()
