#!/usr/bin/env python3
"""Writes assets/lessico/FormeParole.txt, the Italian word forms the sentence corrector knows.

One lower-case word form per line, every form of a word (plurals, feminines, verb forms: "pomeriggi",
"gioca"), in code-point order so the app can search the file as it is. The sentence corrector uses it to
tell a changed word that is still a real word ("pomeriggio" missing its last letter is "pomeriggi"): such a
change is no error a child can find, and the generator draws another. The forms are Debian's witalian
list (apt-get install witalian), words of plain and accented Italian letters only; proper names (with a
capital) and forms with an apostrophe are left out.
Run: python3 scripts/content/forme_parole.py [--witalian /usr/share/dict/italian]
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "lessico", "FormeParole.txt")
LETTERE = re.compile(r"^[a-zàèéìíòóùú]+$")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--witalian", default="/usr/share/dict/italian")
    args = ap.parse_args()
    with open(args.witalian, encoding="utf-8") as f:
        forme = sorted({w.strip() for w in f if LETTERE.match(w.strip())})
    if len(forme) < 100000:
        sys.exit(f"forme_parole: only {len(forme)} forms in {args.witalian}")
    for attesa in ("pomeriggi", "gioca", "casa", "hanno"):
        if attesa not in forme:
            sys.exit(f"forme_parole: {attesa!r} missing from {args.witalian}")
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(forme) + "\n")
    print(f"{OUT}: {len(forme)} forms")


if __name__ == "__main__":
    main()
