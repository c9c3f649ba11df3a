#!/bin/sh
# Fails if a program holds code built without the optimiser. The optimiser always inlines std::forward, so a copy of it
# standing as a function of its own comes from such code, and with it that code's copies of the templates that the
# program's other code shares with it: the linker keeps the first copy of each that it meets.
#
#   optimised.sh PROGRAM...
for program; do
    symbols=$(nm -C "$program") || exit 1
    if printf '%s\n' "$symbols" | grep -m 3 'std::forward<'; then
        echo "$program holds code built without the optimiser, such as the above" >&2
        exit 1
    fi
done
