#include "sales/analize/TfrmFakturiranjeIspisPregledIAnalizaProdaje.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/OpcijeIzvjestaja.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>

namespace sales::analize {

namespace {

QStringList imenaPA(const char* a, const char* b, const char* c, const char* d, const char* e) {
    return {QLatin1String(a), QLatin1String(b), QLatin1String(c), QLatin1String(d), QLatin1String(e)};
}

QCheckBox* okvirPA(QWidget* vlasnik, QGridLayout* g, const char* ime, const char* natpis, bool ukljucen,
                   int red) {
    auto* c = new QCheckBox(QString::fromUtf8(natpis), vlasnik);
    c->setObjectName(QLatin1String(ime));
    c->setChecked(ukljucen);
    g->addWidget(c, red, 0);
    return c;
}

QRadioButton* gumbPA(QWidget* vlasnik, QGridLayout* g, const char* ime, const char* natpis, int red) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis), vlasnik);
    r->setObjectName(QLatin1String(ime));
    g->addWidget(r, red, 0, 1, 3);
    return r;
}

} // namespace

TfrmFakturiranjeIspisPregledIAnalizaProdaje::TfrmFakturiranjeIspisPregledIAnalizaProdaje(
    QWidget* owner, ado::TADOConnection& conn, const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Pregled i analiza prodaje"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Kopiraj) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisPregledIAnalizaProdaje"));
    grpDokumenti = DodajGrupu(
        tsOsnovno, QStringLiteral("Dokumenti:"), QStringLiteral("Izlazni"),
        QStringLiteral(
            "SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', "
            "'Gotovinski računi') ORDER BY d.Naziv"),
        {}, imenaPA("rbDokumentIzlazni", "rbDokumentJedan", "leDokumenti", "lbDokumenti", "qDokumenti"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, true);
    grpKlasa = DodajGrupu(
        tsOsnovno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata ORDER BY Naziv"),
        {}, imenaPA("rbKlasaSve", "rbKlasaJedna", "leKlasa", "lbKlasa", "qKlase"));
    QGridLayout* nc = Grupa(tsOsnovno, QStringLiteral("Nabavna cijena:"));
    rbCijenaNabavna = gumbPA(this, nc, "rbCijenaNabavna", "Po nabavnoj cijeni", 0);
    rbCijenaPlanska = gumbPA(this, nc, "rbCijenaPlanska", "Po planskoj cijeni", 1);
    rbCijenaZadnjaNabavna = gumbPA(this, nc, "rbCijenaZadnjaNabavna", "Po zadnjoj nabavnoj cijeni", 2);
    rbCijenaPlanska->setChecked(true);
    grpDobavljac = DodajGrupu(
        tsOsnovno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        {}, imenaPA("rbDobavljacSvi", "rbDobavljacJedan", "leDobavljac", "lbDobavljac", "qDobavljaci"));

    pregled = DodajVrstuPregleda(*this, Stranica(QStringLiteral("Vrste pregleda")));
    QWidget* pp = pregled->pnlPojedinacnoPoslovniPartner;
    QGridLayout* pl = pregled->pojedinacno;
    rbPojedinacnoZaKupca = gumbPA(pp, pl, "rbPojedinacnoZaKupca", "Za kupca:", 3);
    lePojedinacnoKupac = new QComboBox(pp);
    lePojedinacnoKupac->setObjectName(QStringLiteral("lePojedinacnoKupac"));
    lePojedinacnoKupac->setMinimumWidth(220);
    pl->addWidget(lePojedinacnoKupac, 4, 1, 1, 2);
    {
        reports::GrupaFiltera g;
        g.le = lePojedinacnoKupac;
        NapuniGrupu(g,
                    QStringLiteral(
                        "SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"));
    }
    pnlPojedinacnoPoslovniPartnerOrgJedinica = new QWidget(pp);
    pnlPojedinacnoPoslovniPartnerOrgJedinica->setObjectName(
        QStringLiteral("pnlPojedinacnoPoslovniPartnerOrgJedinica"));
    auto* ol = new QGridLayout(pnlPojedinacnoPoslovniPartnerOrgJedinica);
    rbPojedinacnoKupacOrgJedinicaSve =
        gumbPA(pnlPojedinacnoPoslovniPartnerOrgJedinica, ol, "rbPojedinacnoKupacOrgJedinicaSve",
               "Sve organizacijske jedinice kupca", 0);
    rbPojedinacnoKupacOrgJedinicaJedna =
        gumbPA(pnlPojedinacnoPoslovniPartnerOrgJedinica, ol, "rbPojedinacnoKupacOrgJedinicaJedna", "", 1);
    ol->removeWidget(rbPojedinacnoKupacOrgJedinicaJedna);
    ol->addWidget(rbPojedinacnoKupacOrgJedinicaJedna, 1, 0);
    lePojedinacnoKupacOrgJedinica = new QComboBox(pnlPojedinacnoPoslovniPartnerOrgJedinica);
    lePojedinacnoKupacOrgJedinica->setObjectName(QStringLiteral("lePojedinacnoKupacOrgJedinica"));
    lePojedinacnoKupacOrgJedinica->setMinimumWidth(220);
    ol->addWidget(lePojedinacnoKupacOrgJedinica, 1, 1);
    rbPojedinacnoKupacOrgJedinicaSve->setChecked(true);
    pnlPojedinacnoPoslovniPartnerOrgJedinica->setEnabled(false);
    pl->addWidget(pnlPojedinacnoPoslovniPartnerOrgJedinica, 5, 1, 1, 2);
    pregled->ocistiKupca = [this] {
        lePojedinacnoKupac->setCurrentIndex(-1);
        kupacPromijenjen();
    };
    connect(lePojedinacnoKupac, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Skip && i >= 0)
            rbPojedinacnoZaKupca->setChecked(true);
        kupacPromijenjen();
    });
    connect(lePojedinacnoKupacOrgJedinica, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            rbPojedinacnoKupacOrgJedinicaJedna->setChecked(true);
    });
    connect(rbPojedinacnoKupacOrgJedinicaSve, &QRadioButton::clicked, this, [this] {
        const QSignalBlocker b(lePojedinacnoKupacOrgJedinica);
        lePojedinacnoKupacOrgJedinica->setCurrentIndex(-1);
    });
    connect(rbPojedinacnoZaKupca, &QRadioButton::clicked, lePojedinacnoKupac,
            [this] { lePojedinacnoKupac->setFocus(); });

    vrste.Dodaj(Grupa(Stranica(QStringLiteral("Podjela")), QStringLiteral("Vrsta:")), this);

    QWidget* postavke = Stranica(QStringLiteral("Postavke ispisa"));
    QGridLayout* pk = Grupa(postavke, QStringLiteral("Prikaz kolona:"));
    cbKolicina = okvirPA(this, pk, "cbKolicina", "Količina", true, 0);
    cbRazlikeUCijeni = okvirPA(this, pk, "cbRazlikeUCijeni", "Razlike u cijeni", true, 1);
    cbPostotakRUC = okvirPA(this, pk, "cbPostotakRUC", "Postotak RUC-a", true, 2);
    cbPorezIznos = okvirPA(this, pk, "cbPorezIznos", "Porez iznos", true, 3);
    cbUkupanIznos = okvirPA(this, pk, "cbUkupanIznos", "Ukupan iznos", true, 4);
    cbNabavniIznos = okvirPA(this, pk, "cbNabavniIznos", "Nabavni iznos", true, 5);
    QGridLayout* ni = Grupa(postavke, QStringLiteral("Naziv izvještaja:"));
    cbKomisionaOdjava = okvirPA(this, ni, "cbKomisionaOdjava", "Komisiona odjava", false, 0);
    cbKonsignacijskaOdjava = okvirPA(this, ni, "cbKonsignacijskaOdjava", "Konsignacijska odjava", false, 1);
    connect(cbKomisionaOdjava, &QCheckBox::toggled, this, [this](bool da) {
        if (da)
            cbKonsignacijskaOdjava->setChecked(false);
    });
    connect(cbKonsignacijskaOdjava, &QCheckBox::toggled, this, [this](bool da) {
        if (da)
            cbKomisionaOdjava->setChecked(false);
    });
}

