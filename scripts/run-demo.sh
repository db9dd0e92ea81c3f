#!/usr/bin/env bash
# Starts the program on the demo program folder made by the build.
set -euo pipefail
build=${1:-build}
demo="$build/demo"
if [ ! -d "$demo" ]; then
  echo "run-demo: no demo folder at $demo (the build makes it)" >&2
  demo=""
fi
# Qt and the sound stack keep their sockets in the user's runtime folder; a session without
# one (root, a bare Xvfb) gets a private one for this run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tavrilo-runtime.XXXXXX")
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Without PipeWire's own configuration (no PipeWire installed) the player's first sound output
# only complains of a missing "client.conf" before the next output takes over: keep that quiet.
if [ -z "${PIPEWIRE_DEBUG:-}" ] && [ ! -e /usr/share/pipewire/client.conf ] && [ ! -e /etc/pipewire/client.conf ]; then
  export PIPEWIRE_DEBUG=0
fi
"$build/tavrilo" ${demo:+--program-folder "$demo"}
