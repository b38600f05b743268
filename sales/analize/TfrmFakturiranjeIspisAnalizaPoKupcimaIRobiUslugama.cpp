/*
 * Runs the sales analysis by customers and goods or services, for the sales module or for the POS
 * cash register. The constructor derives a table prefix from the module name, builds the filters
 * and connects the from date to the price controls. Izvrsi gathers the input errors into one
 * message, and only when there are none does it copy the filters into a parameter object, which
 * goes to the query builder and to the printout. PostaviZadano sets the starting state, with its
 * own document choice for the POS module.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/SqlPomocne.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOConnection.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/BrojeviDokumenata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace sales::analize {

// The module name is compared literally: "POS blagajna" gives the prefix POSBlagajna, and any
// other text, an empty one included, gives Fakturiranje. Izvrsi hands both the prefix and the
// module on in the parameters.
TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama(
    QWidget* owner, ado::TADOConnection& conn, const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul,
                                  QStringLiteral("Prodaja - Analiza po kupcima i robi/uslugama"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista),
      prefiksTablice(modul == QLatin1String("POS blagajna") ? QStringLiteral("POSBlagajna")
                                                            : QStringLiteral("Fakturiranje")) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    grpPoslovniPartner = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("- Nije izabran poslovni partner."),
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    auto* pl = static_cast<QGridLayout*>(grpPoslovniPartner->gb->layout());
    // Two more choices beside "all" and "one partner". They name no partner, so Izvrsi passes them
    // on as vrstaPartnera.
    rbPoslovniPartnerInterni =
        new QRadioButton(QStringLiteral("Interni poslovni partneri"), grpPoslovniPartner->gb);
    rbPoslovniPartnerVanjski =
        new QRadioButton(QStringLiteral("Vanjski poslovni partneri"), grpPoslovniPartner->gb);
    rbPoslovniPartnerInterni->setObjectName(QStringLiteral("rbPoslovniPartnerInterni"));
    rbPoslovniPartnerVanjski->setObjectName(QStringLiteral("rbPoslovniPartnerVanjski"));
    pl->addWidget(rbPoslovniPartnerInterni, 1, 0, 1, 2);
    pl->addWidget(rbPoslovniPartnerVanjski, 2, 0, 1, 2);
    // Drops a partner chosen earlier, since it no longer applies. Skip marks the index change as
    // made by code and not by the user.
    for (QRadioButton* r : {rbPoslovniPartnerInterni, rbPoslovniPartnerVanjski})
        connect(r, &QRadioButton::clicked, this, [this] {
            Skip = true;
            grpPoslovniPartner->le->setCurrentIndex(-1);
            Skip = false;
        });
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, true);
    // The check box is created here and stored in the structure that DodajKlasifikatore returned.
    // Izvrsi reads this pointer without a test, so the box has to exist before the first run.
    klasifikatori->cbGrupirajPoKlasifikatoru =
        new QCheckBox(QStringLiteral("Grupiraj po klasifikatoru"), klasifikatori->gb);
    klasifikatori->cbGrupirajPoKlasifikatoru->setObjectName(QStringLiteral("cbGrupirajPoKlasifikatoru"));
    klasifikatori->cbGrupirajPoKlasifikatoru->setChecked(true);
    static_cast<QGridLayout*>(klasifikatori->gb->layout())
        ->addWidget(klasifikatori->cbGrupirajPoKlasifikatoru, 3, 0, 1, 3);
    dokumenti = reports::DodajDokumente(*this, tsOsnovno, false);
    DodajBrojeveDokumenata(tsOsnovno, QStringLiteral("Od - Do broja:"), false, &edtOdBroja, &edtDoBroja);
    nabavna = reports::DodajNabavnuCijenu(*this, Stranica(QStringLiteral("Dodatno")), true);
    connect(this, &reports::TfrmDijalogAnalize::OdDatumNapusten, this,
            [this] { framework::Guard([this] { reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna); }); });
}

void TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::pnlBottomDblClick() {
    reports::PrebaciPrikazUpita(*this);
}

void TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::NakonGumbaDatuma() {
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
}

// Reads the default sales unit from the row of the current organisation on each call, and returns
// its key as text.
QString TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::ZadanaPoslovnaJedinica() const {
    return funkcije::KljucTekst(veza().ExecuteScalar(
        QStringLiteral("SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = ") +
        reports::KljucSql(RadnaOrganizacijaID())));
}

void TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::PostaviZadano() {
    if (masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene")))
        nabavna->Zabrani();
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
    reports::PostaviPlanskiCjenikJedinice(*this, *nabavna, Izabrani(*grpPoslovnaJedinica));
    edtOdBroja->clear();
    edtDoBroja->clear();
    // The POS module starts with the outgoing documents. setChecked does not emit clicked, so
    // PodesiDokumente is called by hand to bring the rest of the document controls into line.
    if (FModul == QLatin1String("POS blagajna")) {
        dokumenti->rbDokumentiIzlazni->setChecked(true);
        // Skip is lowered for this one call and then given back its earlier value, not simply
        // false: if the caller had raised it, it is still raised afterwards.
        const bool bio = Skip;
        Skip = false;
        reports::PodesiDokumente(*this, *dokumenti, dokumenti->rbDokumentiIzlazni);
        Skip = bio;
    }
}

// Unlike a check that stops at the first error, this one goes through the fields and reports what
// it found together. p is printed only if poruka is still empty after the checks.
void TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama::Izvrsi() {
    if (nabavna->odbijena())
        Odbij(QString::fromUtf8(reports::kNisteOvlasteniZaNabavne));
    ParametriKupacRoba p;
    QString poruka;
    QWidget* fokus = nullptr;
    // Adds one line to the message and remembers only the first control. With bad dates and no
    // partner chosen, the message has two lines and the focus goes to dtpOdDatuma.
    const auto greska = [&](const QString& tekst, QWidget* w) {
        poruka += tekst + QStringLiteral("\r\n");
        if (!fokus)
            fokus = w;
    };
    const int od = CijeliBroj(edtOdBroja), do_ = CijeliBroj(edtDoBroja);
    // The range matters only for a single document. It must start above zero and must not run
    // backwards: 1 to 1 passes, 0 to 5 and 7 to 3 are refused. For other document choices p keeps
    // its initial numbers.
    if (dokumenti->jedan()) {
        if (od > 0 && do_ >= od) {
            p.odBroja = od;
            p.doBroja = do_;
        } else {
            greska(QStringLiteral("- Neispravan upis Od broja - Do broja"), edtOdBroja);
        }
    }
    // Both dates must be valid and also not null. The currency check of the period runs only then,
    // as it needs a usable period.
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull())
        greska(QStringLiteral("- Neispravno upisani datumi."), dtpOdDatuma);
    else
        ProvjeriValutuRazdoblja();
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        greska(QStringLiteral("- Nije izabrana poslovna jedinica."), grpPoslovnaJedinica->le);
    // Applies only to the "one partner" choice; internal and external partners need no selection
    // in the list.
    if (grpPoslovniPartner->rbJedna->isChecked() && grpPoslovniPartner->le->currentIndex() < 0)
        greska(QStringLiteral("- Nije izabran poslovni partner."), grpPoslovniPartner->le);
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        greska(QStringLiteral("- Nije izabran klasifikator."), klasifikatori->leOdKlasifikatora);
    // Invoices and outgoing documents are tested apart so that the focus can go to the list that
    // is still empty.
    if (dokumenti->jedanRacun() && dokumenti->jedanID().isEmpty())
        greska(QStringLiteral("- Morate izabrati dokument račun."), dokumenti->leFakturiranjeDokumentiRacuni);
    if (dokumenti->jedanIzlazni() && dokumenti->jedanID().isEmpty())
        greska(QStringLiteral("- Morate izabrati izlazni dokument."),
               dokumenti->leFakturiranjeDokumentiIzlazni);
    // The number range is cleared on any error, even when the range itself was correct. No return
    // follows Odbij, so the code below relies on it leaving the method.
    if (!poruka.isEmpty()) {
        edtOdBroja->clear();
        edtDoBroja->clear();
        Odbij(QStringLiteral("Neispravno upisani podaci za izvješće:\r\n\r\n") + poruka, fokus);
    }
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.prefiks = prefiksTablice;
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = dokumenti->jedanID();
    p.Dokument = dokumenti->jedanNaziv();
    p.sviIzlazni = dokumenti->sviIzlazni();
    p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
    // 1 stands for internal partners, 2 for external ones and 0 for no such limit; with 0 a single
    // partner is told apart by PoslovniPartnerID.
    p.vrstaPartnera = rbPoslovniPartnerInterni->isChecked()   ? 1
                      : rbPoslovniPartnerVanjski->isChecked() ? 2
                                                              : 0;
    // Without a chosen range the four classifier fields keep their initial values, even if
    // something is still selected in the lists.
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
        p.odNazivaKlasifikatora = klasifikatori->odNaziva();
        p.doNazivaKlasifikatora = klasifikatori->doNaziva();
    }
    p.grupirajPoKlasifikatoru = klasifikatori->cbGrupirajPoKlasifikatoru->isChecked();
    p.nabavnaCijena = nabavna->ukljucena();
    // The ban is passed separately from the switch above, so the query and the printout can tell
    // "not allowed" from "not wanted".
    p.bezNabavnih = nabavna->zabranjena;
    p.osnova = nabavna->osnova();
    p.PlanskiCjenikID = nabavna->planskiCjenikID();
    p.PlanskiCjenik = nabavna->planskiCjenikNaziv();
    zadnji = p;
    PrikaziSql(UpitAnalizePoKupcimaIRobi(p));
    IspisiAnalizuPoKupcimaIRobi(veza(), this, p);
    // The range does not carry over to the next run; the one just used remains in zadnji.
    edtOdBroja->clear();
    edtDoBroja->clear();
}

} // namespace sales::analize
