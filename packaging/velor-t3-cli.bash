# Bash completion for velor-t3-cli: its commands, each command's options and their values.
# Needs nothing but bash; installed where bash-completion loads it on first use.

_velor_t3_cli() {
    # One entry per command: the options "velor-t3-cli COMMAND --help" lists. An option that takes a
    # value ends in "=" here; its value is completed below by the option's name (files by default).
    local -A commands=(
        [new]="--band-a= --band-b= -o= --output= -h --help"
        [encode]="-o= --output= -h --help"
        [decode]="-o= --output= -h --help"
        [dump]="-h --help"
        [info]="-h --help"
        [read]="--port= --retries= -o= --output= --no-backup --trace= --verbose -h --help"
        [write]="--port= --retries= --no-backup --trace= --unit= --verbose -h --help"
        [verify]="--port= --retries= --trace= --verbose -h --help"
        [doctor]="--port= --trace= --verbose -h --help"
        [support-bundle]="-o= --output= --configuration= --verbose -h --help"
        [export]="-o= --output= --format= -h --help"
        [personalize]="--units= --out-dir= -h --help"
        [diff]="--all-bytes -h --help"
        [history]="--folder= -h --help"
        [stock]="-o= --output= --base= --band-a= --band-b= --at= --plan= -h --help"
        [import]="-o= --output= --base= --band-a= --band-b= --replace --near= --radius= --limit= --open-only --at= -h --help"
    )

    # $2 is the text being completed. Bash splits "--port=tty" into "--port" "=" "tty", so the option
    # in front of a value is the word before it or, after an "=", the word before that.
    local cur=$2 prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ ${COMP_WORDS[COMP_CWORD]} == "=" ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "${!commands[*]} help --help -h" -- "$cur")
        return
    fi

    local command=${COMP_WORDS[1]}
    [[ -n ${commands[$command]+set} ]] || return

    # The value of an option that takes one.
    local option
    for option in ${commands[$command]}; do
        if [[ $option == *= && ${option%=} == "$prev" ]]; then
            case $prev in
            --band-a | --band-b)
                mapfile -t COMPREPLY < <(compgen -W "144-146 136-174 430-440 400-480" -- "$cur")
                ;;
            --port)
                # Programming cables are USB serial adapters; other serial ports only when there is none.
                # A device goes by its path or by its name (ttyUSB0).
                local devices
                devices=$(
                    compgen -G "/dev/ttyUSB*"
                    compgen -G "/dev/ttyACM*"
                )
                [[ -n $devices ]] || devices=$(compgen -G "/dev/tty[A-Z]*")
                if [[ $cur == /* ]]; then
                    devices+=" $(compgen -G "/dev/serial/by-id/*")"
                else
                    devices=${devices//\/dev\//}
                fi
                mapfile -t COMPREPLY < <(compgen -W "$devices" -- "$cur")
                # Any other path, such as the test radio's /dev/pts/N.
                if ((${#COMPREPLY[@]} == 0)); then
                    compopt -o filenames 2>/dev/null
                    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                fi
                ;;
            --plan)
                mapfile -t COMPREPLY < <(compgen -W "na r1 r2 r3 none" -- "$cur")
                ;;
            --retries | --near | --radius | --limit | --at) ;;
            *)
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                ;;
            esac
            return
        fi
    done

    if [[ $cur == -* ]]; then
        local names=${commands[$command]//=/}
        mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
        return
    fi
    # The command's files: data files, raw images.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _velor_t3_cli velor-t3-cli
