#!/bin/sh
# A program that never stops printing forecasts.
while :; do
    echo 1.5
done
