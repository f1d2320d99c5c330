#!/bin/sh
# Kills one job of the host program at every write-type system call in turn
# and checks what is left on disk, after the kill and again after the same
# job was run once more, as a person would after a crash:
#   - the files the job only reads are never changed;
#   - the file the job replaces (its in-place input, or an output that already
#     existed) holds its old content or the complete result, or a complete
#     result stands under another name in the folder (a temporary file);
#   - a re-run that reports success leaves the complete result (or, when the
#     killed job had already finished its work, the result of running the job
#     on its own result), and a re-run that fails destroys nothing.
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
#             price-in-place or price-to-output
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

case $job in
add-in-place)     args="add order.rpt";                 target=order.rpt; kept="" ;;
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
# example quote with long terms lines after its header, a priced copy of the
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
        /^Prepared by:/ { for (i = 1; i <= 40; i++) printf "Terms %02d: %s\n", i, terms }' \
        "$examples/quote.txt" >"$dir/quote.txt"
    (cd "$dir" && "$host" add order.rpt priced.rpt >/dev/null) || return 1
    case $job in
    add-to-output) echo "an earlier priced copy" >"$dir/priced.rpt" ;;
    *-to-output) echo "an earlier quote" >"$dir/new.txt" ;;
    esac
}
make_fixture "$work/fixture" || { echo "CrashSweep: the fixture could not be made" >&2; exit 1; }

fresh_run() {
    rm -rf "$work/run"
    cp -R "$work/fixture" "$work/run"
}

# The complete result, and the result of the same job run on its own result
# (what a re-run after a kill that came when the work was done gives).
cp -R "$work/fixture" "$work/expected/run"
(cd "$work/expected/run" && $host $args >/dev/null 2>&1) || {
    echo "CrashSweep: '$args' fails without a kill" >&2; exit 1; }
cp "$work/expected/run/$target" "$work/expected/result"
if (cd "$work/expected/run" && $host $args >/dev/null 2>&1); then
    cp "$work/expected/run/$target" "$work/expected/twice"
else
    : >"$work/expected/twice.none"
fi

# The kill points: "call number" for each write-type call of a traced run, in
# the order the calls were made.
fresh_run
(cd "$work/run" && strace -f -qq -o "$work/trace" -e trace="$trace_set" $host $args >/dev/null 2>&1)
awk -v opens=" $(echo $open_calls) " '
    {
        line = $0
        sub(/^[0-9]+ +/, "", line)
        if (line !~ /^[a-z0-9_]+\(/) next
        name = line; sub(/\(.*/, "", name)
        count[name]++
        if (index(opens, " " name " ") && line !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/) next
        print name, count[name]
    }' "$work/trace" >"$work/points"
points=$(wc -l <"$work/points")

same() { cmp -s "$1" "$2"; }

# The state of the folder: old, result, result-in-temporary or LOST; the
# files the job only reads are checked first.
folder_state() {
    for file in $kept; do
        same "$work/run/$file" "$work/fixture/$file" || { echo "INPUT-CHANGED:$file"; return; }
    done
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
    sh -c 'cd "$1" && shift && "$@"; exit $?' sh "$work/run" strace -f -qq -o /dev/null \
        -e trace="?$call" -e inject="$call:signal=KILL:when=$number" $host $args >/dev/null 2>&1
    status=$?
    if [ $status -ne 137 ]; then
        after_kill="NOT-KILLED:$status"
    else
        after_kill=$(folder_state)
    fi
    (cd "$work/run" && $host $args >"$work/rerun.out" 2>&1)
    rerun_status=$?
    if [ $rerun_status -eq 0 ]; then
        if same "$work/run/$target" "$work/expected/result"; then
            after_rerun=succeeded
        elif [ "$after_kill" = result ] && [ -f "$work/expected/twice" ] &&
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
[ "$points" -gt 0 ] || { echo "CrashSweep: no kill point found" >&2; exit 1; }
[ $failures -eq 0 ]
