#!/bin/sh
# Holds a job of the host program at one step while another program changes
# the file the job replaces, and checks that the job fails with the
# changed-file text and leaves the file as that program left it. The job is
# held by strace's syscall tampering: a delay on entry to one system call,
# found by a first traced run:
#   planning         the open of the input for reading, after its lock
#   before-replacing the flush of the finished temporary file, just before
#                    the destination is checked and replaced
# The changes: another file renamed over it, cut to nothing, rewritten with
# the same size, swapped for a symbolic link to a file outside the folder.
#
# usage: HeldJobs.sh HOST EXAMPLES WORK
# Exit status: 0 every case kept the rules, 1 some did not, 77 strace cannot
# trace here (skipped), 2 wrong usage.
set -u

[ $# -eq 3 ] || { echo "usage: HeldJobs.sh HOST EXAMPLES WORK" >&2; exit 2; }
host=$1 examples=$2 work=$3

if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "HeldJobs: strace cannot trace processes here: skipped"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work" || exit 2
export ROVEZIZI_REGISTRY="$work/no-registry.reg"
export HWMA_XQR_PRICES="$examples/prices.csv"

fresh() {
    rm -rf "$work/run" "$work/outside.rpt" "$work/left"
    mkdir "$work/run"
    cp "$examples/order.rpt" "$work/run/order.rpt"
    echo "a file outside the folder" >"$work/outside.rpt"
}

# The Nth call of `$1` whose line matches `$2` in a traced run of the job.
call_number() {
    fresh
    (cd "$work/run" && strace -f -qq -o "$work/trace" -e trace="$1" "$host" add order.rpt \
        >/dev/null 2>&1)
    awk -v pattern="$2" '$0 ~ pattern { print NR; exit }' "$work/trace"
}
planning=$(call_number openat '"order.rpt", O_RDONLY')
replacing=$(call_number fsync 'fsync')
[ -n "$planning" ] && [ -n "$replacing" ] || { echo "HeldJobs: no hold point found" >&2; exit 1; }

change() {
    case $1 in
    renamed-over) echo "00 another program's file" >other.rpt && mv other.rpt order.rpt ;;
    truncated) : >order.rpt ;;
    same-size) sed 's/Nordhafen/NORDHAFEN/' order.rpt >changed && cat changed >order.rpt &&
        rm changed ;;
    link-swapped) rm order.rpt && ln -s ../outside.rpt order.rpt ;;
    esac
}

failures=0
cases=0
for step in planning before-replacing; do
    case $step in
    planning) hold="openat:delay_enter=2000000:when=$planning" ;;
    before-replacing) hold="fsync:delay_exit=2000000:when=$replacing" ;;
    esac
    for what in renamed-over truncated same-size link-swapped; do
        cases=$((cases + 1))
        fresh
        (cd "$work/run" && strace -f -qq -o /dev/null -e trace="${hold%%:*}" -e inject="$hold" \
            "$host" add order.rpt >"$work/job.out" 2>&1; echo $? >"$work/job.status") &
        sleep 1
        (cd "$work/run" && change "$what")
        cp -P "$work/run/order.rpt" "$work/left"
        wait
        status=$(cat "$work/job.status")
        broke=""
        [ "$status" -eq 1 ] || broke="exit $status"
        grep -q "was changed by another program while the job ran" "$work/job.out" ||
            broke="$broke; said: $(cat "$work/job.out")"
        if [ -L "$work/left" ]; then
            [ -L "$work/run/order.rpt" ] || broke="$broke; the link was replaced"
            [ "$(cat "$work/outside.rpt")" = "a file outside the folder" ] ||
                broke="$broke; the file outside was written"
        else
            cmp -s "$work/run/order.rpt" "$work/left" || broke="$broke; the file was not left as it was"
        fi
        if [ -n "$broke" ]; then
            failures=$((failures + 1))
            echo "held at $step, $what: $broke"
        fi
    done
done
echo "HeldJobs: $cases cases, $failures broke a rule"
[ $failures -eq 0 ]
