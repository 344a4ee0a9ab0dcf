# Installation and Debian packages. Included last by the top-level CMakeLists,
# once every program, content folder and tool is defined.
#
#   cmake --install build --prefix DIR      a tree that works wherever DIR is
#   cmake --build build --target package    the .deb packages, run-directory archives
#                                           and screenshots, in build/
#
# Layout: bin/ the launchers and the teacher tools; libexec/<program>/ the two
# programs; share/<program>/ their content (the files of the run directory);
# share/applications, share/icons, share/metainfo, share/man and share/doc.
# Nothing of the build tree is written into what is installed: the launchers
# find the other folders from where they lie.

include(GNUInstallDirs)
foreach(dir BINDIR LIBEXECDIR DATADIR SYSCONFDIR MANDIR DOCDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix, so that an "
            "installed tree can be moved")
    endif()
endforeach()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Who ships the packages: the department that builds them sets its own domain
# (the desktop identifiers are built from it and the screenshots are expected
# on its web server) and its maintainer address.
set(COURSE_VENDOR_DOMAIN "example.org" CACHE STRING
    "Internet domain of the department that ships the packages")
set(COURSE_PACKAGE_MAINTAINER "SDH course maintainers <sdh-course@${COURSE_VENDOR_DOMAIN}>"
    CACHE STRING "Maintainer of the Debian packages: Name <address>")
set(COURSE_SCREENSHOT_URL "https://${COURSE_VENDOR_DOMAIN}/sdhcourse/screenshots" CACHE STRING
    "Web folder where the screenshots made with the packages are published")
set(COURSE_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING
    "Licence of the programs and their content (an SPDX expression)")
# The date of the release PROJECT_VERSION; change the two together.
set(COURSE_RELEASE_DATE "2026-12-24")

# The components and their Debian packages.
set(COURSE_PROGRAMS stmcourse alarmcourse)
set(COURSE_PACKAGE_stmcourse stmcourse)
set(COURSE_PACKAGE_alarmcourse alarmcourse)
set(COURSE_PACKAGE_tools sdh-course-tools)

# The two programs: each in a folder of its own under libexec, its content under share.
foreach(program IN LISTS COURSE_PROGRAMS)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/${program}
        COMPONENT ${program})
    # The run directory less the program itself and the results of test runs.
    install(DIRECTORY ${COURSE_RUN_DIR}/${program}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}
        COMPONENT ${program}
        REGEX "/${program}/(${program}|Тест)$" EXCLUDE)
endforeach()

# The teacher tools: every program tools/NAME/ builds under its folder's name,
# except those that only the build runs over the content.
set(COURSE_BUILD_ONLY_TOOLS stmcourse-topic-check)
set(COURSE_TOOLS)
get_property(tool_folders DIRECTORY ${PROJECT_SOURCE_DIR}/tools PROPERTY SUBDIRECTORIES)
foreach(folder IN LISTS tool_folders)
    get_filename_component(tool ${folder} NAME)
    if(TARGET ${tool} AND NOT tool IN_LIST COURSE_BUILD_ONLY_TOOLS)
        get_target_property(type ${tool} TYPE)
        if(type STREQUAL "EXECUTABLE")
            install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
            list(APPEND COURSE_TOOLS ${tool})
        endif()
    endif()
endforeach()

# Launchers, menu entries, icons, metadata, manual pages, copyright and changelog.
add_subdirectory(packaging)

# Debian packages, one per component.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sdhcourse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${COURSE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL stmcourse alarmcourse tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${COURSE_PACKAGE_${component}})
endforeach()

# What the code needs at run time beyond the libraries it links (dpkg-shlibdeps
# adds those): the fonts that serve Times New Roman, Arial and MS Sans Serif,
# Qt's own texts in Russian, and for the manual of stmcourse the desktop's
# opener and a viewer for help.chm (xdg-open finds its type with file outside
# a desktop environment); for alarmcourse the web engine's helper process,
# which no library dependency brings.
set(CPACK_DEBIAN_STMCOURSE_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_STMCOURSE_PACKAGE_RECOMMENDS "xchm, file")
set(CPACK_DEBIAN_ALARMCOURSE_PACKAGE_DEPENDS
    "fonts-liberation2, qt6-translations-l10n, libqt6webenginecore6-bin")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS "stmcourse, alarmcourse")
set(CPACK_DEBIAN_ALARMCOURSE_PACKAGE_CONTROL_EXTRA ${COURSE_ALARMCOURSE_CONFFILES})

set(CPACK_DEBIAN_STMCOURSE_DESCRIPTION [=[course on how the STM-1 frame of SDH is formed (in Russian)
A teaching program for a university course on SDH transmission networks.
Nine illustrated theory topics, three of them with animated diagrams, show
step by step how the STM-1 synchronous transport module is formed from the
C-12 container. A glossary explains 25 abbreviations; control questions and
tasks tell the student after each answer whether it was right.

Учебная программа по курсу сетей передачи SDH: девять иллюстрированных
разделов теории о формировании синхронного транспортного модуля STM-1,
словарь сокращений, контрольные вопросы и задачи.]=])
set(CPACK_DEBIAN_ALARMCOURSE_DESCRIPTION [=[laboratory work on SDH alarm and fault signals (in Russian)
A laboratory work for a university course on SDH transmission networks: how
SDH equipment indicates alarm and fault signals such as LOS, LOF, AIS, RDI,
REI and LOP, in theory and example documents and a scheme of the signals.
A final test of 10 questions drawn from a bank of 32 writes each student's
result to a file, in the student's own folder or in a folder set by the
administrator.

Лабораторная работа по курсу сетей передачи SDH: индикация сигналов аварий
и неисправностей, документы теории и примеров, схема сигналов и
заключительный тест, результат которого записывается в файл.]=])
set(CPACK_DEBIAN_TOOLS_DESCRIPTION [=[teacher tools for the SDH course programs
Command-line tools for the teachers of the course on SDH transmission
networks: stmcourse-dat compiles, prints and checks the control questions
and tasks of stmcourse; alarmcourse-bank prints the final test of
alarmcourse with its answer key; alarmcourse-results rolls up the result
files of the students' tests.

Инструменты преподавателя для программ курса SDH: подготовка и проверка
вопросов и задач stmcourse, ключ ответов и сводка результатов теста
alarmcourse.]=])

# After the packages: an archive of each run directory, for computers without
# Debian packages, and the screenshots that the metadata points to.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/AfterPackages.cmake)
set(CPACK_COURSE_PROGRAMS ${COURSE_PROGRAMS})
set(CPACK_COURSE_RUN_FOLDERS_alarmcourse "Тест")
set(CPACK_COURSE_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_COURSE_DATADIR ${CMAKE_INSTALL_DATADIR})
set(CPACK_COURSE_LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR})
set(CPACK_COURSE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
