# vestrano_add_module(<library> PLUGIN <plug-in> OBJECT <sources...>
#                     [SOURCES <sources...>] [FOLDERS <folders...>] [TESTS <folders...>])
#
# One module: its pages and dialogs make the static library <library>, which
# the plug-in and the tests link; the plug-in <plug-in> (bin/plugins/) adds
# only the module object (OBJECT). The library's sources are SOURCES and
# what the FOLDERS add (each with target_sources); TESTS are the folders of
# its tests, added where tests are built.
function(vestrano_add_module library)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "PLUGIN" "OBJECT;SOURCES;FOLDERS;TESTS")
    add_library(${library} STATIC ${module_SOURCES})
    set_target_properties(${library} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${library} PUBLIC helper pluginshared Qt6::Widgets Qt6::Sql)
    foreach(folder IN LISTS module_FOLDERS)
        add_subdirectory(${folder})
    endforeach()

    add_library(${module_PLUGIN} MODULE ${module_OBJECT})
    target_link_libraries(${module_PLUGIN} PRIVATE ${library})
    set_target_properties(${module_PLUGIN} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VESTRANO_PLUGIN_DIR})

    if(VESTRANO_BUILD_TESTS)
        foreach(folder IN LISTS module_TESTS)
            add_subdirectory(${folder})
        endforeach()
    endif()
endfunction()
