#pragma once

// The print of one sales document of any kind into the open report: the company header and
// title, buyer and document data, the item table, discounts, totals and VAT recapitulation,
// and the footer with the fiscal data, signatures and payment codes. The caller opens the
// report (RepBegin and the page frame) and ends it; this only appends.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <functional>

namespace sales::ispis {

// What the print needs of the running program; the module fills it from the session at
// start-up, tests fill it with their own values.
struct OkruzenjeIspisa {
    QString PutanjaPrograma; // program folder with its trailing separator (Logo/, Roba/, Ikone/)
    int QRKodSirinaA4 = 0;   // code image widths of the general settings (0: the default)
    int QRKodSirinaPOS = 0;
    bool KontrolaOdlaskaUMinus = false; // the main window's stock check before printing
    bool IspisNaPosKaoHTML = false;     // the workstation prints HTML on its receipt printer
    bool FaksimilUkljuci = false;       // the user may print the facsimile stamp and signature
    // The current business entity (braced ID); unset fails with its name.
    std::function<QString()> RadnaOrganizacijaID;
};

OkruzenjeIspisa& okruzenjeIspisa();

// The five texts the caller hands to the report viewer as e-mail defaults.
struct EMailZadano {
    QString Email, PartnerNaziv, DokumentNaziv, DokumentBroj, DokumentDatum;
};
const EMailZadano& emailZadano();

// The print's thirteen switches in their order.
struct ParametriIspisa {
    QString DokumentID;
    QString NazivDokumenta;
    int BrojPrimjeraka = 1;
    bool NaEngleskom = false;
    bool ProvjeriRobuUMinusu = false;
    bool SNabavnimIznosima = false;
    bool SamoKolicine = false;
    double Tecaj = 1;
    QString OznakaValute;
    bool CijeneSPDV = false;
    QString VrstaIspisa = QStringLiteral("HTML");
    int GrupirajStavke = 0;
    int PocetniIDSlike = 1;
};

// The document as the HTML the print appends (empty for "TXT", an unknown kind of output or a
// missing header). Reads through the given connection.
QString FormirajDokumentFakturiranja(ado::TADOConnection& conn, const ParametriIspisa& p);

// Appends the document to the open report (the report's connection).
void IspisiDokumentFakturiranja(const QString& DokumentID, const QString& NazivDokumenta, int BrojPrimjeraka,
                                bool NaEngleskom, bool ProvjeriRobuUMinusu, bool SNabavnimIznosima,
                                bool SamoKolicine, double Tecaj, const QString& OznakaValute, bool CijeneSPDV,
                                const QString& VrstaIspisa, int GrupirajStavke, int PocetniIDSlike);

// The HTML page frame around one or more documents: doctype, code page, style sheet, the
// title ("Prodaja", or "Servis" for service orders), the cell styles and the logo script.
// The logo box is the current entity's logo size.
QString PocetakStraniceDokumenta(ado::TADOConnection& conn, bool servis);
QString KrajStraniceDokumenta();

} // namespace sales::ispis
