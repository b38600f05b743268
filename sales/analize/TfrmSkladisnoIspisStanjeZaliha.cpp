/*
 * Builds a dialog that gathers the conditions of a stock report, then runs the report as one of
 * three outputs, with an optional text file after it. The constructor creates the controls page by
 * page, and PostaviZadano sets their defaults from the module name, the user's rights and the
 * chosen unit. Izvrsi checks the controls, has parametri() pack them into one ParametriStanja and
 * passes that structure to the query builder, the output and the export. Skip marks changes of a
 * combo box made by code, and bezNabavnih_ carries a missing right to purchase prices from
 * PostaviZadano to PostaviOsnovu and Izvrsi.
 */
#include "sales/analize/TfrmSkladisnoIspisStanjeZaliha.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/Tablice.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/IspisStanjaZaliha.h"
#include "shell/CommonSql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

namespace {

// The button group makes the buttons exclusive among themselves. An empty text is used for a
// button that stands beside a combo box and means "the one chosen there".
QRadioButton* radio(QGridLayout* g, QWidget* w, const QString& t, int r, int c, QButtonGroup* grupa) {
    auto* b = new QRadioButton(t, w);
    g->addWidget(b, r, c);
    grupa->addButton(b);
    return b;
}

// Starts unticked unless the caller passes true, so the default state of an option is set where it
// is built.
QCheckBox* kvacica(QGridLayout* g, QWidget* w, const QString& t, int r, int c, bool ukljucena = false) {
    auto* b = new QCheckBox(t, w);
    b->setChecked(ukljucena);
    g->addWidget(b, r, c);
    return b;
}

} // namespace

// The order of the page builders matters: izgradiPodjelu connects the two exclusion boxes that
// izgradiDodatno creates. The unit's signals are connected last, because their handlers touch the
// grouping boxes and the export file name from several pages.
TfrmSkladisnoIspisStanjeZaliha::TfrmSkladisnoIspisStanjeZaliha(QWidget* owner, ado::TADOConnection& conn,
                                                               const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Stanje zaliha"),
                                  QStringLiteral("DJGTPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmSkladisnoIspisStanjeZaliha"));
    izgradiOsnovno();
    izgradiDodatno();
    izgradiPodjelu();
    izgradiStatuse();
    izgradiPostavkeIspisa();
    izgradiIzvoz();
    izgradiKomisiju();

    // Choosing a unit: no grouping by unit, the export file named after it, the basis by its flags.
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means the combo box was cleared, not that a unit was chosen, and Skip marks a
        // change made by code. In both cases the grouping, file name and price basis stay as they
        // are.
        if (i >= 0 && !Skip)
            framework::Guard([this] { promjenaJedinice(false); });
    });
    // Going back to all units makes the two grouping boxes available again but does not restore
    // ticks that promjenaJedinice removed. The file name is emptied because it was built from the
    // unit's code, and Izvrsi refuses an export without a unit.
    connect(grpPoslovnaJedinica->rbSve, &QRadioButton::clicked, this, [this] {
        cbGrupirajPoPJ->setEnabled(true);
        cbZbrojiPoArtiklima->setEnabled(true);
        edtDatotekaNaziv->clear();
    });
}

