#!/usr/bin/env bash
# Runs a test program with a temporary folder of its own and fails when anything is left in it
# afterwards. Death tests run the program again in a child that ends through exit(); what the
# child made must go with it.
# usage: checkNoTemporaryLeftovers.sh PROGRAM GTEST_FILTER
set -u
program=$1
filter=$2
folder=$(mktemp -d) || exit 2
# Qt makes its runtime folder under the temporary one when the desktop names none; that one is
# the platform's, not the tests'.
runtime=$(mktemp -d) || exit 2
log=$(mktemp) || exit 2
trap 'rm -rf "$folder" "$runtime" "$log"' EXIT
XDG_RUNTIME_DIR=$runtime TMPDIR=$folder "$program" --gtest_filter="$filter" > "$log" 2>&1
status=$?
if [ $status -ne 0 ]; then
    cat "$log"
    echo "the tests failed ($status)"
    exit 1
fi
left=$(ls -A "$folder")
if [ -n "$left" ]; then
    echo "left in the temporary folder:"
    echo "$left"
    exit 1
fi
echo "nothing left in the temporary folder"
