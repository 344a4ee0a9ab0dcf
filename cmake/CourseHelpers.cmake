# Helpers shared by all CMakeLists of the project.

include(GoogleTest)

# course_engine_library(NAME SOURCES ...)
# A UI-free static library: standard library only, no Qt.
function(course_engine_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# course_gtest(NAME SOURCES ... LIBS ...)
# An engine test with GoogleTest; each TEST becomes a ctest case.
function(course_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_MODE PRE_TEST)
endfunction()

# course_qt_test(NAME SOURCES ... LIBS ... [XVFB])
# A Qt Test program. By default it runs on the offscreen platform; with XVFB it
# runs on the X server that test.sh starts (window masks and real pixels).
function(course_qt_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_XVFB)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        set(platform "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${platform};${ARG_ENVIRONMENT}"
        SKIP_RETURN_CODE 77)
endfunction()

# course_run_file(PROGRAM stmcourse SOURCE file DEST relative/path [DEPENDS ...])
# Copies a file into the program's run directory build/run/<program>/ as part of
# the default build. SOURCE may be a file generated in the same directory.
function(course_run_file)
    cmake_parse_arguments(ARG "" "PROGRAM;SOURCE;DEST" "DEPENDS" ${ARGN})
    set(out ${COURSE_RUN_DIR}/${ARG_PROGRAM}/${ARG_DEST})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${ARG_SOURCE} ${out}
        DEPENDS ${ARG_SOURCE} ${ARG_DEPENDS}
        COMMENT "Run directory: ${ARG_PROGRAM}/${ARG_DEST}")
    string(MD5 hash "${out}")
    string(SUBSTRING ${hash} 0 10 hash)
    add_custom_target(runfile_${hash} ALL DEPENDS ${out})
endfunction()

# course_run_program(TARGET) puts the built program into its run directory.
function(course_run_program target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${COURSE_RUN_DIR}/${target}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${COURSE_RUN_DIR}/${target}/
        COMMENT "Run directory: ${target}/${target}")
endfunction()

# course_add_subdirectories() adds every direct subfolder that has a CMakeLists.txt,
# in alphabetical order, so that new tools, benchmarks and content folders need no
# edit of their parent.
macro(course_add_subdirectories)
    file(GLOB _course_children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _course_children)
    foreach(_course_child IN LISTS _course_children)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_course_child}/CMakeLists.txt)
            add_subdirectory(${_course_child})
        endif()
    endforeach()
endmacro()
