#pragma once

// What the receipt register decides before its buyer entry and its prints: the refusals of the
// buyer entry (the control right, receipts of another day), the buyer locked when the sales
// document made of the receipt is invoiced or posted, the new buyer handed on to that document;
// how a print command prints on the workstation (receipt text, an HTML page on the receipt
// printer or on A4), the copies, the refusals of a receipt whose fiscalization was interrupted,
// and the page of a print or a view.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::registar {

struct KupacEvidencije {
    QString ZaglavljeID, PoslovniPartnerID;
    QDate Datum;
    QString GeneriranID;       // the sales document made of the receipt, empty when none
    QString StatusGeneriranog; // its posting status code
    QString Klasa;             // the receipt's document class
};
KupacEvidencije DohvatiKupcaEvidencije(ado::TADOConnection& conn, const QString& zaglavljeID);

// The refusal of the buyer entry, empty when it may go on. A receipt with a buyer needs the
// right `KontrolaStatusaDokumenata`; from 1 January 2026 only today's receipt takes a buyer.
QString OdbijanjeUnosaKupca(const KupacEvidencije& k, bool kontrolaStatusa, const QDate& danas);
// The buyer of a receipt whose sales document is invoiced ("F") or posted ("K") stays; only
// the free line may change.
bool SamoOpisKupca(const KupacEvidencije& k);
// The sales document made of a receipt of a class other than "Gotovinski računi" gets the new
// buyer (its key and name; none when the buyer was removed). True when it was written.
bool PrenesiKupcaNaDokument(ado::TADOConnection& conn, const KupacEvidencije& prije,
                            const QString& noviPartnerID);

inline constexpr char kNemaPravaKupca[] =
    "Ne možete mijenjati podatak o poslovnom partneru jer nemate prava (kontrola statusa)!";
inline constexpr char kKupacDrugiDatum[] = "Zabranjen unos poslovnog partnera na drugi datum.";

// How a print command of the register prints.
enum class NacinIspisaEvidencije { HTMLNaPOS, HTMLNaA4, TekstPregled, TekstNaPrinter, Nista };
enum class NaredbaIspisaEvidencije { Pregled, NaPOSPrinter, TekstNaPOS, KaoHTML };
// "Pregled" and "Ispiši na POS printer" print a page without a receipt printer or when the
// till prints its receipts as HTML, receipt text otherwise; Ctrl+I only text, nothing without
// a receipt printer; "Ispiši kao HTML" the A4 page.
NacinIspisaEvidencije NacinIspisa(NaredbaIspisaEvidencije n, bool imaPOSPrinter, bool blagajnaKaoHTML);

struct RacunZaIspisEvidencije {
    QString ID, Naziv, Klasa, ZKI;
    QDate Datum;
    bool blagajnaKaoHTML = false;
    bool bezIznosa = false;
    QString Valuta; // the home currency on the receipt's date
};
RacunZaIspisEvidencije DohvatiRacunZaIspis(ado::TADOConnection& conn, const QString& zaglavljeID);

// A receipt whose fiscalization was interrupted has no protective code and is never printed.
bool FiskalizacijaPrekinuta(const QString& zki);
inline constexpr char kPrekinutaFiskalizacija[] =
    "Fiskalizacija je prekinuta i račun je bez zaštitnog koda (ZKI).\r\nTakav račun ne možete ispisati "
    "prije nego ga fiskalizirate!";
inline constexpr char kPrvoFiskalizirati[] = "Ovaj račun prvo morate fiskalizirati!";

// Copies of the page: the retail kind "Računi krajnja potrošnja" its own setting, the class
// "Računi" the invoices' setting, every other kind one (1 when a setting is empty).
QString StupacPrimjerakaEvidencije(const QString& naziv, const QString& klasa);
int BrojPrimjerakaEvidencije(ado::TADOConnection& conn, const RacunZaIspisEvidencije& r);

// Writes the receipt into a new report: an HTML page (title "Prodaja" for the views, "Evidencija
// POS računa" for the print) or receipt text; answers the buyer's e-mail for the viewer.
struct StranicaEvidencije {
    bool html = true, pregled = false, cijeneSPDVom = true, uValuti = false, naPOS = false;
    int primjeraka = 1;
};
QString FormirajIspisEvidencije(ado::TADOConnection& conn, const RacunZaIspisEvidencije& r,
                                const StranicaEvidencije& s);

// The four address lines of the envelope: the receipt's partner's names, address and post
// office (number and name); four empty lines for a receipt without a partner.
QStringList AdresaZaOmotnicu(ado::TADOConnection& conn, const QString& zaglavljeID);

} // namespace pos::registar
