# Shared by the build scripts: dependencies, the JUCE tree, the job count, how every build
# folder is configured, and the Release build.
# Usage: . scripts/common.sh [--no-test-packages]
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "${1:-}" = --no-test-packages ]; then
    juce_dir=$(QUINDRA_SKIP_TEST_PACKAGES=1 bash scripts/setup.sh | tail -n 1)
else
    juce_dir=$(bash scripts/setup.sh | tail -n 1)
fi

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# Every build folder is configured through here, with the JUCE tree and the settings the
# scripts read from the environment. A folder made with another JUCE tree is mended by the
# configure itself (cmake/JuceTreeChange.cmake).
# Usage: configure <build folder> <cmake arguments>...
configure() {
    local dir=$1
    shift
    local settings=(-DQUINDRA_JUCE_DIR="$juce_dir") name
    # A setting left unset goes back to the project's default rather than keeping the value
    # an earlier run gave the folder.
    for name in QUINDRA_SUPPORT_EMAIL QUINDRA_WARNINGS_AS_ERRORS; do
        if [ -n "${!name:-}" ]; then
            settings+=("-D$name=${!name}")
        else
            settings+=("-U$name")
        fi
    done
    cmake -S . -B "$dir" "${settings[@]}" "$@"
}

# The fuzzing and sanitizer builds: clang, AddressSanitizer and UndefinedBehaviorSanitizer
# over the whole build, linked with lld (GNU ld takes far longer on the sanitized bundle).
# Usage: configure_sanitized <build folder> <more compile flags> <more link flags> <cmake arguments>...
configure_sanitized() {
    local dir=$1
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer $2"
    local link="-fuse-ld=lld $3"
    shift 3
    configure "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
        -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link" "$@"
    # JUCE's singletons (and the fuzz targets' static processors) live until exit.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1
}

# One Release build: the bundle users install, the benchmarks, and the Release runs of the tests.
release_build_dir=${QUINDRA_RELEASE_BUILD_DIR:-build-release}
case "$release_build_dir" in /*) ;; *) release_build_dir="$PWD/$release_build_dir" ;; esac
release_bundle="$release_build_dir/plugin/Quindra_artefacts/Release/VST3/Quindra.vst3"

# Usage: build_release <target>...
build_release() {
    configure "$release_build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_BUILD_TESTS=ON -DQUINDRA_BUILD_BENCHMARKS=ON
    cmake --build "$release_build_dir" --target "$@" -j "$jobs"
}
