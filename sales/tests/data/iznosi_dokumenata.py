#!/usr/bin/env python3
"""Writes iznosi_dokumenata.txt: awkward sales documents with their amounts worked out in
decimal arithmetic, independently of the program.

Rule: line amount = round(quantity x price x (1 - discount % / 100), 2), halves away from zero.
Priced without VAT ("N"): base per rate = sum of line amounts, VAT = round(base x rate / 100, 2).
Priced with VAT ("B"): gross per rate = sum of line amounts, base = round(gross / (1 + rate / 100), 2),
VAT = gross - base. Totals are the sums over the rates.

Format, one record a line, blank-separated:
  D <number> <N|B>
  L <quantity> <price> <discount %> <VAT %> <line amount>
  S <VAT %> <base> <VAT> <gross>      (per rate, ascending)
  T <base> <VAT> <gross>
"""
import random
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 50
CENT = D("0.01")


def r2(x):
    return x.quantize(CENT, rounding=ROUND_HALF_UP)


QUANTITIES = ["0.333", "1", "11", "2.5", "0.001", "1234.567", "3", "7", "0.5", "-1", "-2.25", "100", "0.125"]
PRICES = ["0.6667", "1.2345", "9.9999", "0.0050", "19.9950", "3.3333", "12.5000", "0.1050", "1000.0001",
          "0.0001", "2.0450", "7.7777", "0.9950", "45.4545"]
DISCOUNTS = ["0", "0", "33.33", "12.5", "7.77", "50", "0.01", "15", "99.99", "3"]
RATES = ["25", "13", "5", "0"]

# Hand-picked documents first: the cases that broke the old computation.
FIXED = [
    ("N", [("11", "0.6667", "0", "25")]),
    ("N", [("3", "3.3333", "33.33", "25"), ("3", "3.3333", "33.33", "25"), ("3", "3.3333", "33.33", "25")]),
    ("B", [("0.333", "19.9950", "0", "25"), ("0.333", "19.9950", "0", "13")]),
    ("B", [("1", "0.05", "0", "25")]),
    ("N", [("1", "0.02", "0", "25"), ("1", "0.02", "0", "25")]),
    ("B", [("-1", "12.5000", "0", "25"), ("2", "12.5000", "0", "25")]),
    ("N", [("0.125", "0.1050", "0", "5")]),
    ("B", [("1", "0.01", "0", "13"), ("1", "0.01", "0", "13"), ("1", "0.01", "0", "13")]),
]

# Added later, after the random documents so that those keep their numbers: a retail price with
# six decimals whose gross price shows as 1,67 (3 x 1,666625 = 4,999875 -> 5,00, not 3 x 1,67),
# the same under a discount, and a receipt of mixed rates.
LATER = [
    ("B", [("3", "1.666625", "0", "25")]),
    ("B", [("3", "1.666625", "10", "25"), ("7", "0.333333", "0", "13")]),
    ("B", [("3", "1.666625", "0", "25"), ("1", "0.4567", "0", "13"), ("2", "2.105", "0", "5"),
           ("1", "3.335", "0", "0")]),
]


def document(kind, lines):
    out = []
    per_rate = {}
    for q, c, r, v in lines:
        amount = r2(D(q) * D(c) * (1 - D(r) / 100))
        out.append(f"L {q} {c} {r} {v} {amount}")
        per_rate[D(v)] = per_rate.get(D(v), D(0)) + amount
    tb = tv = tg = D(0)
    for v in sorted(per_rate):
        s = per_rate[v]
        if kind == "N":
            base, vat = s, r2(s * v / 100)
            gross = base + vat
        else:
            gross = s
            base = r2(s / (1 + v / 100))
            vat = gross - base
        out.append(f"S {v} {base} {vat} {gross}")
        tb, tv, tg = tb + base, tv + vat, tg + gross
    out.append(f"T {tb} {tv} {tg}")
    return out


def main():
    rnd = random.Random(41)
    docs = list(FIXED)
    for i in range(60):
        kind = "N" if i % 2 == 0 else "B"
        lines = [(rnd.choice(QUANTITIES), rnd.choice(PRICES), rnd.choice(DISCOUNTS), rnd.choice(RATES))
                 for _ in range(rnd.randint(1, 9))]
        docs.append((kind, lines))
    docs.extend(LATER)
    rows = []
    for n, (kind, lines) in enumerate(docs, 1):
        rows.append(f"D {n} {kind}")
        rows.extend(document(kind, lines))
    print("\n".join(rows))


if __name__ == "__main__":
    main()