// The first page: the unit, the period, the classifiers, the kind of output and the price basis.
void TfrmSkladisnoIspisStanjeZaliha::izgradiOsnovno() {
    const QString ro = reports::KljucSql(RadnaOrganizacijaID());
    DodajPoslovnuJedinicu(tsOsnovno);
    // DodajPoslovnuJedinicu must have run first, and the layout of its box has to be a
    // QGridLayout, since the cast does not check it. The two grouping boxes join that same box.
    auto* pjGrid = static_cast<QGridLayout*>(grpPoslovnaJedinica->gb->layout());
    cbGrupirajPoPJ = kvacica(pjGrid, this, QStringLiteral("Grupiraj po poslovnim jedinicama"), 1, 0);
    cbZbrojiPoArtiklima = kvacica(pjGrid, this, QStringLiteral("Zbroji po artiklima"), 1, 2);
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setChecked(true);
    // The box is placed under the dates in their own grid, found through the parent of
    // dtpOdDatuma, so DodajRazdoblje has to come before this.
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);

    QGridLayout* k = Grupa(tsOsnovno, QStringLiteral("Klasifikatori:"));
    auto* gk = new QButtonGroup(this);
    rbSviKlasifikatori = radio(k, this, QStringLiteral("Svi"), 0, 0, gk);
    rbOdDoKlasifikatora = radio(k, this, QString(), 0, 1, gk);
    rbSviKlasifikatori->setChecked(true);
    leOdKlasifikatora = new QComboBox(this);
    leDoKlasifikatora = new QComboBox(this);
    // Both combo boxes are filled by the same ordered query, so an index stands for the same
    // classifier in each; the handler below relies on that when it copies an index across. Rows
    // without a code are left out because the code, stored as the item's data, is the bound of the
    // range.
    for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora}) {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(
            QStringLiteral("SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE Oznaka IS NOT NULL "
                           "ORDER BY Oznaka"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            c->addItem(q.FieldByName(QStringLiteral("Oznaka")).AsString() + QStringLiteral(" - ") +
                           q.FieldByName(QStringLiteral("Naziv")).AsString(),
                       q.FieldByName(QStringLiteral("Oznaka")).AsString());
        // Adding the first item to an empty combo box selects it. The reset restores "nothing
        // chosen", the state that Izvrsi tests for with an index below 0.
        c->setCurrentIndex(-1);
    }
    k->addWidget(new QLabel(QStringLiteral("Od:"), this), 0, 2);
    k->addWidget(leOdKlasifikatora, 0, 3);
    k->addWidget(new QLabel(QStringLiteral("Do:"), this), 1, 2);
    k->addWidget(leDoKlasifikatora, 1, 3);
    cbGrupirajPoKlasifikatoru = kvacica(k, this, QStringLiteral("Grupiraj po klasifikatoru"), 2, 0, true);
    // The classifier range: a from-code positions the to-code on the same one.
    connect(leOdKlasifikatora, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The reset by "Svi" also arrives here, with -1, and must not switch the choice back to
        // the range.
        if (i >= 0) {
            // Picking the item at index 4 gives the range 4 to 4, which the user can then widen at
            // the upper end. Changing the lower bound later moves the upper one again.
            leDoKlasifikatora->setCurrentIndex(i);
            rbOdDoKlasifikatora->setChecked(true);
        }
    });
    // The signal activated comes from the user alone, so the upper bound set by code, in the
    // handler above or in the reset below, does not count as a choice.
    connect(leDoKlasifikatora, &QComboBox::activated, this,
            [this] { rbOdDoKlasifikatora->setChecked(true); });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    });

    QGridLayout* vi = Grupa(tsOsnovno, QStringLiteral("Vrsta ispisa:"));
    auto* gvi = new QButtonGroup(this);
    rbVrstaIspisaHTML = radio(vi, this, QStringLiteral("Prikaži pregled na monitor"), 0, 0, gvi);
    rbVrstaIspisaTXT = radio(vi, this, QStringLiteral("Ispiši na POS pisač"), 0, 1, gvi);
    rbVrstaIspisaHTML->setChecked(true);

    QGroupBox* gbCijena = nullptr;
    QGridLayout* ci = Grupa(tsOsnovno, QStringLiteral("Cijena:"), &gbCijena);
    auto* gci = new QButtonGroup(this);
    // The names stand in the order of the OsnovaCijene values, as the loop below gives name i to
    // button i.
    static const char* const imenaCijena[] = {"rbCijenaNabavna",
                                              "rbCijenaZadnjaNabavnaDoDatuma",
                                              "rbCijenaZadnjaNabavna",
                                              "rbCijenaKnjigovodstvenaProdajnaSPDV",
                                              "rbCijenaPlanska",
                                              "rbCijenaProdajnaBezPDV",
                                              "rbCijenaSPDViNabavnaZaRepromaterijale"};
    // Button i represents the value i of OsnovaCijene. Osnova() casts the index to the enumeration
    // and PostaviOsnovu() casts it back, so the order of the values, the names and the count of 7
    // have to change together.
    for (int i = 0; i < 7; ++i) {
        rbCijena[i] =
            radio(ci, this, reports::NatpisOsnove(static_cast<reports::OsnovaCijene>(i)), i, 0, gci);
        rbCijena[i]->setObjectName(QString::fromLatin1(imenaCijena[i]));
    }
    rbCijena[0]->setChecked(true);
    // The queries given to DodajGrupu here return ID, Oznaka and Naziv; NULL AS Oznaka keeps that
    // shape for a list shown without a code. The price lists are limited to the current
    // organisation.
    grpPlanskiCjenik =
        DodajGrupu(tsOsnovno, QStringLiteral("Planski cjenik:"), QStringLiteral("Jedinice"),
                   QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeUgovorniCjenikZaglavlja "
                                  "WHERE RadnaOrganizacijaID = ") +
                       ro + QStringLiteral(" ORDER BY Naziv"),
                   {},
                   {QStringLiteral("rbPlanskiCjenikJedinice"), QStringLiteral("rbPlanskiCjenikJedan"),
                    QStringLiteral("lePlanskiCjenik"), QStringLiteral("lbPlanskiCjenik"),
                    QStringLiteral("qPlanskiCjenik")});
    grpPlanskiCjenik->gb->setObjectName(QStringLiteral("labPlanskiCjenik"));
    // The price list can be changed only while the planned basis is chosen. It hangs on toggled,
    // not clicked, so a basis set by code through PostaviOsnovu enables or disables the box as
    // well.
    const auto planska = [this] {
        grpPlanskiCjenik->gb->setEnabled(Osnova() == reports::OsnovaCijene::Planska);
    };
    for (QRadioButton* r : rbCijena)
        connect(r, &QRadioButton::toggled, this, planska);
    // The first button was ticked before the signals were connected, so the starting state is set
    // by a direct call.
    planska();
}

