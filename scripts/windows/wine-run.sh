#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine (ctest's emulator): with
# the DLLs of Qt for Windows and of the MinGW runtime on its path and Qt's
# plugins found where that Qt keeps them.
set -u
qt="${COURSE_WINDOWS_QT:?COURSE_WINDOWS_QT names the Qt for Windows}"
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
export WINEPATH="Z:${qt}/bin;Z:${runtime};Z:${pthread}"
export QT_PLUGIN_PATH="Z:${qt}/plugins"
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
