# Run by CPack once the Debian packages are made (CPACK_POST_BUILD_SCRIPTS),
# from the trees it staged for them:
# - <program>-<version>-<arch>.tar.gz: the program with its content beside it,
#   as its run directory holds them, for computers without Debian packages
#   (unpack, then start ./<program> in the unpacked folder), with a README.txt
#   of what the computer must have installed;
# - screenshots/<program>-*.png: the programs on a 1024x768 screen, started by
#   their launchers on an X server of xvfb-run, for the web folder that the
#   AppStream metadata points to.

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(archives ${CPACK_TOPLEVEL_DIRECTORY}/run-archives)
file(REMOVE_RECURSE ${archives})
foreach(program IN LISTS CPACK_COURSE_PROGRAMS)
    set(staged ${CPACK_TEMPORARY_DIRECTORY}/${program}${CPACK_PACKAGING_INSTALL_PREFIX})
    set(name ${program}-${CPACK_PACKAGE_VERSION})
    file(COPY ${staged}/${CPACK_COURSE_DATADIR}/${program}/ DESTINATION ${archives}/${name})
    file(COPY ${staged}/${CPACK_COURSE_LIBEXECDIR}/${program}/${program} DESTINATION ${archives}/${name})
    foreach(folder IN LISTS CPACK_COURSE_RUN_FOLDERS_${program})
        file(MAKE_DIRECTORY ${archives}/${name}/${folder})
    endforeach()
    # What the computer needs for the program, which the archive does not hold.
    file(READ ${CPACK_COURSE_SOURCE_DIR}/packaging/archives/${program}.README.txt readme)
    string(REPLACE "@VERSION@" "${CPACK_PACKAGE_VERSION}" readme "${readme}")
    file(WRITE ${archives}/${name}/README.txt "${readme}")
    set(archive ${CPACK_PACKAGE_DIRECTORY}/${name}-${arch}.tar.gz)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${archive} --format=gnutar ${name}
        WORKING_DIRECTORY ${archives} COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Run directory archive: ${archive}")
endforeach()

find_program(XVFB_RUN xvfb-run REQUIRED)
set(screenshots ${CPACK_PACKAGE_DIRECTORY}/screenshots)
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
        sh ${CPACK_COURSE_SOURCE_DIR}/packaging/screenshots.sh ${screenshots}
        ${CPACK_TEMPORARY_DIRECTORY}/stmcourse${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_COURSE_BINDIR}/stmcourse
        ${CPACK_TEMPORARY_DIRECTORY}/alarmcourse${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_COURSE_BINDIR}/alarmcourse
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Screenshots: ${screenshots}")
