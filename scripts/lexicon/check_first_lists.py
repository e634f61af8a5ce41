#!/usr/bin/env python3
"""Prints the word lists the tachistoscope shows when it opens, for a number of seeded shuffles.

The screen shuffles the whole word table (for n from its length down to 3: swap item n-1 with a uniformly
drawn item 0..n-1) and shows the first 10 words, unfiltered. Reading these lists is the quickest way to see
what a child may meet first; the shuffles carry on from one another as the screen's do.

    scripts/lexicon/check_first_lists.py [--shuffles 20] [--words 10] [--seed 1]
"""

import argparse
import random
from pathlib import Path

TABLE = Path(__file__).resolve().parents[2] / "assets" / "tables" / "Tabella.txt"


def shuffle(rows, rng, lowest=3):
    n = len(rows)
    while n >= lowest:
        k = rng.randrange(n)
        rows[k], rows[n - 1] = rows[n - 1], rows[k]
        n -= 1


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--shuffles", type=int, default=20)
    ap.add_argument("--words", type=int, default=10)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    lines = TABLE.read_text(encoding="utf-8").splitlines()[1:]
    words = [line.split("|")[3] for line in lines]
    rng = random.Random(args.seed)
    for i in range(args.shuffles):
        shuffle(words, rng)
        print(f"{i + 1:2}: {', '.join(words[:args.words])}")


if __name__ == "__main__":
    main()
