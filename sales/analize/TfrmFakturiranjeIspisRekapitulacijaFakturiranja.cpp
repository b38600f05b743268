/*
 * The dialog collects the filters for the invoicing recapitulation, validates them together and
 * passes one parameter object to the query and the printout. Two sets of radio buttons decide
 * which groups are active: one picks the kind of business partner filter, the other invoices or
 * outgoing documents. izaberiVrstuPartnera and izaberiDokumente keep the groups in step with those
 * buttons, and Izvrsi relies on that state when it checks and reads them. Input errors are
 * gathered into a single message, and the parameters are built only when there are none.
 */
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaFakturiranja.h"

#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisRekapitulacijaFakturiranja::TfrmFakturiranjeIspisRekapitulacijaFakturiranja(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Rekapitulacija fakturiranja"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisRekapitulacijaFakturiranja"));
    QGridLayout* vrsta = Grupa(tsOsnovno, QStringLiteral("Poslovni partneri:"));
    rbPoslovniPartner = new QRadioButton(QStringLiteral("Poslovni partner:"), this);
    rbGrupaPoslovnihPartnera = new QRadioButton(QStringLiteral("Grupa poslovnih partnera:"), this);
    rbPoslovniPartnerKontakt = new QRadioButton(QStringLiteral("Poslovna jedinica:"), this);
    rbPoslovniPartner->setObjectName(QStringLiteral("rbPoslovniPartner"));
    rbGrupaPoslovnihPartnera->setObjectName(QStringLiteral("rbGrupaPoslovnihPartnera"));
    rbPoslovniPartnerKontakt->setObjectName(QStringLiteral("rbPoslovniPartnerKontakt"));
    vrsta->addWidget(rbPoslovniPartner, 0, 0);
    vrsta->addWidget(rbGrupaPoslovnihPartnera, 0, 1);
    vrsta->addWidget(rbPoslovniPartnerKontakt, 0, 2);
    // The lists share one column layout of ID, Oznaka and Naziv. A table without a code supplies
    // NULL AS Oznaka, and a differently named column is aliased, as Naziv1 is here.
    grpPoslovniPartner = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("- Nije izabran poslovni partner."),
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    grpGrupa = DodajGrupu(
        tsOsnovno, QStringLiteral("Grupa poslovnih partnera:"), QStringLiteral("Sve grupe"),
        QStringLiteral(
            "SELECT ID, NULL AS Oznaka, Naziv FROM GrupePoslovnihPartneraZaglavlja ORDER BY Naziv"),
        QStringLiteral("- Nije izabrana grupa poslovnih partnera."),
        {QStringLiteral("rbGrupaSve"), QStringLiteral("rbGrupaJedna"),
         QStringLiteral("leGrupaPoslovnihPartnera"), QStringLiteral("lbGrupaPoslovnihPartnera"),
         QStringLiteral("qGrupePoslovnihPartnera")});
    // The list holds the contacts of all partners and is not narrowed by the partner chosen above.
    // The two are not meant to be combined, since izaberiVrstuPartnera leaves only one of the
    // groups enabled.
    grpKontakt = DodajGrupu(
        tsOsnovno, QStringLiteral("Kontakt poslovnog partnera:"), QStringLiteral("Sve"),
        QStringLiteral(
            "SELECT k.ID, k.OrganizacijskaJedinica AS Oznaka, k.ImeIPrezime AS Naziv FROM "
            "PoslovniPartneriKontakti k LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID ORDER "
            "BY k.ImeIPrezime"),
        QStringLiteral("- Nije izabran kontakt za poslovnog partnera."),
        {QStringLiteral("rbKontaktSvi"), QStringLiteral("rbKontaktJedan"),
         QStringLiteral("lePoslovniPartnerKontakt"), QStringLiteral("lbPoslovniPartnerKontakt"),
         QStringLiteral("qPoslovniPartnerKontakti")});
    // The clicked signal comes from the user and not from setChecked, so code that changes these
    // buttons must call izaberiVrstuPartnera itself, as PostaviZadano does.
    for (QRadioButton* rb : {rbPoslovniPartner, rbGrupaPoslovnihPartnera, rbPoslovniPartnerKontakt})
        connect(rb, &QRadioButton::clicked, this, [this] { izaberiVrstuPartnera(); });
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    QGridLayout* b = Grupa(tsOsnovno, QStringLiteral("Broj dokumenta:"));
    // The fields have no validator, so any text can be entered; Izvrsi turns it into numbers.
    edtOdBroja = new QLineEdit(this);
    edtDoBroja = new QLineEdit(this);
    edtOdBroja->setObjectName(QStringLiteral("edtOdBroja"));
    edtDoBroja->setObjectName(QStringLiteral("edtDoBroja"));
    edtOdBroja->setAlignment(Qt::AlignRight);
    edtDoBroja->setAlignment(Qt::AlignRight);
    b->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 0, 0);
    b->addWidget(edtOdBroja, 0, 1);
    b->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 0, 2);
    b->addWidget(edtDoBroja, 0, 3);
    QGridLayout* d = Grupa(tsOsnovno, QStringLiteral("Dokumenti:"));
    rbDokumentiRacuni = new QRadioButton(QStringLiteral("Računi"), this);
    rbDokumentiIzlazni = new QRadioButton(QStringLiteral("Izlazni dokumenti"), this);
    rbDokumentiRacuni->setObjectName(QStringLiteral("rbDokumentiRacuni"));
    rbDokumentiIzlazni->setObjectName(QStringLiteral("rbDokumentiIzlazni"));
    d->addWidget(rbDokumentiRacuni, 0, 0);
    d->addWidget(rbDokumentiIzlazni, 0, 1);
    // Invoices are recognised by the name of their document class, so renaming one of these two
    // classes in the database would empty this list of its documents. The outgoing documents below
    // go by the flag Izlazni instead, and a document kind that meets both tests appears in both
    // lists.
    grpRacuni = DodajGrupu(
        tsOsnovno, QStringLiteral("Računi:"), QStringLiteral("Svi računi"),
        QStringLiteral(
            "SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski "
            "računi') ORDER BY d.Naziv"),
        QStringLiteral("- Morate izabrati dokument račun."),
        {QStringLiteral("rbRacuniSvi"), QStringLiteral("rbRacuniJedan"),
         QStringLiteral("leFakturiranjeDokumentiRacuni"), QStringLiteral("lbFakturiranjeDokumentiRacuni"),
         QStringLiteral("qFakturiranjeDokumentiRacuni")});
    grpIzlazni = DodajGrupu(
        tsOsnovno, QStringLiteral("Izlazni dokumenti:"), QStringLiteral("Svi izlazni dokumenti"),
        QStringLiteral(
            "SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeDokumenti WHERE Izlazni = 1 ORDER BY Naziv"),
        QStringLiteral("- Morate izabrati izlazni dokument."),
        {QStringLiteral("rbIzlazniSvi"), QStringLiteral("rbIzlazniJedan"),
         QStringLiteral("leFakturiranjeDokumentiIzlazni"), QStringLiteral("lbFakturiranjeDokumentiIzlazni"),
         QStringLiteral("qFakturiranjeDokumentiIzlazni")});
    for (QRadioButton* rb : {rbDokumentiRacuni, rbDokumentiIzlazni})
        connect(rb, &QRadioButton::clicked, this, [this] { izaberiDokumente(); });
    QWidget* dodatno = Stranica(QStringLiteral("Dodatno"));
    QGridLayout* por = Grupa(dodatno, QStringLiteral("Poredak:"));
    // The position of a label is its meaning: Izvrsi maps the same index to a PoredakFakturiranja
    // value through a second array. A new or moved entry must be changed in both places.
    const char* poretci[5] = {"Po datumu dokumenta", "Po datumu valute", "Po poslovnom partneru",
                              "Po rednom broju", "Po fiskalnom broju"};
    for (int i = 0; i < 5; ++i) {
        rbPoredak[i] = new QRadioButton(QString::fromUtf8(poretci[i]), this);
        por->addWidget(rbPoredak[i], i, 0);
    }
    // The default order is set once here. PostaviZadano leaves the order and the payment boxes
    // alone, so restoring the defaults keeps what the user chose for them.
    rbPoredak[4]->setChecked(true);
    QGridLayout* pl =
        Grupa(dodatno, QStringLiteral("Analiza po načinu plaćanja kod računa za krajnju potrošnju :"));
    // The lambda captures the layout by reference and is used only inside the constructor. Its
    // last argument is the grid row, so two boxes must not share a number.
    const auto okvir = [&](const char* ime, const QString& natpis, int red) {
        auto* c = new QCheckBox(natpis, this);
        c->setObjectName(QLatin1String(ime));
        pl->addWidget(c, red, 0);
        return c;
    };
    // The five payment boxes are independent check boxes, so several can be on at once; they start
    // unchecked.
    cbNacinPlacanjaTransakcijski =
        okvir("cbNacinPlacanjaTransakcijski",
              QStringLiteral("Prikaži samo račune koji imaju način plaćanja transakcijski"), 0);
    cbNacinPlacanjaGotovina =
        okvir("cbNacinPlacanjaGotovina",
              QStringLiteral("Prikaži samo račune koji imaju način plaćanja gotovina"), 1);
    cbNacinPlacanjaKartice = okvir(
        "cbNacinPlacanjaKartice", QStringLiteral("Prikaži samo račune koji imaju način plaćanja kartice"), 2);
    cbNacinPlacanjaKredit = okvir("cbNacinPlacanjaKredit",
                                  QStringLiteral("Prikaži samo račune koji imaju način plaćanja kredit"), 3);
    cbNacinPlacanjaOstalo = okvir("cbNacinPlacanjaOstalo",
                                  QStringLiteral("Prikaži samo račune koji imaju način plaćanja ostalo"), 4);
}

