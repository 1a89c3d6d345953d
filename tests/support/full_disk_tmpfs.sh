# Sourced by the full-disk tests, with the size of the disk and the
# script's own arguments: `source full_disk_tmpfs.sh 64k "$@"`.
#
# Runs the script again in a mount namespace of its own (as root, or as the
# root of a user namespace), so that nothing outside sees its disk, and
# mounts a tmpfs of that size at $disk in a new folder $work, both removed
# when the script ends. Where no such namespace or mount can be made the
# test is skipped (exit 77); the unit tests cover the same failures through
# a file-size limit everywhere.

skip() { echo "skipped: $1"; exit 77; }
fail() { echo "FAIL: $1" >&2; exit 1; }

full_disk_size=$1
shift
if [[ "${ZPC_FULL_DISK_NAMESPACE:-}" != 1 ]]; then
    for flags in -m -rm; do
        if unshare "$flags" true 2>/dev/null; then
            ZPC_FULL_DISK_NAMESPACE=1 exec unshare "$flags" bash "$0" "$@"
        fi
    done
    skip "no mount namespace can be made here"
fi

work=$(mktemp -d)
disk=$work/disk
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$disk"
mount -t tmpfs -o size="$full_disk_size" zpc-full-disk "$disk" 2>/dev/null || skip "no tmpfs can be mounted here"

# Fills the disk with the file "filler", then gives back the kilobytes
# given.
fill_disk() {
    rm -f "$disk/filler"
    dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null || true
    if (($1 > 0)); then
        truncate -s "-$1K" "$disk/filler"
    fi
}
