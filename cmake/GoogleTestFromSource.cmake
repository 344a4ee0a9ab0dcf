# GoogleTest for a cross build, compiled from the sources that Debian's googletest
# package installs (the host's libraries cannot be linked into target programs).
set(COURSE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
if(NOT EXISTS ${COURSE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's source is missing in ${COURSE_GOOGLETEST_SOURCE}: "
        "install the Debian package googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${COURSE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# (GoogleTest 1.12 names its targets GTest::gtest and GTest::gtest_main itself.)
