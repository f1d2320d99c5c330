"""The HTML price report in a real browser: headless Chromium renders the
page of a generated order offline, each system's totals stand in its own
table's cells of the rendered DOM, and a screenshot of the page is not
blank. With CI=true a browser that cannot start fails the test; elsewhere
the test is skipped (exit 77) with a message.

Usage: HtmlInBrowser.py PROGRAM BROWSER WORK"""

import html.parser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

import OrderFiles as orders

PROGRAM, BROWSER, WORK = sys.argv[1:4]
SKIPPED = 77


def browser(*arguments):
    # A fresh profile for every start, outside the build folder, whose files
    # other tests look through.
    with tempfile.TemporaryDirectory(prefix="rovezizi-browser-", ignore_cleanup_errors=True) as profile:
        return start_browser(profile, arguments)


def start_browser(profile, arguments):
    command = [BROWSER, "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profile, *arguments]
    # The browser's sandbox refuses to run as root; only then is it off.
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    try:
        return subprocess.run(command, capture_output=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as error:
        return subprocess.CompletedProcess(command, -1, b"", str(error).encode())


def cannot_start(why):
    if os.environ.get("CI") == "true":
        sys.exit("the browser cannot start: " + why)
    print("skipped: the browser cannot start (%s)" % why)
    sys.exit(SKIPPED)


class TotalsCells(html.parser.HTMLParser):
    """The cells marked data-total or data-shown of each totals table."""

    def __init__(self):
        super().__init__()
        self.tables = {}
        self.table = None
        self.cell = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "table" and "data-system" in attributes:
            self.table = self.tables.setdefault(attributes["data-system"], {})
        elif tag == "td" and self.table is not None:
            name = attributes.get("data-total") or attributes.get("data-shown")
            if name:
                kind = "amount" if "data-total" in attributes else "shown"
                self.cell = (name, kind)
                self.table[self.cell] = ""

    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None
        elif tag == "table":
            self.table = None

    def handle_data(self, data):
        if self.cell is not None and self.table is not None:
            self.table[self.cell] += data


def png_pixels(path):
    """The rows of an 8-bit RGB or RGBA PNG, unfiltered."""
    with open(path, "rb") as f:
        data = f.read()
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        sys.exit("unexpected screenshot format: depth %d colour type %d" % (depth, colour))
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(chunks)
    stride = width * size
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - size] if x >= size else 0
            up = previous[x]
            corner = previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + nearest) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows, size


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    kinds = [orders.PRICED, orders.GROUP, orders.NF_PRODUCT, orders.ALL_NA, orders.PRICED]
    expected = orders.write_order(WORK, kinds, description=lambda i: "R&D <lab> %d caf\xe9" % i)
    subprocess.run([PROGRAM, "report", "priced.rpt", "quote.txt", "--format", "html", "--output",
                    "report.html"], cwd=WORK, check=True)
    page = "file://" + os.path.join(WORK, "report.html")

    dumped = browser("--dump-dom", page)
    if dumped.returncode != 0 or b"<table" not in dumped.stdout:
        cannot_start(dumped.stderr.decode(errors="replace").strip()[-400:] or "no DOM")
    cells = TotalsCells()
    cells.feed(dumped.stdout.decode("utf-8"))
    problems = []
    for number, want in enumerate(expected, start=1):
        table = cells.tables.get(str(number))
        if table is None:
            problems.append("system %d has no totals table" % number)
            continue
        unit_text = ("%.17g" % want["unit"])
        got = float(table.get(("unit", "amount"), "nan"))
        if got != want["unit"]:
            problems.append("system %d: unit cell %r, expected %s" % (number, table.get(("unit", "amount")), unit_text))
        if float(table.get(("extended", "amount"), "nan")) != want["extended"]:
            problems.append("system %d: extended cell %r" % (number, table.get(("extended", "amount"))))
        if table.get(("unit", "shown")) != orders.quote_form(want["unit"]):
            problems.append("system %d: shown unit cell %r" % (number, table.get(("unit", "shown"))))
    if "order" not in cells.tables:
        problems.append("no order totals table")
    if "R&amp;D &lt;lab&gt; 1 café" not in dumped.stdout.decode("utf-8"):
        problems.append("the description is not rendered as its text")

    shot = os.path.join(WORK, "page.png")
    taken = browser("--screenshot=" + shot, "--window-size=1000,1400", page)
    if taken.returncode != 0 or not os.path.exists(shot):
        problems.append("no screenshot: " + taken.stderr.decode(errors="replace")[-400:])
    else:
        rows, size = png_pixels(shot)
        background = rows[0][:size]
        marked = sum(1 for row in rows for x in range(0, len(row), size)
                     if row[x:x + size] != background)
        if marked < 1000:
            problems.append("the screenshot is blank (%d pixels off the background)" % marked)

    if problems:
        sys.exit("\n".join(problems))
    print("the browser shows every system's totals in its table cells")


main()
