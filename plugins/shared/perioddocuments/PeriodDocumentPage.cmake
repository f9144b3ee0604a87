# The period document page (Documents and DocumentEditor) is one source that
# each module listing documents by period compiles into its own library. A
# module calls
#   vestrano_period_document_page(<target> <form folder> <templates source>)
# with the folder of its own DocumentEditor.ui and the source of its own
# Documents::templates(), which includes "Documents.h". No form lies beside
# the shared source, so AUTOUIC takes the module's form from the target's
# search path. The page's headers are public: the module object and the
# module's tests include them.
function(vestrano_period_document_page target form_dir templates)
    set(page_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    target_sources(${target} PRIVATE
        ${page_dir}/DocumentEditor.cpp ${page_dir}/DocumentEditor.h
        ${page_dir}/Documents.cpp ${page_dir}/Documents.h ${page_dir}/PeriodForm.h
        ${form_dir}/DocumentEditor.ui
        ${templates}
    )
    target_include_directories(${target} PUBLIC ${page_dir})
    set_property(TARGET ${target} APPEND PROPERTY AUTOUIC_SEARCH_PATHS ${form_dir})
endfunction()
