#!/bin/sh
# Kills one job of the host program at every write-type system call in turn
# and checks what is left on disk, after the kill and again after the same
# job was run once more, as a person would after a crash:
#   - the files the job only reads are never changed;
#   - the file the job replaces (its in-place input, or an output that already
#     existed) holds its old content or the complete result, or a complete
#     result stands under another name in the folder (a temporary file);
#   - a re-run that reports success leaves the complete result (or, when the
#     killed job had already finished its work, or had begun to copy its
#     result over the file, which the re-run then completes first, the result
#     of running the job on its own result), and a re-run that fails destroys
#     nothing.
# It prints the number of kill points and every state it saw, and each point
# that broke a rule.
#
# The kill is strace's syscall tampering: SIGKILL on entry to the Nth call of
# one system call, so that call never happens. strace counts invocations per
# system call and per process, so a first traced run lists the write-type
# calls in order and gives each its number among the calls of its own name.
#
# usage: CrashSweep.sh HOST EXAMPLES WORK JOB
#   HOST      the rovezizi host program (ROVEZIZI and the pricing library
#             beside it)
#   EXAMPLES  the examples folder: the fixtures are made from its order, quote
#             and price catalogue
#   WORK      a folder of its own for this sweep (emptied first)
#   JOB       add-in-place, add-to-output, update-in-place, update-to-output,
#             price-in-place or price-to-output; or the copy fallback of the
#             add job: add-hard-linked (the order has a second name outside
#             the folder), add-rename-refused (every rename fails with
#             EBUSY, as on a bind-mounted file), add-full-disk (the order
#             hard-linked, and every write from the Nth on fails with ENOSPC
#             instead of a kill)
# Exit status: 0 every point kept the rules, 1 some did not, 77 strace cannot
# trace here (skipped), 2 wrong usage.
set -u

[ $# -eq 4 ] || { echo "usage: CrashSweep.sh HOST EXAMPLES WORK JOB" >&2; exit 2; }
host=$1 examples=$2 work=$3 job=$4

# What the job writes: data (write, its vector and positioned forms, a copy
# done by the kernel), sizes, flushes, names (rename, unlink, links), modes and
# owners, and opens. An open is a kill point when it may create, truncate or
# write (any access but read-only); read-only opens are not.
write_calls="write writev pwrite64 pwritev pwritev2 sendfile copy_file_range fallocate truncate
ftruncate fsync fdatasync sync_file_range rename renameat renameat2 unlink unlinkat link linkat
symlink symlinkat chmod fchmod fchmodat chown fchown lchown fchownat mkdir mkdirat rmdir"
open_calls="open openat openat2 creat"
trace_set=$(for call in $write_calls $open_calls; do printf '?%s,' "$call"; done)
trace_set=${trace_set%,}

# The copy fallback: a second name for the order, renames refused, or a full
# disk in place of the kill.
second_name="" refuse_renames="" full_disk=""
case $job in
add-in-place)     args="add order.rpt";                 target=order.rpt; kept="" ;;
add-hard-linked)  args="add order.rpt";                 target=order.rpt; kept=""; second_name=yes ;;
add-rename-refused) args="add order.rpt";               target=order.rpt; kept=""; refuse_renames=yes ;;
add-full-disk)    args="add order.rpt";                 target=order.rpt; kept=""; second_name=yes; full_disk=yes ;;
add-to-output)    args="add order.rpt priced.rpt";      target=priced.rpt; kept="order.rpt" ;;
update-in-place)  args="update quote.txt priced.rpt";   target=quote.txt; kept="priced.rpt" ;;
update-to-output) args="update quote.txt priced.rpt new.txt"; target=new.txt; kept="quote.txt priced.rpt" ;;
price-in-place)   args="price quote.txt order.rpt";     target=quote.txt; kept="order.rpt" ;;
price-to-output)  args="price quote.txt order.rpt new.txt"; target=new.txt; kept="quote.txt order.rpt" ;;
*) echo "CrashSweep: unknown job '$job'" >&2; exit 2 ;;
esac

if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "CrashSweep: strace cannot trace processes here (not installed, or ptrace not allowed): skipped"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/fixture" "$work/expected" "$work/run" || exit 2
export ROVEZIZI_REGISTRY="$work/no-registry.reg" # logging off: the log is no file of the job
export HWMA_XQR_PRICES="$work/prices.csv"
cp "$examples/prices.csv" "$HWMA_XQR_PRICES" || exit 2

# Fixtures large enough that every replaced file takes several blocks of the
# copy back: the example order with long note records before its trailer, the
# example quote with long terms lines at its end, a priced copy of the
# order made by the job itself, and an older output where the job writes to
# one that exists already.
make_fixture() {
    dir=$1
    note=$(printf '%0960d' 0 | tr 0 n)
    awk -v note="$note" '
        /^99/ { for (i = 1; i <= 24; i++) printf "06%04d001EMAnote=%s^\n", 18 + length(note), note; count += 24 }
        /^99/ { printf "99%10d\n", NR - 1 + count; next }
        { print }' "$examples/order.rpt" >"$dir/order.rpt"
    terms=$(printf '%0300d' 0 | tr 0 t)
    awk -v terms="$terms" '
        { print }
        END { for (i = 1; i <= 40; i++) printf "Terms %02d: %s\n", i, terms }' \
        "$examples/quote.txt" >"$dir/quote.txt"
    (cd "$dir" && "$host" add order.rpt priced.rpt >/dev/null) || return 1
    case $job in
    add-to-output) echo "an earlier priced copy" >"$dir/priced.rpt" ;;
    *-to-output) echo "an earlier quote" >"$dir/new.txt" ;;
    esac
}
make_fixture "$work/fixture" || { echo "CrashSweep: the fixture could not be made" >&2; exit 1; }

