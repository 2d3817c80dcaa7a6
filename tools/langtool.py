#!/usr/bin/env python3
"""Adds or replaces texts in the four language files, keeping each section sorted by key
and each file in its own encoding (Windows-1250, or UTF-8 with a byte-order mark) and its
CR LF line ends.

    tools/langtool.py SECTION ID "English" "Czech" "German" "Spanish"
    tools/langtool.py --batch FILE    # lines: SECTION<TAB>ID<TAB>Eng<TAB>Cz<TAB>De<TAB>Spa
"""
import pathlib
import sys

LANG = pathlib.Path(__file__).resolve().parent.parent / "lang"
ORDER = ("Eng", "Cz", "De", "Spa")


def load(code):
    raw = (LANG / f"ZProgram.{code}").read_bytes()
    encoding = "utf-8-sig" if raw.startswith(b"\xef\xbb\xbf") else "cp1250"
    return raw.decode(encoding).split("\r\n"), encoding


def save(code, lines, encoding):
    (LANG / f"ZProgram.{code}").write_bytes("\r\n".join(lines).encode(encoding))


def put(lines, section, key, value):
    start = lines.index(f"[{section}]")
    end = start + 1
    while end < len(lines) and not lines[end].startswith("["):
        end += 1
    # Blank lines at the end of the section stay at its end.
    last = end
    while last > start + 1 and lines[last - 1] == "":
        last -= 1
    position = last
    for i in range(start + 1, last):
        name = lines[i].split("=", 1)[0]
        if name.isdigit() and int(name) == key:
            lines[i] = f"{key}={value}"
            return
        if name.isdigit() and int(name) > key:
            position = i
            break
    lines.insert(position, f"{key}={value}")


def main(argv):
    if argv[1:2] == ["--batch"]:
        rows = [line.split("\t") for line in pathlib.Path(argv[2]).read_text(encoding="utf-8").splitlines() if line]
    else:
        rows = [argv[1:]]
    files = {code: load(code) for code in ORDER}
    for row in rows:
        section, key, texts = row[0], int(row[1]), row[2:6]
        if len(texts) != 4:
            raise SystemExit(f"{section} {key}: four texts needed")
        for code, text in zip(ORDER, texts):
            put(files[code][0], section, key, text)
    for code, (lines, encoding) in files.items():
        save(code, lines, encoding)


if __name__ == "__main__":
    main(sys.argv)
