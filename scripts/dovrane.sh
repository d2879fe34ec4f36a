#!/usr/bin/env bash
# Sets the machine up when needed, builds Dovrane and the print utilities, lays out the demo
# suite folder (build/dev/suite/ZOLTWIN) when it is not there yet, and starts Dovrane on the
# demo study's catalogue. A suite already there keeps the user's catalogues and studies: only
# the programs are installed again. "--remplacer" as first argument lays the suite out afresh.
# Any other arguments replace Dovrane's command line ("RIEN" opens the standard library).
set -euo pipefail
cd "$(dirname "$0")/.."
disposition=--conserver
if [ "${1:-}" = "--remplacer" ]; then
  disposition=--remplacer
  shift
fi
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target dovrane zolt_mp zolt_spl demo_suite
suite="$PWD/build/dev/suite/ZOLTWIN"
build/dev/demo/demo_suite "$suite" "$disposition" \
  --programme DOVRANE.EXE=build/dev/programs/dovrane/dovrane \
  --programme ZOLT_MP.EXE=build/dev/programs/zolt_mp/zolt_mp \
  --programme ZOLT_SPL.EXE=build/dev/programs/zolt_spl/zolt_spl
if [ "$#" -eq 0 ]; then
  set -- "$(echo "$suite" | tr '/' '\\')\\DOSSIERS\\DEMO\\DEPARTEMENTS.CAT;;DEMO;;SAISIE"
fi
exec "$suite/DOVRANE.EXE" "$@"
