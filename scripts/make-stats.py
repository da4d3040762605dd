#!/usr/bin/env python3
"""Makes the letter and quadgram statistics of the analysis for one language: German from the
fortunes of Debian's fortunes-de (GPL-2+), English from those of Debian's fortunes (BSD; the
pictures of "art" and "ascii-art" left out). Every fifth fortune of each file is held back: the
analysis benchmark enciphers those, so that it never breaks a text the statistics were made from.

Each fortune not held back is counted twice: as the workbench cleans it, and as a telegraph clerk
of 1918 would have written it (a full stop and every other mark between words as X, small numbers
as digits, the common military words shortened), so that telegrams read as their language too. The
telegram counts a tenth as much as the prose: counted alike, an X between words made "GESXRENGT"
read better than "GESPRENGT", and the search put X in place of rare letters; at a tenth the 1918
readings of the archive still gain most of what telegrams gain (p132 -5.26 to -4.84, p217 -5.39
to -4.94). The quadgrams run over A-Z and one symbol for any digit: which digit a cell holds no
statistics can tell, only that a number stands there, so a quadgram's share is divided among the
digits it may hold.

    make-stats.py de > analysis/GermanStats.cpp     the statistics, naming the package's version
    make-stats.py en > analysis/EnglishStats.cpp
    make-stats.py de|en --held-back > FILE          the held-back fortunes, separated by "%" lines
    make-stats.py de|en --check FILE
        exit 0 when the file is what this script makes from the installed package, 1 when it
        is not, 77 when another version of the package (or none) is installed."""
import glob
import math
import os
import re
import subprocess
import sys

LANGUAGES = {
    # language: package, licence, folder, files left out, name in the program
    'de': ('fortunes-de', 'GPL-2+', '/usr/share/games/fortunes/de', (), 'german'),
    'en': ('fortunes', 'BSD', '/usr/share/games/fortunes', ('art.u8', 'ascii-art.u8'), 'english'),
}
SPELLED = {'Ä': 'AE', 'Ö': 'OE', 'Ü': 'UE', 'ä': 'AE', 'ö': 'OE', 'ü': 'UE', 'ß': 'SS'}
KEPT = 40000  # the most frequent quadgrams; every other one scores as unseen
PROSE, TELEGRAM = 10, 1  # what a quadgram of each form counts
DIGIT = 26  # the quadgram symbol of every digit, after A-Z
# Small numbers as the clerks wrote them, and the military words they shortened (cleaned spellings).
NUMBERS = {
    'de': {'ZWEI': '2', 'ZWO': '2', 'DREI': '3', 'VIER': '4', 'FUENF': '5', 'SECHS': '6', 'SIEBEN': '7', 'ACHT': '8',
           'NEUN': '9', 'ZEHN': '10', 'ELF': '11', 'ZWOELF': '12', 'HUNDERT': '100', 'TAUSEND': '1000'},
    'en': {'TWO': '2', 'THREE': '3', 'FOUR': '4', 'FIVE': '5', 'SIX': '6', 'SEVEN': '7', 'EIGHT': '8', 'NINE': '9',
           'TEN': '10', 'ELEVEN': '11', 'TWELVE': '12', 'HUNDRED': '100', 'THOUSAND': '1000'},
}
SHORTENED = {
    'de': {'DIVISION': 'DIV', 'NUMMER': 'NR', 'TELEGRAMM': 'TELEGR', 'FEINDLICH': 'FEINDL', 'FEINDLICHE': 'FEINDL',
           'FEINDLICHEN': 'FEINDL', 'REGIMENT': 'REGT', 'BATAILLON': 'BATL', 'KOMPANIE': 'KOMP', 'GENERAL': 'GEN'},
    'en': {'DIVISION': 'DIV', 'NUMBER': 'NO', 'TELEGRAM': 'TEL', 'REGIMENT': 'REGT', 'BATTALION': 'BN',
           'COMPANY': 'COY', 'GENERAL': 'GEN', 'HEADQUARTERS': 'HQ'},
}


