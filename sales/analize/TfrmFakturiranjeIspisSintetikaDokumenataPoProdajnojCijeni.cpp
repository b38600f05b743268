/*
 * Builds a filter dialog whose widget state becomes one ParametriSintetike, from which both the
 * SQL text and the printed page are made. The constructor creates the widgets page by page and
 * connects the document, partner and supplier lists to PodesiMaxBroj, which refills the document
 * number range. Izvrsi checks the input, takes the state through parametri(), adds the number
 * range, keeps the result in zadnji and prints. The inherited flag Skip mutes the list handlers
 * while the code itself changes a list.
 */
#include "sales/analize/TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "sales/analize/BrojeviDokumenata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

namespace {

// A click on the group's caption shows its explanation.
class KlikNaGrupu : public QObject {
public:
    // The filter is a child of the group box it watches, so Qt deletes both together and nobody
    // has to keep a pointer to it.
    KlikNaGrupu(QGroupBox* g, QString tekst) : QObject(g), tekst_(std::move(tekst)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            framework::ShowMessage(tekst_);
        // The release is passed on after the message, so the group box still handles it itself.
        return QObject::eventFilter(o, e);
    }

private:
    QString tekst_;
};

// Gives the caption the look of a link and attaches the filter that shows the text. Call it once
// per group: a second call would install a second filter and show two messages on one click.
void objasnjenje(QGroupBox* g, const QString& tekst) {
    g->setStyleSheet(QStringLiteral("QGroupBox::title { color: maroon; text-decoration: underline; }"));
    g->installEventFilter(new KlikNaGrupu(g, tekst));
}

} // namespace

