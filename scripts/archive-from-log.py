#!/usr/bin/env python3
"""Turns the public data set of Childs's intercept log (records.json, keys.json) and the list of
2017 (traffic.json) into the program's own archive file, app/support/archive/traffic-1918.json.

Run by hand when the data set changes:
    python3 scripts/archive-from-log.py ../shared/archive-1918 app/support/archive/traffic-1918.json
The program reads only the file this writes; it never reads the data set itself."""

import datetime
import json
import re
import sys

# The keys by the names the archive gives them, with their period and who recovered them.
SOURCES = {
    'lasry': ('Lasry, Niebel, Kopal und Wacker 2017', 'Lasry, Niebel, Kopal and Wacker 2017'),
    'childs': ('J. Rives Childs 1918', 'J. Rives Childs 1918'),
    'childs_history': ('J. Rives Childs, Geschichte von 1919', 'J. Rives Childs, history of 1919'),
    'project': ('creilly11235/adfgvx-1918, Oktober 2026', 'creilly11235/adfgvx-1918, October 2026'),
    'chi': ('G. Lasry 2017 (nur die Transposition)', 'G. Lasry 2017 (the transposition only)'),
}
KEYS = {  # data set's id: (name, period de, period en, source)
    'sep19': ('Sep19-21', '19. bis 21. September 1918', '19 to 21 September 1918', 'lasry'),
    'oct04': ('Oct4-6', '4. bis 6. Oktober 1918', '4 to 6 October 1918', 'lasry'),
    'oct28': ('Oct28-31', '28. bis 31. Oktober 1918', '28 to 31 October 1918', 'lasry'),
    'nov01': ('Nov1-3', '1. bis 3. November 1918', '1 to 3 November 1918', 'lasry'),
    'nov04': ('Nov4-6', '4. bis 6. November 1918', '4 to 6 November 1918', 'lasry'),
    'nov07': ('Nov7-9', '7. bis 9. November 1918', '7 to 9 November 1918', 'lasry'),
    'nov10': ('Nov10-12', '10. bis 12. November 1918', '10 to 12 November 1918', 'lasry'),
    'nov13_20': ('Nov13-15a', '13. bis 15. November 1918 (20 Spalten)', '13 to 15 November 1918 (20 columns)', 'lasry'),
    'nov13_16': ('Nov13-15b', '13. bis 15. November 1918 (16 Spalten)', '13 to 15 November 1918 (16 columns)', 'lasry'),
    'nov16': ('Nov16-18', '16. bis 18. November 1918', '16 to 18 November 1918', 'lasry'),
    'nov19': ('Nov19-21', '19. bis 21. November 1918', '19 to 21 November 1918', 'lasry'),
    'nov22': ('Nov22-24', '22. bis 24. November 1918', '22 to 24 November 1918', 'lasry'),
    'nov25': ('Nov25-28', '25. bis 28. November 1918', '25 to 28 November 1918', 'lasry'),
    'nov28': ('Nov28-Dec1', '28. November bis 1. Dezember 1918', '28 November to 1 December 1918', 'lasry'),
    'childs_jul18': ('Jul18', '18. Juli 1918 (vom britischen Chiffrierbüro, Blatt vom 27. August)',
                     '18 July 1918 (from the British Cipher Bureau, sheet of 27 August)', 'childs'),
    'childs_jul22': ('Jul22', '22. Juli 1918, NKJ und KOW an LP (erste Notiz, 15. August)',
                     '22 July 1918, NKJ and KOW to LP (first note, 15 August)', 'childs'),
    'childs_aug03': ('Aug3', '3. August 1918, Saloniki (vom britischen Kriegsministerium, Blatt vom 2. September)',
                     '3 August 1918, Salonika (from the British War Office, sheet of 2 September)', 'childs'),
    'childs_aug08': ('Aug8-9', '8. und 9. August 1918, Berlin an Konstantinopel',
                     '8 and 9 August 1918, Berlin to Constantinople', 'childs'),
    'childs_aug20': ('Aug20', '20. August 1918 (dasselbe Blatt)', '20 August 1918 (the same sheet)', 'childs'),
    'dec09_history': ('TRUPPENVERSCHIEBUNG', '9. Dezember 1918 (Keyword TRUPPENVERSCHIEBUNG)',
                      '9 December 1918 (keyword TRUPPENVERSCHIEBUNG)', 'childs_history'),
    'ours_nov07_18col': ('FKR-CGH', '7. bis 9. November 1918 (nur das Paar von Seite 153)',
                         '7 to 9 November 1918 (the pair of page 153 only)', 'project'),
}
CHI = ('CHI-13Nov', '13. November 1918 (Rufzeichen CHI)', '13 November 1918 (call sign CHI)', 'chi')

