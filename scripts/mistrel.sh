#!/usr/bin/env bash
# Starts Mistrel on the demo suite: see suite.sh.
exec bash "$(dirname "$0")/suite.sh" mistrel "$@"
