#!/usr/bin/env bash
# Sets the machine up when needed, builds Dovrane and the demo suite folder
# (build/dev/suite/ZOLTWIN), and starts Dovrane on the demo study's catalogue.
# Any arguments replace that command line ("RIEN" opens the standard library).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target dovrane demo_suite
cmake --build --preset dev --target demo_suite_folder
suite="$PWD/build/dev/suite/ZOLTWIN"
if [ "$#" -eq 0 ]; then
  set -- "$(echo "$suite" | tr '/' '\\')\\DOSSIERS\\DEMO\\DEPARTEMENTS.CAT;;DEMO;;SAISIE"
fi
exec "$suite/DOVRANE.EXE" "$@"
