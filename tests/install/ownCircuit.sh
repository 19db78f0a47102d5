#!/usr/bin/env bash
# A circuit folder outside the tree, built against a fresh install of this build: the
# README's commands exactly as it shows them (each must appear there as a line of its
# own), run with HOME a scratch folder that also holds the repository's build and
# examples, then every installed header compiled on its own.
#   ownCircuit.sh SOURCE_DIR BUILD_DIR EXPECTED_STDERR
set -euo pipefail
source="$1" build="$2" expected="$3"

readmeCommands() {
    cat <<'COMMANDS'
cmake --install build --prefix "$HOME/quoril"
cp -r examples/myCircuit "$HOME/myCircuit" && cd "$HOME/myCircuit"
cmake -S . -B build -DCMAKE_PREFIX_PATH="$HOME/quoril"
cmake --build build
build/majority -X -P ab 2> cmake.stderr
export PKG_CONFIG_PATH="$HOME/quoril/lib/pkgconfig"
g++ majority.cpp $(pkg-config --cflags --libs quoril) -o majority
./majority -X -P ab 2> pkg-config.stderr
COMMANDS
}

status=0
while IFS= read -r line; do
    grep -qxF "    ${line% 2> *}" "$source/README.md" || { echo "not in README.md: ${line% 2> *}"; status=1; }
done < <(readmeCommands)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ln -s "$(cd "$build" && pwd)" "$scratch/build"
ln -s "$source/examples" "$scratch/examples"
cd "$scratch"
HOME="$scratch" bash -euo pipefail -c "$(readmeCommands)" > "$scratch/commands.log" 2>&1 ||
    { cat "$scratch/commands.log"; exit 1; }
for way in cmake pkg-config; do
    diff -u "$expected" "$scratch/myCircuit/$way.stderr" || { echo "$way build: run differs"; status=1; }
done

for header in "$scratch"/quoril/include/quoril/*.h; do
    echo "#include \"$(basename "$header")\"" |
        g++ -std=c++17 -fsyntax-only -Wall -Wextra $(PKG_CONFIG_PATH="$scratch/quoril/lib/pkgconfig" pkg-config --cflags quoril) -x c++ - ||
        { echo "installed header not self-contained: $(basename "$header")"; status=1; }
done
exit "$status"