// The page "Dodatno": stock conditions, documents, partners, numbers, supplier, extra analysis.
void TfrmSkladisnoIspisStanjeZaliha::izgradiDodatno() {
    QWidget* dodatno = Stranica(QStringLiteral("&Dodatno"));
    QGridLayout* st = Grupa(dodatno, QStringLiteral("Stanje:"));
    cbStanjeRazlicitoOd0 = kvacica(st, this, QStringLiteral("Samo sa stanjem različitim od 0"), 0, 0);
    cbStanjeIspod = kvacica(st, this, QStringLiteral("Samo sa stanjem"), 1, 0);
    cbStanjeOperator = new QComboBox(this);
    // These texts go unchanged into stanjeOperator of the parameters, so they must stay valid
    // comparison operators. The combo box is not editable, which keeps other text out.
    cbStanjeOperator->addItems({"<", ">", "=", "<=", ">=", "<>"});
    cbStanjeOperator->setCurrentIndex(0);
    edtStanjeIspod = new QLineEdit(QStringLiteral("0"), this);
    st->addWidget(cbStanjeOperator, 1, 1);
    st->addWidget(edtStanjeIspod, 1, 2);
    cbStanjeOperator->setEnabled(false);
    edtStanjeIspod->setEnabled(false);
    // The operator and the threshold follow the tick; the two setEnabled(false) calls above match
    // the box starting unticked.
    connect(cbStanjeIspod, &QCheckBox::toggled, this, [this](bool b) {
        cbStanjeOperator->setEnabled(b);
        edtStanjeIspod->setEnabled(b);
        if (b)
            edtStanjeIspod->setFocus();
    });
    cbStanjeManjeOdMinimalneKolicine =
        kvacica(st, this, QStringLiteral("Samo sa stanjem manjim od planske minimalne količine"), 2, 0);
    cbStanjeManjeOdOptimalneKolicine =
        kvacica(st, this, QStringLiteral("Samo sa stanjem manjim od planske optimalne količine"), 3, 0);
    cbNemaNabavneCijene = kvacica(st, this, QStringLiteral("Sa nabavnim cijenama = 0"), 4, 0);
    cbStavkeSaRazlikomNabava = kvacica(st, this, QStringLiteral("Samo stavke sa razlikom >"), 5, 0);
    edtRazlikaNabava = new QLineEdit(QStringLiteral("0"), this);
    st->addWidget(edtRazlikaNabava, 5, 1);
    // The difference filter belongs to the purchase price analysis and stays disabled until
    // cbAnalizaNabavnihCijena, created further down, is ticked.
    cbStavkeSaRazlikomNabava->setEnabled(false);
    edtRazlikaNabava->setEnabled(false);

    QGridLayout* dk = Grupa(dodatno, QStringLiteral("Dokumenti:"));
    auto* gdk = new QButtonGroup(this);
    rbSviDokumenti = radio(dk, this, QStringLiteral("Svi"), 0, 0, gdk);
    rbUlazniDokumenti = radio(dk, this, QStringLiteral("Ulazni"), 0, 1, gdk);
    rbIzlazniDokumenti = radio(dk, this, QStringLiteral("Izlazni"), 0, 2, gdk);
    rbJedanDokument = radio(dk, this, QString(), 1, 0, gdk);
    rbSviDokumenti->setChecked(true);
    leDokumenti = new QComboBox(this);
    dk->addWidget(leDokumenti, 1, 1, 1, 2);
    {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            leDokumenti->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                                 q.FieldByName(QStringLiteral("ID")).AsString());
        // Done before the signal is connected, so neither filling the list nor this reset reaches
        // the handler. That handler ends in PodesiMaxBroj, which works on the number fields
        // created later in this method.
        leDokumenti->setCurrentIndex(-1);
    }
    connect(leDokumenti, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Only a real choice switches to "one document".
        if (i >= 0 && !Skip)
            rbJedanDokument->setChecked(true);
        // Runs for a cleared index too: PodesiMaxBroj then empties the number range, so the
        // numbers of the former document do not remain.
        framework::Guard([this] { PodesiMaxBroj(); });
    });
    for (QRadioButton* r : {rbSviDokumenti, rbUlazniDokumenti, rbIzlazniDokumenti})
        connect(r, &QRadioButton::clicked, this, [this] {
            // The radio button has already changed when clicked arrives. Clearing the combo box
            // therefore makes PodesiMaxBroj find rbJedanDokument unticked, and it leaves the
            // number range empty.
            Skip = true;
            leDokumenti->setCurrentIndex(-1);
            Skip = false;
        });

    QGridLayout* pp = Grupa(dodatno, QStringLiteral("Poslovni partner (u dokumentima):"));
    auto* gpp = new QButtonGroup(this);
    rbPoslovniPartnerSvi = radio(pp, this, QStringLiteral("Svi"), 0, 0, gpp);
    rbPoslovniPartnerInterni = radio(pp, this, QStringLiteral("Interni poslovni partneri"), 0, 1, gpp);
    rbPoslovniPartnerVanjski = radio(pp, this, QStringLiteral("Vanjski poslovni partneri"), 0, 2, gpp);
    rbPoslovniPartnerJedan = radio(pp, this, QString(), 1, 0, gpp);
    rbPoslovniPartnerSvi->setChecked(true);
    lePoslovniPartner = new QComboBox(this);
    pp->addWidget(lePoslovniPartner, 1, 1, 1, 2);
    {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            lePoslovniPartner->addItem(q.FieldByName(QStringLiteral("Naziv1")).AsString(),
                                       q.FieldByName(QStringLiteral("ID")).AsString());
        lePoslovniPartner->setCurrentIndex(-1);
    }
    // Choosing a partner implies "one partner". The opposite does not hold: switching to another
    // option leaves the partner in the combo box, so the radio buttons decide whether it applies.
    connect(lePoslovniPartner, &QComboBox::activated, this,
            [this] { rbPoslovniPartnerJedan->setChecked(true); });

    QGridLayout* bd = Grupa(dodatno, QStringLiteral("Broj dokumenta:"));
    // PodesiMaxBroj fills this pair with 1 and the highest number found for the chosen document;
    // the user may then narrow the range.
    edtOdBroja = new QLineEdit(this);
    edtDoBroja = new QLineEdit(this);
    edtOdBroja->setAlignment(Qt::AlignRight);
    edtDoBroja->setAlignment(Qt::AlignRight);
    bd->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 0, 0);
    bd->addWidget(edtOdBroja, 0, 1);
    bd->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 0, 2);
    bd->addWidget(edtDoBroja, 0, 3);
    // This supplier is recorded on the goods item, whereas the partner above is the one named in
    // the documents. The two are separate conditions and can be combined.
    grpDobavljac = DodajGrupu(
        dodatno, QStringLiteral("Inicijalni dobavljač (označen uz robu/proizvod):"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("Nije izabran dobavljač."),
        {QStringLiteral("rbDobavljacSvi"), QStringLiteral("rbDobavljacJedan"), QStringLiteral("leDobavljac"),
         QStringLiteral("lbDobavljac"), QStringLiteral("qDobavljaci")});
    QGridLayout* da = Grupa(dodatno, QStringLiteral("Dodatna analiza:"));
    cbAnalizaNabavnihCijena =
        kvacica(da, this, QStringLiteral("Analiza nabavne cijene i nabavne cijene do datuma"), 0, 0);
    // Ticking the analysis also ticks the difference filter as its default, which the user can
    // take off again. Unticking it clears the filter, so a disabled box is not left ticked.
    connect(cbAnalizaNabavnihCijena, &QCheckBox::toggled, this, [this](bool b) {
        cbStavkeSaRazlikomNabava->setEnabled(b);
        cbStavkeSaRazlikomNabava->setChecked(b);
        edtRazlikaNabava->setEnabled(b);
    });
    QGridLayout* ik = Grupa(dodatno, QStringLiteral("Isključi dokumente iz dohvata podataka"));
    cbIskljuciInterneDokumente =
        kvacica(ik, this, QStringLiteral("Isključi interne prijenosnice i prijemne listove"), 0, 0);
    cbIskljuciDokumenteNarudzbenica =
        kvacica(ik, this, QStringLiteral("Isključi narudžbenice i storno narudžbenice"), 1, 0);
}

