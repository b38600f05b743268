/*
 * Turns a typed percentage into an amount of input VAT and posts that amount as a balanced
 * two-item voucher. The percentage goes from the parser into the calculation, which works on an
 * open input-entry row and writes nothing. The posting takes a filled request, runs the balance
 * check on it first, and only then opens a transaction. It hands back the new IDs and the voucher
 * number, so the caller can go on with the cost item.
 */
#include "ledger/pdv/VlastitaPotrosnja.h"

#include "framework/FormHelpers.h"
#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <stdexcept>

namespace ledger::pdv {

std::optional<rtl::Currency> ProcitajPostotak(const QString& tekst) {
    QString t = tekst.trimmed();
    // Dots go before the comma is turned into one; in the other order the decimal point would be
    // lost too. "1.250,5" becomes "1250.5".
    t.remove('.');
    t.replace(',', '.');
    if (t.isEmpty())
        return std::nullopt;
    return rtl::Currency::parse(t);
}

rtl::Currency IznosVlastitePotrosnje(const ado::TDataSet& ulaz, rtl::Currency postotak, bool r2, bool bez13) {
    rtl::Currency b;
    // Sums over the rate slots first and rounds once at the end, so cents are not rounded per
    // rate: a base of 250.00 at 12.5 % gives 3125 / 100 = 31.25.
    for (const StopaKnjige& s : StopeURA())
        if (!(bez13 && s.oznaka == 13))
            b += Iznos(ulaz, r2 ? s.porezNe : s.porez);
    return (b * postotak / rtl::Currency::fromInt(100)).roundedTo(2);
}

QString ProvjeriVlastituPotrosnju(const KnjizenjeVlastitePotrosnje& k) {
    // Compared at cents, the precision to which the calculation above rounds.
    if (k.IznosPDV.roundedTo(2) != k.IznosTroskova.roundedTo(2))
        return QStringLiteral("Iznos PDV-a i iznos troškova moraju biti jednaki.");
    return {};
}

ProknjizenaVlastitaPotrosnja ProknjiziVlastituPotrosnju(ado::TADOConnection& conn,
                                                        const KnjizenjeVlastitePotrosnje& k) {
    if (const QString razlog = ProvjeriVlastituPotrosnju(k); !razlog.isEmpty())
        throw std::invalid_argument(razlog.toStdString());
    ProknjizenaVlastitaPotrosnja r;
    // The keys are made before any insert because both items refer to the voucher's key and the
    // caller gets all three back.
    r.ZaglavljeID = framework::NoviGUID();
    r.StavkaPDVID = framework::NoviGUID();
    r.StavkaTroskovaID = framework::NoviGUID();
    framework::UTransakciji(conn, [&] {
        // The ledger's shared counter of the kind and year: a number another workstation's
        // journal holds for a voucher not saved yet is passed over.
        r.Broj = funkcije::DajSljedeciBrojDokumenta(conn, k.RadnaOrganizacijaID, k.DokumentID,
                                                    QStringLiteral("Financijsko"), {},
                                                    QDateTime(k.Datum, QTime(0, 0)), {});
        // Thrown ahead of the first insert, so no voucher is stored without a number.
        if (r.Broj <= 0)
            throw std::runtime_error("Broj temeljnice vlastite potrošnje nije moguće odrediti.");
        framework::Izvrsi(
            conn,
            "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
            "VALUES (:ID, :RO, :Dokument, :Datum, :Broj)",
            {{"ID", r.ZaglavljeID},
             {"RO", k.RadnaOrganizacijaID},
             {"Dokument", k.DokumentID},
             {"Datum", k.Datum},
             {"Broj", r.Broj}});
        // One statement serves both items; the open amounts start at 0 on either side.
        const QString stavka = "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
                               "MjestoTroskaID, Opis, Dugovni, "
                               "DugovniOtvoren, Potrazni, PotrazniOtvoren) VALUES (:ID, :Z, :RB, :Konto, "
                               ":MT, :Opis, :Dug, 0, :Pot, 0)";
        // An empty cost centre is stored as NULL, not as an empty string.
        const QVariant mt = k.MjestoTroskaID.isEmpty() ? QVariant() : QVariant(k.MjestoTroskaID);
        framework::Izvrsi(conn, stavka,
                          {{"ID", r.StavkaPDVID},
                           {"Z", r.ZaglavljeID},
                           {"RB", 1},
                           {"Konto", k.KontoPDVID},
                           {"MT", mt},
                           {"Opis", k.OpisPDV.left(50)},
                           {"Dug", QVariant::fromValue(rtl::Currency())},
                           {"Pot", QVariant::fromValue(k.IznosPDV)}});
        // The mirror of item 1: the amount stands on the debit side and the credit is zero. The
        // description is likewise cut to 50 characters.
        framework::Izvrsi(conn, stavka,
                          {{"ID", r.StavkaTroskovaID},
                           {"Z", r.ZaglavljeID},
                           {"RB", 2},
                           {"Konto", k.KontoTroskovaID},
                           {"MT", mt},
                           {"Opis", k.OpisTroskova.left(50)},
                           {"Dug", QVariant::fromValue(k.IznosTroskova)},
                           {"Pot", QVariant::fromValue(rtl::Currency())}});
    });
    return r;
}

} // namespace ledger::pdv
