#!/usr/bin/env bash
# The settings file in every bad state a desktop can leave it in. Whatever
# the state, the main window comes up without a question and the program
# ends cleanly (status 0 on SIGTERM). Where the store can be written, the
# program leaves a good file behind: today's date and a whole-number count,
# which the next start reads without rewriting it. Where it cannot, the file
# keeps every byte it had and nothing is left beside it.
#
# As root permission bits stop no write, so the read-only and full cases use
# mounts (a read-only bind, a full tmpfs) in a mount namespace of this test's
# own, which ends with it; where there is none they are skipped, loudly.
if [ -z "${GEMSCRY_PRIVATE_MOUNTS:-}" ] && unshare -m true 2>/dev/null; then
    GEMSCRY_PRIVATE_MOUNTS=1 exec unshare -m bash "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"
harness_init "$1"
tool=$2
today=$("$tool" date 0)
config=$XDG_CONFIG_HOME
frozen=""
mounts=()

release() {
    local i
    [ -n "$frozen" ] && chattr -i "$frozen"
    frozen=""
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}"; done
    mounts=()
}
# An immutable file must lose the flag again, or nothing can remove it.
trap 'release 2>/dev/null; harness_cleanup' EXIT

can_mount=no
[ -n "${GEMSCRY_PRIVATE_MOUNTS:-}" ] && can_mount=yes
can_freeze=yes
: >"$H/probe"
if chattr +i "$H/probe" 2>/dev/null; then chattr -i "$H/probe"; else can_freeze=no; fi

# SEED COUNT: the same garbage every run, NUL and newline bytes included.
seeded_bytes() {
    local format="" hex i
    RANDOM=$1
    for ((i = 0; i < $2; i++)); do
        printf -v hex '\\x%02x' $((RANDOM % 256))
        format+=$hex
    done
    printf "$format"
}

# A run gets a store of its own; the previous copy has ended by then.
fresh_store() {
    release
    rm -rf "$config" "$H/elsewhere"
    mkdir -p "$config"
    dir="$config/gemscry"
    ini="$dir/gemscry.ini"
    launch=(env)
    writable=yes
    guarded=""
    noise=""
}

# NAME: like expect_quiet_stderr, but lines matching $noise are allowed.
expect_only_noise() {
    local extra
    extra=$(grep -v -E "${noise:-^$}" "$H/$1.err" || true)
    [ -z "$extra" ] || fail "$1 wrote to stderr: $extra"
}

# The program's own good file with a date it would leave alone.
good_file() {
    "$tool" gemscry set-date Duration -3
    "$tool" gemscry set Install 5
}

# The program's file with values it cannot use, so that it tries to write.
unusable_file() {
    good_file
    sed -i '/^\[/!s/=.*/=garbage/' "$ini"
}

