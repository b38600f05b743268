#pragma once

// The depreciation of fixed assets and the maintenance of its lines: the calculation of a span
// of months into the user's rows of the work table, a group's or a row's rate changed with the
// amounts following, the posting of the calculated rows as "Amortizacija" lines of the cards
// with their general-ledger voucher, the deletion of one date's depreciation and the opening of
// a euro book from a kuna book. Amounts are decimals (numeric in the database, Currency here);
// work that grows with the assets is set-based SQL, and work writing several rows is one
// transaction.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace assets {

// A refusal worded for the user (the forms show its text).
class OdbijenaAmortizacija : public std::runtime_error {
public:
    explicit OdbijenaAmortizacija(const QString& poruka);
    QString Poruka() const;
};

struct Razdoblje {
    int odMjeseca = 1;
    int doMjeseca = 12;
    int godina = 0;
    // 1 <= from month <= to month <= 12 and 1900 <= year <= 2100.
    bool Ispravno() const;
    // What is wrong with the period, in the user's words (empty when it is valid).
    QString Pogreska() const;
    QDate Pocetak() const;
    QDate Kraj() const;
};

// Calculates the period for the entity's cards (only the group and the inventory number when
// given; grupaID empty and invBroj 0 for all) into the caller's rows of the work table, which
// replace his earlier ones of that entity. Answers the number of rows. An invalid period is
// refused before anything is touched, with Razdoblje::Pogreska().
int Obracunaj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const Razdoblje& r,
              const QString& grupaID = {}, int invBroj = 0);

// The group's rows of the caller's calculation take the rate (doubled with ubrzana) and their
// amounts follow: months / 12 x value x rate / 100 to the cent, at most the book value. The
// depreciation posted within the year is not deducted again.
void PromijeniStopuGrupe(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                         const QString& grupaID, rtl::Currency stopa, bool ubrzana);
// One row of the calculation takes the rate, its amount follows.
void PromijeniStopuReda(ado::TADOConnection& conn, const QString& redID, rtl::Currency stopa);

// The depreciation document "Amortizacija": made when missing (value-adjustment credit).
QString DokumentAmortizacije(ado::TADOConnection& conn);

// Where the posting writes into the general ledger: the document kind of the voucher and the
// depreciation expense account (the credit goes to each card's value-adjustment account).
struct PostavkeKnjizenja {
    QString DokumentKnjizenjaID;
    QString KontoAmortizacijeID;
};
// "Temeljnica" and the account 4300 of the chart, when they exist.
PostavkeKnjizenja ZadanePostavkeKnjizenja(ado::TADOConnection& conn);

struct RezultatKnjizenja {
    int stavaka = 0;        // depreciation lines written on the cards
    QString temeljnicaID;   // the first general-ledger voucher (empty when nothing was posted)
    int brojTemeljnice = 0; // the first voucher's number
    int temeljnica = 0;     // vouchers written, one per book
    rtl::Currency ukupno;   // the depreciation posted
};

// Posts every non-zero row of the caller's calculation (of the group when given) that has a
// group: on each card a line of "Amortizacija" dated the last day of the to-month, numbered
// the card's highest line + 1, with the row's identifier, rate and amount on the card's
// value-adjustment account, and one balanced general-ledger voucher of the same date (the
// expense account debited with the total, each value-adjustment account credited with its
// cards' sum). One transaction: all or nothing; the database refuses a date outside the
// user's posting period. A card that already has depreciation lines on that date refuses the
// whole posting, so posting a calculation twice changes nothing.
RezultatKnjizenja Proknjizi(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const Razdoblje& r,
                            const QString& grupaID, const PostavkeKnjizenja& postavke);

// Deletes the lines of "Amortizacija" (with iBezDokumenta also lines without a document) that
// the entity's cards of the book carry on the date, with the general-ledger vouchers they were
// posted with, in one transaction. Answers the number of lines deleted.
int ObrisiAmortizacijuNaDatum(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& knjigaID, const QDate& datum, bool iBezDokumenta);
// The statement that selects the keys of those lines (the deletion runs over it; the deletion
// dialog's query display shows it and the deletion's command).
QString UpitStavkiZaBrisanje(const QString& RadnaOrganizacijaID, const QString& knjigaID, const QDate& datum,
                             bool iBezDokumenta);
QString NaredbaBrisanja(const QString& upitStavki);

// The conversion rate of the changeover (kuna per euro on 1.1.2023); refused when none is stored.
QString TecajKonverzije(ado::TADOConnection& conn);

// Copies every card in use of the kuna book that the euro book lacks (same name, inventory
// number and mark) into the euro book, with one opening line per identifier dated 31.12.2022:
// each of its four column totals divided by the rate and rounded to the cent on its own. One
// transaction. Answers the number of cards copied.
// The progress of a long run: what is being done, and the step of how many (0 of 0 while the
// count is not known).
using Napredak = std::function<void(const QString& tekst, int korak, int koraka)>;
// The run tells its progress: "Dohvat podataka u tijeku..." while the cards are read, then
// "Inicijalizacija podataka u tijeku..." over the number of cards to copy.
int InicijalizirajEuroKnjigu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& izKnjigeID, const QString& uKnjiguID,
                             const Napredak& napredak = {});

} // namespace assets
