#pragma once

// The e-reporting of payments of outgoing invoices: the three lists of payments found in a
// ledger's open-item links ("Veze", "Veze Iks", and "Odveze", the reversals of reported
// links that were removed), one payment sent to the Dravik service's e-reporting endpoint
// enciphered with AES, and the answer stored on the link row. A payment already reported
// ("PRIJAVLJEN U PU") is refused before anything is sent; the row is locked from that check
// until the answer is written, so a second workstation waits and then finds it reported.
//
// The cipher key is built from a prefix the program shares with the service; the prefix is
// a setting of the installation ([eRacun] EIzvjestavanjePrefiks), and without it nothing is
// sent.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace einvoice::eizvjestavanje {

inline const QString kPrijavljenUPU = QStringLiteral("PRIJAVLJEN U PU");

// "Obrtnici" for the craftsmen's books, otherwise "Financijsko".
QString PrefiksEIzvjestavanja(const QString& modul);

struct FilterNaplata {
    enum class Status { Sve, Prijavljeno, NijePrijavljeno };
    QString partnerID, partnerOib;
    std::optional<QDate> racunOd, racunDo, knjizenjeOd, knjizenjeDo, naplataOd, naplataDo;
    Status status = Status::Sve;
    std::optional<double> veciOd, manjiOd;
};

// The statements of the three lists for the entity (ID and OIB), values as literals.
QString UpitVeza(const QString& prefiks, const FilterNaplata& f, const QString& ro);
QString UpitVezaIks(const QString& prefiks, const FilterNaplata& f, const QString& ro);
QString UpitOdveza(const QString& prefiks, const FilterNaplata& f, const QString& oib);
// The entity's items still open on an account described "URA" (debit, its open debit) or "IRA"
// (credit, its open credit), posted from 1.1.2026 to the day, by header date, number and item.
QString UpitOtvorenihStavki(const QString& prefiks, const QString& knjiga, const QString& ro,
                            const QDate& doDana);

struct recNaplata {
    QString brojDokumenta, datumIzdavanja, oibPorezniBrojIzdavatelja, oibPorezniBrojPrimatelja, datumNaplate,
        naplaceniIznos, nacinPlacanja;
};

// One row of a list as sent: the kind ("Veza", "Veza2", "Odveza"), its row ID and status.
struct NaplataZaPrijavu {
    QString id, vrsta, status;
    recNaplata naplata;
};

// The amount as sent: two decimals, point, minus in front.
QString IznosNaplate(double iznos);

// The error text of a tax administration code ("S004: Neispravan potpis zahtjeva").
QString PrikaziGreskuNeuspjehaPrijave(const QString& kod);

// The request body of one payment at the time given (milliseconds since 1970): the inner
// JSON enciphered with the key made of prefix and time; empty without a prefix.
QByteArray ZahtjevPrijaveNaplate(const recNaplata& n, const QString& oibSubjekta, qint64 vrijemeMs,
                                 const QString& prefiks);

// Sends one payment and stores the answer on its row over the workstation's connection; the
// error entry, empty for "ok".
QString PrijaviNaplatu(ado::TADOConnection& c, const QString& prefiksTablice, const NaplataZaPrijavu& p,
                       const QString& oibSubjekta);

// Sends the rows in order, refusing those already reported; the message to show. Without a
// connection the program's own (vezaPosrednika) is used.
QString PrijaviOznacene(ado::TADOConnection& c, const QString& prefiksTablice,
                        const QList<NaplataZaPrijavu>& retci, const QString& oibSubjekta);
QString PrijaviOznacene(const QString& prefiksTablice, const QList<NaplataZaPrijavu>& retci,
                        const QString& oibSubjekta);

// The e-reporting endpoint below the Dravik service's root, and the key prefix (settings).
QString& adresaEIzvjestavanja();
QString& prefiksKljucaEIzvjestavanja();

} // namespace einvoice::eizvjestavanje
