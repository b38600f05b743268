#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"

#include "payroll/obracun/Mreze.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

TfrmPlaceObracunNovaForma::TfrmPlaceObracunNovaForma(QWidget* owner, const QString& modul,
                                                     const QString& radnaOrganizacijaID)
    : QWidget(owner), ro_(radnaOrganizacijaID), calc_(Veza()) {
    setObjectName(QStringLiteral("frmPlaceObracunNovaForma"));
    setWindowTitle(modul + QStringLiteral(" - ") + QStringLiteral("Obračun - Nova forma "));
    vrstaDohotka_ =
        funkcije::TekstIliPrazno(Veza(), "SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Plaća'");

    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    glavni->addWidget(pcMain);

    auto* tsObracuni = new QWidget(pcMain);
    auto* lo = new QVBoxLayout(tsObracuni);
    auto* naredbe = new QHBoxLayout;
    btnDodajDjelatnike = Gumb(tsObracuni, naredbe, QStringLiteral("Dodaj &djelatnike"), "btnDodajDjelatnike");
    btnIzracunaj = Gumb(tsObracuni, naredbe, QStringLiteral("&Izračunaj"), "btnIzracunaj");
    btnZakljucaj = Gumb(tsObracuni, naredbe, QStringLiteral("Zaključaj"), "btnZakljucaj");
    btnOtkljucaj = Gumb(tsObracuni, naredbe, QStringLiteral("Otključaj"), "btnOtkljucaj");
    naredbe->addStretch();
    lo->addLayout(naredbe);
    grdObracuni = Mreza(tsObracuni, "grdObracuni");
    lo->addWidget(grdObracuni);
    pcMain->addTab(tsObracuni, QStringLiteral("&Obračuni"));

    auto* tsPregled = new QWidget(pcMain);
    auto* lp = new QVBoxLayout(tsPregled);
    grdPregled = Mreza(tsPregled, "grdPregled");
    lp->addWidget(grdPregled);
    labSume = new QLabel(tsPregled);
    labSume->setObjectName(QStringLiteral("labSume"));
    lp->addWidget(labSume);
    pcMain->addTab(tsPregled, QStringLiteral("&Pregled"));

    auto* tsUnos = new QWidget(pcMain);
    auto* lu = new QVBoxLayout(tsUnos);
    auto* unos = new QHBoxLayout;
    unos->addWidget(new QLabel(QStringLiteral("Vrsta zarade:"), tsUnos));
    cmbVrstaZarade = new QComboBox(tsUnos);
    cmbVrstaZarade->setObjectName(QStringLiteral("cmbVrstaZarade"));
    unos->addWidget(cmbVrstaZarade);
    unos->addWidget(new QLabel(QStringLiteral("Iznos:"), tsUnos));
    edtIznos = new QLineEdit(tsUnos);
    edtIznos->setObjectName(QStringLiteral("edtIznos"));
    unos->addWidget(edtIznos);
    btnDodajStavku = Gumb(tsUnos, unos, QStringLiteral("Dodaj &stavku"), "btnDodajStavku");
    lu->addLayout(unos);
    grdUnos = Mreza(tsUnos, "grdUnos");
    lu->addWidget(grdUnos);
    pcMain->addTab(tsUnos, QStringLiteral("Unos"));

    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT ID::text, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
                  funkcije::GuidLiteral(vrstaDohotka_) + " ORDER BY Naziv");
    q.Open();
    while (!q.Eof()) {
        cmbVrstaZarade->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
        q.Next();
    }

    connect(btnDodajDjelatnike, &QPushButton::clicked, this, [this] { btnDodajDjelatnikeClick(); });
    connect(btnIzracunaj, &QPushButton::clicked, this, [this] { PreracunPlaceZaSveDjelatnike(); });
    connect(btnZakljucaj, &QPushButton::clicked, this, [this] { btnZakljucajClick(); });
    connect(btnOtkljucaj, &QPushButton::clicked, this, [this] { btnOtkljucajClick(); });
    connect(btnDodajStavku, &QPushButton::clicked, this, [this] { btnDodajStavkuClick(); });
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            DjelatniciPrikaz();
        else if (i == 2)
            Unos();
    });
    OtvoriObracune();
}

