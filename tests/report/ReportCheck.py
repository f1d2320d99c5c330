"""The price report end to end: the host program's JSON report of an update
or price job, and of the report command, against what the job wrote into
the quote, against totals worked out independently, and against the
shipped JSON Schema.

Usage: ReportCheck.py PROGRAM EXAMPLES SCHEMA WORK"""

import json
import os
import re
import shutil
import subprocess
import sys

import jsonschema

import OrderFiles as orders

PROGRAM, EXAMPLES, SCHEMA, WORK = sys.argv[1:5]
with open(SCHEMA, encoding="utf-8") as f:
    VALIDATOR = jsonschema.Draft202012Validator(json.load(f))
failures = []


def fail(where, text):
    failures.append("%s: %s" % (where, text))


def run(folder, *arguments):
    done = subprocess.run([PROGRAM, *arguments], cwd=folder, capture_output=True)
    if done.returncode != 0:
        raise SystemExit("rovezizi %s: exit %d\n%s%s" % (" ".join(arguments), done.returncode,
                                                         done.stdout.decode(), done.stderr.decode()))
    return done.stdout.decode()


def load(path):
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")  # valid UTF-8 or this fails
    report = json.loads(text)
    errors = sorted(VALIDATOR.iter_errors(report), key=lambda e: list(e.path))
    for error in errors[:5]:
        fail(path, "schema: %s at %s" % (error.message, list(error.path)))
    return report


def without_job_parts(report):
    """The job's report less what only a job report has."""
    copy = json.loads(json.dumps(report))
    copy["jobLibrary"] = None
    for system in copy["systems"]:
        system["writtenLines"] = []
    copy["summary"]["writtenLines"] = []
    return copy


def check_job_against_report(where, job_report, plain_report):
    if without_job_parts(job_report) != plain_report:
        fail(where, "--report differs from report PRICED QUOTE beyond the written lines")
    if job_report["jobLibrary"] is None:
        fail(where, "the job report names no library")


def written_texts(lines):
    return [line["text"] for line in lines]


def check_written(where, report):
    """Every amount the report says the quote shows is on a line the job
    wrote, in the right place."""
    several = len(report["systems"]) > 1
    for system in report["systems"]:
        at = "%s system %d" % (where, system["number"])
        texts = written_texts(system["writtenLines"])
        shown = system["quote"]
        feature = shown["featureLine"]
        if feature is None:
            if texts:
                fail(at, "lines written for a system the quote keeps: %r" % texts)
            continue
        if system["outcome"] == "priced" and feature != system["unit"]["quote"]:
            fail(at, "feature line %r is not the unit total %r" % (feature, system["unit"]["quote"]))
        tail = feature + "   OTC" if system["outcome"] == "priced" else feature
        if not any(re.match(r"^[0-9]{4} .* %s\s*$" % re.escape(tail), t) for t in texts):
            fail(at, "no written feature line ending in %r among %r" % (tail, texts))
        summary = shown["summary"]
        extended_lines = [t for t in texts if "Extended HWMA" in t]
        if not several and summary is not None:
            fail(at, "a summary %r for the only system" % summary)
        elif summary is not None:
            if len(extended_lines) != 3 or not all(t.rstrip().endswith(summary + " EUR") or
                                                   t.rstrip().endswith(summary)
                                                   for t in extended_lines):
                fail(at, "summary %r not on its Extended HWMA lines %r" % (summary, extended_lines))
        elif extended_lines:
            fail(at, "Extended HWMA lines for a system with none: %r" % extended_lines)
    overall = report["summary"]["overallSummary"]
    lines = [t for t in written_texts(report["summary"]["writtenLines"]) if "Extended HWMA" in t]
    if overall is None:
        if lines:
            fail(where, "overall Extended HWMA lines without an overall amount: %r" % lines)
    elif len(lines) != 3 or not all(overall in t for t in lines):
        fail(where, "overall %r not on the overall Extended HWMA lines %r" % (overall, lines))


def check_expected(where, report, expected):
    """The report's totals against the totals worked out from the order."""
    systems = report["systems"]
    if len(systems) != len(expected):
        fail(where, "%d systems reported, %d in the order" % (len(systems), len(expected)))
        return
    extended_sum = 0.0
    not_found = False
    for system, want in zip(systems, expected):
        at = "%s system %d" % (where, system["number"])
        for key in ("unit", "extended"):
            text = system[key]["amount"]
            if float(text) != want[key] or text != shortest(want[key]):
                fail(at, "%s %s, expected %s" % (key, text, shortest(want[key])))
        if system["outcome"] != want["outcome"]:
            fail(at, "outcome %r, expected %r" % (system["outcome"], want["outcome"]))
        exceptions = [(e["kind"], e["price"], e["code"]) for e in system["exceptions"]]
        if exceptions != want["exceptions"]:
            fail(at, "exceptions %r, expected %r" % (exceptions, want["exceptions"]))
        if system["group"]["quantity"] != want["quantity"]:
            fail(at, "quantity %d, expected %d" % (system["group"]["quantity"], want["quantity"]))
        if want["outcome"] == "not found":
            not_found = True
        elif want["outcome"] == "priced":
            extended_sum += want["extended"]
            if system["quote"]["featureLine"] != orders.quote_form(want["unit"]):
                fail(at, "feature line %r" % system["quote"]["featureLine"])
    overall = "No Price" if not_found else orders.quote_form(extended_sum) if extended_sum else None
    if report["summary"]["overallSummary"] != overall:
        fail(where, "overall summary %r, expected %r" % (report["summary"]["overallSummary"], overall))
    counted = sum(1 for want in expected if want["outcome"] != "zero")
    if report["summary"]["systemsCounted"] != counted:
        fail(where, "%d systems counted, expected %d" % (report["summary"]["systemsCounted"], counted))


