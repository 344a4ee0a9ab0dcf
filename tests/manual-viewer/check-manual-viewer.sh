#!/usr/bin/env bash
# The desktop must know how to open the user manual: help.chm in the run
# directory is recognised as compiled HTML help and a viewer is registered for it.
set -u
manual="$1"
if ! command -v xdg-mime >/dev/null 2>&1; then
    echo "xdg-mime is not installed: skipped"
    exit 77
fi
if [ ! -s "$manual" ]; then
    echo "FAIL: the manual $manual is missing or empty"
    exit 1
fi
type="$(xdg-mime query filetype "$manual")"
if [ "$type" != "application/vnd.ms-htmlhelp" ]; then
    echo "FAIL: $manual is seen as '$type', not as compiled HTML help"
    exit 1
fi
viewer="$(xdg-mime query default "$type")"
if [ -z "$viewer" ]; then
    echo "FAIL: no program is registered to open $type"
    exit 1
fi
echo "help.chm opens with $viewer"