// The page "Podjela": the kinds of goods, the chemicals' register and the tax group.
void TfrmSkladisnoIspisStanjeZaliha::izgradiPodjelu() {
    QWidget* podjela = Stranica(QStringLiteral("&Podjela"));
    QGridLayout* vr = Grupa(podjela, QStringLiteral("Podjela artikala/robe:"));
    // The kinds fill rows of three, so index 4 lands in row 1, column 1. Kind 0 starts unticked
    // and the others ticked. The index is also the position in p.vrste, and cbIspisiOcevidnikClick
    // and Izvrsi address the kinds by the same numbers.
    for (int i = 0; i < reports::kVrsta; ++i) {
        cbVrsta[i] = kvacica(vr, this, QString::fromUtf8(reports::NatpisiVrsta()[i]), i / 3, i % 3, i != 0);
        // The flag of the kind gives the control its name; a kind without a flag is named
        // cbVrstaNeoznaceno.
        const QString zastavica = QString::fromLatin1(reports::ZastaviceVrsta()[i]);
        cbVrsta[i]->setObjectName(QStringLiteral("cbVrsta") +
                                  (zastavica.isEmpty() ? QStringLiteral("Neoznaceno") : zastavica));
    }
    QGridLayout* oc = Grupa(podjela, QStringLiteral("Zbirni očevidnik o opasnim kemikalijama:"));
    cbIspisiOcevidnik =
        kvacica(oc, this, QStringLiteral("Ispiši Zbirni očevidnik o opasnim kemikalijama"), 0, 0);
    dtpDatumIspunjavanjaOcevidnika = new framework::TKWDateEdit(this);
    oc->addWidget(new QLabel(QStringLiteral("Datum ispunjavanja Očevidnika:"), this), 1, 0);
    oc->addWidget(dtpDatumIspunjavanjaOcevidnika, 1, 1);
    // Uses boxes from izgradiDodatno, which must have run. The handler hangs on clicked, so ticks
    // set by code do not start it.
    for (QCheckBox* c : {cbIspisiOcevidnik, cbIskljuciInterneDokumente, cbIskljuciDokumenteNarudzbenica})
        connect(c, &QCheckBox::clicked, this, [this] { cbIspisiOcevidnikClick(); });
    grpPoreznaGrupa = DodajGrupu(
        podjela, QStringLiteral("Porezna grupa:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Naziv"),
        QStringLiteral("Nije izabrana porezna grupa."),
        {QStringLiteral("rbPoreznaGrupaSve"), QStringLiteral("rbPoreznaGrupaJedna"),
         QStringLiteral("lePoreznaGrupaNaziv"), QStringLiteral("lbPoreznaGrupa"),
         QStringLiteral("qPorezneGrupe")});
}

// The page of the documents' posting statuses.
void TfrmSkladisnoIspisStanjeZaliha::izgradiStatuse() {
    QWidget* statusi = Stranica(QStringLiteral("Statusi dokumenata"));
    QGridLayout* sg = Grupa(statusi, QStringLiteral("Uključi prikaz za ove statuse dokumenata:"));
    // Needs one name for each index below reports::kStatusa, in the order of NatpisiStatusa(),
    // because the loop reads both tables with the same index.
    static const char* const imenaStatusa[] = {"cbStatusNema",
                                               "cbStatusKnjizen",
                                               "cbStatusZakljucen",
                                               "cbStatusStorniran",
                                               "cbStatusRezerviran",
                                               "cbStatusFakturiran",
                                               "cbStatusProgramskiGeneriran",
                                               "cbStatusAutomatskiGeneriran",
                                               "cbStatusObradjen"};
    for (int i = 0; i < reports::kStatusa; ++i) {
        // The statuses start unticked, and box i becomes p.statusi[i] in parametri().
        cbStatus[i] = kvacica(sg, this, QString::fromUtf8(reports::NatpisiStatusa()[i]), i, 0);
        cbStatus[i]->setObjectName(QString::fromLatin1(imenaStatusa[i]));
    }
}

// The page of the print settings: order, direction, extra order and extra columns.
void TfrmSkladisnoIspisStanjeZaliha::izgradiPostavkeIspisa() {
    QWidget* postavke = Stranica(QStringLiteral("Postavke ispisa"));
    QGridLayout* po = Grupa(postavke, QStringLiteral("Poredak ispisa:"));
    // The captions, the names below and the PoredakStanja values share one order, since
    // parametri() casts the index of the ticked button. The first three sort by text and the other
    // six by quantity or amount; the test i >= 3 below depends on that split.
    static const char* const poreci[] = {
        "Po nazivu robe",      "Po oznaci robe",       "Po kataloškoj oznaci",
        "Po ulaznoj količini", "Po izlaznoj količini", "Po stanju",
        "Po dugovnom iznosu",  "Po potražnom iznosu",  "Po saldu"};
    auto* gpo = new QButtonGroup(this);
    static const char* const imenaPoretka[] = {
        "rbSortRobaNaziv",      "rbSortRobaOznaka",      "rbSortRobaKataloskaOznaka",
        "rbSortUlaznaKolicina", "rbSortIzlaznaKolicina", "rbSortStanje",
        "rbSortUlazniIznos",    "rbSortIzlazniIznos",    "rbSortSaldo"};
    for (int i = 0; i < 9; ++i) {
        rbSort[i] = radio(po, this, QString::fromUtf8(poreci[i]), i, 0, gpo);
        rbSort[i]->setObjectName(QString::fromLatin1(imenaPoretka[i]));
    }
    rbSort[0]->setChecked(true);
    QGridLayout* di = Grupa(postavke, QStringLiteral("Direkcija ispisa:"));
    auto* gdi = new QButtonGroup(this);
    rbSortDirekcijaRastuca = radio(di, this, QStringLiteral("Rastuća     (A-Z ... 1-9)"), 0, 0, gdi);
    rbSortDirekacijaOpadajuca = radio(di, this, QStringLiteral("Opadajuća (Z-A ... 9-1)"), 1, 0, gdi);
    rbSortDirekcijaRastuca->setChecked(true);
    QGroupBox* gbDodatni = nullptr;
    QGridLayout* dp = Grupa(postavke, QStringLiteral("Dodatni poredak (količine i iznosi):"), &gbDodatni);
    gbDodatniPoredak = gbDodatni;
    auto* gdp = new QButtonGroup(this);
    rbSortDodatniNaziv = radio(dp, this, QStringLiteral("Po nazivu robe"), 0, 0, gdp);
    rbSortDodatniOznaka = radio(dp, this, QStringLiteral("Po oznaci robe"), 1, 0, gdp);
    rbSortDodatniKataloskaOznaka = radio(dp, this, QStringLiteral("Po kataloškoj oznaci"), 2, 0, gdp);
    rbSortDodatniNaziv->setChecked(true);
    // Matches the order by name ticked above. The handler that shows and hides the box is
    // connected only afterwards, so the starting state is set here.
    gbDodatniPoredak->setVisible(false);
    for (int i = 0; i < 9; ++i)
        connect(rbSort[i], &QRadioButton::toggled, this, [this, i](bool b) {
            // Both the button going off and the one going on report here, each with its own i.
            // Only the one going on may decide: after a change from 5 to 1 the box is hidden,
            // because 1 is a text order.
            if (b)
                gbDodatniPoredak->setVisible(i >= 3);
        });
    QGridLayout* ui = Grupa(postavke, QStringLiteral("U ispis uključi:"));
    // These two are independent check boxes, so both extra columns can be included at once.
    rbIspisiKolonuKataloskaOznaka = kvacica(ui, this, QStringLiteral("Kataloška oznaka"), 0, 0);
    rbIspisiKolonuBarCode = kvacica(ui, this, QStringLiteral("Bar kod"), 1, 0);
}

