/*
 * Runs the payment step of a receipt: the cashier splits the total over the payment methods, picks
 * card, document kind and buyer, and confirms. `placanja` is the working copy of the amounts;
 * handlers read the boxes into it with `citajIznose` and write it back with `prikaziIznose`, while
 * `partner_`, `kontakt_` and `dokument_` stand beside the lookup boxes. `Pripremi` must run before
 * the dialog is shown. `Potvrdi` then keeps a fixed order: check, save the header, charge the
 * card, print the order slips, issue. A charge whose receipt fails is handed to
 * `StornirajNaplatuBezRacuna`.
 */
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"

#include "fiskal/TKWF.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Tipkovnice.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "pos/naplata/PartnerPoOIB.h"
#include "pos/naplata/ProvjeraPlacanja.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/uredaji/NaplataTerminalom.h"
#include "pos/uredaji/TeyaSdkConnectionProtocol.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <tuple>
#include <utility>

using namespace pos::prodaja;

namespace pos::naplata {

namespace {

// Two decimals and the Croatian locale: 1234.5 shows as 1.234,50. The range reaches below zero, so
// a negative amount can be shown and entered too.
QDoubleSpinBox* iznosBox(QWidget* p) {
    auto* s = new QDoubleSpinBox(p);
    s->setRange(-999999999.99, 999999999.99);
    s->setDecimals(2);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setAlignment(Qt::AlignRight);
    s->setGroupSeparatorShown(true);
    s->setLocale(QLocale(QLocale::Croatian, QLocale::Croatia));
    return s;
}

QString iznosTekst(rtl::Currency v) {
    return shell::FormatirajIznos(v, 2);
}

// A money box's amount, to the cent: the box edits in binary fractions, the dialog holds money
// exactly as the database does.
rtl::Currency iznosUKutiji(const QDoubleSpinBox* box) {
    // An amount such as 0.29 has no exact binary form; rounding after the conversion makes it 0.29
    // again, so later sums and comparisons with zero hold to the cent.
    return rtl::Currency::fromDouble(box->value()).roundedTo(2);
}

// `setValue` emits `valueChanged` when the value differs, so `prikaziIznose`, which fills the
// boxes through here, keeps `punjenje_` up meanwhile.
void postaviIznos(QDoubleSpinBox* box, rtl::Currency v) {
    box->setValue(v.roundedTo(2).toDouble());
}

} // namespace

// Builds the widgets and their connections; the receipt's data waits for `Pripremi`, after the
// caller has set the public fields. `naplata_` is made from the members `conn_` and `t_`, so both
// must stay declared before it in the class. The connection has to outlive the dialog. `kwf` may
// be null, which `PodesiLabModFiskalizatora` shows as having no certificate.
TfrmPOSKnjizenjeNacinPlacanjaNovo::TfrmPOSKnjizenjeNacinPlacanjaNovo(QWidget* owner,
                                                                     ado::TADOConnection& conn,
                                                                     NaziviTempTablica tablice, int pozicija,
                                                                     fiskal::TKWF* kwf)
    : QDialog(owner), PozicijaNacinPlacanja(pozicija), conn_(conn), t_(std::move(tablice)),
      naplata_(conn_, t_), kwf_(kwf) {
    setWindowTitle(QStringLiteral("POS - Način plaćanja"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    setFont(f);
    resize(825, 640);
    auto* glavni = new QVBoxLayout(this);
    pcNacinPlacanja = new QTabWidget(this);
    glavni->addWidget(pcNacinPlacanja);

    // Page "Osnovno": the methods, totals and the buyer.
    auto* osnovno = new QWidget;
    auto* vOsnovno = new QVBoxLayout(osnovno);
    auto* gbOsnovno = new QGroupBox(osnovno);
    gbOsnovno->setObjectName(QStringLiteral("gbOsnovno"));
    auto* mreza = new QGridLayout(gbOsnovno);
    int red = 0;
    // One grid row per entry of `NaciniPlacanja`. Label, amount box, `<` and `x` are stored under
    // the method's own key, so the rest of the class reaches them by method and does not depend on
    // the row order.
    for (const OpisNacinaPlacanja& o : NaciniPlacanja()) {
        auto* l = new QLabel(QString::fromUtf8(o.oznaka), gbOsnovno);
        auto* e = iznosBox(gbOsnovno);
        e->setObjectName(QString::fromLatin1(o.naziv));
        l->setBuddy(e);
        auto* d = new QPushButton(QStringLiteral("<"), gbOsnovno);
        auto* x = new QPushButton(QStringLiteral("x"), gbOsnovno);
        d->setObjectName(QString::fromLatin1(o.dodaj));
        x->setObjectName(QString::fromLatin1(o.nuliraj));
        d->setFixedWidth(40);
        x->setFixedWidth(40);
        mreza->addWidget(l, red, 0);
        mreza->addWidget(e, red, 1);
        mreza->addWidget(d, red, 2);
        mreza->addWidget(x, red, 3);
        oznake[o.nacin] = l;
        iznosi[o.nacin] = e;
        gumbiDodaj[o.nacin] = d;
        gumbiNula[o.nacin] = x;
        // The lambdas outlive the loop, so they capture the method by value and not through the
        // reference `o`.
        const NacinPlacanja n = o.nacin;
        framework::On(d, &QPushButton::clicked, this, [this, n] { DodajNa(n); });
        framework::On(x, &QPushButton::clicked, this, [this, n] { Nuliraj(n); });
        // A typed amount travels from the boxes to `placanja` and back, which refreshes the
        // totals. `prikaziIznose` sets the boxes itself and would enter this handler again;
        // `punjenje_` stops that. For the card box the card kind is settled in between, when
        // `placanja.Kartice` is already the new amount.
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, n](double) {
            if (punjenje_)
                return;
            framework::Guard([this, n] {
                citajIznose();
                if (n == NacinPlacanja::Kartice)
                    dbeKarticeChange();
                prikaziIznose();
            });
        });
        ++red;
    }
    // Leaving the cash box: as much handed over as cash.
    framework::On(iznosi[NacinPlacanja::Gotovina], &QDoubleSpinBox::editingFinished, this,
                  [this] { dbeGotovinaExit(); });
    leKartica = new QComboBox(gbOsnovno);
    leKartica->setObjectName(QStringLiteral("leKartica"));
    mreza->addWidget(leKartica, 1, 4);
    leDokument = new QComboBox(gbOsnovno);
    leDokument->setObjectName(QStringLiteral("leDokument"));
    mreza->addWidget(leDokument, 2, 4);
    // `activated` fires on the user's choice and not on `setCurrentIndex`, so `odaberi` can set
    // this box from code without starting `DodajNa` again. The partner and contact boxes rely on
    // the same.
    framework::On(leDokument, &QComboBox::activated, this, [this] { leDokumentExit(); });

    auto* ukupni = new QGridLayout;
    auto dodajRed = [&](int r, const QString& tekst, QWidget* w) {
        ukupni->addWidget(new QLabel(tekst, gbOsnovno), r, 0);
        ukupni->addWidget(w, r, 1);
    };
    labUkupanIznos = new QLabel(gbOsnovno);
    labIznosRacuna = new QLabel(gbOsnovno);
    labUkupno = new QLabel(gbOsnovno);
    dbeUplata = iznosBox(gbOsnovno);
    dbeUplata->setObjectName(QStringLiteral("dbeUplata"));
    btnDodajNaUplata = new QPushButton(QStringLiteral("<"), gbOsnovno);
    btnDodajNaUplata->setObjectName(QStringLiteral("btnDodajNaUplata"));
    btnDodajNaUplata->setFixedWidth(40);
    labZaVratiti = new QLabel(gbOsnovno);
    labZaVratiti->setFrameShape(QFrame::Box);
    QFont podebljano = labZaVratiti->font();
    podebljano.setBold(true);
    labZaVratiti->setFont(podebljano);
    for (QLabel* l : {labUkupanIznos, labIznosRacuna, labUkupno, labZaVratiti})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dodajRed(0, QStringLiteral("Ukupan iznos:"), labUkupanIznos);
    dodajRed(1, QStringLiteral("Iznos računa:"), labIznosRacuna);
    dodajRed(2, QStringLiteral("Ukupno:"), labUkupno);
    dodajRed(3, QStringLiteral("Uplata:"), dbeUplata);
    ukupni->addWidget(btnDodajNaUplata, 3, 2);
    dodajRed(4, QStringLiteral("Za vratiti:"), labZaVratiti);
    mreza->addLayout(ukupni, 0, 5, 7, 1);
    // Just the amount handed over is taken from its box here; the split stays as it is and
    // `prikaziIznose` works out the change to return.
    connect(dbeUplata, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (punjenje_)
            return;
        placanja.Uplata = rtl::Currency::fromDouble(v).roundedTo(2);
        prikaziIznose();
    });
    framework::On(dbeUplata, &QDoubleSpinBox::editingFinished, this, [this] { dbeUplataExit(); });
    framework::On(btnDodajNaUplata, &QPushButton::clicked, this, [this] { btnDodajNaUplataClick(); });

    // The whole-receipt discounts, each beside its percentage.
    auto* popusti = new QHBoxLayout;
    btnPopust1PoRacunu = new QPushButton(QStringLiteral("Popust po rn. [F6]"), gbOsnovno);
    btnPopust2PoRacunu = new QPushButton(QStringLiteral("Dodatni popust"), gbOsnovno);
    btnPopust1PoRacunu->setObjectName(QStringLiteral("btnPopust1PoRacunu"));
    btnPopust2PoRacunu->setObjectName(QStringLiteral("btnPopust2PoRacunu"));
    dbePopust1 = new QLineEdit(gbOsnovno);
    dbePopust2 = new QLineEdit(gbOsnovno);
    for (auto [gumb, box, koji] :
         {std::tuple{btnPopust1PoRacunu, dbePopust1, 1}, std::tuple{btnPopust2PoRacunu, dbePopust2, 2}}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(80);
        popusti->addWidget(gumb);
        popusti->addWidget(box);
        popusti->addWidget(new QLabel(QStringLiteral("%"), gbOsnovno));
        // `koji` ends with its loop pass, so the init-capture gives the lambda a copy of its own:
        // 1 for the first discount, 2 for the additional one.
        framework::On(gumb, &QPushButton::clicked, this, [this, koji = koji] {
            if (koji == 1)
                btnPopust1PoRacunuClick();
            else
                btnPopust2PoRacunuClick();
        });
    }
    popusti->addStretch();
    mreza->addLayout(popusti, 7, 0, 1, 6);

