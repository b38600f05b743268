#!/usr/bin/env python3
"""Writes the small workbooks the tests read, as a spreadsheet program stores them: an Office Open
XML workbook (the sheet XML inside a zip, with shared strings, an inline string, numbers and a date
cell of style 1, the built-in date format 14), and an Excel 97-2003 one (BIFF8 records in the
"Workbook" stream of a compound file, with a shared string table, a date cell of the same
format, and formula cells with the results Excel stored for them: numbers, a date, a text). Run it from this folder; the workbooks are checked in."""
import struct
import zipfile
from xml.sax.saxutils import escape

CT = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
{sheets}
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>"""

ROOT_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""

STYLES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="1"><fill><patternFill patternType="none"/></fill></fills>
<borders count="1"><border/></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>
</styleSheet>"""


def workbook(path, sheets, date1904=False):
    """sheets: list of (name, {address: value}); a value is a number, a str (shared), ("inline", s)
    or ("date", serial); date1904: the dates count from 1 January 1904, as Excel for the Mac
    stores them."""
    strings = []
    parts = {}
    for i, (name, cells) in enumerate(sheets, 1):
        rows = {}
        for addr, v in cells.items():
            col = "".join(c for c in addr if c.isalpha())
            row = int("".join(c for c in addr if c.isdigit()))
            rows.setdefault(row, []).append((col, addr, v))
        xml = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
               '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>']
        for row in sorted(rows):
            xml.append('<row r="%d">' % row)
            for col, addr, v in sorted(rows[row], key=lambda t: (len(t[0]), t[0])):
                if isinstance(v, tuple) and v[0] == "inline":
                    xml.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (addr, escape(v[1])))
                elif isinstance(v, tuple) and v[0] == "date":
                    xml.append('<c r="%s" s="1"><v>%d</v></c>' % (addr, v[1]))
                elif isinstance(v, str):
                    if v not in strings:
                        strings.append(v)
                    xml.append('<c r="%s" t="s"><v>%d</v></c>' % (addr, strings.index(v)))
                else:
                    xml.append('<c r="%s"><v>%s</v></c>' % (addr, repr(v)))
            xml.append('</row>')
        xml.append('</sheetData></worksheet>')
        parts["xl/worksheets/sheet%d.xml" % i] = "".join(xml)
    wb = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
          '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',
          '<workbookPr date1904="1"/>' if date1904 else '', '<sheets>']
    rels = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">']
    over = []
    for i, (name, _) in enumerate(sheets, 1):
        wb.append('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (escape(name), i, i))
        rels.append('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                    'relationships/worksheet" Target="worksheets/sheet%d.xml"/>' % (i, i))
        over.append('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/'
                    'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % i)
    n = len(sheets)
    rels.append('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/sharedStrings" Target="sharedStrings.xml"/>' % (n + 1))
    rels.append('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/styles" Target="styles.xml"/>' % (n + 2))
    wb.append('</sheets></workbook>')
    rels.append('</Relationships>')
    sst = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
           '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">'
           % (len(strings), len(strings))]
    sst += ['<si><t>%s</t></si>' % escape(s) for s in strings]
    sst.append('</sst>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CT.format(sheets="\n".join(over)))
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", "".join(wb))
        z.writestr("xl/_rels/workbook.xml.rels", "".join(rels))
        z.writestr("xl/sharedStrings.xml", "".join(sst))
        z.writestr("xl/styles.xml", STYLES)
        for name, xml in parts.items():
            z.writestr(name, xml)


# ---- Excel 97-2003: BIFF8 records in a compound file ----


def rec(t, data):
    return struct.pack('<HH', t, len(data)) + data

def bof(dt):
    return rec(0x0809, struct.pack('<HHHHII', 0x0600, dt, 0x0DBB, 0x07CC, 0, 0x06))

def xlstr16(s):  # XLUnicodeString, 16-bit count, uncompressed UTF-16
    return struct.pack('<HB', len(s), 1) + s.encode('utf-16-le')

def xlstr8(s):  # ShortXLUnicodeString
    return struct.pack('<BB', len(s), 1) + s.encode('utf-16-le')

def sheet(cells, strings):
    out = bof(0x0010)
    rows = [r for r, c, v in cells] or [0]
    cols = [c for r, c, v in cells] or [0]
    out += rec(0x0200, struct.pack('<IIHHH', min(rows), max(rows) + 1, min(cols), max(cols) + 1, 0))
    for r, c, v in cells:
        if isinstance(v, str):
            if v not in strings:
                strings.append(v)
            out += rec(0x00FD, struct.pack('<HHHI', r, c, 0, strings.index(v)))
        elif isinstance(v, tuple) and v[0] in ("sum", "datesum"):
            # a formula =a+b as Excel stores it: its tokens and the result it last computed (of the
            # date style for "datesum")
            a, b = v[1], v[2]
            tokens = struct.pack('<BHBHB', 0x1E, a, 0x1E, b, 0x03)
            out += rec(0x0006, struct.pack('<HHHdHIH', r, c, 1 if v[0] == "datesum" else 0, float(a + b), 0, 0,
                                           len(tokens)) + tokens)
        elif isinstance(v, tuple) and v[0] == "textformula":
            # a formula ="..." with a text result: the result's marker in the record, the text in
            # the STRING record that follows it
            tokens = struct.pack('<B', 0x17) + xlstr8(v[1])
            out += rec(0x0006, struct.pack('<HHH', r, c, 0) + struct.pack('<BBBBHH', 0, 0, 0, 0, 0, 0xFFFF) +
                       struct.pack('<HIH', 0, 0, len(tokens)) + tokens)
            out += rec(0x0207, xlstr16(v[1]))
        elif isinstance(v, tuple):  # ("date", serial): the date style
            out += rec(0x0203, struct.pack('<HHHd', r, c, 1, float(v[1])))
        else:
            out += rec(0x0203, struct.pack('<HHHd', r, c, 0, float(v)))
    out += rec(0x000A, b'')
    return out

def workbook_biff(sheets):
    strings = []
    bodies = [sheet(c, strings) for n, c in sheets]
    def globals_(offsets):
        g = bof(0x0005) + rec(0x0042, struct.pack('<H', 1200))
        for i in range(5):
            g += rec(0x0031, struct.pack('<HHHHHBBBB', 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + xlstr8('Arial'))
        # two cell styles: general, and the built-in date format 14
        g += rec(0x00E0, struct.pack('<HHHBBBBIIH', 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
        g += rec(0x00E0, struct.pack('<HHHBBBBIIH', 0, 14, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
        for (n, _), off in zip(sheets, offsets):
            g += rec(0x0085, struct.pack('<IH', off, 0) + xlstr8(n))
        sst = struct.pack('<II', len(strings), len(strings)) + b''.join(xlstr16(s) for s in strings)
        g += rec(0x00FC, sst)
        g += rec(0x000A, b'')
        return g
    g = globals_([0] * len(sheets))
    offsets, pos = [], len(g)
    for b in bodies:
        offsets.append(pos)
        pos += len(b)
    return globals_(offsets) + b''.join(bodies)

def cfb(stream):
    SEC = 512
    if len(stream) < 4096:
        raise ValueError('the stream must not go to the mini stream')
    nws = (len(stream) + SEC - 1) // SEC
    stream_p = stream + b'\0' * (nws * SEC - len(stream))
    # sector 0: FAT, 1..nws: workbook, nws+1: directory
    fat = [0xFFFFFFFD] + [i + 2 for i in range(nws - 1)] + [0xFFFFFFFE] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    assert len(fat) == 128
    hdr = bytes.fromhex('D0CF11E0A1B11AE1') + b'\0' * 16
    hdr += struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6) + b'\0' * 6
    hdr += struct.pack('<IIIIIIIII', 0, 1, nws + 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    hdr += struct.pack('<I', 0) + struct.pack('<I', 0xFFFFFFFF) * 108
    assert len(hdr) == 512
    def entry(name, typ, child, start, size):
        n = name.encode('utf-16-le') + b'\0\0'
        e = n + b'\0' * (64 - len(n))
        e += struct.pack('<HBBIII', len(n), typ, 1, 0xFFFFFFFF, 0xFFFFFFFF, child)
        e += b'\0' * 16 + struct.pack('<I', 0) + b'\0' * 16
        e += struct.pack('<III', start, size, 0)
        assert len(e) == 128
        return e
    d = entry('Root Entry', 5, 1, 0xFFFFFFFE, 0) + entry('Workbook', 2, 0xFFFFFFFF, 1, len(stream))
    d += (b'\0' * 64 + struct.pack('<HBBIII', 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF) + b'\0' * 48) * 2
    assert len(d) == 512
    return hdr + struct.pack('<128I', *fat) + stream_p + d

def adresa(a):
    col = 0
    i = 0
    while a[i].isalpha():
        col = col * 26 + ord(a[i].upper()) - 64
        i += 1
    return int(a[i:]) - 1, col - 1



# The GFI-POD workbook of a small company: the reference sheet with the OIB in F12 and the
# balance date (45657 = 31.12.2024), and a balance sheet of hand-picked figures.
workbook("gfi-pod.xlsx", [
    ("RefStr", {"F12": "12345678903", "C3": ("date", 45657)}),
    ("Bilanca", {"C5": 1234.5, "C6": 0, "C7": -3, "C8": 3, "C9": 5, "C10": -5,
                 "C11": "tekst", "C13": ("inline", "A & B <x>"), "D5": 1000000, "D6": 0.1}),
])
# The same without the reference sheet: the parameters stay in the text.
workbook("bez-refstr.xlsx", [("Bilanca", {"C5": 1234.5})])
# A workbook of the 1904 date system: 44195 days after 1 January 1904 is 31 December 2024.
workbook("datumi-1904.xlsx", [("RefStr", {"F12": "12345678903", "C3": ("date", 44195)}),
                              ("Bilanca", {"C5": 1234.5})], date1904=True)

# The same figures in an Excel 97-2003 workbook; a third sheet of padding rows makes the stream
# long enough (4096 bytes and more) to lie in whole sectors rather than the mini stream.
open("gfi-pod.xls", "wb").write(cfb(workbook_biff([
    ("RefStr", [(*adresa("F12"), "12345678903"), (*adresa("C3"), ("date", 45657)),
                (*adresa("C4"), ("datesum", 45600, 57))]),
    ("Bilanca", [(*adresa("C5"), 1234.5), (*adresa("C6"), 0), (*adresa("C9"), 5), (*adresa("C11"), "tekst"),
                 (*adresa("D5"), 1000000), (*adresa("C8"), ("sum", 1, 2)), (*adresa("D8"), ("sum", 1000, 1500)),
                 (*adresa("C13"), ("textformula", "zbroj"))]),
    ("Popuna", [(r, 0, r) for r in range(200)]),
])))
