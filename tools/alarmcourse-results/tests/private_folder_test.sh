#!/bin/sh
# A shared results folder prepared by alarmcourse-results --prepare-folder, tried
# with the accounts of two students and a teacher made for the test: a student
# cannot list, read, rename, delete or overwrite another's result, a name clash
# still gives " (2)", the teacher reads them all with their accounts, and a result
# written under another student's name is flagged. Needs root (to make the
# accounts); skipped otherwise.
#   private_folder_test.sh ALARMCOURSE-RESULTS RESULT-WRITER
set -u
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the test accounts need root"; exit 77; }
for command in useradd userdel groupadd groupdel runuser stat; do
    command -v "$command" >/dev/null 2>&1 || { echo "SKIP: no $command"; exit 77; }
done
tmp=$(mktemp -d) || exit 1
chmod 755 "$tmp"
tag=$$
teachers=sdhteach$tag
alice=sdhalice$tag
bob=sdhbob$tag
teacher=sdhtutor$tag
cleanup() {
    for account in "$alice" "$bob" "$teacher"; do
        userdel "$account" 2>/dev/null
    done
    groupdel "$teachers" 2>/dev/null
    rm -rf -- "$tmp"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect() { # expect DESCRIPTION COMMAND...
    what=$1
    shift
    "$@" || fail "$what"
}
refused() { # refused DESCRIPTION ACCOUNT SHELL-COMMAND: the account cannot do it
    if runuser -u "$2" -- sh -c "$3" >/dev/null 2>&1; then
        fail "$1"
    fi
}

groupadd "$teachers" || exit 1
useradd -M -N -s /bin/sh "$alice" && useradd -M -N -s /bin/sh "$bob" &&
    useradd -M -N -s /bin/sh -G "$teachers" "$teacher" || exit 1
mkdir "$tmp/bin"
cp -- "$1" "$tmp/bin/alarmcourse-results" && cp -- "$2" "$tmp/bin/writer" || exit 1
chmod 755 "$tmp/bin" "$tmp/bin"/*
tool=$tmp/bin/alarmcourse-results
writer=$tmp/bin/writer
results=$tmp/results

# The folder, prepared by root, says what it did.
"$tool" --prepare-folder "$results" --group "$teachers" >"$tmp/prepared" 2>&1 ||
    fail "the folder is not prepared: $(cat "$tmp/prepared")"
expect "the tool says what it did" grep -q '3773' "$tmp/prepared"
expect "owner root, the teachers' group, 3773" \
    test "$(stat -c '%a %U %G' -- "$results")" = "3773 root $teachers"

# Each student's working folder links its Тест to the shared folder, as the
# launcher makes it.
for student in "$alice" "$bob"; do
    mkdir "$tmp/$student" && ln -s "$results" "$tmp/$student/Тест" &&
        chown -h "$student" "$tmp/$student" "$tmp/$student/Тест" || exit 1
done
first=$(runuser -u "$alice" -- "$writer" "$tmp/$alice" Иванов Пётр РС-21) ||
    fail "the first student cannot write a result"
expect "the result is for its owner and the teachers" \
    test "$(stat -c '%a %U %G' -- "$first")" = "640 $alice $teachers"

# The other student: nothing of the first one's result, not even its name.
refused "a student lists the folder" "$bob" "ls '$results'"
refused "a student reads another's result" "$bob" "cat '$first'"
refused "a student renames another's result" "$bob" "mv '$first' '$results/x.txt'"
refused "a student deletes another's result" "$bob" "rm -f '$first'"
refused "a student overwrites another's result" "$bob" "echo 10 >'$first'"
expect "the first result is still there" test -s "$first"
second=$(runuser -u "$bob" -- "$writer" "$tmp/$bob" Петров Олег РС-21) ||
    fail "the second student cannot write a result"
case $second in
*" (2).txt") ;;
*) fail "a name clash gives no \" (2)\": $second" ;;
esac

# The teacher reads them all, with the accounts that wrote them; a result under
# another student's name is flagged.
runuser -u "$bob" -- "$writer" "$tmp/$bob" Иванов Пётр РС-21 >/dev/null ||
    fail "the forged result is not written"
if runuser -u "$teacher" -- "$tool" "$results" >"$tmp/table" 2>&1; then
    expect "the teacher sees both students" grep -q 'Петров' "$tmp/table"
    expect "the accounts are shown" grep -q "$alice" "$tmp/table"
    expect "the forged result is flagged" \
        grep -q "проверьте: результаты студента Иванов Пётр (РС-21) записаны разными учётными записями: $alice, $bob" "$tmp/table"
else
    fail "the teacher cannot roll up the folder: $(cat "$tmp/table")"
fi
refused "a student rolls up the folder" "$bob" "'$tool' '$results' | grep -q Иванов"

# Folders it cannot make safe are refused.
mkdir -m 777 "$tmp/open"
if "$tool" --prepare-folder "$tmp/open/results" --group "$teachers" >"$tmp/open.out" 2>&1; then
    fail "a folder below one that everyone may change is prepared"
fi
expect "the reason names the open folder" grep -q "$tmp/open" "$tmp/open.out"
ln -s "$results" "$tmp/link"
if "$tool" --prepare-folder "$tmp/link" --group "$teachers" >/dev/null 2>&1; then
    fail "a link is prepared"
fi
if runuser -u "$alice" -- "$tool" --prepare-folder "$tmp/$alice/own" --group "$teachers" \
    >"$tmp/user.out" 2>&1; then
    fail "a student prepares a folder"
fi
expect "only root prepares" grep -q 'только root' "$tmp/user.out"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "a shared results folder keeps the students' results private"
