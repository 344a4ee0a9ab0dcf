#!/bin/sh
# The command line of export and of compile with a GIFT source: each shipped source
# is compiled, exported from the data file to GIFT and to Moodle XML (into files),
# and the GIFT file compiles to the same data file byte for byte.
# Usage: export-round-trip.sh STMCOURSE-DAT ASSESSMENT-DIR
set -eu
tool="$1"
sources="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for pair in questions:questions tasks:zadachi; do
    kind="${pair%%:*}"
    name="${pair##*:}"
    "$tool" compile --kind "$kind" "$sources/$name.txt" "$work/$name.dat"
    "$tool" export --format gift --kind "$kind" "$work/$name.dat" "$work/$name.gift"
    "$tool" export --format=moodle-xml --kind "$kind" "$work/$name.dat" "$work/$name.xml"
    "$tool" compile --kind "$kind" "$work/$name.gift" "$work/again.dat"
    cmp "$work/$name.dat" "$work/again.dat"
    grep -q '^<quiz>$' "$work/$name.xml"
done
# A failed write names the file and leaves nothing behind.
if "$tool" export --format gift --kind tasks "$work/zadachi.dat" "$work/no/such/x.gift" 2>"$work/err"; then
    echo "export into a missing folder succeeded" >&2
    exit 1
fi
grep -q "не удаётся создать файл в папке" "$work/err"
echo "round trips of questions and tasks through GIFT: byte for byte"
