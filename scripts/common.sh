# Steps that ./play and ./check share. Sourced from the project's root.

# Installs those of the packages named on standard input that are missing.
install_missing() {
    local package missing=() sudo=()
    for package in $(grep -v '^#'); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]...
build() {
    local targets=("${@:3}")
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build "$2" --target "${targets[@]:-all}"
}
