# Bash completion for rirezav-profile: commands, their options, and setting
# paths taken from "rirezav-profile defaults" for the profile's OS version.

# The OS versions of the profile named on the command line, or of --version.
_rirezav_profile_version()
{
    local i word
    for ((i = 1; i < ${#COMP_WORDS[@]}; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == --version && -n ${COMP_WORDS[i + 1]} ]]; then
            printf '%s\n' "${COMP_WORDS[i + 1]}"
            return
        fi
    done
    for ((i = 2; i < ${#COMP_WORDS[@]}; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word != -* && -f $word ]]; then
            # The profile names its versions in its first lines.
            sed -n 's:.*<Version>\([^<]*\)</Version>.*:\1:p;/<\/Target>/q' -- "$word" 2>/dev/null | head -n 1
            return
        fi
    done
}

# Setting paths one level below the directory that cur has reached:
# directories end with "/" and leave the cursor on the word.
_rirezav_profile_paths()
{
    local cur=$1 version dir
    if [[ $cur != */* ]]; then
        COMPREPLY=($(compgen -W "root/" -- "$cur"))
        compopt -o nospace 2>/dev/null
        return
    fi
    version=$(_rirezav_profile_version)
    [[ -n $version ]] || version=5.0.0
    dir=${cur%/*}
    local -a entries
    mapfile -t entries < <(command "${COMP_WORDS[0]}" defaults --version "$version" "$dir" 2>/dev/null |
        awk -v dir="$dir" 'NR > 1 {
            rest = substr($1, length(dir) + 2)
            if ($1 == dir || index(rest, "/") > 0) next
            print ($2 == "dir") ? $1 "/" : $1
        }')
    COMPREPLY=($(compgen -W "${entries[*]}" -- "$cur"))
    if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == */ ]]; then
        compopt -o nospace 2>/dev/null
    fi
}

_rirezav_profile()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "=" splits words for bash: join "PATH=VALUE" back for set.
    if [[ $cur == = || $prev == = ]]; then
        COMPREPLY=()
        return
    fi

    local commands="new show get set reset mkdir mkkey attach detach connection retarget diff validate defaults"
    local shared="--defaults --verbose --help"
    local command="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --defaults) ((i++)) ;;
        -*) ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    case $prev in
    --defaults)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    -o | --output | --from | --passwd | --group)
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    --config)
        COMPREPLY=($(compgen -W "standard roro" -- "$cur"))
        return
        ;;
    --version)
        COMPREPLY=($(compgen -W "5.0.0 4.4.0 4.3.2 4.3.1 4.3.0 4.2.0 4.1.2 4.1.1 4.1.0 4.0.1 4.0.0" -- "$cur"))
        return
        ;;
    --type)
        if [[ $command == mkkey ]]; then
            COMPREPLY=($(compgen -W "string rc4 uuid char ipv4 ipv6 ipaddr number float date bool crypt" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "'<none>' xen view rdesktop freerdp iceweasel firefox ica pnagent pixl seat ssh telnet termx xdmcp custom" -- "$cur"))
        fi
        return
        ;;
    --path | --link | --value | --server | --owner | --mode)
        return
        ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$shared" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options="$shared"
    case $command in
    new) options+=" --version --config -o --output" ;;
    show) options+=" --json --reveal" ;;
    get) options+=" --reveal" ;;
    set | reset | mkdir) options+=" -o --output -i --in-place" ;;
    mkkey) options+=" -o --output -i --in-place --type --value" ;;
    attach) options+=" -o --output -i --in-place --path --from --link --dir --owner --group --mode" ;;
    detach) options+=" -o --output -i --in-place --path" ;;
    connection) options+=" -o --output -i --in-place --type --server" ;;
    retarget) options+=" -o --output -i --in-place --version --config" ;;
    diff) options+=" --json --reveal" ;;
    validate) options+=" --json --allow-custom --passwd --group" ;;
    defaults) options+=" --version --config --json" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # The arguments after the command that are not options or their values.
    local -a arguments=()
    for ((i = i + 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -o | --output | --from | --passwd | --group | --config | --version | --type | --path | --link | --value | --server | --owner | --mode | --defaults) ((i++)) ;;
        -*) ;;
        =) ;;
        *) arguments+=("${COMP_WORDS[i]}") ;;
        esac
    done
    # The setting paths come after the profile; "defaults" takes a path alone.
    local paths=0
    case $command in
    get | mkdir | mkkey) ((${#arguments[@]} == 1)) && paths=1 ;;
    set | reset) ((${#arguments[@]} >= 1)) && paths=1 ;;
    defaults) ((${#arguments[@]} == 0)) && paths=1 ;;
    esac
    if ((paths)); then
        _rirezav_profile_paths "$cur"
        [[ $command == set && ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} != */ ]] &&
            COMPREPLY[0]+== && compopt -o nospace 2>/dev/null
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
}

complete -F _rirezav_profile rirezav-profile
