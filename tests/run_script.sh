#!/usr/bin/env bash
# Runs one automation script in a fresh data folder: run_script.sh GAME SCRIPT DATA_DIR
set -eu
rm -rf "$3"
mkdir -p "$3"
exec "$1" --headless --data-dir "$3" --script "$2"
