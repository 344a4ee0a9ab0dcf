#!/usr/bin/env bash
# make-ico.sh OUT.ico PNG...: a Windows icon file holding the PNG pictures given
# (one per size, each square, at most 256 px), as Windows Vista and later read
# them: the icon directory, then each picture's PNG bytes unchanged.
set -eu
out="$1"
shift

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# The width in the PNG header (a big-endian number at byte 16).
png_width() {
    local b
    b=($(od -An -tu1 -j16 -N4 "$1"))
    echo $(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
}

{
    le16 0
    le16 1
    le16 $#
    offset=$((6 + 16 * $#))
    for png in "$@"; do
        if [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
            echo "make-ico.sh: $png is not a PNG picture" >&2
            exit 1
        fi
        width=$(png_width "$png")
        if [ "$width" -lt 1 ] || [ "$width" -gt 256 ]; then
            echo "make-ico.sh: $png is $width px wide; an icon holds 1 to 256 px" >&2
            exit 1
        fi
        size=$(stat -c %s "$png")
        printf "\\x$(printf %02x $((width & 255)))\\x$(printf %02x $((width & 255)))\\x00\\x00"
        le16 1
        le16 32
        le32 "$size"
        le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} >"$out.partial"
mv "$out.partial" "$out"