# Each message of the 2017 list and the entry of the log that holds the same intercept (the
# closest transcription on the same page of the log, checked by eye).
LIST_2017 = {
    'p73': 'p076A', 'p100': 'p103A', 'p105': 'p108BB', 'p109': 'p112D', 'p132': 'p135B', 'p146': 'p149B',
    'p152': 'p155E', 'p153a': 'p156C3', 'p153b': 'p156C6', 'p158': 'p161D', 'p164a': 'p167A', 'p164b': 'p167A5',
    'p170': 'p173A', 'p171': 'p174A1', 'p176a': 'p179A', 'p176b': 'p179B1', 'p215': 'p218C', 'p187': 'p190A1',
    'p187b': 'p190A', 'p189': 'p192A', 'p198': 'p201D', 'p217': 'p220C.2',
}
NOTES_2017 = {
    'p152': ('dieselbe Aufnahme wie p189 (gemeldet im Oktober 2026)', 'the same intercept as p189 (reported in October 2026)'),
    'p189': ('dieselbe Aufnahme wie p152 (gemeldet im Oktober 2026)', 'the same intercept as p152 (reported in October 2026)'),
    'p153a': ('gelesen im Oktober 2026 (creilly11235/adfgvx-1918) unter einem neuen Schlüssel von 18 Spalten, gefunden aus '
              'den Teilen 5 und 6 allein; 12 Felder des Quadrats bleiben unbekannt',
              'read in October 2026 (creilly11235/adfgvx-1918) under a new 18-column key found from parts 5 and 6 alone; '
              '12 cells of the square stay unknown'),
    'p153b': ('gelesen im Oktober 2026 mit Teil 5 (drei Gruppen verloren; 15 Buchstaben verloren je ein Symbol, 12 aus den '
              'Wörtern ringsum ergänzt, 3 offen; zwei Symbole des Protokolls berichtigt, A statt X)',
              'read in October 2026 with part 5 (three groups lost; 15 letters each lost one symbol, 12 filled from the words '
              'around them, 3 open; two symbols of the log corrected, A for X)'),
    'p158': ('ein Eintrag des Protokolls, der die Symbole zweier anderer verbindet (Oktober 2026)',
             'a log entry that joins the symbols of two others (October 2026)'),
    'p176b': ('gelesen im Oktober 2026 („2305“): der Kopf nennt 240 Symbole, 220 kamen an; vier Gruppen als ein Block nach '
              'Symbol 160 verloren, die halb verlorenen Buchstaben durch dynamische Programmierung über ihre sechs Kandidaten '
              'ergänzt',
              'read in October 2026 ("2305"): the heading says 240 symbols, 220 were received; four groups lost as one block '
              'after symbol 160, the half-lost letters filled by a dynamic program over their six candidates'),
}