QString TfrmPlaceObracunNovaForma::AktivniObracunID() const {
    return Kljuc(grdObracuni);
}

QString TfrmPlaceObracunNovaForma::AktivnoZaglavljeID() const {
    return Kljuc(grdPregled);
}

void TfrmPlaceObracunNovaForma::OtvoriObracune() {
    const QString trenutni = AktivniObracunID();
    Napuni(grdObracuni,
           "SELECT ID::text, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, to_char(DatumObracuna, "
           "'DD.MM.YYYY'), "
           "to_char(DatumIsplate, 'DD.MM.YYYY'), CASE WHEN PlacaObracunata = 1 THEN 'Da' ELSE 'Ne' END "
           "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
               funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotka_) +
               " ORDER BY DatumIsplate DESC, GodinaObracuna DESC, MjesecObracuna DESC",
           {QString(), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Broj u mjesecu"),
            QStringLiteral("Dat. obračuna"), QStringLiteral("Dat. isplate"),
            QStringLiteral("Plaća obračunata")},
           {});
    for (int r = 0; r < grdObracuni->rowCount(); ++r)
        if (grdObracuni->item(r, 0)->text() == trenutni)
            grdObracuni->setCurrentCell(r, 1);
}

void TfrmPlaceObracunNovaForma::DjelatniciPrikaz() {
    const QString run = AktivniObracunID();
    Napuni(
        grdPregled,
        "SELECT Z.ID::text, D.Prezime || ' ' || D.Ime, Z.BrutoUkupno, "
        "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
        "P.IzPlace = 1), "
        "Z.NetoUkupno, Z.IskoristenoOslobodjenjeIznos, Z.PoreznaOsnovicaIznos, Z.PorezIznos, Z.PrirezIznos, "
        "Z.IznosObustava, Z.IznosIsplataNaRuke, "
        "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
        "coalesce(P.IzPlace, 0) = 0)::text "
        "FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = " +
            funkcije::GuidLiteral(run) + " ORDER BY D.Prezime, D.Ime",
        {QString(), QStringLiteral("Djelatnik"), QStringLiteral("Bruto"), QStringLiteral("Doprinosi iz"),
         QStringLiteral("Neto"), QStringLiteral("Osobni odbitak"), QStringLiteral("Porezna osnovica"),
         QStringLiteral("Porez"), QStringLiteral("Prirez"), QStringLiteral("Obustave"),
         QStringLiteral("Za isplatu"), QStringLiteral("Doprinosi na")},
        {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    grdPregled->resizeColumnsToContents();
    if (run.isEmpty()) {
        labSume->clear();
        return;
    }
    const Sume s = calc_.SumeObracuna(run);
    labSume->setText(
        QStringLiteral("Djelatnika: %1   Bruto: %2   Doprinosi iz: %3   Neto: %4   Porez: %5   Prirez: %6   "
                       "Za isplatu: %7   Doprinosi na: %8")
            .arg(s.value("broj"), Iznos(s.value("brutoukupno")), Iznos(s.value("doprinosiiz")),
                 Iznos(s.value("netoukupno")), Iznos(s.value("poreziznos")), Iznos(s.value("prireziznos")),
                 Iznos(s.value("iznosisplatanaruke")), Iznos(s.value("doprinosina"))));
}

void TfrmPlaceObracunNovaForma::Unos() {
    Napuni(grdUnos,
           "SELECT S.ID::text, S.RedniBroj, V.Naziv, S.BrutoOsnovica, S.BrutoPlaca, S.NetoPlaca FROM "
           "PlacaStavke S "
           "JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE S.ZaglavljeID = " +
               funkcije::GuidLiteral(AktivnoZaglavljeID()) + " ORDER BY S.RedniBroj",
           {QString(), QStringLiteral("R.br."), QStringLiteral("Vrsta zarade"),
            QStringLiteral("Bruto osnovica"), QStringLiteral("Bruto"), QStringLiteral("Neto")},
           {3, 4, 5});
}

bool TfrmPlaceObracunNovaForma::ProvjeraObracunZakljucen(const char* pravo) {
    if (AktivniObracunID().isEmpty())
        return false;
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(pravo),
                                                     true))
        return false;
    if (funkcije::TekstIliPrazno(Veza(),
                                 "SELECT coalesce(PlacaObracunata, 0)::text FROM PlacaObracunParametri "
                                 "WHERE ID = " +
                                     funkcije::GuidLiteral(AktivniObracunID())) == QLatin1String("1")) {
        framework::ShowMessage(PorukaZakljucanObracun());
        return false;
    }
    return true;
}

