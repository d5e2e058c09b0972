#!/usr/bin/env bash
# Installs the build and test dependencies on Debian; quiet and quick when all are present.
set -euo pipefail
packages=(g++ cmake ninja-build ccache qtbase5-dev libqt5svg5-dev qttools5-dev-tools
          qttools5-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
          zlib1g-dev poppler-utils qt5keychain-dev xvfb openssl
          libxcb1-dev pkg-config libjemalloc-dev)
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
