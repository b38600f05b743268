#pragma once

// What the payroll reports' pages and statements share: the key and run-list literals, the
// amounts as the reports print them, the page head and table cells.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QComboBox;
class QLineEdit;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace payroll::izvjestaji {

// A key as an SQL literal, NULL for a text that is not a key.
QString Kljuc(const QString& id);
// The runs as "(key, key, ...)", "(NULL)" when there are none.
QString PopisObracuna(const QStringList& obracuni);
// An amount with n decimals as the reports print it ("1.234,56").
QString Iznos(double v, int n = 2);
// The date as the reports print it ("31.01.2026"); empty for none.
QString DatumTekst(const QDateTime& d);
// A key as the statements answer it (lower case, without braces).
QString GolKljuc(const QString& id);
// The program's connection, and the date typed in a dialog's date edit.
ado::TADOConnection& Veza();
QDate DatumPolja(const QLineEdit* e);
// While a dialog's query display is on, every report statement opened is put on the clipboard
// with a message, one for each statement.
class PrikazUpita {
public:
    explicit PrikazUpita(bool ukljucen);
    ~PrikazUpita();
    PrikazUpita(const PrikazUpita&) = delete;
    PrikazUpita& operator=(const PrikazUpita&) = delete;

private:
    bool prije_;
};
// What the query display tells of a statement: the comment line put before it on the clipboard
// (none: the statement alone), the message, and the statement shown when it is not the one
// opened (the part of it for one month or one group).
struct PrikazIzvjestaja {
    PrikazIzvjestaja() = default;
    PrikazIzvjestaja(QString k, QString p, QString u = {})
        : komentar(std::move(k)), poruka(std::move(p)), upit(std::move(u)) {}
    QString komentar, poruka = QStringLiteral("SQL.Text je u Clipboardu..."), upit;
};
// Opens the query on the connection with the statement; while the query display is on, the
// statement is shown as each entry of prikaz says (once as by default when prikaz is empty).
void Otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql,
            const QList<PrikazIzvjestaja>& prikaz = {});
// Whether the query display is on, and each entry's statement shown while it is.
bool PrikazUpitaUkljucen();
void PrikaziUpite(const QList<PrikazIzvjestaja>& prikaz);

// A table cell with its attributes, and one aligned right.
QString Td(const QString& s, const QString& atr = {});
QString TdD(const QString& s, const QString& atr = {});
// The head of a payroll report page up to the opened body: the title escaped, the cells' style.
void GlavaStranice(QStringList& h, const QString& naslov, const QString& stil);

} // namespace payroll::izvjestaji

namespace payroll::izvjestaji {

// A dialog's lookup list filled by its query (named as the dialog's list, e.g. "qKreditor"): the
// rows' Naziv with their ID; the choice kept when the new rows still hold it, else none.
void NapuniPopis(QComboBox* popis, const QString& upit, const QString& sql);

// The current entity as the run lists head their pages: name, second name, address, post, OIB
// and the main account.
struct PodaciSubjekta {
    QString Naziv, Naziv1, Adresa, Mjesto, BrojPoste, NazivPoste, OIB, ZiroRacun;
};
PodaciSubjekta ProcitajSubjekt(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The entity block of a run list's heading table (three columns): the entity's name (the unit's
// when one is given), the income kind, the address with the run's dates, OIB and account, and an
// empty row.
QString BlokSubjekta(const PodaciSubjekta& s, const QString& modul, const QString& jedinica,
                     const QString& datumObracuna, const QString& datumIsplate);

} // namespace payroll::izvjestaji
