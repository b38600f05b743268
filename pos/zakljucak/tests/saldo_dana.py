#!/usr/bin/env python3
"""Expected figures of the till day in ZakljucakBlagajneTest, in exact decimals.

The rows are the test's receipts (same numbers); run it to print the expected table that the
test keeps. Work-order receipts count only in the VAT breakdown; another till's receipt in
nothing. Per item: p VAT rate, q consumption-tax rate, a amount, f return fee; an item of a
non-taxable purpose goes to the base whole.
"""
from decimal import Decimal as D, ROUND_HALF_UP
from collections import defaultdict

# Broj, payments (Gotovina, Cekovi, Kartice, Ostalo), tips (Gotovina, Kartice), card, terminal,
# work order, items [(quantity, price, p, q, f, taxable)]
racuni = [
    (1, ("12.40", "0", "0", "0"), ("0", "0"), None, None, False,
     [(2, "1.60", 25, 0, "0", True), (2, "2.50", 13, 0, "0", True), (1, "4.20", 5, 0, "0", True)]),
    (2, ("0", "0", "7.85", "0"), ("0", "1.00"), "Visa", "7PaySoftPos", False,
     [(3, "2.45", 25, 3, "0", True), (1, "0.50", 13, 0, "0.07", True)]),
    (3, ("10.00", "0", "5.33", "0"), ("0", "0"), "Maestro", None, False,
     [(1, "15.33", 13, 0, "0", True)]),
    (4, ("-12.40", "0", "0", "0"), ("0", "0"), None, None, False,
     [(-2, "1.60", 25, 0, "0", True), (-2, "2.50", 13, 0, "0", True), (-1, "4.20", 5, 0, "0", True)]),
    (5, ("4.70", "0", "0", "0"), ("2.00", "0"), None, None, False,
     [(1, "1.60", 25, 0, "0", True), (1, "3.10", 13, 0, "0", True)]),
    (6, ("0", "16.00", "0", "0"), ("0", "0"), None, None, False,
     [(1, "6.00", 5, 0, "0", True), (1, "10.00", 0, 0, "0", False)]),
    (7, ("3.00", "0", "0", "0"), ("0", "0"), None, None, True,
     [(1, "3.00", 25, 0, "0", True)]),
]
c2 = lambda x: x.quantize(D("0.01"), rounding=ROUND_HALF_UP)

tot = defaultdict(D)
kartice = defaultdict(D)
terminali = defaultdict(D)
for broj, (got, cek, kar, ost), (ngot, nkar), kartica, terminal, rn, stavke in racuni:
    if not rn:
        tot["Gotovina"] += D(got); tot["Cekovi"] += D(cek); tot["Kartice"] += D(kar); tot["Ostalo"] += D(ost)
        tot["NagradaGotovina"] += D(ngot); tot["NagradaKartice"] += D(nkar)
    if D(kar) or D(nkar):
        kartice[kartica or ""] += D(kar) + D(nkar)
        if terminal:
            terminali["SoftPos" if terminal == "7PaySoftPos" else terminal] += D(kar) + D(nkar)
tot["Ukupno"] = c2(tot["Gotovina"] + tot["Cekovi"] + tot["Kartice"] + tot["Ostalo"])
tot["UkupnoNagrada"] = c2(tot["NagradaGotovina"] + tot["NagradaKartice"])
for k in sorted(tot):
    print(f"{k:16} {tot[k]:>10}")
print("kartice  ", {k: str(v) for k, v in sorted(kartice.items())})
print("terminali", {k: str(v) for k, v in sorted(terminali.items())})

zaPDV, neopor = defaultdict(D), defaultdict(D)
fee = pnpOsn = pnp = D(0)
for *_, stavke in racuni:
    for kol, cijena, p, q, f, oporezivo in stavke:
        a = D(kol) * D(cijena)
        p, q, f = D(p), D(q), D(f)
        osn = a / (1 + p / 100 + q / 100) if q else D(0)
        porez = osn / 100 * q
        fee += f; pnpOsn += osn; pnp += porez
        if oporezivo:
            zaPDV[p] += a - f - porez
        else:
            neopor[p] += a
        zaPDV[p] += 0
for p in sorted(zaPDV):
    osnovica = c2(zaPDV[p] / (1 + p / 100) + neopor[p])
    pdv = c2(zaPDV[p] * (1 - 1 / (1 + p / 100)))
    print(f"stopa {p:>3}  osnovica {osnovica:>8}  porez {pdv:>7}")
print(f"povratna naknada {c2(fee)}  pnp osnovica {c2(pnpOsn)}  pnp {c2(pnp)}")