// Makes the chosen kind of partner filter the only one that can hold a value. All three groups are
// reset to "all" and only the one whose button is checked is enabled. Izvrsi reads all three
// without looking at the kind, so a partner left selected after a switch to groups would still
// narrow the report. Clicking the button that is already checked also clears its selection.
void TfrmFakturiranjeIspisRekapitulacijaFakturiranja::izaberiVrstuPartnera() {
    const std::pair<QRadioButton*, reports::GrupaFiltera*> vrste[] = {{rbPoslovniPartner, grpPoslovniPartner},
                                                                      {rbGrupaPoslovnihPartnera, grpGrupa},
                                                                      {rbPoslovniPartnerKontakt, grpKontakt}};
    // Skip stays true just while the code itself changes the combos and buttons. An early return
    // between the two assignments would leave it set for the rest of the dialog's life.
    Skip = true;
    for (const auto& [rb, g] : vrste) {
        g->le->setCurrentIndex(-1);
        g->rbSve->setChecked(true);
        g->gb->setEnabled(rb->isChecked());
    }
    Skip = false;
}

// Unlike the partner groups, these keep their selection when disabled. That does no harm, because
// Izvrsi takes the document only from the group that matches the checked button and does not
// validate a disabled group.
void TfrmFakturiranjeIspisRekapitulacijaFakturiranja::izaberiDokumente() {
    grpRacuni->gb->setEnabled(rbDokumentiRacuni->isChecked());
    grpIzlazni->gb->setEnabled(rbDokumentiIzlazni->isChecked());
}

