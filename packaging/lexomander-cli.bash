# bash completion for lexomander-cli
#
# The options and their values are read from the program's own --help, so
# the completion always offers what the installed version takes: an option
# shown as "--store sqlite|memory" completes to its words, one that takes a
# FILE, PATH or PATTERN completes to file names.

_lexomander_cli_help()
{
    "${1:-lexomander-cli}" --help 2>/dev/null
}

_lexomander_cli()
{
    local cur prev help line values
    COMPREPLY=()
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    help="$(_lexomander_cli_help "${COMP_WORDS[0]}")"

    if [[ "$prev" == --* ]]; then
        line="$(grep -E -m1 -- "^ +(-[a-z], )?${prev}( |$)" <<<"$help")"
        values="$(sed -E -n "s/^ +(-[a-z], )?${prev} ([a-z0-9-]+(\|[a-z0-9-]+)+).*/\2/p" <<<"$line")"
        if [[ -n "$values" ]]; then
            COMPREPLY=($(compgen -W "${values//|/ }" -- "$cur"))
            return 0
        fi
        if [[ "$line" =~ ^\ +(-[a-z],\ )?${prev}\ [A-Z] ]]; then
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0
        fi
    fi

    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$(grep -E -o -- '(^| )--?[a-z][a-z0-9-]*' <<<"$help" | tr -d ' ' | sort -u)" -- "$cur"))
        return 0
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}

complete -o filenames -F _lexomander_cli lexomander-cli
