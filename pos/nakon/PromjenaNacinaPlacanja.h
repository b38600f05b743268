#pragma once

// The payment method of a receipt issued today changed in place: the change goes to the tax
// administration first, and only when it is approved are the receipt and the sales document
// booked from it changed, together in one transaction; the receipt is then printed again. A
// receipt whose till day is closed (one issued after midnight on the day before, or a day closed
// while the request was on its way: the write reads the day again under its lock) keeps its
// method, and so does one whose sales document is posted to the ledger (its voucher holds the
// payments).

#include "pos/nakon/PripremaRacuna.h"

#include <QDate>
#include <QString>
#include <functional>

namespace fiskal {
class TKWF;
}

namespace pos::nakon {

struct ZahtjevPromjeneNacina {
    QString RacunID;
    NoviNacinPlacanja nacin = NoviNacinPlacanja::Gotovina;
    QString KarticaID;
    // The dialog's choice: the business unit, till and document kind, and the till's working date.
    QString PoslovnaJedinicaID, BlagajnaID, DokumentID;
    QDate DefaultPOSDatum;
};

struct IshodPromjene {
    bool promijenjeno = false;
    QString poruka; // the refusal or the outcome, in the cashier's words
};

class PromjenaNacinaPlacanja {
public:
    PromjenaNacinaPlacanja(ado::TADOConnection& conn, fiskal::TKWF& kwf);

    IshodPromjene PromijeniDanasnjiNacinPlacanja(const ZahtjevPromjeneNacina& z);

    // The reprint of the changed receipt (the shared reprint through the till's print hook).
    std::function<void(const QString& ZaglavljeID)> ispis;

private:
    ado::TADOConnection& conn_;
    fiskal::TKWF& kwf_;
};

inline constexpr char kNeMozeteMijenjatiNacin[] = "Ne možete nastaviti s promjenom načina plaćanja:\r\n";
inline constexpr char kSamoTekuciDatum[] =
    "- Promjena podataka fiskaliziranom računu je moguća samo za tekući datum.";
inline constexpr char kNemaIznosaZaUplatu[] = "- Izabrani račun nema iznosa za uplatu.";
inline constexpr char kNemaZKI[] = "- Izabrani račun nema Zaštitni kod izdavatelja.";
inline constexpr char kIstiNacin[] =
    "Ako mijenjate načina plaćanja izaberite način plaćanja različit od izvornog računa.";
inline constexpr char kViseNacina[] =
    "Način plaćanja se ne može promjeniti jer postoji više načina plaćanja na "
    "jednom računu (Gotovina, Kartice, Ostalo).";
inline constexpr char kNemaNacina[] = "U izabranom računu ne postoji način plaćanja.";
inline constexpr char kCekNeMijenja[] =
    "Način plaćanja računa plaćenog čekom ne može se promijeniti. Račun stornirajte i izdajte novi.";
inline constexpr char kPromjenaNapravljena[] = "Napravljena je promjena podataka fiskaliziranom računu.";

} // namespace pos::nakon
