#!/usr/bin/env python3
"""zip_folder.py FOLDER ARCHIVE: FOLDER (with its name) into the zip ARCHIVE, folders
and empty folders included, in a fixed order. Names are stored as UTF-8 with the zip
format's UTF-8 flag, so that Windows unpacks "Теория", "Примеры" and "Тест" under
their own names whatever the language of the system (a name without the flag is read
in the DOS code page there)."""

import os
import sys
import zipfile


def main():
    folder, archive = sys.argv[1:3]
    base = os.path.dirname(os.path.abspath(folder))
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            relative = os.path.relpath(root, base)
            z.write(root, relative + "/")
            for name in sorted(files):
                z.write(os.path.join(root, name), os.path.join(relative, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
