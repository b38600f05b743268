/*
 * Collects the filters of a turnover listing by customer and goods and hands them over as one
 * ParametriSpecifikacije. The customer list drives a second list with that customer's units, which
 * napuniKontakte reloads on a change of customer. Izvrsi gathers the input errors into one
 * message, and only when there are none fills the parameters, keeps them in zadnji, passes the SQL
 * text on for display and prints. An index of -1 in a list means that nothing is chosen, and both
 * the handlers and Izvrsi depend on that.
 */
#include "sales/analize/TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace sales::analize {

// The module name is passed empty, as the title is fixed to sales. The lists of units, partners
// and document kinds are set up here, before the handlers and Izvrsi can use them.
TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi::
    TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi(QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {},
                                  QStringLiteral("Prodaja - Specifikacija prometa po kupcima i robi"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi"));
    DodajPoslovnuJedinicu(tsOsnovno);
    // Refills the unit group with the sales units (Prodaja = 1) of the current organization only,
    // ordered by name.
    NapuniGrupu(
        *grpPoslovnaJedinica,
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
            reports::KljucSql(RadnaOrganizacijaID()) + QStringLiteral(" AND Prodaja = 1 ORDER BY Naziv"));
    // The group keeps no message of its own, since Izvrsi adds its own line about a missing unit
    // to the joint message.
    grpPoslovnaJedinica->poruka.clear();
    DodajRazdoblje(QStringLiteral("Period:"));
    grpPoslovniPartner = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        {},
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    // The extra widgets go into rows 1 to 4 of the group's own grid; the cast is unchecked and
    // needs that layout to be a grid.
    auto* pl = static_cast<QGridLayout*>(grpPoslovniPartner->gb->layout());
    rbPoslovniPartnerInterni =
        new QRadioButton(QStringLiteral("Interni poslovni partneri"), grpPoslovniPartner->gb);
    rbPoslovniPartnerVanjski =
        new QRadioButton(QStringLiteral("Vanjski poslovni partneri"), grpPoslovniPartner->gb);
    lePPKontaktiOrganizacijskaJedinica = new QComboBox(grpPoslovniPartner->gb);
    lePPKontaktiOrganizacijskaJedinica->setObjectName(QStringLiteral("lePPKontaktiOrganizacijskaJedinica"));
    cbAnalizaPoOrgJedinicamaKupca =
        new QCheckBox(QStringLiteral("Analiza po poslovnim jedinicama kupaca"), grpPoslovniPartner->gb);
    cbAnalizaPoOrgJedinicamaKupca->setObjectName(QStringLiteral("cbAnalizaPoOrgJedinicamaKupca"));
    pl->addWidget(rbPoslovniPartnerInterni, 1, 0, 1, 2);
    pl->addWidget(rbPoslovniPartnerVanjski, 2, 0, 1, 2);
    pl->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), grpPoslovniPartner->gb), 3, 1);
    pl->addWidget(lePPKontaktiOrganizacijskaJedinica, 3, 2);
    pl->addWidget(cbAnalizaPoOrgJedinicamaKupca, 4, 0, 1, 3);
    // The units of a customer make sense only with one customer, so the list stays disabled until
    // the button for one partner is clicked or a partner is picked.
    lePPKontaktiOrganizacijskaJedinica->setEnabled(false);
    // "Svi", internal or external customers: no customer, no customer unit, no analysis by units.
    for (QRadioButton* r : {grpPoslovniPartner->rbSve, rbPoslovniPartnerInterni, rbPoslovniPartnerVanjski})
        connect(r, &QRadioButton::clicked, this, [this] {
            Skip = true;
            // If a customer was chosen, this emits currentIndexChanged and napuniKontakte runs at
            // once. The handler enables the unit list only for an index of 0 or more, so the
            // disabling below stays in force.
            grpPoslovniPartner->le->setCurrentIndex(-1);
            lePPKontaktiOrganizacijskaJedinica->clear();
            lePPKontaktiOrganizacijskaJedinica->setEnabled(false);
            // setChecked does not emit clicked, so the handler of this box does not run here.
            cbAnalizaPoOrgJedinicamaKupca->setChecked(false);
            Skip = false;
        });
    connect(grpPoslovniPartner->rbJedna, &QRadioButton::clicked, this, [this] {
        lePPKontaktiOrganizacijskaJedinica->setEnabled(true);
        cbAnalizaPoOrgJedinicamaKupca->setEnabled(true);
    });
    // Covers a customer picked straight from the list, without a click on the radio button. On -1
    // the enabled state stays as it is, but the units are still reloaded, so that those of the
    // former customer disappear.
    connect(grpPoslovniPartner->le, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            lePPKontaktiOrganizacijskaJedinica->setEnabled(true);
        framework::Guard([this] { napuniKontakte(); });
    });
    // One chosen unit and the analysis by units exclude each other: switching the analysis on
    // drops the unit. The other order, a unit picked while the box is checked, is caught in
    // Izvrsi.
    connect(cbAnalizaPoOrgJedinicamaKupca, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            lePPKontaktiOrganizacijskaJedinica->setCurrentIndex(-1);
    });

    QGridLayout* v = Grupa(tsOsnovno, QStringLiteral("Vrsta dokumenta:"));
    rbDokumentUlazni = new QRadioButton(QStringLiteral("Ulazni"), this);
    rbDokumentIzlazni = new QRadioButton(QStringLiteral("Izlazni"), this);
    rbDokumentUlazni->setObjectName(QStringLiteral("rbDokumentUlazni"));
    rbDokumentIzlazni->setObjectName(QStringLiteral("rbDokumentIzlazni"));
    rbDokumentIzlazni->setChecked(true);
    cbDokumentiSudjelujuUFakturiranju =
        new QCheckBox(QStringLiteral("Dokumenti koji ulaze - sudjeluju u fakturiranju"), this);
    cbDokumentiSudjelujuUFakturiranju->setObjectName(QStringLiteral("cbDokumentiSudjelujuUFakturiranju"));
    // Right-to-left layout puts the caption to the left of the box.
    cbDokumentiSudjelujuUFakturiranju->setLayoutDirection(Qt::RightToLeft);
    cbDokumentiSudjelujuUFakturiranju->setChecked(true);
    v->addWidget(rbDokumentUlazni, 0, 0);
    v->addWidget(rbDokumentIzlazni, 0, 1);
    v->addWidget(cbDokumentiSudjelujuUFakturiranju, 1, 0, 1, 2);
    v->addWidget(new QLabel(QStringLiteral("(sudjeluju u generiranju računa po otpremnicama)"), this), 2, 0,
                 1, 2);

    QGridLayout* d = Grupa(tsOsnovno, QStringLiteral("Dokument:"));
    leFakturiranjeDokumenti = new QComboBox(this);
    leFakturiranjeDokumenti->setObjectName(QStringLiteral("leFakturiranjeDokumenti"));
    leFakturiranjeDokumenti->setMinimumWidth(260);
    // The document kinds are read once, while the dialog is built; a kind added later shows up in
    // a newly opened dialog. The inner join leaves out kinds without a matching class.
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(QStringLiteral(
        "SELECT FakturiranjeDokumenti.ID, FakturiranjeDokumenti.Naziv FROM FakturiranjeDokumenti "
        "JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
        "FakturiranjeDokumenti.KlasaID ORDER BY FakturiranjeDokumenti.Naziv"));
    q.Open();
    // The list shows Naziv and carries the ID as text in the item data, from where Izvrsi takes it
    // with currentData.
    for (q.First(); !q.Eof(); q.Next())
        leFakturiranjeDokumenti->addItem(
            q.FieldByName(QStringLiteral("Naziv")).AsString(),
            funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
    // Qt selects the first item added to an empty combo box; without this line the first document
    // kind would count as chosen.
    leFakturiranjeDokumenti->setCurrentIndex(-1);
    btnPomocDokument = new QPushButton(QStringLiteral("?"), this);
    btnPomocDokument->setObjectName(QStringLiteral("btnPomocDokument"));
    btnPomocDokument->setStyleSheet(QStringLiteral("font-weight: bold; color: blue"));
    btnPomocDokument->setFixedWidth(28);
    // An auto-default button can become the one that Enter presses in a dialog; the help button is
    // kept out of that.
    btnPomocDokument->setAutoDefault(false);
    connect(btnPomocDokument, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            QStringLiteral("Ako je izabran dokument onda se ne uzimaju u obzir uvjeti iz Vrsta dokumenta."));
    });
    d->addWidget(leFakturiranjeDokumenti, 0, 0);
    d->addWidget(btnPomocDokument, 0, 1);
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, false);

    QGridLayout* m = Grupa(Stranica(QStringLiteral("Dodatno")), QStringLiteral("Mogućnosti ispisa:"));
    cbIspisiOIBiAdresuPP = new QCheckBox(QStringLiteral("Ispiši OIB i adresu poslovnog partnera"), this);
    cbIspisiOIBiAdresuPP->setObjectName(QStringLiteral("cbIspisiOIBiAdresuPP"));
    cbIspisiOIBiAdresuPP->setChecked(true);
    m->addWidget(cbIspisiOIBiAdresuPP, 0, 0);
}