    auto* ostalo = new QHBoxLayout;
    labFakturira = new QLabel(gbOsnovno);
    ostalo->addWidget(new QLabel(QStringLiteral("Fakturira:"), gbOsnovno));
    ostalo->addWidget(labFakturira);
    cbFisOznakaParagonRacuna = new QCheckBox(QStringLiteral("Dostava paragon računa"), gbOsnovno);
    labOznakaParagon = new QLabel(QStringLiteral("Oznaka paragon računa:"), gbOsnovno);
    dbeFisOznakaParagonRacuna = new QLineEdit(gbOsnovno);
    cbDostava = new QCheckBox(QStringLiteral("Dosta&va (PDV 25%)"), gbOsnovno);
    btnPoslovniPartner = new QPushButton(QStringLiteral("R1/R2\n&Poslovni partner >>"), gbOsnovno);
    ostalo->addWidget(cbFisOznakaParagonRacuna);
    ostalo->addWidget(labOznakaParagon);
    ostalo->addWidget(dbeFisOznakaParagonRacuna);
    ostalo->addWidget(cbDostava);
    ostalo->addWidget(btnPoslovniPartner);
    mreza->addLayout(ostalo, 8, 0, 1, 6);
    mreza->setRowStretch(9, 1);
    // Hidden to match the unticked checkbox. When `Pripremi` ticks it for a receipt that already
    // has a mark, `toggled` fires and shows both.
    labOznakaParagon->hide();
    dbeFisOznakaParagonRacuna->hide();
    framework::On(cbFisOznakaParagonRacuna, &QCheckBox::toggled, this,
                  [this] { cbFisOznakaParagonRacunaClick(); });
    framework::On(btnPoslovniPartner, &QPushButton::clicked, this, [this] { btnPoslovniPartnerClick(); });
    vOsnovno->addWidget(gbOsnovno);

    // The buyer section.
    gbPoslovniPartner = new QGroupBox(QStringLiteral("Poslovni partner:"), osnovno);
    gbPoslovniPartner->setObjectName(QStringLiteral("gbPoslovniPartner"));
    auto* pp = new QGridLayout(gbPoslovniPartner);
    lePoslovniPartner = new QComboBox(gbPoslovniPartner);
    lePoslovniPartnerKontakt = new QComboBox(gbPoslovniPartner);
    leMjestoTroskaNaziv = new QComboBox(gbPoslovniPartner);
    labKontakt = new QLabel(QStringLiteral("PJ/Naziv:"), gbPoslovniPartner);
    labKupac = new QLabel(QStringLiteral("Kupac:"), gbPoslovniPartner);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartnerKontakt->setObjectName(QStringLiteral("lePoslovniPartnerKontakt"));
    leMjestoTroskaNaziv->setObjectName(QStringLiteral("leMjestoTroskaNaziv"));
    // "..." opens the list of its lookup box.
    auto lookupGumb = [&](const char* ime, QComboBox* box) {
        auto* b = new QPushButton(QStringLiteral("..."), gbPoslovniPartner);
        b->setObjectName(QString::fromLatin1(ime));
        b->setFixedWidth(40);
        b->setFocusPolicy(Qt::NoFocus);
        // The lookup box is the connection's context object, so the connection ends with the box
        // the lambda points to. The focus goes to the box first, since the button itself takes
        // none.
        connect(b, &QPushButton::clicked, box, [box] {
            box->setFocus();
            box->showPopup();
        });
        return b;
    };
    lbPoslovniPartner = lookupGumb("lbPoslovniPartner", lePoslovniPartner);
    lbPoslovniPartnerKontakt = lookupGumb("lbPoslovniPartnerKontakt", lePoslovniPartnerKontakt);
    lbMjestoTroska = lookupGumb("lbMjestoTroska", leMjestoTroskaNaziv);
    btnDodajPP = new QPushButton(QStringLiteral("+"), gbPoslovniPartner);
    btnDodajPP->setObjectName(QStringLiteral("btnDodajPP"));
    btnDodajPP->setToolTip(QStringLiteral("Dodaj novog poslovnog partnera"));
    btnDodajPP->setFixedWidth(40);
    framework::On(btnDodajPP, &QPushButton::clicked, this, [this] { btnDodajPPClick(); });
    auto* partnerRed = new QHBoxLayout;
    partnerRed->addWidget(lePoslovniPartner, 1);
    partnerRed->addWidget(lbPoslovniPartner);
    partnerRed->addWidget(btnDodajPP);
    pp->addLayout(partnerRed, 0, 0, 1, 4);
    labInfoPPNaziv2 = new QLabel(gbPoslovniPartner);
    labInfoPPOIB = new QLabel(gbPoslovniPartner);
    labInfoPPMjesto = new QLabel(gbPoslovniPartner);
    labInfoPPNaziv2->setObjectName(QStringLiteral("labInfoPPNaziv2"));
    labInfoPPOIB->setObjectName(QStringLiteral("labInfoPPOIB"));
    labInfoPPMjesto->setObjectName(QStringLiteral("labInfoPPMjesto"));
    auto* infoRed = new QHBoxLayout;
    for (QLabel* l : {labInfoPPNaziv2, labInfoPPOIB, labInfoPPMjesto})
        infoRed->addWidget(l, 1);
    pp->addLayout(infoRed, 1, 0, 1, 4);
    auto* kontaktRed = new QHBoxLayout;
    kontaktRed->addWidget(lePoslovniPartnerKontakt, 1);
    kontaktRed->addWidget(lbPoslovniPartnerKontakt);
    pp->addWidget(labKontakt, 2, 0);
    pp->addLayout(kontaktRed, 2, 1, 1, 3);
    auto* kupacRed = new QHBoxLayout;
    kupacRed->addWidget(leMjestoTroskaNaziv, 1);
    kupacRed->addWidget(lbMjestoTroska);
    pp->addWidget(labKupac, 3, 0);
    pp->addLayout(kupacRed, 3, 1, 1, 3);
    // The buyer row starts hidden. `PodesiFilterZaPP` shows it for credit and hides it again for a
    // sale on document.
    labKupac->hide();
    leMjestoTroskaNaziv->hide();
    lbMjestoTroska->hide();
    // The table holds the addresses of the member pointers, so the loop below creates the boxes
    // straight into `dbeNaziv1` and the others; they may not be used before it has run.
    const std::pair<const char*, QLineEdit**> polja[] = {{"Naziv 1:", &dbeNaziv1}, {"Naziv 2:", &dbeNaziv2},
                                                         {"Adresa:", &dbeAdresa},  {"Mjesto:", &dbeMjesto},
                                                         {"OIB:", &dbeOIB},        {"Opis:", &dbeOpis}};
    // `r` counts half rows, two fields to a grid row. It starts at 8 because rows 0 to 3 are
    // taken: 8 gives row 4, columns 0 and 1; 9 gives row 4, columns 2 and 3; 13, the last, gives
    // row 6, columns 2 and 3.
    int r = 8;
    for (const auto& [oznaka, polje] : polja) {
        *polje = new QLineEdit(gbPoslovniPartner);
        (*polje)->setMaxLength(50);
        pp->addWidget(new QLabel(QString::fromUtf8(oznaka), gbPoslovniPartner), r / 2, (r % 2) * 2);
        pp->addWidget(*polje, r / 2, (r % 2) * 2 + 1);
        ++r;
    }
    dbeOIB->setObjectName(QStringLiteral("dbeOIB"));
    // The loop at the end of the constructor installs the same filter on this box again. Qt keeps
    // one entry per filter object, so an event still arrives once.
    dbeOIB->installEventFilter(this);
    framework::On(dbeOIB, &QLineEdit::editingFinished, this, [this] { dbeOIBExit(); });
    framework::On(lePoslovniPartner, &QComboBox::activated, this, [this] { lePoslovniPartnerExit(); });
    framework::On(lePoslovniPartnerKontakt, &QComboBox::activated, this,
                  [this] { lbPoslovniPartnerKontaktClick(); });
    lePoslovniPartnerKontakt->installEventFilter(this);
    // Kept in a field because `napuniKontakte` empties and refills the box and then chooses again
    // from `mjestoTroska_`.
    connect(leMjestoTroskaNaziv, &QComboBox::activated, this,
            [this] { mjestoTroska_ = odabrano(leMjestoTroskaNaziv); });
    // The section opens when the receipt already has a partner, through `FokusirajPP`, or from the
    // Alt+D and Alt+U keys.
    gbPoslovniPartner->hide();
    vOsnovno->addWidget(gbPoslovniPartner);
    pcNacinPlacanja->addTab(osnovno, QStringLiteral("&Osnovno"));

