#!/usr/bin/env bash
# Every script that starts with #! can be run as the README shows it: it has its
# execute bit. Lists each one that has not and fails.
#   scriptModes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
while IFS= read -r -d '' f; do
    if [ "$(head -c 2 "$f")" = "#!" ] && [ ! -x "$f" ]; then
        echo "not executable: ${f#./}"
        missing=1
    fi
done < <(find . -path './build*' -prune -o -path './.git' -prune -o -type f \( -name '*.sh' -o -path './.ci/*' \) -print0)
exit "$missing"