// Reloads the units of the chosen customer. The list is emptied first, so without a customer it
// stays empty and the units of the former one cannot be combined with the new one.
void TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi::napuniKontakte() {
    lePPKontaktiOrganizacijskaJedinica->clear();
    const QString partner = Izabrani(*grpPoslovniPartner);
    if (partner.isEmpty())
        return;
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
    // Undoes Qt's selection of the first item. Left at 0, Izvrsi would take the first unit as
    // chosen and narrow the listing to it.
    lePPKontaktiOrganizacijskaJedinica->setCurrentIndex(-1);
}

void TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi::pnlBottomDblClick() {
    reports::PrebaciPrikazUpita(*this);
}

// Adds a line to poruka for each failed check and refuses once, so the user sees the reasons
// together. With no partner and no classifiers picked, for example, the message has two lines
// under its heading.
void TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi::Izvrsi() {
    QString poruka;
    // The currency check of the period runs only when both dates are valid, and its outcome does
    // not go into poruka.
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull())
        poruka += QStringLiteral("\r\n- Neispravan od-do datuma.");
    else
        ProvjeriValutuRazdoblja();
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        poruka += QStringLiteral("\r\n- Izaberite poslovnu jedinicu");
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        poruka += QStringLiteral("\r\n- Izaberite klasifikatore.");
    const bool jedanKupac = grpPoslovniPartner->rbJedna->isChecked();
    if (jedanKupac && grpPoslovniPartner->le->currentIndex() < 0)
        poruka += QStringLiteral("\r\n- Izaberite poslovnog partnera.");
    // A unit counts as chosen by its index alone, whether or not the list is enabled; the next
    // check refuses one without a single customer.
    const bool kontakt = lePPKontaktiOrganizacijskaJedinica->currentIndex() >= 0;
    if (kontakt && !jedanKupac)
        poruka += QStringLiteral("\r\n- Izaberite poslovnog partnera za organizacijsku jedinicu.");
    // A listing cannot be limited to one unit and split by units at the same time.
    if (kontakt && cbAnalizaPoOrgJedinicamaKupca->isChecked())
        poruka +=
            QStringLiteral("\r\n- Ako je izabrana poslovna jedinica poslovnog partnera tada ne može biti "
                           "označeno \"Analiza po poslovnim jedinicama kupca\".");
    // Nothing returns after this call, so the code below relies on Odbij to end the run.
    if (!poruka.isEmpty())
        Odbij(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") + poruka);
    ParametriSpecifikacije p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    // Only internal (1) and external (2) have a code of their own. One chosen customer gives 0,
    // like "Svi", and is told apart by PoslovniPartnerID.
    p.vrstaPartnera = rbPoslovniPartnerInterni->isChecked()   ? 1
                      : rbPoslovniPartnerVanjski->isChecked() ? 2
                                                              : 0;
    p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
    p.PoslovniPartner = NazivIzabranog(*grpPoslovniPartner);
    // The unit goes along only with its customer; otherwise KontaktID and Kontakt keep their
    // initial values.
    if (kontakt && jedanKupac) {
        p.KontaktID = lePPKontaktiOrganizacijskaJedinica->currentData().toString();
        p.Kontakt = lePPKontaktiOrganizacijskaJedinica->currentText();
    }
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
    }
    // The direction and the invoicing flag below are passed even when a document kind is chosen.
    // The help text says the kind outranks them, but that precedence is not applied here.
    if (leFakturiranjeDokumenti->currentIndex() >= 0) {
        p.DokumentID = leFakturiranjeDokumenti->currentData().toString();
        p.Dokument = leFakturiranjeDokumenti->currentText();
    }
    // A single flag holds the direction: false stands for outgoing documents, the default.
    p.ulazni = rbDokumentUlazni->isChecked();
    p.sudjelujuUFakturiranju = cbDokumentiSudjelujuUFakturiranju->isChecked();
    p.poJedinicamaKupca = cbAnalizaPoOrgJedinicamaKupca->isChecked();
    p.ispisiOIBiAdresu = cbIspisiOIBiAdresuPP->isChecked();
    // Set only after the checks have passed, so a refused run keeps the parameters of the run
    // before it.
    zadnji = p;
    PrikaziSql(UpitSpecifikacijePrometa(p));
    IspisiSpecifikacijuPrometa(veza(), this, p);
}

} // namespace sales::analize