// The page of the export to a text file.
void TfrmSkladisnoIspisStanjeZaliha::izgradiIzvoz() {
    QWidget* izvoz = Stranica(QStringLiteral("Izvoz podataka"));
    QGridLayout* iz = Grupa(izvoz, QStringLiteral("Izvoz u txt datoteku:"));
    cbIzvoz = kvacica(iz, this, QStringLiteral("Napravi export u txt datoteku"), 0, 0);
    cbSamoSaCijenom0 = kvacica(iz, this, QStringLiteral("Samo sa cijenom = 0"), 1, 0);
    QGridLayout* lo = Grupa(izvoz, QStringLiteral("Lokacija izvoza:"));
    auto* glo = new QButtonGroup(this);
    // Neither location is ticked here; PostaviZadano ticks the disk.
    rbLokacijaDisk = radio(lo, this, QStringLiteral("Disk"), 0, 0, glo);
    rbLokacijaFTP = radio(lo, this, QStringLiteral("FTP"), 0, 1, glo);
    edtLokacija = new QLineEdit(this);
    edtDatotekaNaziv = new QLineEdit(this);
    edtDatotekaEXT = new QLineEdit(QStringLiteral("txt"), this);
    // The extension is fixed; Izvrsi appends it to the file name after a dot.
    edtDatotekaEXT->setReadOnly(true);
    lo->addWidget(edtLokacija, 1, 0, 1, 3);
    lo->addWidget(edtDatotekaNaziv, 2, 0, 1, 2);
    lo->addWidget(edtDatotekaEXT, 2, 2);
}

// The page of the warehouses by kind.
void TfrmSkladisnoIspisStanjeZaliha::izgradiKomisiju() {
    QWidget* komisija = Stranica(QStringLiteral("Komisija"));
    QGridLayout* ko = Grupa(komisija, QStringLiteral("Poslovne jedinice:"));
    // The three kinds of warehouse start ticked, and parametri() passes them on one by one.
    cbGlavnoSkladiste = kvacica(ko, this, QStringLiteral("Glavno skladište"), 0, 0, true);
    cbKomisionaSkladista = kvacica(ko, this, QStringLiteral("Komisiona skladišta"), 1, 0, true);
    cbNeoznacenaSkladista = kvacica(ko, this, QStringLiteral("Neoznačeno"), 2, 0, true);
}

// Turns the ticked button back into the enumeration by its index. The purchase price is the answer
// should no button be ticked.
reports::OsnovaCijene TfrmSkladisnoIspisStanjeZaliha::Osnova() const {
    for (int i = 0; i < 7; ++i)
        if (rbCijena[i]->isChecked())
            return static_cast<reports::OsnovaCijene>(i);
    return reports::OsnovaCijene::Nabavna;
}

// The defaults and a change of unit set the basis through this method, so that the user's right is
// applied in one place. bezNabavnih_ must be read before the call. The replacement works only as
// long as KnjigovodstvenaSPDV itself is a basis that shows no purchase prices.
void TfrmSkladisnoIspisStanjeZaliha::PostaviOsnovu(reports::OsnovaCijene o) {
    // A user without the purchase-price insight never has a basis that shows them.
    if (bezNabavnih_ && reports::PokazujeNabavneCijene(o))
        o = reports::OsnovaCijene::KnjigovodstvenaSPDV;
    rbCijena[static_cast<int>(o)]->setChecked(true);
}

// Runs when a unit is chosen, with zadana false, and from PostaviZadano, with zadana true. The
// argument changes two things: the basis used for a unit without price flags, and whether the
// document number range is looked up again.
void TfrmSkladisnoIspisStanjeZaliha::promjenaJedinice(bool zadana) {
    const QString pj = Izabrani(*grpPoslovnaJedinica);
    // The ticks are removed before the boxes are disabled, because parametri() reads a disabled
    // box like any other and would still group by unit.
    cbGrupirajPoPJ->setChecked(false);
    cbZbrojiPoArtiklima->setChecked(false);
    cbGrupirajPoPJ->setEnabled(pj.isEmpty());
    cbZbrojiPoArtiklima->setEnabled(pj.isEmpty());
    const QString oznaka = OznakaIzabranog(*grpPoslovnaJedinica);
    // A unit with the code 12 gives the file name OSNOVNA_12. Without a code the field is left
    // empty, and Izvrsi then writes no export.
    edtDatotekaNaziv->setText(oznaka.isEmpty() ? QString() : QStringLiteral("OSNOVNA_") + oznaka);
    // The name with a letter outside Latin-1 needs QStringLiteral; as a QLatin1String its bytes
    // would be read as other characters and the comparison would fail. A module named in neither
    // branch keeps the basis it has.
    if (FModul == QStringLiteral("Skladišno poslovanje") || FModul == QLatin1String("Proizvodnja")) {
        PostaviOsnovu(reports::OsnovaCijene::Nabavna);
    } else if (FModul == QLatin1String("Prodaja") || FModul == QLatin1String("Nabava") ||
               FModul == QLatin1String("POS blagajna")) {
        // The unit's two price flags (kwbit, empty as unset).
        int zastavice = 0;
        // One query brings both flags in a single number: the price with tax counts 2 and the
        // purchase price 1. So 3 means both are set, 2 only the first, 1 only the second and 0
        // neither, with an unset flag read as 0.
        if (!pj.isEmpty())
            zastavice = veza()
                            .ExecuteScalar(QStringLiteral("SELECT isnull(PoCijeniSaPDVom, 0) * 2 + "
                                                          "isnull(PoNabavnojCijeni, 0) FROM "
                                                          "FakturiranjePoslovneJedinice WHERE ID = ") +
                                           reports::KljucSql(pj))
                            .toInt();
        const bool sPDV = (zastavice & 2) != 0, nab = (zastavice & 1) != 0;
        // Traced by the number: 3 gives SPDViNabavnaZaRepromaterijale, 1 gives ZadnjaNabavna and 2
        // gives KnjigovodstvenaSPDV. For 0 the basis is KnjigovodstvenaSPDV while the defaults are
        // being set and ProdajnaBezPDV when the user picks the unit.
        reports::OsnovaCijene o = sPDV && nab ? reports::OsnovaCijene::SPDViNabavnaZaRepromaterijale
                                  : nab       ? reports::OsnovaCijene::ZadnjaNabavna
                                  : sPDV      ? reports::OsnovaCijene::KnjigovodstvenaSPDV
                                  : zadana    ? reports::OsnovaCijene::KnjigovodstvenaSPDV
                                              : reports::OsnovaCijene::ProdajnaBezPDV;
        PostaviOsnovu(o);
    }
    // The unit is one of the conditions of the highest number, so a new unit makes the present
    // range out of date.
    if (!zadana)
        PodesiMaxBroj();
}

