#!/usr/bin/env bash
# Starts Hexolar on the demo suite: see suite.sh.
exec bash "$(dirname "$0")/suite.sh" hexolar "$@"
