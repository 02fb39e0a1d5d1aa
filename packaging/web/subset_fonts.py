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
from fontTools.ttLib import TTCollection

# (collection, family of the face in it, subset's name)
FACES = [
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC",
     "NotoSansCJKsc-Regular.otf"),
    ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC",
     "NotoSerifCJKsc-Regular.otf"),
]


def face_number(collection, family):
    """The face of `family` in a collection, whose order a release of the fonts may change."""
    for number, face in enumerate(TTCollection(collection)):
        if face["name"].getDebugName(1) == family:
            return number
    sys.exit(f"{collection} holds no {family}")


def characters(sources):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        found.update(c for c in pathlib.Path(source).read_text(encoding="utf-8") if ord(c) > 0x7F)
    return "".join(sorted(found))


def main():
    out_dir = pathlib.Path(sys.argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    for font_file, family, name in FACES:
        options = subset.Options()
        options.font_number = face_number(font_file, family)
        # The glyphs' own hinting is of no use to Qt's antialiased drawing in a canvas.
        options.hinting = False
        font = subset.load_font(font_file, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out_dir / name), options)


if __name__ == "__main__":
    main()