void TfrmPlaceObracunNovaForma::btnDodajDjelatnikeClick() {
    if (!ProvjeraObracunZakljucen("Dodavanje"))
        return;
    const QString run = AktivniObracunID();
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(
        "SELECT DISTINCT M.DjelatnikID::text FROM KadrovskaDjelatniciRadnaMjesta M JOIN "
        "PlacaObracunParametri O "
        "ON O.ID = " +
        funkcije::GuidLiteral(run) +
        " WHERE M.RadnaOrganizacijaID = O.RadnaOrganizacijaID AND M.PrimaPlacu = 1 "
        "AND M.OdDatuma::date <= O.DatumIsplate::date AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= "
        "O.DatumIsplate::date) AND NOT EXISTS (SELECT 1 FROM PlacaZaglavlja Z WHERE Z.ObracunID = O.ID AND "
        "Z.DjelatnikID = M.DjelatnikID)");
    q.Open();
    QStringList djelatnici;
    while (!q.Eof()) {
        djelatnici << q.Fields(0).AsString();
        q.Next();
    }
    for (const QString& d : djelatnici)
        if (calc_.DodajDjelatnika(run, d).isEmpty()) {
            framework::ShowMessage(calc_.Greska());
            return;
        }
    pcMain->setCurrentIndex(1);
    DjelatniciPrikaz();
}

bool TfrmPlaceObracunNovaForma::PreracunPlaceZaSveDjelatnike() {
    if (!ProvjeraObracunZakljucen("Izmjena"))
        return false;
    if (!calc_.Izracunaj(AktivniObracunID())) {
        framework::ShowMessage(calc_.Greska());
        return false;
    }
    for (const QString& u : calc_.Upozorenja())
        framework::ShowMessage(u);
    DjelatniciPrikaz();
    return true;
}

void TfrmPlaceObracunNovaForma::Obracunata(int vrijednost) {
    if (AktivniObracunID().isEmpty() || !framework::shellHooks().ProvjeriPravoModula(
                                            QStringLiteral("Plaće"), QStringLiteral("Izmjena"), true))
        return;
    Veza().Execute(
        QStringLiteral("UPDATE PlacaObracunParametri SET PlacaObracunata = %1 WHERE ID = ").arg(vrijednost) +
        funkcije::GuidLiteral(AktivniObracunID()));
    OtvoriObracune();
}

void TfrmPlaceObracunNovaForma::btnZakljucajClick() {
    Obracunata(1);
}

void TfrmPlaceObracunNovaForma::btnOtkljucajClick() {
    Obracunata(0);
}

void TfrmPlaceObracunNovaForma::btnDodajStavkuClick() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty() || !ProvjeraObracunZakljucen("Dodavanje"))
        return;
    const QString iznos = edtIznos->text().trimmed().remove('.').replace(',', '.');
    if (iznos.isEmpty() || cmbVrstaZarade->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Morate upisati vrstu zarade i iznos."));
        return;
    }
    // A payroll whose employee's master data changed since he was put in takes no new line.
    const QString promjena = calc_.PromjenaMaticnihPodataka(z);
    if (!promjena.isEmpty()) {
        framework::ShowMessage(promjena);
        return;
    }
    calc_.DodajStavku(z, cmbVrstaZarade->currentData().toString(), iznos);
    if (!calc_.Izracunaj(AktivniObracunID(), z)) {
        framework::ShowMessage(calc_.Greska());
        return;
    }
    for (const QString& u : calc_.Upozorenja())
        framework::ShowMessage(u);
    edtIznos->clear();
    Unos();
}

} // namespace payroll::obracun
