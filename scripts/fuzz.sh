#!/usr/bin/env bash
# The longer fuzz run: scripts/fuzz.sh TARGET [SECONDS] (default an hour)
# fuzzes one target of the sanitizer build (zpc_fuzz_archive,
# zpc_fuzz_holder, zpc_fuzz_typed, zpc_fuzz_document) from its kept corpus. What it finds goes
# to build/fuzz/TARGET/ (new inputs in corpus/, failing ones in artifacts/),
# never into the sources: an input worth keeping is copied into
# tests/fuzz/corpus/TARGET/ by hand.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$repo_root"

target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-3600}
case "$target" in
    zpc_fuzz_archive|zpc_fuzz_holder|zpc_fuzz_typed|zpc_fuzz_document) ;;
    *) echo "unknown target '$target'" >&2; exit 2 ;;
esac

cmake -S . -B build/asan "${cmake_common[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZPC_SANITIZE=ON -DZPC_FUZZERS=ON -DZPC_BUILD_BENCH=OFF -DZPC_BUILD_APP=OFF
cmake --build build/asan --target "$target"

work=build/fuzz/$target
mkdir -p "$work/corpus" "$work/artifacts"
cp -n tests/fuzz/corpus/"$target"/* "$work/corpus/"
export QT_QPA_PLATFORM=offscreen
# A smaller quarantine of freed blocks than the sanitizer's default, and
# shorter stacks kept for each block, keep a long run under the cap on the
# whole process. The sanitizer keeps every distinct stack it records for
# good, and the engine's recursion makes a new one of nearly every deep
# allocation: with the full 30 frames they took 250 MB after 900 inputs of
# typed mathematics (64 MB with 12), and a long run ended at the cap with
# little of its heap in use.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0:quarantine_size_mb=64:malloc_context_size=12
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec build/asan/tests/fuzz/targets/"$target" -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=256 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus"
