#!/usr/bin/env bash
# Installs the Debian packages Tolvex needs when they are missing. Run as root.
#   deps.sh app    - to build and run the program
#   deps.sh test   - also what the tests need
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev libjpeg62-turbo-dev)
if [ "${1:-app}" = "test" ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils
             libx11-dev
             locales clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
if [ "${1:-app}" = "test" ]; then
  # A decimal-comma locale, so the number texts are checked under one.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
fi
