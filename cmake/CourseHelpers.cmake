# Helpers shared by all CMakeLists of the project.

if(BUILD_TESTING)
    include(GoogleTest)
endif()

# course_build_tool(VARIABLE NAME) sets VARIABLE to the target of NAME, a program
# that the build runs (a picture generator, a content check): NAME itself, or
# when cross-compiling the one built for the build machine (host::NAME, imported
# from COURSE_HOST_TOOLS). Use it as $<TARGET_FILE:${VARIABLE}> in commands.
function(course_build_tool variable name)
    if(CMAKE_CROSSCOMPILING)
        set(${variable} host::${name} PARENT_SCOPE)
    else()
        set(${variable} ${name} PARENT_SCOPE)
    endif()
endfunction()

# course_engine_library(NAME SOURCES ...)
# A UI-free static library: standard library only, no Qt. It links no Qt library,
# not even through another one (course_check_engine_libraries, at the end of the
# configuration, refuses that), so a Qt header is not found where it compiles. In the
# tests' build (COURSE_WERROR) it also compiles with the stricter warnings below, as
# errors.
set(COURSE_ENGINE_WARNINGS -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
function(course_engine_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(COURSE_WERROR)
        target_compile_options(${name} PRIVATE ${COURSE_ENGINE_WARNINGS})
    endif()
    set_property(GLOBAL APPEND PROPERTY COURSE_ENGINE_LIBRARIES ${name})
endfunction()

# The Qt library that target reaches through its link libraries, as "a -> b -> Qt6::Core",
# or empty; seen lists the targets already walked.
function(_course_qt_link_chain target chain out)
    get_property(seen GLOBAL PROPERTY _COURSE_LINK_WALKED)
    if(target IN_LIST seen)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY _COURSE_LINK_WALKED ${target})
    set(libraries)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND libraries ${direct})
        endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
        list(APPEND libraries ${interface})
    endif()
    foreach(library IN LISTS libraries)
        if(library MATCHES "^(Qt6?|Qt)::" OR library MATCHES "(^|/)libQt6")
            set(${out} "${chain} -> ${library}" PARENT_SCOPE)
            return()
        endif()
        if(TARGET ${library})
            _course_qt_link_chain(${library} "${chain} -> ${library}" found)
            if(found)
                set(${out} "${found}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# Fails the configuration when an engine library links Qt, naming the way it does.
function(course_check_engine_libraries)
    get_property(engines GLOBAL PROPERTY COURSE_ENGINE_LIBRARIES)
    foreach(engine IN LISTS engines)
        set_property(GLOBAL PROPERTY _COURSE_LINK_WALKED "")
        _course_qt_link_chain(${engine} ${engine} chain)
        if(chain)
            message(FATAL_ERROR "The UI-free library ${engine} links Qt (${chain}): an engine "
                "uses the standard library only")
        endif()
    endforeach()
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

# Every ctest case carries one of the labels engine (GoogleTest programs and the checks
# of tools and content), gui (Qt Test programs and what needs a desktop), fuzz (the
# fuzz targets over their seeds) and packaging (the slow checks of the whole: the
# install, the packages, the configuration checks, the screen reader's walk):
# `ctest -LE packaging` is the quick loop after an edit.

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
    if(CMAKE_CROSSCOMPILING)
        # One start of the program runs all its cases: every start costs much in an emulator.
        add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name} PROPERTIES LABELS engine)
    else()
        gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            DISCOVERY_MODE PRE_TEST PROPERTIES LABELS engine)
    endif()
endfunction()

# course_qt_test(NAME SOURCES ... LIBS ... [XVFB] [WINDOWS] [ENVIRONMENT ...]
#                [DEFINITIONS ...] [DEPENDS ...])
# A Qt Test program. By default it runs on the offscreen platform; with XVFB it
# runs on the X server that test.sh starts (window masks and real pixels). The
# Windows build has only those marked WINDOWS, which run there on the offscreen
# platform under Wine (the windows' own tests run on Linux; under Wine each takes
# minutes). Nothing without BUILD_TESTING.
function(course_qt_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "XVFB;WINDOWS" "" "SOURCES;LIBS;ENVIRONMENT;DEFINITIONS;DEPENDS"
        ${ARGN})
    if(WIN32 AND (ARG_XVFB OR NOT ARG_WINDOWS))
        return()
    endif()
    _course_test_program(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_XVFB)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        # Wholly offscreen: no GLX on the X server that test.sh starts for the others.
        set(platform "QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${platform};${ARG_ENVIRONMENT}"
        SKIP_RETURN_CODE 77 LABELS gui)
    if(ARG_XVFB)
        # One at a time on the shared X server: another test's window would cover the
        # pixels that one reads back from the screen.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK course_x_server)
    endif()
endfunction()

# course_screenshot_tool(NAME SOURCES ... LIBS ...)
# A program that walks through windows and saves what they show, for looking at
# them under a display (not a test); all of them are built into build/screenshot-tools/.
function(course_screenshot_tool name)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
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

