/*
 * Edits rows of FinancijskoZavrsniFinancijskiIzvjestaj, with the name in a bound field and the
 * HTML in a rich editor that the form synchronises by hand. Showing the form, scrolling, inserting
 * and cancelling all reload the editor through ucitajSadrzaj, and posting copies its text back
 * into the field. The flag ucitavanje_ separates such loading from the user's typing, so that
 * moving between rows doesn't start an edit.
 */
#include "ledger/izvjestaji/TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "ledger/izvjestaji/PredlozakZavrsnihIzvjestaja.h"
#include "ledger/izvjestaji/UrediHtml.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace ledger::izvjestaji {

TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj(
    QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul) {
    setObjectName(QStringLiteral("frmFinancijskoMaticniZavrsniFinancijskiIzvjestaj"));
    SetCaption(QStringLiteral("Završni financijski izvještaji"));
    qMain->SQL.SetText(QStringLiteral("SELECT ID, Naziv, Sadrzaj, InsertTime, InsertUser, UpdateTime, "
                                      "UpdateUser, InsertServer, UpdateServer "
                                      "FROM FinancijskoZavrsniFinancijskiIzvjestaj ORDER BY Naziv"));
    pcUnos->setTabText(pcUnos->indexOf(tsOpcenito), QStringLiteral("Osnovno"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Naziv"), QStringLiteral("Naziv:"))->setMaxLength(250);

    tsTekstPredloska = new QWidget;
    tsTekstPredloska->setObjectName(QStringLiteral("tsTekstPredloska"));
    pcUnos->addTab(tsTekstPredloska, QStringLiteral("Tekst predloška"));
    auto* stranica = new QVBoxLayout(tsTekstPredloska);
    auto* grupa = new QGroupBox(QStringLiteral("Sadržaj:"));
    stranica->addWidget(grupa);
    auto* g = new QVBoxLayout(grupa);
    edtSadrzaj = new QTextEdit;
    edtSadrzaj->setObjectName(QStringLiteral("edtSadrzaj"));
    edtSadrzaj->setAcceptRichText(true);
    auto* vrh = new QHBoxLayout;
    tbFormat = AlatiUredjivanja(edtSadrzaj, grupa);
    btnPomoc = new QPushButton(QStringLiteral("?"));
    btnPomoc->setObjectName(QStringLiteral("btnPomoc"));
    vrh->addWidget(tbFormat, 1);
    vrh->addWidget(btnPomoc);
    g->addLayout(vrh);
    g->addWidget(edtSadrzaj, 1);
    tsTekstPredloska->setMinimumSize(640, 420);

    framework::On(btnPomoc, &QPushButton::clicked, this, [this] { btnPomocClick(); });
    // Writing in the editor edits the current row, as typing into a bound field does.
    framework::On(edtSadrzaj, &QTextEdit::textChanged, this, [this] {
        // Only a change by the user, on an existing row that is merely being browsed, starts an
        // edit. In insert or edit state the row is already open, and an empty table has no row to
        // edit.
        if (!ucitavanje_ && qMain->State() == ado::dsBrowse && !qMain->IsEmpty())
            qMain->Edit();
    });
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The list shows the templates' names.
    for (int c = 0; c < qMain->FieldCount(); ++c)
        qMain->Fields(c).SetVisible(
            qMain->Fields(c).FieldName().compare(QLatin1String("Naziv"), Qt::CaseInsensitive) == 0);
    ucitajSadrzaj();
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::ucitajSadrzaj() {
    // A new row has no stored text yet, so insert state counts as empty, just as a closed or empty
    // dataset does.
    const QString s = qMain->Active() && !qMain->IsEmpty() && qMain->State() != ado::dsInsert
                          ? qMain->FieldByName(QStringLiteral("Sadrzaj")).AsString().trimmed()
                          : QString();
    // setHtml emits textChanged before it returns. Without the flag around it, each scroll would
    // put the row just reached into edit state.
    ucitavanje_ = true;
    edtSadrzaj->setHtml(s.isEmpty() ? QStringLiteral("<div></div>") : s);
    ucitavanje_ = false;
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterScroll(dataSet);
    ucitajSadrzaj();
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterInsert(dataSet);
    // The state is now dsInsert, so this clears the text of the row shown before.
    ucitajSadrzaj();
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::qMainAfterCancel(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterCancel(dataSet);
    // The typed text lives only in the editor, so cancelling the row doesn't undo it; the stored
    // text has to be loaded again.
    ucitajSadrzaj();
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    // Emptiness is judged by the plain text, because toHtml returns a full page skeleton even for
    // an empty document. An editor holding only spaces or blank lines therefore gives a null
    // string, and anything else goes through RtfToHTMLPredloska first.
    const QString s =
        edtSadrzaj->toPlainText().trimmed().isEmpty() ? QString() : RtfToHTMLPredloska(edtSadrzaj->toHtml());
    dataSet.FieldByName(QStringLiteral("Sadrzaj")).SetValue(s);
}

void TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj::btnPomocClick() {
    framework::ShowMessage(PomocPredloska());
}

} // namespace ledger::izvjestaji
