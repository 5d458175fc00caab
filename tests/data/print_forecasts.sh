#!/bin/sh
# Stands in for a forecasting program: prints three forecasts, whatever data
# file it is given.
printf '10.5\n11.25\n12\n'
