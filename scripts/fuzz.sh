#!/usr/bin/env bash
# Builds the libFuzzer targets of every reader of outside text with clang in
# build/fuzz and runs each for the given number of seconds (default 60),
# seeded from the golden files, the content pack and the test fixtures:
# the package-JSON and engine-JSON readers, the CSV reader and sheet import,
# the localisation table, the remote override file with every accessor
# reading it, the content loader, the saved texts and the save migration.
# Any crash, sanitizer report, leak, escaped exception or broken property
# fails the script; the input that caused it is kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./scripts/install-deps.sh >/dev/null
# The game's warnings are the dev build's business (gcc, -Werror); clang's
# own views of the same code do not stop the fuzz run.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DHF_FUZZ=ON -DHF_WERROR=OFF >/dev/null
cmake --build build/fuzz -j "${HF_JOBS:-$(nproc)}"

# seeds <target> <file>...: copies seed files into the target's corpus
# (named by their paths, so that files of one name do not collide).
seeds() {
  local corpus="build/fuzz/corpus-$1"
  shift
  mkdir -p "$corpus"
  local file
  for file in "$@"; do cp "$file" "$corpus/${file//\//_}"; done
}
# seed <target> <name> <text>: one seed holding the text.
seed() {
  mkdir -p "build/fuzz/corpus-$1"
  printf '%s' "$3" >"build/fuzz/corpus-$1/$2"
}

seeds package tests/fixtures/json/package/*.json tests/fixtures/json/records/*.json
seeds engine tests/fixtures/json/engine/*.json tests/fixtures/json/records/*.json
seeds csv_sheet tests/fixtures/content_remote/DefaultConfigVersions/*.csv
seeds localization content/localization/*.tsv
seeds remote_override content/remote/defaults.json tests/fixtures/content_remote/remote/defaults.json
# A content pack in one input: scene, template a, template b, settings
# asset and build list, split at the byte 0x1E.
pack() {
  { cat "$2"; printf '\036'; cat "$3"; printf '\036'; cat "$4"; printf '\036'; cat "$5"; printf '\036'
    printf '{"scenes": ["Fuzz"]}'; } >"build/fuzz/corpus-content/$1"
}
mkdir -p build/fuzz/corpus-content
pack boot content/scenes/Boot.json content/templates/core/UpdateManager.json \
  tests/fixtures/content_basic/templates/crate.json content/settings/CombatData.json
pack basic tests/fixtures/content_basic/scenes/First.json tests/fixtures/content_basic/templates/crate.json \
  content/templates/core/UpdateManager.json content/settings/CommonObjectsData.json
pack singletons content/scenes/Boot.json tests/fixtures/content_basic/templates/crate.json \
  content/templates/core/UpdateManager.json content/settings/FyrnCommonProjectSettings.json
for text in 'True:3' 'False:2147483647' '638497152000000000' '-8585148960000000000' '1.5E+20' 'NaN' \
  '-Infinity' '1.6.1.42' 'beta' '{0:D2} {1:F3} {2,-8} {3:N2} {4:X8} {5:P1} {6:E3}' '{0:#,##0.00;(#);zero}'; do
  seed saved_texts "seed-$(printf '%s' "$text" | md5sum | cut -c1-8)" "$text"
done
mkdir -p build/fuzz/corpus-migration
for store in tests/fixtures/migration/*.txt; do
  case "$store" in *.after.txt) continue ;; esac
  cp "$store" build/fuzz/corpus-migration/
  for stop in 3 7 12 13; do
    { printf '#stop %s\n' "$stop"; cat "$store"; } >"build/fuzz/corpus-migration/$(basename "$store" .txt)-stop$stop.txt"
  done
done

# target name, fuzz executable, the longest input
targets=(
  "package JSON reader:package_json:8192:package"
  "engine JSON reader:engine_json:8192:engine"
  "CSV reader and sheet import:csv_sheet:8192:csv_sheet"
  "localisation table:localization:8192:localization"
  "remote override and its accessors:remote_override:16384:remote_override"
  "content loader:content:16384:content"
  "saved texts:saved_texts:1024:saved_texts"
  "save migration:migration:16384:migration"
)
passed=0
for entry in "${targets[@]}"; do
  IFS=: read -r what executable max_len corpus <<<"$entry"
  log="build/fuzz/$executable.log"
  dict=()
  if [ -f "tests/fuzz/$executable.dict" ]; then dict=(-dict="tests/fuzz/$executable.dict"); fi
  echo "fuzz: the $what for ${seconds}s"
  status=0
  ./build/fuzz/tests/fuzz/fuzz_"$executable" "build/fuzz/corpus-$corpus" "${dict[@]}" -max_total_time="$seconds" \
    -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/"$executable"- >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: the $what failed (exit $status); the log is $log"
    echo "fuzz: $passed passed, 1 failed"
    exit 1
  fi
  passed=$((passed + 1))
done
echo "fuzz: no crash, leak, sanitizer report or broken property"
echo "fuzz: $passed passed, 0 failed"
