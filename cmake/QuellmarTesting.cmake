# quellmar_add_gtest(NAME SOURCES ... LIBS ... [ENVIRONMENT VAR=VALUE ...])
# One GoogleTest executable; its cases are listed to ctest one by one when ctest
# runs (not at build time, so building needs no display).
include(GoogleTest)
find_package(GTest REQUIRED)

# Tests that start a browser carry the label "browser": the sanitizer run
# (tools/run-tests.sh --sanitize) leaves them out, as QtWebEngine is not built
# for the sanitizers.
function(quellmar_browser_label out libs)
    set(label "none")
    foreach(lib IN LISTS libs)
        if(lib MATCHES "^(klickrun_ui|klickrun_browser|Qt6::WebEngine)")
            set(label "browser")
        endif()
    endforeach()
    set(${out} "${label}" PARENT_SCOPE)
endfunction()

function(quellmar_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quellmar_options GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        QUELLMAR_FDJ_DIR="${QUELLMAR_FDJ_DIR}"
        QUELLMAR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    quellmar_browser_label(label "${ARG_LIBS}")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" LABELS "${label}")
endfunction()

# quellmar_add_qtest(NAME SOURCES ... LIBS ...): a QtTest executable for widgets,
# run on the offscreen platform.
function(quellmar_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quellmar_options Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        QUELLMAR_FDJ_DIR="${QUELLMAR_FDJ_DIR}"
        QUELLMAR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${name} COMMAND ${name})
    quellmar_browser_label(label "${ARG_LIBS}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;${ARG_ENVIRONMENT}" LABELS "${label}")
endfunction()
