#!/usr/bin/env bash
# Starts Dovrane on the demo suite: see suite.sh.
exec bash "$(dirname "$0")/suite.sh" dovrane "$@"
