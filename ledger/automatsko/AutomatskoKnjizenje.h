#pragma once

// The automatic posting of closed commercial documents into the general ledger: each document
// of the selection gets one voucher with its items, its output-VAT book row, the link row of
// FakturiranjeFinancijsko, the status "K" on the document and "A" on the voucher, all written in
// one transaction. A period run posts the documents in batches (every batch one transaction, so
// an interrupted run leaves each document posted whole or untouched), refuses a document with
// its reason and leaves it unposted; a later run posts only what is still unposted. Runs of the
// same entity wait for one another, and the link table holds a document once, so two users
// posting one period at once post each document once.
//
// The amounts are summed by the database over the documents' lines for the whole batch; the
// items, the book rows and the vouchers are written by set-based statements.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace ledger::automatsko {

// Where a run runs: the connection, the business entity, the login (whose general rules
// of issued invoices apply), the run's day and the messages.
struct OkruzenjeKnjizenja {
    ado::TADOConnection& conn;
    QString RadnaOrganizacijaID;
    QString Korisnik;
    QDate Danas = QDate::currentDate();
    // A message to the user (only called when the run shows messages).
    std::function<void(const QString&)> Poruka;
    // Progress of a period run: the label, documents done, documents in all.
    std::function<void(const QString&, int, int)> Napredak = nullptr;
    // Documents per transaction of a period run.
    int VelicinaSerije = 2000;
    // Opens the open-items card for the module on the account, the partner and the item just
    // posted, with its closing page shown (unset: the card is not opened).
    std::function<void(const QString& modul, const QString& kontoID, const QString& partnerID,
                       const QString& stavkaID)>
        OtvoriKarticu = nullptr;
};

// A document the run did not post, with the reason.
struct OdbijeniDokument {
    QString ZaglavljeID;
    QString Broj;
    QString Razlog;
};

struct RezultatKnjizenja {
    int Proknjizeno = 0;
    QStringList Temeljnice; // the vouchers written, in document order
    QList<OdbijeniDokument> Odbijeni;
};

class AutomatskoKnjizenje {
public:
    explicit AutomatskoKnjizenje(OkruzenjeKnjizenja okruzenje);

    // Issued invoices of the class "Računi" by the kind's rules "Računi" (or the user's
    // general rules when the kind names no ledger document).
    int KnjiziIzlazneRacune(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                            const QDate& OdDatuma, const QDate& DoDatuma, bool PorukaAkoUvezen);
    // Cash sales by the kind's rules "Krajnja potrošnja".
    int KnjiziGotovinskeRacune(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                               const QDate& OdDatuma, const QDate& DoDatuma);
    // Goods-received notes by the kind's rules "Prijemni listovi": the stock part (purchase
    // value, dependent costs, margin, output VAT, return fee, total charge) and the incoming
    // invoice with its input-VAT book row, each part by its own rule flag; the stock part alone
    // joins the voucher of the note's invoice posted before. `PorukaAkoUvezen` shows at the end
    // the notes of the documents left alone.
    int KnjiziPrijemneListove(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                              const QDate& OdDatuma, const QDate& DoDatuma, bool PorukaAkoUvezen);
    // What the last run did.
    const RezultatKnjizenja& Rezultat() const { return rezultat_; }

    struct Posao; // one routine's statements (internal)
    // A routine's own statements (PosaoKnjizenja.h) run by the frame, over the routine's ledger:
    // one document (ZaglavljeID) or the routine's selection.
    int KnjiziPosao(const Posao& posao, const QString& ZaglavljeID, bool Poruke);

private:
    int Pokreni(const Posao& posao, const QString& ZaglavljeID, bool Poruke, const QDate& OdDatuma,
                const QDate& DoDatuma);
    bool PostaviStatuse(const QString& naslov, bool Poruke, bool statusTemeljnice = true);
    void Javi(bool Poruke, const QString& tekst) const;

    OkruzenjeKnjizenja o_;
    QString statusK_;
    QString statusA_;
    RezultatKnjizenja rezultat_;
};

} // namespace ledger::automatsko
