#!/usr/bin/env bash
# debian-source.sh PACKAGE VERSION DEST: downloads and unpacks the Debian source
# package PACKAGE at VERSION into DEST/PACKAGE-VERSION (patches applied).
#
# The source entries are derived at run time from the binary entries that this
# machine's apt is configured with (sources.list and sources.list.d, one-line
# and deb822 formats), in an apt configuration of its own in a temporary folder:
# nothing of the machine's apt set-up is changed and no archive is named here.
set -eu

package="$1"
version="$2"
dest="$3"

for tool in apt-get dpkg-source; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "debian-source.sh: $tool is missing; install the package dpkg-dev (and apt)." >&2
        exit 1
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial" \
    "$work/download"

etc="$(apt-config shell E Dir::Etc/d | sed -n "s/^E='\(.*\)'$/\1/p")"
etc="${etc:-/etc/apt/}"
list="$etc/sources.list"
parts="$etc/sources.list.d"

# One-line format: every "deb [options] URI SUITE COMPONENTS" gains a "deb-src" twin.
one_line_sources() {
    sed -n -e 's/^[[:space:]]*deb[[:space:]]\+\(.*\)$/deb-src \1/p' "$1"
}
# deb822 format: every stanza whose Types has deb gains deb-src.
deb822_sources() {
    awk '
        /^[[:space:]]*#/ { next }
        tolower($1) == "types:" {
            has_deb = 0; has_src = 0
            for (i = 2; i <= NF; i++) { if ($i == "deb") has_deb = 1; if ($i == "deb-src") has_src = 1 }
            if (has_deb && !has_src) { print $0 " deb-src"; next }
        }
        { print }
    ' "$1"
}

found=0
: >"$work/sources.list"
if [ -f "$list" ]; then
    one_line_sources "$list" >>"$work/sources.list"
fi
for file in "$parts"/*.list; do
    [ -f "$file" ] || continue
    one_line_sources "$file" >>"$work/sources.list"
done
for file in "$parts"/*.sources; do
    [ -f "$file" ] || continue
    deb822_sources "$file" >"$work/sources.list.d/$(basename "$file")"
done
if grep -q '^deb-src' "$work/sources.list" || grep -qi '^types:.*deb-src' "$work"/sources.list.d/* 2>/dev/null; then
    found=1
fi
if [ "$found" = 0 ]; then
    echo "debian-source.sh: no Debian package source is configured in $list or $parts." >&2
    exit 1
fi

apt_options=(
    -o "Dir::Etc::SourceList=$work/sources.list"
    -o "Dir::Etc::SourceParts=$work/sources.list.d"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root"
)
if [ "$(id -u)" -ne 0 ]; then
    apt_options=("${apt_options[@]:0:10}")
fi
echo "Fetching the Debian source package $package $version"
if ! apt-get "${apt_options[@]}" -q update >"$work/update.log" 2>&1; then
    tail -n 20 "$work/update.log" >&2
    echo "debian-source.sh: apt-get update of the source entries failed." >&2
    exit 1
fi
if ! (cd "$work/download" && apt-get "${apt_options[@]}" -q --download-only source \
    "$package=$version") >"$work/source.log" 2>&1; then
    tail -n 20 "$work/source.log" >&2
    echo "debian-source.sh: the source package $package $version could not be downloaded." >&2
    exit 1
fi
dsc="$(ls "$work"/download/*.dsc | head -n 1)"
mkdir -p "$dest"
rm -rf "$dest/$package-$version.partial"
dpkg-source --no-check -x "$dsc" "$dest/$package-$version.partial" >"$work/unpack.log" 2>&1 || {
    tail -n 20 "$work/unpack.log" >&2
    exit 1
}
rm -rf "$dest/$package-$version"
mv "$dest/$package-$version.partial" "$dest/$package-$version"
echo "Unpacked into $dest/$package-$version"
