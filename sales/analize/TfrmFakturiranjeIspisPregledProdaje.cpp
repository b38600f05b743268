#include "sales/analize/TfrmFakturiranjeIspisPregledProdaje.h"

#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "reports/UslugeAnaliza.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

namespace sales::analize {

TfrmFakturiranjeIspisPregledProdaje::TfrmFakturiranjeIspisPregledProdaje(QWidget* owner,
                                                                         ado::TADOConnection& conn,
                                                                         const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Pregled prodaje"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::KopirajOsimPrvogDana),
      prefiksTablice(modul == QLatin1String("POS blagajna") ? QStringLiteral("POSBlagajna")
                                                            : QStringLiteral("Fakturiranje")) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisPregledProdaje"));
    const auto imena = [](const char* a, const char* b, const char* c, const char* d, const char* e) {
        return QStringList{QLatin1String(a), QLatin1String(b), QLatin1String(c), QLatin1String(d),
                           QLatin1String(e)};
    };
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    QGridLayout* k = Grupa(tsOsnovno, QStringLiteral("Klasifikatori:"));
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), this);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od - do:"), this);
    rbSviKlasifikatori->setObjectName(QStringLiteral("rbSviKlasifikatori"));
    rbOdDoKlasifikatora->setObjectName(QStringLiteral("rbOdDoKlasifikatora"));
    rbSviKlasifikatori->setChecked(true);
    leOdKlasifikatora = new QComboBox(this);
    leDoKlasifikatora = new QComboBox(this);
    leOdKlasifikatora->setObjectName(QStringLiteral("leOdKlasifikatora"));
    leDoKlasifikatora->setObjectName(QStringLiteral("leDoKlasifikatora"));
    {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral(
            "SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE Oznaka IS NOT NULL ORDER "
            "BY Oznaka"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora})
                c->addItem(q.FieldByName(QStringLiteral("Oznaka")).AsString() + QStringLiteral(" - ") +
                               q.FieldByName(QStringLiteral("Naziv")).AsString(),
                           q.FieldByName(QStringLiteral("Oznaka")).AsString());
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    }
    k->addWidget(rbSviKlasifikatori, 0, 0);
    k->addWidget(rbOdDoKlasifikatora, 0, 1);
    k->addWidget(leOdKlasifikatora, 0, 2);
    k->addWidget(leDoKlasifikatora, 0, 3);
    // The from-classifier fills the to-classifier; choosing either checks the range.
    connect(leOdKlasifikatora, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) {
            leDoKlasifikatora->setCurrentIndex(i);
            if (!Skip)
                rbOdDoKlasifikatora->setChecked(true);
        }
    });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    });
    grpDjelatnik = DodajGrupu(
        tsOsnovno, QStringLiteral("Djelatnik:"), QStringLiteral("Svi"),
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjeDjelatnici WHERE Oznaka IS NOT NULL ORDER BY Naziv"),
        QStringLiteral("- Nije izabran djelatnik."),
        imena("rbDjelatnikSvi", "rbDjelatnikJedan", "leDjelatnik", "lbDjelatnik", "qFakturiranjeDjelatnici"));
    grpBlagajna = DodajGrupu(
        tsOsnovno, QStringLiteral("POS blagajna - blagajne:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT NULL::uuid AS ID, NULL AS Oznaka, NULL AS Naziv WHERE false"),
        QStringLiteral("- Nije izabrana blagajna."),
        imena("rbBlagajnaSve", "rbBlagajnaJedna", "leBlagajna", "lbBlagajna", "qPOSBlagajnaBlagajne"));
    grpSmjena = DodajGrupu(
        tsOsnovno, QStringLiteral("POS blagajna - smjene:"), QStringLiteral("Sve smjene"),
        QStringLiteral("SELECT ID, CAST(Oznaka AS text) AS Oznaka, Naziv FROM POSBlagajnaSmjene ORDER BY ") +
            BrojSmjeneSql(QStringLiteral("Oznaka")) + QStringLiteral(" NULLS LAST, CAST(Oznaka AS text)"),
        QStringLiteral("- Nije izabrana smjena."),
        imena("rbSmjenaSve", "rbSmjenaJedna", "leSmjena", "lbSmjena", "qPOSBlagajnaSmjene"));
    QGridLayout* m = Grupa(tsOsnovno, QStringLiteral("Mogućnosti ispisa:"));
    cbPrikaziStanjeZaliha = new QCheckBox(QStringLiteral("Prikaži stanje zaliha"), this);
    cbPrikaziStanjeZaliha->setObjectName(QStringLiteral("cbPrikaziStanjeZaliha"));
    cbPrikaziStanjeZaliha->setChecked(true);
    m->addWidget(cbPrikaziStanjeZaliha, 0, 0);
    QGridLayout* vi = Grupa(tsOsnovno, QStringLiteral("Vrsta ispisa:"));
    rbVrstaIspisaHTML = new QRadioButton(QStringLiteral("Prikaži pregled na monitor"), this);
    rbVrstaIspisaTXT = new QRadioButton(QStringLiteral("Ispiši na POS pisač"), this);
    rbVrstaIspisaHTML->setObjectName(QStringLiteral("rbVrstaIspisaHTML"));
    rbVrstaIspisaTXT->setObjectName(QStringLiteral("rbVrstaIspisaTXT"));
    rbVrstaIspisaHTML->setChecked(true);
    vi->addWidget(rbVrstaIspisaHTML, 0, 0);
    vi->addWidget(rbVrstaIspisaTXT, 0, 1);

    QWidget* dodatno = Stranica(QStringLiteral("&Dodatno"));
    grpKlasa = DodajGrupu(
        dodatno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata ORDER BY Naziv"),
        QStringLiteral("- Nije izabrana klasa."),
        imena("rbKlasaSve", "rbKlasaJedna", "leKlasa", "lbKlasa", "qKlase"));
    grpDokumenti = DodajGrupu(
        dodatno, QStringLiteral("Dokumenti:"), QStringLiteral("Izlazni"),
        QStringLiteral(
            "SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', "
            "'Gotovinski računi') ORDER BY d.Naziv"),
        QStringLiteral("- Nije izabran dokument."),
        imena("rbDokumentIzlazni", "rbDokumentJedan", "leDokumenti", "lbDokumenti", "qDokumenti"));
    const QString partneri =
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1");
    grpDobavljac =
        DodajGrupu(dodatno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"), partneri, {},
                   imena("rbDobavljacSvi", "rbDobavljacJedan", "leDobavljac", "lbDobavljac", "qDobavljaci"));
    grpKupac = DodajGrupu(dodatno, QStringLiteral("Kupac:"), QStringLiteral("Svi"), partneri, {},
                          imena("rbKupacSvi", "rbKupacJedan", "leKupac", "lbKupac", "qKupci"));
    grpPDV = DodajGrupu(
        dodatno, QStringLiteral("Porez na dodanu vrijednost:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT s.ID, CAST(s.Stopa AS text) AS Oznaka, z.Naziv FROM "
                       "PoreziNaDodanuVrijednostStavke s JOIN PoreziNaDodanuVrijednostZaglavlja z ON "
                       "z.ID = s.ZaglavljeID ORDER BY s.Stopa"),
        QStringLiteral("- Nije izabran porez na dodanu vrijednost."),
        imena("rbPDVSvi", "rbPDVJedan", "lePDV", "lbPDV", "qPoreziNaDodanuVrijednost"));
    grpPNP = DodajGrupu(
        dodatno, QStringLiteral("Porez na potrošnju:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT s.ID, CAST(s.Stopa AS text) AS Oznaka, z.Naziv FROM PoreziNaPotrosnjuStavke "
                       "s JOIN PoreziNaPotrosnjuZaglavlja z ON z.ID = s.ZaglavljeID ORDER BY s.Stopa"),
        QStringLiteral("- Nije izabran porez na potrošnju"),
        imena("rbPNPSvi", "rbPNPJedan", "lePNP", "lbPNP", "qPoreziNaPotrosnju"));
    rbPorezNaPotrosnjuNula =
        new QRadioButton(QStringLiteral("Samo stavke koje nemaju porez na potrošnju"), grpPNP->gb);
    rbPorezNaPotrosnjuNula->setObjectName(QStringLiteral("rbPorezNaPotrosnjuNula"));
    static_cast<QGridLayout*>(grpPNP->gb->layout())->addWidget(rbPorezNaPotrosnjuNula, 1, 0, 1, 3);
    connect(rbPorezNaPotrosnjuNula, &QRadioButton::clicked, this, [this] {
        Skip = true;
        grpPNP->le->setCurrentIndex(-1);
        Skip = false;
    });
    QGridLayout* o = Grupa(dodatno, QStringLiteral("Ostalo:"));
    cbUkljuciVrijeme =
        new QCheckBox(QStringLiteral("Uključi vrijeme formiranja računa (vrijeme iz InsertTime)"), this);
    cbUkljuciVrijeme->setObjectName(QStringLiteral("cbUkljuciVrijeme"));
    dtpOdVremena = new QTimeEdit(QTime(0, 0), this);
    dtpDoVremena = new QTimeEdit(QTime(23, 59, 59), this);
    for (QTimeEdit* t : {dtpOdVremena, dtpDoVremena}) {
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        t->setEnabled(false);
    }
    o->addWidget(cbUkljuciVrijeme, 0, 0, 1, 2);
    o->addWidget(dtpOdVremena, 1, 0);
    o->addWidget(dtpDoVremena, 1, 1);
    // The stock column and the time of day exclude each other.
    connect(cbUkljuciVrijeme, &QCheckBox::toggled, this, [this](bool da) {
        dtpOdVremena->setEnabled(da);
        dtpDoVremena->setEnabled(da);
        if (da)
            cbPrikaziStanjeZaliha->setChecked(false);
    });
    connect(cbPrikaziStanjeZaliha, &QCheckBox::toggled, this, [this](bool da) {
        if (da)
            cbUkljuciVrijeme->setChecked(false);
    });

    QGridLayout* poz = Grupa(dodatno, QStringLiteral("POS blagajna - pozicije:"), &gbPOSBlagajnaPozicije);
    rbPOSBlagajnaPozicijeSve = new QRadioButton(QStringLiteral("Sve"), this);
    rbPOSBlagajnaPozicijeOdDo = new QRadioButton(QStringLiteral("Od - do:"), this);
    rbPOSBlagajnaPozicijeSve->setObjectName(QStringLiteral("rbPOSBlagajnaPozicijeSve"));
    rbPOSBlagajnaPozicijeOdDo->setObjectName(QStringLiteral("rbPOSBlagajnaPozicijeOdDo"));
    rbPOSBlagajnaPozicijeSve->setChecked(true);
    lePOSBlagajnaPozicijeOd = new QComboBox(this);
    lePOSBlagajnaPozicijeDo = new QComboBox(this);
    {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral("SELECT stOznaka, Naziv FROM POSBlagajnaPozicije ORDER BY stOznaka"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            for (QComboBox* c : {lePOSBlagajnaPozicijeOd, lePOSBlagajnaPozicijeDo})
                c->addItem(q.FieldByName(QStringLiteral("stOznaka")).AsString() + QStringLiteral(" - ") +
                               q.FieldByName(QStringLiteral("Naziv")).AsString(),
                           q.FieldByName(QStringLiteral("stOznaka")).Value());
        lePOSBlagajnaPozicijeOd->setCurrentIndex(-1);
        lePOSBlagajnaPozicijeDo->setCurrentIndex(-1);
    }
    poz->addWidget(rbPOSBlagajnaPozicijeSve, 0, 0);
    poz->addWidget(rbPOSBlagajnaPozicijeOdDo, 0, 1);
    poz->addWidget(lePOSBlagajnaPozicijeOd, 0, 2);
    poz->addWidget(lePOSBlagajnaPozicijeDo, 0, 3);
    // A chosen position checks the range; "Sve" empties both.
    for (QComboBox* c : {lePOSBlagajnaPozicijeOd, lePOSBlagajnaPozicijeDo})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (i >= 0)
                rbPOSBlagajnaPozicijeOdDo->setChecked(true);
        });
    connect(rbPOSBlagajnaPozicijeSve, &QRadioButton::clicked, this, [this] {
        lePOSBlagajnaPozicijeOd->setCurrentIndex(-1);
        lePOSBlagajnaPozicijeDo->setCurrentIndex(-1);
        rbPOSBlagajnaPozicijeSve->setChecked(true);
    });

    vrste.Dodaj(Grupa(Stranica(QStringLiteral("Podj&ela")), QStringLiteral("Vrsta:")), this);

    QWidget* postavke = Stranica(QStringLiteral("Postavke ispisa"));
    QGridLayout* por = Grupa(postavke, QStringLiteral("Poredak ispisa:"));
    const char* poretci[5] = {"Po nazivu robe", "Po oznaci robe", "Po kataloškoj oznaci", "Po količini",
                              "Po iznosu"};
    for (int i = 0; i < 5; ++i) {
        rbPoredak[i] = new QRadioButton(QString::fromUtf8(poretci[i]), this);
        por->addWidget(rbPoredak[i], i, 0);
        connect(rbPoredak[i], &QRadioButton::toggled, this, [this] {
            gbDodatniPoredak->setVisible(rbPoredak[3]->isChecked() || rbPoredak[4]->isChecked());
        });
    }
    QGridLayout* dir = Grupa(postavke, QStringLiteral("Direkcija ispisa:"));
    rbRastuca = new QRadioButton(QStringLiteral("Rastuća     (A-Z ... 1-9)"), this);
    rbOpadajuca = new QRadioButton(QStringLiteral("Opadajuća (Z-A ... 9-1)"), this);
    rbRastuca->setChecked(true);
    dir->addWidget(rbRastuca, 0, 0);
    dir->addWidget(rbOpadajuca, 1, 0);
    QGridLayout* dod =
        Grupa(postavke, QStringLiteral("Dodatni poredak (količine i iznosi):"), &gbDodatniPoredak);
    for (int i = 0; i < 3; ++i) {
        rbDodatniPoredak[i] = new QRadioButton(QString::fromUtf8(poretci[i]), gbDodatniPoredak);
        dod->addWidget(rbDodatniPoredak[i], i, 0);
    }
    rbPoredak[0]->setChecked(true);
    rbDodatniPoredak[0]->setChecked(true);
    gbDodatniPoredak->setVisible(false);

    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this] { filtrirajBlagajne(); });
    connect(grpPoslovnaJedinica->rbSve, &QRadioButton::clicked, this, [this] { filtrirajBlagajne(); });
}