SOURCES_TEXT = (
    'Das Funkprotokoll von J. Rives Childs, September bis Dezember 1918: deutsche ADFGVX-Funksprüche, vor allem der '
    'Ostfront, wie Childs sie abschrieb (Anhang B seines Buches, Aegean Park Press 2000), als öffentlicher Datensatz '
    'creilly11235/adfgvx-1918 vom Oktober 2026 (MIT-Lizenz, Hinweis unten). Die Periodenschlüssel fanden G. Lasry, '
    'I. Niebel, N. Kopal und A. Wacker (Deciphering ADFGVX messages from the Eastern Front of World War I, Cryptologia '
    '41(2), 2017); fünf Schlüssel sind von Childs, einer aus seiner Geschichte von 1919, einer wurde 2026 gefunden; den '
    'CHI-Schlüssel vom 13. November fand G. Lasry 2017 (nur die Transposition). Die 22 Funksprüche, die Klaus Schmeh '
    '2017 als ungelöst veröffentlichte, sind als „Liste 2017“ markiert, mit ihrer eigenen Abschrift und ihrem Stand von '
    'heute. Lesarten wie veröffentlicht; die Anmerkungen des Datensatzes stehen in seiner Sprache, Englisch. Historische '
    'Tatsachen aus öffentlichen Abschriften; jede Verwendung an einer zweiten Abschrift prüfen.',
    "J. Rives Childs's intercept log, September to December 1918: German ADFGVX radio messages, mostly of the Eastern "
    'Front, as Childs transcribed them (Appendix B of his book, Aegean Park Press 2000), as the public data set '
    'creilly11235/adfgvx-1918 of October 2026 (MIT licence, notice below). The period keys were recovered by G. Lasry, '
    'I. Niebel, N. Kopal and A. Wacker (Deciphering ADFGVX messages from the Eastern Front of World War I, Cryptologia '
    "41(2), 2017); five keys are Childs's, one from his history of 1919, one was found in 2026; the CHI key of 13 "
    'November was recovered by G. Lasry in 2017 (the transposition only). The 22 messages Klaus Schmeh published as '
    'unsolved in 2017 are marked "list of 2017", with their own transcription and their state as of now. Readings as '
    "published; the data set's remarks stand in its language, English. Historical facts compiled from public "
    'transcriptions; check any use against a second transcription.')

CONVENTIONS = [
    (('Geheimtext', 'ciphertext'),
     ('wie abgeschrieben, in Fünfergruppen: „-“ (im Protokoll) sowie „–“ und „—“ (in der Liste 2017) für Symbole oder '
      'Gruppen, die nicht zu lesen waren oder verloren gingen, „?“ für ein unlesbares Symbol; „(…)“ und „{…}“ für '
      'Gruppen, die der Funker als wiederholt kennzeichnete; ein Kleinbuchstabe steht so in der Abschrift',
      "as transcribed, in groups of five: '-' (in the log) and '–' and '—' (in the list of 2017) for symbols or groups "
      "that could not be read or were lost, '?' for an unread symbol; '(…)' and '{…}' for groups the operator flagged "
      'as repeated; a lower-case letter is as printed')),
    (('Kopf', 'heading'),
     ('der Kopf des Funkspruchs wie im Protokoll: Buchstabe der Nachricht, Rufzeichen (von „v“ an), Uhrzeit und Tag; '
      'die Abschrift des Datensatzes ist maschinell gelesen und nicht berichtigt',
      "the message's heading as in the log: the message's letter, call signs (to 'v' from), time and day; the data "
      "set's transcription is machine-read and not corrected")),
    (('angekündigt', 'announced'),
     ('die Zahl der Symbole, die der Kopf nennt; weicht sie von der Zahl der empfangenen ab, ging etwas verloren oder '
      'kam dazu',
      'the number of symbols the heading announces; where it differs from the number received, something was lost or '
      'added')),
    (('Schlüssel', 'key'),
     ('die Transposition als Rangzahlen der Spalten (die Spalte mit Rang 1 wird zuerst ausgelesen), das Quadrat als '
      '36 Zeichen Zeile für Zeile über A D F G V X, „?“ für ein unbekanntes Feld',
      'the transposition as the ranks of the columns (the column of rank 1 is read out first), the square as 36 '
      "characters row by row over A D F G V X, '?' for a cell not known")),
    (('Lesart', 'reading'),
     ('der Klartext wie veröffentlicht, X als Punkt der Schreiber; im Protokoll „-“ für einen nicht gelesenen Buchstaben '
      'und „#“ für ein Feld mit einer Ziffer; die Entschlüsselung weicht ab, wo Schreiber oder Funk Fehler machten',
      "the plaintext as published, X as the clerks' full stop; in the log '-' for a letter not read and '#' for a cell "
      'holding a digit; the decryption differs where the clerk or the radio made errors')),
    (('Stand', 'state'),
     ('gelesen wie abgeschrieben, gelesen nach einer Reparatur (Symbole eingefügt, entfernt oder ergänzt), teilweise '
      'gelesen, nicht gelesen (der Schlüssel ist bekannt) oder kein Schlüssel bekannt',
      'read as transcribed, read after a repair (symbols put in, taken out or filled), partly read, not read (the key '
      'is known) or no key known')),
]