void TfrmFakturiranjeIspisRekapitulacijaFakturiranja::PostaviZadano() {
    // setChecked does not emit clicked, so both helper methods are called by hand, each after its
    // button is set, because they read the button's state.
    rbPoslovniPartner->setChecked(true);
    izaberiVrstuPartnera();
    rbDokumentiRacuni->setChecked(true);
    izaberiDokumente();
    // One unit is the default, but no unit is picked here. While the combo has no selection,
    // Izvrsi refuses to run.
    grpPoslovnaJedinica->rbJedna->setChecked(true);
    edtOdBroja->clear();
    edtDoBroja->clear();
}

void TfrmFakturiranjeIspisRekapitulacijaFakturiranja::Izvrsi() {
    // Numbers as whole numbers: a text that is none counts as 0.
    const int odBroja = edtOdBroja->text().trimmed().toInt();
    // Surrounding blanks are dropped, so " 12 " gives 12. A number too large for int also gives 0,
    // because toInt returns 0 on failure.
    const int doBroja = edtDoBroja->text().trimmed().toInt();
    // The parsed values are written back, so while the error message is open the fields show the
    // numbers that were really checked; an empty field shows 0.
    edtOdBroja->setText(QString::number(odBroja));
    edtDoBroja->setText(QString::number(doBroja));
    // The destructor empties both fields however the method is left, after a printout as well as
    // after a refusal by exception. The values in use are already in odBroja and doBroja, so
    // clearing the fields does not affect the report. The range must be typed again for the next
    // run.
    struct Isprazni {
        QLineEdit *a, *b;
        ~Isprazni() {
            a->clear();
            b->clear();
        }
    } isprazni{edtOdBroja, edtDoBroja};
    QStringList greske;
    QWidget* fokus = nullptr;
    // The validity of the text and an empty date are tested separately, since either one makes the
    // period unusable. The error is only noted here, so the remaining checks still run and the
    // user sees all of the collected problems at once.
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull()) {
        greske << QStringLiteral("- Neispravno upisani datumi.");
        fokus = dtpOdDatuma;
    } else {
        // Called only when both dates are usable, because it checks the period they form.
        ProvjeriValutuRazdoblja();
    }
    // From here on the document group is chosen by the button alone; the other group may still
    // hold an old selection, which is not used.
    reports::GrupaFiltera* dokumenti = rbDokumentiRacuni->isChecked() ? grpRacuni : grpIzlazni;
    const bool jedan = dokumenti->rbJedna->isChecked();
    // The number range counts only for a single document kind. From 5 to 5 is accepted, from 5 to
    // 3 is refused, and so are two empty fields, because they were read as 0. With all kinds
    // chosen the numbers are not checked.
    if (jedan && (odBroja <= 0 || doBroja < odBroja)) {
        greske << QStringLiteral("- Neispravan upis Od broja - Do broja");
        if (!fokus)
            fokus = edtOdBroja;
    }
    // A group is at fault only when it asks for one entry, has none selected and is enabled; the
    // inactive partner and document groups are passed over. The unit has its own text here, while
    // the other groups bring the message they were created with. No focus is set in this loop, so
    // fokus stays null when a missing choice is the only error.
    for (reports::GrupaFiltera* g :
         {grpPoslovnaJedinica, grpPoslovniPartner, grpKontakt, grpGrupa, grpRacuni, grpIzlazni}) {
        if (g->rbJedna->isChecked() && g->le->currentIndex() < 0 && g->gb->isEnabled())
            greske << (g == grpPoslovnaJedinica ? QStringLiteral("- Nije izabrana poslovna jedinica.")
                                                : g->poruka);
    }
    if (!greske.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Neispravno upisani podaci za izvješće:\r\n\r\n") +
                               greske.join(QStringLiteral("\r\n")));
        // The text is empty because the full list has just been shown. Nothing below tests greske
        // again, so the run must end here.
        Odbij({}, fokus);
    }
    ParametriRekapitulacijeFakturiranja p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    // At most one of the partner, group and contact filters holds a choice, thanks to
    // izaberiVrstuPartnera, so all three can be copied without a test.
    p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
    p.GrupaID = Izabrani(*grpGrupa);
    p.Grupa = NazivIzabranog(*grpGrupa);
    p.KontaktID = Izabrani(*grpKontakt);
    p.Kontakt = NazivIzabranog(*grpKontakt);
    const bool racuni = rbDokumentiRacuni->isChecked();
    // Two choices give four cases. Invoices with one kind selected become JedanRacun, and outgoing
    // documents with "all" selected become SviIzlazni.
    p.dokumenti = racuni ? (jedan ? DokumentiFakturiranja::JedanRacun : DokumentiFakturiranja::SviRacuni)
                         : (jedan ? DokumentiFakturiranja::JedanIzlazni : DokumentiFakturiranja::SviIzlazni);
    p.DokumentID = Izabrani(*dokumenti);
    p.Dokument = NazivIzabranog(*dokumenti);
    // Tells whether the two numbers below apply. They are copied in any case and may be 0 or
    // reversed when all document kinds are chosen, so they must not be used without this flag.
    p.brojevi = jedan;
    p.odBroja = odBroja;
    p.doBroja = doBroja;
    p.transakcijski = cbNacinPlacanjaTransakcijski->isChecked();
    p.gotovina = cbNacinPlacanjaGotovina->isChecked();
    p.kartice = cbNacinPlacanjaKartice->isChecked();
    p.kredit = cbNacinPlacanjaKredit->isChecked();
    p.ostalo = cbNacinPlacanjaOstalo->isChecked();
    // Same order as the labels in the constructor: index 4, the default there, gives FiskalniBroj.
    const PoredakFakturiranja poretci[5] = {
        PoredakFakturiranja::DatumDokumenta, PoredakFakturiranja::DatumValute,
        PoredakFakturiranja::PoslovniPartner, PoredakFakturiranja::RedniBroj,
        PoredakFakturiranja::FiskalniBroj};
    // The buttons exclude one another, so at most one matches. If none did, p.poredak would keep
    // its default.
    for (int i = 0; i < 5; ++i)
        if (rbPoredak[i]->isChecked())
            p.poredak = poretci[i];
    // Stored before the query is built, so zadnji holds the accepted selection even if the query
    // or the printout fails.
    zadnji = p;
    PrikaziSql(UpitRekapitulacijeFakturiranja(p));
    IspisiRekapitulacijuFakturiranja(veza(), this, p);
}

} // namespace sales::analize