void TfrmFakturiranjeIspisPregledProdaje::filtrirajBlagajne() {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT b.ID, CAST(b.Oznaka AS text) AS Oznaka, b.Naziv FROM POSBlagajnaBlagajne b")
      << QStringLiteral("WHERE b.RadnaOrganizacijaID = ") + reports::KljucSql(RadnaOrganizacijaID());
    s.Uvjet(QStringLiteral("b.PoslovnaJedinicaID"), Izabrani(*grpPoslovnaJedinica));
    s << QStringLiteral("ORDER BY b.Oznaka");
    grpBlagajna->rbSve->setChecked(true);
    NapuniGrupu(*grpBlagajna, s.tekst());
}

void TfrmFakturiranjeIspisPregledProdaje::PostaviZadano() {
    const bool pos = prefiksTablice == QLatin1String("POSBlagajna");
    grpBlagajna->gb->setVisible(pos);
    grpSmjena->gb->setVisible(pos);
    gbPOSBlagajnaPozicije->setVisible(pos);
    // Both dates today; only the sales, purchasing and till modules take a default unit.
    dtpOdDatuma->SetDate(QDate::currentDate());
    dtpDoDatuma->SetDate(QDate::currentDate());
    if (FModul != QLatin1String("Prodaja") && FModul != QLatin1String("Nabava") && !pos &&
        grpPoslovnaJedinica->rbSve->isEnabled()) {
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
        grpPoslovnaJedinica->rbSve->setChecked(true);
    }
    filtrirajBlagajne();
}