# How the data set says an entry was read, in the program's words.
HOW = [
    (r'period key, as transcribed', 'as-transcribed'),
    (r'period key, length repaired', 'length-repaired'),
    (r'known-key repair \((\d+) edits\)', 'repaired'),
    (r'known-key fill of unread symbols', 'filled'),
    (r'known-key fill on a page image re-read', 're-read'),
    (r'known-key repair attempt, text withheld', 'withheld'),
    (r'new reading, see README.*', 'new-2026'),
    (r'not read', 'not-read'),
]

SYMBOLS = 'ADFGVX'
MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
          'November', 'December']


def iso_date(text):
    m = re.fullmatch(r'(\d+|\?) (\w+) (\d{4})', text)
    month = MONTHS.index(m.group(2)) + 1
    if m.group(1) == '?':
        return '%s-%02d' % (m.group(3), month)
    return datetime.date(int(m.group(3)), month, int(m.group(1))).isoformat()


def name_of(record):
    """The entry's name by the page of the log as Childs numbered it, as the list of 2017 does."""
    digits = re.match(r'p(\d+)(.*)', record['id'])
    page = record['childs_page']
    for cut in range(len(digits.group(1)), 0, -1):
        if int(digits.group(1)[:cut]) == page + 3:
            return 'p%d%s' % (page, digits.group(1)[cut:] + digits.group(2))
    raise SystemExit('no page in ' + record['id'])


def how_of(method):
    for pattern, how in HOW:
        m = re.fullmatch(pattern, method)
        if m:
            return how, int(m.group(1)) if m.groups() else None
    raise SystemExit('unknown method ' + method)


def merged_square(ours, theirs):
    """A cell known to either source, and never two different letters for one cell."""
    if ours is None:
        return theirs
    if theirs is None:
        return ours
    cells = []
    for a, b in zip(ours, theirs):
        if a != '?' and b != '?' and a != b:
            raise SystemExit('the squares disagree: %s %s' % (ours, theirs))
        cells.append(b if a == '?' else a)
    return ''.join(cells)


def fill_from_list(entry, listed):
    """What the list of 2017 and its readers know of an entry the log's data set leaves unread."""
    if entry['key'] is None and listed['key'] is not None:
        entry['key'] = listed['key']
        entry['how'] = 'list-2017-read' if listed['status'] == 'read' else 'list-2017-partly'
    if entry['reading'] is None and listed['reading'] is not None:
        entry['reading'] = listed['reading']
        if entry['how'] in ('withheld', 'not-read'):
            entry['how'] = 'list-2017-read' if listed['status'] == 'read' else 'list-2017-partly'


def deciphered(ciphertext, key):
    """The letters a transcription gives under a key, one symbol for each mark, '-' for a letter not known."""
    symbols = [c for c in ciphertext if c in 'ADFGVX-?\u2013\u2014']
    ranks = key['ranks']
    width, count = len(ranks), len(symbols)
    rows, rest = divmod(count, width)
    lengths = [rows + (1 if c < rest else 0) for c in range(width)]
    columns, at = [None] * width, 0
    for c in sorted(range(width), key=lambda c: ranks[c]):
        columns[c] = symbols[at:at + lengths[c]]
        at += lengths[c]
    pairs = [columns[c][r] for r in range(rows + 1) for c in range(width) if r < lengths[c]]
    letters = ''
    for a, b in zip(pairs[0::2], pairs[1::2]):
        cell = key['square'][SYMBOLS.index(a) * 6 + SYMBOLS.index(b)] if a in SYMBOLS and b in SYMBOLS else '-'
        letters += cell
    return letters


