/*
 * Asks for a business unit and either all dates or a period, then hands them to
 * GenerirajIzdatniceTemeljemSastavnica, which does the generating. The chosen unit is held in
 * qParametri, a one-row query that both unit lookups are bound to, while the dates stay in their
 * edit boxes. The constructor only builds and binds the controls; FormShow opens the query and
 * puts it in edit mode, so it has to run before a unit can be stored or btnPrikaziClick can read
 * one.
 */
#include "goods/proizvodnja/TfrmProizvodnjaObradaTemeljemSastavnica.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::proizvodnja {

namespace {

// Read afresh on each call; the unit list and the default unit both use it, so they refer to the
// same organisation.
QString roObrade() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

} // namespace

TfrmProizvodnjaObradaTemeljemSastavnica::TfrmProizvodnjaObradaTemeljemSastavnica(QWidget* owner,
                                                                                 const QString& modul)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmProizvodnjaObradaTemeljemSastavnica"));
    // The module stands before the caption once.
    const QString naslov =
        QStringLiteral("Proizvodnja - Generiranje izdatnica temeljem sastavnica proizvodnje");
    // An empty modul or "Proizvodnja" leaves the caption as it is. Another one, say "X", replaces
    // the first part: section(" - ", 1) drops "Proizvodnja", giving "X - Generiranje izdatnica
    // temeljem sastavnica proizvodnje".
    SetCaption(modul.isEmpty() || naslov.startsWith(modul + QStringLiteral(" - "))
                   ? naslov
                   : modul + QStringLiteral(" - ") + naslov.section(QStringLiteral(" - "), 1));
    // Reads no table: it yields one row whose only column is an empty uuid, and the cast gives
    // that column the type the lookups need.
    qParametri = Query(QStringLiteral("qParametri"),
                       QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID"));
    dsParametri = AddDataSource(qParametri);
    auto* glavni = new QVBoxLayout(this);
    auto* gJedinica = new QWidget(this);
    glavni->addWidget(gJedinica);
    lePoslovnaJedinicaNaziv = Lookup(gJedinica, dsParametri, "PoslovnaJedinicaID", "Poslovna jedinica: ",
                                     {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                      "RadnaOrganizacijaID = :ro ORDER BY Naziv",
                                      "Naziv", "Oznaka"});
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    // The list is filtered by :ro, so the parameter must be filled before each opening. The cast
    // relies on the lookup's dataset being a TADOQuery.
    lePoslovnaJedinicaNaziv->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("ro").SetValue(roObrade(), ado::ftGuid);
    };
    lePoslovnaJedinicaOznaka = new framework::TKWLookupEdit(gJedinica);
    lePoslovnaJedinicaOznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznaka"));
    // Shares the list and the bound field with the name lookup, with the two result columns
    // swapped, so a unit found by either Oznaka or Naziv ends up in the same PoslovnaJedinicaID.
    lePoslovnaJedinicaOznaka->LookupDataSet = lePoslovnaJedinicaNaziv->LookupDataSet;
    lePoslovnaJedinicaOznaka->LookupResultField = QStringLiteral("Oznaka");
    lePoslovnaJedinicaOznaka->LookupResultField2 = QStringLiteral("Naziv");
    lePoslovnaJedinicaOznaka->SetDataSet(qParametri);
    lePoslovnaJedinicaOznaka->SetFieldName(QStringLiteral("PoslovnaJedinicaID"));
    // Needs the form layout already on gJedinica, hence after the Lookup call; row 0 puts the code
    // above the name.
    qobject_cast<QFormLayout*>(gJedinica->layout())
        ->insertRow(0, QStringLiteral("Oznaka:"), lePoslovnaJedinicaOznaka);

    auto* gDatum = new QGroupBox(this);
    glavni->addWidget(gDatum);
    auto* dl = new QVBoxLayout(gDatum);
    rbSve = new QRadioButton(QStringLiteral("Svi datumi"), gDatum);
    rbPeriod = new QRadioButton(QStringLiteral("Period:"), gDatum);
    rbSve->setChecked(true);
    dl->addWidget(rbSve);
    dl->addWidget(rbPeriod);
    auto* datumi = new QHBoxLayout;
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    datumi->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    datumi->addWidget(dtpOdDatuma);
    datumi->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    datumi->addWidget(dtpDoDatuma);
    dl->addLayout(datumi);
    glavni->addStretch();
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // clicked comes from the user's click and not from setChecked, so choosing the period by
    // typing a date does not move the focus.
    On(rbPeriod, &QRadioButton::clicked, this, [this] { dtpOdDatuma->setFocus(); });
    // Typing a date (any key but Enter) in the from-date chooses the period.
    On(dtpOdDatuma, &QLineEdit::textEdited, this, [this] { rbPeriod->setChecked(true); });
}

void TfrmProizvodnjaObradaTemeljemSastavnica::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    // The join returns the organisation's default production unit only if that unit belongs to the
    // same organisation; otherwise the result is null and the lookups stay empty.
    const QVariant pj =
        framework::Skalar(*qParametri->Connection(),
                          "SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN "
                          "RadneOrganizacije ro ON ro.ID = pj.RadnaOrganizacijaID "
                          "WHERE ro.ID = :ro AND pj.ID = ro.ProizvodnjaDefaultPoslovnaJedinicaID",
                          {{"ro", roObrade()}});
    if (!pj.isNull()) {
        qParametri->FieldByName("PoslovnaJedinicaID").SetValue(pj);
        // The value was set through the dataset, so both lookups are told to show it.
        lePoslovnaJedinicaNaziv->PrikaziPolje();
        lePoslovnaJedinicaOznaka->PrikaziPolje();
    }
    // Proposes the whole current year, for example 1 January to 31 December 2025. "Svi datumi"
    // stays chosen, because textEdited does not fire for dates set by code.
    const int g = QDate::currentDate().year();
    dtpOdDatuma->SetDate(QDateTime(QDate(g, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(QDate(g, 12, 31), QTime(0, 0)));
    dtpOdDatuma->setFocus();
}

// The right to change production data is checked first, then the unit, then the period; the first
// check that fails ends the call before anything is generated.
void TfrmProizvodnjaObradaTemeljemSastavnica::btnPrikaziClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Izmjena"), true)) {
        framework::ShowMessage(QStringLiteral("Nemate prava izmjene u proizvodnji."));
        return;
    }
    if (lePoslovnaJedinicaNaziv->text().isEmpty())
        return;
    const bool period = rbPeriod->isChecked();
    // The dates are validated only when the period is chosen, so with "Svi datumi" their contents
    // cannot stop the run.
    if (period && !shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    // Both dates are passed in either case; the period flag tells whether "Period:" was chosen.
    GenerirajIzdatniceTemeljemSastavnica(*qParametri->Connection(), {},
                                         qParametri->FieldByName("PoslovnaJedinicaID").AsString(), period,
                                         dtpOdDatuma->Date().toDate(), dtpDoDatuma->Date().toDate(), true);
}

} // namespace goods::proizvodnja
