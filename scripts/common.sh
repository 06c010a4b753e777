# Shared by the build scripts: dependencies, the JUCE tree, the job count and the Release build.
# Usage: . scripts/common.sh [--no-test-packages]
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "${1:-}" = --no-test-packages ]; then
    juce_dir=$(QUINDRA_SKIP_TEST_PACKAGES=1 bash scripts/setup.sh | tail -n 1)
else
    juce_dir=$(bash scripts/setup.sh | tail -n 1)
fi

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# One Release build: the bundle users install, the benchmarks, and the Release runs of the tests.
release_build_dir=${QUINDRA_RELEASE_BUILD_DIR:-build-release}
case "$release_build_dir" in /*) ;; *) release_build_dir="$PWD/$release_build_dir" ;; esac
release_bundle="$release_build_dir/plugin/Quindra_artefacts/Release/VST3/Quindra.vst3"

# Usage: build_release <target>...
build_release() {
    cmake -S . -B "$release_build_dir" -DCMAKE_BUILD_TYPE=Release -DQUINDRA_JUCE_DIR="$juce_dir" \
          -DQUINDRA_BUILD_TESTS=ON -DQUINDRA_BUILD_BENCHMARKS=ON
    cmake --build "$release_build_dir" --target "$@" -j "$jobs"
}