// The period comes from the settings of the module that opened the window.
funkcije::PostavkeModula TfrmSkladisnoIspisStanjeZaliha::PostavkeRazdoblja() const {
    if (FModul == QStringLiteral("Skladišno poslovanje"))
        return funkcije::PostavkeModula::Skladisno;
    if (FModul == QLatin1String("Nabava"))
        return funkcije::PostavkeModula::Nabava;
    if (FModul == QLatin1String("Proizvodnja"))
        return funkcije::PostavkeModula::Proizvodnja;
    // Sales, the point of sale and unknown module names share the invoicing settings.
    return funkcije::PostavkeModula::Fakturiranje;
}

void TfrmSkladisnoIspisStanjeZaliha::PostaviZadano() {
    // Has to come before the calls of PostaviOsnovu below, which replace a basis the user may not
    // see.
    bezNabavnih_ = masterdata::ImaZabranu(veza(), QStringLiteral("NeUvidNabavneCijene"));
    for (int i = 0; i < 7; ++i)
        if (reports::PokazujeNabavneCijene(static_cast<reports::OsnovaCijene>(i)))
            rbCijena[i]->setEnabled(!bezNabavnih_);
    cbAnalizaNabavnihCijena->setEnabled(!bezNabavnih_);
    const bool poznat =
        QStringList{QStringLiteral("Skladišno poslovanje"), QStringLiteral("Nabava"),
                    QStringLiteral("Prodaja"), QStringLiteral("POS blagajna"), QStringLiteral("Proizvodnja")}
            .contains(FModul);
    // A window opened under another module name starts with empty dates and all units, so the user
    // has to enter the period. Clearing the combo box gives index -1, which the unit's handler
    // ignores.
    if (!poznat) {
        dtpOdDatuma->SetDate(QVariant());
        dtpDoDatuma->SetDate(QVariant());
        grpPoslovnaJedinica->rbSve->setChecked(true);
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
    } else if (funkcije::RazdobljeKnjizenja(veza(), PostavkeRazdoblja()).second.isValid()) {
        // With a posting end set the report runs to today (the posting end itself is not shown).
        dtpDoDatuma->SetDate(QDate::currentDate());
    }
    dtpDatumIspunjavanjaOcevidnika->SetDate(QDate::currentDate());
    edtLokacija->setText(framework::izvjestaj::reportEnvironment().saveFolder());
    rbLokacijaDisk->setChecked(true);
    // The basis is set in up to three steps and the last one wins: first by module, then by the
    // unit's flags in promjenaJedinice, and last by the unit's planned price list. Without a
    // chosen unit this first step stands.
    PostaviOsnovu(FModul == QStringLiteral("Skladišno poslovanje") || FModul == QLatin1String("Proizvodnja")
                      ? reports::OsnovaCijene::Nabavna
                      : reports::OsnovaCijene::KnjigovodstvenaSPDV);
    if (!Izabrani(*grpPoslovnaJedinica).isEmpty()) {
        promjenaJedinice(true);
        // The unit's row may name a planned price list. If it does, both the basis and the list
        // are set; an empty answer leaves the basis from the step before.
        const QString planski = funkcije::DohvatiPodatakKolone(
            veza(), QStringLiteral("FakturiranjePoslovneJedinice"), QStringLiteral("RobnoPlanskiCjenikID"),
            QStringLiteral("ID"), Izabrani(*grpPoslovnaJedinica));
        if (!planski.isEmpty()) {
            PostaviOsnovu(reports::OsnovaCijene::Planska);
            Izaberi(*grpPlanskiCjenik, planski);
        }
    }
}

// Sets the controls to the one combination that Izvrsi accepts for the register: kind 8, the
// dangerous chemicals, without the other listed kinds and without grouping by classifier.
// Unticking the register ticks the listed kinds and the grouping again.
void TfrmSkladisnoIspisStanjeZaliha::cbIspisiOcevidnikClick() {
    const bool o = cbIspisiOcevidnik->isChecked();
    cbVrsta[0]->setChecked(false);
    // Izvrsi refuses the register if one of these kinds, or kind 0, is ticked. The two lists have
    // to stay equal, or the state set here would be rejected there.
    for (int i : {1, 2, 3, 6, 4, 5, 7, 11})
        cbVrsta[i]->setChecked(!o);
    cbGrupirajPoKlasifikatoru->setChecked(!o);
    cbVrsta[8]->setChecked(true);
    if (o) {
        // The register starts in ascending order by name. Unticking it does not bring back the
        // former order.
        rbSort[0]->setChecked(true);
        rbSortDirekcijaRastuca->setChecked(true);
    }
}

