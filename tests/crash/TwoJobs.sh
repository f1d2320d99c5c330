#!/bin/sh
# Runs two jobs of the host program at the same time, many times, on a large
# order, where they meet: files whose temporary names are the same
# ("order.rpt" and "order.txt" both take "order.$$$"; an input and another
# job's existing output "order.out"), and one destination for both. Every job
# must either succeed or fail with "The file 'NAME' is in use by another job",
# and every file must end as one job's complete result or as it was.
#
# usage: TwoJobs.sh HOST EXAMPLES WORK [ROUNDS]
# Exit status: 0 every round kept the rules, 1 some did not, 2 wrong usage.
set -u

[ $# -ge 3 ] || { echo "usage: TwoJobs.sh HOST EXAMPLES WORK [ROUNDS]" >&2; exit 2; }
host=$1 examples=$2 work=$3 rounds=${4:-30}

rm -rf "$work"
mkdir -p "$work/fixture" "$work/expected" || exit 2
export ROVEZIZI_REGISTRY="$work/no-registry.reg"
export HWMA_XQR_PRICES="$work/prices.csv"
cp "$examples/prices.csv" "$HWMA_XQR_PRICES" || exit 2

# The example order with its systems repeated 3,000 times, a second order,
# the example quote of the same order, and an older output.
awk -v n=3000 '
    /^07/ && !systems { systems = 1 }
    /^99/ { for (k = 1; k <= n; k++) for (i = 1; i <= count; i++) print body[i]
            printf "99%10d\n", NR - 1 + n * count; next }
    systems { body[++count] = $0; next }
    { print }' "$examples/order.rpt" >"$work/fixture/order.rpt"
sed 's/Nordhafen/Suedhafen/' "$work/fixture/order.rpt" >"$work/fixture/other.rpt"
cp "$examples/quote.txt" "$work/fixture/order.txt"
echo "an older output" >"$work/fixture/order.out"

# The results each job gives on its own.
e=$work/expected
(cd "$work/fixture" && "$host" add order.rpt "$e/order.priced" && "$host" add other.rpt "$e/other.priced" &&
    "$host" add "$e/order.priced" "$e/order.twice" && "$host" add "$e/other.priced" "$e/other.twice" &&
    cp order.txt "$e/quote.priced" && "$host" update "$e/quote.priced" "$e/order.priced") \
    >/dev/null || { echo "TwoJobs: the jobs fail on their own" >&2; exit 1; }

same() { cmp -s "$1" "$2"; }

# True when the file `$1` is one of the files named after it.
one_of() {
    file=$1
    shift
    for candidate in "$@"; do same "$file" "$candidate" && return 0; done
    return 1
}

failures=0
in_use=0
report() {
    failures=$((failures + 1))
    echo "$1"
}

# Checks how a job ended: success, or the in-use text naming `$2`.
check_job() {
    status=$1 name=$2 out=$3 what=$4
    if [ "$status" -eq 0 ]; then return; fi
    if [ "$status" -eq 1 ] && grep -q "The file '$name' is in use by another job" "$out"; then
        in_use=$((in_use + 1))
        return
    fi
    report "$what: exit $status: $(cat "$out")"
}

run_pair() {
    rm -rf "$work/run"
    cp -R "$work/fixture" "$work/run"
    (cd "$work/run" && "$host" $1 >"$work/first.out" 2>&1; echo $? >"$work/first.status") &
    (cd "$work/run" && "$host" $2 >"$work/second.out" 2>&1; echo $? >"$work/second.status") &
    wait
    check_job "$(cat "$work/first.status")" "$3" "$work/first.out" "$1 (with $2)"
    check_job "$(cat "$work/second.status")" "$4" "$work/second.out" "$2 (with $1)"
    leftovers=$(cd "$work/run" && ls | grep -v -x -e order.rpt -e other.rpt -e order.txt -e order.out \
        -e order.new)
    [ -z "$leftovers" ] || report "$1 with $2: left $leftovers"
}

f=$work/fixture
round=0
while [ $round -lt "$rounds" ]; do
    round=$((round + 1))

    # The update reads the order's priced copy, kept outside the folder.
    run_pair "add order.rpt" "update order.txt $e/order.priced" order.rpt order.txt
    one_of "$work/run/order.rpt" "$e/order.priced" || report "round $round: order.rpt is no result"
    one_of "$work/run/order.txt" "$e/quote.priced" || report "round $round: order.txt is no result"

    run_pair "add order.rpt" "add other.rpt order.out" order.rpt order.out
    one_of "$work/run/order.rpt" "$e/order.priced" || report "round $round: order.rpt is no result"
    one_of "$work/run/order.out" "$e/other.priced" || report "round $round: order.out is no result"

    run_pair "add order.rpt" "add order.rpt" order.rpt order.rpt
    one_of "$work/run/order.rpt" "$e/order.priced" "$e/order.twice" ||
        report "round $round: order.rpt after two adds is no result"

    run_pair "add order.rpt" "add other.rpt order.rpt" order.rpt order.rpt
    one_of "$work/run/order.rpt" "$e/order.priced" "$e/other.priced" "$e/other.twice" ||
        report "round $round: order.rpt after two writers is no result"
    same "$work/run/other.rpt" "$f/other.rpt" || report "round $round: other.rpt changed"

    # One new output, made by the first job and replaced by the second.
    run_pair "add order.rpt order.new" "add other.rpt order.new" order.new order.new
    one_of "$work/run/order.new" "$e/order.priced" "$e/other.priced" ||
        report "round $round: order.new is no result"
    rm -f "$work/run/order.new"
done

echo "TwoJobs: $rounds rounds of 5 pairs on an order of $(wc -l <"$f/order.rpt") records:" \
    "$in_use jobs refused as in use, $failures broke a rule"
[ $failures -eq 0 ]
