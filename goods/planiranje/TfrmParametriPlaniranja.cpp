#include "goods/planiranje/TfrmParametriPlaniranja.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace goods::planiranje {

namespace {

// A key of the parameter row as text, empty when none is chosen.
QString kljuc(ado::TADOQuery* q, const char* polje) {
    if (!q->Active())
        return {};
    ado::TField& f = q->FieldByName(QString::fromUtf8(polje));
    return f.IsNull() ? QString() : f.AsString();
}

void veziNaRadnuOrganizaciju(framework::TKWLookupEdit* e) {
    e->LookupDataSet->BeforeOpen = [](ado::TDataSet& d) {
        static_cast<ado::TADOQuery&>(d)
            .Parameters.ParamByName(QStringLiteral("ro"))
            .SetValue(TfrmParametriPlaniranja::RadnaOrganizacijaID(), ado::ftGuid);
    };
}

} // namespace

TfrmParametriPlaniranja::TfrmParametriPlaniranja(QWidget* owner, const QString& objekt, const QString& naslov)
    : TfrmInheritForm(owner) {
    setObjectName(objekt);
    SetCaption(naslov);
    qParametri =
        Query(QStringLiteral("qParametri"),
              QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                             "DokumentID, CAST(NULL AS uuid) AS PeriodDostaveID"));
    dsParametri = AddDataSource(qParametri);
    glavni = new QVBoxLayout(this);
}

QString TfrmParametriPlaniranja::RadnaOrganizacijaID() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

QString TfrmParametriPlaniranja::PoslovnaJedinicaID() const {
    return lePoslovnaJedinicaNaziv && !lePoslovnaJedinicaNaziv->text().trimmed().isEmpty()
               ? kljuc(qParametri, "PoslovnaJedinicaID")
               : QString();
}
QString TfrmParametriPlaniranja::DokumentID() const {
    return leDokument && !leDokument->text().trimmed().isEmpty() ? kljuc(qParametri, "DokumentID")
                                                                 : QString();
}
QString TfrmParametriPlaniranja::PeriodDostaveID() const {
    return lePeriodDostaveNaziv && !lePeriodDostaveNaziv->text().trimmed().isEmpty()
               ? kljuc(qParametri, "PeriodDostaveID")
               : QString();
}

QWidget* TfrmParametriPlaniranja::dodajJedinicu(QWidget* roditelj, bool sveJedinice) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    lePoslovnaJedinicaNaziv = Lookup(
        panel, dsParametri, QStringLiteral("PoslovnaJedinicaID"), QStringLiteral("Poslovna jedinica:"),
        {QStringLiteral(
             "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro") +
             (sveJedinice ? QString() : QStringLiteral(" AND Proizvodnja = 1")) +
             QStringLiteral(" ORDER BY Naziv"),
         QStringLiteral("Naziv"), QStringLiteral("Oznaka")});
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    veziNaRadnuOrganizaciju(lePoslovnaJedinicaNaziv);
    lePoslovnaJedinicaOznaka = new framework::TKWLookupEdit(panel);
    lePoslovnaJedinicaOznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznaka"));
    lePoslovnaJedinicaOznaka->LookupDataSet = lePoslovnaJedinicaNaziv->LookupDataSet;
    lePoslovnaJedinicaOznaka->LookupResultField = QStringLiteral("Oznaka");
    lePoslovnaJedinicaOznaka->LookupResultField2 = QStringLiteral("Naziv");
    lePoslovnaJedinicaOznaka->SetDataSet(qParametri);
    lePoslovnaJedinicaOznaka->SetFieldName(QStringLiteral("PoslovnaJedinicaID"));
    qobject_cast<QFormLayout*>(panel->layout())
        ->insertRow(0, QStringLiteral("Oznaka:"), lePoslovnaJedinicaOznaka);
    return panel;
}

void TfrmParametriPlaniranja::dodajDokument(QWidget* roditelj, const QString& oznaka, const QString& izvor,
                                            const QString& zadana) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    leDokument = Lookup(panel, dsParametri, QStringLiteral("DokumentID"), oznaka, {izvor});
    leDokument->setObjectName(QStringLiteral("leDokument"));
    zadanaVrsta_ = zadana;
}

