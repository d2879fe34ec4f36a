#!/usr/bin/env bash
# Sets the machine up when needed, builds the three editors and the print utilities, lays out
# the demo suite folder (build/dev/suite/ZOLTWIN) when it is not there yet, and starts one
# editor on its catalogue of the demo study:
#   bash scripts/suite.sh <dovrane|hexolar|mistrel> [--remplacer] [command line...]
# A suite already there keeps the user's catalogues and studies: only the programs are
# installed again. "--remplacer" lays the suite out afresh. Any other arguments replace the
# editor's command line ("RIEN" opens the standard library).
set -euo pipefail
cd "$(dirname "$0")/.."
programme="${1:?usage: suite.sh <dovrane|hexolar|mistrel> [--remplacer] [command line...]}"
shift
case "$programme" in
  dovrane) catalogue=DEPARTEMENTS.CAT ;;
  hexolar) catalogue=PAC.CAT ;;
  mistrel) catalogue=STATIONS.CAT ;;
  *) echo "suite.sh: unknown program '$programme' (dovrane, hexolar or mistrel)" >&2; exit 2 ;;
esac
disposition=--conserver
if [ "${1:-}" = "--remplacer" ]; then
  disposition=--remplacer
  shift
fi
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target dovrane hexolar mistrel zolt_mp zolt_spl demo_suite
suite="$PWD/build/dev/suite/ZOLTWIN"
build/dev/demo/demo_suite "$suite" "$disposition" \
  --programme DOVRANE.EXE=build/dev/programs/dovrane/dovrane \
  --programme HEXOLAR.EXE=build/dev/programs/hexolar/hexolar \
  --programme MISTREL.EXE=build/dev/programs/mistrel/mistrel \
  --programme ZOLT_MP.EXE=build/dev/programs/zolt_mp/zolt_mp \
  --programme ZOLT_SPL.EXE=build/dev/programs/zolt_spl/zolt_spl
if [ "$#" -eq 0 ]; then
  set -- "$(echo "$suite" | tr '/' '\\')\\DOSSIERS\\DEMO\\$catalogue;;DEMO;;SAISIE"
fi
exec "$suite/${programme^^}.EXE" "$@"
