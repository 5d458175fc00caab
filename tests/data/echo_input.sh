#!/bin/sh
# Prints the data file named by its first argument, then each further
# argument on a line of its own, so a test sees exactly what the program got.
cat -- "$1" || exit 1
shift
for a in "$@"; do
    printf '%s\n' "$a"
done
