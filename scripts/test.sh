#!/usr/bin/env bash
# Sets the machine up when needed, builds every test under the sanitizers and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci --output-on-failure -j "$(nproc)"
