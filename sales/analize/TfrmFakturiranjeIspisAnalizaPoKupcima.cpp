/*
 * Runs the sales analysis by customer: the constructor builds the filters and wires their signals,
 * parametri() turns the controls into one parameter object, and Izvrsi checks the input, builds
 * the query text from that object and prints. The same object feeds PodesiMaxBroj, which proposes
 * a number range for the chosen document kind, so a filter added to parametri() reaches both. The
 * base class flag Skip is raised while code resets controls, and PodesiMaxBroj does nothing while
 * it is up. The partner view and the partner group view exclude each other; podesiPregled resets
 * the side that is not in use.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcima.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/SqlPomocne.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/BrojeviDokumenata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisAnalizaPoKupcima::TfrmFakturiranjeIspisAnalizaPoKupcima(QWidget* owner,
                                                                             ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Analiza po kupcima"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaPoKupcima"));
    DodajPoslovnuJedinicu(tsOsnovno);
    grpPoslovnaJedinica->poruka.clear();
    DodajRazdoblje();
    DodajBrojeveDokumenata(tsOsnovno, QStringLiteral("Od broja:"), false, &edtOdBroja, &edtDoBroja);
    QGridLayout* o = Grupa(tsOsnovno, QStringLiteral("Ostalo:"));
    rbPregledGrupaPoslovnihPartnera = new QRadioButton(QStringLiteral("Grupa poslovnih partnera:"), this);
    rbPregledPoslovniPartner = new QRadioButton(QStringLiteral("Poslovni partner:"), this);
    rbPregledGrupaPoslovnihPartnera->setObjectName(QStringLiteral("rbPregledGrupaPoslovnihPartnera"));
    rbPregledPoslovniPartner->setObjectName(QStringLiteral("rbPregledPoslovniPartner"));
    rbPregledPoslovniPartner->setChecked(true);
    o->addWidget(rbPregledGrupaPoslovnihPartnera, 0, 0);
    o->addWidget(rbPregledPoslovniPartner, 1, 0);
    grpGrupaPoslovnihPartnera = DodajGrupu(
        tsOsnovno, {}, QStringLiteral("Sve grupe"),
        QStringLiteral(
            "SELECT ID, NULL AS Oznaka, Naziv FROM GrupePoslovnihPartneraZaglavlja ORDER BY Naziv"),
        {},
        {QStringLiteral("rbGrupaPoslovnihPartneraSve"), QStringLiteral("rbGrupaPoslovnihPartneraJedna"),
         QStringLiteral("leGrupaPoslovnihPartnera"), QStringLiteral("lbGrupaPoslovnihPartnera"),
         QStringLiteral("qGrupePoslovnihPartnera")});
    grpGrupaPoslovnihPartnera->gb->setObjectName(QStringLiteral("pnlGrupaPoslovnihPartnera"));
    grpPoslovniPartner = DodajGrupu(
        tsOsnovno, {}, QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        {},
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    grpPoslovniPartner->gb->setObjectName(QStringLiteral("pnlPoslovniPartner"));
    // The cast is unchecked, so the group box must really have a grid layout; the controls added
    // here take its rows 1 and 2.
    auto* pl = static_cast<QGridLayout*>(grpPoslovniPartner->gb->layout());
    lePPKontaktiOrganizacijskaJedinica = new QComboBox(grpPoslovniPartner->gb);
    lePPKontaktiOrganizacijskaJedinica->setObjectName(QStringLiteral("lePPKontaktiOrganizacijskaJedinica"));
    lePPKontaktiOrganizacijskaJedinica->setEnabled(false);
    cbAnalizaPoOrgJedinicamaKupca =
        new QCheckBox(QStringLiteral("Analiza po poslovnim jedinicama kupca"), grpPoslovniPartner->gb);
    cbAnalizaPoOrgJedinicamaKupca->setObjectName(QStringLiteral("cbAnalizaPoOrgJedinicamaKupca"));
    pl->addWidget(new QLabel(QStringLiteral("Posl. jedinica:"), grpPoslovniPartner->gb), 1, 1);
    pl->addWidget(lePPKontaktiOrganizacijskaJedinica, 1, 2);
    pl->addWidget(cbAnalizaPoOrgJedinicamaKupca, 2, 0, 1, 3);
    for (QRadioButton* r : {rbPregledGrupaPoslovnihPartnera, rbPregledPoslovniPartner})
        connect(r, &QRadioButton::clicked, this, [this] { podesiPregled(); });
    // Emptying the list changes its current index and so fires the handler below; Skip keeps that
    // from querying the last numbers halfway through the reset.
    connect(grpPoslovniPartner->rbSve, &QRadioButton::clicked, this, [this] {
        Skip = true;
        lePPKontaktiOrganizacijskaJedinica->clear();
        lePPKontaktiOrganizacijskaJedinica->setEnabled(false);
        cbAnalizaPoOrgJedinicamaKupca->setChecked(false);
        Skip = false;
    });
    // The contacts are reloaded before the numbers because parametri() also reads the contact
    // list: in the other order the query could pair the new partner with a contact of the previous
    // one. An index of -1 takes the same path and leaves the contact list disabled.
    connect(grpPoslovniPartner->le, &QComboBox::currentIndexChanged, this, [this](int i) {
        lePPKontaktiOrganizacijskaJedinica->setEnabled(i >= 0);
        cbAnalizaPoOrgJedinicamaKupca->setEnabled(true);
        framework::Guard([this] {
            napuniKontakte();
            PodesiMaxBroj();
        });
    });
    // One business unit of the customer and the analysis by all its units exclude each other.
    // Choosing a unit unticks the box; setChecked does not emit clicked, so the handler below is
    // not called back.
    connect(lePPKontaktiOrganizacijskaJedinica, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cbAnalizaPoOrgJedinicamaKupca->setChecked(false);
        framework::Guard([this] { PodesiMaxBroj(); });
    });
    // The opposite direction: ticking the box drops the chosen unit. The index change to -1 runs
    // the handler above, which then leaves the tick alone and only refreshes the numbers.
    connect(cbAnalizaPoOrgJedinicamaKupca, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            lePPKontaktiOrganizacijskaJedinica->setCurrentIndex(-1);
    });
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this,
            [this] { framework::Guard([this] { PodesiMaxBroj(); }); });
    dokumenti = reports::DodajDokumente(*this, tsOsnovno, true);
    QWidget* dodatno = Stranica(QStringLiteral("Dodatno"));
    QGridLayout* m = Grupa(dodatno, QStringLiteral("Mogućnosti ispisa:"));
    cbIspisiOIBiAdresuPP = new QCheckBox(QStringLiteral("Ispiši OIB i adresu poslovnog partnera"), this);
    cbUkupnoSviPartneri =
        new QCheckBox(QStringLiteral("Ispiši sveukupno za sve partnere: računi i izlazni dokumenti"), this);
    cbIspisiOIBiAdresuPP->setObjectName(QStringLiteral("cbIspisiOIBiAdresuPP"));
    cbUkupnoSviPartneri->setObjectName(QStringLiteral("cbUkupnoSviPartneri"));
    cbIspisiOIBiAdresuPP->setChecked(true);
    cbUkupnoSviPartneri->setChecked(true);
    m->addWidget(cbIspisiOIBiAdresuPP, 0, 0);
    m->addWidget(cbUkupnoSviPartneri, 1, 0);
    nabavna = reports::DodajNabavnuCijenu(*this, dodatno, false);
    // NakonGumbaDatuma and PostaviZadano run the same refresh, so a change of the from date by
    // typing, by the date buttons or by the defaults ends in the same state of the price controls.
    connect(this, &reports::TfrmDijalogAnalize::OdDatumNapusten, this,
            [this] { framework::Guard([this] { reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna); }); });
    // Has to come after both partner groups, the contact list and the check box exist, since it
    // touches them. It is called by hand because setChecked above does not emit clicked.
    podesiPregled();
}

// Enables the group box of the chosen view and puts the other one back to "all" with no selection,
// so that no hidden choice is left behind for the checks in Izvrsi.
void TfrmFakturiranjeIspisAnalizaPoKupcima::podesiPregled() {
    const bool grupa = rbPregledGrupaPoslovnihPartnera->isChecked();
    grpGrupaPoslovnihPartnera->gb->setEnabled(grupa);
    grpPoslovniPartner->gb->setEnabled(!grupa);
    Skip = true;
    if (grupa) {
        // If a partner was selected, this fires the partner handler, which enables the check box
        // again; that is why the box is disabled at the end of the branch and not before. The
        // other branch does not enable it: after a return to the partner view the next change of
        // partner does.
        grpPoslovniPartner->le->setCurrentIndex(-1);
        grpPoslovniPartner->rbSve->setChecked(true);
        lePPKontaktiOrganizacijskaJedinica->clear();
        lePPKontaktiOrganizacijskaJedinica->setEnabled(false);
        cbAnalizaPoOrgJedinicamaKupca->setChecked(false);
        cbAnalizaPoOrgJedinicamaKupca->setEnabled(false);
    } else {
        grpGrupaPoslovnihPartnera->le->setCurrentIndex(-1);
        grpGrupaPoslovnihPartnera->rbSve->setChecked(true);
    }
    Skip = false;
}

// Signals are blocked because QComboBox selects the first item added to an empty list; the handler
// would take that for a choice of the user and untick the analysis by units. As a result nothing
// here refreshes the numbers, and the caller has to call PodesiMaxBroj afterwards.
void TfrmFakturiranjeIspisAnalizaPoKupcima::napuniKontakte() {
    lePPKontaktiOrganizacijskaJedinica->blockSignals(true);
    lePPKontaktiOrganizacijskaJedinica->clear();
    const QString partner = Izabrani(*grpPoslovniPartner);
    if (!partner.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral("SELECT ID, OrganizacijskaJedinica FROM PoslovniPartneriKontakti WHERE "
                                     "PoslovniPartnerID = ") +
                      reports::KljucSql(partner) + QStringLiteral(" ORDER BY OrganizacijskaJedinica"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            lePPKontaktiOrganizacijskaJedinica->addItem(
                q.FieldByName(QStringLiteral("OrganizacijskaJedinica")).AsString(),
                funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
    }
    // Undoes the automatic selection of the first item. Without it parametri() would narrow the
    // analysis to the first contact although nobody chose one.
    lePPKontaktiOrganizacijskaJedinica->setCurrentIndex(-1);
    lePPKontaktiOrganizacijskaJedinica->blockSignals(false);
}

void TfrmFakturiranjeIspisAnalizaPoKupcima::pnlBottomDblClick() {
    reports::PrebaciPrikazUpita(*this);
}

void TfrmFakturiranjeIspisAnalizaPoKupcima::NakonGumbaDatuma() {
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
}

// NeUvidNabavneCijene is a ban, not a permission: the user who has it loses the purchase price
// choice. Izvrsi tests for a refusal once more before it prints.
void TfrmFakturiranjeIspisAnalizaPoKupcima::PostaviZadano() {
    if (masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene")))
        nabavna->Zabrani();
    reports::PlanskiCjenik_PodesiPrikaz(*this, *nabavna);
    reports::PostaviPlanskiCjenikJedinice(*this, *nabavna, Izabrani(*grpPoslovnaJedinica));
    edtOdBroja->clear();
    edtDoBroja->clear();
}

// Takes a snapshot of the controls without changing them. The number range is not filled in:
// PodesiMaxBroj asks for the last numbers without it, and Izvrsi adds it itself. Only the partner
// fields or only the group fields are set, according to the view.
ParametriAnalizePoKupcima TfrmFakturiranjeIspisAnalizaPoKupcima::parametri() const {
    ParametriAnalizePoKupcima p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.sviDokumenti = dokumenti->svi();
    p.sviIzlazni = dokumenti->sviIzlazni();
    p.DokumentID = dokumenti->jedanID();
    p.Dokument = dokumenti->jedanNaziv();
    if (rbPregledPoslovniPartner->isChecked()) {
        p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
        p.PoslovniPartner = NazivIzabranog(*grpPoslovniPartner);
        // A contact counts only together with its partner; KontaktID comes from the item data that
        // napuniKontakte stored, Kontakt from the visible text.
        if (!p.PoslovniPartnerID.isEmpty() && lePPKontaktiOrganizacijskaJedinica->currentIndex() >= 0) {
            p.KontaktID = lePPKontaktiOrganizacijskaJedinica->currentData().toString();
            p.Kontakt = lePPKontaktiOrganizacijskaJedinica->currentText();
        }
    } else {
        p.GrupaID = Izabrani(*grpGrupaPoslovnihPartnera);
        p.Grupa = NazivIzabranog(*grpGrupaPoslovnihPartnera);
    }
    // Read in both views, but podesiPregled unticks the box when the group view is chosen.
    p.poJedinicamaKupca = cbAnalizaPoOrgJedinicamaKupca->isChecked();
    p.ispisiOIBiAdresu = cbIspisiOIBiAdresuPP->isChecked();
    p.ukupnoSviPartneri = cbUkupnoSviPartneri->isChecked();
    p.nabavnaCijena = nabavna->ukljucena();
    p.osnova = nabavna->osnova();
    p.PlanskiCjenikID = nabavna->planskiCjenikID();
    return p;
}

// Proposes the range from 1 to the last number of the chosen document kind, under the filters now
// set. Whatever stood in the two fields is overwritten.
void TfrmFakturiranjeIspisAnalizaPoKupcima::PodesiMaxBroj() {
    if (!edtOdBroja || !dtpOdDatuma || !dokumenti || Skip)
        return;
    // With all document kinds together there is no single number sequence to propose, so the
    // fields stay empty.
    if (dokumenti->svi()) {
        edtOdBroja->clear();
        edtDoBroja->clear();
        return;
    }
    const ParametriAnalizePoKupcima p = parametri();
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(UpitZadnjihBrojevaPoKupcima(p));
    q.Open();
    // The starting range is 1 to 0 and only a found document raises the upper end: if the row
    // named like p.Dokument has Broj 250, the fields show 1 and 250. With no document chosen, or
    // no such row, they keep 1 and 0. Rows are matched by name, not by key.
    edtOdBroja->setText(QStringLiteral("1"));
    edtDoBroja->setText(QStringLiteral("0"));
    if (!p.DokumentID.isEmpty())
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("Naziv")).AsString() == p.Dokument)
                edtDoBroja->setText(QString::number(q.FieldByName(QStringLiteral("Broj")).AsInteger()));
}

// The checks stand before parametri() and have no return after Odbij, so they rely on Odbij
// leaving the method.
void TfrmFakturiranjeIspisAnalizaPoKupcima::Izvrsi() {
    if (nabavna->odbijena())
        Odbij(QString::fromUtf8(reports::kNisteOvlasteniZaNabavne));
    ProvjeriDatume(QStringLiteral("Neispravan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovniPartner);
    ProvjeriGrupu(*grpGrupaPoslovnihPartnera);
    ProvjeriGrupu(*grpPoslovnaJedinica);
    if (dokumenti->jedan() && dokumenti->jedanID().isEmpty())
        Odbij({});
    // A contact without a partner is refused, as is a contact together with the analysis by units.
    // The handlers in the constructor already keep the latter pair apart; this tests the final
    // state once more.
    const bool kontakt = lePPKontaktiOrganizacijskaJedinica->currentIndex() >= 0;
    if (kontakt && Izabrani(*grpPoslovniPartner).isEmpty())
        Odbij({});
    if (kontakt && cbAnalizaPoOrgJedinicamaKupca->isChecked())
        Odbij({});
    ParametriAnalizePoKupcima p = parametri();
    // The range is taken over only for a single document kind. In the other cases p keeps the
    // initial values of its fields, whatever the edit boxes hold.
    if (dokumenti->jedan()) {
        p.odBroja = CijeliBroj(edtOdBroja);
        p.doBroja = CijeliBroj(edtDoBroja);
    }
    // Stored before the query text is shown and the page printed, so zadnji holds the last
    // parameters that passed the checks.
    zadnji = p;
    PrikaziSql(UpitAnalizePoKupcima(p));
    IspisiAnalizuPoKupcima(veza(), this, p);
}

} // namespace sales::analize