    // Page "Dodatno": description and note.
    auto* dodatno = new QWidget;
    auto* vDodatno = new QVBoxLayout(dodatno);
    memOpis = new QPlainTextEdit(dodatno);
    memNapomena = new QPlainTextEdit(dodatno);
    vDodatno->addWidget(new QLabel(QStringLiteral("Opis:"), dodatno));
    vDodatno->addWidget(memOpis);
    vDodatno->addWidget(new QLabel(QStringLiteral("Napomena:"), dodatno));
    vDodatno->addWidget(memNapomena);
    // The cloud terminal's test buttons, kept hidden.
    btnTeyaTest = new QPushButton(QStringLiteral("Teya - Test"), dodatno);
    btnTeyaTokenTest = new QPushButton(QStringLiteral("TeyaToken - Test"), dodatno);
    for (QPushButton* b : {btnTeyaTest, btnTeyaTokenTest}) {
        b->hide();
        vDodatno->addWidget(b);
    }
    connect(btnTeyaTest, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnTeyaTestClick(); }); });
    connect(btnTeyaTokenTest, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnTeyaTokenTestClick(); }); });
    pcNacinPlacanja->addTab(dodatno, QStringLiteral("Dodat&no"));

    // The bottom panel.
    auto* dno = new QHBoxLayout;
    labModFiskalizatora = new QLabel(this);
    btnPotvrdiSaIspisom = new QPushButton(QStringLiteral("&Ispiši"), this);
    btnPotvrdiBezIspisa = new QPushButton(QStringLiteral("Potvrdi bez ispisa"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    dno->addWidget(labModFiskalizatora, 1);
    dno->addWidget(btnPotvrdiSaIspisom);
    dno->addWidget(btnPotvrdiBezIspisa);
    dno->addWidget(btnOdustani);
    glavni->addLayout(dno);
    // With "Enter kao Tab" Enter moves on through the boxes and never issues the receipt.
    btnPotvrdiSaIspisom->setDefault(!framework::EnterKaoTab());
    // In a dialog Qt gives push buttons auto-default, and such a button becomes the default while
    // it has the focus. Switched off here, so Enter on the bottom panel does not move from one
    // button to the next with the focus.
    btnPotvrdiSaIspisom->setAutoDefault(false);
    btnPotvrdiBezIspisa->setAutoDefault(false);
    btnOdustani->setAutoDefault(false);
    framework::On(btnPotvrdiSaIspisom, &QPushButton::clicked, this, [this] { btnPotvrdiSaIspisomClick(); });
    framework::On(btnPotvrdiBezIspisa, &QPushButton::clicked, this, [this] { btnPotvrdiBezIspisaClick(); });
    // The handler has nothing to do on a page change now; the connection keeps the place for it.
    connect(pcNacinPlacanja, &QTabWidget::currentChanged, this,
            [this](int) { framework::Guard([this] { pcNacinPlacanjaChange(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // Key preview: every box passes its keys by the dialog first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Shows the entry with this ID. An empty or unknown ID falls back to index 0, the blank entry
// `napuni` puts first, so a missing entry looks the same as nothing chosen. Only the box changes:
// a caller that means to clear the choice must also clear the matching field, such as `partner_`.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::odaberi(QComboBox* box, const QString& id) {
    const QString k = funkcije::KljucTekst(id);
    const int i = k.isEmpty() ? 0 : box->findData(k);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

// The ID behind the shown entry. The blank entry and a box without a current entry both give an
// empty string, which the callers read as nothing chosen.
QString TfrmPOSKnjizenjeNacinPlacanjaNovo::odabrano(const QComboBox* box) const {
    return box->currentData().toString();
}

// Refills a lookup box with a blank entry at index 0, on which `odaberi` depends. Clearing drops
// the old choice and the blank entry becomes current, so the caller has to choose again
// afterwards.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::napuni(QComboBox* box, const QList<StavkaIzbora>& stavke) {
    box->clear();
    box->addItem(QString(), QString());
    for (const StavkaIzbora& s : stavke)
        box->addItem(s.naziv, s.id);
}

// Sends a payment request for the position's card amount to the terminal, outside the receipt's
// own flow: nothing is kept from the answer and `naplacenaTransakcija_` is not touched.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnTeyaTestClick() {
    try {
        const PodaciTerminalaNaplate t = naplata_.PodaciTerminala(PozicijaNacinPlacanja);
        // Four decimals are cut to two: 12.5000 loses its last two characters and becomes 12.50,
        // then 12,50. Rounding to the cent first makes the dropped digits zeros.
        const QString kartice = t.Kartice.roundedTo(2).toSqlString();
        const QJsonObject podaci{
            {"merchant_reference", t.Broj + "-" + t.FiskalnaOznakaPJ + "-" + t.FiskalnaOznakaBlagajne},
            {"requested_amount",
             QJsonObject{{"amount", funkcije::FormatirajIznosZaTerminal(
                                        kartice.left(kartice.size() - 2).replace('.', ','))},
                         {"currency", "EUR"}}}};
        // The answer is not evaluated: the client shows what it has to say.
        uredaji::TeyaStanje status = uredaji::TeyaStanje::stIdle;
        uredaji::TeyaSdkConnectionInterface(conn_, QStringLiteral("payment-requests"), status, &podaci);
    } catch (const std::exception& e) {
        framework::ErrorBox("[Teya - Terminal] Provjerite podatke za slanje.\r\n\r\n" +
                            QString::fromUtf8(e.what()));
    }
}

// Asks for a token with an empty body. A failure shows no box here, unlike in the payment test
// above.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnTeyaTokenTestClick() {
    try {
        const QJsonObject prazno;
        uredaji::TeyaStanje status = uredaji::TeyaStanje::stIdle;
        uredaji::TeyaSdkConnectionInterface(conn_, QStringLiteral("oauth-token"), status, &prazno);
    } catch (const std::exception&) {
        // the token test's errors are ignored
    }
}

// Loads the receipt into the dialog. The order matters: the question about the course comes first
// because its answer can change the total, then the header and till are read, the lists are
// filled, the choices are set in them, and the split is made last. The caller's fields and
// callbacks must be set before. Errors go to the caller, which then does not show the dialog.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::Pripremi() {
    // One course shown: the receipt for it alone, or, declined, for the whole position (the
    // screen shows every course again and the position's total is taken over).
    samoFiltriraneStavke = filtriranSlijed;
    // Empty means the whole position. A value limits the checks and the issue to that course, so a
    // leftover from an earlier run must not stay.
    slijedPlacanja.reset();
    if (filtriranSlijed) {
        if (framework::AskYesNo("Da li želite napraviti račun samo za slijed broj " +
                                QString::number(slijed) + " ?") == QMessageBox::Yes) {
            slijedPlacanja = slijed;
        } else {
            // The filter is lifted and the total stored before `UcitajZaglavlje` below, so the
            // header is read with the whole position's amount. `samoFiltriraneStavke` stays true,
            // which tells the caller to show the course again if no receipt is issued.
            FiltrirajStavkePremaSlijedu();
            ZakljucakProdaje(conn_, t_, PozicijaNacinPlacanja).SpremiUkupanIznos();
        }
    }
    const ZaglavljeNaplate z = naplata_.UcitajZaglavlje(PozicijaNacinPlacanja);
    blagajna_ = z.blagajna;
    zaglavljeID_ = z.ID;
    poslovnaJedinicaID_ = z.PoslovnaJedinicaID;
    RacunNaDokumentIspisiKaoHTML = blagajna_.value("racunnadokumentispisikaohtml").toInt() != 0;
    POSRacunIspisiKaoHTML = blagajna_.value("posracunispisikaohtml").toInt() != 0;
    // From here on the amounts live in `placanja`. The header row is not written until
    // `spremiZaglavlje`, so giving up leaves the stored split as it was read.
    placanja = z.placanja;
    kartica_ = z.KarticaID;
    dokument_ = z.DokumentFakturiranjaID;
    partner_ = z.PoslovniPartnerID;
    kontakt_ = z.PoslovniPartnerKontaktID;
    mjestoTroska_ = z.MjestoTroskaID;
    labFakturira->setText(z.FakturiraIME);
    dbeFisOznakaParagonRacuna->setText(z.FisOznakaParagonRacuna);
    // The mark's text has to be in its box first, because the tick is derived from it; ticking
    // then shows the box through `toggled`.
    cbFisOznakaParagonRacuna->setChecked(!dbeFisOznakaParagonRacuna->text().isEmpty());
    dbeNaziv1->setText(z.Opis1);
    dbeNaziv2->setText(z.Opis2);
    dbeAdresa->setText(z.Opis3);
    dbeOIB->setText(z.Opis4);
    dbeOpis->setText(z.Opis5);
    dbeMjesto->setText(z.Opis6);
    memOpis->setPlainText(z.Opis);
    memNapomena->setPlainText(z.Napomena);
    if (!z.PrikaziNacinPlacanjaOstaloKao.trimmed().isEmpty())
        oznake[NacinPlacanja::Ostalo]->setText(z.PrikaziNacinPlacanjaOstaloKao);

    // Till settings are numbers: anything but zero is on, and an empty value converts to 0 and so
    // counts as off.
    auto bl = [&](const char* c) { return blagajna_.value(QLatin1String(c)).toInt() != 0; };
    for (QWidget* w : {static_cast<QWidget*>(iznosi[NacinPlacanja::Transakcijski]),
                       static_cast<QWidget*>(gumbiDodaj[NacinPlacanja::Transakcijski]),
                       static_cast<QWidget*>(gumbiNula[NacinPlacanja::Transakcijski])})
        w->setEnabled(bl("omogucenaprodajanatransakcijski"));
    for (QWidget* w : {static_cast<QWidget*>(iznosi[NacinPlacanja::Ostalo]),
                       static_cast<QWidget*>(gumbiDodaj[NacinPlacanja::Ostalo]),
                       static_cast<QWidget*>(gumbiNula[NacinPlacanja::Ostalo])})
        w->setEnabled(bl("omogucenaprodajanaostalo"));
    // Ticked at the start only if the screen offers delivery and the till asks for it. `Potvrdi`
    // tests `ponudiDostavu` again, so a hidden box cannot add delivery.
    cbDostava->setChecked(ponudiDostavu && bl("inicijalnoukljucidostavuprizakljuckuracuna"));
    cbDostava->setVisible(ponudiDostavu);

    // The lists are filled before `odaberi` looks for the stored IDs in them; in an empty list it
    // would find nothing and show no choice.
    napuni(leKartica, naplata_.Kartice());
    napuni(leDokument, naplata_.DokumentiBlagajne());
    napuniPartnere(QString());
    // A card pressed on the sale screen is the card of the whole amount, which moves onto cards.
    odaberi(leKartica, placanja.Kartice != rtl::Currency() || izborKartice ? kartica_ : QString());
    // The box shows the kind just for an amount on document. `dokument_` keeps the stored kind
    // either way, and saving and checking fall back to it when the box is blank.
    odaberi(leDokument, placanja.IznosNaDokument != rtl::Currency() ? dokument_ : QString());
    odaberi(lePoslovniPartner, partner_);
    // The contacts and cost centres belong to `partner_`, so they are read after the partner is
    // known.
    napuniKontakte();
    PodesiInfoPP();
    // With the payment terminal in use the card kind cannot be picked by hand and the card amount
    // has no `x`. Alt+K takes this into account and leaves the focus on the amount.
    if (epay_posterminal) {
        leKartica->setEnabled(false);
        gumbiNula[NacinPlacanja::Kartice]->setEnabled(false);
    }
    if (!partner_.isEmpty())
        gbPoslovniPartner->show();

    // Runs before `PopuniNacinePlacanja`, so that a discount the screen sets here is already in
    // the total and percentages read there.
    InicijalizirajPopust1NaRacun();
    PopuniNacinePlacanja();
    PodesiLabModFiskalizatora();
    if (bl("obavezanunosposlovnogpartnera"))
        FokusirajPP();
    else
        dbeUplata->setFocus();
}

// Reads the position's total and discounts and lays out the starting split. It also runs after a
// discount is entered, so the split is then made anew over the changed total. When the position
// gives no totals, the total loaded with the header stays.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PopuniNacinePlacanja() {
    if (const std::optional<UkupnoIPopustiNaplate> u = naplata_.UkupnoIPopusti(PozicijaNacinPlacanja)) {
        placanja.IznosUkupnoPotrazuje = u->ukupno;
        dbePopust1->setText(shell::FormatirajIznos(static_cast<long double>(u->popust1), 2));
        dbePopust2->setText(shell::FormatirajIznos(static_cast<long double>(u->popust2), 2));
    }
    // A receipt paid again keeps its split.
    if (!PozivIzStorniranjaRacuna) {
        PocetnaRaspodjela(placanja, izborKartice);
        prikaziIznose();
        if (!Ne_Inicijaliziraj_Postavke_Placanja) {
            // The first switched-on setting in this order wins and the rest are not looked at:
            // with both cards and other switched on, the amount goes to cards.
            const std::pair<const char*, NacinPlacanja> inic[] = {
                {"inicnacinplacanjagotovina", NacinPlacanja::Gotovina},
                {"inicnacinplacanjakartice", NacinPlacanja::Kartice},
                {"inicnacinplacanjanadokument", NacinPlacanja::NaDokument},
                {"inicnacinplacanjakredit", NacinPlacanja::Kredit},
                {"inicnacinplacanjanaodgodu", NacinPlacanja::Odgoda},
                {"inicnacinplacanjaostalo", NacinPlacanja::Ostalo},
                {"inicnacinplacanjatransakcijskiracun", NacinPlacanja::Transakcijski}};
            for (const auto& [stupac, nacin] : inic) {
                if (blagajna_.value(QLatin1String(stupac)).toInt() == 0)
                    continue;
                // Cash needs no move: `PocetnaRaspodjela` has already made the starting split, and
                // a cash setting just ends the search so that a later method does not take over.
                if (nacin != NacinPlacanja::Gotovina)
                    DodajNa(nacin);
                break;
            }
        }
    }
    prikaziIznose();
}

// Names the fiscal mode, testing the cases from the strongest down. Test mode is shown even when
// fiscalisation is postponed. The null test on `kwf_` must come before the certificate check,
// which dereferences it. Without a fiscal object the text speaks of a missing certificate, also
// when fiscalisation is postponed.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PodesiLabModFiskalizatora() {
    labModFiskalizatora->setWordWrap(true);
    if (kwf_ && kwf_->TESTmod()) {
        labModFiskalizatora->setText(QStringLiteral("Mod fiskalizatora: TESTNI"));
        labModFiskalizatora->setStyleSheet(QStringLiteral("color: red"));
    } else if (!kwf_ || fiskalizirajKasnije ||
               !funkcije::FiskalniCertifikatPJDostupan(conn_, poslovnaJedinicaID_, *kwf_)) {
        // Said here once, in words, instead of an error box on every receipt.
        labModFiskalizatora->setText(
            fiskalizirajKasnije && kwf_
                ? QString::fromUtf8("Mod fiskalizatora: NAKNADNA FISKALIZACIJA – računi se čuvaju i "
                                    "šalju Poreznoj upravi naknadno.")
                : QString::fromUtf8("Mod fiskalizatora: BEZ CERTIFIKATA – poslovna jedinica nema "
                                    "fiskalni certifikat koji se može otvoriti, pa se računi čuvaju za "
                                    "naknadnu fiskalizaciju."));
        labModFiskalizatora->setStyleSheet(QStringLiteral("color: #b35900"));
    } else {
        labModFiskalizatora->setText(QStringLiteral("Mod fiskalizatora: PRODUKCIJSKI"));
        labModFiskalizatora->setStyleSheet(QStringLiteral("color: green"));
    }
}

// Empties the typed buyer data together with the contact, in the box and in `kontakt_`. The
// partner is left to the caller: `Nuliraj` clears `partner_` itself.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PonistiOpise() {
    for (QLineEdit* e : {dbeNaziv1, dbeNaziv2, dbeAdresa, dbeOIB, dbeOpis, dbeMjesto})
        e->clear();
    odaberi(lePoslovniPartnerKontakt, QString());
    kontakt_.clear();
}

