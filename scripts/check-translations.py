#!/usr/bin/env python3
"""Fails when a translation file lacks a text of the program or leaves one unfinished.

    check-translations.py LUPDATE TS-FILE SOURCE-FOLDER [--plurals-only]

Runs lupdate over every .cpp, .h and .ui file under SOURCE-FOLDER into a copy of TS-FILE, so that
a German text added to the program and not yet in the file shows as a new, unfinished entry,
and lists every entry left unfinished, empty or missing a plural form. With --plurals-only the
file holds the texts with a count (%n) only, as the German file of singular forms does."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, ts_file, folder = sys.argv[1:4]
    plurals_only = sys.argv[4:5] == ['--plurals-only']
    sources = sorted(f for ext in ('cpp', 'h', 'ui') for f in glob.glob(os.path.join(folder, '**', '*.' + ext), recursive=True))
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(ts_file))
        shutil.copy(ts_file, copy)
        listed = os.path.join(scratch, 'sources.lst')
        with open(listed, 'w', encoding='utf-8') as f:
            f.write('\n'.join(sources) + '\n')
        options = ['-pluralonly'] if plurals_only else []
        subprocess.run([lupdate, *options, '-locations', 'none', '-no-obsolete', '@' + listed, '-ts', copy],
                       check=True, capture_output=True)
        faults = []
        for context in ET.parse(copy).getroot():
            name = context.findtext('name')
            for message in context.findall('message'):
                source = message.findtext('source')
                translation = message.find('translation')
                forms = translation.findall('numerusform')
                text = ''.join(f.text or '' for f in forms) if forms else (translation.text or '')
                if translation.get('type') == 'unfinished' or not text.strip() or any(not (f.text or '').strip() for f in forms):
                    faults.append(f'{name}: {source!r}')
    for fault in faults:
        print('untranslated:', fault)
    print(f'{ts_file}: ' + ('every text translated' if not faults else f'{len(faults)} text(s) untranslated'))
    return 1 if faults else 0


sys.exit(main())