def shortest(value):
    """The shortest plain decimal text of a float that reads back as it."""
    text = repr(value)
    if "e" in text or "E" in text:
        text = "%.17f" % value
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def generated(name, kinds, **settings):
    folder = os.path.join(WORK, name)
    os.makedirs(folder)
    expected = orders.write_order(folder, kinds, **settings)
    printed = run(folder, "update", "quote.txt", "priced.rpt", "out.txt", "--report", "job.json",
                  "--format", "json")
    run(folder, "report", "priced.rpt", "quote.txt", "--format", "json", "--output", "plain.json")
    job_report = load(os.path.join(folder, "job.json"))
    plain = load(os.path.join(folder, "plain.json"))
    check_job_against_report(name, job_report, plain)
    check_written(name, job_report)
    check_expected(name, plain, expected)
    counted = int(printed.split()[0])
    if counted != plain["summary"]["systemsCounted"]:
        fail(name, "the job counted %d systems, the report %d"
             % (counted, plain["summary"]["systemsCounted"]))
    return folder, plain


def examples():
    folder = os.path.join(WORK, "examples")
    os.makedirs(folder)
    for name in ("order.rpt", "quote.txt", "storage-order.rpt", "storage-quote.txt"):
        shutil.copy(os.path.join(EXAMPLES, name), folder)
    for order, quote in (("order.rpt", "quote.txt"), ("storage-order.rpt", "storage-quote.txt")):
        job_json = order + ".json"
        run(folder, "price", quote, order, "out-" + quote, "--report", job_json, "--format", "json")
        run(folder, "report", order + "$$$", quote, "--format", "json", "--output", "plain.json")
        job_report = load(os.path.join(folder, job_json))
        check_job_against_report(order, job_report, load(os.path.join(folder, "plain.json")))
        check_written(order, job_report)


def hostile_texts():
    """Texts holding markup characters and a Latin-1 byte stay valid JSON
    and read back as the characters they were."""
    description = lambda i: 'R&D <lab> "%d" caf\xe9' % i
    folder, report = generated("texts", [orders.PRICED, orders.NF_PRODUCT], description=description)
    for system in report["systems"]:
        if system["description"] != description(system["number"]):
            fail("texts", "description read back as %r" % system["description"])


def refusals():
    """A report file that names a file of the job is refused before the job
    runs; a report that cannot be written after a successful job says that
    the job's files are written."""
    folder = os.path.join(WORK, "refusals")
    os.makedirs(folder)
    orders.write_order(folder, [orders.PRICED])
    with open(os.path.join(folder, "priced.rpt"), "rb") as f:
        priced = f.read()
    cases = [
        (["report", "priced.rpt", "quote.txt", "--output", "./priced.rpt"],
         "The output './priced.rpt' names an input of the job"),
        (["update", "quote.txt", "priced.rpt", "out.txt", "--report", "out.txt"],
         "The report 'out.txt' names a file that the job reads or writes"),
        (["update", "quote.txt", "priced.rpt", "--report", "quote.txt"],
         "The report 'quote.txt' names a file that the job reads or writes"),
    ]
    for arguments, message in cases:
        done = subprocess.run([PROGRAM, *arguments], cwd=folder, capture_output=True)
        said = done.stderr.decode()
        if done.returncode != 1 or message not in said:
            fail("refusal", "%s: exit %d, %r" % (arguments, done.returncode, said))
        if os.path.exists(os.path.join(folder, "out.txt")):
            fail("refusal", "%s: the job ran" % arguments)
    with open(os.path.join(folder, "priced.rpt"), "rb") as f:
        if f.read() != priced:
            fail("refusal", "the priced file changed")
    done = subprocess.run([PROGRAM, "update", "quote.txt", "priced.rpt", "out.txt", "--report",
                           "no-such-folder/report.txt"], cwd=folder, capture_output=True)
    said = done.stderr.decode()
    if (done.returncode != 1 or "the job's files are written; the report is not:" not in said
            or not os.path.exists(os.path.join(folder, "out.txt"))):
        fail("refusal", "an unwritable report after the job: exit %d, %r" % (done.returncode, said))


shutil.rmtree(WORK, ignore_errors=True)
refusals()
examples()
generated("one-system", [orders.PRICED])
generated("hundred-systems", orders.ALL_KINDS * 12 + orders.ALL_KINDS[:4])
generated("sixteen-thousand", (orders.WITHOUT_NF * 2667)[:16000])
hostile_texts()

if failures:
    print("\n".join(failures[:40]))
    print("%d failures" % len(failures))
    sys.exit(1)
print("the price reports agree with the quotes written and with the schema")
