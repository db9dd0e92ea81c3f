#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo folder need (Debian with apt;
# run as root, or as a user with sudo).
# Does nothing when all are present; prints what it installs.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libmpv-dev
  libespeak-ng-dev espeak-ng espeak-ng-data
  libcurl4-openssl-dev ca-certificates
  pulseaudio pipewire libasound2-plugins
  portaudio19-dev
  xvfb xauth x11-utils xdotool xclip libxcb1-dev libxcb-xkb-dev libxcb-shape0-dev openbox i3-wm xfwm4 fluxbox mutter kwin-x11
  fcitx5 fcitx5-pinyin fcitx5-frontend-qt6 dbus-daemon dbus-bin ibus ibus-libpinyin
  qt6-translations-l10n
  fonts-noto-cjk fonts-dejavu-core
  lame sox ffmpeg socat
  python3 python3-fonttools ccache
  stress-ng gdb
  xfce4-panel xfconf
  clang libclang-rt-14-dev lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
