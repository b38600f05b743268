/*
 * The dialog gathers the filters of the turnover and closing stock report and hands them to the
 * query and print functions in one parameter object. The constructor builds the controls and fills
 * the lists from the database, PostaviZadano sets the starting dates and unit, and Izvrsi checks
 * the input before it copies anything. The same parameters then feed the displayed SQL and either
 * the screen report or the POS printer, so all of them describe one selection. The copy in zadnji
 * keeps the last accepted selection.
 */
#include "sales/analize/TfrmFakturiranjeIspisPrometIZakljucnoStanje.h"

#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisPrometIZakljucnoStanje::TfrmFakturiranjeIspisPrometIZakljucnoStanje(
    QWidget* owner, ado::TADOConnection& conn, const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Promet i zaključno stanje"),
                                  QStringLiteral("DJGT"), reports::PraviloOdDatuma::KopirajOsimPrvogDana) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisPrometIZakljucnoStanje"));
    DodajRazdoblje();
    // This has to come before NapuniGrupu, which dereferences grpPoslovnaJedinica to load its list
    // with the narrower query below.
    DodajPoslovnuJedinicu(tsOsnovno);
    // Sales units only.
    NapuniGrupu(
        *grpPoslovnaJedinica,
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
            reports::KljucSql(RadnaOrganizacijaID()) + QStringLiteral(" AND Prodaja = 1 ORDER BY Naziv"));
    QGridLayout* k = Grupa(tsOsnovno, QStringLiteral("Klasifikatori:"));
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), this);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od - do:"), this);
    // Qt makes radio buttons exclusive among children of one parent, and addWidget moves them to
    // the widget that owns the layout. Each pair is therefore placed in its own group, so a choice
    // here does not uncheck the print destination.
    rbSviKlasifikatori->setChecked(true);
    leOdKlasifikatora = new QComboBox(this);
    leDoKlasifikatora = new QComboBox(this);
    leOdKlasifikatora->setObjectName(QStringLiteral("leOdKlasifikatora"));
    leDoKlasifikatora->setObjectName(QStringLiteral("leDoKlasifikatora"));
    {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral(
            "SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE Oznaka IS NOT NULL ORDER BY Naziv"));
        q.Open();
        // One pass fills both combos, so the same index means the same classifier in each. The
        // handler that copies the index from one to the other depends on this.
        for (q.First(); !q.Eof(); q.Next())
            for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora})
                c->addItem(q.FieldByName(QStringLiteral("Oznaka")).AsString() + QStringLiteral(" - ") +
                               q.FieldByName(QStringLiteral("Naziv")).AsString(),
                           q.FieldByName(QStringLiteral("Oznaka")).AsString());
        // A combo box selects its first item by itself when items are added to an empty list, so
        // both are put back to no selection. The signal is connected only later; otherwise filling
        // the list would already switch the dialog to the range.
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    }
    k->addWidget(rbSviKlasifikatori, 0, 0);
    k->addWidget(rbOdDoKlasifikatora, 0, 1);
    k->addWidget(leOdKlasifikatora, 0, 2);
    k->addWidget(leDoKlasifikatora, 0, 3);
    // Choosing the lower bound sets the upper one to the same classifier, which makes a range of
    // one entry that the user can then widen. A later change of the lower bound overwrites the
    // upper one again. Index -1 is ignored, so clearing the combos does not switch the range on.
    connect(leOdKlasifikatora, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) {
            leDoKlasifikatora->setCurrentIndex(i);
            rbOdDoKlasifikatora->setChecked(true);
        }
    });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    });
    QGridLayout* o = Grupa(tsOsnovno, QStringLiteral("Odredište ispisa:"));
    rbVrstaIspisaHTML = new QRadioButton(QStringLiteral("Prikaži pregled na monitor"), this);
    rbVrstaIspisaTXT = new QRadioButton(QStringLiteral("Ispiši na POS pisač"), this);
    rbVrstaIspisaHTML->setObjectName(QStringLiteral("rbVrstaIspisaHTML"));
    rbVrstaIspisaTXT->setObjectName(QStringLiteral("rbVrstaIspisaTXT"));
    rbVrstaIspisaHTML->setChecked(true);
    o->addWidget(rbVrstaIspisaHTML, 0, 0);
    o->addWidget(rbVrstaIspisaTXT, 0, 1);
    QGridLayout* m = Grupa(tsOsnovno, QStringLiteral("Mogućnosti ispisa:"));
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbSamoRobaSPrometom = new QCheckBox(QStringLiteral("Prikaži samo stavke s prometom"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbSamoRobaSPrometom->setObjectName(QStringLiteral("cbSamoRobaSPrometom"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    cbSamoRobaSPrometom->setChecked(true);
    m->addWidget(cbVrijemeIzradeDokumenta, 0, 0);
    m->addWidget(cbSamoRobaSPrometom, 1, 0);
    // Connected after the box was checked, so the handler first runs when the state changes and
    // not during construction.
    connect(cbSamoRobaSPrometom, &QCheckBox::toggled, this, [this] { cbSamoRobaSPrometomClick(); });
    vrste.Dodaj(Grupa(Stranica(QStringLiteral("Po&djela")), QStringLiteral("Vrsta:")), this);
    // Without services, products and derived goods.
    OznaceneVrste zadane;
    // Everything is switched on first and three positions are then taken out, so a kind added to
    // the array later starts as included. The indexes must follow the order of OznaceneVrste.
    zadane.fill(true);
    zadane[0] = zadane[3] = zadane[10] = false;
    vrste.Postavi(zadane);
}

// Disabling the from-date does not clear it: Izvrsi still reads it into p.od, and p.samoSPrometom
// carries the state of the box alongside.
void TfrmFakturiranjeIspisPrometIZakljucnoStanje::cbSamoRobaSPrometomClick() {
    // Without the movements by day only the to-date counts.
    const bool da = cbSamoRobaSPrometom->isChecked();
    dtpOdDatuma->setEnabled(da);
    for (QPushButton* b : gumbiDatuma)
        b->setEnabled(da);
}

void TfrmFakturiranjeIspisPrometIZakljucnoStanje::PostaviZadano() {
    dtpOdDatuma->SetDate(QDate::currentDate());
    dtpDoDatuma->SetDate(QDate::currentDate());
    // In these two modules, or when the choice of all units is disabled, the unit already set
    // stays. Elsewhere the selection is cleared and the report starts with all units.
    if (FModul != QLatin1String("Prodaja") && FModul != QLatin1String("POS blagajna") &&
        grpPoslovnaJedinica->rbSve->isEnabled()) {
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
        grpPoslovnaJedinica->rbSve->setChecked(true);
    }
}

void TfrmFakturiranjeIspisPrometIZakljucnoStanje::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriGrupu(*grpPoslovnaJedinica);
    // The years are compared only after ProvjeriDatume has checked the dates. A period from
    // 31.12.2023 to 1.1.2024 is refused although it spans two days.
    if (OdDatuma().year() != DoDatuma().year())
        Odbij(QStringLiteral("Izvještajna godina mora biti ista."), dtpOdDatuma);
    // A range needs both ends; index -1 on either side means nothing is chosen there. The code
    // below has no check of its own and relies on Odbij ending the run.
    if (rbOdDoKlasifikatora->isChecked() &&
        (leOdKlasifikatora->currentIndex() < 0 || leDoKlasifikatora->currentIndex() < 0))
        Odbij({});
    ParametriPrometaIZakljucnogStanja p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.samoSPrometom = cbSamoRobaSPrometom->isChecked();
    // The flag is read from the organisation at each run, so a changed setting takes effect
    // without reopening the dialog. NULL becomes 0, and only a stored 1 turns it on.
    p.prethodnaGodina =
        veza()
            .ExecuteScalar(
                QStringLiteral("SELECT isnull(RobnoStanjeIZaPrethodnuGodinu, 0) FROM RadneOrganizacije WHERE "
                               "ID = ") +
                reports::KljucSql(p.RadnaOrganizacijaID))
            .toInt() == 1;
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.PoslovnaJedinicaOznaka = OznakaIzabranog(*grpPoslovnaJedinica);
    // The bounds are the bare Oznaka kept as item data; the visible text also holds the name and
    // would not do as a key. With all classifiers chosen both bounds keep their default values.
    if (rbOdDoKlasifikatora->isChecked()) {
        p.OdKlasifikatora = leOdKlasifikatora->currentData().toString();
        p.DoKlasifikatora = leDoKlasifikatora->currentData().toString();
    }
    p.vrste = vrste.Oznacene();
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    zadnji = p;
    PrikaziSql(UpitPrometaIZakljucnogStanja(p));
    if (rbVrstaIspisaTXT->isChecked())
        IspisiPrometIZakljucnoStanjeNaPOS(veza(), this, p);
    else
        IspisiPrometIZakljucnoStanje(veza(), this, p);
}

} // namespace sales::analize
