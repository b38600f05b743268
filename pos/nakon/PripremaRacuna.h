#pragma once

// Receipts built from an issued receipt in the sale screen's open-receipt tables: the storno
// (every amount and quantity negated, linked to the receipt it cancels) and the receipts that
// replace a cancelled one (with another payment method, or with the tax rates valid today).
// Each is built whole in one transaction: the header and items in the open-receipt tables and,
// for the storno, the cancelled receipt's posting status "Z"; a failure leaves nothing behind.
// The built receipt is then paid, numbered under the till counter's lock, fiscalized and
// printed by the sale screen's payment flow like any other receipt.

#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::nakon {

// What the storno dialog knows: the till whose receipts are corrected and the sale screen's
// open-receipt tables that receive the new receipts.
struct OkvirIspravka {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, BlagajnaID, DokumentID;
    QString FakturiraID;   // the clerk who issues the storno and new receipts
    QDate DefaultPOSDatum; // the till's working date: the date of the new receipts
    prodaja::NaziviTempTablica tablice;
};

// The new payment method of a replacement receipt.
enum class NoviNacinPlacanja { Gotovina, Kartica, Ostalo };

struct IshodPripreme {
    bool izgraden = false;
    int pozicija = 0;    // the open-receipt position that holds the new receipt
    QString ZaglavljeID; // its header row in the open-receipt table
    QString poruka;      // why nothing was built, in the cashier's words
};

class PripremaRacuna {
public:
    PripremaRacuna(ado::TADOConnection& conn, OkvirIspravka okvir);

    // The storno of the receipt at a new position below every other.
    IshodPripreme StornirajRacun(const QString& racunID);
    // The cancelled receipt again at `pozicija` (the storno's, once paid), paid wholly by the
    // new method.
    IshodPripreme IzdajNoviRacun_NoviNacinPlacanja(const QString& racunID, int pozicija,
                                                   NoviNacinPlacanja nacin, const QString& KarticaID);
    // The cancelled receipt again at `pozicija` with each item's VAT and consumption tax as its
    // goods carry them today.
    IshodPripreme IzdajNoviRacun_NoviPDV(const QString& racunID, int pozicija);

private:
    ado::TADOConnection& conn_;
    OkvirIspravka okvir_;
};

// The refusals before a storno, each line beginning with a line break; empty when the receipt
// may be cancelled. A receipt is refused when a storno cancels it already, when it is itself a
// storno, and when its storno is being built in the open-receipt table given or in another sale
// screen's (another workstation's). Called under the receipt's row lock, it lets one storno only
// be built at a time.
QString ProvjeriStorno(ado::TADOConnection& conn, const QString& racunID, const QString& tablicaZaglavlja);

// The note of a storno receipt naming the receipt it cancels ("STORNO računa br. 5/PP1/3 od
// 14.03.2026 10:15"); the receipt's print carries it as its note.
QString NapomenaStorna(ado::TADOConnection& conn, const QString& racunID);

inline constexpr char kNemaStornoRacuna[] = "Nije storniran niti jedan račun.";
inline constexpr char kNijePromijenjenNacin[] = "Nije promijenjen način plaćanja.";
inline constexpr char kDosloJeDoProblema[] = "\r\nDošlo je do problema:\r\n";
inline constexpr char kNeMozeteStornirati[] = "Ne možete nastaviti sa storniranjem:\r\n";
inline constexpr char kStorniranRacun[] =
    "- Promjena podataka fiskaliziranog računa nije moguća na storniranom računu.";
inline constexpr char kRacunJeStorno[] = "- Izabrani račun je storno računa.";

} // namespace pos::nakon
