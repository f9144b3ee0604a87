#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each one for the
# given number of minutes (default 10), one after the other, starting from its
# seed corpus. A crash, leak, undefined behaviour, time-out or out-of-memory
# stops that target as a failure and its input is written to
# fuzz/artifacts/<target>/; the inputs found are kept in
# fuzz/corpus/<target>/ for the next run.
#
#   scripts/fuzz.sh                  every target, 10 minutes each
#   scripts/fuzz.sh 2 kestrion_fuzz_markup
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_FUZZ_PACKAGES

minutes=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(kestrion_fuzz_markup kestrion_fuzz_paint backup_fuzz)

# Each target: its seed corpus and its dictionary (none: "-"). Inputs are
# cut to -max_len=4096 bytes: a seed must fit whole to be worth its place
# (the archive seeds with users that do are backup/fuzz/corpus/tiny-*).
declare -A seeds=([kestrion_fuzz_markup]=kestrion/fuzz/corpus [kestrion_fuzz_paint]=kestrion/fuzz/corpus
                  [backup_fuzz]=backup/fuzz/corpus)
declare -A dictionaries=([kestrion_fuzz_markup]=kestrion/fuzz/markup.dict
                         [kestrion_fuzz_paint]=kestrion/fuzz/markup.dict
                         [backup_fuzz]=backup/fuzz/archive.dict)

vestrano_ccache
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTRION_BUILD_FUZZER=ON -DBACKUP_BUILD_FUZZER=ON -DVESTRANO_BUILD_TESTS=OFF >/dev/null

for target in "${targets[@]}"; do
    if ! cmake --build build-fuzz --target "$target" --parallel "${VESTRANO_JOBS:-$(nproc)}" \
            >"build-fuzz/$target.build.log" 2>&1; then
        echo "$target: FAILED to build: see build-fuzz/$target.build.log"
        failed=1
        continue
    fi
    binary=$(find build-fuzz -type f -name "$target" -perm -u+x | head -n 1)
    corpus=fuzz/corpus/$target
    artifacts=fuzz/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    [ -d "${seeds[$target]:-}" ] && cp -n "${seeds[$target]}"/* "$corpus"/ 2>/dev/null || true
    options=(-max_total_time=$((minutes * 60)) -max_len=4096 -timeout=10 -rss_limit_mb=2048
             -print_final_stats=1 -artifact_prefix="$artifacts/")
    [ "${dictionaries[$target]:--}" != "-" ] && options+=(-dict="${dictionaries[$target]}")
    echo "$target: $minutes minutes; crashes would be written to $artifacts/"
    status=0
    started=$SECONDS
    # The targets are built to stop at undefined behaviour
    # (cmake/VestranoFuzz.cmake); these options and the look for
    # "runtime error:" in the log below hold even for one that is not.
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
    LSAN_OPTIONS=suppressions=$PWD/kestrion/fuzz/lsan.supp "$binary" "${options[@]}" "$corpus" >"$artifacts/run.log" 2>&1 || status=$?
    # How long it ran, how many inputs, and the coverage it reached (the
    # last status line: cov, the code edges; ft, the features; corp, the
    # inputs kept).
    echo "  ran $((SECONDS - started)) s"
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" \
        "$artifacts/run.log" | sed "s/^/  /"
    grep -E "^#[0-9]+" "$artifacts/run.log" | tail -n 1 | sed "s/^/  last: /"
    if [ $status -eq 0 ] && grep -q "runtime error:" "$artifacts/run.log"; then
        status=1
    fi
    if [ $status -ne 0 ]; then
        echo "  FAILED (exit $status): see $artifacts/run.log and the files beside it"
        failed=1
    else
        echo "  clean"
    fi
done
exit ${failed:-0}
