#!/usr/bin/env python3
"""The hand-worked table of GodisnjiObracunTest: a year (2026) of twelve monthly runs paid on the
10th, for four employees of Zagreb (rates 23 % and 33 %, monthly limit 5.000,00, allowance
600,00, a child adds half of it), and their annual tax reconciliation in the December run by the
annual scale (limit 60.000,00) with the municipality's rates, in decimal arithmetic rounded half
up to the cent. Prints the figures the test holds."""
from decimal import Decimal as D, ROUND_HALF_UP

def r2(x):
    return x.quantize(D("0.01"), rounding=ROUND_HALF_UP)

def mjesec(bruto, odbitak, r=(D(23), D(33)), granica=D(5000)):
    bruto = D(bruto)
    if bruto <= 700:
        osn1 = max(bruto - 300, D(0))
    elif bruto <= 1300:
        osn1 = bruto - D("0.5") * (1300 - bruto)
    else:
        osn1 = bruto
    neto = bruto - r2(osn1 * 15 / 100) - r2(bruto * 5 / 100)
    osnovica = max(neto - odbitak, D(0))
    porez = r2(min(osnovica, granica) * r[0] / 100 + max(osnovica - granica, D(0)) * r[1] / 100)
    return dict(neto=neto, odbitak=min(odbitak, neto), osnovica=osnovica, porez=porez)

def godina(mjeseci, oslobodjenja, r=(D(23), D(33)), granica=D(60000)):
    I = sum(m["neto"] for m in mjeseci)
    A0 = sum(m["odbitak"] for m in mjeseci)
    B0 = sum(m["osnovica"] for m in mjeseci)
    T0 = sum(m["porez"] for m in mjeseci)
    A = sum(oslobodjenja)
    B = I - A
    T = r2(min(B, granica) * r[0] / 100) + r2(max(B - granica, D(0)) * r[1] / 100)
    TD, BD = mjeseci[-1]["porez"], mjeseci[-1]["osnovica"]
    return dict(I=I, A0=A0, B0=B0, T0=T0, A=A, B=B, T=T, CT=T - T0, CB=B0 - B, TD=TD, BD=BD)

O, DIJETE = D(600), D(900)
slucajevi = {
    "Anic (970,00 every month)": godina([mjesec("970", O)] * 12, [O] * 12),
    "Babic (8.000,00 January to March, then 1.500,00)":
        godina([mjesec("8000", O)] * 3 + [mjesec("1500", O)] * 9, [O] * 12),
    "Cvitic (2.500,00, 8.000,00 in March, a child from June)":
        godina([mjesec("2500", O)] * 2 + [mjesec("8000", O)] + [mjesec("2500", O)] * 2 + [mjesec("2500", DIJETE)] * 7,
               [O] * 5 + [DIJETE] * 7),
}
for naziv, g in slucajevi.items():
    print(naziv, {k: str(v) for k, v in g.items()})
# Babic with "Korekcija do visine iznosa poreza u zadnjem obračunu": the refund is larger than
# December's tax, so the correction is December's tax and base and the rest is for the return.
b = slucajevi["Babic (8.000,00 January to March, then 1.500,00)"]
print("Babic do iznosa: CT", -b["TD"], "CB", b["BD"], "for the return", b["T"] - b["T0"] + b["TD"])
print("December taxes of Zagreb: Anic", mjesec("970", O)["porez"], "Babic", b["TD"] + b["CT"],
      "Cvitic", mjesec("2500", DIJETE)["porez"] + slucajevi["Cvitic (2.500,00, 8.000,00 in March, a child from June)"]["CT"])
print("Duzic in Samobor (20 %):", mjesec("970", O, (D(20), D(30)))["porez"])

# Young workers (the relief of 2024 on): the tax on the base up to the limit, at the municipality's
# lower rate, is forgiven by the share of the worker's age group, 100 % up to the year in which he
# turns 25 and 50 % from the year after to the year in which he turns 30, a share that holds for
# the whole year; the month forgives it on the month's base to 5.000,00, the year on the year's
# base to 60.000,00, so the year's reconciliation gives back what the months taxed above the
# monthly limit and never charges the relief back.
def mjesec_mladi(bruto, udio, odbitak=O):
    m = mjesec(bruto, odbitak)
    m["porez"] -= r2(min(m["osnovica"], D(5000)) * 23 / 100 * udio / 100)
    return m

def godina_mladi(mjeseci, udio, granica=D(60000)):
    g = godina(mjeseci, [O] * 12)
    g["T"] -= r2(r2(min(g["B"], granica) * 23 / 100) * udio / 100)
    g["CT"] = g["T"] - g["T0"]
    return g

mladi = {
    "Mladi24 (100 %: 8.000,00 January to March, then 1.500,00)":
        godina_mladi([mjesec_mladi("8000", 100)] * 3 + [mjesec_mladi("1500", 100)] * 9, 100),
    "Mladi28 (50 %: 9.000,00 January and February, then 2.000,00)":
        godina_mladi([mjesec_mladi("9000", 50)] * 2 + [mjesec_mladi("2000", 50)] * 10, 50),
    "Mladi26 (turns 26 in 2026, 50 % from 1 January: 8.000,00 in January, then 1.500,00)":
        godina_mladi([mjesec_mladi("8000", 50)] + [mjesec_mladi("1500", 50)] * 11, 50),
}
for naziv, g in mladi.items():
    print(naziv, {k: str(v) for k, v in g.items()})
