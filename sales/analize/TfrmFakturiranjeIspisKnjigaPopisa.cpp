/*
 * Collects the settings for the inventory book of one business unit and prints it. The module name
 * passed to the constructor decides which module's period settings apply and travels on in the
 * parameters. Izvrsi checks dates and unit, copies the controls into a ParametriKnjigePopisa,
 * keeps it in zadnji and calls IspisiKnjiguPopisa.
 */
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPopisa.h"

#include "framework/TKWDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisKnjigaPopisa::TfrmFakturiranjeIspisKnjigaPopisa(QWidget* owner,
                                                                     ado::TADOConnection& conn,
                                                                     const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Knjiga popisa"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisKnjigaPopisa"));
    // A unit is required: no "Sve".
    DodajPoslovnuJedinicu(tsOsnovno);
    // Hiding "all" is not enough, since a hidden button can stay checked. Checking "one" makes the
    // group report a single unit from the start.
    grpPoslovnaJedinica->rbSve->hide();
    grpPoslovnaJedinica->rbJedna->setChecked(true);
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    // The checkbox goes into the box that holds the period, on row 2 across three columns.
    // DodajRazdoblje must have run by then, and the cast holds only as long as that box uses a
    // grid layout.
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Grupiranje:"));
    cbGrupirajDatum = new QCheckBox(QStringLiteral("Grupiranje stavaka po datumu i dokumentu "), this);
    cbGrupirajDatum->setObjectName(QStringLiteral("cbGrupirajDatum"));
    cbGrupirajDatum->setChecked(true);
    g->addWidget(cbGrupirajDatum, 0, 0);
    QGridLayout* n = Grupa(Stranica(QStringLiteral("Dodatno")), QStringLiteral("Način prikaza:"));
    rbPrikazSvihIznosa = new QRadioButton(QStringLiteral("Prikaz svih stavki / iznosa"), this);
    rbPrikazSamoDugovnihIznosa =
        new QRadioButton(QStringLiteral("Prikaz samo dugovnih stavki / iznosa"), this);
    rbPrikazSamoPotraznihIznosa =
        new QRadioButton(QStringLiteral("Prikaz samo potražnih stavki / iznosa"), this);
    rbPrikazSvihIznosa->setChecked(true);
    n->addWidget(rbPrikazSvihIznosa, 0, 0);
    n->addWidget(rbPrikazSamoDugovnihIznosa, 1, 0);
    n->addWidget(rbPrikazSamoPotraznihIznosa, 2, 0);
    QGridLayout* v = Grupa(Stranica(QStringLiteral("Podjela")), QStringLiteral("Vrsta:"));
    // The loop follows kVrsteRobe but writes into an array of 12, so the table must not grow past
    // 12 entries without enlarging vrsteRobe. The boxes fill rows of three: index 5 lands in row
    // 1, column 2.
    for (std::size_t i = 0; i < kVrsteRobe.size(); ++i) {
        vrsteRobe[i] = new QCheckBox(QString::fromUtf8(kVrsteRobe[i].natpis), this);
        vrsteRobe[i]->setObjectName(QString::fromLatin1(kVrsteRobe[i].ime));
        vrsteRobe[i]->setChecked(i > 0); // every kind but services
        v->addWidget(vrsteRobe[i], static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
}

// Purchasing and production have their own period settings; any other module name, the till's
// included, falls back to those of Fakturiranje.
funkcije::PostavkeModula TfrmFakturiranjeIspisKnjigaPopisa::PostavkeRazdoblja() const {
    if (FModul == QLatin1String("Nabava"))
        return funkcije::PostavkeModula::Nabava;
    if (FModul == QLatin1String("Proizvodnja"))
        return funkcije::PostavkeModula::Proizvodnja;
    return funkcije::PostavkeModula::Fakturiranje;
}

void TfrmFakturiranjeIspisKnjigaPopisa::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    // The combo box is tested directly: "one" is checked from the start, but that does not mean a
    // unit has been picked.
    if (grpPoslovnaJedinica->le->currentIndex() < 0)
        Odbij(QStringLiteral("Nije izabrana poslovna jedinica."), grpPoslovnaJedinica->le);
    ParametriKnjigePopisa p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = grpPoslovnaJedinica->le->currentData().toString();
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    p.grupirajDatum = cbGrupirajDatum->isChecked();
    // The display mode is passed as a number: 0 for all amounts, 1 for debit only, 2 for credit
    // only.
    p.prikaz = rbPrikazSamoDugovnihIznosa->isChecked() ? 1 : rbPrikazSamoPotraznihIznosa->isChecked() ? 2 : 0;
    // Flags are passed by position, so the order of kVrsteRobe fixes which goods kind each one
    // stands for.
    for (std::size_t i = 0; i < vrsteRobe.size(); ++i)
        p.vrsteRobe[i] = vrsteRobe[i]->isChecked();
    zadnji = p;
    IspisiKnjiguPopisa(veza(), this, p);
}

} // namespace sales::analize