// The discount entry may bring up keyboards of its own, so this dialog's are placed again
// afterwards, whether or not a discount was entered.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPopust1PoRacunuClick() {
    btnPopustPoRacunuClick(1);
    postaviTipkovnice();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPopust2PoRacunuClick() {
    btnPopustPoRacunuClick(2);
    postaviTipkovnice();
}

// True from the screen's entry means the discount changed the receipt, so total, percentages and
// split are read and made again. On false the amounts the cashier has typed stay.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPopustPoRacunuClick(int kojiPopust) {
    if (UnosPopustaNaRacun(kojiPopust))
        PopuniNacinePlacanja();
}

// Keys reach this place when the dialog itself has the focus or a box has let them through. If the
// handling throws, `Guard` deals with the error and `obradjeno` stays false, so the key goes on to
// `QDialog`, where Escape closes the dialog.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::keyPressEvent(QKeyEvent* e) {
    bool obradjeno = false;
    framework::Guard([&] { obradjeno = TipkaDijaloga(*e); });
    if (!obradjeno)
        QDialog::keyPressEvent(e);
}

// Prints the unsent items for kitchen and bar. The two are tried separately: an error in one is
// shown, and the other, and after it the receipt, still go ahead. Reading the workstation's
// printers is outside both attempts, so an error there ends the issue in `Potvrdi`, which then
// settles the card's money.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::IspisiNarudzbenice() {
    UslugeProdaje& u = uslugeProdaje();
    const PrinteriRadnogMjesta printeri = u.DajPrintereRadnogMjesta();
    NarudzbeKuhinjiISanku narudzbe(conn_, t_, blagajna_.value(QStringLiteral("id")).toString(),
                                   NarudzbeBezPozicije);
    // The same printing function serves both orders; it looks the service up when a slip is
    // printed, not when it is created.
    const IspisNarudzbenice ispisi = [](const Narudzbenica& n) { uslugeProdaje().IspisiNarudzbenicu(n); };
    try {
        narudzbe.IspisNarudzbeniceKuhinji(
            PozicijaNacinPlacanja, printeri,
            [](const QString& naziv) {
                return shell::DohvatiIndeksPOSPrintera(naziv, QStringLiteral("kuhinje"), false);
            },
            ispisi);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    try {
        narudzbe.IspisNarudzbeniceSanku(QStringLiteral("POSKnjizenjeNovo"), PozicijaNacinPlacanja, printeri,
                                        ispisi);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// The dialog's shortcuts; true means the key is used up. It is called from `eventFilter`, ahead of
// the focused box, and from `keyPressEvent`. A key it does not know has no effect here, so seeing
// the same key twice does no harm.
bool TfrmPOSKnjizenjeNacinPlacanjaNovo::TipkaDijaloga(const QKeyEvent& e) {
    // Qt marks keys of the numeric pad with a modifier. Without taking it off, Enter on the pad
    // would count as a modified key and miss the cases below.
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    const int k = e.key();
    // Enter moves forward and Shift+Enter back, as Tab does. With the setting off, plain Enter
    // falls through to false and reaches the default button.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && (m & ~Qt::ShiftModifier) == Qt::NoModifier &&
        framework::EnterKaoTab()) {
        focusNextPrevChild(!(m & Qt::ShiftModifier));
        return true;
    }
    if (m == Qt::NoModifier) {
        if (k == Qt::Key_F12 || k == Qt::Key_PageDown) {
            btnPotvrdiSaIspisomClick();
            return true;
        }
        if (k == Qt::Key_F6) {
            btnPopustPoRacunuClick(1);
            return true;
        }
        return false;
    }
    // Alt must be the sole modifier: with Ctrl or Shift held as well the key goes to the focused
    // box.
    if (m != Qt::AltModifier)
        return false;
    switch (k) {
    case Qt::Key_T:
        DodajNa(NacinPlacanja::Kredit);
        return true;
    // The tick changes only where delivery is offered, so the hidden box is not switched by the
    // key; the focus moves to the amount handed over in both cases.
    case Qt::Key_V:
        if (ponudiDostavu)
            cbDostava->setChecked(!cbDostava->isChecked());
        dbeUplata->setFocus();
        return true;
    case Qt::Key_K:
        // `DodajNa` ends with the focus in the card amount. It moves on to the card kind unless
        // the terminal is in use, when that box is disabled.
        DodajNa(NacinPlacanja::Kartice);
        if (!epay_posterminal)
            leKartica->setFocus();
        return true;
    case Qt::Key_D: {
        const int i =
            leDokument->findData(funkcije::KljucTekst(blagajna_.value("defdokumentnadokumentid").toString()));
        // A till kind that is not in the list gives -1, which leaves the box without an entry and
        // the buyer section unopened by this step. `DodajNa` then warns about the kind through
        // `PodesiNaDokumentPP`.
        leDokument->setCurrentIndex(i);
        if (i >= 0)
            gbPoslovniPartner->show();
        DodajNa(NacinPlacanja::NaDokument);
        FokusirajPP();
        return true;
    }
    case Qt::Key_U:
        // `FokusirajPP` opens and closes in turn while no partner is chosen, so the three steps
        // belong together: shown here, closed by the call inside `DodajNa`, opened again by the
        // call below, this time with the letter keyboard. Dropping one of them would leave the
        // section closed. With a partner chosen it stays open and gets the focus.
        gbPoslovniPartner->show();
        DodajNa(NacinPlacanja::Odgoda);
        FokusirajPP();
        return true;
    default:
        return false;
    }
}

// Writes `placanja` into the boxes and the totals. `punjenje_` is up for the whole run, since each
// `setValue` could otherwise start the handlers, which read half-filled boxes back into
// `placanja`. The totals and the change come from `IzracunajZaglavlje` and are not kept in the
// dialog.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::prikaziIznose() {
    punjenje_ = true;
    for (const OpisNacinaPlacanja& o : NaciniPlacanja())
        postaviIznos(iznosi[o.nacin], Iznos(placanja, o.nacin));
    postaviIznos(dbeUplata, placanja.Uplata);
    const IzracunZaglavlja z = IzracunajZaglavlje(placanja);
    labUkupanIznos->setText(iznosTekst(placanja.IznosUkupnoPotrazuje));
    labIznosRacuna->setText(iznosTekst(z.Iznos));
    labUkupno->setText(iznosTekst(z.Ukupno));
    labZaVratiti->setText(iznosTekst(z.ZaVratiti));
    punjenje_ = false;
}