fresh_run() {
    rm -rf "$work/run" "$work/second-name"
    cp -R "$work/fixture" "$work/run"
    if [ -n "$second_name" ]; then ln "$work/run/$target" "$work/second-name"; fi
}

# strace's options for the copy fallback's renames: every one refused.
refused="" refused_calls=""
if [ -n "$refuse_renames" ]; then
    refused="-e inject=rename,renameat,renameat2:error=EBUSY" refused_calls=",?rename,?renameat,?renameat2"
fi

# The complete result, and the result of the same job run on its own result
# (what a re-run after a kill that came when the work was done gives).
rm -rf "$work/run"
cp -R "$work/fixture" "$work/expected/run"
(cd "$work/expected/run" && "$host" $args >/dev/null 2>&1) || {
    echo "CrashSweep: '$args' fails without a kill" >&2; exit 1; }
cp "$work/expected/run/$target" "$work/expected/result"
if (cd "$work/expected/run" && "$host" $args >/dev/null 2>&1); then
    cp "$work/expected/run/$target" "$work/expected/twice"
fi

# The kill points: "call number" for each write-type call of a traced run, in
# the order the calls were made.
fresh_run
(cd "$work/run" && strace -f -qq -o "$work/trace" -e trace="$trace_set" $refused "$host" $args >/dev/null 2>&1)
awk -v opens=" $(echo $open_calls) " -v refused="$refuse_renames" -v full="$full_disk" '
    {
        line = $0
        sub(/^[0-9]+ +/, "", line)
        if (line !~ /^[a-z0-9_]+\(/) next
        name = line; sub(/\(.*/, "", name)
        count[name]++
        if (index(opens, " " name " ") && line !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/) next
        if (refused != "" && name ~ /^rename/) next
        if (full != "" && name !~ /^(write|writev|pwrite64|pwritev|pwritev2)$/) next
        print name, count[name]
    }' "$work/trace" >"$work/points"
points=$(wc -l <"$work/points")
[ "$points" -gt 0 ] || { echo "CrashSweep: no kill point found" >&2; exit 1; }

same() { cmp -s "$1" "$2"; }

# States in capitals break a rule.

# Names the first file that the job only reads and that changed; false when
# none did.
changed_input() {
    for file in $kept; do
        same "$work/run/$file" "$work/fixture/$file" || { echo "INPUT-CHANGED:$file"; return 0; }
    done
    return 1
}

# The state of the folder: old, result, result-in-temporary or LOST.
folder_state() {
    changed_input && return
    if [ -f "$work/run/$target" ] && same "$work/run/$target" "$work/fixture/$target"; then
        echo old; return
    fi
    if [ -f "$work/run/$target" ] && same "$work/run/$target" "$work/expected/result"; then
        echo result; return
    fi
    for file in "$work/run"/* "$work/run"/.[!.]*; do
        [ -f "$file" ] || continue
        [ "${file##*/}" = "$target" ] && continue
        same "$file" "$work/expected/result" && { echo result-in-temporary; return; }
    done
    echo LOST
}

failures=0
: >"$work/states"
index=0
while read -r call number; do
    index=$((index + 1))
    fresh_run
    # A shell of its own waits for the killed job, so that no "Killed" notice
    # reaches this sweep's output.
    if [ -n "$full_disk" ]; then
        fault="$call:error=ENOSPC:when=$number+" expected_status="0 1"
    else
        fault="$call:signal=KILL:when=$number" expected_status=137
    fi
    sh -c 'cd "$1" && shift && "$@"; exit $?' sh "$work/run" strace -f -qq -o /dev/null \
        -e trace="?$call$refused_calls" -e inject="$fault" $refused "$host" $args >/dev/null 2>&1
    status=$?
    if ! echo " $expected_status " | grep -q " $status "; then
        after_kill="NOT-KILLED:$status"
    else
        after_kill=$(folder_state)
        # A journal tells the re-run to finish the copy it records first.
        for file in "$work/run"/*journal; do
            [ -f "$file" ] && { after_kill="$after_kill-journalled"; break; }
        done
    fi
    (cd "$work/run" && "$host" $args >"$work/rerun.out" 2>&1)
    rerun_status=$?
    if changed=$(changed_input); then
        after_rerun=$changed
    elif [ $rerun_status -eq 0 ]; then
        if same "$work/run/$target" "$work/expected/result"; then
            after_rerun=succeeded
        elif { [ "$after_kill" = result ] || [ "${after_kill%-journalled}" != "$after_kill" ]; } &&
            [ -f "$work/expected/twice" ] &&
            same "$work/run/$target" "$work/expected/twice"; then
            after_rerun=succeeded-on-its-own-result
        else
            after_rerun=SUCCESS-WITHOUT-RESULT
        fi
    elif [ $rerun_status -eq 1 ]; then
        after_rerun="refused:$(folder_state)"
    else
        after_rerun="CRASHED:$rerun_status"
    fi
    echo "$after_kill $after_rerun" >>"$work/states"
    case "$after_kill $after_rerun" in
    *[A-Z][A-Z]*)
        failures=$((failures + 1))
        echo "kill point $index ($call #$number): after the kill $after_kill; re-run: $after_rerun"
        sed 's/^/    re-run said: /' "$work/rerun.out"
        ;;
    esac
done <"$work/points"

echo "$job: rovezizi $args: $points kill points"
echo "  after the kill:"
awk '{ print $1 }' "$work/states" | sort | uniq -c | sed 's/^/  /'
echo "  after the re-run:"
awk '{ print $2 }' "$work/states" | sort | uniq -c | sed 's/^/  /'
echo "  points that broke a rule: $failures"
[ $failures -eq 0 ]
