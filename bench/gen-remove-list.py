#!/usr/bin/env python3
"""A long remove list for the benchmark, the way a user's list grows.

    gen-remove-list.py --lang fa|en --entries N --out FILE

Mostly made-up words of the language's shape that occur nowhere in the
benchmark texts (longer than the texts' words, and never one of them), with
the short remove list of gen-text.py spread through it: punctuation and
words that do occur, so that some phrases are cut. The same arguments always
give the same bytes. UTF-8 with a mark, CR LF line ends.
"""

import argparse
import importlib.machinery
import os
import random
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))


def gen_text():
    loader = importlib.machinery.SourceFileLoader("gen_text", os.path.join(HERE, "gen-text.py"))
    module = types.ModuleType("gen_text")
    module.__file__ = loader.path
    loader.exec_module(module)
    return module


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lang", choices=("fa", "en"), required=True)
    parser.add_argument("--entries", type=int, required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    g = gen_text()
    with tempfile.TemporaryDirectory() as scratch:
        short_remove = os.path.join(scratch, "remove")
        g.write_lists(args.lang, 100, short_remove, os.path.join(scratch, "ignore"))
        with open(short_remove, encoding="utf-8-sig") as f:
            occurring = [line for line in f.read().split("\r\n") if line]

    known = set(g.vocabulary(args.lang))
    make = g.persian_word if args.lang == "fa" else g.english_word
    rng = random.Random(f"lexomander-remove-list-{args.lang}-{args.entries}")
    entries = []
    seen = set()
    while len(entries) < args.entries - len(occurring):
        # A rank far beyond the vocabulary gives the longest shapes.
        word = make(rng, 1 << 22)
        if word not in known and word not in seen:
            seen.add(word)
            entries.append(word)
    for word in occurring:
        entries.insert(rng.randrange(len(entries) + 1), word)
    with open(args.out, "w", encoding="utf-8-sig", newline="") as f:
        f.write("".join(entry + "\r\n" for entry in entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