// Overwrites the amounts of the payment methods and the amount handed over with what the boxes
// show. Code that changes `placanja` must therefore call `prikaziIznose` before the next read, or
// its change is lost.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::citajIznose() {
    for (const OpisNacinaPlacanja& o : NaciniPlacanja())
        Iznos(placanja, o.nacin) = iznosUKutiji(iznosi[o.nacin]);
    placanja.Uplata = iznosUKutiji(dbeUplata);
}

// Moves the amount onto one method and sets what that method needs: card kind, document kind,
// partner list. The `<` buttons, the Alt keys, the choice of a document and the till's starting
// method all come through here.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::DodajNa(NacinPlacanja n) {
    // Tested before anything changes, so a refused credit sale leaves the split, the lists and the
    // focus as they were.
    if (n == NacinPlacanja::Kredit && blagajna_.value("defdokumentnakreditid").toString().isEmpty()) {
        framework::WarningBox(QString::fromUtf8(kNemaDokumentaZaKredit));
        return;
    }
    // The qualified name picks the free function that does the arithmetic; the member of the same
    // name hides it here.
    pos::naplata::DodajNa(placanja, n);
    if (n == NacinPlacanja::Kartice) {
        // Cards and a document kind exclude each other in the boxes: choosing one blanks the
        // other. A card kind the cashier has already picked is kept, and only a blank box takes
        // the till's.
        odaberi(leDokument, QString());
        if (leKartica->currentText().isEmpty())
            odaberi(leKartica, blagajna_.value("inicnacinplacanjakarticaid").toString());
    }
    if (n == NacinPlacanja::NaDokument) {
        odaberi(leKartica, QString());
        // The partner list is refilled first, as that chooses from `partner_` again. The next step
        // may then take a partner who may not buy on document off the receipt.
        PodesiFilterZaPP(QStringLiteral("NaDokument"));
        PodesiNaDokumentPP();
    }
    if (n == NacinPlacanja::Kredit)
        PodesiFilterZaPP(QStringLiteral("NaKredit"));
    if (n == NacinPlacanja::Odgoda)
        PodesiFilterZaPP(QStringLiteral("NaOdgodu"));
    prikaziIznose();
    // These four methods lead on to the buyer, so the focus goes to the partner section; for cash,
    // cards and other it stays in the amount box.
    if (n == NacinPlacanja::NaDokument || n == NacinPlacanja::Kredit || n == NacinPlacanja::Odgoda ||
        n == NacinPlacanja::Transakcijski)
        FokusirajPP();
    else
        iznosi[n]->setFocus();
}

// Takes a method off the receipt along with the choices that were made for it. `odaberi` changes
// just the box, so the fields are cleared beside it; otherwise the next refill of a list would
// bring the old partner back.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::Nuliraj(NacinPlacanja n) {
    pos::naplata::Nuliraj(placanja, n);
    if (n == NacinPlacanja::Kartice)
        odaberi(leKartica, QString());
    if (n == NacinPlacanja::NaDokument) {
        odaberi(leDokument, QString());
        odaberi(lePoslovniPartner, QString());
        odaberi(lePoslovniPartnerKontakt, QString());
        partner_.clear();
        kontakt_.clear();
        PonistiOpise();
    }
    // Credit has a buyer from the cost centres and no contact box, so the cost centre is cleared
    // here; the contact goes with `PonistiOpise`.
    if (n == NacinPlacanja::Kredit) {
        odaberi(lePoslovniPartner, QString());
        odaberi(leMjestoTroskaNaziv, QString());
        partner_.clear();
        mjestoTroska_.clear();
        PonistiOpise();
    }
    // Reads the partner box, so it follows the clearing above and empties the labels when the
    // partner was taken off.
    PodesiInfoPP();
    prikaziIznose();
    iznosi[n]->setFocus();
}

// Three cases: open without a partner closes the section, closed opens it with the keyboard, open
// with a partner just takes the focus. Two calls in a row without a partner therefore cancel out,
// which callers have to count with.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::FokusirajPP() {
    // With no partner chosen the section button opens and closes the section in turn; the
    // letter keyboard comes up with it, under the numeric keyboard beside the dialog.
    if (!gbPoslovniPartner->isHidden() && lePoslovniPartner->currentText().isEmpty()) {
        gbPoslovniPartner->hide();
        framework::tipkovnice().SakrijTipkovnicuQWERTZ();
        AktivanKeybQWERTZ = false;
        return;
    }
    if (gbPoslovniPartner->isHidden()) {
        gbPoslovniPartner->show();
        // The offset under the numeric keyboard is its height plus 50: a keyboard 300 high gives
        // 350.
        funkcije::PrikaziTipkovnicuUzFormu(this, frameGeometry().width(),
                                           framework::tipkovnice().VelicinaNumerickeTipkovnice().height() +
                                               50);
        AktivanKeybQWERTZ = true;
    }
    lePoslovniPartner->setFocus();
}

// Does nothing on a till without the touch keyboard. The letter keyboard returns only if
// `AktivanKeybQWERTZ` says it was up, so a box that moved the keyboards about does not leave an
// unwanted one behind.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::postaviTipkovnice() {
    if (!framework::shellHooks().PrikaziTouchKeyBoard())
        return;
    funkcije::PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
    if (AktivanKeybQWERTZ)
        funkcije::PrikaziTipkovnicuUzFormu(this);
}

// On a touch till the dialog is kept 50 to the right of the main window's left edge, at its
// present height on the screen, and the keyboard follows. `move` does not resize, so `resizeEvent`
// is not started again from here.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::FormResize() {
    if (!framework::shellHooks().PrikaziTouchKeyBoard())
        return;
    if (QWidget* glavni = framework::shellHooks().GlavniProzor())
        move(glavni->frameGeometry().left() + 50, y());
    funkcije::PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
}

// On a touch till the dialog takes activation back as soon as it loses it, so typing on the screen
// keyboard goes on into its boxes.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::FormDeactivate() {
    if (framework::shellHooks().PrikaziTouchKeyBoard())
        activateWindow();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // `ActivationChange` comes on gaining activation as well as on losing it, hence the test for
    // the inactive window. `isVisible` keeps a dialog that is closing from calling itself back.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        FormDeactivate();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

// Fits the buyer section to the kind of sale. Credit and deferral work without a contact, so its
// row is hidden and the contact cleared. The buyer row is shown for credit and hidden for a sale
// on document; deferral leaves it as it is.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PodesiFilterZaPP(const QString& vrsta) {
    const bool dokument = vrsta == QLatin1String("NaDokument");
    const bool kredit = vrsta == QLatin1String("NaKredit");
    const bool odgoda = vrsta == QLatin1String("NaOdgodu");
    // The till's status column narrows the list further.
    const QString filter = NaplataPOSRacuna::FilterPartnera(
        kredit, odgoda, blagajna_.value("initstatusposlovnogpartnera").toString());
    // A sale on document refills the list even with an empty filter, which undoes the narrower
    // list an earlier credit or deferral left in the box.
    if (dokument || kredit || odgoda || !filter.isEmpty())
        napuniPartnere(filter);
    for (QWidget* w : {static_cast<QWidget*>(labKontakt), static_cast<QWidget*>(lePoslovniPartnerKontakt),
                       static_cast<QWidget*>(lbPoslovniPartnerKontakt)})
        w->setVisible(!kredit && !odgoda);
    if (kredit || odgoda) {
        odaberi(lePoslovniPartnerKontakt, QString());
        kontakt_.clear();
    }
    for (QWidget* w : {static_cast<QWidget*>(labKupac), static_cast<QWidget*>(leMjestoTroskaNaziv),
                       static_cast<QWidget*>(lbMjestoTroska)}) {
        if (dokument)
            w->hide();
        if (kredit)
            w->show();
    }
    // The hidden cost centre must not stay on the receipt: saving reads this box whether it is
    // visible or not.
    if (dokument) {
        odaberi(leMjestoTroskaNaziv, QString());
        mjestoTroska_.clear();
    }
}

// The filter is remembered so that `izaberiNovogPartnera` can refill the same list. A partner
// outside the filter shows as a blank box while `partner_` keeps the ID; saving and checking go by
// the box.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::napuniPartnere(const QString& filter) {
    filterPP_ = filter;
    napuni(lePoslovniPartner, naplata_.Partneri(filter));
    odaberi(lePoslovniPartner, partner_);
}

// Both lists depend on `partner_`, which must be set before. A stored contact or cost centre that
// is not in the new list shows as blank.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::napuniKontakte() {
    // The contacts of an accommodation unit are its guests on the receipt's date.
    napuni(lePoslovniPartnerKontakt, naplata_.KontaktiPartnera(partner_, zaglavljeID_));
    napuni(leMjestoTroskaNaziv, naplata_.MjestaTroskaPartnera(partner_));
    odaberi(lePoslovniPartnerKontakt, kontakt_);
    odaberi(leMjestoTroskaNaziv, mjestoTroska_);
}

