#!/usr/bin/env python3
"""Expected totals of the POS reports over the receipts of testsupport/POSProbniRacuni, computed
here from the same rule of the receipt's number with Python's decimal arithmetic, apart from the
program. Run: python3 ocekivano.py [receipts]  (the tests use 300 receipts on one day)."""
import sys
from collections import defaultdict
from decimal import Decimal as D, ROUND_HALF_UP

N = int(sys.argv[1]) if len(sys.argv) > 1 else 300
POD = N
R2 = lambda x: x.quantize(D("0.01"), rounding=ROUND_HALF_UP)
GOODS = ["Kava", "Sok", "Plavi dizel", "Kruh"]
PRICE = [D("1.80"), D("2.50"), D("1.35"), D("1.20")]
PARTNERS = ["Alfa d.o.o.", "Beta obrt", "Gama j.d.o.o."]
CARDS = {"Visa": D("1.75"), "Maestro": D("1.2"), "Amex": D(0)}


def receipts():
    for i in range(1, N + 1):
        m = (i - 1) % POD
        r = {"i": i}
        r["pj"] = "Sjever" if i % 5 == 0 else "Centar"
        r["blagajna"] = 3 if i % 5 == 0 else (1 if i % 2 == 1 else 2)
        r["dj"] = ["Ana Anić", "Ivo Ivić", "Marko Marić"][(i - 1) % 3]
        r["vrsta"] = "INT" if i % 50 == 13 else ("R1" if i % 10 == 7 else "GOT")
        if i % 10 == 7:
            r["partner"] = PARTNERS[(i // 10) % 3]
        elif i % 4 == 0:
            r["partner"] = PARTNERS[i % 3]
        else:
            r["partner"] = None
        r["kontakt"] = r["partner"] == "Alfa d.o.o." and i % 8 == 0
        r["rn"] = i % 40 == 39
        k = 1 + i % 3
        lines = []
        for j in range(1, k + 1):
            g = (i + j) % 4
            q = D(10) + D(i % 7) * D("0.5") if g == 2 else D(1 + (i * j) % 3)
            if i % 25 == 0 or (i % 17 == 0 and j == k and k > 1):
                q = -q
            lines.append({"g": g, "q": q, "c": PRICE[g], "iznos": R2(q * PRICE[g]), "sn": i % 30 == 1 and g == 0})
        r["lines"] = lines
        t = sum(l["iznos"] for l in lines)
        r["t"] = t
        pay = dict(Gotovina=D(0), Kartice=D(0), Dokument=D(0), Kredit=D(0), Odgoda=D(0), Ostalo=D(0))
        card = None
        if i % 10 == 7:
            if i % 20 == 7:
                pay["Gotovina"] = D(5)
                pay["Dokument"] = t - 5
            else:
                pay["Dokument"] = t
        elif i % 6 in (0, 3):
            pay["Gotovina"] = t
        elif i % 6 in (1, 4):
            pay["Kartice"] = t
            card = ["Visa", "Maestro", "Amex"][(i // 6) % 3]
        elif i % 6 == 2:
            pay["Kartice"] = R2(t / 2)
            pay["Gotovina"] = t - R2(t / 2)
            card = "Visa"
        elif i % 12 == 5:
            pay["Ostalo"] = t
        elif i % 24 == 11:
            pay["Kredit"] = t
        else:
            pay["Odgoda"] = t
        r["pay"] = pay
        r["card"] = card
        r["minutes"] = 7 * 60 + m * 2  # issue time in minutes of the day (seconds apart)
        yield r


def fmt(x):
    s = f"{R2(x):,.2f}"
    return s.replace(",", "X").replace(".", ",").replace("X", ".")


def fmt3(x):
    s = f"{x.quantize(D('0.001'), rounding=ROUND_HALF_UP):,.3f}"
    return s.replace(",", "X").replace(".", ",").replace("X", ".")


rs = list(receipts())
out = {}

# Item card, unit Centar, all goods (kinds with any direction flag: the internal one has none).
card = defaultdict(lambda: [D(0), D(0)])
for r in rs:
    if r["pj"] != "Centar" or r["vrsta"] == "INT":
        continue
    for l in r["lines"]:
        card[GOODS[l["g"]]][0] += l["q"]
        card[GOODS[l["g"]]][1] += l["iznos"]
for g in sorted(card):
    out[f"kartica {g}"] = f"{fmt3(card[g][0])} {fmt(card[g][1])}"
out["kartica Sveukupno"] = f"{fmt3(sum(v[0] for v in card.values()))} {fmt(sum(v[1] for v in card.values()))}"

# Item card with the document descriptions: each line of a receipt with a buyer is followed by
# the buyer's name, "n/r Uprava" on every sixteenth, address, place and "OIB: " with the tax number.
PARTNER_DATA = {"Alfa d.o.o.": ("Vukovarska 5", "Zagreb", "11111111111"),
                "Beta obrt": ("Riva 2", "Split", "22222222222"),
                "Gama j.d.o.o.": ("Trg 3", "Osijek", "33333333333")}
opisi = defaultdict(int)
for r in rs:
    if r["pj"] != "Centar" or r["vrsta"] == "INT" or not r["partner"]:
        continue
    adresa, mjesto, oib = PARTNER_DATA[r["partner"]]
    parts = [r["partner"]] + (["n/r Uprava"] if r["i"] % 16 == 0 else []) + [adresa, mjesto, "OIB: " + oib]
    opisi[", ".join(parts)] += len(r["lines"])
for o in sorted(opisi):
    out[f"kartica opis {o}"] = opisi[o]

# Sales by card: cash receipts with a card; commission rounded per receipt.
kc = defaultdict(lambda: [D(0), D(0), D(0)])
for r in rs:
    if r["vrsta"] != "GOT" or not r["card"]:
        continue
    a = r["pay"]["Kartice"]
    p = R2(a / 100 * CARDS[r["card"]])
    kc[r["card"]][0] += a
    kc[r["card"]][1] += p
    kc[r["card"]][2] += a - p
for c in sorted(kc):
    out[f"kartice {c}"] = " ".join(fmt(x) for x in kc[c])
out["kartice UKUPNO"] = " ".join(fmt(sum(v[n] for v in kc.values())) for n in range(3))

# Sales by partner, total per partner, all kinds, all payments.
KINDS = ["Gotovina", "Kartice", "Dokument", "Kredit", "Odgoda", "Ostalo"]
pp = defaultdict(lambda: [D(0)] * 7)
for r in rs:
    if not r["partner"]:
        continue
    v = pp[r["partner"]]
    pp[r["partner"]] = [v[n] + (r["pay"][KINDS[n]] if n < 6 else r["t"]) for n in range(7)]
for p in sorted(pp):
    out[f"partneri {p}"] = " ".join(fmt(x) for x in pp[p])

# Issue times per employee: spans per posting day and till, summed.
span = defaultdict(list)
for r in rs:
    span[(r["dj"], r["blagajna"])].append(r["minutes"])
tot = defaultdict(int)
for (dj, b), ms in sorted(span.items()):
    tot[dj] += max(ms) - min(ms)
    out[f"vrijeme {dj} {b}"] = f"{(max(ms) - min(ms)) // 60}:{(max(ms) - min(ms)) % 60:02d}"
for dj in sorted(tot):
    out[f"vrijeme Ukupno {dj}"] = f"{tot[dj] // 60:02d}:{tot[dj] % 60:02d}"

# Cancelled receipts: cash kind, no work-order product, lines of negative quantity.
st = defaultdict(lambda: [D(0), D(0), 0])
for r in rs:
    neg = [l for l in r["lines"] if l["q"] < 0]
    if r["vrsta"] != "GOT" or r["rn"] or not neg:
        continue
    st[r["pj"]][0] += sum(l["iznos"] for l in neg)
    st[r["pj"]][1] += r["t"]
    st[r["pj"]][2] += 1
for pj in sorted(st):
    out[f"storno {pj}"] = f"{fmt(st[pj][0])} {fmt(st[pj][1])} ({st[pj][2]} računa)"
out["storno UKUPNO"] = f"{fmt(sum(v[0] for v in st.values()))} {fmt(sum(v[1] for v in st.values()))}"

# Limit analysis: receipts with an amount on document and a partner.
lim = defaultdict(lambda: [D(0)] * 7)
for r in rs:
    if not r["partner"] or r["pay"]["Dokument"] == 0:
        continue
    v = lim[r["partner"]]
    lim[r["partner"]] = [v[n] + (r["pay"][KINDS[n]] if n < 6 else r["t"]) for n in range(7)]
for p in sorted(lim):
    out[f"limit {p}"] = " ".join(fmt(x) for x in lim[p])

# Sales by day and document: output kinds only (the internal one is not).
day = [D(0)] * 4
doc = defaultdict(lambda: D(0))
for r in rs:
    if r["vrsta"] == "INT":
        continue
    for n, k in enumerate(["Gotovina", "Kartice", "Kredit", "Ostalo"]):
        day[n] += r["pay"][k]
    if r["pay"]["Dokument"] != 0:
        doc["Račun R1" if r["vrsta"] == "R1" else "Gotovinski račun"] += r["pay"]["Dokument"]
out["dokumenti dan"] = " ".join(fmt(x) for x in day) + " | " + " ".join(f"{k}={fmt(v)}" for k, v in sorted(doc.items())) + \
    " | promet " + fmt(sum(day) + sum(doc.values()))

# EKO-PG: blue diesel, unit Centar, till 1.
eko = [l["q"] for r in rs if r["pj"] == "Centar" and r["blagajna"] == 1 for l in r["lines"] if l["g"] == 2]
out["ekopg"] = f"{len(eko)} redova, ukupno {str(sum(eko).normalize()).replace('.', ',')}"

# Receipts with item amounts, quantity < 0, output kinds, no work-order product.
ra = defaultdict(lambda: [D(0), D(0)])
for r in rs:
    if r["vrsta"] == "INT" or r["rn"]:
        continue
    neg = [l for l in r["lines"] if l["q"] < 0]
    if not neg:
        continue
    ra[r["pj"]][0] += sum(l["iznos"] for l in neg)
    ra[r["pj"]][1] += r["t"]
for pj in sorted(ra):
    out[f"stavke {pj}"] = f"{fmt(ra[pj][0])} {fmt(ra[pj][1])}"
out["stavke UKUPNO"] = f"{fmt(sum(v[0] for v in ra.values()))} {fmt(sum(v[1] for v in ra.values()))}"

for k, v in out.items():
    print(f"{k}: {v}")