// Suggests the range of numbers for one chosen document, from 1 to the highest number that fits
// the other conditions. It is called when the document or the unit changes.
void TfrmSkladisnoIspisStanjeZaliha::PodesiMaxBroj() {
    // Does nothing before the number and date fields exist, which relies on both pointers starting
    // as null.
    if (!edtOdBroja || !dtpOdDatuma)
        return;
    // Cleared before the conditions are tested, so an early return leaves an empty range and not
    // the range of an earlier choice.
    edtOdBroja->clear();
    edtDoBroja->clear();
    if (!rbJedanDokument->isChecked() || leDokumenti->currentIndex() < 0 || OdDatuma().isNull() ||
        DoDatuma().isNull())
        return;
    // Reads the controls through the same method as the report, so the suggested range follows the
    // unit, supplier and tax group chosen there.
    reports::ParametriStanja p = parametri();
    reports::SqlIzvjestaja s;
    // The join to the goods is needed for the supplier and tax group conditions; repeated rows do
    // not change a maximum, but a document without items is not counted. The upper date is the
    // start of the next day: for a period ending on 31 March a document of that day at 14:30 still
    // falls in. With no document found the answer is 0.
    s << QStringLiteral(
             "SELECT isnull(MAX(FakturiranjeZaglavlja.Broj), 0) AS Broj FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.PorezNaDodanuVrijednostID"), p.PoreznaGrupaID);
    // PartnerID is filled whenever the combo box has a choice, even with another option ticked, so
    // the option has to be tested first. Internal and external partners do not narrow the range.
    if (p.partneri == reports::PartneriStanja::Jedan)
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    edtOdBroja->setText(QStringLiteral("1"));
    // With no document found the range reads 1 to 0, which Izvrsi refuses.
    edtDoBroja->setText(veza().ExecuteScalar(s.tekst()).toString());
}

// Takes a snapshot of the controls without checking them; Izvrsi checks beforehand. PodesiMaxBroj
// also calls it, possibly on half-filled controls, so incomplete input must not raise an error
// here.
reports::ParametriStanja TfrmSkladisnoIspisStanjeZaliha::parametri() const {
    reports::ParametriStanja p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.PoslovnaJedinicaOznaka = OznakaIzabranog(*grpPoslovnaJedinica);
    p.grupirajPoPJ = cbGrupirajPoPJ->isChecked();
    p.zbrojiPoArtiklima = cbZbrojiPoArtiklima->isChecked();
    p.grupirajPoKlasifikatoru = cbGrupirajPoKlasifikatoru->isChecked();
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    // The codes are passed on only when the range is chosen; otherwise both bounds stay empty,
    // even if the combo boxes hold a choice.
    if (rbOdDoKlasifikatora->isChecked()) {
        p.klasifikatorOd = leOdKlasifikatora->currentData().toString();
        p.klasifikatorDo = leDoKlasifikatora->currentData().toString();
    }
    p.osnova = Osnova();
    p.planskiCjenikID = Izabrani(*grpPlanskiCjenik);
    p.stanjeRazlicitoOd0 = cbStanjeRazlicitoOd0->isChecked();
    p.stanjeUvjet = cbStanjeIspod->isChecked();
    p.stanjeOperator = cbStanjeOperator->currentText();
    // Text that cannot be read as a number gives a default Currency value, whether the parser
    // returns nothing or throws, so a mistyped threshold does not stop the report.
    const auto broj = [](const QLineEdit* e) {
        try {
            return rtl::Currency::parse(shell::BrojZaSQL(shell::UkloniTocke(e->text().trimmed())))
                .value_or(rtl::Currency());
        } catch (const std::exception&) {
            return rtl::Currency();
        }
    };
    p.stanjePrag = broj(edtStanjeIspod);
    p.manjeOdMinimalne = cbStanjeManjeOdMinimalneKolicine->isChecked();
    p.manjeOdOptimalne = cbStanjeManjeOdOptimalneKolicine->isChecked();
    p.nemaNabavneCijene = cbNemaNabavneCijene->isChecked();
    p.analizaNabavnih = cbAnalizaNabavnihCijena->isChecked();
    // Needs the analysis as well as its own tick, so the difference filter has no effect alone.
    p.samoRazlika = p.analizaNabavnih && cbStavkeSaRazlikomNabava->isChecked();
    p.razlika = broj(edtRazlikaNabava);
    p.dokumenti = rbJedanDokument->isChecked()      ? reports::DokumentiStanja::Jedan
                  : rbUlazniDokumenti->isChecked()  ? reports::DokumentiStanja::Ulazni
                  : rbIzlazniDokumenti->isChecked() ? reports::DokumentiStanja::Izlazni
                                                    : reports::DokumentiStanja::Svi;
    // Filled from the combo box whatever option is ticked; p.dokumenti tells whether the document
    // applies.
    p.DokumentID = leDokumenti->currentIndex() >= 0 ? leDokumenti->currentData().toString() : QString();
    p.Dokument = leDokumenti->currentText();
    // Empty or non-numeric text gives 0, as does a number too large for int. Izvrsi rejects 0 when
    // one document is chosen.
    p.odBroja = edtOdBroja->text().trimmed().toInt();
    p.doBroja = edtDoBroja->text().trimmed().toInt();
    p.partneri = rbPoslovniPartnerJedan->isChecked()     ? reports::PartneriStanja::Jedan
                 : rbPoslovniPartnerInterni->isChecked() ? reports::PartneriStanja::Interni
                 : rbPoslovniPartnerVanjski->isChecked() ? reports::PartneriStanja::Vanjski
                                                         : reports::PartneriStanja::Svi;
    p.PartnerID =
        lePoslovniPartner->currentIndex() >= 0 ? lePoslovniPartner->currentData().toString() : QString();
    p.Partner = lePoslovniPartner->currentText();
    p.DobavljacID = Izabrani(*grpDobavljac);
    p.Dobavljac = NazivIzabranog(*grpDobavljac);
    p.PoreznaGrupaID = Izabrani(*grpPoreznaGrupa);
    // The dash is added in every case, so this text cannot show whether a group was chosen;
    // PoreznaGrupaID has to be tested for that.
    p.PoreznaGrupa =
        OznakaIzabranog(*grpPoreznaGrupa) + QStringLiteral(" - ") + NazivIzabranog(*grpPoreznaGrupa);
    p.iskljuciInterne = cbIskljuciInterneDokumente->isChecked();
    p.iskljuciNarudzbenice = cbIskljuciDokumenteNarudzbenica->isChecked();
    for (int i = 0; i < reports::kVrsta; ++i)
        p.vrste[i] = cbVrsta[i]->isChecked();
    for (int i = 0; i < reports::kStatusa; ++i)
        p.statusi[i] = cbStatus[i]->isChecked();
    p.glavnoSkladiste = cbGlavnoSkladiste->isChecked();
    p.komisionaSkladista = cbKomisionaSkladista->isChecked();
    p.neoznacenaSkladista = cbNeoznacenaSkladista->isChecked();
    p.ocevidnik = cbIspisiOcevidnik->isChecked();
    // The buttons are exclusive, so at most one index is taken over.
    for (int i = 0; i < 9; ++i)
        if (rbSort[i]->isChecked())
            p.poredak = static_cast<reports::PoredakStanja>(i);
    p.opadajuci = rbSortDirekacijaOpadajuca->isChecked();
    // Read even while its box is hidden, that is, with one of the three text orders chosen.
    p.dodatni = rbSortDodatniOznaka->isChecked()            ? reports::DodatniPoredak::Oznaka
                : rbSortDodatniKataloskaOznaka->isChecked() ? reports::DodatniPoredak::KataloskaOznaka
                                                            : reports::DodatniPoredak::Naziv;
    p.kataloskaOznaka = rbIspisiKolonuKataloskaOznaka->isChecked();
    p.barKod = rbIspisiKolonuBarCode->isChecked();
    return p;
}