// Settles the document kind for a sale on document. The till's kind is the starting value, and one
// found for the partner and contact replaces it. A partner who may not buy this way is announced
// and taken off, and the till's kind then stands.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PodesiNaDokumentPP() {
    QString d = blagajna_.value("defdokumentnadokumentid").toString();
    bool izPartnera = false;
    if (!partner_.isEmpty()) {
        if (const framework::Odbijanje o = naplata_.ProvjeraProdajeNaDokument(partner_)) {
            framework::WarningBox(o.poruka);
            partner_.clear();
            kontakt_.clear();
            odaberi(lePoslovniPartner, QString());
            odaberi(lePoslovniPartnerKontakt, QString());
            PodesiInfoPP();
        } else if (const std::optional<QString> dp =
                       naplata_.DokumentNaDokumentPartnera(partner_, kontakt_)) {
            // Remembered just for the warning below, which names the place where the kind was set:
            // the partner's data or the till's.
            izPartnera = true;
            d = *dp;
        }
    }
    // The field takes the kind even if the list lacks it. The box is then blank, and saving falls
    // back to the field.
    dokument_ = funkcije::KljucTekst(d);
    odaberi(leDokument, dokument_);
    // A kind that is not among the till's document kinds: the header keeps it, the checks decide.
    if (!dokument_.isEmpty() && leDokument->findData(dokument_) < 0)
        framework::WarningBox(
            izPartnera
                ? QStringLiteral(
                      "Nije moguće locirati dokument definiran u poslovnim partnerima za prodaju na "
                      "dokument.\r\nProvjerite da li je za taj dokument označeno:\r\n - Izlazni "
                      "dokument (sekcija Općenito) \r\n - Prikaži ovu vrstu dokumenata u POS "
                      "blagajni (sekcija Prodaja)")
                : QStringLiteral("Nije moguće locirati dokument definiran u blagajni za prodaju na "
                                 "dokument.\r\nProvjerite da li je za taj dokument označeno:\r\n - Izlazni "
                                 "dokument (sekcija Općenito) \r\n - Prikaži ovu vrstu dokumenata u POS "
                                 "blagajni (sekcija Prodaja)"));
}

// Settles the document kind for credit. Without a partner, or with one refused, the till's
// ordinary kind applies; otherwise its credit kind. `leDokument` is not touched, so the result
// reaches the header through the fallback to `dokument_`.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PodesiNaKreditPP() {
    const QString obicni = funkcije::KljucTekst(blagajna_.value("defdokumentfakturiranjaid").toString());
    if (partner_.isEmpty()) {
        dokument_ = obicni;
        return;
    }
    // A partner who may not buy on document may not buy on credit either: taken off the receipt
    // at once, not only refused at the issue.
    if (const framework::Odbijanje o = naplata_.ProvjeraProdajeNaDokument(partner_)) {
        framework::WarningBox(o.poruka);
        partner_.clear();
        kontakt_.clear();
        odaberi(lePoslovniPartner, QString());
        odaberi(lePoslovniPartnerKontakt, QString());
        PodesiInfoPP();
        dokument_ = obicni;
        return;
    }
    const QString kredit = blagajna_.value("defdokumentnakreditid").toString();
    // Nothing is assigned on this way out: `dokument_` keeps the kind it had.
    if (kredit.isEmpty()) {
        framework::WarningBox(QStringLiteral("U postavkama blagajne nije definiran dokument za kredit."));
        return;
    }
    dokument_ = funkcije::KljucTekst(kredit);
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::DokumentKontakta() {
    // The contact's own document kind wins, also over a partner without one; without it the
    // partner's and the till's as for the partner.
    const std::optional<QString> kind = naplata_.DokumentKontakta(kontakt_);
    if (!kind) {
        PodesiNaDokumentPP();
        return;
    }
    // The contact's kind is taken even when the till's list lacks it; the box then shows blank and
    // the warning tells why.
    dokument_ = *kind;
    odaberi(leDokument, dokument_);
    if (leDokument->findData(dokument_) < 0)
        framework::WarningBox(QStringLiteral(
            "Nije moguće locirati dokument definiran u poslovnim partnerima za prodaju na "
            "dokument.\r\nProvjerite "
            "da li je za taj dokument označeno:\r\n - Izlazni dokument (sekcija Općenito) \r\n - Prikaži ovu "
            "vrstu dokumenata u POS blagajni (sekcija Prodaja)"));
}

// Goes by the shown entry and not by `partner_`, so a partner the filter has left out of the list
// gives empty labels.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PodesiInfoPP() {
    InfoPartnera info;
    // The labels only inform: a failed read leaves them empty.
    try {
        info = ProcitajInfoPartnera(conn_, odabrano(lePoslovniPartner));
    } catch (const std::exception&) {
    }
    labInfoPPNaziv2->setText(info.Naziv2);
    labInfoPPOIB->setText(info.OIB);
    labInfoPPMjesto->setText(info.Mjesto);
}

// The constructor puts this filter on the dialog's boxes, so shortcuts work wherever the focus is.
// `isAncestorOf` holds only within the same window, which leaves keys in an open drop-down list to
// that list. A handled key ends here; the focus events below are watched and passed on.
bool TfrmPOSKnjizenjeNacinPlacanjaNovo::eventFilter(QObject* o, QEvent* e) {
    // The dialog's keys come first, whichever box has the focus.
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && isAncestorOf(static_cast<QWidget*>(o))) {
        bool obradjeno = false;
        framework::Guard([&] { obradjeno = TipkaDijaloga(*static_cast<QKeyEvent*>(e)); });
        if (obradjeno)
            return true;
    }
    if (o == dbeOIB && e->type() == QEvent::FocusIn)
        dbeOIBEnter();
    if (o == lePoslovniPartnerKontakt && e->type() == QEvent::FocusOut)
        lePoslovniPartnerKontaktExit();
    return QDialog::eventFilter(o, e);
}

// The move is queued because the box is still receiving the focus at this moment; it runs after
// the event has been handled.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::dbeOIBEnter() {
    // With a partner chosen and a tax number typed, the OIB box is passed over.
    if (!lePoslovniPartner->currentText().isEmpty() && !dbeOIB->text().isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { focusNextChild(); }, Qt::QueuedConnection);
}

// Expects `placanja.Kartice` to be read from the box already. A kind that is chosen stays while
// the amount changes, say from 10.00 to 20.00; going to 0.00 blanks it.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::dbeKarticeChange() {
    // A card amount proposes the till's card kind; none clears it.
    if (placanja.Kartice == rtl::Currency())
        odaberi(leKartica, QString());
    else if (leKartica->currentText().trimmed().isEmpty())
        odaberi(leKartica, blagajna_.value("inicnacinplacanjakarticaid").toString());
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::dbeGotovinaExit() {
    // As much handed over as cash.
    citajIznose();
    // Replaces whatever was handed over before: cash of 20.00 makes it 20.00, even if 50.00 stood
    // there. A larger amount handed over is therefore entered after the cash.
    placanja.Uplata = placanja.Gotovina;
    prikaziIznose();
}

// An empty text means the amount handed over is accepted. Otherwise the reason is shown and the
// focus returns to the box, with the amount left for the cashier to change.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::dbeUplataExit() {
    const QString p = ProvjeraUplate(placanja);
    if (!p.isEmpty()) {
        framework::WarningBox(p);
        dbeUplata->setFocus();
    }
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnDodajNaUplataClick() {
    // Takes the sum that `prikaziIznose` shows as `Ukupno`, worked out anew from the split, and
    // not the text of the label.
    placanja.Uplata = IzracunajZaglavlje(placanja).Ukupno;
    prikaziIznose();
    dbeUplata->setFocus();
}

// Picking a document kind is taken as a wish to sell on document, so the amount moves there. The
// blank entry moves nothing.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::leDokumentExit() {
    if (!leDokument->currentText().isEmpty())
        DodajNa(NacinPlacanja::NaDokument);
}

// Unticking hides the mark but keeps its text, so ticking again brings it back. Saving writes an
// empty mark while the box is unticked.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::cbFisOznakaParagonRacunaClick() {
    const bool on = cbFisOznakaParagonRacuna->isChecked();
    labOznakaParagon->setVisible(on);
    dbeFisOznakaParagonRacuna->setVisible(on);
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPoslovniPartnerClick() {
    FokusirajPP();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnDodajPPClick() {
    PrikaziFormuZaDodavanjePoslovnogPartnera();
}

// Takes the partner from the box and settles the document kind for the sale. An amount on document
// goes before credit when both are present. The labels come last, because either step may have
// taken the partner off again.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::lbPoslovniPartnerClick() {
    partner_ = odabrano(lePoslovniPartner);
    if (placanja.IznosNaDokument != rtl::Currency())
        PodesiNaDokumentPP();
    else if (placanja.Kredit != rtl::Currency())
        PodesiNaKreditPP();
    PodesiInfoPP();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::lePoslovniPartnerExit() {
    lbPoslovniPartnerClick();
    // After the partner is settled: a refused one has been cleared by now, and the lists must not
    // be read for it.
    napuniKontakte();
}

// Picking a contact matters at once only for a sale on document, where it can bring its own
// document kind. The description is replaced just when the contact has one, so typed text
// otherwise stays.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::lbPoslovniPartnerKontaktClick() {
    kontakt_ = odabrano(lePoslovniPartnerKontakt);
    if (placanja.IznosNaDokument == rtl::Currency())
        return;
    DokumentKontakta();
    if (const std::optional<QString> opis = naplata_.OpisKontaktaNaRacunu(kontakt_))
        dbeOpis->setText(*opis);
}

// Started by `eventFilter` when the contact box loses the focus, also when the contact was changed
// without a pick from the list. Unlike the pick, it writes the description in any case: a contact
// without one leaves the box empty. With no contact and nothing on document it leaves the
// description alone.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::lePoslovniPartnerKontaktExit() {
    kontakt_ = odabrano(lePoslovniPartnerKontakt);
    if (placanja.IznosNaDokument != rtl::Currency())
        DokumentKontakta();
    else if (kontakt_.isEmpty())
        return;
    dbeOpis->setText(naplata_.OpisKontaktaNaRacunu(kontakt_).value_or(QString()));
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPotvrdiSaIspisomClick() {
    // Also with "print at once": the automatic confirmation was refused and the cashier has
    // mended what it said; the receipt issued now closes the dialog as issued.
    if (Potvrdi(true))
        accept();
}

// The same path as with printing, but without the receipt's print and without slips for kitchen
// and bar.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::btnPotvrdiBezIspisaClick() {
    if (Potvrdi(false))
        accept();
}

void TfrmPOSKnjizenjeNacinPlacanjaNovo::pcNacinPlacanjaChange() {
    // Both pages write into the dialog's copy of the header as they are edited: a change of
    // page has nothing to carry over.
}

