#!/usr/bin/env python3
"""Writes iznos_za_platiti.txt: sales documents with document discounts on every kind of row, mixed
rates, advances and credit notes, with the amount to pay worked out in decimal arithmetic,
independently of the program.

Rule: line amount a = round(quantity x price, 2), halves away from zero (no line discounts here).
Rows of the VAT breakdown: one per VAT rate (taxable lines; a line with consumption tax joins its
VAT rate with its amount), one of the exempt lines (untaxed "E" and goods exempt from VAT "O"
together), one of the margin-scheme lines, one of the travel agents' lines ("A"), one of the
consumption tax (round(a x tax % / 100, 2) summed), one of the return fees.
Return fee (fee per unit f): its line amount round(quantity x f, 2) is a row of its own. A price
without VAT holds no fee (the line is round(quantity x price, 2) and its VAT, the fee added); a
price with VAT holds it (the line's gross without the fee is round(quantity x price, 2) less the
fee's amount).
Priced without VAT ("N"): base of a rate = sum of its line amounts.
Priced with VAT ("B", taxable lines only): gross of a rate = sum of its line amounts, base =
round(gross / (1 + rate / 100), 2), VAT gross - base.
Document discounts (discount 1, discount 2, commission): on every row, each step
round(what is left x % / 100, 2), compounding; a discounted rate's VAT is round(base x rate / 100, 2),
an undiscounted one's is round(base x rate / 100, 2) ("N") or gross - base ("B").
Total = sum of the rows after discounts and the VAT; to pay = total - the advance.

Format, one record a line, blank-separated:
  D <number> <N|B> <discount 1 %> <discount 2 %> <commission %> <advance>
  L <S|E|O|M|A|P> <VAT %> <consumption tax %> <quantity> <price> [<return fee per unit>]
                                                               (price with VAT in "B")
  T <total> <to pay>
"""
import random
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 50
CENT = D("0.01")


def r2(x):
    return x.quantize(CENT, rounding=ROUND_HALF_UP)


def amounts(kind, p1, p2, pr, advance, lines):
    rates, exempt, margin, agents, pnp, fees = {}, D(0), D(0), D(0), D(0), D(0)
    for k, vat, tax, q, c, *fee in lines:
        a = r2(D(q) * D(c))
        if fee:
            f = r2(D(q) * D(fee[0]))
            fees += f
            if kind == "B":
                a -= f
        if k in ("S", "P"):
            rates[D(vat)] = rates.get(D(vat), D(0)) + a
            if k == "P":
                pnp += r2(a * D(tax) / 100)
        elif k in ("E", "O"):
            exempt += a
        elif k == "A":
            agents += a
        else:
            margin += a
    discounts = [D(p) for p in (p1, p2, pr) if D(p) != 0]

    def discounted(x):
        for p in discounts:
            x -= r2(x * p / 100)
        return x

    total = D(0)
    for vat, s in rates.items():
        base = s if kind == "N" else r2(s / (1 + vat / 100))
        if discounts:
            after = discounted(base)
            total += after + r2(after * vat / 100)
        else:
            total += base + (r2(base * vat / 100) if kind == "N" else s - base)
    total += discounted(exempt) + discounted(margin) + discounted(agents) + discounted(pnp) + discounted(fees)
    return total, total - D(advance)


random.seed(79)
QUANTITIES = ["1", "3", "0.333", "2.5", "7", "11", "0.125", "12"]
PRICES = ["0.6667", "3.3333", "19.995", "1.2345", "45.4545", "9.9999", "0.105", "100"]
DISCOUNTS = [("10", "5", "0"), ("3", "0", "0"), ("33.33", "0", "2"), ("0", "7.77", "0"),
             ("12.5", "12.5", "1.5"), ("0", "0", "3"), ("0.01", "0", "0"), ("50", "0", "0")]

