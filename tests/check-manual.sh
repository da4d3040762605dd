#!/usr/bin/env bash
# The manual pages made at build time render without a warning, name every job in both languages
# and every option of a job as its --help does; the bash completion completes jobs and options.
set -euo pipefail
build="$1"
program="$build/adfgvx-workbench"
for page in "$build/man/de/adfgvx-workbench.1" "$build/man/en/adfgvx-workbench.1"; do
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
  for job in verschluesseln encipher entschluesseln decipher reparieren repair analysieren analyze \
             uebungsblaetter worksheets pruefen check archiv archive; do
    grep -qi "$job" "$page" || { echo "$page: no $job"; exit 1; }
  done
done
# Each option the German help of a job lists is in the German page.
for job in verschluesseln entschluesseln reparieren analysieren uebungsblaetter pruefen archiv; do
  for option in $(LANG=de_DE.UTF-8 XDG_CONFIG_HOME="$(mktemp -d)" "$program" "$job" --help | grep -o '^  --[a-z0-9-]*' | grep -v -- '--help'); do
    grep -q -- "\\\\fB$(echo "$option" | sed 's/-/\\\\-/g')\\\\fR" "$build/man/de/adfgvx-workbench.1" \
      || { echo "the manual lacks $option of $job"; exit 1; }
  done
done
completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _adfgvx_workbench; echo "${COMPREPLY[*]}"' \
    _ "$build/adfgvx-workbench.bash" "$@"
}
[[ " $(completions adfgvx-workbench entsch) " == *" entschluesseln "* ]] || { echo "no job completed"; exit 1; }
[[ " $(completions adfgvx-workbench decipher --squ) " == *" --square "* ]] || { echo "no option completed"; exit 1; }
[[ " $(completions adfgvx-workbench archiv --lis) " == *" --liste-2017 "* ]] || { echo "no archive option completed"; exit 1; }
[[ " $(completions adfgvx-workbench verschluesseln --anz) " != *"--anzahl"* ]] || { echo "another job's option completed"; exit 1; }
echo "manual and completion: fine"
