# What the scripts share. Sourcing it moves to the top of the checkout.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

GAME_PACKAGES=(g++ cmake ninja-build libsdl2-dev libgl1-mesa-dri)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here, so going on with what is installed. Needed, by their Debian names: $*"
        return
    fi

    local package missing=() sudo=()
    for package; do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing${sudo:+ through sudo}: ${missing[*]}"
    # One unreachable source fails the update, yet the packages may well come from another.
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_release TARGET: builds it without the tests, and so without their packages.
build_release() {
    need "${GAME_PACKAGES[@]}"
    cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release --target "$1"
}

# cross_install NAME SOURCE_COMMAND CMAKE_OPTION...: builds a library for Windows, once.
# SOURCE_COMMAND is given a scratch folder, and must leave the sources in its subfolder "source".
cross_install() {
    local done=build/windows-libraries/$1.installed scratch=$PWD/build/scratch-$1
    [[ -e $done ]] && return

    rm -rf "$scratch"
    mkdir -p "$scratch"
    "$2" "$scratch"
    cmake -G Ninja -S "$scratch/source" -B "$scratch/binary" --toolchain "$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${@:3}"
    cmake --build "$scratch/binary" --target install
    rm -rf "$scratch"
    touch "$done"
}