// No check returns after calling Odbij, so the method relies on that call leaving it by an
// exception. The checks come before parametri(), so that a refused input runs no report.
void TfrmSkladisnoIspisStanjeZaliha::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    const reports::OsnovaCijene o = Osnova();
    // The dates are verified first because this check concerns the period. The two bases named
    // here go without it.
    if (o != reports::OsnovaCijene::Planska && o != reports::OsnovaCijene::SPDViNabavnaZaRepromaterijale)
        ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    // The radio button can be ticked without an item in its combo box, so the choice itself has to
    // be tested; the same goes for the classifiers and the document below.
    if (rbPoslovniPartnerJedan->isChecked() && lePoslovniPartner->currentIndex() < 0)
        Odbij(QStringLiteral("Nije izabran poslovni partner."), lePoslovniPartner);
    if (rbOdDoKlasifikatora->isChecked() &&
        (leOdKlasifikatora->currentIndex() < 0 || leDoKlasifikatora->currentIndex() < 0))
        Odbij(QStringLiteral("Nije izabran klasifikator."), leOdKlasifikatora);
    if (rbJedanDokument->isChecked() && leDokumenti->currentIndex() < 0)
        Odbij({});
    if (rbJedanDokument->isChecked()) {
        // The numbers are written back as they were read, so the user sees what was understood:
        // "12a" becomes 0 and is refused. A range from 5 to 5 passes, one from 5 to 3 does not.
        const int od = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
        edtOdBroja->setText(QString::number(od));
        edtDoBroja->setText(QString::number(doBroja));
        if (od == 0 || doBroja == 0 || doBroja < od)
            Odbij({});
    }
    if (cbIzvoz->isChecked() && Izabrani(*grpPoslovnaJedinica).isEmpty()) {
        // Switches to "one unit" before refusing, so the user returns to the control that has to
        // be filled.
        grpPoslovnaJedinica->rbJedna->setChecked(true);
        Odbij(QStringLiteral("Za izvoz u txt datoteku potrebno je odabrati poslovnu jedinicu."),
              grpPoslovnaJedinica->le);
    }
    ProvjeriGrupu(*grpDobavljac);
    ProvjeriGrupu(*grpPoreznaGrupa);
    // Both ticks are needed. With the register ticked but kind 8 unticked, the checks below are
    // passed over and the ordinary output is chosen.
    const bool ocevidnik = cbIspisiOcevidnik->isChecked() && cbVrsta[8]->isChecked();
    if (ocevidnik) {
        // The same kinds that cbIspisiOcevidnikClick unticks. The check is needed because the user
        // can tick them again afterwards.
        for (int i : {0, 1, 2, 3, 6, 4, 5, 7, 11})
            if (cbVrsta[i]->isChecked())
                Odbij(QStringLiteral(
                    "Ako je izabran ispis Očevidnika, ne može biti izabrana niti jedna druga vrsta "
                    "osim Opasne kemikalije."));
        if (cbGrupirajPoKlasifikatoru->isChecked())
            Odbij(QStringLiteral(
                "Ako je izabran ispis Očevidnika, ne može biti izabrano grupiranje po klasifikatorima."));
    }
    // Held for a user without the purchase-price insight whatever the controls say.
    if (bezNabavnih_ && (reports::PokazujeNabavneCijene(o) || cbAnalizaNabavnihCijena->isChecked()))
        Odbij(QStringLiteral("Niste ovlašteni za uvid u nabavne cijene."));
    // The text is normalised in the field itself, so the user sees the threshold that parametri()
    // reads on the next line.
    edtStanjeIspod->setText(shell::UkloniTocke(edtStanjeIspod->text().trimmed()));
    reports::ParametriStanja p = parametri();
    // Copied before the document kinds are looked up, so zadnji holds the conditions without
    // vrsteDokumenata.
    zadnji = p;
    // The kinds read are looked up once: the statement shown is the one every output runs.
    p.vrsteDokumenata = reports::VrsteDokumenataStanja(veza(), p);
    // The outputs below receive p and not this text, so the kinds must already be in p for the
    // statement shown to match the one they run.
    const QString sql = reports::UpitStanjaZaliha(p);
    PrikaziSql(sql);
    // The statement runs once, inside the chosen output; an empty result writes nothing.
    bool ispisano;
    // The register takes precedence over the choice between monitor and POS printer. The outputs
    // return false when there was nothing to print.
    if (ocevidnik)
        ispisano = IspisiZbirniOcevidnik(veza(), this, p, dtpDatumIspunjavanjaOcevidnika->text());
    else if (rbVrstaIspisaHTML->isChecked())
        ispisano = IspisiStanjeZaliha(veza(), this, p);
    else
        ispisano = IspisiStanjeZalihaNaPOS(veza(), this, p);
    if (!ispisano) {
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
        // Leaves before the export as well, so an empty result does not produce a text file.
        return;
    }
    // The export follows a successful output and uses the same conditions. Folder and name are
    // joined with nothing between them, so the folder must end with a separator: "C:/Izvoz/" and
    // "OSNOVNA_12" give "C:/Izvoz/OSNOVNA_12.txt".
    if (cbIzvoz->isChecked() && rbLokacijaDisk->isChecked() && !edtLokacija->text().trimmed().isEmpty() &&
        !edtDatotekaNaziv->text().trimmed().isEmpty())
        IzveziStanjeZaliha(veza(), p, cbSamoSaCijenom0->isChecked(),
                           edtLokacija->text().trimmed() + edtDatotekaNaziv->text().trimmed() +
                               QStringLiteral(".") + edtDatotekaEXT->text());
}

} // namespace sales::analize
