# shellcheck shell=bash
# Sourced by the scripts that need Debian packages.

# need_packages LIST: installs those of the packages named in the file that are missing.
need_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(sed -e 's/ *#.*//' -e '/^$/d' "$1")

    if ! command -v apt-get >/dev/null; then
        echo "This is no Debian system. Install what these Debian packages bring, if you have not: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
