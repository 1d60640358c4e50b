#!/usr/bin/env bash
# Fails on an include that runs upward between the rooms of the code, or on a
# Qt header in the core, naming each such line.
#   core:  recordstore < engine < talent, production, live, industry < game
#   Qt:    ui < each subsystem's screens/ < game/screens < app
# Every Qt room stands above the whole core; rooms of one level may include
# each other.
set -euo pipefail
cd "$(dirname "$0")/.."

# The level of the room a path (a file or an included name) lies in; empty
# for a path outside the rooms.
level() {
    case "$1" in
        recordstore/*) echo 0 ;;
        engine/*) echo 1 ;;
        game/screens/*) echo 6 ;;
        talent/screens/* | production/screens/* | live/screens/* | industry/screens/*) echo 5 ;;
        talent/* | production/* | live/* | industry/*) echo 2 ;;
        game/*) echo 3 ;;
        ui/*) echo 4 ;;
        app/*) echo 7 ;;
        *) echo "" ;;
    esac
}

bad=0
while IFS= read -r -d '' file; do
    from=$(level "$file")
    [ -n "$from" ] || continue
    while IFS=: read -r line text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            inc=${BASH_REMATCH[1]}
            to=$(level "$inc")
            [ -n "$to" ] || continue
            if [ "$to" -gt "$from" ]; then
                echo "$file:$line: includes $inc, a room above its own"
                bad=1
            fi
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] ]] && [ "$from" -le 3 ]; then
            echo "$file:$line: includes the Qt header ${BASH_REMATCH[1]}, but the core is standard C++"
            bad=1
        fi
    done < <(grep -n '#[[:space:]]*include' "$file" || true)
done < <(find recordstore engine talent production live industry game ui app \
              -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if [ "$bad" -ne 0 ]; then
    echo "Includes must point down: see the rooms at the top of scripts/check-includes.sh." >&2
    exit 1
fi
