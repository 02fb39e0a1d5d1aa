#!/usr/bin/python3
"""Cuts Debian's Noto Sans CJK SC and Noto Serif CJK SC down to the characters of the program.

    subset_fonts.py OUT_DIR SOURCE...

The characters are every one outside ASCII in the program's sources, where all its texts stand,
and all of printable ASCII, which the numbers and the version take from. Each subset keeps its
family name, so the program asks for it as it asks for the installed face.
"""
import pathlib
import sys

from fontTools import subset

# (file, face in the collection, subset's name): the collections' faces 2 are the SC ones.
FACES = [
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "NotoSansCJKsc-Regular.otf"),
    ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "NotoSerifCJKsc-Regular.otf"),
]


def characters(sources):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        found.update(c for c in pathlib.Path(source).read_text(encoding="utf-8") if ord(c) > 0x7F)
    return "".join(sorted(found))


def main():
    out_dir = pathlib.Path(sys.argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    for font_file, number, name in FACES:
        options = subset.Options()
        options.font_number = number
        # The glyphs' own hinting is of no use to Qt's antialiased drawing in a canvas.
        options.hinting = False
        font = subset.load_font(font_file, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out_dir / name), options)


if __name__ == "__main__":
    main()
