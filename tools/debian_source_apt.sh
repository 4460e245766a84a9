# Sourced by the scripts that fetch Debian's source packages. apt is pointed
# at deb-src entries for Debian 12 in a folder of the caller's, never at the
# machine's own sources or lists.
#   debian_source_apt WORK   makes WORK/{lists,cache,get} and WORK/sources.list,
#                            and sets the array apt_options for apt-get.
debian_source_apt() {
    local work=$1 keyring=/usr/share/keyrings/debian-archive-keyring.gpg suite
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/get"
    for suite in "debian bookworm" "debian bookworm-updates" "debian-security bookworm-security"; do
        set -- $suite
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/$1 $2 main"
    done >"$work/sources.list"
    apt_options=(
        -o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=-
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
        -o APT::Sandbox::User=root -q
    )
}
