/*
 * Writes the slip between RepBegin and a closing call, then takes one of two ways out. An HTML
 * report ends in RepEnd and is printed by the viewer it returns; a text report is closed first and
 * its file is then sent to the printer. Printing errors become exceptions whose message is meant
 * for the user.
 */
#include "pos/prodaja/IspisNarudzbenica.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/TekstRacuna.h"
#include "shell/CommonPrint.h"

#include <stdexcept>

namespace pos::prodaja {

void IspisiNarudzbenicuNaPrinter(ado::TADOConnection& conn, const Narudzbenica& n,
                                 const ispis::OkruzenjeNarudzbenica& o) {
    const bool tekst = !n.html;
    framework::izvjestaj::RepBegin(0, tekst);
    try {
        // Every kind except Kuhinja takes the bar writer, which learns from a flag whether it is a
        // Rekapitulacija.
        if (n.vrsta == VrstaNarudzbenice::Kuhinja)
            ispis::IspisiPOSNarudzbenicaKuhinji(conn, o, n.tablicaZaglavlja, n.nazivPrintera, n.pozicija,
                                                tekst);
        else
            ispis::IspisiPOSNarudzbenicaSanku(conn, o, n.tablicaZaglavlja, n.pozicija,
                                              n.vrsta == VrstaNarudzbenice::Rekapitulacija, tekst);
        // Kept inside the try block so that a failing footer also closes the report.
        if (n.podnozje)
            funkcije::IspisiPodnozjeSaldaBlagajne(conn);
    } catch (...) {
        // Closed in the mode it was opened with; without this the report would stay open after a
        // failure.
        framework::izvjestaj::RepClose(nullptr, tekst);
        throw;
    }
    if (!tekst) {
        // The page is shown in the report viewer and printed at once on the default printer.
        framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(nullptr, false);
        if (!v)
            return;
        v->FDefaultEmail.clear();
        // A slip that reached no printer leaves its items unsent.
        if (const QString greska = v->IspisiOdmah(); !greska.isEmpty())
            throw std::runtime_error(("Narudžbenica nije ispisana.\r\n\r\n" + greska).toStdString());
        return;
    }
    // The file must be finished before it is handed to the printer below.
    framework::izvjestaj::RepClose(nullptr, tekst);
    if (!shell::IspisiDatotekuNaPrinter(framework::izvjestaj::reportEnvironment().reportFile(true),
                                        n.indexPrintera))
        throw std::runtime_error("Narudžbenica nije ispisana na printeru.");
}

} // namespace pos::prodaja