docs = []
# Hand-picked: every row kind under discounts, an advance, a credit note.
docs.append(("N", "10", "5", "0", "0", [("S", "25", "0", "2", "45.4545"), ("E", "0", "0", "3", "3.3333")]))
docs.append(("N", "10", "0", "2", "0", [("S", "13", "0", "1", "19.995"), ("M", "0", "0", "1", "126.07")]))
docs.append(("N", "3", "0", "0", "0", [("P", "25", "3", "2", "10"), ("S", "25", "0", "1", "0.6667")]))
docs.append(("N", "0", "0", "0", "100", [("S", "25", "0", "3", "100"), ("S", "5", "0", "2", "9.9999")]))
docs.append(("N", "10", "5", "0", "50", [("S", "25", "0", "1", "200")]))
docs.append(("N", "10", "0", "0", "0", [("S", "25", "0", "-1", "40"), ("S", "13", "0", "-2", "3.3333")]))
docs.append(("B", "10", "5", "0", "0", [("S", "25", "0", "3", "1.6667"), ("S", "13", "0", "7", "0.3333")]))
docs.append(("B", "0", "0", "0", "20", [("S", "25", "0", "1", "125")]))
for i in range(26):
    kind = "B" if i % 4 == 3 else "N"
    p1, p2, pr = DISCOUNTS[i % len(DISCOUNTS)]
    lines = []
    for _ in range(random.randint(1, 4)):
        k = "S" if kind == "B" else random.choice("SSSEP")
        vat = random.choice(["25", "13", "5", "0"]) if k != "E" else "0"
        if k == "P":
            lines.append(("P", "25", "3", str(random.randint(1, 9)), str(random.randint(1, 40))))
        else:
            lines.append((k, vat, "0", random.choice(QUANTITIES), random.choice(PRICES)))
    if i % 7 == 5:
        lines = [(k, v, t, "-" + q if not q.startswith("-") else q, c) for k, v, t, q, c in lines]
    advance = "0"
    docs.append((kind, p1, p2, pr, advance, lines))
# Advances on some of the random ones: a tenth of their total, to the cent.
for n in (10, 14, 20, 27):
    kind, p1, p2, pr, _, lines = docs[n]
    total, _ = amounts(kind, p1, p2, pr, "0", lines)
    docs[n] = (kind, p1, p2, pr, str(r2(total / 10)), lines)

# Return fees under discounts, both pricing modes; several untaxed kinds under one discount, whose
# rows round apart (0,15 and 0,15 less 10 % are 0,13 each, 0,30 less 10 % is 0,27).
docs.append(("N", "10", "5", "0", "0", [("S", "25", "0", "12", "0.8", "0.1"), ("S", "13", "0", "3", "19.995")]))
docs.append(("N", "33.33", "0", "2", "0", [("S", "25", "0", "7", "1.2345", "0.07"), ("S", "25", "0", "11", "0.6667", "0.05")]))
docs.append(("B", "10", "5", "0", "0", [("S", "25", "0", "12", "1.99", "0.07"), ("S", "5", "0", "3", "3.33")]))
docs.append(("B", "12.5", "12.5", "1.5", "0", [("S", "25", "0", "24", "0.89", "0.10")]))
docs.append(("N", "0", "0", "0", "0", [("S", "25", "0", "6", "2.5", "0.1"), ("E", "0", "0", "2", "1.5")]))
docs.append(("N", "10", "0", "0", "0", [("E", "0", "0", "1", "0.15"), ("M", "0", "0", "1", "0.15")]))
docs.append(("N", "33.33", "0", "0", "0", [("E", "0", "0", "3", "0.6667"), ("M", "0", "0", "1", "45.4545"), ("S", "13", "0", "2", "9.9999")]))
# Travel agents' lines are a row of their own beside the other untaxed lines; goods exempt from VAT
# share the exempt row (the fiscal request states them apart).
docs.append(("N", "10", "0", "0", "0", [("E", "0", "0", "1", "0.15"), ("A", "0", "0", "1", "0.15")]))
docs.append(("N", "10", "0", "0", "0", [("O", "0", "0", "1", "0.15"), ("E", "0", "0", "1", "0.15"), ("S", "25", "0", "1", "10")]))
docs.append(("N", "12.5", "12.5", "1.5", "0", [("A", "0", "0", "3", "0.6667"), ("M", "0", "0", "1", "19.995"), ("O", "0", "0", "2", "1.2345"), ("E", "0", "0", "7", "0.105")]))

with open(__file__.replace(".py", ".txt"), "w") as f:
    for n, (kind, p1, p2, pr, advance, lines) in enumerate(docs, 1):
        total, pay = amounts(kind, p1, p2, pr, advance, lines)
        f.write(f"D {n} {kind} {p1} {p2} {pr} {advance}\n")
        for l in lines:
            f.write("L " + " ".join(l) + "\n")
        f.write(f"T {total} {pay}\n")
