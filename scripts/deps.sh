#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages).
set -euo pipefail
PKGS="build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev libcairo2-dev
fonts-dejavu-core libfreetype-dev libgtest-dev libgmock-dev libbenchmark-dev
clang libclang-rt-14-dev"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
