#!/usr/bin/env bash
# fuzz.sh FUZZER [SECONDS [TARGET...]]: runs each target in turn and stops at the first finding.
# What the fuzzer learns, and an input that fails, go into the folder "fuzzing" beside it.
set -euo pipefail
fuzzer=$1
seconds=${2:-600}
seeds=$(dirname "${BASH_SOURCE[0]}")/corpus
targets=("${@:3}")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls "$seeds")
[ ! -w /dev/shm ] || export TMPDIR=/dev/shm # No run has to wait for a disk.

for target in "${targets[@]}"; do
    folder=$(dirname "$fuzzer")/fuzzing/$target
    mkdir -p "$folder/learnt"
    largest_seed=$(stat -c %s "$seeds/$target"/* | sort -n | tail -1)
    if ! "$fuzzer" --target="$target" -max_total_time="$seconds" -max_len=$((2 * largest_seed + 1024)) -timeout=60 \
        -artifact_prefix="$folder/" "$folder/learnt" "$seeds/$target" >"$folder/log" 2>&1; then
        grep -avE '^(#[0-9]|INFO|\s+NEW_FUNC)' "$folder/log"
        echo "$target has a finding. Once it is mended, keep the input in tests/safety/corpus/$target." >&2
        exit 1
    fi
    echo "$target: $(grep '^Done' "$folder/log")"
done
