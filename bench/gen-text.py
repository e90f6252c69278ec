#!/usr/bin/env python3
"""Deterministic benchmark texts: Zipf-distributed words, Persian or English.

    gen-text.py text  --lang fa|en --words N --out FILE
    gen-text.py lists --lang fa|en --entries N --remove FILE --ignore FILE

The same arguments always give the same bytes (a seeded Mersenne Twister and
a vocabulary built from it), so results from different runs compare. Texts are
UTF-8 without a mark, lines of 8 to 20 words separated by LF; the list files
carry a UTF-8 mark so that any reader takes them as UTF-8.

Persian words use the Arabic script with U+200C (zero-width non-joiner) inside
many of them (prefix mi-, plural -ha), and Arabic-script punctuation (U+060C,
U+061B, U+061F, guillemets) sticks to the words as in real prose. No word
holds a double quotation mark or a control character, so a plain whitespace
split finds the same words as the program's own split.
"""

import argparse
import bisect
import itertools
import random
import sys

ZWNJ = "\u200c"
VOCABULARY_SIZE = 250_000
ZIPF_EXPONENT = 1.0

FA_COMMON = (
    "و در به از که این را با است آن برای می‌شود یک تا های هم خود بر شده شد "
    "کرد نیز ما او کند بود باید شود دارد می‌کند وی ها دیگر پس اما یا هر "
    "همه کار سال ایران کشور می‌توان اگر چه بین چند جمهوری روز مردم دولت "
    "کتاب‌ها خانه زبان فارسی ادبیات شعر سخن"
).split()
FA_LETTERS = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"
FA_PREFIXES = ("می", "نمی", "بی")
FA_SUFFIXES = ("ها", "های", "ای", "تر", "ترین")
FA_PUNCT = (("\u060c", 0.06), ("\u061b", 0.01), ("\u061f", 0.01), (".", 0.02))

EN_COMMON = (
    "the of and to a in is that it was for on are as with his they at be "
    "this from have or by one had not but what all were when we there can an "
    "your which their said if do will each about how up out them then she "
    "many some so these would other into has more her two like him see time "
    "could no make than first been its who now people my made over did down "
    "only way find use may water long little very after words called just "
    "where most know don't it's"
).split()
EN_ONSETS = ("b", "c", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "w",
             "br", "ch", "cl", "dr", "fl", "gr", "pl", "pr", "sh", "st", "str", "th", "tr")
EN_VOWELS = ("a", "e", "i", "o", "u", "ea", "ou", "ai", "ie", "oo")
EN_CODAS = ("", "", "n", "r", "s", "t", "l", "nd", "st", "ng", "ck", "rt", "m")
EN_PUNCT = ((",", 0.05), (".", 0.04), (";", 0.005), ("?", 0.005))


def persian_word(rng, rank):
    # Frequent words are short (the law of abbreviation), rare ones longer.
    length = 2 + min(6, int(rng.random() * 3 + rank.bit_length() / 4))
    stem = "".join(rng.choice(FA_LETTERS) for _ in range(length))
    roll = rng.random()
    if roll < 0.10:
        return rng.choice(FA_PREFIXES) + ZWNJ + stem
    if roll < 0.22:
        return stem + ZWNJ + rng.choice(FA_SUFFIXES)
    return stem


def english_word(rng, rank):
    syllables = 1 + min(3, int(rng.random() * 2 + rank.bit_length() / 6))
    word = "".join(rng.choice(EN_ONSETS) + rng.choice(EN_VOWELS) + rng.choice(EN_CODAS)
                   for _ in range(syllables))
    roll = rng.random()
    if roll < 0.05:
        word = word.capitalize()
    elif roll < 0.08:
        word += "'s"
    return word


def vocabulary(lang):
    rng = random.Random(f"lexomander-vocabulary-{lang}")
    common, make = (FA_COMMON, persian_word) if lang == "fa" else (EN_COMMON, english_word)
    words = list(dict.fromkeys(common))
    seen = set(words)
    while len(words) < VOCABULARY_SIZE:
        word = make(rng, len(words))
        if word not in seen:
            seen.add(word)
            words.append(word)
    return words


def zipf_weights(n):
    return list(itertools.accumulate(1.0 / (rank ** ZIPF_EXPONENT) for rank in range(1, n + 1)))


def write_text(lang, count, out):
    words = vocabulary(lang)
    cumulative = zipf_weights(len(words))
    total = cumulative[-1]
    rng = random.Random(f"lexomander-text-{lang}-{count}")
    punct = FA_PUNCT if lang == "fa" else EN_PUNCT
    punct_marks = [p for p, _ in punct]
    punct_edges = list(itertools.accumulate(w for _, w in punct))
    open_quote, close_quote = ("\u00ab", "\u00bb") if lang == "fa" else ("(", ")")

    written = 0
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        while written < count:
            chunk = min(100_000, count - written)
            picks = [words[min(bisect.bisect_left(cumulative, rng.random() * total), len(words) - 1)]
                     for _ in range(chunk)]
            line = []
            line_length = rng.randint(8, 20)
            quoting = False
            for word in picks:
                roll = rng.random()
                if not quoting and roll < 0.004:
                    word = open_quote + word
                    quoting = True
                elif quoting and roll < 0.15:
                    word = word + close_quote
                    quoting = False
                else:
                    i = bisect.bisect_right(punct_edges, rng.random())
                    if i < len(punct_marks):
                        word += punct_marks[i]
                line.append(word)
                if len(line) == line_length:
                    f.write(" ".join(line))
                    f.write("\n")
                    line = []
                    line_length = rng.randint(8, 20)
            if line:
                f.write(" ".join(line))
                f.write("\n")
            written += chunk


def write_lists(lang, entries, remove_out, ignore_out):
    words = vocabulary(lang)
    rng = random.Random(f"lexomander-lists-{lang}-{entries}")
    punct = [p for p, _ in (FA_PUNCT if lang == "fa" else EN_PUNCT)]
    # Remove list: the punctuation that sticks to words, then mid-frequency
    # words and a few affixes, cut out as substrings wherever they occur.
    remove = punct + (["\u00ab", "\u00bb", ZWNJ + "ها"] if lang == "fa" else ["(", ")", "'s"])
    remove += rng.sample(words[50:5000], entries - len(remove))
    # Ignore list: stop words alone, and three-word phrases of them, which is
    # what a phrase of size 3 is tested against.
    half = entries // 2
    ignore = words[:half]
    while len(ignore) < entries:
        ignore.append(" ".join(rng.choice(words[:12]) for _ in range(3)))
    for path, items in ((remove_out, remove[:entries]), (ignore_out, ignore)):
        with open(path, "w", encoding="utf-8-sig", newline="") as f:
            f.write("".join(item + "\r\n" for item in items))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    text = sub.add_parser("text")
    text.add_argument("--lang", choices=("fa", "en"), required=True)
    text.add_argument("--words", type=int, required=True)
    text.add_argument("--out", required=True)
    lists = sub.add_parser("lists")
    lists.add_argument("--lang", choices=("fa", "en"), required=True)
    lists.add_argument("--entries", type=int, default=100)
    lists.add_argument("--remove", required=True)
    lists.add_argument("--ignore", required=True)
    args = parser.parse_args()
    if args.command == "text":
        write_text(args.lang, args.words, args.out)
    else:
        write_lists(args.lang, args.entries, args.remove, args.ignore)
    return 0


if __name__ == "__main__":
    sys.exit(main())