// Acts on a typed tax number: an invalid one is reported and the cashier sent back to it, an
// unknown one may be added as a partner from the data typed in the section. The other outcomes
// need no step.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::dbeOIBExit() {
    // The boxes shown from here take the focus and would finish the editing again.
    if (provjeraOIB_)
        return;
    // Restores the flag on each of the returns below and on an exception, so the next editing is
    // checked again.
    const QScopedValueRollback<bool> zastita(provjeraOIB_, true);
    const ProcjenaOIB r = ProcijeniOIB(conn_, dbeOIB->text(), !lePoslovniPartner->currentText().isEmpty());
    if (r.korak == KorakOIB::Neispravan) {
        funkcije::ProvjeriOIB(r.oib, true);
        // The box lies on the first page; that page has to be in front for the focus to be seen
        // there.
        pcNacinPlacanja->setCurrentIndex(0);
        dbeOIB->setFocus();
        return;
    }
    if (r.korak != KorakOIB::PonudiDodavanje)
        return;
    if (framework::AskYesNo(QString::fromUtf8(kNemaPartneraSOIB)) != QMessageBox::Yes)
        return;
    // A new partner needs a name. Without one nothing is added, and the cashier is sent to the
    // name box; leaving the tax number box once more asks again.
    if (dbeNaziv1->text().trimmed().isEmpty()) {
        framework::ShowMessage(QString::fromUtf8(kUpisiteNaziv1));
        dbeNaziv1->setFocus();
        return;
    }
    DirektnoDodajPoslovnogPartnera();
    lePoslovniPartner->setFocus();
    focusNextChild();
}

// Stores the typed buyer data as a partner and makes it the receipt's. An empty ID means none was
// added, and the present choice stays.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::DirektnoDodajPoslovnogPartnera() {
    const QString id = DodajPartneraIzKupca(
        conn_, {dbeNaziv1->text(), dbeNaziv2->text(), dbeAdresa->text(), dbeMjesto->text(), dbeOIB->text()});
    if (!id.isEmpty())
        izaberiNovogPartnera(id, dbeNaziv1->text().trimmed());
}

// Opens the entry form through the registry by its name, so this code does not depend on its
// class. The form hands its result back in the properties `ppID` and `ppNaziv1`.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::PrikaziFormuZaDodavanjePoslovnogPartnera() {
    std::unique_ptr<QWidget> w;
    try {
        w.reset(framework::FormRegistry::instance().create(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj"),
                                                           this, {}));
        // A form that is not registered or is no dialog joins the same error path as one that
        // fails to open: one box, and the receipt stays as it is.
        if (!w || !qobject_cast<QDialog*>(w.get()))
            throw std::runtime_error("TfrmMaticniPoslovniPartneriDodaj nije ugrađen u program");
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\n" +
                            funkcije::TekstGreske(e));
        return;
    }
    auto* d = qobject_cast<QDialog*>(w.get());
    // `w` owns the form. Deleting itself on close would free it twice, and its properties are
    // still read after it has closed.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (framework::ShowModal(*d) == framework::mrOk && !w->property("ppID").toString().isEmpty())
        izaberiNovogPartnera(w->property("ppID").toString(), w->property("ppNaziv1").toString());
    lePoslovniPartner->setFocus();
    focusNextChild();
}

// The partner just added becomes the receipt's: its name in the partner box, no contact yet.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::izaberiNovogPartnera(const QString& id, const QString& naziv) {
    try {
        // The old contact belongs to the old partner, so it is dropped before the lists are filled
        // for the new one.
        kontakt_.clear();
        partner_ = funkcije::KljucTekst(id);
        napuniPartnere(filterPP_);
        // A partner outside the sale kind's filter is still shown as chosen.
        if (lePoslovniPartner->findData(partner_) < 0)
            lePoslovniPartner->addItem(naziv, partner_);
        // `napuniPartnere` has already tried this choice, but before the entry above was added;
        // for a partner outside the filter just this second try finds it.
        odaberi(lePoslovniPartner, partner_);
        napuniKontakte();
        PodesiInfoPP();
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(kGreskaAzuriranjaPartnera) + funkcije::TekstGreske(e));
    }
}

// Writes the dialog's entries into the position's header row in one go. `Potvrdi` calls it after
// the checks and before the card is charged. The amounts are read from the boxes first, so what is
// stored is what the cashier sees.
void TfrmPOSKnjizenjeNacinPlacanjaNovo::spremiZaglavlje() {
    citajIznose();
    ZaglavljeNaplate z;
    z.placanja = placanja;
    z.KarticaID = odabrano(leKartica);
    // A chosen kind goes first. `dokument_` steps in for a kind the box cannot show, such as the
    // credit kind set by `PodesiNaKreditPP`. `PodaciZaProvjeru` uses the same rule; the two must
    // agree, or a kind other than the checked one would be stored.
    z.DokumentFakturiranjaID = odabrano(leDokument).isEmpty() ? dokument_ : odabrano(leDokument);
    z.PoslovniPartnerID = odabrano(lePoslovniPartner);
    z.PoslovniPartnerKontaktID = odabrano(lePoslovniPartnerKontakt);
    z.MjestoTroskaID = odabrano(leMjestoTroskaNaziv);
    z.Opis1 = dbeNaziv1->text();
    z.Opis2 = dbeNaziv2->text();
    z.Opis3 = dbeAdresa->text();
    z.Opis4 = dbeOIB->text();
    z.Opis5 = dbeOpis->text();
    z.Opis6 = dbeMjesto->text();
    z.Opis = memOpis->toPlainText();
    z.Napomena = memNapomena->toPlainText();
    // The text may still be in the hidden box after unticking, so the tick decides whether the
    // mark is stored.
    z.FisOznakaParagonRacuna =
        cbFisOznakaParagonRacuna->isChecked() ? dbeFisOznakaParagonRacuna->text() : QString();
    naplata_.SpremiNaplatu(PozicijaNacinPlacanja, z);
}

// Puts together what the checks judge: items, till and entity from the database, and over the
// stored header values those now in the dialog. It writes nothing, so it can be called again, as
// `Potvrdi` does for the card amount.
PodaciProvjere TfrmPOSKnjizenjeNacinPlacanjaNovo::PodaciZaProvjeru() {
    citajIznose();
    PodaciProvjere p =
        ProcitajPodatkeProvjere(conn_, t_, PozicijaNacinPlacanja, slijedPlacanja, zaglavljeID_);
    // What the dialog holds, not written yet.
    p.placanja = placanja;
    p.PoslovniPartnerID = odabrano(lePoslovniPartner);
    p.PoslovniPartnerKontaktID = odabrano(lePoslovniPartnerKontakt);
    p.MjestoTroskaID = odabrano(leMjestoTroskaNaziv);
    p.DokumentFakturiranjaID = odabrano(leDokument).isEmpty() ? dokument_ : odabrano(leDokument);
    p.KarticaID = odabrano(leKartica);
    p.Opis1 = dbeNaziv1->text().trimmed();
    p.Opis3 = dbeAdresa->text().trimmed();
    p.Opis4 = dbeOIB->text().trimmed();
    p.Opis6 = dbeMjesto->text().trimmed();
    p.FisOznakaParagonRacuna = dbeFisOznakaParagonRacuna->text().trimmed();
    // These flags tell what the boxes show, apart from the IDs above: with the document box blank,
    // the ID may still come from `dokument_` while `izabranDokument` is false.
    p.izabranPartner = !lePoslovniPartner->currentText().isEmpty();
    p.izabranKontakt = !lePoslovniPartnerKontakt->currentText().isEmpty();
    p.izabranDokument = !leDokument->currentText().isEmpty();
    p.izabranaKartica = !leKartica->currentText().isEmpty();
    p.epayPosTerminal = epay_posterminal;
    p.paragonOznacen = cbFisOznakaParagonRacuna->isChecked();
    // Has to come last, since it looks up the facts of the partner, contact and document kind that
    // were just put in.
    DopuniPodatkeIzbora(conn_, t_, p);
    return p;
}

