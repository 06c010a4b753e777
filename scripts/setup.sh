#!/usr/bin/env bash
# Installs the build and test dependencies and fetches the JUCE source tree.
# Idempotent: packages already present, the test locale and a cached JUCE tree are reused.
# Prints the path of the JUCE tree on its last line.
# Reads QUINDRA_JUCE_DIR (use this JUCE 8 tree, fetch nothing), QUINDRA_CACHE (where the
# fetched tree is kept) and QUINDRA_SKIP_TEST_PACKAGES=1 (build packages only).
set -euo pipefail

JUCE_PKG_VERSION="8.0.6+ds-2"
JUCE_SUITE="trixie"
CACHE_ROOT="${QUINDRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quindra}"
PATCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/patches/juce"
TEST_LOCALE="de_DE.UTF-8"

BUILD_PACKAGES=(build-essential cmake pkg-config zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev
    libfontconfig-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev
    libasound2-dev libgtest-dev libbenchmark-dev dpkg-dev xz-utils fonts-inter
    debian-archive-keyring gpgv)
TEST_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick ardour locales clang-14 lld-14 libclang-rt-14-dev)

log() { echo "setup: $*" >&2; }
die() { log "$*"; exit 1; }

# A build started with sudo by someone else leaves root-owned folders in that user's tree
# and installs into root's home, so it is refused. Root itself (no sudo) is fine.
if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != "$(id -un)" ]; then
    die "started through sudo by $SUDO_USER as $(id -un). Run the scripts as the user who will use the plug-in; they call sudo themselves where they need root."
fi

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

# The topology reader must not follow the process locale; its test needs a decimal-comma
# locale to prove it, and a fresh system has none.
install_test_locale() {
    [ "${QUINDRA_SKIP_TEST_PACKAGES:-0}" = 1 ] && return
    locale -a 2>/dev/null | grep -qix "de_DE.utf8" && return
    log "generating the $TEST_LOCALE locale for the tests"
    if [ -f /etc/locale.gen ] && grep -Eq "^# *$TEST_LOCALE UTF-8" /etc/locale.gen; then
        as_root sed -i -E "s/^# *($TEST_LOCALE UTF-8)/\1/" /etc/locale.gen
    elif ! grep -Eqs "^$TEST_LOCALE UTF-8" /etc/locale.gen; then
        echo "$TEST_LOCALE UTF-8" | as_root tee -a /etc/locale.gen > /dev/null
    fi
    as_root locale-gen --keep-existing >&2
    locale -a 2>/dev/null | grep -qix "de_DE.utf8" || die "could not generate the $TEST_LOCALE locale"
}

# The Debian archive among this machine's apt sources: a deb822 entry signed by the Debian
# archive keyring, else a one-line entry signed by it, else (sources without a keyring of
# their own) one for a Debian suite's main component. Third-party repositories, the
# security archive and debug archives are passed over. Nothing is hard-wired here.
mirror_uri() {
    local list="" parts=""
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    local deb822=() oneline=()
    [ -n "$list" ] && [ -f "$list" ] && oneline+=("$list")
    if [ -n "$parts" ] && [ -d "$parts" ]; then
        while IFS= read -r f; do
            case "$f" in *.sources) deb822+=("$f") ;; *.list) oneline+=("$f") ;; esac
        done < <(find "$parts" -maxdepth 1 -type f \( -name '*.sources' -o -name '*.list' \) | LC_ALL=C sort)
    fi

    local debian_suite='^(oldoldstable|oldstable|stable|testing|unstable|sid|buster|bullseye|bookworm|trixie|forky|duke)(-updates|-backports|-proposed-updates)?$'
    local candidates
    candidates=$(
        {
            [ "${#deb822[@]}" -gt 0 ] && awk -v debian_suite="$debian_suite" '
                function flush() {
                    if (uri != "" && tolower (enabled) != "no" && types ~ /(^| )deb(-src)?( |$)/) {
                        n = split (suites, s, " "); archive = 0; debian = 0
                        for (i = 1; i <= n; i++) {
                            if (s[i] !~ /-(security|debug)$/) archive = 1
                            if (s[i] ~ debian_suite) debian = 1
                        }
                        if (signedby ~ /debian-archive-keyring/ && archive) print 1, uri
                        else if (signedby == "" && debian && (" " components " ") ~ / main /) print 3, uri
                    }
                    uri = types = suites = components = signedby = enabled = ""; field = ""
                }
                FNR == 1 && NR > 1 { flush() }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ { if (field == "signed-by") signedby = signedby " " $0; next }
                {
                    field = tolower (substr ($0, 1, index ($0, ":") - 1)); value = substr ($0, index ($0, ":") + 1)
                    gsub (/^[ \t]+|[ \t]+$/, "", value)
                    if (field == "uris") { split (value, u, " "); uri = u[1] }
                    else if (field == "types") types = value
                    else if (field == "suites") suites = value
                    else if (field == "components") components = value
                    else if (field == "signed-by") signedby = value
                    else if (field == "enabled") enabled = value
                }
                END { flush() }' "${deb822[@]}"
            [ "${#oneline[@]}" -gt 0 ] && awk -v debian_suite="$debian_suite" '
                /^[ \t]*#/ { next }
                $1 == "deb" || $1 == "deb-src" {
                    line = $0; options = ""
                    if (match (line, /\[[^]]*\]/)) { options = substr (line, RSTART, RLENGTH); line = substr (line, 1, RSTART - 1) substr (line, RSTART + RLENGTH) }
                    n = split (line, w, " "); uri = w[2]; suite = w[3]; main = 0
                    for (i = 4; i <= n; i++) if (w[i] == "main") main = 1
                    if (uri == "" || suite ~ /-(security|debug)$/) next
                    if (options ~ /signed-by=[^] ]*debian-archive-keyring/) print 2, uri
                    else if (options !~ /signed-by=/ && suite ~ debian_suite && main) print 3, uri
                }' "${oneline[@]}"
        } | grep -v ' cdrom:' || true)

    local uri
    uri=$(printf '%s\n' "$candidates" | sort -s -n -k1,1 | awk 'NF == 2 { print $2; exit }')
    [ -n "$uri" ] || die "no Debian archive found in the apt sources; $(juce_dir_hint)"
    echo "${uri%/}"
}

