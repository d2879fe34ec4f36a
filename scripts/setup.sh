#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev lld
  qt6-base-dev libzip-dev libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  xvfb xauth poppler-utils
  twm  # a window manager that frames windows after they are shown, for the window-size test
  xdotool  # moves a window as its user does, for the window-place test
  qt6-translations-l10n libxcb-xtest0-dev
  fonts-liberation2  # the font the windows draw with, the same on every machine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
