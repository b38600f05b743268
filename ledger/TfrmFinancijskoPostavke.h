#pragma once

// "<module> - Postavke": the database user's own row of a ledger's settings (made empty on first
// opening). The general ledger's: the posting year and periods, the display period, the default
// books and documents, the accounts of the year-end closings, of paid and unpaid R2 invoices (the
// general settings' row, one for all users, changed with the right to the settings) and of import
// invoices, own consumption, compensations, contracts and credits. The non-profit ledger's: the
// posting year and period, the default books, templates and documents, the closings of classes 3
// and 4, the posting of paid R2 invoices, the accounts of the book of income and expenses, the
// entry options.

#include "framework/PoljaPostavki.h"
#include "ledger/Knjige.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace ledger {

// Every page of the settings with its fields: the general ledger's, the non-profit ledger's.
const QList<framework::StranicaPostavki>& StranicePostavki();
const QList<framework::StranicaPostavki>& StranicePostavkiNeprofitno();
const QList<framework::StranicaPostavki>& StranicePostavkiObrtnici();

class TfrmFinancijskoPostavke : public QDialog {
    Q_OBJECT
public:
    TfrmFinancijskoPostavke(QWidget* owner, ado::TADOConnection& conn, const Knjiga& knjiga = Financijsko());

    QTabWidget* pcPostavke = nullptr;
    QSpinBox* updGodina = nullptr;
    // The row's condition ("UserID = <uid>").
    QString Uvjet() const;
    // The current entity's row of the craftsmen's settings.
    QString UvjetSubjekta() const;
    // Typing a year moves the posting period to that whole year.
    void edtGodinaChange();
    // The spinner inside 1900-2100 sets the year and both periods to that year.
    void updGodinaClick(int godina);
    void btnPotvrdiClick();
    // Shows the page that holds the field of the column, the focus on it: a screen that asks for
    // that value opens the window there.
    void PrikaziPolje(const QString& stupac);

private:
    QLineEdit* polje(const char* stupac) const;
    QDateEdit* datum(const char* stupac) const;
    // The non-profit ledger logs the opening and each confirmation of its settings.
    void zapisiAktivnost(const QString& akcija) const;
    ado::TADOConnection& conn_;
    const Knjiga& knjiga_;
    const QString tablica_;
    int uid_;
    QList<framework::PoljePostavke> polja_;
    // The fields' values as the window showed them on opening; a save writes those that differ.
    QList<QVariant> prikazano_;
    // The craftsmen's settings of the current entity (ObrtniciPostavkeSubjekta) the form also edits,
    // and that entity's key (empty: no such fields).
    QList<framework::PoljePostavke> poljaSubjekta_;
    QString ro_;
    // The general ledger's rules of the unpaid and paid R2 invoices: one for every user, kept in the
    // general settings (PostavkeOpce), where the journal, the input-VAT entry, the own consumption
    // and the closing of paid R2 invoices read them; shown as they were on opening.
    QList<framework::PoljePostavke> poljaOpce_;
    QList<QVariant> prikazanoOpce_;
};

} // namespace ledger