def fortunes(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return [entry for entry in f.read().split('\n%\n') if entry.strip()]


def entries(language):
    """Every fortune of every file, with whether the benchmark holds it back."""
    package, _, folder, left_out, _ = LANGUAGES[language]
    files = sorted(f for f in glob.glob(os.path.join(folder, '*.u8')) if os.path.basename(f) not in left_out)
    if not files:
        sys.exit(package + ' is not installed')
    for path in files:
        for i, entry in enumerate(fortunes(path)):
            yield i % 5 == 0, entry


def installed_version(language):
    try:
        return subprocess.run(['dpkg-query', '-W', '-f=${Version}', LANGUAGES[language][0]], capture_output=True,
                              text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None


def words(text):
    # As the workbench cleans a text for ADFGVX, word by word: letters and digits, umlauts and ß
    # spelled out, the rest dropped.
    out = []
    for word in text.split():
        kept = ''.join(d for c in word for d in SPELLED.get(c, c).upper() if 'A' <= d <= 'Z' or '0' <= d <= '9')
        if kept:
            out.append(kept)
    return out


def cleaned(text):
    return ''.join(words(text))


def telegram(text, language):
    # As a clerk wrote it: every mark between words an X, numbers as digits, the usual words short.
    marked = re.sub(r'[.!?;:,()"\-–—]+', ' X ', text)
    numbers, shortened = NUMBERS[language], SHORTENED[language]
    return ''.join(numbers.get(w, shortened.get(w, w)) for w in words(marked))


def symbol(c):
    return DIGIT if '0' <= c <= '9' else ord(c) - 65


def digits(index):
    # How many digits the quadgram of this index has. Its share is that of each of its numbers, a
    # tenth of the whole per digit: counted as one symbol, ten digits would read ten times likelier
    # than any letter, and a search would make noise a row of numbers.
    return sum(1 for k in range(4) if index // 27 ** k % 27 == DIGIT)


def index(quadgram):
    value = 0
    for c in quadgram:
        value = value * 27 + symbol(c)
    return value


def statistics(language, version):
    package, licence, _, _, name = LANGUAGES[language]
    letters = [0] * 26
    quads = {}
    for held_back, entry in entries(language):
        if held_back:
            continue
        text = cleaned(entry)
        for c in text:
            if 'A' <= c <= 'Z':
                letters[ord(c) - 65] += 1
        for form, weight in ((text, PROSE), (telegram(entry, language), TELEGRAM)):
            for j in range(len(form) - 3):
                q = index(form[j:j + 4])
                quads[q] = quads.get(q, 0) + weight
    out = []
    total = sum(quads.values())
    kept = sorted(quads.items(), key=lambda kv: (-kv[1], kv[0]))[:KEPT]
    kept.sort()
    floor = math.log10(0.01 * PROSE / total)  # a hundredth of one quadgram of prose
    letterTotal = sum(letters)
    out.append(f'// Generated by scripts/make-stats.py from Debian\'s {package} {version} ({licence}): every')
    out.append('// fortune but each fifth, which the benchmark keeps for enciphering, as written and as a telegram.')
    out.append('// Do not edit.')
    out.append('#include "analysis/LanguageStats.h"')
    out.append('')
    out.append('namespace analysis {')
    out.append('')
    out.append('namespace {')
    out.append('')
    out.append('// Share of each letter A-Z in the text, per mille.')
    out.append('const float letterShare[26] = {')
    out.append('    ' + ', '.join(f'{1000 * n / letterTotal:.3f}f' for n in letters) + ',')
    out.append('};')
    out.append('')
    out.append(f'// The {len(kept)} most frequent quadgrams, each by its index over A-Z and any digit (first symbol highest)')
    out.append('// with log10 of its share, in index order.')
    out.append(f'const Quadgram quadgrams[{len(kept)}] = {{')
    for k in range(0, len(kept), 6):
        row = kept[k:k + 6]
        out.append('    ' + ' '.join(f'{{{q}, {math.log10(n / total) - digits(q):.3f}f}},' for q, n in row))
    out.append('};')
    out.append('')
    out.append('} // namespace')
    out.append('')
    out.append(f'const LanguageStats {name}Stats = {{{letterTotal}, {total}, {floor:.4f}f, letterShare, quadgrams, {len(kept)}}};')
    out.append('')
    out.append('} // namespace analysis')
    return '\n'.join(out) + '\n'


def recorded_version(path, package):
    with open(path, encoding='utf-8') as f:
        found = re.search(re.escape(package) + r" (\S+) \(", f.readline())
    return found.group(1) if found else None


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in LANGUAGES:
        sys.exit('usage: make-stats.py de|en [--held-back | --check FILE]')
    language, rest = sys.argv[1], sys.argv[2:]
    package = LANGUAGES[language][0]
    if rest[:1] == ['--held-back']:
        sys.stdout.write('\n%\n'.join(entry for held_back, entry in entries(language) if held_back) + '\n')
        return 0
    if rest[:1] == ['--check']:
        path = rest[1]
        version = installed_version(language)
        if version is None or version != recorded_version(path, package):
            print(f'{path} was counted from {package} {recorded_version(path, package)}, installed: {version}')
            return 77
        with open(path, encoding='utf-8') as f:
            same = f.read() == statistics(language, version)
        print(f'{path}: ' + (f'as counted from {package} {version}' if same else f'differs from what {package} {version} gives'))
        return 0 if same else 1
    version = installed_version(language)
    if version is None:
        sys.exit(package + ' is not installed')
    sys.stdout.write(statistics(language, version))
    return 0


sys.exit(main())
