#!/usr/bin/env bash
# Runs every benchmark of the release build at 1,000, 8,000 and 32,000 elements and prints
# one table of their figures: for each size, our median, the ratio to the baseline and the
# machine's load when it was measured.
#   bash bench/croissance.sh [build folder] [sizes...]
set -euo pipefail
dossier=${1:-build/release}
shift || true
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(1000 8000 32000)
programmes=(store/bench_store print/bench_print startup/bench_startup multiple/bench_multiple import/bench_import import/bench_fermeture)
for programme in "${programmes[@]}"; do
  [ -x "$dossier/bench/$programme" ] || { echo "missing $dossier/bench/$programme: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
done

# The benchmarks need no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
lignes=$(mktemp)
sortie=$(mktemp)
trap 'rm -f "$lignes" "$sortie"' EXIT
for taille in "${tailles[@]}"; do
  for programme in "${programmes[@]}"; do
    echo "== $programme at $taille elements" >&2
    CATALOGUE_BENCH_ELEMENTS=$taille "$dossier/bench/$programme" > "$sortie"
    grep -v '^FIGURE' "$sortie" >&2 || true
    awk -v t="$taille" -F '\t' '$1 == "FIGURE" { print t "\t" $2 "\t" $4 "\t" $5 "\t" $6 "\t" $7 "\t" $8 "\t" $9 }' \
      "$sortie" >> "$lignes"
  done
done

# One row per figure, one column per size: "ours ms  ratio (load)".
awk -F '\t' -v tailles="${tailles[*]}" '
  BEGIN { n = split(tailles, t, " ") }
  {
    if (!($2 in vu)) { vu[$2] = 1; ordre[++figures] = $2; base[$2] = $5; but[$2] = $7 }
    case[$2, $1] = sprintf("%9.1f %6.2f (%4.1f)", $3, $6, $8)
  }
  END {
    printf "\n%-30s %-14s %5s", "figure (ours ms, ratio, load)", "baseline", "goal"
    for (i = 1; i <= n; ++i) printf " | %25s", t[i] " elements"
    printf "\n"
    for (f = 1; f <= figures; ++f) {
      nom = ordre[f]
      printf "%-30s %-14s %5.2f", nom, base[nom], but[nom]
      for (i = 1; i <= n; ++i) printf " | %25s", ((nom, t[i]) in case) ? case[nom, t[i]] : "-"
      printf "\n"
    }
  }' "$lignes"
