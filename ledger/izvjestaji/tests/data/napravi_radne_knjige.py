#!/usr/bin/env python3
"""Writes the small workbooks the tests read, as a spreadsheet program stores them: the sheet XML
inside a zip, with shared strings, an inline string, numbers and a date cell (style 1, the
built-in date format 14). Run it from this folder; the .xlsx files are checked in."""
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


def workbook(path, sheets):
    """sheets: list of (name, {address: value}); a value is a number, a str (shared), ("inline", s)
    or ("date", serial)."""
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
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>']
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


# The GFI-POD workbook of a small company: the reference sheet with the OIB in F12 and the
# balance date (45657 = 31.12.2024), and a balance sheet of hand-picked figures.
workbook("gfi-pod.xlsx", [
    ("RefStr", {"F12": "12345678903", "C3": ("date", 45657)}),
    ("Bilanca", {"C5": 1234.5, "C6": 0, "C7": -3, "C8": 3, "C9": 5, "C10": -5,
                 "C11": "tekst", "C13": ("inline", "A & B <x>"), "D5": 1000000, "D6": 0.1}),
])
# The same without the reference sheet: the parameters stay in the text.
workbook("bez-refstr.xlsx", [("Bilanca", {"C5": 1234.5})])
