# What ./play, ./test and scripts/endure share. Expects $root to name the top of the tree.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { printf '%s\n' "$*" >&2; exit 1; }

# Installs what is missing of the packages that scripts/packages.txt lists for the given users.
install_packages() {
    local installed missing=() reasons=() user package command reason
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the equivalents of scripts/packages.txt if the build misses something."
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    while read -r user package command reason; do
        [[ " $* " == *" $user "* ]] || continue
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] && continue
        [[ $command != - ]] && command -v "$command" >/dev/null && continue
        missing+=("$package")
        reasons+=("$(printf '  %-22s %s' "$package" "$reason")")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    say "These Debian packages are missing and will be installed:"
    printf '%s\n' "${reasons[@]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq >&2 || say "The package lists could not be updated; trying with those at hand."
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        die "The packages could not be installed."
}

# configure PRESET [OPTION...]
configure() {
    (cd "$root" && cmake --preset "$@" --log-level=WARNING >/dev/null) || die "The build could not be configured."
}
