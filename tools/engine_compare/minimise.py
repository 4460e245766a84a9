#!/usr/bin/env python3
"""Shrinks a differing case kept by compare.py to a small template that still
differs for the same reason.

    tools/engine_compare/minimise.py /tmp/engine_compare/1/differ/dede-123

Writes minimal.tpl, minimal.engine.out, minimal.engine.err, minimal.ours.out
and minimal.txt (the bytes as a C++ string literal) into the case's folder.
"""

import argparse
import sys
from pathlib import Path

import compare


def cxx_literal(data):
    """The bytes as one C++ string literal that needs no further escaping."""
    out = []
    hex_before = False
    for b in data:
        c = chr(b)
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif c == "\r":
            out.append("\\r")
        elif 0x20 <= b < 0x7F and not (hex_before and c in "0123456789abcdefABCDEF"):
            out.append(c)
        elif 0x20 <= b < 0x7F:
            out.append('" "' + c)  # a hex escape would swallow this digit
        else:
            out.append("\\x%02x" % b)
            hex_before = True
            continue
        hex_before = False
    return '"' + "".join(out) + '"'


def shrink(data, still_differs):
    """Removes chunks, then single bytes, while the difference stays (ddmin-like)."""
    chunk = max(1, len(data) // 2)
    while chunk >= 1:
        i = 0
        changed = False
        while i < len(data):
            candidate = data[:i] + data[i + chunk:]
            if candidate and still_differs(candidate):
                data = candidate
                changed = True
            else:
                i += chunk
        if not changed:
            chunk //= 2
    # Then make the remaining bytes plainer where that keeps the difference.
    for i in range(len(data)):
        for plain in (b"a", b" "):
            if data[i:i + 1] != plain and data[i:i + 1].isalpha() is False:
                candidate = data[:i] + plain + data[i + 1:]
                if still_differs(candidate):
                    data = candidate
                    break
    return data


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("case", type=Path, help="a folder kept by compare.py")
    ap.add_argument("--facts", type=Path, default=compare.DEFAULT_FACTS)
    ap.add_argument("--php", default="php")
    ap.add_argument("--engine-dump", type=Path, default=compare.DEFAULT_BUILD / "engine_dump")
    ap.add_argument("--any", action="store_true", help="keep any difference, not only the same reason")
    args = ap.parse_args()

    mode, why = (args.case / "why.txt").read_text().strip().split(": ", 1)

    def still_differs(candidate):
        got, _ = compare.compare(mode, candidate, args.php, args.facts, args.engine_dump)
        return got is not None and (args.any or got == why)

    data = (args.case / "input.tpl").read_bytes()
    if not still_differs(data):
        print("the case no longer differs (%s)" % why)
        return 1
    small = shrink(data, still_differs)
    _, result = compare.compare(mode, small, args.php, args.facts, args.engine_dump)
    (args.case / "minimal.tpl").write_bytes(small)
    (args.case / "minimal.engine.out").write_bytes(result["engine"][1])
    (args.case / "minimal.engine.err").write_bytes(result["engine"][2])
    (args.case / "minimal.ours.out").write_bytes(result["ours"][1])
    (args.case / "minimal.txt").write_text(cxx_literal(small) + "\n")
    print("%s: %d -> %d bytes: %s" % (why, len(data), len(small), cxx_literal(small)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
