#!/usr/bin/env bash
# Runs every command the README and the manual show (the indented lines that call the program),
# each in a scratch folder holding the files they name, and checks its exit code: 0, or the one
# a trailing "# exit N" gives. So the documents cannot drift from the program.
set -uo pipefail
source_dir="$1"
build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PATH="$build:$PATH" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
unset LANGUAGE LC_ALL LC_MESSAGES
cd "$work"
cp "$source_dir/tests/fixtures/english-three-messages-13-columns.txt" funksprueche.txt
LANG=de_DE.UTF-8 adfgvx-workbench archiv p100 | sed -n '/^Geheimtext:$/{n;p;}' > p100.txt
failed=0 ran=0
for document in "$source_dir/README.md" "$source_dir/docs/manual.md"; do
  # Commands continued over lines with a backslash are joined first.
  while IFS= read -r command; do
    expected=0
    [[ "$command" =~ \#\ exit\ ([0-9]+)[[:space:]]*$ ]] && expected="${BASH_REMATCH[1]}"
    started=$SECONDS
    LANG=de_DE.UTF-8 timeout 3000 bash -c "$command" >/dev/null 2>"$work/err"
    code=$?
    [ -n "${DOCUMENTS_TIMES:-}" ] && echo "$((SECONDS - started)) s: $command"
    ran=$((ran + 1))
    if [ "$code" != "$expected" ]; then
      echo "$(basename "$document"): exit $code, not $expected: $command"
      sed 's/^/    /' "$work/err"
      failed=1
    fi
  done < <(sed -e ':a' -e '/\\$/N; s/\\\n[[:space:]]*/ /; ta' "$document" | grep -E '^    (adfgvx-workbench |echo .*\| *adfgvx-workbench )' | sed 's/^    //')
done
[ "$ran" -gt 10 ] || { echo "only $ran commands found in the documents"; exit 1; }
[ "$failed" = 0 ] && echo "$ran commands of the documents: as documented"
exit "$failed"
