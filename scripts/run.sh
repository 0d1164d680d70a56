#!/usr/bin/env bash
# Builds the optimised game and runs it on the sample content: in a window
# when a display is available, headless otherwise. --headless and --window
# force either; a scenario (--scenario) runs headless. Other arguments go to
# the game (for example --frames 600, --seconds 30, --screenshot shot.png
# --frames 300).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh release
mode=()
case " $* " in
  *" --headless "* | *" --window "* | *" --screenshot "* | *" --scenario "*) ;;
  *) if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then mode=(--window); fi ;;
esac
exec ./build/release/app/hordefall "${mode[@]}" "$@"
