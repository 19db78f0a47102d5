#!/usr/bin/env bash
# Runs a circuit built to record its queue operations (QUORIL_TRACE_QUEUE) to the stop
# time, then checks every removal of the run against the merge rule (QueueTraceCheck).
#   queueTrace.sh PROGRAM CHECK TRACE STOP
set -euo pipefail
program="$1" check="$2" trace="$3" stop="$4"
rm -f "$trace"
QUORIL_QUEUE_TRACE="$trace" "$program" -X -T "$stop" > /dev/null 2>&1
"$check" "$trace"
rm -f "$trace"
