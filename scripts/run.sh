#!/usr/bin/env bash
# Installs what is missing, builds the program alone (the tests are built by scripts/test.sh), and
# starts the workbench.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_TARGET=adfgvx-workbench bash scripts/build.sh
exec build/adfgvx-workbench