# course_fuzz_target(NAME SOURCES file... LIBS library... [CORPUS dir...] [SEEDS file...]
#                    [DICT file] [MAX_LEN bytes] [RUNS count])
# A fuzz target: SOURCES define LLVMFuzzerTestOneInput and are tried on the code of LIBS.
# With clang it is a libFuzzer program, built from instrumented copies of LIBS (and of the
# project libraries they link) with AddressSanitizer and UndefinedBehaviorSanitizer; with
# other compilers the seed-and-mutate driver of common/fuzz runs it. ctest runs it briefly
# (RUNS inputs) over its seeds: the folders CORPUS, the files SEEDS (copied into a folder of
# the build, so they may be generated) and what earlier runs found. `./test.sh --fuzz`
# runs every target of the project for a given time; the target registers itself for it.
# Not built when cross-compiling: the code under fuzzing is the same on every system.
function(course_fuzz_target name)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "DICT;MAX_LEN;RUNS" "SOURCES;LIBS;CORPUS;SEEDS" ${ARGN})
    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 4096)
    endif()
    if(NOT ARG_RUNS)
        set(ARG_RUNS 5000)
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_executable(${name} ${ARG_SOURCES})
        foreach(lib IN LISTS ARG_LIBS)
            _course_fuzz_library(${lib})
            target_link_libraries(${name} PRIVATE ${lib}_fuzzing)
        endforeach()
        target_compile_options(${name} PRIVATE ${COURSE_FUZZ_FLAGS})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    else()
        add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/common/fuzz/FuzzDriver.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

    # New inputs that a run finds go to the work folder, never into the sources.
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-work)
    file(MAKE_DIRECTORY ${work})
    set(seed_dirs)
    foreach(dir IN LISTS ARG_CORPUS)
        cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND seed_dirs ${dir})
    endforeach()
    if(ARG_SEEDS)
        set(seeds ${CMAKE_CURRENT_BINARY_DIR}/${name}-seeds)
        set(copies)
        foreach(seed IN LISTS ARG_SEEDS)
            cmake_path(ABSOLUTE_PATH seed BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
            cmake_path(GET seed FILENAME seed_name)
            add_custom_command(OUTPUT ${seeds}/${seed_name}
                COMMAND ${CMAKE_COMMAND} -E copy ${seed} ${seeds}/${seed_name}
                DEPENDS ${seed})
            list(APPEND copies ${seeds}/${seed_name})
        endforeach()
        add_custom_target(${name}_seeds DEPENDS ${copies})
        add_dependencies(${name} ${name}_seeds)
        list(APPEND seed_dirs ${seeds})
    endif()
    set(options -max_len=${ARG_MAX_LEN})
    if(ARG_DICT)
        cmake_path(ABSOLUTE_PATH ARG_DICT BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND options -dict=${ARG_DICT})
    endif()
    add_test(NAME ${name} COMMAND ${name} -runs=${ARG_RUNS} -seed=1 ${options} ${work} ${seed_dirs})
    set_tests_properties(${name} PROPERTIES LABELS fuzz)

    # What `./test.sh --fuzz` needs: the program, then its options and folders, one a line.
    list(JOIN options "\n" option_lines)
    list(JOIN seed_dirs "\n" seed_lines)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets/${name}.run
        CONTENT "$<TARGET_FILE:${name}>\n${option_lines}\n${work}\n${seed_lines}\n")
    if(NOT TARGET course_fuzz)
        add_custom_target(course_fuzz)
    endif()
    add_dependencies(course_fuzz ${name})
endfunction()

# Coverage and sanitizers of the code under fuzzing (clang).
set(COURSE_FUZZ_FLAGS -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)

# ${lib}_fuzzing: the sources of a project library compiled again for fuzzing, linked to
# the fuzzing copies of the project libraries it links itself.
function(_course_fuzz_library lib)
    if(TARGET ${lib}_fuzzing)
        return()
    endif()
    get_target_property(sources ${lib} SOURCES)
    get_target_property(source_dir ${lib} SOURCE_DIR)
    set(absolute)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        list(APPEND absolute ${source})
    endforeach()
    add_library(${lib}_fuzzing STATIC EXCLUDE_FROM_ALL ${absolute})
    target_include_directories(${lib}_fuzzing PUBLIC ${CMAKE_SOURCE_DIR})
    get_target_property(definitions ${lib} COMPILE_DEFINITIONS)
    if(definitions)
        target_compile_definitions(${lib}_fuzzing PRIVATE ${definitions})
    endif()
    target_compile_options(${lib}_fuzzing PRIVATE ${COURSE_FUZZ_FLAGS})
    get_target_property(links ${lib} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(NOT link)
            continue()
        endif()
        # Imported and interface libraries (header only) carry no code of ours to build
        # again: they are linked as they are.
        set(as_is TRUE)
        if(TARGET ${link})
            get_target_property(imported ${link} IMPORTED)
            get_target_property(type ${link} TYPE)
            if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
                set(as_is FALSE)
            endif()
        endif()
        if(as_is)
            target_link_libraries(${lib}_fuzzing PUBLIC ${link})
        else()
            _course_fuzz_library(${link})
            target_link_libraries(${lib}_fuzzing PUBLIC ${link}_fuzzing)
        endif()
    endforeach()
endfunction()