def reads_as_transcribed(message, key):
    if not key or not key['square'] or not message['reading'] or '(' in message['ciphertext']:
        return False
    reading = ''.join(c for c in message['reading'] if c.isalnum())
    letters = deciphered(message['ciphertext'], key)
    return len(letters) == len(reading) and all(a == b or a in '-?' for a, b in zip(letters, reading))


def entry_of_2017(m, entry, keys):
    """A message of the list of 2017 with its own transcription, beside the log's entry of the same intercept."""
    key = keys.get(m['key']) if m['key'] else None
    if m['status'] == 'open':
        how = 'not-read'
    elif reads_as_transcribed(m, key):
        how = 'as-transcribed'
    elif entry['how'] == 'new-2026':
        how = 'new-2026'
    else:
        how = 'list-2017-read' if m['status'] == 'read' else 'list-2017-partly'
    note = NOTES_2017.get(m['id'])
    return {'id': m['id'], 'name': m['id'], 'page': entry['page'], 'date': entry['date'], 'heading': entry['heading'],
            'part': entry['part'], 'announced': entry['announced'], 'ciphertext': m['ciphertext'], 'key': m['key'],
            'how': how, 'edits': None, 'reading': m['reading'], 'list2017': True, 'sameAs': entry['name'],
            'note2017': {'de': note[0], 'en': note[1]} if note else None}


def main(shared, out):
    records = json.load(open(shared + '/log/records.json', encoding='utf-8'))
    log_keys = json.load(open(shared + '/log/keys.json', encoding='utf-8'))
    listed = json.load(open(shared + '/traffic.json', encoding='utf-8'))
    ours = listed['keys']

    keys, key_name = [], {}
    for k in log_keys:
        name, de, en, source = KEYS[k['id']]
        key_name[k['id']] = name
        square = merged_square(ours[name][1] if name in ours else None, k['square'])
        keys.append({'name': name, 'period': {'de': de, 'en': en},
                     'source': dict(zip(('de', 'en'), SOURCES[source])), 'ranks': k['transposition'],
                     'square': square})
        if name in ours and ours[name][0] != k['transposition']:
            raise SystemExit('the transpositions disagree for ' + name)
    name, de, en, source = CHI
    key_name['chi_2017_comments'] = name
    keys.append({'name': name, 'period': {'de': de, 'en': en}, 'source': dict(zip(('de', 'en'), SOURCES[source])),
                 'ranks': ours[name][0], 'square': ours[name][1]})

    by_id = {r['id']: r for r in records}
    listed_as = {entry: list_id for list_id, entry in LIST_2017.items()}
    messages_2017 = {m['id']: m for m in listed['messages']}
    keys_by_name = {k['name']: k for k in keys}
    entries = []
    for r in records:
        how, edits = how_of(r['method'])
        entry = {
            'id': r['id'], 'name': name_of(r), 'page': r['childs_page'], 'date': iso_date(r['date']),
            'heading': r['header'] or '', 'part': r['part'], 'announced': r['count_in_log'],
            'ciphertext': r['ciphertext'], 'key': key_name.get(r['key']), 'how': how, 'edits': edits,
            'reading': r['plaintext'], 'confidence': r['confidence'], 'credit': r['credit'], 'note': r['note'],
        }
        entries.append(entry)
        if r['id'] in listed_as:
            m = messages_2017[listed_as[r['id']]]
            if int(m['childs_page']) != r['childs_page']:
                raise SystemExit('not on its page: ' + m['id'])
            fill_from_list(entry, m)
            entry['sameAs'] = m['id']
            entries.append(entry_of_2017(m, entry, keys_by_name))
    if len({e['name'] for e in entries}) != len(entries):
        raise SystemExit('two entries of one name')

    notice = open(shared + '/log/README.md', encoding='utf-8').read()
    notice = notice[notice.index('MIT License'):].strip()
    archive = {
        'sources': {'de': SOURCES_TEXT[0], 'en': SOURCES_TEXT[1]}, 'notice': notice,
        'conventions': [{'name': {'de': n[0], 'en': n[1]}, 'meaning': {'de': t[0], 'en': t[1]}} for n, t in CONVENTIONS],
        'keys': keys, 'entries': entries,
    }
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(archive, f, ensure_ascii=False, indent=0, separators=(',', ':'))
        f.write('\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
