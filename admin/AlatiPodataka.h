#pragma once

// The administration's data tools that the screens call: the merge of duplicate business
// partners, the repair of Croatian letters, the repair of dates with a time part, and the
// usage log report.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace admin {

// The first column of every row of the query, as text (the screens' lists).
QStringList prviStupac(ado::TADOConnection& conn, const QString& sql);

// ---- Merge of duplicate business partners ----

// The tables that hold a partner's key (a column PoslovniPartnerID), by table name.
QStringList tabliceSPartnerom(ado::TADOConnection& conn);

// "tablica: broj" per table (sorted), a line of 38 hyphens and "UKUPNO POJAVLJIVANJA: " + sum.
QStringList pojavljivanjaPartnera(ado::TADOConnection& conn, const QString& partnerID);

// Points every reference to the partners `ostali` to `zadrzati` and deletes them when asked,
// all in one transaction: a failure undoes everything. Refused before anything changes when a
// partner to merge is on an issued (fiscalized) document. Empty on success, else the message.
QString spojiPartnere(ado::TADOConnection& conn, const QString& zadrzati, const QStringList& ostali,
                      bool obrisi);

// The five merges of one family (partners, accounts, IRA and URA books, goods): which records,
// where they are referenced, and the texts that differ.
struct VrstaSpajanja {
    const char* forma;        // the form's name
    const char* naslov;       // its caption, also the form in the activity log
    const char* modul;        // module in the activity log
    const char* tablica;      // the records merged
    const char* popis;        // their list: ID and the display text, in order
    const char* natpisPopisa; // caption of the chosen list
    const char* nijeOznaceno; // no record to keep ticked
    const char* obrisiNatpis; // the delete option
};
// By the form's name ("TfrmSpajanjePoslovnihPartnera", "TfrmSpajanjeFinancijskihKonta",
// "TfrmSpajanjeKnjigaIRA", "TfrmSpajanjeKnjigaURA", "TfrmSpajanjeRoba"); nullptr when unknown.
const VrstaSpajanja* vrstaSpajanja(const QString& nazivForme);

struct MjestoReference {
    QString oznaka, tablica, stupac;
    QString datumZaglavlja = {}; // with dates: the header table whose Datum dates the row, else its own
};
// The partner merge's date criterion ("Za datume od:"), both days inclusive.
struct RazdobljeSpajanja {
    QDate od, do_;
};
// With dates (partners only) the places are the tables with a Datum column as well, then the
// ledger's items, dated by their voucher.
QList<MjestoReference> mjestaReferenci(ado::TADOConnection& conn, const QString& nazivForme,
                                       const RazdobljeSpajanja* razdoblje = nullptr);
// The count lines of a record's references, as the merge's "P&rovjeri" shows them.
QStringList pojavljivanja(ado::TADOConnection& conn, const QString& nazivForme, const QString& id,
                          const RazdobljeSpajanja* razdoblje = nullptr);
// Points every reference to `ostali` to `zadrzati` (with dates, only the rows of the period),
// deletes them when asked, in one transaction. The records and every document that references
// them are locked first, so the refusal where a record is on an issued (fiscalized) document
// holds until the end: nothing issues such a document meanwhile.
QString spojiZapise(ado::TADOConnection& conn, const QString& nazivForme, const QString& zadrzati,
                    const QStringList& ostali, bool obrisi, const RazdobljeSpajanja* razdoblje = nullptr);

// ---- Repair of Croatian letters ----

// The replacement pairs of an option 1 to 6, applied in their order.
QList<QPair<QString, QString>> zamjeneSlova(int vrsta);
// The value with the option's pairs applied one after another.
QString popraviSlova(int vrsta, const QString& vrijednost);
// The tables with at least one text column the repair works on, by name.
QStringList tabliceZaKonverziju(ado::TADOConnection& conn);

struct RezultatKonverzije {
    int tablica = 0;
    int kolona = 0;
    QString poruka; // what the screen shows at the end
};
// Rewrites every damaged value of the tables' text columns (not InsertUser, UpdateUser; values
// that begin with a blank are left alone; a value without a damaged text is not written).
RezultatKonverzije konvertirajSlova(ado::TADOConnection& conn, int vrsta, const QStringList& tablice);
// The log text of an option ("Obavljena konverzija iz UTF-8" ...).
QString opisKonverzije(int vrsta);

// ---- Dates with a time part in the sales and till document headers ----

// Counts the current entity's rows of `tablica` (FakturiranjeZaglavlja or POSBlagajnaZaglavlja)
// whose Datum has a time part, and when asked cuts it off; the result text as the screen shows it.
QString provjeriDatume(ado::TADOConnection& conn, const QString& tablica, const QString& radnaOrganizacijaID,
                       bool azuriraj);

// ---- Partner names, totals and payments stored in the sales document headers ----

// Copies each partner's Naziv1 into the entity's headers where it differs, recomputes the totals
// and fills an empty payment with the total, for all headers or those dated in the period. Each
// of the two statements reports its own failure; the messages of the failures (empty: none).
QStringList azurirajZaglavlja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, bool sva,
                              const QDate& od, const QDate& do_);

// ---- Usage log ----

struct ParametriEvidencije {
    QDateTime od, do_;
    QString korisnik;        // empty: all users
    QString poslovniSubjekt; // entity name; empty: all
    bool silazno = true;
};
// The refusal of the parameters ("Period nije ispravno upisan." ...), empty when they hold.
QString provjeriEvidenciju(const ParametriEvidencije& p, bool jedanKorisnik, bool jedanSubjekt);
// Writes the report between RepBegin and RepEnd; returns the number of rows.
int ispisiEvidencijuKoristenja(ado::TADOConnection& conn, const ParametriEvidencije& p);

// The e-mail log between two dates (both whole days), for one sender (login) and one entity
// (its ID) or all; writes the report between RepBegin and RepEnd, returns the number of rows.
int ispisiEvidencijuSlanjaMailova(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                  const QString& korisnik, const QString& radnaOrganizacijaID,
                                  const QString& nazivRadneOrganizacije);

// The goods-coverage report of a business unit: goods missing from its valid sales price lists
// in the home currency (vrsta 0), products (1) or derived goods (2) without a bill of materials
// there. Writes the report; the number of articles listed.
int ispisiRobuBezCjenikaIliSastavnica(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                      const QString& nazivJedinice, int vrsta);

} // namespace admin
