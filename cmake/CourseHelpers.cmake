# Helpers shared by all CMakeLists of the project.

if(BUILD_TESTING)
    include(GoogleTest)
endif()

# course_engine_library(NAME SOURCES ...)
# A UI-free static library: standard library only, no Qt.
function(course_engine_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# The test program NAME of both kinds: built into build/tests/ with the compile
# definitions DEFINITIONS, after the targets DEPENDS (programs it runs).
macro(_course_test_program name)
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_DEFINITIONS)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    endif()
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
endmacro()

# course_gtest(NAME SOURCES ... LIBS ... [DEFINITIONS ...] [DEPENDS ...])
# An engine test with GoogleTest; each TEST becomes a ctest case. Nothing without
# BUILD_TESTING.
function(course_gtest name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
    _course_test_program(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_MODE PRE_TEST)
endfunction()

# course_qt_test(NAME SOURCES ... LIBS ... [XVFB] [ENVIRONMENT ...] [DEFINITIONS ...]
#                [DEPENDS ...])
# A Qt Test program. By default it runs on the offscreen platform; with XVFB it
# runs on the X server that test.sh starts (window masks and real pixels). Nothing
# without BUILD_TESTING.
function(course_qt_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS;ENVIRONMENT;DEFINITIONS;DEPENDS" ${ARGN})
    _course_test_program(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_XVFB)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        set(platform "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${platform};${ARG_ENVIRONMENT}"
        SKIP_RETURN_CODE 77)
endfunction()

# course_screenshot_tool(NAME SOURCES ... LIBS ...)
# A program that walks through windows and saves what they show, for looking at
# them under a display (not a test); all of them are built into build/screenshot-tools/.
function(course_screenshot_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/screenshot-tools)
endfunction()

# The run directory build/run/<program>/ holds a program with its content files as a
# student's machine holds them. The target <program>_run lays out all of it; each
# folder that puts files there has a target <program>_run_<folder> of its own
# (stmcourse_run_manual, alarmcourse_run_documents ...), built by default.
function(_course_run_umbrella program)
    if(NOT TARGET ${program}_run)
        add_custom_target(${program}_run ALL)
    endif()
endfunction()

# Called at the end of a folder that put files into a run directory.
function(_course_run_folder_target program target)
    get_property(outputs DIRECTORY PROPERTY COURSE_RUN_OUTPUTS_${program})
    add_custom_target(${target} ALL DEPENDS ${outputs})
    _course_run_umbrella(${program})
    add_dependencies(${program}_run ${target})
endfunction()

# course_run_file(PROGRAM stmcourse SOURCE file DEST relative/path [DEPENDS ...])
# Copies a file into the program's run directory as part of the default build.
# SOURCE may be a file generated in the same folder.
function(course_run_file)
    cmake_parse_arguments(ARG "" "PROGRAM;SOURCE;DEST" "DEPENDS" ${ARGN})
    set(out ${COURSE_RUN_DIR}/${ARG_PROGRAM}/${ARG_DEST})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${ARG_SOURCE} ${out}
        DEPENDS ${ARG_SOURCE} ${ARG_DEPENDS}
        COMMENT "Run directory: ${ARG_PROGRAM}/${ARG_DEST}")
    get_property(outputs DIRECTORY PROPERTY COURSE_RUN_OUTPUTS_${ARG_PROGRAM})
    if(NOT outputs)
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _course_run_folder_target \
            [[${ARG_PROGRAM}]] [[${ARG_PROGRAM}_run_${folder}]])")
    endif()
    set_property(DIRECTORY APPEND PROPERTY COURSE_RUN_OUTPUTS_${ARG_PROGRAM} ${out})
endfunction()

# course_run_program(TARGET) puts the built program into its run directory.
function(course_run_program target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${COURSE_RUN_DIR}/${target}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${COURSE_RUN_DIR}/${target}/
        COMMENT "Run directory: ${target}/${target}")
    _course_run_umbrella(${target})
    add_dependencies(${target}_run ${target})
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
