#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need, when any is missing.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-serialport-dev libgl-dev libyaml-cpp-dev qt6-translations-l10n
          xvfb xauth imagemagick fonts-noto-cjk poppler-utils clang libclang-rt-14-dev desktop-file-utils
          qt6-l10n-tools qt6-tools-dev
          dpkg-dev file libbenchmark-dev)

# Icons rendered from the drawing, and the checks of the installed tree and the Debian package (gio tells
# the file type a desktop gives a file, appstreamcli validates the software centres' metadata).
packages+=(librsvg2-bin shared-mime-info libxml2-utils groff-base libglib2.0-bin appstream)

# The configuration text is checked against a standard YAML loader (Python's safe loader).
packages+=(python3 python3-yaml)

# The support bundle is a zip file written with libzip.
packages+=(libzip-dev)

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
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
