# Sourced by run.sh and test.sh: installs what a fresh Debian 12 machine lacks.
stv_packages=(
    g++ make cmake pkg-config clang-format
    libwxgtk3.2-dev libgtk-3-dev wx3.2-i18n libsqlite3-dev libicu-dev
    libsdl2-mixer-dev timgm6mb-soundfont fonts-liberation2
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth locales
)

stv_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

stv_install_deps() {
    local missing=()
    local p
    for p in "${stv_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        stv_sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
        stv_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
    # The tests format numbers under a Czech locale, so it must exist.
    if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
        stv_sudo sed -i 's/^# *\(cs_CZ.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | stv_sudo tee -a /etc/locale.gen >/dev/null
        stv_sudo locale-gen
    fi
}

stv_jobs() { nproc 2>/dev/null || echo 2; }
