#!/usr/bin/env bash
# The fault runs, each repeatable from its seeds and counts, each printing its figures:
#   random [STEPS] [SEEDS] [JOBS] [FIRST]
#                                  the seeded random run under AddressSanitizer and UBSan, SEEDS
#                                  seeds from FIRST (1) on
#   kills [COUNT]                  kills of the program while it saves
#   files                          each file operation of a save, a picture change, a profile copy,
#                                  the conversion and the phone's contact picture edits failed in turn
#   damaged [COUNT] [JOBS]         starts on damaged variants of a full profile
#   sweep [JOBS]                   every pair of operator keys on every screen, one starting
#                                  screen to a job
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANG=C.UTF-8
# What the toolkit still holds at exit is not looked for: the runs look for faults while the phone runs.
export ASAN_OPTIONS=detect_leaks=0

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j6 --target kestrune_tests kestrune
}

case "${1:-}" in
random)
    steps=${2:-12500} seeds=${3:-8} jobs=${4:-4} first=${5:-1}
    build sanitize
    seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c \
        "KESTRUNE_RANDOM_SEED={} KESTRUNE_RANDOM_STEPS=$steps build-sanitize/tests/kestrune_tests \
         --gtest_filter=RandomRun.* > build-sanitize/random-{}.log 2>&1; \
         echo \"seed {}: \$(grep -h -e '^seed' -e 'Failure' build-sanitize/random-{}.log | head -3)\""
    ;;
kills)
    build release
    KESTRUNE_KILLS=${2:-250} build/tests/kestrune_tests --gtest_filter=KillDuringSave.*
    ;;
files)
    build release
    KESTRUNE_FILE_DRILL=1 build/tests/kestrune_tests --gtest_filter=FileFaultDrill.*
    ;;
damaged)
    count=${2:-10000} jobs=${3:-4}
    build release
    share=$(((count + jobs - 1) / jobs))
    seq 0 $((jobs - 1)) | xargs -P "$jobs" -I{} sh -c \
        "KESTRUNE_DAMAGED_FIRST=\$(({} * $share)) KESTRUNE_DAMAGED_COUNT=$share build/tests/kestrune_tests \
         --gtest_filter=DamagedProfileRun.* > build/damaged-{}.log 2>&1; \
         echo \"part {}: \$(grep -h -e 'variants from' -e 'Failure' build/damaged-{}.log | head -3)\""
    ;;
sweep)
    jobs=${2:-3}
    build release
    printf '%s\n' home "lock screen" "PIN pad" "chat list" "chat window" "chat window scrolled back" \
        "chat window typing" "dial pad" "call list" "contact book" "contact panel" "ringing call" \
        "call in progress" "outgoing call" camera recorder viewer menu |
        xargs -P "$jobs" -I{} sh -c \
            "KESTRUNE_KEY_SWEEP=1 KESTRUNE_KEY_SWEEP_START='{}' build/tests/kestrune_tests \
             --gtest_filter=KeySweep.* > 'build/sweep-{}.log' 2>&1; \
             echo \"{}: \$(grep -h -e 'sequences' -e 'from the' 'build/sweep-{}.log' | head -3)\""
    ;;
*)
    sed -n '2,11p' "$0"
    exit 1
    ;;
esac
