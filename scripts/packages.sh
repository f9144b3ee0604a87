# Debian 12 packages, sourced by the build and test scripts.
VESTRANO_BUILD_PACKAGES="cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools
  libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2
  libhyphen-dev hyphen-pl zlib1g-dev"
VESTRANO_TEST_PACKAGES="poppler-utils qpdf sqlite3 unzip hunspell hunspell-pl locales qt6-base-private-dev"
# The user walks (userwalk/): an X server, a window manager, keys typed,
# the session bus and the accessibility bus, Debian's Python with GLib's
# D-Bus, the accessibility roles and the X test extension.
VESTRANO_USERWALK_PACKAGES="xvfb openbox xdotool x11-utils dbus at-spi2-core python3 python3-gi
  gir1.2-atspi-2.0 python3-xlib"
# Only for the renderer's fuzz target (cmake -DKESTRION_BUILD_FUZZER=ON), never the normal build.
VESTRANO_FUZZ_PACKAGES="clang libclang-rt-14-dev"

# Installs the packages not installed yet (as root, or through sudo).
vestrano_install() {
    local missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Generates the users' locale, pl_PL.UTF-8, in which the tests run (the
# C library's texts in Polish), where it is not there yet.
vestrano_polish_locale() {
    locale -a 2>/dev/null | grep -qix 'pl_PL.utf8' && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
}

# How every build of the scripts runs ccache: paths taken relative to the
# source folder, so that two worktrees share their objects, and depend mode:
# a miss costs the compile alone, not a second pass of the preprocessor.
vestrano_ccache() {
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=2G CCACHE_DEPEND=1
}

# Configures and builds the tree of a preset of CMakePresets.json (release:
# build/, tests: build-tests/, bench: build-bench/, sanitize:
# build-sanitize/, tsan: build-tsan/), with further CMake options; ccache
# as above, VESTRANO_JOBS jobs (default: all cores).
vestrano_preset() {
    local preset=$1
    shift
    vestrano_ccache
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" --parallel "${VESTRANO_JOBS:-$(nproc)}"
}

# Configures and builds a tree of no preset (folder, build type, further
# CMake options), as vestrano_preset does.
vestrano_build() {
    local tree=$1 type=$2
    shift 2
    vestrano_ccache
    cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    cmake --build "$tree" --parallel "${VESTRANO_JOBS:-$(nproc)}"
}
