#pragma once

// The administration's data tools that the screens call: the merge of duplicate business
// partners, the repair of Croatian letters, the repair of dates with a time part, and the
// usage log report.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace admin {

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

} // namespace admin
