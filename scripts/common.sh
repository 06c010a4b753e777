# Shared by the build scripts: dependencies, the JUCE tree and the job count.
# Usage: . scripts/common.sh [--no-test-packages]
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "${1:-}" = --no-test-packages ]; then
    juce_dir=$(QUINDRA_SKIP_TEST_PACKAGES=1 bash scripts/setup.sh | tail -n 1)
else
    juce_dir=$(bash scripts/setup.sh | tail -n 1)
fi

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
