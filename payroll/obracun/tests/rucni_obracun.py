#!/usr/bin/env python3
"""The hand-worked payroll table of ObracunPlaceTest: the salaries of January 2026 paid in
February 2026 (the rules in force from 1.1.2025), one of January 2024 and a new office's
January 2027 (the same rules), by the income-tax and
contributions acts, in decimal arithmetic rounded half up to the cent. Prints the rows the test
holds; run it again when a case is added."""
from decimal import Decimal as D, ROUND_HALF_UP

def r2(x):
    return x.quantize(D("0.01"), rounding=ROUND_HALF_UP)

def porez(b, r1, l1, r2_):
    if b <= 0:
        return D(0)
    if b <= l1:
        return b * r1 / 100
    return l1 * r1 / 100 + (b - l1) * r2_ / 100

def placa(bruto, prvi_stup_samo, odbitak, granica, stope, koef_djeca=D(0), udio_stopa=D(1)):
    bruto = D(bruto)
    # MIO I base reduced for low wages: up to 700 by 300, up to 1300 by half of what is missing.
    if bruto <= 700:
        osn1 = max(bruto - 300, D(0))
    elif bruto <= 1300:
        osn1 = bruto - D("0.5") * (1300 - bruto)
    else:
        osn1 = bruto
    if prvi_stup_samo:
        mio1, mio2 = r2(osn1 * 20 / 100), D(0)
    else:
        mio1, mio2 = r2(osn1 * 15 / 100), r2(bruto * 5 / 100)
    zdr = r2(bruto * D("16.5") / 100)
    neto = bruto - mio1 - mio2
    osobni = r2(odbitak + odbitak * koef_djeca)
    osnovica = max(neto - osobni, D(0))
    p = r2(porez(osnovica, stope[0] * udio_stopa[0], granica, stope[1] * udio_stopa[1]))
    return dict(bruto=bruto, mio1osn=osn1, mio1=mio1, mio2=mio2, zdr=zdr, neto=neto,
                odbitak=min(osobni, neto), osnovica=osnovica, porez=p, isplata=neto - p)

ZG25 = (D(23), D(33))
OP25 = (D(20), D(30))
P = D(1)
slucajevi = [
    ("Zagreb 970,00", placa("970.00", False, D(600), D(5000), ZG25, udio_stopa=(P, P))),
    ("Samobor 1.500,00", placa("1500.00", False, D(600), D(5000), OP25, udio_stopa=(P, P))),
    ("Zagreb 2.500,00, dijete", placa("2500.00", False, D(600), D(5000), ZG25, D("0.5"), (P, P))),
    ("Samobor 5.600,00", placa("5600.00", False, D(600), D(5000), OP25, udio_stopa=(P, P))),
    ("Zagreb 7.000,00", placa("7000.00", False, D(600), D(5000), ZG25, udio_stopa=(P, P))),
    ("Zagreb 1.500,00, 24 godine", placa("1500.00", False, D(600), D(5000), ZG25, udio_stopa=(D(0), D(0)))),
    ("Samobor 2.500,00, samo I. stup", placa("2500.00", True, D(600), D(5000), OP25, udio_stopa=(P, P))),
    ("Samobor 1.600,00", placa("1600.00", False, D(600), D(5000), OP25, udio_stopa=(P, P))),
    ("Zagreb 2.500,00, 28 godina", placa("2500.00", False, D(600), D(5000), ZG25, udio_stopa=(D("0.5"), D("0.5")))),
    ("2024: Samobor 7.000,00", placa("7000.00", False, D(560), D(4200), OP25, udio_stopa=(P, P))),
    # A new office's January 2027 (payroll/nalozi/tests/PrviMjesecUredaTest): Rijeka's rates of 2026.
    ("2027: Zagreb 2.000,00, dijete", placa("2000.00", False, D(600), D(5000), ZG25, D("0.5"), (P, P))),
    ("2027: Samobor 1.000,00", placa("1000.00", False, D(600), D(5000), OP25, udio_stopa=(P, P))),
    ("2027: Rijeka 7.500,00", placa("7500.00", False, D(600), D(5000), (D(20), D(25)), udio_stopa=(P, P))),
]
for naziv, s in slucajevi:
    print(naziv, {k: str(v) for k, v in s.items()})

# An agreed net above the band of the reduction: the smallest gross in cents whose net (gross
# less the rounded MIO I 15 % and MIO II 5 %) reaches it.
for neto in (D("1234.57"), D("2000.00")):
    g = neto
    while g - r2(g * 15 / 100) - r2(g * 5 / 100) < neto:
        g += D("0.01")
    print("neto", neto, "bruto", g)
