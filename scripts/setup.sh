#!/usr/bin/env bash
# Installs the build and test dependencies and fetches the JUCE source tree.
# Idempotent: packages already present and a cached JUCE tree are reused.
# Prints the path of the JUCE tree on its last line.
set -euo pipefail

JUCE_PKG_VERSION="8.0.6+ds-2"
CACHE_ROOT="${QUINDRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quindra}"
JUCE_TREE="$CACHE_ROOT/juce-$JUCE_PKG_VERSION"

BUILD_PACKAGES=(build-essential cmake pkg-config zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev
    libfontconfig-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev
    libasound2-dev libgtest-dev libbenchmark-dev dpkg-dev xz-utils fonts-inter
    debian-archive-keyring gpgv)
TEST_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick ardour)

log() { echo "setup: $*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local wanted=("${BUILD_PACKAGES[@]}")
    [ "${QUINDRA_SKIP_TEST_PACKAGES:-0}" = 1 ] || wanted+=("${TEST_PACKAGES[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        log "installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    fi
}

# The Debian mirror this machine already uses; nothing is hard-wired here.
mirror_uri() {
    local uri=""
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        uri=$(awk 'tolower($1)=="uris:" && $2 !~ /security/ {print $2; exit}' "$f")
        [ -n "$uri" ] && break
    done
    if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
        uri=$(awk '$1=="deb" && $0 !~ /security/ { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list)
    fi
    [ -n "$uri" ] || { log "no Debian mirror found in the apt sources"; exit 1; }
    echo "${uri%/}"
}

fetch_juce() {
    if [ -f "$JUCE_TREE/CMakeLists.txt" ]; then return; fi
    local work="$CACHE_ROOT/apt-work"
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    echo "deb-src [signed-by=$keyring] $(mirror_uri) trixie main" > "$work/sources.list"
    local opts=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
        -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
    log "fetching JUCE $JUCE_PKG_VERSION source"
    apt-get "${opts[@]}" -qq update >&2
    (cd "$work/src" && apt-get "${opts[@]}" -qq source --download-only "juce=$JUCE_PKG_VERSION" >&2)
    rm -rf "$JUCE_TREE.tmp"
    (cd "$work/src" && dpkg-source --no-copy -x "juce_$JUCE_PKG_VERSION.dsc" "$JUCE_TREE.tmp" >&2)
    mv "$JUCE_TREE.tmp" "$JUCE_TREE"
    rm -rf "$work"
}

[ "${1:-}" = --no-packages ] || install_packages
if [ -n "${QUINDRA_JUCE_DIR:-}" ]; then
    echo "$QUINDRA_JUCE_DIR"
else
    mkdir -p "$CACHE_ROOT"
    fetch_juce
    echo "$JUCE_TREE"
fi
