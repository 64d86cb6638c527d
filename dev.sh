#!/usr/bin/env bash
# Set-up, build, run and test Tavolin on Debian 12.
#   ./dev.sh run           build and start the application
#   ./dev.sh test          build and run every test: the suite, the suite again under
#                          AddressSanitizer + UndefinedBehaviorSanitizer, the fuzz targets
#                          for a bounded time, and one short pass of each benchmark
#   ./dev.sh screenshots   write PNG screenshots of the windows into build/screenshots
# Missing Debian packages are installed with apt-get first.
set -euo pipefail
cd "$(dirname "$0")"

RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core)
TEST_PACKAGES=("${RUN_PACKAGES[@]}" clang libclang-rt-14-dev libbenchmark-dev xvfb xdotool
    libx11-dev)
JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

# configure DIR [cmake options...]
configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

run_suite() {
    local dir=$1
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$JOBS"
}

# build/ is shared with the test command: each command sets every option it relies on.
cmd_run() {
    install_missing "${RUN_PACKAGES[@]}"
    configure build -DTAVOLIN_TESTS=OFF -DTAVOLIN_BENCH=OFF -DTAVOLIN_FUZZ=OFF \
        -DTAVOLIN_SANITIZE=OFF
    cmake --build build --target tavolin -j "$JOBS"
    exec build/shell/tavolin
}

cmd_test() {
    install_missing "${TEST_PACKAGES[@]}"

    echo "== build and test"
    # ON, not AUTO: a missing tool stops the configure rather than skipping its part.
    configure build -DTAVOLIN_WERROR=ON -DTAVOLIN_TESTS=ON -DTAVOLIN_DESKTOP_TEST=ON \
        -DTAVOLIN_BENCH=ON -DTAVOLIN_FUZZ=OFF -DTAVOLIN_SANITIZE=OFF
    cmake --build build -j "$JOBS"
    run_suite build

    echo "== the suite under AddressSanitizer + UndefinedBehaviorSanitizer"
    configure build-asan -DTAVOLIN_WERROR=ON -DTAVOLIN_SANITIZE=ON -DTAVOLIN_TESTS=ON \
        -DTAVOLIN_DESKTOP_TEST=ON -DTAVOLIN_BENCH=OFF -DTAVOLIN_FUZZ=OFF
    cmake --build build-asan -j "$JOBS"
    ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
        run_suite build-asan

    echo "== fuzz targets, ${FUZZ_SECONDS} s each"
    CXX=clang++ configure build-fuzz -DTAVOLIN_WERROR=ON -DTAVOLIN_FUZZ=ON -DTAVOLIN_TESTS=OFF \
        -DTAVOLIN_BENCH=OFF -DTAVOLIN_SANITIZE=OFF
    cmake --build build-fuzz -j "$JOBS"
    local target name corpora ran=0
    for target in build-fuzz/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue # not AUTOMOC's _autogen folders
        name=$(basename "$target")
        corpora=("build-fuzz/corpus/$name")
        [ -d "fuzz/corpus/${name#fuzz_}" ] && corpora+=("fuzz/corpus/${name#fuzz_}")
        mkdir -p "${corpora[0]}"
        echo "-- $name"
        QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 \
            -print_final_stats=1 "${corpora[@]}"
        ran=$((ran + 1))
    done
    ((ran)) || { echo "No fuzz targets were built" >&2; exit 1; }

    echo "== benchmarks, one short pass each"
    ran=0
    for target in build/bench/bench_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue # not AUTOMOC's _autogen folders
        echo "-- $(basename "$target")"
        QT_QPA_PLATFORM=offscreen "$target" --benchmark_min_time=0.05
        ran=$((ran + 1))
    done
    ((ran)) || { echo "No benchmarks were built" >&2; exit 1; }
    echo "All tests passed."
}

cmd_screenshots() {
    install_missing "${RUN_PACKAGES[@]}"
    # The screenshot tool lives with the tests but needs none of the test packages.
    configure build -DTAVOLIN_TESTS=ON -DTAVOLIN_DESKTOP_TEST=OFF -DTAVOLIN_BENCH=OFF \
        -DTAVOLIN_FUZZ=OFF -DTAVOLIN_SANITIZE=OFF
    cmake --build build --target screenshots -j "$JOBS"
    mkdir -p build/screenshots
    QT_QPA_PLATFORM=offscreen build/tests/shell/screenshots build/screenshots
}

case "${1:-}" in
run) cmd_run ;;
test) cmd_test ;;
screenshots) cmd_screenshots ;;
*)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