// Runs the checks before issuing and tells the cashier the result; true lets `Potvrdi` go on. The
// rules are in the free function of the same name. This method supplies the data and the steps
// that need a box or the database, and afterwards places the focus and the keyboard.
bool TfrmPOSKnjizenjeNacinPlacanjaNovo::ProvjeriUpisano() {
    // A clock behind the receipts already written: told, and with the clock checked the
    // receipt is not issued.
    const IshodSistemskogVremena vrijeme = ProvjeriSistemskoVrijeme(conn_, QDateTime::currentDateTime());
    if (!vrijeme.poruka.isEmpty())
        framework::WarningBox(vrijeme.poruka);
    if (vrijeme.zaustavi)
        return false;
    const PodaciProvjere p = PodaciZaProvjeru();
    // The date comes as text, day first. Text in another form would give an invalid `QDate`, which
    // both limit steps below receive.
    const QDate datum = QDate::fromString(p.datum, QStringLiteral("dd.MM.yyyy"));
    KoraciProvjere k;
    k.nastavitiSDokumentom = [] {
        return framework::AskYesNo(QString::fromUtf8(kPitanjeDokumentaPartnera),
                                   framework::MessageKind::Warning) == QMessageBox::Yes;
    };
    // Limits the amount on document, not the whole receipt: with 100.00 in all and 40.00 on
    // document, 40.00 is passed. The box is shown on passing too, whenever there is a text.
    k.mjesecniLimit = [&] {
        const IshodLimita limit = ProvjeriMjesecniLimit(
            conn_, p.PoslovniPartnerKontaktID, p.DokumentFakturiranjaID, datum, p.placanja.IznosNaDokument);
        if (!limit.poruka.isEmpty())
            framework::ShowMessage(limit.poruka);
        return limit.dopusteno;
    };
    // The decision is made in `ProvjeriLimitePartnera`; this step shows it in order: a refusal
    // ends it, then the questions, then the approvals once nothing was declined.
    k.limitiPartnera = [&] {
        const PodaciLimitaPartnera l =
            ProcitajLimitePartnera(conn_, p.RadnaOrganizacijaID, p.PoslovniPartnerID, datum);
        const IshodLimitaPartnera lp = ProvjeriLimitePartnera(p, l);
        if (!lp.odbijanje.isEmpty()) {
            framework::ShowMessage(lp.odbijanje);
            return false;
        }
        // An empty title means the question is not asked. The first lists the open items of all
        // accounts, hence the empty account; the second lists only `kontoOtvorenih` and is not
        // reached after a "no" to the first.
        if (!lp.pitanjeBrojNeplacenih.isEmpty() &&
            !PotvrdiOtvoreneStavke(this, conn_, lp.pitanjeBrojNeplacenih, p.RadnaOrganizacijaID,
                                   p.PoslovniPartnerID, {}, l))
            return false;
        if (!lp.pitanjeNeplaceno.isEmpty() &&
            !PotvrdiOtvoreneStavke(this, conn_, lp.pitanjeNeplaceno, p.RadnaOrganizacijaID,
                                   p.PoslovniPartnerID, l.kontoOtvorenih, l))
            return false;
        for (const QString& o : lp.odobrenja)
            framework::ShowMessage(o);
        return true;
    };
    // The qualified name calls the free function, which the member hides. It calls the steps in
    // `k` while it runs, so they may hold `p` and `datum` by reference.
    const IshodProvjerePlacanja r = pos::naplata::ProvjeriUpisano(p, k);
    // On a touch till the checks end one step past the buyer button, with the keyboard placed
    // beside the dialog again.
    const auto tipkovnica = [this] {
        if (!framework::shellHooks().PrikaziTouchKeyBoard())
            return;
        activateWindow();
        btnPoslovniPartner->setFocus();
        focusNextChild();
        funkcije::PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
    };
    // The message comes before the focus is set, as the box would take it away. For the partner,
    // `FokusirajPP` is used only while the section is hidden: with the section open and no partner
    // chosen it would close it, so the box then gets the focus directly.
    if (!r.ispravno()) {
        framework::WarningBox(PorukaProvjere(r.greske));
        // The cashier goes on in the box the refusal names.
        if (r.fokus == FokusProvjere::Dokument)
            leDokument->setFocus();
        else if (r.fokus == FokusProvjere::Kartica)
            leKartica->setFocus();
        else if (r.fokus == FokusProvjere::Partner && gbPoslovniPartner->isHidden())
            FokusirajPP();
        else if (r.fokus == FokusProvjere::Partner)
            lePoslovniPartner->setFocus();
        else if (r.fokus == FokusProvjere::OznakaParagona)
            dbeFisOznakaParagonRacuna->setFocus();
        tipkovnica();
        return false;
    }
    tipkovnica();
    // The items' position has a header row of its own: that row is the receipt's from now on.
    if (r.pozicijaZaglavlja)
        zaglavljeID_ = naplata_.IDZaglavlja(*r.pozicijaZaglavlja);
    return true;
}

// Issues the receipt and returns true only when it was issued. A failed check, save or card step
// leaves the dialog open for another try. An issue that reports failure closes the dialog as not
// issued, and an exception during the issue is passed on to the caller. `RacunKorektan` is true
// only from the accepted card step on, and falls back when the issue fails.
bool TfrmPOSKnjizenjeNacinPlacanjaNovo::Potvrdi(bool ispis) {
    RacunKorektan = false;
    // Nothing is written before every check passed: a refused check leaves the dialog open
    // with everything entered and the header row as it was.
    // A refused check or card step leaves the dialog open with its keyboards placed again.
    const auto odbijeno = [this] {
        postaviTipkovnice();
        if (framework::shellHooks().PrikaziTouchKeyBoard())
            activateWindow();
        return false;
    };
    // Nothing has been charged yet at this point, so a refusal has no money to give back.
    if (!ProvjeriUpisano())
        return odbijeno();
    try {
        // A failed write ends the attempt before the card is touched, for the same reason.
        spremiZaglavlje();
    } catch (const std::exception& e) {
        framework::ErrorBox("Izmjena dokumenta nije uspjela!\r\n\r\n" + funkcije::TekstGreske(e));
        return false;
    }
    // The card part is charged only now: every check passed and the header holds the entries.
    // A charge whose receipt is then not written is reversed on the terminal at once, so no
    // money stays taken without its receipt and the next try charges the card once.
    if (!PayPOSTerminal(PodaciZaProvjeru().placanja.Kartice)) {
        // The step can fail after money was taken. The text is empty when nothing was charged, and
        // then there is no box to show.
        const QString storno = StornirajNaplatuBezRacuna();
        if (!storno.isEmpty())
            framework::WarningBox(storno);
        return odbijeno();
    }
    RacunKorektan = true;
    try {
        // The kitchen and bar get the position's items not yet sent before its receipt is
        // printed (a table paid at once); a change of the payment method prints no slips.
        if (ispis && !PromjenaNacinaPlacanjaRacuna)
            IspisiNarudzbenice();
        // Carries the whole order for issuing: position, optional course, order number and the
        // terminal's transaction ID, which `PayPOSTerminal` filled in just before. It is therefore
        // put together after the charge.
        ZahtjevIzdavanja z;
        z.tablice = t_;
        z.pozicija = PozicijaNacinPlacanja;
        z.slijed = slijedPlacanja;
        z.brojNarudzbe = FBrojNarudzbe;
        z.PaymentPosID = POSBlagajnaZaglavljaPaymentPOS_ID;
        z.epayPosTerminal = epay_posterminal;
        z.fitoPotrebnaPrijavaProdaje = FitoPotrebnaPrijavaProdaje;
        ObradaRacuna obrada(conn_);
        ishod = obrada.Obradi(z, ponudiDostavu && cbDostava->isChecked(), kwf_, fiskalizirajKasnije,
                              {ispis, RacunNaDokumentIspisiKaoHTML, POSRacunIspisiKaoHTML});
    } catch (const std::exception&) {
        // The error itself is told by the handler's guard; the card's money is settled first.
        RacunKorektan = false;
        // The reversal does not let its own `std::exception` out, so the `throw` below still
        // passes on the error that stopped the receipt.
        const QString storno = StornirajNaplatuBezRacuna();
        if (!storno.isEmpty())
            framework::WarningBox(storno);
        throw;
    }
    // Copied before success is tested, so these fields hold the result of the attempt in both
    // cases.
    POSBlagajnaZaglavljeID = ishod.izdavanje.ZaglavljeID;
    POSBlagajnaDokumentID = ishod.izdavanje.DokumentID;
    POSBlagajnaPoslovnaJedinicaID = ishod.izdavanje.PoslovnaJedinicaID;
    POSBlagajnaDatum = ishod.izdavanje.Datum;
    // The reason and the fate of the card's money go into one box, parted by a blank line; without
    // a reason the reversal's text stands alone.
    if (!ishod.uspjeh) {
        RacunKorektan = false;
        const QString storno = StornirajNaplatuBezRacuna();
        if (!storno.isEmpty())
            ishod.poruka += (ishod.poruka.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + storno;
    }
    if (!ishod.poruka.isEmpty())
        framework::WarningBox(ishod.poruka);
    // After the message, as the box belongs to a dialog that is still open. The handlers call
    // `accept` only on true, so the rejection stands.
    if (!ishod.uspjeh) {
        reject();
        return false;
    }
    // An on-document receipt into an e-invoice's kind goes on to the invoice's sending.
    if (ishod.izdavanje.eRacun && uslugeProdaje().PosaljiERacunDokumenta.isSet())
        uslugeProdaje().PosaljiERacunDokumenta(ishod.izdavanje.FakturiranjeZaglavljeID,
                                               ishod.izdavanje.PoslovnaJedinicaID,
                                               ishod.izdavanje.NazivDokumenta);
    return true;
}

// Builds the terminal's request for charging and for reversing. Worked through: 12.5 is rounded,
// written as 12.5000, loses the last two characters, and the point becomes a comma, giving 12,50.
// The dropped digits are zeros thanks to the rounding.
uredaji::ZahtjevNaplateTerminalom
TfrmPOSKnjizenjeNacinPlacanjaNovo::zahtjevTerminalu(rtl::Currency kartice) const {
    // The card amount as the cashier's text, to the cent ("12,50").
    const QString iznos = kartice.roundedTo(2).toSqlString();
    return {epay_posterminal, iznos.left(iznos.size() - 2).replace('.', ','),
            blagajna_.value(QStringLiteral("paymentposid")).toString(), PozicijaNacinPlacanja};
}

// Charges the card part and notes whether this very call took money. The note is cleared first, so
// a later failure cannot reverse a charge from an earlier attempt. It is set from `NaplacenoSada`
// and not from the result, because a step that ends in false may still have charged.
bool TfrmPOSKnjizenjeNacinPlacanjaNovo::PayPOSTerminal(rtl::Currency kartice) {
    uredaji::NaplataTerminalom naplata(conn_);
    naplacenaTransakcija_.clear();
    const bool ok = naplata.PayPOSTerminal(zahtjevTerminalu(kartice), POSBlagajnaZaglavljaPaymentPOS_ID);
    if (naplata.NaplacenoSada())
        naplacenaTransakcija_ = POSBlagajnaZaglavljaPaymentPOS_ID;
    return ok;
}

// Reverses the charge noted by `PayPOSTerminal` and returns the text for the cashier, empty when
// there was none. `std::exchange` takes the note away before the terminal is called, so a second
// call does not reverse the same transaction again, not even after a failure; the text then sends
// the cashier to the terminal.
QString TfrmPOSKnjizenjeNacinPlacanjaNovo::StornirajNaplatuBezRacuna() {
    const QString transakcija = std::exchange(naplacenaTransakcija_, QString());
    if (transakcija.isEmpty())
        return {};
    // The cashier hears what became of the money whatever fails on the way; the failure that
    // kept the receipt from being written is told beside it.
    try {
        uredaji::NaplataTerminalom naplata(conn_);
        // The request carries a zero amount here; the transaction ID beside it names the charge to
        // reverse.
        return naplata.StornirajBezRacuna(zahtjevTerminalu({}), transakcija);
    } catch (const std::exception& e) {
        return "Račun nije izdan, a kartica je naplaćena: storno kartične transakcije nije dovršen: " +
               funkcije::TekstGreske(e).trimmed() +
               "\r\nProvjerite na terminalu je li transakcija stornirana prije sljedeće naplate.";
    }
}

} // namespace pos::naplata
