#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the
# application need and this machine does not have yet.
set -euo pipefail

packages=(
    g++ clang libclang-rt-14-dev cmake ninja-build ccache lld pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-urw-base35 xvfb xauth qtkeychain-qt6-dev
    openbox xdotool x11-utils xclip imagemagick librsvg2-bin poppler-utils
    python3 dbus-daemon at-spi2-core python3-dbus libglib2.0-bin
    libssl-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The markup check runs a LaTeX renderer and an AsciiMath parser on Node.js.
# A machine that already has Node.js (from any source) keeps it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "Installing: nodejs npm"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi

# The derivative and solver check compares with SymPy. A machine whose
# python3 already has it keeps it.
if ! { command -v python3 >/dev/null && python3 -c 'import sympy'; } 2>/dev/null \
        && ! /usr/bin/python3 -c 'import sympy' 2>/dev/null; then
    echo "Installing: python3 python3-sympy"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends python3 python3-sympy
fi