// The order of construction matters: the number edits, the partner group and the later pages use
// groups and layouts made by the calls before them. The defaults of the check boxes are set here
// too.
TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::
    TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni(QWidget* owner, ado::TADOConnection& conn,
                                                              const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul,
                                  QStringLiteral("Sintetika dokumenata po prodajnoj cijeni"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    // The check box goes into the grid of the period group, in row 2 across three columns. This
    // needs DodajRazdoblje to have run, as it provides dtpOdDatuma, and the parent of that edit to
    // have a grid layout, because the cast is not checked.
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    // The query returns ID, Oznaka and Naziv like those of the other groups, with NULL for the
    // missing Oznaka. The inner join reads no column of the class table but leaves out a document
    // kind whose KlasaID matches no class.
    grpDokumenti = DodajGrupu(
        tsOsnovno, QStringLiteral("Dokumenti:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv "
                       "FROM FakturiranjeDokumenti JOIN FakturiranjeKlaseDokumenata ON "
                       "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID ORDER BY "
                       "FakturiranjeDokumenti.Naziv"),
        {},
        {QStringLiteral("rbSviDokumenti"), QStringLiteral("rbJedanDokument"), QStringLiteral("leDokumenti"),
         QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    auto* dl = static_cast<QGridLayout*>(grpDokumenti->gb->layout());
    // Both buttons get the group box as parent, since Qt makes radio buttons of one parent exclude
    // each other.
    rbUlazniDokumenti = new QRadioButton(QStringLiteral("Ulazni"), grpDokumenti->gb);
    rbIzlazniDokumenti = new QRadioButton(QStringLiteral("Izlazni"), grpDokumenti->gb);
    dl->addWidget(rbUlazniDokumenti, 1, 0);
    dl->addWidget(rbIzlazniDokumenti, 2, 0);
    for (QRadioButton* r : {rbUlazniDokumenti, rbIzlazniDokumenti})
        connect(r, &QRadioButton::clicked, this, [this, r] {
            // Emptying the list emits currentIndexChanged; with Skip set the handler below does
            // nothing, so PodesiMaxBroj runs once, at the end, and not in the middle of the
            // change.
            Skip = true;
            grpDokumenti->le->setCurrentIndex(-1);
            Skip = false;
            // Checked again after the list was emptied, so the clicked button ends up checked
            // whatever the handlers of the list did to the radio buttons. PodesiMaxBroj must come
            // after this, as it looks at which button is checked.
            r->setChecked(true);
            framework::Guard([this] { PodesiMaxBroj(); });
        });
    connect(grpDokumenti->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            framework::Guard([this] { PodesiMaxBroj(); });
    });
    // The call hands back the two number edits through the pointers; PodesiMaxBroj fills them and
    // Izvrsi reads them.
    DodajBrojeveDokumenata(tsOsnovno, QStringLiteral("Od broja:"), false, &edtOdBroja, &edtDoBroja);
    grpPoslovniPartner = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("Nije izabran poslovni partner."),
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    auto* pl = static_cast<QGridLayout*>(grpPoslovniPartner->gb->layout());
    rbPoslovniPartnerInterni =
        new QRadioButton(QStringLiteral("Interni poslovni partneri"), grpPoslovniPartner->gb);
    rbPoslovniPartnerVanjski =
        new QRadioButton(QStringLiteral("Vanjski poslovni partneri"), grpPoslovniPartner->gb);
    pl->addWidget(rbPoslovniPartnerInterni, 1, 0, 1, 2);
    pl->addWidget(rbPoslovniPartnerVanjski, 2, 0, 1, 2);
    // The two groups whose captions are drawn as links explain themselves on a click.
    const QString crta(57, QLatin1Char('-'));
    objasnjenje(grpPoslovniPartner->gb,
                QStringLiteral("Poslovni partner\n") + crta +
                    QStringLiteral("\nOvu opciju koristimo za prikaz svih dokumenta koji u zaglavlju\n"
                                   "dokumenta imaju podatak o poslovnom partneru"));
    // The last number is asked for with the whole of parametri(), partner included, so a new
    // partner means a new range. The supplier list does the same further down.
    connect(grpPoslovniPartner->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            framework::Guard([this] { PodesiMaxBroj(); });
    });
    QGridLayout* ar = Grupa(tsOsnovno, QStringLiteral("Analiza nabavne cijene, RUC-a, PDV-a i pov.naknade:"));
    cbAnalizaRUCa =
        new QCheckBox(QStringLiteral("Prikaz nabavne cijene, razlike u cijeni, PDV-a i pov.naknade"), this);
    cbAnalizaRUCa->setObjectName(QStringLiteral("cbAnalizaRUCa"));
    cbAnalizaRUCa->setChecked(true);
    auto* vazno = new QLabel(QStringLiteral("IZUZETNO VAŽNO - PAZITI:"), this);
    QFont b = vazno->font();
    b.setBold(true);
    vazno->setFont(b);
    auto* napomena =
        new QLabel(QStringLiteral("Pretpostavlja se da za sve ulazne dokumente postoje zaduženja s korektnim "
                                  "nabavnim cijenama i da je za izlazne dokumente napravljena Obrada nabavne "
                                  "cijene."),
                   this);
    napomena->setWordWrap(true);
    ar->addWidget(cbAnalizaRUCa, 0, 0);
    ar->addWidget(vazno, 1, 0);
    ar->addWidget(napomena, 2, 0);

    QWidget* dodatno = Stranica(QStringLiteral("Dodatno"));
    klasifikatori = reports::DodajKlasifikatore(*this, dodatno, false);
    grpDobavljac = DodajGrupu(
        dodatno, QStringLiteral("Dobavljač:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        QStringLiteral("Nije izabran dobavljač."),
        {QStringLiteral("rbDobavljacSvi"), QStringLiteral("rbDobavljacJedan"), QStringLiteral("leDobavljac"),
         QStringLiteral("lbDobavljac"), QStringLiteral("qDobavljaci")});
    objasnjenje(
        grpDobavljac->gb,
        QStringLiteral("Dobavljač\n") + crta +
            QStringLiteral("\nOvu opciju koristimo za prikaz svih dokumenta koji u stavkama \n(ne cijelog "
                           "dokumenta, već samo analiza tih stavaka) \nimaju robu od izabranog dobavljača - "
                           "podatak se nalazi u matičnim podacima uz svaku robu"));
    connect(grpDobavljac->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            framework::Guard([this] { PodesiMaxBroj(); });
    });
    // Makes a group with one check box in its first cell and returns the grid with the box, so
    // that a caller can put more boxes below it. The first use needs only the box and takes
    // second; the next one keeps the grid for the purchase order box in row 1.
    const auto okvir = [this](QWidget* s, const QString& naslov, const QString& ime, const QString& natpis,
                              bool on) {
        QGroupBox* g = nullptr;
        QGridLayout* l = Grupa(s, naslov, &g);
        auto* c = new QCheckBox(natpis, g);
        c->setObjectName(ime);
        c->setChecked(on);
        l->addWidget(c, 0, 0);
        return std::pair{l, c};
    };
    cbIspisBrojaUlaznogRacuna =
        okvir(dodatno, QStringLiteral("Ispis:"), QStringLiteral("cbIspisBrojaUlaznogRacuna"),
              QStringLiteral("Ispiši broj ulaznog računa na ulazni dokument"), true)
            .second;
    auto [il, ci] = okvir(dodatno, QStringLiteral("Isključi dokumente iz dohvata podataka"),
                          QStringLiteral("cbIskljuciInterneDokumente"),
                          QStringLiteral("Isključi interne prijenosnice i prijemne listove"), false);
    cbIskljuciInterneDokumente = ci;
    cbIskljuciDokumenteNarudzbenica =
        new QCheckBox(QStringLiteral("Isključi narudžbenice i storno narudžbenice"), this);
    cbIskljuciDokumenteNarudzbenica->setObjectName(QStringLiteral("cbIskljuciDokumenteNarudzbenica"));
    il->addWidget(cbIskljuciDokumenteNarudzbenica, 1, 0);

    QWidget* podjela = Stranica(QStringLiteral("Podjela"));
    // Fills one array of check boxes from a table of captions and object names, three to a row:
    // index 7 lands in row 2, column 1. The index ties table, array and the flags in
    // ParametriSintetike together, so a change of order in the table changes what a flag means.
    // The array must be at least as long as the table.
    const auto kvacice = [this](QWidget* s, const QString& naslov, const auto& opis, auto& polje,
                                bool uslugaIskljucena) {
        QGridLayout* l = Grupa(s, naslov);
        for (std::size_t i = 0; i < opis.size(); ++i) {
            polje[i] = new QCheckBox(QString::fromUtf8(opis[i].natpis), this);
            polje[i]->setObjectName(QString::fromLatin1(opis[i].ime));
            // With uslugaIskljucena the first box starts unchecked and the rest checked; without
            // it the whole set starts unchecked.
            polje[i]->setChecked(uslugaIskljucena && i > 0);
            l->addWidget(polje[i], static_cast<int>(i) / 3, static_cast<int>(i) % 3);
        }
    };
    kvacice(podjela, QStringLiteral("Vrsta artikala/robe:"), kVrsteRobe, vrsteRobe, true);
    kvacice(podjela, QStringLiteral("Uključi prikaz za ove statuse dokumenata:"), kStatusiDokumenata, statusi,
            false);
    kvacice(Stranica(QStringLiteral("Komisija")), QStringLiteral("Poslovne jedinice:"), kVrsteJedinica,
            vrsteJedinica, false);
    // kvacice left these unchecked because of its last argument, so they are switched on here.
    for (QCheckBox* c : vrsteJedinica)
        c->setChecked(true);
}

// Chooses whose period settings apply: those of purchasing for the module "Nabava", those of sales
// for any other module name.
funkcije::PostavkeModula
TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::PostavkeRazdoblja() const {
    return FModul == QLatin1String("Nabava") ? funkcije::PostavkeModula::Nabava
                                             : funkcije::PostavkeModula::Fakturiranje;
}

// A second double click changes nothing, as the flag is only set here and not toggled.
void TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::pnlBottomDblClick() {
    prikaziSqlText = true;
}

// Only the number range is emptied; the check boxes keep their state, since their defaults come
// from the constructor.
void TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::PostaviZadano() {
    edtOdBroja->clear();
    edtDoBroja->clear();
}

// Takes the state of the widgets without checking it. The number range is left out, because
// PodesiMaxBroj calls this to find that very range; Izvrsi adds it afterwards.
ParametriSintetike TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::parametri() const {
    ParametriSintetike p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.modul = FModul;
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    // Code of the document choice: 3 one kind, 1 input, 2 output, 0 all. Izvrsi tests for 3, so
    // the numbers must stay in step with it.
    p.dokumenti = grpDokumenti->rbJedna->isChecked() ? 3
                  : rbUlazniDokumenti->isChecked()   ? 1
                  : rbIzlazniDokumenti->isChecked()  ? 2
                                                     : 0;
    p.DokumentID = Izabrani(*grpDokumenti);
    p.Dokument = NazivIzabranog(*grpDokumenti);
    // The partner choice is coded the same way: 3 one partner, 1 internal, 2 external, 0 all.
    p.partneri = grpPoslovniPartner->rbJedna->isChecked() ? 3
                 : rbPoslovniPartnerInterni->isChecked()  ? 1
                 : rbPoslovniPartnerVanjski->isChecked()  ? 2
                                                          : 0;
    p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
    // Without a chosen range the four classifier fields keep their initial values, even if the
    // edits still hold something.
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
        p.odNazivaKlasifikatora = klasifikatori->odNaziva();
        p.doNazivaKlasifikatora = klasifikatori->doNaziva();
    }
    p.DobavljacID = Izabrani(*grpDobavljac);
    p.Dobavljac = NazivIzabranog(*grpDobavljac);
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    p.analizaRUCa = cbAnalizaRUCa->isChecked();
    p.ispisBrojaUlaznogRacuna = cbIspisBrojaUlaznogRacuna->isChecked();
    p.iskljuciInterne = cbIskljuciInterneDokumente->isChecked();
    p.iskljuciNarudzbenice = cbIskljuciDokumenteNarudzbenica->isChecked();
    for (std::size_t i = 0; i < vrsteRobe.size(); ++i)
        p.vrsteRobe[i] = vrsteRobe[i]->isChecked();
    for (std::size_t i = 0; i < statusi.size(); ++i)
        p.statusi[i] = statusi[i]->isChecked();
    for (std::size_t i = 0; i < vrsteJedinica.size(); ++i)
        p.vrsteJedinica[i] = vrsteJedinica[i]->isChecked();
    return p;
}

