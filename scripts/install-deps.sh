#!/usr/bin/env bash
# Installs the build and test dependencies on Debian; quiet and quick when all are present.
set -euo pipefail
# fonts-urw-base35, fonts-noto-core and fonts-freefont-ttf are never drawn with (the program ships
# its page fonts): many desktops have them, and one page check runs with them to show that the
# pages stay the same.
packages=(g++ cmake ninja-build ccache qtbase5-dev libqt5svg5-dev qttools5-dev-tools
          qttools5-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
          zlib1g-dev poppler-utils qt5keychain-dev xvfb openssl
          libxcb1-dev pkg-config libjemalloc-dev
          fonts-urw-base35 fonts-noto-core fonts-freefont-ttf)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" > /dev/null
fi