# RAW [RAW2]: the program's file, its first value replaced by the raw INI
# text RAW and the second by RAW2 (or RAW again); the keys keep their
# encoded names.
raw_values() {
    good_file
    local line out="" n=0
    while IFS= read -r line; do
        if [[ $line == \[* || $line != *=* ]]; then
            out+=$line$'\n'
        else
            n=$((n + 1))
            if [ "$n" -eq 1 ]; then out+=${line%%=*}=$1$'\n'; else out+=${line%%=*}=${2:-$1}$'\n'; fi
        fi
    done <"$ini"
    [ "$n" -eq 2 ] || fail "expected two values in the program's file, found $n"
    printf '%s' "$out" >"$ini"
}

read_only() {
    mount --bind "$1" "$1"
    mounts+=("$1")
    mount -o remount,bind,ro "$1"
}

# name | what it models
cases=(
    "empty|a zero-length file"
    "random|4 KiB of random bytes"
    "truncated|the program's file cut off inside a character of its only value"
    "huge|10 MiB of garbage"
    "bad-text|valid INI, the encoded keys holding text that decodes to no date or number"
    "bad-variant|valid INI, the encoded keys holding damaged @Variant values"
    "bad-bytearray|valid INI, the encoded keys holding @ByteArray and @Rect values"
    "bad-list|valid INI, the encoded keys holding lists and an open quote"
    "directory|a directory where the file should be"
    "readonly-dir|the file inside a read-only folder"
    "readonly-config|a read-only XDG_CONFIG_HOME without the gemscry folder"
    "file-for-dir|a regular file where the gemscry folder should be"
    "immutable|an immutable file in a writable folder"
    "disk-full|the file on a full file system, which then gets room again"
    "no-home|HOME unset"
    "missing-config|XDG_CONFIG_HOME naming folders that do not exist"
)

survived=0
skipped=()
for row in "${cases[@]}"; do
    name=${row%%|*}
    fresh_store
    case $name in
    readonly-* | disk-full)
        if [ "$can_mount" = no ]; then
            echo "SKIP $name: no private mount namespace for this test"
            skipped+=("$name")
            continue
        fi
        ;;
    immutable)
        if [ "$can_freeze" = no ]; then
            echo "SKIP $name: the file system here has no immutable files"
            skipped+=("$name")
            continue
        fi
        ;;
    esac
    case $name in
    empty)
        mkdir -p "$dir"
        : >"$ini"
        ;;
    random)
        mkdir -p "$dir"
        seeded_bytes 7 4096 >"$ini"
        ;;
    truncated)
        "$tool" gemscry set-date Duration -3
        cut=$(grep -a -b -o '=' "$ini" | head -n 1 | cut -d: -f1)
        truncate -s $((cut + 2)) "$ini"
        ;;
    huge)
        mkdir -p "$dir"
        seeded_bytes 11 4096 >"$H/block"
        for i in $(seq 12); do cat "$H/block" "$H/block" >"$H/double" && mv "$H/double" "$H/block"; done
        head -c $((10 * 1024 * 1024)) "$H/block" >"$ini"
        ;;
    bad-text)
        "$tool" gemscry set Duration $'31.02.1999 \x01 yesterday'
        "$tool" gemscry set Install 'twelve'
        ;;
    bad-variant)
        raw_values '@Variant(\0\0\0\x7f\0\0\0\x10QGarbage\xff\xff)' '@Variant(\0\0\0\x2'
        # Qt names the type it could not load; the value is dropped all the same.
        noise='^QVariant::load: unknown user type with name'
        ;;
    bad-bytearray)
        raw_values '@ByteArray(\xff\0\xfe)' '@Rect(1 2 -3 x)'
        ;;
    bad-list)
        raw_values '"open quote, 1, 2' 'a, b, c'
        ;;
    directory)
        mkdir -p "$ini"
        echo keep >"$ini/inside"
        writable=no
        ;;
    readonly-dir)
        unusable_file
        read_only "$dir"
        writable=no
        guarded=$ini
        ;;
    readonly-config)
        read_only "$config"
        writable=no
        ;;
    file-for-dir)
        printf 'not a folder\n' >"$dir"
        writable=no
        guarded=$dir
        ;;
    immutable)
        unusable_file
        chattr +i "$ini"
        frozen=$ini
        writable=no
        guarded=$ini
        ;;
    disk-full)
        mkdir -p "$dir"
        mount -t tmpfs -o size=64k,mode=700 gemscry-full "$dir"
        mounts+=("$dir")
        unusable_file
        dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null || true
        writable=no
        guarded=$ini
        ;;
    no-home)
        launch=(env -u HOME)
        ;;
    missing-config)
        launch=(env "XDG_CONFIG_HOME=$H/elsewhere/deeper")
        dir="$H/elsewhere/deeper/gemscry"
        ini="$dir/gemscry.ini"
        ;;
    esac

    [ -n "$guarded" ] && cp -a "$guarded" "$H/guarded.copy"
    listing_before=$(ls -A "$dir" 2>/dev/null || true)

    start_gemscry_via "$name" "${launch[@]}"
    pid=$LAST_PID
    wait_for_window '^Gemscry v1\.10$' 20 >/dev/null || fail "$name: no main window"
    [ -z "$(windows_named '^Gemscry$')" ] || fail "$name: a message box came up"
    stop_gemscry "$pid"
    expect_only_noise "$name"

    if [ "$writable" = no ]; then
        if [ -n "$guarded" ]; then
            cmp -s "$guarded" "$H/guarded.copy" || fail "$name: the file that could not be written changed"
        fi
        [ "$(ls -A "$dir" 2>/dev/null || true)" = "$listing_before" ] \
            || fail "$name: files appeared or went in the folder"
        case $name in
        directory) [ "$(cat "$ini/inside")" = keep ] || fail "$name: the directory lost its content" ;;
        readonly-config) [ ! -e "$dir" ] || fail "$name: a gemscry folder appeared in a read-only place" ;;
        disk-full)
            # With room again the same file is repaired at the next start.
            rm "$dir/filler"
            start_gemscry_via "$name-room" "${launch[@]}"
            wait_for_window '^Gemscry v1\.10$' 20 >/dev/null
            stop_gemscry "$LAST_PID"
            expect_quiet_stderr "$name-room"
            writable=yes
            ;;
        esac
    fi

    if [ "$writable" = yes ]; then
        [ -f "$ini" ] || fail "$name: no settings file at $ini"
        store=(env "XDG_CONFIG_HOME=$(dirname "$dir")")
        [ "$("${store[@]}" "$tool" gemscry get Duration)" = "$today" ] || fail "$name: Duration is not today"
        [[ $("${store[@]}" "$tool" gemscry get Install) =~ ^[0-9]+$ ]] || fail "$name: Install is no number"
        # The next start reads the file as good: nothing is due, nothing rewritten.
        cp "$ini" "$H/good.copy"
        start_gemscry_via "$name-again" "${launch[@]}"
        wait_for_window '^Gemscry v1\.10$' 20 >/dev/null
        stop_gemscry "$LAST_PID"
        expect_quiet_stderr "$name-again"
        cmp -s "$ini" "$H/good.copy" || fail "$name: the next start rewrote the repaired file"
    fi
    survived=$((survived + 1))
done

echo "settings faults: ok ($survived of ${#cases[@]} survived${skipped:+, skipped: ${skipped[*]}})"
