# Helpers shared by every folder's CMakeLists.txt.

# Adds every immediate sub-folder that has a CMakeLists.txt, so a new module folder needs no edit
# of its parent.
function(norvane_add_module_folders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# norvane_core_library(NAME [DEPENDS lib...]): a core library of src/core/<subsystem>. Core links
# QtCore/QtGui/QtSql/QtNetwork only; a widget include does not build here.
function(norvane_core_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/core)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql Qt6::Network ${ARG_DEPENDS})
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
endfunction()

# norvane_gtest(NAME SOURCES... LIBS...): a GoogleTest program run by ctest, labelled "core".
function(norvane_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBS})
    # Shared test helpers: "support/test_files.h" and the like.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        NORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        NORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        NORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "core;${ARG_LABELS}" TIMEOUT 300)
endfunction()

# norvane_qtest(NAME SOURCES... LIBS...): a QtTest program for widgets, run offscreen, labelled "gui".
function(norvane_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        NORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        NORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        NORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "gui;${ARG_LABELS}" TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1")
endfunction()

# A subsystem library starts with no module in it; this keeps CMake from refusing an empty target.
function(norvane_empty_source name)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
endfunction()

# norvane_fuzz_target(NAME SOURCES... LIBS...): a fuzz target of fuzz/<NAME>/, whose source defines
# LLVMFuzzerTestOneInput and whose seed corpus lies in fuzz/<NAME>/corpus/.
# Every build makes <NAME>_fuzz_replay and the ctest test fuzz_<NAME>_corpus, which feeds every
# corpus file through the target once (labelled "core", so the sanitizer build replays it too).
# A build with NORVANE_FUZZ=ON (clang) also makes the libFuzzer program <NAME>_fuzzer.
function(norvane_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    add_executable(${name}_fuzz_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_fuzz_replay PRIVATE ${ARG_LIBS})
    add_test(NAME fuzz_${name}_corpus COMMAND ${name}_fuzz_replay ${corpus})
    set_tests_properties(fuzz_${name}_corpus PROPERTIES LABELS "core;fuzz" TIMEOUT 300)
    if(NORVANE_FUZZ)
        add_executable(${name}_fuzzer ${ARG_SOURCES})
        target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
        target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
        set_property(GLOBAL APPEND PROPERTY NORVANE_FUZZERS ${name})
    endif()
endfunction()
