#pragma once

// The registers of the general ledger written as data on the code-list window: the ledger
// document kinds ("Dokumenti", these of the non-profit ledger too), the cost centres of the current entity
// ("Profitni centri / mjesta troška") and the voucher templates ("Predlošci") with their lines, these of the
// non-profit ledger too.

#include "ledger/Knjige.h"
#include "masterdata/Sifarnici.h"

namespace framework {
class FormRegistry;
}

namespace ledger {

// The document kinds of a ledger (the general ledger's "TfrmFinancijskoDokumenti", the
// non-profit ledger's "TfrmNeprofitnoDokumenti" with its book of income and expenses).
const masterdata::Sifarnik& OpisDokumenata(const Knjiga& knjiga = Financijsko());
const masterdata::Sifarnik& OpisMjestaTroska();
// The voucher templates of a ledger (the general ledger's "TfrmFinancijskoPredlosci", the
// non-profit ledger's "TfrmNeprofitnoPredlosci").
const masterdata::Sifarnik& OpisPredlozaka(const Knjiga& knjiga = Financijsko());

// The cost centres of one entity: the list holds only that entity's rows and a new row
// belongs to it.
class TfrmFinancijskoMjestaTroska : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFinancijskoMjestaTroska(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    void qMainAfterInsert(ado::TDataSet& dataSet) override;

private:
    QString ro_;
};

// The help of a chart's VAT-position field, "PDVPozicija_v201307" or "PDVPozicija_v201401": its
// heading, a line and how the rubrics of that VAT return are numbered; empty for another field.
QString PomocPDVPozicije(const QString& polje);
// The caption of a field of a code-list window (its edit "edt" + field) made a help link that
// shows the text when clicked; false when the window has no such field or caption.
bool PomocNatpisa(QWidget& forma, const QString& polje, const QString& tekst);

// A register written as data, opened by its class name on the code-list window.
void RegistrirajSifarnik(framework::FormRegistry& registar, const masterdata::Sifarnik& opis);
void RegistrirajRegistre(framework::FormRegistry& registar);

} // namespace ledger
