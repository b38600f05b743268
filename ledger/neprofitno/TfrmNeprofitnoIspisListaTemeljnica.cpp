/*
 * Shows the list of vouchers of one document type within a range of numbers. FormShow fills the
 * combo box with document types, and PostaviNajveciBroj sets the upper bound for the selected one,
 * both then and on each later change of selection. Prikazi turns the fields into options and
 * filters and starts the report.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisListaTemeljnica.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/izvjestaji/DnevnikKnjizenja.h"
#include "ledger/neprofitno/UpitiIspisa.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace ledger::neprofitno {

namespace {

// Accepts a whole number with spaces around it: " 12 " gives 12. Empty text, "12a" or a value too
// large for qint64 returns false and leaves n at 0.
bool cijeliBrojListe(const QString& t, qint64& n) {
    bool ok = false;
    n = t.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

TfrmNeprofitnoIspisListaTemeljnica::TfrmNeprofitnoIspisListaTemeljnica(QWidget* owner)
    : TfrmNeprofitnoIspis(owner, QStringLiteral("Lista temeljnica")) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisListaTemeljnica"));
    // The list has no period: it chooses by number within the posting year.
    dtpOdDatuma->parentWidget()->hide();
    auto* osnovno = new QGroupBox(QStringLiteral("&Osnovno"), this);
    auto* l = new QFormLayout(osnovno);
    leDokument = new QComboBox(osnovno);
    leDokument->setObjectName(QStringLiteral("leDokument"));
    edtOdBroja = new QLineEdit(QStringLiteral("1"), osnovno);
    edtOdBroja->setObjectName(QStringLiteral("edtOdBroja"));
    edtDoBroja = new QLineEdit(QStringLiteral("1"), osnovno);
    edtDoBroja->setObjectName(QStringLiteral("edtDoBroja"));
    l->addRow(QStringLiteral("Dokument:"), leDokument);
    l->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    l->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    Sadrzaj->addWidget(osnovno);
    // A change of document overwrites the upper bound, including one typed by hand.
    framework::On(leDokument, &QComboBox::currentIndexChanged, this, [this] { PostaviNajveciBroj(); });
}

void TfrmNeprofitnoIspisListaTemeljnica::FormShow() {
    TfrmNeprofitnoIspis::FormShow();
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(UpitiIspisa::SqlDokumenata());
    q.Open();
    {
        // Without the blocker, filling the list would emit currentIndexChanged and query the
        // highest number while the list is still being built. It ends with this block, and the
        // call after it does the work once.
        const QSignalBlocker b(leDokument);
        leDokument->clear();
        for (q.First(); !q.Eof(); q.Next())
            leDokument->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                                q.FieldByName(QStringLiteral("ID")).AsString());
        // An index of -1 marks an empty list; PostaviNajveciBroj and Prikazi both test for it
        // before reading the current data.
        leDokument->setCurrentIndex(leDokument->count() > 0 ? 0 : -1);
    }
    PostaviNajveciBroj();
    leDokument->setFocus();
}

void TfrmNeprofitnoIspisListaTemeljnica::PostaviNajveciBroj() {
    if (leDokument->currentIndex() < 0)
        return;
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The lower bound stays as it is, so with the initial 1 and a highest number of 57 the range
    // becomes 1 to 57.
    edtDoBroja->setText(
        UpitiIspisa(*framework::shellHooks().connMain).NajveciBroj(ro, leDokument->currentData().toString()));
}

void TfrmNeprofitnoIspisListaTemeljnica::Prikazi() {
    izvjestaji::OpcijeListe o;
    // Both bounds must parse before anything is read from the database; otherwise the method
    // returns without starting the report.
    if (!cijeliBrojListe(edtOdBroja->text(), o.odBroja) || !cijeliBrojListe(edtDoBroja->text(), o.doBroja))
        return;
    if (leDokument->currentIndex() < 0)
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The user's posting year of the ledger.
    o.godina = UpitiIspisa(conn).GodinaKnjizenja();
    o.poBroju = true;
    o.godinaKnjizenja = true;
    // The texts are passed as typed beside the parsed numbers: " 5" gives odBroja 5, while
    // odBrojaTekst keeps the space.
    o.odBrojaTekst = edtOdBroja->text();
    o.doBrojaTekst = edtDoBroja->text();
    izvjestaji::Filteri f;
    f.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The filter holds a pointer, so Neprofitno() has to return a reference to an object that
    // outlives the report run.
    f.Knjiga_ = &Neprofitno();
    f.DokumentID = leDokument->currentData().toString();
    f.DokumentNaziv = leDokument->currentText();
    izvjestaji::ListaTemeljnica lista(o);
    izvjestaji::Pokreni(conn, lista, f, this);
}

} // namespace ledger::neprofitno
