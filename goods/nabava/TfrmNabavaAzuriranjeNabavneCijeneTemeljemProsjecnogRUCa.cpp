/*
 * Lets the user pick a date range and either one business unit or all of them, runs the purchase
 * price recalculation over that choice and reports how many rows were changed. The constructor
 * builds the widgets and their handlers, FormShow opens the parameter dataset and fills in the
 * defaults, and btnPokreniClick checks the input and starts the run. The chosen unit is held in
 * the PoslovnaJedinicaID field of qParametri, so that dataset has to be open before a handler
 * touches it. The dates are read straight from their edits.
 */
#include "goods/nabava/TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/NabavneCijeneIzProsjecnogRUCa.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// Looked up on every call, so the unit list, the default unit and the run itself all use the same
// organisation ID.
QString roRUCa() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa::
    TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa"));
    SetCaption(QStringLiteral("Ažuriranje nabavne cijene temeljem prosječnog RUC-a") +
               (modul.isEmpty() ? QString() : QStringLiteral(" - ") + modul));
    qParametri = Query(QStringLiteral("qParametri"), UpitiNabavnihCijenaIzRUCa::SqlParametara());
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* gDatum = new QGroupBox(QStringLiteral("Dokumenti:"), this);
    glavni->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    glavni->addWidget(gJedinica);
    rbPoslovnaJedinicaSve = Row(gJedinica, new QRadioButton(QStringLiteral("Sve"), gJedinica));
    rbPoslovnaJedinicaJedna = Row(gJedinica, new QRadioButton(QStringLiteral("Jedna:"), gJedinica));
    rbPoslovnaJedinicaSve->setChecked(true);
    lePoslovnaJedinicaNaziv = Lookup(gJedinica, dsParametri, "PoslovnaJedinicaID",
                                     "Naziv:", {UpitiNabavnihCijenaIzRUCa::SqlJedinica(), "Naziv", "Oznaka"});
    // Binds the organisation just before the list opens, so the ID is not needed while the form is
    // being built. The cast relies on the look-up's dataset being a TADOQuery.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roRUCa(), ado::ftGuid);
    };
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPokreni = new QPushButton(QStringLiteral("&Pokreni"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // Text appearing in the unit edit moves the choice to "Jedna:". Empty text leaves the choice
    // alone, and Skip mutes the handler while "Sve" clears the unit.
    On(lePoslovnaJedinicaNaziv, &QLineEdit::textChanged, this, [this] {
        if (Skip || lePoslovnaJedinicaNaziv->text().isEmpty())
            return;
        const bool b = rbPoslovnaJedinicaJedna->blockSignals(true);
        rbPoslovnaJedinicaJedna->setChecked(true);
        rbPoslovnaJedinicaJedna->blockSignals(b);
    });
    // Uses clicked rather than toggled: setChecked from code does not emit it, so only the user's
    // own click moves the focus.
    On(rbPoslovnaJedinicaJedna, &QRadioButton::clicked, this,
       [this] { lePoslovnaJedinicaNaziv->setFocus(); });
    // Going back to "Sve" drops both the stored ID and the shown name. Skip is up meanwhile so
    // that text changes caused here cannot tick "Jedna:" again.
    On(rbPoslovnaJedinicaSve, &QRadioButton::clicked, this, [this] {
        Skip = true;
        qParametri->Edit();
        qParametri->FieldByName("PoslovnaJedinicaID").Clear();
        lePoslovnaJedinicaNaziv->clear();
        Skip = false;
    });
}

void TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    // The dataset must be in edit state before the default unit is written to its field.
    qParametri->Edit();
    const QVariant pj = UpitiNabavnihCijenaIzRUCa::ZadanaJedinica(*qParametri->Connection(), roRUCa());
    if (!pj.isNull()) {
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
        lePoslovnaJedinicaNaziv->PrikaziPolje();
    }
    // The default range is the whole current calendar year: in 2024 it runs from 1 January to 31
    // December 2024, even when the end is still ahead.
    const int g = QDate::currentDate().year();
    dtpOdDatuma->SetDate(QDateTime(QDate(g, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(QDate(g, 12, 31), QTime(0, 0)));
}

void TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa::btnPokreniClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    auto& conn = *qParametri->Connection();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(doD, QTime(0, 0))))
        return;
    // Stays empty for "Sve"; an empty ID is how the run is told that no single unit was chosen.
    QString pj;
    if (rbPoslovnaJedinicaJedna->isChecked()) {
        pj = qParametri->FieldByName("PoslovnaJedinicaID").AsString();
        // Both are checked because the field may still hold an ID after the name was erased.
        if (pj.isEmpty() || lePoslovnaJedinicaNaziv->text().isEmpty())
            return;
    }
    IshodAzuriranjaCijena r;
    // A database error ends the click here, so neither a result message nor an activity entry
    // follows.
    try {
        r = AzurirajNabavneCijeneTemeljemProsjecnogRUCa(conn, roRUCa(), od, doD, pj);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Greška u qStavke.Open:\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Zero rows must be tested first, since with no rows the failure count is also 0 and the next
    // branch would report success. With 10 rows and 3 failures the last branch shows "7/10"
    // followed by the error text.
    if (r.redova == 0)
        framework::ShowMessage(
            QStringLiteral("Nije bilo stavki za ažuriranje nabavne cijene temeljem prosječnog RUC-a."));
    else if (r.neuspjelih == 0)
        framework::ShowMessage(
            QStringLiteral("Ažuriranje nabavne cijene temeljem prosječnog RUC-a je obavljeno u ") +
            QString::number(r.redova) + QStringLiteral(" stavki."));
    else if (r.neuspjelih == r.redova)
        framework::ShowMessage(QStringLiteral("Nije uspjelo ažuriranje stavki.\n\n") + r.greska);
    else
        framework::ShowMessage(QStringLiteral("Nabavna cijena je ažurirana u ") +
                               QString::number(r.redova - r.neuspjelih) + QLatin1Char('/') +
                               QString::number(r.redova) + QStringLiteral(" stavki\n\n") + r.greska);
    // Reached whenever the run returned a result, including one with no rows or with failures.
    framework::UpisiAktivnost(QStringLiteral("Robno"),
                              QStringLiteral("Ažuriranje nabavne cijene temeljem prosječnog RUC-a"),
                              QStringLiteral("Ažuriranje"), {});
}

} // namespace goods::nabava