void TfrmParametriPlaniranja::dodajPeriodDostave(QWidget* roditelj, const QString& oznaka) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    lePeriodDostaveNaziv =
        Lookup(panel, dsParametri, QStringLiteral("PeriodDostaveID"), oznaka,
               {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Naziv")});
    lePeriodDostaveNaziv->setObjectName(QStringLiteral("lePeriodDostaveNaziv"));
}

framework::TKWDateEdit* TfrmParametriPlaniranja::dodajDatum(QWidget* roditelj, const QString& oznaka,
                                                            const QString& ime) {
    auto* panel = new QWidget(roditelj);
    roditelj->layout()->addWidget(panel);
    auto* f = new QFormLayout(panel);
    auto* e = new framework::TKWDateEdit(panel);
    e->setObjectName(ime);
    f->addRow(oznaka, e);
    return e;
}

QList<QAbstractButton*> TfrmParametriPlaniranja::dodajDane(QWidget* roditelj, const QString& naslov,
                                                           bool radio) {
    auto* g = new QGroupBox(naslov, roditelj);
    roditelj->layout()->addWidget(g);
    auto* l = new QGridLayout(g);
    QList<QAbstractButton*> r;
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::fromUtf8(DaniProizvodnje()[i].naziv);
        QAbstractButton* b =
            radio ? static_cast<QAbstractButton*>(new QRadioButton(n, g)) : new QCheckBox(n, g);
        l->addWidget(b, i % 5, i / 5);
        r << b;
    }
    if (radio)
        r.first()->setChecked(true);
    return r;
}

void TfrmParametriPlaniranja::dodajGumbe(const QString& potvrdi, const QString& odustani) {
    glavni->addStretch();
    std::tie(btnPrikazi, btnZatvori) = framework::DodajPrikaziZatvori(this, glavni, potvrdi, odustani);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

int TfrmParametriPlaniranja::OdabraniDan(const QList<QAbstractButton*>& dani) {
    for (int i = 0; i < dani.size(); ++i)
        if (dani[i]->isChecked())
            return i;
    return -1;
}

QList<int> TfrmParametriPlaniranja::OznaceniDani(const QList<QAbstractButton*>& dani) {
    QList<int> r;
    for (int i = 0; i < dani.size(); ++i)
        if (dani[i]->isChecked())
            r << i;
    return r;
}

void TfrmParametriPlaniranja::FormShow() {
    TfrmInheritForm::FormShow();
    qParametri->Open();
    qParametri->Edit();
    ado::TADOConnection& conn = *qParametri->Connection();
    if (lePoslovnaJedinicaNaziv) {
        const QVariant pj = framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN RadneOrganizacije ro ON ro.ID = "
                "pj.RadnaOrganizacijaID WHERE ro.ID = :ro AND pj.ID = "
                "ro.ProizvodnjaDefaultPoslovnaJedinicaID"),
            {{QStringLiteral("ro"), RadnaOrganizacijaID()}});
        if (!pj.isNull()) {
            qParametri->FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(pj);
            lePoslovnaJedinicaNaziv->PrikaziPolje();
            lePoslovnaJedinicaOznaka->PrikaziPolje();
        }
    }
    if (leDokument && !zadanaVrsta_.isEmpty()) {
        const QVariant dok = framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT p.%1 FROM ProizvodnjaPostavke p JOIN sysusers u ON u.uid = p.UserID WHERE :k IN "
                "(u.name, u.login) LIMIT 1")
                .arg(framework::Identifikator(zadanaVrsta_)),
            {{QStringLiteral("k"), framework::dokumentServisi().Korisnik()}});
        if (!dok.isNull() && leDokument->LookupDataSet) {
            leDokument->LookupDataSet->Open();
            if (leDokument->LookupDataSet->Locate(QStringLiteral("ID"), dok)) {
                qParametri->FieldByName(QStringLiteral("DokumentID")).SetValue(dok);
                leDokument->PrikaziPolje();
            }
        }
    }
}

} // namespace goods::planiranje