void TfrmFakturiranjeIspisPregledProdaje::Izvrsi() {
    QStringList greske;
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull())
        greske << QStringLiteral("Neispravno upisan datum.");
    else
        ProvjeriValutuRazdoblja();
    const auto prazno = [](const reports::GrupaFiltera* g) {
        return g->rbJedna->isChecked() && g->le->currentIndex() < 0;
    };
    if (prazno(grpPoslovnaJedinica))
        greske << QStringLiteral("- Nije izabrana poslovna jedinica.");
    for (const reports::GrupaFiltera* g : {grpDokumenti, grpKlasa})
        if (prazno(g))
            greske << g->poruka;
    if (rbOdDoKlasifikatora->isChecked() &&
        (leOdKlasifikatora->currentIndex() < 0 || leDoKlasifikatora->currentIndex() < 0))
        greske << QStringLiteral("- Nije izabran klasifikator.");
    for (const reports::GrupaFiltera* g : {grpDjelatnik, grpBlagajna, grpSmjena, grpPDV, grpPNP})
        if (prazno(g))
            greske << g->poruka;
    if (!greske.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") +
                               greske.join(QStringLiteral("\r\n")));
        Odbij({});
    }
    ParametriPregledaProdaje p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.prefiksTablice = prefiksTablice;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.vrijeme = cbUkljuciVrijeme->isChecked();
    p.odVremena = dtpOdVremena->time();
    p.doVremena = dtpDoVremena->time();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.PoslovnaJedinicaOznaka = OznakaIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = Izabrani(*grpDokumenti);
    p.Dokument = NazivIzabranog(*grpDokumenti);
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    if (rbOdDoKlasifikatora->isChecked()) {
        p.OdKlasifikatora = leOdKlasifikatora->currentData().toString();
        p.DoKlasifikatora = leDoKlasifikatora->currentData().toString();
        p.OdKlasifikatoraNaziv = leOdKlasifikatora->currentText().section(QStringLiteral(" - "), 1);
        p.DoKlasifikatoraNaziv = leDoKlasifikatora->currentText().section(QStringLiteral(" - "), 1);
    }
    // Supplier and customer: "one" without a choice adds no condition.
    p.DobavljacID = Izabrani(*grpDobavljac);
    p.Dobavljac = NazivIzabranog(*grpDobavljac);
    p.KupacID = Izabrani(*grpKupac);
    p.Kupac = NazivIzabranog(*grpKupac);
    p.DjelatnikID = Izabrani(*grpDjelatnik);
    p.Djelatnik = NazivIzabranog(*grpDjelatnik);
    if (prefiksTablice == QLatin1String("POSBlagajna")) {
        p.BlagajnaID = Izabrani(*grpBlagajna);
        p.Blagajna = OznakaIzabranog(*grpBlagajna) + QStringLiteral(" - ") + NazivIzabranog(*grpBlagajna);
        p.SmjenaID = Izabrani(*grpSmjena);
        p.Smjena = OznakaIzabranog(*grpSmjena) + QStringLiteral(" - ") + NazivIzabranog(*grpSmjena);
        // A bound only where its position has a code.
        if (rbPOSBlagajnaPozicijeOdDo->isChecked()) {
            const QVariant od = lePOSBlagajnaPozicijeOd->currentData(),
                           do_ = lePOSBlagajnaPozicijeDo->currentData();
            if (!od.isNull() && lePOSBlagajnaPozicijeOd->currentIndex() >= 0)
                p.odPozicije = od.toInt();
            if (!do_.isNull() && lePOSBlagajnaPozicijeDo->currentIndex() >= 0)
                p.doPozicije = do_.toInt();
        }
    }
    if (!Izabrani(*grpPDV).isEmpty()) {
        p.pdvJedan = true;
        p.pdvStopa = OznakaIzabranog(*grpPDV).toDouble();
    }
    if (rbPorezNaPotrosnjuNula->isChecked()) {
        p.pnp = ParametriPregledaProdaje::Pnp::Nula;
    } else if (!Izabrani(*grpPNP).isEmpty()) {
        p.pnp = ParametriPregledaProdaje::Pnp::Jedan;
        p.pnpStopa = OznakaIzabranog(*grpPNP).toDouble();
    }
    p.vrste = vrste.Oznacene();
    p.stanje = cbPrikaziStanjeZaliha->isChecked();
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    const PoredakPregleda poretci[5] = {PoredakPregleda::Naziv, PoredakPregleda::Oznaka,
                                        PoredakPregleda::KataloskaOznaka, PoredakPregleda::Kolicina,
                                        PoredakPregleda::Iznos};
    for (int i = 0; i < 5; ++i)
        if (rbPoredak[i]->isChecked())
            p.poredak = poretci[i];
    for (int i = 0; i < 3; ++i)
        if (rbDodatniPoredak[i]->isChecked())
            p.dodatniPoredak = poretci[i];
    p.opadajuce = rbOpadajuca->isChecked();
    zadnji = p;
    PrikaziSql(UpitPregledaProdaje(p));
    if (rbVrstaIspisaTXT->isChecked()) {
        // In the till the workstation's register sets the receipt's line width.
        if (prefiksTablice == QLatin1String("POSBlagajna"))
            p.BlagajnaRadneStanice = reports::uslugeAnaliza().DefaultPOSBlagajnaID();
        IspisiPregledProdajeNaPOS(veza(), this, p);
    } else {
        IspisiPregledProdaje(veza(), this, p);
    }
}

} // namespace sales::analize
