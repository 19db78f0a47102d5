#!/usr/bin/env bash
# The README's table of set-up groups names exactly the packages scripts/setup.sh
# installs for each group, in the same order.
#   readmePackages.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The group lists are the script's array assignments, read without running it.
eval "$(sed -n '/^run=(/,/^fuzz=(.*)$/p' scripts/setup.sh)"
status=0
for group in run test bench fuzz; do
    declare -n list="$group"
    row=$(grep -m 1 "^| \`$group\` |" README.md | cut -d '|' -f 3 | xargs)
    if [ "$row" != "${list[*]}" ]; then
        echo "README's $group row: '$row'; scripts/setup.sh: '${list[*]}'"
        status=1
    fi
done
exit "$status"
