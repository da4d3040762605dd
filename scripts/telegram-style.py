#!/usr/bin/env python3
"""Rewrites the prose paragraphs of the German Debian Reference as a telegraph clerk of 1918 wrote:
sentence ends and other marks as X, articles left out, numbers as digits, the usual words shortened.
The analysis benchmark breaks these as telegrams from a source its statistics never saw (the
statistics count the fortunes, and their telegram form by rules of their own).

    telegram-style.py > FILE    paragraphs separated by "%" lines, as make-stats.py --held-back writes
"""
import gzip
import re
import sys

SOURCE = '/usr/share/debian-reference/debian-reference.de.txt.gz'
ARTICLES = {'der', 'die', 'das', 'den', 'dem', 'des', 'ein', 'eine', 'einen', 'einem', 'einer', 'eines'}
NUMBERS = {'null': '0', 'eins': '1', 'zwei': '2', 'drei': '3', 'vier': '4', 'fünf': '5', 'sechs': '6', 'sieben': '7',
           'acht': '8', 'neun': '9', 'zehn': '10', 'zwölf': '12', 'zwanzig': '20', 'hundert': '100'}
SHORT = {'nummer': 'NR', 'beziehungsweise': 'BZW', 'zum beispiel': 'ZB', 'und so weiter': 'USW', 'telegramm': 'TELEGR',
         'abteilung': 'ABT', 'division': 'DIV', 'kommando': 'KDO', 'befehl': 'BEF', 'verbindung': 'VERBDG',
         'meldung': 'MELDG', 'nachricht': 'NACHR', 'verwaltung': 'VERW', 'system': 'SYST'}


def paragraphs():
    with gzip.open(SOURCE, 'rt', encoding='utf-8', errors='replace') as f:
        text = f.read()
    for paragraph in text.split('\n\n'):
        others = sum(1 for c in paragraph if not (c.isalpha() or c in ' \n,.'))
        if len(paragraph) >= 200 and others * 50 <= len(paragraph) and '|' not in paragraph:
            yield ' '.join(paragraph.split())


def telegram(paragraph):
    text = paragraph
    for long, short in SHORT.items():
        text = re.sub(r'\b' + long + r'\b', short, text, flags=re.IGNORECASE)
    text = re.sub(r'[.!?;:,()"\-–—]+', ' X ', text)
    out = []
    for word in text.split():
        low = word.lower()
        if low in ARTICLES or (word == 'X' and out[-1:] == ['X']):
            continue
        out.append(NUMBERS.get(low, word))
    return ' '.join(out).upper()


def main():
    try:
        sys.stdout.write('\n%\n'.join(telegram(p) for p in paragraphs()) + '\n')
    except OSError as error:
        sys.exit(f'{SOURCE}: {error.strerror} (install debian-reference-de)')
    return 0


sys.exit(main())