// Offers 1 to the last number of the chosen document kind. With no single kind chosen the range
// stays empty, as numbers are used for one kind only.
void TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::PodesiMaxBroj() {
    if (!edtOdBroja || !dtpOdDatuma)
        return;
    // Emptied before the test below, so the range of the previous kind does not survive a change
    // to "Ulazni" or to no kind.
    edtOdBroja->clear();
    edtDoBroja->clear();
    if (!grpDokumenti->rbJedna->isChecked() || grpDokumenti->le->currentIndex() < 0)
        return;
    const ParametriSintetike p = parametri();
    edtOdBroja->setText(QStringLiteral("1"));
    // Should the query give 0, the range reads 1 to 0 and Izvrsi refuses it until the user changes
    // it.
    edtDoBroja->setText(QString::number(veza().ExecuteScalar(UpitZadnjegBrojaSintetike(p)).toInt()));
}

// The checks have no return after Odbij, so each relies on Odbij to end the run. They go from the
// period to the supplier, and the first failure is the one reported.
void TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    if (grpPoslovniPartner->rbJedna->isChecked() && grpPoslovniPartner->le->currentIndex() < 0)
        Odbij(grpPoslovniPartner->poruka, grpPoslovniPartner->le);
    ProvjeriGrupu(*grpPoslovnaJedinica);
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        Odbij(QStringLiteral("Nije izabran klasifikator."), klasifikatori->leOdKlasifikatora);
    // Not const, as the number range is still to be added for a single document kind.
    ParametriSintetike p = parametri();
    // The number edits matter only for one document kind; otherwise their text is not even read. A
    // range of 5 to 5 passes, 5 to 3 is refused, and so is a 0 at either end.
    if (p.dokumenti == 3) {
        if (p.DokumentID.isEmpty())
            Odbij({});
        p.odBroja = CijeliBroj(edtOdBroja);
        p.doBroja = CijeliBroj(edtDoBroja);
        if (p.odBroja == 0 || p.doBroja == 0 || p.odBroja > p.doBroja)
            Odbij(QStringLiteral("Neispravno upisani brojevi dokumenata."), edtOdBroja);
    }
    ProvjeriGrupu(*grpDobavljac);
    // Stored once the checks have passed and before printing, so a refused run leaves the previous
    // parameters in place. The SQL display and the page below get the same p, number range
    // included.
    zadnji = p;
    PrikaziSql(UpitSintetike(p));
    IspisiSintetiku(veza(), this, p);
}

} // namespace sales::analize
