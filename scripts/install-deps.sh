#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the fuzzers and the
# benchmarks need. Idempotent: it installs only what is missing, and runs
# `apt-get update` first only when something is. As root it calls apt-get
# directly, otherwise through sudo.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  lld                                 # the linker (five times faster than GNU ld on the game)
  clang libclang-rt-14-dev            # libFuzzer targets
  # libraries of the game and its platform layer
  libglm-dev                          # vectors, quaternions, matrices
  nlohmann-json3-dev                  # JSON values
  libboost1.81-dev                    # Boost.Describe / Boost.MP11 reflection (headers)
  libbullet-dev                       # physics
  librecast-dev                       # navigation meshes
  libsqlite3-dev                      # key-value store
  libcurl4-openssl-dev                # HTTP
  libcsv-dev                          # CSV import of the default remote values
  libutf8proc-dev                     # Unicode letter classes and case mapping of the text helpers
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev                  # the local HTTP server of the HTTP client tests (tests only)
  # the include and format checks of the test command, the benchmark report
  python3 clang-format
  # window front end
  libsdl2-dev libgl-dev libimgui-dev libstb-dev
  libsdl2-mixer-dev                   # audio device backend
  libsdl2-image-dev                   # sprite textures and screenshots (PNG)
  libsdl2-ttf-dev fonts-dejavu-core   # drawn texts (FreeType) and their font
  libgl1-mesa-dri                     # software OpenGL where there is no GPU
  xvfb xauth                          # the window test runs on a virtual display (xvfb-run)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing ${missing[*]}, and neither root nor sudo is available" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
