#!/usr/bin/env python3
"""IBAN cases and the country table, from the SWIFT IBAN registry as python3-stdnum carries it.

  python3 iban.py            writes iban.txt beside this script: IBANs as people type them, each
                             with the answer of stdnum.iban.is_valid(number, check_country=False)
                             (country known, BBAN of the registry's length and format, MOD 97-10)
                             and, for Spain, Norway and Belgium, of the national check digits as
                             stdnum's es.ccc, no.kontonr and be.iban compute them (not the Belgian
                             bank list), and, for a valid one, stdnum's compact form.
  python3 iban.py --registar writes masterdata/RegistarIBAN.inc: the registry's countries with the
                             format of their BBAN, the table the program checks against.

iban.txt, one case a line, tab-separated: <input> <1|0> <compact form or ->.
Needs Debian's python3-stdnum (/usr/bin/python3 when another python3 is first on the PATH).
"""
import os
import random
import re
import sys

from stdnum import iban, numdb
from stdnum.be import iban as be_iban
from stdnum.es import ccc
from stdnum.no import kontonr

HERE = os.path.dirname(os.path.abspath(__file__))
REGISTAR = os.path.join(HERE, "..", "..", "RegistarIBAN.inc")

CLASSES = {"n": "0123456789", "a": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "c": "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"}


def registry():
    rows = []
    for line in open(numdb.__file__.replace("numdb.py", "iban.dat"), encoding="utf-8"):
        m = re.match(r'^([A-Z]{2}) .*bban="([^"]+)"', line)
        if m:
            rows.append((m.group(1), m.group(2)))
    return rows


def bban_for(structure, rnd):
    out = []
    for count, cls in re.findall(r"([1-9][0-9]*)!([nac])", structure):
        out.extend(rnd.choice(CLASSES[cls]) for _ in range(int(count)))
    return "".join(out)


def with_check(cc, bban):
    return cc + iban.calc_check_digits(cc + "00" + bban) + bban


def national_ok(number):
    """The national check digits of a Spanish, Norwegian or Belgian IBAN (others: True)."""
    n = iban.compact(number)
    cc, bban = n[:2], n[4:]
    if cc == "ES":
        return ccc.is_valid(bban)
    if cc == "NO":
        return len(bban) == 11 and bban.isdigit() and kontonr.is_valid(bban)
    if cc == "BE":
        return len(bban) == 12 and bban.isdigit() and be_iban._calc_check_digits(bban[:-2]) == bban[-2:]
    return True


def with_national(cc, bban):
    """The BBAN with its national check digits put right (the other characters kept)."""
    if cc == "ES":
        return bban[:8] + ccc.calc_check_digits(bban) + bban[10:]
    if cc == "NO":
        while True:
            check = sum(w * int(d) for w, d in zip((6, 7, 8, 9, 4, 5, 6, 7, 8, 9), bban)) % 11
            if check < 10:
                return bban[:10] + str(check)
            bban = bban[:9] + str((int(bban[9]) + 1) % 10) + bban[10:]
    if cc == "BE":
        return bban[:10] + be_iban._calc_check_digits(bban[:10])
    return bban


def national_wrong(cc, bban):
    """The BBAN with one national check digit off by one."""
    i = {"ES": 9, "NO": 10, "BE": 11}[cc]
    return bban[:i] + str((int(bban[i]) + 1) % 10) + bban[i + 1:]


def grouped(number, sep):
    return sep.join(number[i:i + 4] for i in range(0, len(number), 4))


def cases():
    rnd = random.Random(13616)
    out = []
    for cc, structure in registry():
        good = with_check(cc, with_national(cc, bban_for(structure, rnd)))
        out.append(good)
        out.append(good.lower())
        out.append(grouped(good, " "))
        out.append(grouped(good, "-"))
        out.append(grouped(good, "."))
        out.append("  " + grouped(good, " ") + " ")
        # Wrong check digits.
        digits = int(good[2:4])
        out.append(good[:2] + "%02d" % ((digits + 1) % 100) + good[4:])
        # One character too many and one too few, with check digits that fit the new number.
        bban = good[4:]
        out.append(with_check(cc, bban + "1"))
        out.append(with_check(cc, bban[:-1]))
        # A letter where the registry wants a digit (and a digit where it wants a letter).
        pos = 0
        for count, cls in re.findall(r"([1-9][0-9]*)!([nac])", structure):
            count = int(count)
            if cls in "na":
                swapped = bban[:pos] + ("X" if cls == "n" else "7") + bban[pos + 1:]
                out.append(with_check(cc, swapped))
                break
            pos += count
        if cc in ("ES", "NO", "BE"):
            # Right MOD 97-10 over a wrong national check digit.
            out.append(with_check(cc, national_wrong(cc, bban)))
    # The registry's own examples of the three with national check digits.
    out += ["ES9121000418450200051332", "ES91 2100 0418 4502 0005 1332", "NO9386011117947",
            "BE68539007547034", "BE68 5390 0754 7034"]
    # Made-up and retired country codes with a well-formed number and check digits.
    for cc in ("XX", "QZ", "HX", "US", "AA", "YU", "CS"):
        out.append(with_check(cc, "10010051863000160"))
    # Croatian numbers as people get them wrong.
    hr = "HR1210010051863000160"
    out += [
        hr,
        "HR12 1001 0051 8630 0016 0",
        "HR12-1001-0051-8630-0016-0",
        "HR12.1001.0051.8630.0016.0",
        "HR12 1001-0051.8630 0016 0",
        "hr12 1001 0051 8630 0016 0",
        with_check("HR", "1001005186300016"),
        with_check("HR", "100100518630001600"),
        with_check("HR", "1001005186300016A"),
        with_check("HR", "A0010051863000160"),
        "HR12100100518630001600",
        "HR121001005186300016",
        "HR12_1001_0051_8630_0016_0",
        "HR12/1001/0051/8630/0016/0",
        "HR12,1001,0051,8630,0016,0",
        "HR\u00a012 1001 0051 8630 0016 0",
        "HR1210010051863000160\u0161",
        "2360000-1101234565",
        "HR",
        "HR12",
        "",
        "-",
        "GB82WEST12345698765432",
        "GB82 WEST 1234 5698 7654 32",
        "GB82west12345698765432",
        "DE89370400440532013000",
        "DE89 3704 0044 0532 0130 00",
        "DE89370400440532013001",
    ]
    return out


def write_cases():
    with open(os.path.join(HERE, "iban.txt"), "w", encoding="utf-8") as f:
        for c in cases():
            ok = iban.is_valid(c, check_country=False) and national_ok(c)
            f.write("%s\t%d\t%s\n" % (c, 1 if ok else 0, iban.compact(c) if ok else "-"))


def write_registry():
    with open(REGISTAR, "w", encoding="utf-8") as f:
        f.write("// The countries of the SWIFT IBAN registry and the format of their BBAN (count, then n\n")
        f.write("// digits, a capital letters, c letters or digits). Written by tests/data/iban.py.\n")
        for cc, structure in registry():
            f.write('{"%s", "%s"},\n' % (cc, structure))


if __name__ == "__main__":
    if "--registar" in sys.argv[1:]:
        write_registry()
    else:
        write_cases()
