#!/bin/sh
# The menu entries and the AppStream metadata that the build produced pass
# their validators without an error or a warning.
#   metadata_test.sh DESKTOP_FILE... -- METAINFO_FILE...
set -u
failures=0
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    out=$(desktop-file-validate "$1" 2>&1)
    status=$?
    [ -n "$out" ] && echo "$out"
    if [ $status -ne 0 ] || echo "$out" | grep -Eq '(error|warning):'; then
        echo "FAIL: $1" >&2
        failures=$((failures + 1))
    fi
    shift
done
[ $# -gt 0 ] && shift
for metainfo in "$@"; do
    appstreamcli validate --no-net --pedantic --no-color "$metainfo" || {
        echo "FAIL: $metainfo" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ]
