/*
 * Runs the maintenance form for the VAT books of one kind, where the kind decides which books are
 * listed, which flags are shown and which invoice tables are searched before a delete. The
 * constructor builds the main query, the edits and the lookups; FormShow then loads the lookup
 * lists. Each post or delete loads them again, because they read the same table the form edits.
 */
#include "ledger/pdv/TfrmFinancijskoKnjige.h"

#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "ledger/pdv/Okruzenje.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"

#include <QTabWidget>

namespace ledger::pdv {

namespace {

// Lists the books of a kind by name for a lookup. The extra condition is appended directly after
// the quoted kind, so it has to begin with " AND".
QString knjigeVrste(const QString& vrsta, const QString& uvjet = {}) {
    return "SELECT PorezneKnjige.ID, PorezneKnjige.Naziv FROM PorezneKnjige JOIN OpisiPoreznihKnjiga ON "
           "OpisiPoreznihKnjiga.ID = PorezneKnjige.OpisPorezneKnjigeID WHERE OpisiPoreznihKnjiga.Naziv = " +
           rtl::QuotedStr(vrsta) + uvjet + " ORDER BY PorezneKnjige.Naziv";
}

} // namespace

TfrmFinancijskoKnjige::TfrmFinancijskoKnjige(QWidget* owner, const QString& modul, const QString& vrsta)
    : TfrmInheritAzuriranje(owner, modul), vrsta_(vrsta) {
    setObjectName("frmFinancijskoKnjige" + vrsta);
    SetCaption("Knjige " + vrsta);
    // The list is limited by the kind's key, found through its name, so a record with another or
    // an empty OpisPorezneKnjigeID does not appear here.
    qMain->SQL.SetText(
        "SELECT ID, Naziv, OpisPorezneKnjigeID, DonosID, DonosPremaNaplacenojNaknadiID, "
        "NeUlaziUPDVObrazac, KnjigaEU, KnjigaTPPO, ObrazacIRA, eIzvjestavanje, ObrazacURA, KnjigaR2, "
        "InicijalnaEUKnjigaIRAID, DokumentKnjizenjaID, KontoID, InsertTime, InsertUser, UpdateTime, "
        "UpdateUser FROM PorezneKnjige WHERE OpisPorezneKnjigeID = (SELECT ID FROM "
        "OpisiPoreznihKnjiga WHERE Naziv = " +
        rtl::QuotedStr(vrsta) + " LIMIT 1) ORDER BY Naziv");
    // Only "IRA" is tested, here and below; any other kind gets the input-book caption and flags.
    pcUnos->setTabText(pcUnos->indexOf(tsOpcenito), vrsta == "IRA" ? "Knjiga IRA:" : "Knjiga URA:");
    Edit(tsOpcenito, dsMain, "Naziv", "Naziv:");
    edtDonosID = Lookup(tsOpcenito, dsMain, "DonosID", "Knjiga donosa:", {knjigeVrste(vrsta)});
    edtDonosPremaNaplacenojNaknadiID = Lookup(tsOpcenito, dsMain, "DonosPremaNaplacenojNaknadiID",
                                              "Knjiga donosa po naplaćenoj naknadi", {knjigeVrste(vrsta)});
    CheckBox(tsOpcenito, dsMain, "NeUlaziUPDVObrazac", "Ne ulazi u PDV obrazac:");
    CheckBox(tsOpcenito, dsMain, "KnjigaEU", "Knjiga EU/Treće zemlje:");
    CheckBox(tsOpcenito, dsMain, "KnjigaTPPO", "Knjiga Tuzemni PPO:");
    if (vrsta == "IRA") {
        CheckBox(tsOpcenito, dsMain, "ObrazacIRA", "Obrazac IRA:");
        CheckBox(tsOpcenito, dsMain, "eIzvjestavanje", "eIzvještavanje:");
    } else {
        CheckBox(tsOpcenito, dsMain, "ObrazacURA", "Obrazac URA");
        // Created for input books only, so the pointer stays null in the output registry and has
        // to be tested before use.
        qEUKnjigeIRA = Query("qEUKnjigeIRA", knjigeVrste("IRA", " AND PorezneKnjige.KnjigaEU = 1"));
    }
}

void TfrmFinancijskoKnjige::FormCreate() {
    TfrmInheritAzuriranje::FormCreate();
}

void TfrmFinancijskoKnjige::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The grid shows the name; the audit columns stay last, for the user's column option.
    static const QStringList prikazani = {"Naziv", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"};
    // Hides the keys and flags from the grid but leaves their fields in the data set, where the
    // edits and check boxes are bound to them. This precedes the call that applies the user's
    // columns.
    for (int c = 0; c < qMain->FieldCount(); ++c)
        if (!prikazani.contains(qMain->Fields(c).FieldName(), Qt::CaseInsensitive))
            qMain->Fields(c).SetVisible(false);
    shell::PostaviStupceKorisnika(grdMain, false);
    osvjeziPopise();
}

void TfrmFinancijskoKnjige::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterInsert(dataSet);
    // Without this key the new book would be missing from the form's own query once it is
    // reopened.
    dataSet.FieldByName("OpisPorezneKnjigeID")
        .SetValue(framework::Skalar(veza(), "SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = :Vrsta LIMIT 1",
                                    {{"Vrsta", vrsta_}}));
}

void TfrmFinancijskoKnjige::qMainAfterPost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterPost(dataSet);
    // A new or renamed book has to show up in the carry-over lists at once.
    osvjeziPopise();
}

void TfrmFinancijskoKnjige::qMainBeforeDelete(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeDelete(dataSet);
    // One subquery for each ledger's invoice table: for "URA" these are FinancijskoURA,
    // NeprofitnoURA and ObrtniciURA. A new ledger with its own invoice table has to be added to
    // this list, or its rows will not hold back a delete.
    QStringList upiti;
    for (const char* knjigovodstvo : {"Financijsko", "Neprofitno", "Obrtnici"})
        upiti << QString("SELECT 1 FROM %1%2 WHERE KnjigaID = :Knjiga").arg(knjigovodstvo, vrsta_);
    // EXISTS gives a single yes or no over the joined subqueries, so one invoice in one ledger is
    // enough to keep the book.
    const bool koristi = framework::Skalar(veza(), "SELECT EXISTS (" + upiti.join(" UNION ALL ") + ")",
                                           {{"Knjiga", dataSet.FieldByName("ID").Value()}})
                             .toBool();
    if (koristi) {
        framework::WarningBox("U knjizi \"" + dataSet.FieldByName("Naziv").AsString() +
                              "\" su upisani računi, pa se knjiga ne može obrisati.");
        // Abort leaves by an exception, which keeps the delete from going on after the warning.
        ado::Abort();
    }
}

void TfrmFinancijskoKnjige::qMainAfterDelete(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterDelete(dataSet);
    osvjeziPopise();
}

// Closing and opening runs each query again; an open data set would keep showing the rows it had
// already read.
void TfrmFinancijskoKnjige::osvjeziPopise() {
    for (framework::TKWLookupEdit* e : {edtDonosID, edtDonosPremaNaplacenojNaknadiID}) {
        e->LookupDataSet->Close();
        e->LookupDataSet->Open();
    }
    if (qEUKnjigeIRA) {
        qEUKnjigeIRA->Close();
        qEUKnjigeIRA->Open();
    }
}

} // namespace ledger::pdv
