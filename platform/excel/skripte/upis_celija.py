"""Writes texts into cells of one worksheet of a workbook through LibreOffice run headless and
saves the workbook in its own format.

Called with one argument: a JSON file {"soffice": path, "file": path, "profile": folder,
"sheet": name, "cells": [[address, text], ...]}, or, for cells of several worksheets,
"values": [[sheet, address, text, number or null], ...] (a number is set as a
number, the formulas are worked out anew before the save); the profile folder is LibreOffice's own for this run. Exit codes: 0 written, 3 LibreOffice or its Python bridge
is missing, 4 the workbook has no such worksheet (its name on stderr), 5 any other failure (the
reason on stderr)."""

import json
import os
import shutil
import subprocess
import sys
import time
import uuid

try:
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException
except ImportError:
    sys.exit(3)


def svojstvo(ime, vrijednost):
    p = PropertyValue()
    p.Name = ime
    p.Value = vrijednost
    return p


def spoji(proces, cijev):
    lokalni = uno.getComponentContext()
    razrjesivac = lokalni.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", lokalni)
    rok = time.monotonic() + 120
    while True:
        try:
            return razrjesivac.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % cijev)
        except NoConnectException:
            if proces.poll() is not None or time.monotonic() > rok:
                raise RuntimeError("LibreOffice se nije pokrenuo.")
            time.sleep(0.1)


def upisi(zadatak):
    profil = zadatak["profile"]
    os.makedirs(profil, exist_ok=True)
    cijev = "welmo_" + uuid.uuid4().hex
    proces = subprocess.Popen(
        [zadatak["soffice"], "--headless", "--invisible", "--nologo", "--norestore",
         "--nodefault", "--nolockcheck",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profil),
         "--accept=pipe,name=%s;urp;" % cijev],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop = None
    try:
        kontekst = spoji(proces, cijev)
        desktop = kontekst.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", kontekst)
        dokument = desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(os.path.abspath(zadatak["file"])), "_blank", 0,
            (svojstvo("Hidden", True), svojstvo("MacroExecutionMode", 0)))
        if dokument is None or not hasattr(dokument, "Sheets"):
            raise RuntimeError("Datoteka nije radna knjiga.")
        try:
            listovi = dokument.Sheets

            def list_po_imenu(trazeno):
                ime = next((n for n in listovi.ElementNames
                            if n.lower() == trazeno.lower()), None)
                if ime is None:
                    sys.stderr.write(trazeno)
                    return None
                return listovi.getByName(ime)

            if "values" in zadatak:
                for list_ime, adresa, tekst, broj in zadatak["values"]:
                    list_ = list_po_imenu(list_ime)
                    if list_ is None:
                        return 4
                    celija = list_.getCellRangeByName(adresa)
                    if broj is None:
                        celija.setString(tekst)
                    else:
                        celija.setValue(broj)
                dokument.calculateAll()
            else:
                list_ = list_po_imenu(zadatak["sheet"])
                if list_ is None:
                    return 4
                for adresa, tekst in zadatak["cells"]:
                    list_.getCellRangeByName(adresa).setString(tekst)
            dokument.store()
        finally:
            dokument.close(True)
        return 0
    finally:
        if desktop is not None:
            try:
                desktop.terminate()
            except Exception:
                pass
        try:
            proces.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait()
        shutil.rmtree(profil, ignore_errors=True)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        zadatak = json.load(f)
    if not zadatak.get("soffice") or not os.path.isfile(zadatak["soffice"]):
        return 3
    try:
        return upisi(zadatak)
    except Exception as e:
        sys.stderr.write(str(e))
        return 5


if __name__ == "__main__":
    sys.exit(main())
