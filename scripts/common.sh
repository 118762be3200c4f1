# Steps that ./play and ./check share. Sourced from the project's root.

# Installs those of the packages named on standard input that are missing.
install_missing() {
    local package missing=() sudo=()
    for package in $(grep -v '^#'); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing: ${missing[*]}. Install them as root with apt-get, or install sudo, then run this again." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # apt and debconf talk on both streams even when all goes well: their words show only when it does not.
    local log
    log=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Could not install ${missing[*]}." >&2
        return 1
    fi
    rm -f "$log"
}

# build PRESET FOLDER [TARGET]...
build() {
    local targets=("${@:3}")
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$2" --target "${targets[@]:-all}"
}
