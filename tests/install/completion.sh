#!/usr/bin/env bash
# Completes rirezav-profile command lines as bash would and compares the
# answers. Usage: completion.sh COMPLETION_FILE PROGRAM_DIR PROFILE
set -u
source "$1"
PATH=$2:$PATH
profile=$3
failures=0
checks=0

# expect "WANTED REPLIES" WORD... (the last word is the one being completed)
expect()
{
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _rirezav_profile
    local got="${COMPREPLY[*]}"
    checks=$((checks + 1))
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: [$*] gave [$got], wanted [$wanted]"
        failures=$((failures + 1))
    fi
}

expect "show set" rirezav-profile s
expect "diff" rirezav-profile --verbose di
expect "--json" rirezav-profile show "$profile" --js
expect "--defaults --verbose --help --version --config --json" rirezav-profile defaults -
expect "standard roro" rirezav-profile new --config ''
expect "ipv4 ipv6 ipaddr" rirezav-profile mkkey "$profile" root/x --type ip
# Setting paths follow the profile's platform, level by level.
expect "root/" rirezav-profile get "$profile" ro
expect "root/Display/" rirezav-profile get "$profile" root/Disp
expect "root/Display/colorDepth" rirezav-profile get "$profile" root/Display/colorD
expect "root/Display/colorDepth=" rirezav-profile set "$profile" root/Display/colorD
expect "root/Audio/devices/hdmi/ root/Audio/devices/headphones/" rirezav-profile defaults --version 5.0.0 root/Audio/devices/h
# Values are not completed.
expect "" rirezav-profile set "$profile" root/Display/colorDepth =

passed=$((checks - failures))
echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
