"""Priced configuration report files and text quotes for the price report's
tests, written from a list of system kinds, with the totals and texts the
update job must write for each system worked out here independently."""

# Every price is a multiple of 0.25, so that every total is exact in binary
# and does not depend on the order of the additions.

HEADER = ("00 120261201PB4410                       Nordhafen Logistik GmbH order 2026-0042"
          "             20261222                                       DEDE      ")
OVERALL = """                           Q U O T A T I O N

Overall Summary

Service Section Totals                          One-time charge
  Hardware                                       54.980,00 EUR
  ____________________________________
Purchase  Total                                  58.130,00 EUR
  ____________________________________
Net Charges
Purchase  Total                                  52.317,00 EUR

Overall System Order
  ____________________________________
Purchase  Order value                            52.317,00 EUR
"""
SYSTEM_SUMMARY = """
System {n} Price Summary

Service Section Totals                          One-time charge
  Hardware                                       18.420,00 EUR
  ____________________________________
Purchase  Total                                  19.670,00 EUR
  ____________________________________
Net Charges
Purchase  Total                                  17.703,00 EUR

Overall System Order
  ____________________________________
Purchase  Order value                            17.703,00 EUR
"""
SYSTEM_DETAIL = """
System {n} Hardware Configuration

Machine  Model  Feature  Description                          Qty
4711     K2B             {description:<38} 1

Initial Service
Feature  Description                                   Price
0021     Maintenance service, 3 years                  N/C
0100     Installation and start-up                     N/C
"""

# The kinds of system an order is made of.
PRICED, GROUP, NF_PRODUCT, NF_FEATURE, ALL_NA, ALL_NO, GROUP_AGAIN, NO_TEXT = range(8)
ALL_KINDS = list(range(8))
WITHOUT_NF = [PRICED, GROUP, ALL_NA, ALL_NO, GROUP_AGAIN, NO_TEXT]


# The pricing exceptions each kind of system reports: kind, price, code.
EXCEPTIONS = {
    NF_PRODUCT: [("product", "HWMA", "NF")],
    NF_FEATURE: [("feature", "HWMA", "NF")],
    ALL_NA: [("product", "HWMA", "NA"), ("product", "WSU", "NA"), ("feature", "HWMA", "NA")],
    ALL_NO: [("product", "HWMA", "NO"), ("product", "WSU", "NO"), ("feature", "HWMA", "NO")],
    NO_TEXT: [("product", "HWMA", "")],
}


def text_record(tag, text):
    return "06%04d001%s%s" % (12 + len(text), tag, text)


def system_record(description, name):
    return "07  1" + description[:40].ljust(40) + " " * 8 + name.ljust(7) + " " * 25


class Product:
    def __init__(self, hwma, wsu, features, warranty=1, duration=3):
        self.hwma, self.wsu, self.features = hwma, wsu, features
        self.warranty, self.duration = warranty, duration

    def text(self, name):
        items = "".join("feature=%s;%d;%s^" % f for f in self.features)
        return "product=%s;C;5309-M14-0021;H;L;%d;%d;HW3;WS1;%s;%s^%s" % (
            name, self.warranty, self.duration, self.hwma, self.wsu, items)


def yearly(price):
    """The yearly value of the price texts used here."""
    if price.endswith("M"):
        return float(price[:-1]) * 12
    try:
        return float(price.rstrip("Y"))
    except ValueError:
        return 0.0


def products_of(kind, i):
    base = 100 + (i % 37) * 0.25
    if kind in (ALL_NA, ALL_NO):
        code = "NA" if kind == ALL_NA else "NO"
        return [Product(code, code, [("1001", 2, code)])]
    wsu = 20 + (i % 11) * 0.25
    first = Product("%.2f" % base, "%.2fY" % wsu, [("1001", 2, "12.50"), ("2002", 1, "10M")])
    second = Product("80.25", "0", [("3003", 3, "4.75")], warranty=2, duration=5)
    if kind == NF_PRODUCT:
        second.hwma = "NF"
    elif kind == NF_FEATURE:
        second.features = [("3003", 3, "NF")]
    elif kind == NO_TEXT:
        second.hwma = ""
    return [first, second]


def unit_total(products):
    total = 0.0
    for p in products:
        years = p.duration - p.warranty
        if years > 0:
            total += yearly(p.hwma) * years + sum(yearly(f[2]) * f[1] * years for f in p.features)
        total += yearly(p.wsu) * p.warranty
    return total


def quote_form(value):
    """An amount as the generated quotes write it: 1.234,50."""
    return "{:,.2f}".format(value).replace(",", "_").replace(".", ",").replace("_", ".")


def write_order(folder, kinds, description=lambda i: "System %d" % i):
    """Writes priced.rpt and quote.txt for systems of `kinds` (cycled) and
    gives what the update must write for each system and the summary."""
    records = [HEADER, "011Hardware and software", "030Unclassified",
               text_record("EMA", "currency=EUR^thousend=.^decimal=,^")]
    quote = [OVERALL]
    expected = []
    last_group = None
    for i, kind in enumerate(kinds, start=1):
        records.append(system_record(description(i), "4711K2B"))
        quantity = 1
        if kind == GROUP:
            last_group = "GROUP002006G%05d00212" % i
            records.append(text_record("REP", last_group))
            quantity = 12
        elif kind == GROUP_AGAIN and last_group is not None:
            records.append(text_record("REP", last_group))
            quantity = 0
        products = products_of(kind, i)
        for p in products:
            records.append(text_record("EMA", p.text("4711-K2B")))
        unit = unit_total(products)
        not_found = kind in (NF_PRODUCT, NF_FEATURE)
        expected.append({"unit": unit, "extended": unit * quantity, "quantity": quantity,
                         "exceptions": EXCEPTIONS.get(kind, []),
                         "outcome": "not found" if not_found else "zero" if unit == 0 else "priced"})
        quote.append(SYSTEM_SUMMARY.format(n=i))
        quote.append(SYSTEM_DETAIL.format(n=i, description=description(i)))
    records.append("99        %d" % len(records))
    with open(folder + "/priced.rpt", "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(records) + "\n")
    with open(folder + "/quote.txt", "w", encoding="latin-1", newline="\n") as f:
        f.write("".join(quote) + "\nEnd of quote\n")
    return expected
