#!/usr/bin/env python3
"""Hand table of the other-income tests, worked in decimal arithmetic apart from the program.

January 2026, paid 20 January 2026 (JOPPD mark 26020). The income kind's parameters of the initial
data: pension I 7.5 % and pension II 2.5 % from the payment, health 7.5 % on the payment, the tax
20 % of the base after the contributions (flat since 2024, not the municipality's rate), no surtax.
The base of the contributions is the gross less the recognised expense (30 % for an author's fee).
From an amount paid: the share F (percent) of the gross that contributions from the payment and
tax take, the gross = R2(paid x (F / (100 - F) + 1)), then one correction by what is left.
"""
from decimal import Decimal as D, ROUND_HALF_UP


def r2(x):
    return x.quantize(D("0.01"), rounding=ROUND_HALF_UP)


MIO1, MIO2, ZDR, POREZ = D("7.5"), D("2.5"), D("7.5"), D("20")


def iz_bruta(bruto, izdatak):
    priznati = r2(izdatak * bruto / 100)
    osnovica = r2(bruto - priznati)
    mio1, mio2 = r2(MIO1 * osnovica / 100), r2(MIO2 * osnovica / 100)
    zdr = r2(ZDR * osnovica / 100)
    neto = osnovica - mio1 - mio2
    porez = r2(POREZ * neto / 100)
    isplata = bruto - mio1 - mio2 - porez
    return dict(bruto=bruto, priznati=priznati, osnovica=osnovica, mio1=mio1, mio2=mio2, zdr=zdr, neto=neto,
                porez=porez, isplata=isplata)


def iz_neta(isplata, izdatak):
    d, e, s = MIO1 + MIO2, izdatak, POREZ
    f = (1 - d / 100) * (1 - e / 100) * s + (d - d * e / 100)
    g = f / (100 - f) + 1
    r = iz_bruta(r2(isplata * g), izdatak)
    razlika = isplata - r["isplata"]
    if razlika:
        r = iz_bruta(r["bruto"] + razlika, izdatak)
    return r


redovi = [
    ("Djelo", "Ugovor o djelu", iz_bruta(D("1000.00"), D(0))),
    ("Autor", "Autorski honorar", iz_bruta(D("2000.00"), D(30))),
    ("Nadzor", "Naknada članu nadzornog odbora", iz_neta(D("500.00"), D(0))),
    ("Ispravak", "Naknada članu nadzornog odbora", iz_neta(D("10.04"), D(0))),
]
for prezime, vrsta, r in redovi:
    print(prezime, vrsta, " ".join(f"{k}={v}" for k, v in r.items()))
print("sums mio1", sum(r["mio1"] for *_, r in redovi[:3]), "mio2", sum(r["mio2"] for *_, r in redovi[:3]),
      "zdr", sum(r["zdr"] for *_, r in redovi[:3]), "porez", sum(r["porez"] for *_, r in redovi[:3]))
