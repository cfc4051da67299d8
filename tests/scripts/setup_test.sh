#!/usr/bin/env bash
# scripts/setup.sh on a machine it does not own: a stand-in dpkg-query that
# reports one package missing, and stand-ins for id, sudo and apt-get.
# usage: setup_test.sh <scripts/setup.sh>
set -uo pipefail
setup=$(realpath "$1")
failures=0

run_setup() { # user id, sudo ("none", "refuses", "agrees"); prints the status and the output
    local stubs
    stubs=$(mktemp -d)
    ln -s "$(command -v grep)" "$stubs/grep"
    printf '#!/bin/bash\necho %s\n' "$1" >"$stubs/id"
    printf '#!/bin/bash\n[ "${!#}" = xdotool ] || echo "install ok installed"\n' >"$stubs/dpkg-query"
    printf '#!/bin/bash\necho "apt-get $*"\n' >"$stubs/apt-get"
    case $2 in
        refuses) printf '#!/bin/bash\nexit 1\n' >"$stubs/sudo" ;;
        agrees) printf '#!/bin/bash\n[ "$1" = -v ] || "$@"\n' >"$stubs/sudo" ;;
    esac
    chmod +x "$stubs"/*
    PATH=$stubs "$BASH" "$setup" 2>&1
    echo "status $?"
    rm -rf "$stubs"
}

expect() { # description, output, text it must hold
    if grep -qF -- "$3" <<<"$2"; then echo "ok: $1"
    else failures=$((failures + 1)); echo "FAILED: $1: no \"$3\" in:"; echo "$2"; fi
}

root_command="apt-get update && apt-get install -y --no-install-recommends xdotool"
for case in "1000 none" "1000 refuses"; do
    output=$(run_setup $case)
    expect "user $case: names the missing package" "$output" "    xdotool"
    expect "user $case: gives the command for root" "$output" "    $root_command"
    expect "user $case: stops with status 2" "$output" "status 2"
done

output=$(run_setup 0 none)
expect "root installs what is missing" "$output" "apt-get install -y -qq --no-install-recommends xdotool"
expect "root: status 0" "$output" "status 0"
output=$(run_setup 1000 agrees)
expect "sudo installs what is missing" "$output" "apt-get install -y -qq --no-install-recommends xdotool"

[ "$failures" -eq 0 ]