// The customer's organisational units follow the customer; its panel is open only with one.
void TfrmFakturiranjeIspisPregledIAnalizaProdaje::kupacPromijenjen() {
    const QSignalBlocker b(lePojedinacnoKupacOrgJedinica);
    lePojedinacnoKupacOrgJedinica->clear();
    const bool ima = lePojedinacnoKupac->currentIndex() >= 0;
    if (ima) {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(
            QStringLiteral("SELECT ID, isnull(NULLIF(OrganizacijskaJedinica, ''), 'NEDEFINIRANA ORG. "
                           "JEDINICA') AS OrganizacijskaJedinica, ImeIPrezime AS Kontakt FROM "
                           "PoslovniPartneriKontakti WHERE PoslovniPartnerID = ") +
            reports::KljucSql(lePojedinacnoKupac->currentData().toString()) +
            QStringLiteral(" ORDER BY OrganizacijskaJedinica"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            lePojedinacnoKupacOrgJedinica->addItem(
                q.FieldByName(QStringLiteral("OrganizacijskaJedinica")).AsString(),
                funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
    }
    lePojedinacnoKupacOrgJedinica->setCurrentIndex(-1);
    rbPojedinacnoKupacOrgJedinicaSve->setChecked(true);
    pnlPojedinacnoPoslovniPartnerOrgJedinica->setEnabled(ima);
}

void TfrmFakturiranjeIspisPregledIAnalizaProdaje::PostaviZadano() {
    if (FModul == QLatin1String("Proizvodnja") || FModul == QLatin1String("Nabava"))
        rbCijenaNabavna->setChecked(true);
    else if (FModul == QLatin1String("Prodaja") || FModul == QLatin1String("POS blagajna"))
        rbCijenaZadnjaNabavna->setChecked(true);
    grpKlasa->rbSve->setChecked(true);
    dtpOdDatuma->SetDate(QDate::currentDate());
    dtpDoDatuma->SetDate(QDate::currentDate());
}

void TfrmFakturiranjeIspisPregledIAnalizaProdaje::Izvrsi() {
    // Either date wrong: the user is put back on the from-date.
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."), true);
    ProvjeriValutuRazdoblja();
    // Chosen but empty: a silent stop.
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        Odbij({}, grpPoslovnaJedinica->le);
    for (reports::GrupaFiltera* g : {grpDokumenti, grpKlasa, grpDobavljac})
        ProvjeriGrupu(*g);
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        Odbij({}, klasifikatori->leOdKlasifikatora);
    if (pregled->rbUkupnoGrupaPP->isChecked() && !pregled->pojedinacni() && pregled->grupaID().isEmpty())
        Odbij({}, pregled->leGrupaPP);
    const bool zaKupca = pregled->pojedinacni() && rbPojedinacnoZaKupca->isChecked();
    if (pregled->pojedinacni()) {
        const bool kupac = lePojedinacnoKupac->currentIndex() >= 0;
        const bool jedinica = lePojedinacnoKupacOrgJedinica->currentIndex() >= 0;
        if (zaKupca && !kupac)
            Odbij({}, lePojedinacnoKupac);
        if (zaKupca && rbPojedinacnoKupacOrgJedinicaJedna->isChecked() && !jedinica)
            Odbij({}, lePojedinacnoKupacOrgJedinica);
        if (!zaKupca && (kupac || jedinica))
            Odbij({}, lePojedinacnoKupac);
    }

    ParametriPregledaIAnalize p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = Izabrani(*grpDokumenti);
    p.Dokument = NazivIzabranog(*grpDokumenti);
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
        p.odNazivaKlasifikatora = klasifikatori->odNaziva();
        p.doNazivaKlasifikatora = klasifikatori->doNaziva();
    }
    p.pojedinacni = pregled->pojedinacni();
    p.partneri = pregled->partneri();
    if (p.partneri == PartneriAnalize::Grupa) {
        p.GrupaID = pregled->grupaID();
        p.Grupa = pregled->grupa();
    }
    if (zaKupca) {
        p.partneri = PartneriAnalize::Kupac;
        p.KupacID = lePojedinacnoKupac->currentData().toString();
        p.Kupac = lePojedinacnoKupac->currentText();
        if (rbPojedinacnoKupacOrgJedinicaJedna->isChecked()) {
            p.KontaktID = lePojedinacnoKupacOrgJedinica->currentData().toString();
            p.Kontakt = lePojedinacnoKupacOrgJedinica->currentText();
        }
    }
    p.DobavljacID = Izabrani(*grpDobavljac);
    p.Dobavljac = NazivIzabranog(*grpDobavljac);
    p.vrste = vrste.Oznacene();
    p.cijena = rbCijenaNabavna->isChecked()         ? CijenaPregleda::Nabavna
               : rbCijenaZadnjaNabavna->isChecked() ? CijenaPregleda::ZadnjaNabavna
                                                    : CijenaPregleda::Planska;
    p.kolicina = cbKolicina->isChecked();
    p.razlikeUCijeni = cbRazlikeUCijeni->isChecked();
    p.postotakRUC = cbPostotakRUC->isChecked();
    p.porezIznos = cbPorezIznos->isChecked();
    p.ukupanIznos = cbUkupanIznos->isChecked();
    p.nabavniIznos = cbNabavniIznos->isChecked();
    p.komisionaOdjava = cbKomisionaOdjava->isChecked();
    p.konsignacijskaOdjava = cbKonsignacijskaOdjava->isChecked();

    if (p.cijena == CijenaPregleda::Planska) {
        const QStringList bez = JediniceBezPlanskogCjenika(veza(), p);
        if (!bez.isEmpty() && !p.PoslovnaJedinicaID.isEmpty())
            Odbij(QStringLiteral(
                      "Izabrali ste izvješće po planskoj cijeni\r\na niste definirali planski cjenik "
                      "u poslovnoj jedinici \r\n") +
                  bez.first());
        if (!bez.isEmpty()) {
            QString popis;
            for (const QString& n : bez)
                popis += QStringLiteral("- ") + n + QStringLiteral("\r\n");
            if (framework::AskYesNo(QStringLiteral("Izabrali ste izvješće po planskoj cijeni za sve poslovne "
                                                   "jedinice\r\na nisu definirani planski cjenici u ovim "
                                                   "poslovnim jedinicama:\r\n\r\n") +
                                    popis + QStringLiteral("\r\nŽelite prikazati izvješće?")) !=
                QMessageBox::Yes)
                framework::Abort();
        }
    }
    zadnji = p;
    IspisiPregledIAnalizu(veza(), this, p);
}

} // namespace sales::analize
