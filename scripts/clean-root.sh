# shellcheck shell=bash
# Clean Debian 12 roots for the checks that run as root (scripts/deb-check.sh,
# scripts/fresh-check.sh):
# made by mmdebstrap from this machine's own apt sources and apt settings,
# entered by chroot with a clean environment, and always taken down again.
# Source it; make_root registers each root for remove_roots, which the
# sourcing script calls on its way out.

roots=()

# The sources apt uses here, and the apt settings that reaching them needs.
root_sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$file" ] && root_sources+=("$file")
done
root_aptopts=()
while IFS= read -r line; do
    root_aptopts+=(--aptopt="$line")
done < <(apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy) ' || true)

# make_root ROOT LOG MMDEBSTRAP-OPTION...: a bookworm root in the new folder
# ROOT, with /proc, /sys and /dev mounted and apt's lists, which mmdebstrap
# removes, fetched again; the output goes to LOG.
make_root() {
    local root=$1 log=$2
    shift 2
    roots+=("$root")
    mmdebstrap "$@" "${root_aptopts[@]}" bookworm "$root" "${root_sources[@]}" >"$log" 2>&1 || {
        tail -20 "$log" >&2
        return 1
    }
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    in_root "$root" root apt-get update >>"$log" 2>&1 || {
        tail -20 "$log" >&2
        return 1
    }
}

# add_user ROOT NAME ID: a plain user NAME, with a group of its own and a
# home folder /home/NAME, written straight into the root's files (a buildd
# root has no useradd).
add_user() {
    local root=$1 name=$2 id=$3
    echo "$name:x:$id:$id::/home/$name:/bin/bash" >>"$root/etc/passwd"
    echo "$name:x:$id:" >>"$root/etc/group"
    echo "$name:*:20000:0:99999:7:::" >>"$root/etc/shadow"
    mkdir -p "$root/home/$name"
    chown "$id:$id" "$root/home/$name"
}

# in_root ROOT USER [NAME=VALUE...] COMMAND...: runs COMMAND in ROOT as USER,
# in USER's home folder, in a clean environment with only the NAME=VALUE
# given, no display unless given, and no standard input.
in_root() {
    local root=$1 user=$2 settings=()
    shift 2
    while [[ $1 == *=* ]]; do
        settings+=("$1")
        shift
    done
    local as=()
    [ "$user" = root ] || as=(setpriv --reuid="$user" --regid="$user" --clear-groups)
    chroot "$root" "${as[@]}" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 USER="$user" LOGNAME="$user" "${settings[@]}" \
        bash -c 'export HOME=~ && cd && exec "$@"' in_root "$@" </dev/null
}

# Every mount below ROOT, the deepest first.
mounts_below() {
    awk -v root="$1" '$5 == root || index($5, root "/") == 1 {print $5}' /proc/self/mountinfo | sort -r
}

# Every process whose root is ROOT: what was started in it.
processes_in() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$1" ] && echo "${process#/proc/}"
    done
}

# remove_roots: ends what runs in each root, unmounts what is mounted below
# it and removes it, unless keep_roots=yes; a root that stays mounted is named
# and kept.
remove_roots() {
    local root mount
    for root in "${roots[@]}"; do
        # shellcheck disable=SC2046 # one process id a word
        kill $(processes_in "$root") 2>/dev/null || true
        for _ in $(seq 50); do
            [ -z "$(processes_in "$root")" ] && break
            sleep 0.1
        done
        # shellcheck disable=SC2046
        kill -KILL $(processes_in "$root") 2>/dev/null || true
        for mount in $(mounts_below "$root"); do
            umount "$mount" 2>/dev/null || umount -l "$mount" || true
        done
        if [ -n "$(mounts_below "$root")" ]; then
            echo "still mounted, root left in $root:" >&2
            mounts_below "$root" >&2
        elif [ "${keep_roots:-no}" = yes ]; then
            echo "the root is kept in $root"
        else
            rm -rf --one-file-system "$root"
        fi
    done
}