juce_dir_hint() {
    echo "to build with another JUCE 8 tree, set QUINDRA_JUCE_DIR to it (for example QUINDRA_JUCE_DIR=/path/to/JUCE ./scripts/install.sh, or cmake -DQUINDRA_JUCE_DIR=/path/to/JUCE)"
}

# The project's own JUCE patches, applied in name order on top of Debian's.
patch_files() {
    [ -d "$PATCH_DIR" ] || return 0
    find "$PATCH_DIR" -maxdepth 1 -type f -name '*.patch' | LC_ALL=C sort
}

# The cached tree's name carries a short hash of the patch set, so a tree made with other
# patches (or none) is never taken for this one.
juce_tree_path() {
    local base="$CACHE_ROOT/juce-$JUCE_PKG_VERSION" files
    mapfile -t files < <(patch_files)
    if [ "${#files[@]}" -eq 0 ]; then
        echo "$base"
        return
    fi
    local hash
    hash=$(for f in "${files[@]}"; do printf '%s\n' "$(basename "$f")"; cat "$f"; done | sha256sum | cut -c1-12)
    echo "$base-p$hash"
}

# Downloads and unpacks Debian's JUCE source package (Debian's patches applied) into $1.
unpack_debian_juce() {
    local dest=$1 uri work
    uri=$(mirror_uri)
    work=$(mktemp -d "$CACHE_ROOT/apt-work.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $JUCE_SUITE main" > "$work/sources.list"
    local opts=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
        -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
    log "fetching JUCE $JUCE_PKG_VERSION source from $uri ($JUCE_SUITE main)"
    if ! apt-get "${opts[@]}" -qq update >&2; then
        rm -rf "$work"
        die "could not read $JUCE_SUITE main from the Debian archive at $uri; $(juce_dir_hint)"
    fi
    if ! apt-cache "${opts[@]}" showsrc --only-source juce 2>/dev/null | grep -qx "Version: $JUCE_PKG_VERSION"; then
        local offered
        offered=$(apt-cache "${opts[@]}" showsrc --only-source juce 2>/dev/null | sed -n 's/^Version: //p' | paste -sd ' ' -)
        rm -rf "$work"
        die "the JUCE source $JUCE_PKG_VERSION this build is pinned to is not on the Debian archive at $uri ($JUCE_SUITE main offers ${offered:-no JUCE source}); $(juce_dir_hint)"
    fi
    (cd "$work/src" && apt-get "${opts[@]}" -qq source --download-only "juce=$JUCE_PKG_VERSION" >&2) \
        || { rm -rf "$work"; die "downloading the JUCE $JUCE_PKG_VERSION source failed"; }
    (cd "$work/src" && dpkg-source --no-copy -x "juce_$JUCE_PKG_VERSION.dsc" "$dest" >&2) \
        || { rm -rf "$work"; die "unpacking the JUCE $JUCE_PKG_VERSION source failed"; }
    rm -rf "$work"
}

fetch_juce() {
    local tree=$1
    [ -f "$tree/CMakeLists.txt" ] && return
    local base="$CACHE_ROOT/juce-$JUCE_PKG_VERSION"
    local tmp="$tree.tmp.$$"
    rm -rf "$tmp"
    if [ "$tree" != "$base" ] && [ -f "$base/CMakeLists.txt" ]; then
        cp -a "$base" "$tmp"
    else
        unpack_debian_juce "$tmp"
    fi
    local f
    while IFS= read -r f; do
        log "applying $(basename "$f")"
        if ! patch -p1 --batch --forward --fuzz=0 --no-backup-if-mismatch -s -d "$tmp" -i "$f" >&2; then
            rm -rf "$tmp"
            die "the JUCE patch $f does not apply to JUCE $JUCE_PKG_VERSION"
        fi
    done < <(patch_files)
    # Another run may have finished the same tree meanwhile; then its copy is kept.
    mv -T "$tmp" "$tree" 2> /dev/null || rm -rf "$tmp"
    [ -f "$tree/CMakeLists.txt" ] || die "no JUCE tree at $tree"
}

if [ "${1:-}" != --no-packages ]; then
    install_packages
    install_test_locale
fi
if [ -n "${QUINDRA_JUCE_DIR:-}" ]; then
    echo "$QUINDRA_JUCE_DIR"
else
    mkdir -p "$CACHE_ROOT"
    tree=$(juce_tree_path)
    fetch_juce "$tree"
    echo "$tree"
fi
