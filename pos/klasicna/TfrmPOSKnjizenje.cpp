/*
 * Runs the classic till screen: it opens or resumes a receipt kept in temporary tables, changes
 * its items and closes it through the payment step. The constructor builds and wires the widgets;
 * FormShow does the start once, and a failed check there ends in prekini, which schedules the
 * close. Item commands take the item's ID from the current grid row, write to the tables and then
 * let OsvjeziStavke read the grid, the total and the stock text back. They share the position, the
 * day and shift, and the goods list roba_. Closing keeps tables that hold items, so that the
 * receipt can be taken up again, and drops empty ones.
 */
#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/PozicijeIPopusti.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dijalozi/BrojeviUnosa.h"
#include "pos/klasicna/FitoProvjereStavki.h"
#include "pos/klasicna/KlasicniRacun.h"
#include "pos/prodaja/POSRacun.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/PravaStavki.h"
#include "pos/prodaja/PretragaRobeProdaje.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UnosVrijednostiProdaje.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/prodaja/ZaliheIAtributiStavke.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace pos::prodaja;

namespace pos::klasicna {

namespace {

// The Croatian locale groups thousands with a point and writes a decimal comma, so 1234.5 becomes
// "1.234,50". The text is for display in the grid and the total; vrijednostStavke formats values
// for the entry boxes in another way.
QString iznosKlasicnogRacuna(double v) {
    return QLocale(QLocale::Croatian).toString(v, 'f', 2);
}

} // namespace

// Reads the position number from a window title by cutting out what stands between the two marks.
// The result is 0 when a mark is missing, when the marks stand in the wrong order, or when the
// text between them is not a whole number.
int PozicijaIzNaslova(const QString& naslov) {
    const qsizetype od = naslov.indexOf(QStringLiteral(" Poz: "));
    const qsizetype doo = naslov.indexOf(QStringLiteral(" Rač: "));
    // indexOf gives -1 for a missing mark, so a title with the first mark but not the second is
    // caught by doo < od.
    if (od < 0 || doo < od)
        return 0;
    // The first mark is 6 characters long. In "X Poz: 12 Rač: 7" od is 1 and doo is 9, so 9 - 1 -
    // 6 = 2 characters are taken from index 7, which gives 12.
    return naslov.mid(od + 6, doo - od - 6).trimmed().toInt();
}

// Holds the one shared set of callbacks, created at the first call and kept until the program
// ends. PostaviUslugeKlasicneProdaje has to fill OtvoriNacinPlacanja before zakljuciRacun calls
// it.
UslugeKlasicneProdaje& uslugeKlasicneProdaje() {
    static UslugeKlasicneProdaje u;
    return u;
}

// Checks whether the register can carry the classic sale and returns the message for the user, or
// an empty text when the start may go on. For a register that was not found, the number decides
// the wording: 0, a negative number, and a positive number without a matching register are told
// apart.
QString GreskaBlagajneKlasicneProdaje(bool nadena, int oznaka, const QString& poslovnaJedinicaID,
                                      const QString& dokumentID, const QString& dokumentNaKreditID) {
    if (!nadena) {
        if (oznaka == 0)
            return QStringLiteral("U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n");
        if (oznaka < 0)
            return QStringLiteral("U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = ") +
                   QString::number(oznaka) + QStringLiteral("\r\n");
        return QStringLiteral("U matičnim podacima nije definirana POS blagajna s oznakom ") +
               QString::number(oznaka) + QStringLiteral(".\r\n");
    }
    QString greska;
    if (poslovnaJedinicaID.isEmpty())
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
    if (dokumentID.isEmpty())
        greska = QStringLiteral("U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n");
    // The two documents are compared once the unit and the document are known to be set and a
    // credit document exists; a register without one passes. The comparison ignores case, so
    // "ab-1" and "AB-1" count as the same document.
    if (greska.isEmpty() && !dokumentNaKreditID.isEmpty() &&
        dokumentID.compare(dokumentNaKreditID, Qt::CaseInsensitive) == 0)
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na "
            "dokument i Na kredit ne mogu biti iste.\r\n");
    return greska;
}

// Lays the screen out from top to bottom and wires its buttons; the register, the day, the goods
// and the receipt are filled in later by FormShow. The names of the temporary tables are derived
// from NazivTabliceZaglavlja, so that name decides which receipt this screen works on.
TfrmPOSKnjizenje::TfrmPOSKnjizenje(QWidget* owner, ado::TADOConnection& conn, PokretanjeProdaje pokretanje,
                                   int InicPozicija, bool UnosPozicije, const QString& NazivTabliceZaglavlja,
                                   bool NoviRacun)
    : framework::TfrmInheritForm(owner), FNoviRacun(NoviRacun), FUnosPozicije(UnosPozicije),
      FInicPozicija(InicPozicija), conn_(conn), p_(std::move(pokretanje)),
      t_(NaziviTempTablica::izZaglavlja(NazivTabliceZaglavlja)) {
    SetCaption(QStringLiteral("POS Izdavanje računa"));
    auto* l = new QVBoxLayout(this);
    auto* traka = new QHBoxLayout;
    izgradiOpcije();
    for (QWidget* w : std::initializer_list<QWidget*>{labNacinObracuna, cbNacinObracuna, cbNacinPretrage,
                                                      btnNacinPretrage})
        traka->addWidget(w);
    edtRoba = new QLineEdit(this);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    traka->addWidget(edtRoba);
    izgradiPanele();
    traka->addWidget(btnPonudiRobu);
    traka->addWidget(btnPovratak);
    btnIzborPozicije = new QPushButton(QStringLiteral("Pozicija"), this);
    btnIzborPozicije->setToolTip(QStringLiteral("Izbor pozicije [F4]"));
    traka->addWidget(btnIzborPozicije);
    lbBrojNarudzbe = new QLabel(this);
    lbBrojNarudzbe->setObjectName(QStringLiteral("lbBrojNarudzbe"));
    lbBrojNarudzbe->hide();
    traka->addWidget(lbBrojNarudzbe);
    traka->addWidget(dbeTimerPozicije);
    btnFis = new QPushButton(QStringLiteral("FIS"), this);
    btnFis->hide();
    // Enter belongs to the search box, never to a button of the screen.
    btnIzborPozicije->setAutoDefault(false);
    btnFis->setAutoDefault(false);
    traka->addWidget(btnFis);
    // Pressed, the receipts are fiscalized later (the internet or the tax server down).
    btnPreskociFiskalizaciju = new QPushButton(QStringLiteral("Fisk."), this);
    btnPreskociFiskalizaciju->setObjectName(QStringLiteral("btnPreskociFiskalizaciju"));
    btnPreskociFiskalizaciju->setCheckable(true);
    btnPreskociFiskalizaciju->setAutoDefault(false);
    btnPreskociFiskalizaciju->setToolTip(QStringLiteral("Račune fiskaliziraj KASNIJE"));
    traka->addWidget(btnPreskociFiskalizaciju);
    traka->addWidget(imgFTPProvjeriUvozNaPos);
    traka->addWidget(imgNovaNarudzba);
    traka->addWidget(btnServisi);
    // The top bar and the item command bar are panels: a press on them closes the pop-ups.
    pnlGore = new QFrame(this);
    pnlGore->setObjectName(QStringLiteral("pnlGore"));
    traka->setContentsMargins(0, 0, 0, 0);
    pnlGore->setLayout(traka);
    l->addWidget(pnlGore);
    // The receipt's buyer and the buyer's cost centre.
    auto* kupac = new QHBoxLayout;
    kupac->addWidget(new QLabel(QStringLiteral("Kupac:"), this));
    kupac->addWidget(lePoslovniPartner);
    kupac->addWidget(new QLabel(QStringLiteral("Mjesto troška:"), this));
    kupac->addWidget(leMjestoTroska);
    kupac->addStretch();
    l->addLayout(kupac);
    l->addWidget(pnlFavoriteBar);
    izgradiFis();
    l->addWidget(pnlFito);
    l->addWidget(pnlOdDoDatuma);
    // The serving courses: the course of new items, the item's course, the filter and the recap.
    pnlSlijed = new QFrame(this);
    pnlSlijed->setObjectName(QStringLiteral("pnlSlijed"));
    auto* slijed = new QHBoxLayout(pnlSlijed);
    slijed->setContentsMargins(0, 0, 0, 0);
    slijed->addWidget(new QLabel(QStringLiteral("Slijed:"), pnlSlijed));
    btnSlijedMinusPoredak = new QPushButton(QStringLiteral("<"), pnlSlijed);
    btnSlijedMinusPoredak->setToolTip(QStringLiteral("Smanji poredak slijeda"));
    // The label is also the source of the course filter: filterSlijeda turns its text back into a
    // number, so it has to hold a plain whole number. trenutniSlijed is a static member, so a
    // screen opened later starts with the course chosen before.
    dbeSlijed = new QLabel(QString::number(trenutniSlijed), pnlSlijed);
    dbeSlijed->setObjectName(QStringLiteral("dbeSlijed"));
    btnSlijedPlusPoredak = new QPushButton(QStringLiteral(">"), pnlSlijed);
    btnSlijedPlusPoredak->setToolTip(QStringLiteral("Povećaj poredak slijeda"));
    btnSlijedMinus = new QPushButton(QStringLiteral("-"), pnlSlijed);
    btnSlijedPlus = new QPushButton(QStringLiteral("+"), pnlSlijed);
    btnFiltrirajSlijed = new QPushButton(QStringLiteral("Filtriraj"), pnlSlijed);
    btnFiltrirajSlijed->setToolTip(QStringLiteral("Filtriraj prema slijedu"));
    btnFiltrirajSlijed->setCheckable(true);
    btnRekapitulacijaSlijeda = new QPushButton(QStringLiteral("RS"), pnlSlijed);
    btnRekapitulacijaSlijeda->setToolTip(QStringLiteral("Rekapitulacija slijeda"));
    for (QPushButton* b : {btnSlijedMinusPoredak, btnSlijedPlusPoredak, btnSlijedMinus, btnSlijedPlus,
                           btnFiltrirajSlijed, btnRekapitulacijaSlijeda})
        b->setAutoDefault(false);
    slijed->addWidget(btnSlijedMinusPoredak);
    slijed->addWidget(dbeSlijed);
    for (QPushButton* b :
         {btnSlijedPlusPoredak, btnSlijedMinus, btnSlijedPlus, btnFiltrirajSlijed, btnRekapitulacijaSlijeda})
        slijed->addWidget(b);
    slijed->addStretch();
    l->addWidget(pnlSlijed);
    // The column order is shared with OsvjeziStavke, which fills the cells by number, and with
    // btnPonistiSveStavkeClick, which logs columns 0 and 1. Moving a column means changing them
    // together.
    grdRacun = new QTableWidget(0, 6, this);
    grdRacun->setHorizontalHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("Količina"),
                                         QStringLiteral("Cijena"), QStringLiteral("Popust %"),
                                         QStringLiteral("Iznos"), QStringLiteral("Slijed")});
    grdRacun->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Cells cannot be typed into, so a change of an item goes through the commands, which check
    // the cashier's rights and the goods' own limits before they write.
    grdRacun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRacun->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* sredina = new QHBoxLayout;
    sredina->addWidget(grdRacun, 1);
    sredina->addWidget(grdKlasifikatori);
    sredina->addWidget(ScrollBoxKlasifikatori);
    sredina->addWidget(ScrollBoxRoba);
    l->addLayout(sredina, 1);
    auto* dno = new QHBoxLayout;
    btnStavkeTrazi = new QPushButton(QStringLiteral("&Traži"), this);
    btnStavkeTrazi->setObjectName(QStringLiteral("btnStavkeTrazi"));
    btnUnosRabata = new QPushButton(QStringLiteral("[F6] &Popust"), this);
    btnUnosCijene = new QPushButton(QStringLiteral("[F7] &Cijena"), this);
    btnUnosIznosa = new QPushButton(QStringLiteral("[F8] &Iznos"), this);
    btnUnosKolicine = new QPushButton(QStringLiteral("[*] &Količina"), this);
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnPonistiSveStavke = new QPushButton(QStringLiteral("[F10] P&oništi"), this);
    btnIzborDjelatnika = new QPushButton(QStringLiteral("Izbor djelatnika"), this);
    btnNacinPlacanja = new QPushButton(QStringLiteral("Zaključi račun - načini plaćanja (F12)"), this);
    btnNacinPlacanja2 = new QPushButton(QStringLiteral("&Način plaćanja"), this);
    btnNacinPlacanja2->setObjectName(QStringLiteral("btnNacinPlacanja2"));
    btnNacinPlacanja2->hide();
    btnNarudzbenicaKuhinji = new QPushButton(QStringLiteral("&Narudžba"), this);
    btnDodatno = new QPushButton(QStringLiteral("Dodatno"), this);
    btnNagrada = new QPushButton(QStringLiteral("Nagrada"), this);
    btnNagrada->setObjectName(QStringLiteral("btnNagrada"));
    btnNagrada->setToolTip(QStringLiteral("Unos nagrade"));
    btnIzborSmjene = new QPushButton(QStringLiteral("Izbor smjene"), this);
    btnIzborSmjene->setObjectName(QStringLiteral("btnIzborSmjene"));
    btnIzborKartica = new QPushButton(QStringLiteral("Kartica"), this);
    btnIzborKartica->setObjectName(QStringLiteral("btnIzborKartica"));
    btnIzborKartica->hide();
    // The panel gets the screen as its parent but is not put into a layout here, so it can lie
    // over the other widgets. The filled background keeps those from showing through.
    pnlIzborKartica = new QFrame(this);
    pnlIzborKartica->setObjectName(QStringLiteral("pnlIzborKartica"));
    pnlIzborKartica->setFrameShape(QFrame::StyledPanel);
    pnlIzborKartica->setAutoFillBackground(true);
    pnlIzborKartica->hide();
    izgradiDodatniIzbornik();
    btnDodatno->setMenu(mnuDodatno);
    // Two rows, so that the screen fits 1024 pixels: the item's commands, then the receipt's.
    auto* stavke = new QHBoxLayout;
    // The list sets the order within a row and the condition below picks the row: the seven
    // buttons named there go to the bottom row, the other nine to the item row. A new button added
    // to the list but not to the condition lands among the item commands.
    for (QPushButton* b :
         {btnStavkeTrazi, btnUnosRabata, btnUnosCijene, btnUnosIznosa, btnUnosKolicine, btnDodaj, btnObrisi,
          btnPonistiSveStavke, btnIzborDjelatnika, btnIzborSmjene, btnNarudzbenicaKuhinji, btnNagrada,
          btnIzborKartica, btnDodatno, btnNacinPlacanja2, btnNacinPlacanja}) {
        // Enter belongs to the search box, never to a button of the screen.
        b->setAutoDefault(false);
        (b == btnIzborDjelatnika || b == btnNarudzbenicaKuhinji || b == btnNagrada || b == btnDodatno ||
                 b == btnNacinPlacanja || b == btnNacinPlacanja2 || b == btnIzborKartica
             ? dno
             : stavke)
            ->addWidget(b);
    }
    stavke->addStretch();
    pnlStavkeCommand = new QFrame(this);
    pnlStavkeCommand->setObjectName(QStringLiteral("pnlStavkeCommand"));
    stavke->setContentsMargins(0, 0, 0, 0);
    pnlStavkeCommand->setLayout(stavke);
    l->addWidget(pnlStavkeCommand);
    cbUvijekIdentificirajDjelatnika = new QCheckBox(QStringLiteral("Identifikacija djelatnika"), this);
    cbUvijekIdentificirajDjelatnika->setObjectName(QStringLiteral("cbUvijekIdentificirajDjelatnika"));
    // Without a focus policy a click on the box does not take the keyboard from the search box.
    cbUvijekIdentificirajDjelatnika->setFocusPolicy(Qt::NoFocus);
    dno->addWidget(cbUvijekIdentificirajDjelatnika);
    LabelStanje = new QPushButton(QStringLiteral("Stanje:"), this);
    LabelStanje->setObjectName(QStringLiteral("LabelStanje"));
    LabelStanje->setFlat(true);
    LabelStanje->setAutoDefault(false);
    LabelStanje->setFocusPolicy(Qt::NoFocus);
    LabelStanje->setToolTip(QStringLiteral("Stanje po poslovnim jedinicama"));
    dno->addWidget(LabelStanje);
    dbeStanjeVeleprodaje = new QLabel(this);
    dbeStanjeVeleprodaje->setObjectName(QStringLiteral("dbeStanjeVeleprodaje"));
    dno->addWidget(dbeStanjeVeleprodaje);
    dbeUkupanIznos = new QLabel(this);
    dbeUkupanIznos->setObjectName(QStringLiteral("dbeUkupanIznos"));
    dbeUkupanIznos->setFocusPolicy(Qt::ClickFocus);
    dno->addWidget(dbeUkupanIznos);
    l->addLayout(dno);
    poveziTipke();
    framework::On(edtRoba, &QLineEdit::returnPressed, this, [this] { edtRobaTrazi(); });
    framework::On(btnStavkeTrazi, &QPushButton::clicked, this, [this] { btnStavkeTraziClick(); });
    framework::On(btnUnosRabata, &QPushButton::clicked, this, [this] { btnUnosRabataClick(); });
    framework::On(btnUnosCijene, &QPushButton::clicked, this, [this] { btnUnosCijeneClick(); });
    framework::On(btnUnosIznosa, &QPushButton::clicked, this, [this] { btnUnosIznosaClick(); });
    framework::On(btnUnosKolicine, &QPushButton::clicked, this, [this] { btnUnosKolicineClick(); });
    framework::On(btnDodaj, &QPushButton::clicked, this,
                  [this] { dbnCommandBeforeAction(AkcijaNavigatora::Dodaj); });
    framework::On(btnObrisi, &QPushButton::clicked, this,
                  [this] { dbnCommandBeforeAction(AkcijaNavigatora::Obrisi); });
    framework::On(btnPonistiSveStavke, &QPushButton::clicked, this, [this] { btnPonistiSveStavkeClick(); });
    framework::On(btnIzborDjelatnika, &QPushButton::clicked, this, [this] { btnIzborDjelatnikaClick(); });
    framework::On(cbUvijekIdentificirajDjelatnika, &QCheckBox::clicked, this,
                  [this] { cbUvijekIdentificirajDjelatnikaClick(); });
    framework::On(LabelStanje, &QPushButton::clicked, this, [this] { LabelStanjeClick(); });
    // Moving to another row is enough to renew the stock text. The signal also comes when code
    // moves the current cell, so the grid rebuild in OsvjeziStavke passes through here too.
    framework::On(grdRacun, &QTableWidget::currentCellChanged, this, [this] { PrikaziStanje(); });
    framework::On(btnNacinPlacanja, &QPushButton::clicked, this, [this] { btnNacinPlacanjaClick(); });
    framework::On(btnNacinPlacanja2, &QPushButton::clicked, this, [this] { btnNacinPlacanja2Click(); });
    framework::On(btnNagrada, &QPushButton::clicked, this, [this] { mnuBtnNagradaClick(); });
    framework::On(btnIzborSmjene, &QPushButton::clicked, this, [this] { btnIzborSmjeneClick(); });
    framework::On(btnPreskociFiskalizaciju, &QPushButton::clicked, this,
                  [this] { btnPreskociFiskalizacijuClick(); });
    framework::On(btnIzborKartica, &QPushButton::clicked, this, [this] { btnIzborKarticaClick(); });
    framework::On(btnIzborPozicije, &QPushButton::clicked, this, [this] { IzborPozicije(); });
    framework::On(btnNarudzbenicaKuhinji, &QPushButton::clicked, this,
                  [this] { btnNarudzbenicaKuhinjiClick(); });
    framework::On(btnSlijedPlusPoredak, &QPushButton::clicked, this, [this] { btnSlijedPlusPoredakClick(); });
    framework::On(btnSlijedMinusPoredak, &QPushButton::clicked, this,
                  [this] { btnSlijedMinusPoredakClick(); });
    framework::On(btnSlijedPlus, &QPushButton::clicked, this, [this] { btnSlijedPlusClick(); });
    framework::On(btnSlijedMinus, &QPushButton::clicked, this, [this] { btnSlijedMinusClick(); });
    framework::On(btnFiltrirajSlijed, &QPushButton::clicked, this, [this] { btnFiltrirajSlijedClick(); });
    framework::On(btnRekapitulacijaSlijeda, &QPushButton::clicked, this,
                  [this] { btnRekapitulacijaSlijedaClick(); });
}

// Stops the start and closes the screen, with a message when there is something to say. Callers
// pass a single space when the user has just answered a dialog and needs no further box, as after
// a cancelled shift choice. The method does not unwind its caller, which has to return by itself
// right after the call.
void TfrmPOSKnjizenje::prekini(const QString& razlog) {
    formaPrekinuta = true;
    napredak(0, QString());
    if (!razlog.trimmed().isEmpty() && razlog != QLatin1String("Pozicija otvorena."))
        framework::WarningBox(razlog);
    // The close waits for the event loop, so the window is not closed while FormShow is still
    // running further up the stack.
    QTimer::singleShot(0, this, [this] { close(); });
}

// Collects the settings that item writes and the stock check work by. The bundle is built anew for
// the caller, so a changed member reaches the next write. The tax, return fee and minus settings
// are loaded late in FormShow, so item commands count on the start having run to its end.
UvjetiBlagajne TfrmPOSKnjizenje::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = p_.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = pjID_;
    u.roUSustavuPDV = roUSustavuPDV;
    u.obracunajPorezNaPotrosnju = obracunajPorezNaPotrosnju;
    u.obracunajPovratnuNaknadu = obracunajPovratnuNaknadu;
    u.KontrolaOdlaskaUMinus = kontrolaMinusa_;
    u.RobnoNeUpozoriNaMinus = neUpozoriNaMinus_;
    u.FitoOznakeStavki = opasneKemikalije();
    return u;
}

// Does the whole start in an order where later steps use what earlier ones found: the register
// gives the unit and the document, then come the day and shift, the checks for that day, the
// position, the clerk and the tables, and at last the price lists and panels. A return after
// prekini leaves the remaining steps undone.
void TfrmPOSKnjizenje::FormShow() {
    framework::TfrmInheritForm::FormShow();
    if (pokrenuto_)
        return;
    // Set before the first dialog, so a second show event, even one that comes while a box of the
    // start is open, does not begin the start again.
    pokrenuto_ = true;
    filtriranSlijed = false;
    rucniOdabirCjenika = false;
    uslugeProdaje().PrikaziFisZahtjevOdgovor = false;
    napredak(10, QStringLiteral("Inicijalizacija blagajne..."));
    // The register of the workstation.
    const BlagajnaKlasicneProdaje b = racun().UcitajBlagajnu(p_.RadnaOrganizacijaID, p_.DefaultPOSBlagajna);
    if (b.nadena) {
        blagajnaID_ = b.ID;
        pjID_ = b.PoslovnaJedinicaID;
        dokumentID_ = b.DefDokumentFakturiranjaID;
    }
    QString greska = GreskaBlagajneKlasicneProdaje(b.nadena, p_.DefaultPOSBlagajna, pjID_, dokumentID_,
                                                   b.DefDokumentNaKreditID);
    // Receipts archived into a folder that is not there stop the start.
    if (greska.isEmpty())
        greska = StartProdaje(conn_, p_.RadnaOrganizacijaID, pjID_).ProvjeraArhiveRacuna();
    if (!greska.isEmpty()) {
        prekini(greska);
        return;
    }
    // Date and shift: an interrupted receipt keeps its own; a new one asks.
    if (!FNoviRacun && funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        // A resume request turns into a new receipt both when the header table is missing and when
        // no shift can be read from it. The later steps therefore go by FNoviRacun and not by what
        // the constructor was asked for.
        if (const std::optional<SmjenaPrekinutogRacuna> z = racun().SmjenaPrekinutog()) {
            datum_ = z->datum;
            smjenaID_ = z->smjenaID;
            smjenaOznaka_ = z->smjenaOznaka;
        } else {
            FNoviRacun = true;
        }
    } else {
        FNoviRacun = true;
    }
    if (FNoviRacun) {
        // Another open classic screen has chosen the shift and the day: this one works in them too.
        if (const TfrmPOSKnjizenje* drugi = OtvoreniKlasicniZaslon()) {
            datum_ = drugi->datum_;
            smjenaID_ = drugi->smjenaID_;
            smjenaOznaka_ = drugi->smjenaOznaka_;
        } else {
            // Today is handed to the dialog as its date. A failed preparation and a cancelled
            // dialog have the same effect: without a day and a shift the start ends.
            TfrmIzborPOSSmjeneIDatuma d(this, conn_, p_.RadnaOrganizacijaID, pjID_, blagajnaID_,
                                        QDate::currentDate());
            if (!d.Pripremi() || framework::ShowModal(d) != QDialog::Accepted) {
                prekini(QStringLiteral(" "));
                return;
            }
            datum_ = d.POSDatum;
            smjenaID_ = d.POSSmjenaID;
            smjenaOznaka_ = d.POSSmjenaOZNAKA;
        }
        // Reached for a new receipt alone, whether its shift was chosen or taken from another
        // screen; the day and shift of a resumed receipt are not passed on.
        uslugeProdaje().SpremiSmjenuIDatum(smjenaOznaka_, datum_);
    }
    // The entity's settings follow the day: VAT status, previous-year stock, the valid price list.
    const StartProdaje start(conn_, p_.RadnaOrganizacijaID, pjID_);
    // The braces evaluate the three checks from left to right before the loop body sees the first
    // outcome, so an error from the VAT check does not keep the other two from running. The
    // outcomes are then handled in that order: a warning is shown, changed settings are reloaded,
    // and an error ends the start.
    for (const IshodProvjere& i :
         {start.UskladiPDVStatus(datum_, roUSustavuPDV), start.UskladiStanjePrethodneGodine(datum_),
          start.ProvjeraNovogCjenika(datum_)}) {
        if (!i.upozorenje.isEmpty())
            framework::WarningBox(i.upozorenje);
        if (i.promijenjenePostavke)
            uslugeProdaje().OsvjeziRadnuOrganizaciju();
        if (!i.greska.isEmpty()) {
            prekini(i.greska);
            return;
        }
    }
    if (FNoviRacun) {
        napredak(15, QStringLiteral("Provjera statusa i dohvat pologa..."));
        if (!upisPologa())
            return;
    }
    // No receipt is issued from premises whose registration the tax administration lacks.
    if (!ProvjeraPrijavePoslovnogProstora(this, conn_, p_.RadnaOrganizacijaID, pjID_, false, false)) {
        prekini(QStringLiteral(" "));
        return;
    }
    // A new receipt needs its position before upisiZaglavlje writes it into the header. A resumed
    // one takes its position from the tables a few lines below.
    if (FNoviRacun && !izaberiPocetnuPoziciju())
        return;
    napredak(20, QStringLiteral("Inicijalizacija otvorenih računa..."));
    if (!FNoviRacun) {
        tekucaPozicija = racun().ZadnjaPozicija();
        // The interrupted receipt's clerk takes it up again; a clerk no longer among the staff
        // leaves the choice of dropping it and starting anew.
        const StartProdaje::PrekinutiRacun pr =
            StartProdaje::DjelatnikPrekinutogRacuna(conn_, t_, tekucaPozicija, smjenaID_, smjenaOznaka_);
        if (pr.stanje == StartProdaje::DjelatnikPrekinutog::Nepostojeci) {
            if (framework::AskYesNo(StartProdaje::PitanjeBrisanjaPrekinutih(pr.ime, true)) !=
                QMessageBox::Yes) {
                prekini(QStringLiteral(" "));
                return;
            }
            // The tables of attributes and serial numbers go before the items they belong to, and
            // the header goes last. FormClose drops the same four in the same order.
            for (const QString& t : {t_.StavkeAtributi, t_.StavkeSerijskiBrojevi, t_.Stavke, t_.Zaglavlja})
                funkcije::ObrisiTablicu(conn_, t);
            // From here the start goes on as for a new receipt, and the dropped tables are created
            // again below. The day, the shift and the position read from the old receipt stay in
            // use.
            FNoviRacun = true;
        }
    }
    const QString ime = racun().ImeDjelatnika(p_.DefaultFakturiraDjelatnikID, true);
    if (FNoviRacun) {
        // An empty name means that the clerk cannot issue receipts. The test stands before the
        // tables are created, so a refusal does not leave a new set of them behind.
        if (ime.isEmpty()) {
            prekini(QStringLiteral(
                        "Nije moguće locirati djelatnika za izdavanje novog računa.\r\nProvjerite da li je "
                        "djelatnik ") +
                    p_.DefaultFakturiraDjelatnikID +
                    QStringLiteral(" aktivan i s upisanim potrebnim podacima."));
            return;
        }
        QStringList greske;
        // The attribute table where the entity enters item attributes (F9, Ctrl+A write there).
        const bool atributi = POSRacun(conn_, t_).UnosiAtributeStavki(p_.RadnaOrganizacijaID);
        // The optional attribute table is decided here, at creation. The errors are gathered in a
        // list and shown to the user together, one on a line.
        if (!FormirajTempTablice(conn_, t_, VrstaEkrana::Klasicni, atributi, greske)) {
            prekini(greske.join(QStringLiteral("\r\n")));
            return;
        }
        if (!upisiZaglavlje())
            return;
    }
    // The price lists of the unit, the sales one chosen.
    cbNacinObracuna->clear();
    cbNacinObracuna->addItems(NaziviNacinaObracuna(conn_, pjID_));
    // Index 0 is the sales price list for the whole screen: zakljuciRacun takes an index above 0
    // as a sign that another list is in use and may go back to 0 after the issue.
    cbNacinObracuna->setCurrentIndex(0);
    PodesiNacinObracuna(true, false);
    ucitajKupce();
    // The unit's consumption tax and return fee go on its items, as on the touch screen.
    std::tie(obracunajPorezNaPotrosnju, obracunajPovratnuNaknadu) = racun().PorezIPovratnaJedinice(pjID_);
    kontrolaMinusa_ = KontrolaOdlaskaUMinus(conn_, p_.RadnaOrganizacijaID);
    neUpozoriNaMinus_ = NeUpozoriNaMinus(conn_);
    {
        const PostavkeKlasicneBlagajne pb = racun().PostavkeBlagajne(blagajnaID_);
        SakrijDugmadRobePoIzboruRobe = pb.SakrijDugmadRobePoIzboruRobe;
        rasporedRobe_ = pb.roba;
        rasporedKlasifikatora_ = pb.klasifikatori;
        rasporedFavorita_ = pb.favoriti;
        PrikazFavoriteBar = pb.PrikazFavoriteBar;
        // A till with a card terminal hands the card part of its receipts to it.
        paymentPosID_ = pb.PaymentPosID;
        // The tick follows the presence of a terminal, and without one it is also disabled, so the
        // cashier cannot switch on a terminal that the register does not have.
        cbPayPOSTerminal->setChecked(!paymentPosID_.isEmpty());
        cbPayPOSTerminal->setEnabled(!paymentPosID_.isEmpty());
        odmahIspisiRacun_ = pb.OdmahIspisiRacun;
        // The automatic position display after that many idle seconds (off below one).
        const int sekundi = pb.sekundiPrikazaPozicija;
        dbeTimerPozicije->setVisible(sekundi >= 1);
        // With 20 seconds the countdown label starts at 20 and the timer runs. With 0 the label
        // stays hidden, the timer is not started and the display gets no interval.
        if (sekundi >= 1) {
            prikazPozicija.Pokreni(sekundi, QCursor::pos());
            dbeTimerPozicije->setText(QString::number(sekundi));
            timerPozicijeIzbor->start();
        } else {
            prikazPozicija.Pokreni(std::nullopt, std::nullopt);
        }
    }
    UcitajKlasifikatore();
    UcitajFavoriteBar();
    UcitajPanelIzboraKartica();
    PokreniPozadinskeProvjere();
    // Goods search, or the classifiers' where the unit charges consumption tax.
    cbNacinPretrage->setCurrentIndex(obracunajPorezNaPotrosnju ? 1 : 0);
    PodesiNacinPretrage();
    // A touch till orders through the extra menu and Alt+N: the screen has no "&Narudžba". One
    // that prints at once closes in cash by F12 and offers the payment methods beside it.
    btnNarudzbenicaKuhinji->setHidden(p_.TouchScreen);
    if (p_.TouchScreen && odmahIspisiRacun_) {
        btnNacinPlacanja->setText(QStringLiteral("[F12] &Gotovina"));
        btnNacinPlacanja2->show();
    }
    // The start has come far enough for a normal exit. While the flag is up, FormClose leaves at
    // once if there is no header table.
    formaPrekinuta = false;
    InicBrojNarudzbe();
    const bool fito = opasneKemikalije();
    pnlFito->setVisible(fito);
    btnFis->setVisible(fito);
    btnIzborPozicije->setVisible(FUnosPozicije);
    PostaviNaslovRacuna();
    OsvjeziStavke();
    prikaziKupca();
    // Issued receipts never confirmed are reported; those not yet charged by their bills of
    // materials are charged now.
    napredak(25, QStringLiteral("Provjera korektnosti obrade računa..."));
    if (const QString nepotvrdeni = start.ProvjeraNepotvrdenihRacuna(); !nepotvrdeni.isEmpty())
        framework::WarningBox(nepotvrdeni);
    napredak(70, QStringLiteral("Provjera korektnosti obrade računa po normativima..."));
    start.ObradiRacunePoSastavnicama(
        [this] { napredak(80, QStringLiteral("Obrada računa po sastavnicama...")); });
    napredak(90, QStringLiteral("Inicijalizacija ostalih postavki..."));
    // The clerk identification follows the main window unless the user may not change it; stock
    // is not shown to a user without the right, nor at a register that hides it.
    cbUvijekIdentificirajDjelatnika->setChecked(p_.UvijekIdentificirajDjelatnika);
    cbUvijekIdentificirajDjelatnika->setEnabled(PromjenaIdentifikacijeDozvoljena());
    const bool bezStanja = StanjeZalihaSkriveno(conn_, blagajnaID_);
    LabelStanje->setVisible(!bezStanja);
    dbeStanjeVeleprodaje->setVisible(!bezStanja);
    PrikaziStanje();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
    napredak(100, QString());
}

// Gives the WHERE part for the chosen course, or an empty text while the filter is off. With "2"
// on the label the result is " WHERE Slijed = 2", leading space included, so it can follow a table
// name. The text passes through toInt, so a label that is not a number gives course 0. The grid,
// the item search and the total use this same filter and so agree on the items they cover.
QString TfrmPOSKnjizenje::filterSlijeda() const {
    return filtriranSlijed ? QStringLiteral(" WHERE Slijed = ") + QString::number(dbeSlijed->text().toInt())
                           : QString();
}

// Writes the header of a receipt from the state the start has gathered; FormShow uses it for the
// first receipt and SljedeciRacun for the following ones. False means that prekini has already
// reported the error and scheduled the close, so the caller just returns.
bool TfrmPOSKnjizenje::upisiZaglavlje() {
    PodaciKlasicnogZaglavlja z;
    z.RadnaOrganizacijaID = p_.RadnaOrganizacijaID;
    z.PoslovnaJedinicaID = pjID_;
    z.DokumentFakturiranjaID = dokumentID_;
    z.PosBlagajnaBlagajnaID = blagajnaID_;
    z.SmjenaID = smjenaID_;
    z.SmjenaOznaka = smjenaOznaka_;
    z.Datum = datum_;
    z.FakturiraID = p_.DefaultFakturiraDjelatnikID;
    z.FakturiraIME = racun().ImeDjelatnika(p_.DefaultFakturiraDjelatnikID, false);
    // The position is always written (0 without one): the payment dialog finds the header by it.
    z.UnosPozicije = true;
    z.Pozicija = tekucaPozicija;
    // The insert reports failure by a text rather than an exception; an empty text is success.
    if (const QString g = InsertUqTempZaglavlja(conn_, t_, p_.DefaultPOSBlagajna, z); !g.isEmpty()) {
        prekini(g);
        return false;
    }
    return true;
}

// Prepares the screen for the receipt after an issued one, on the same position, day and shift and
// with the current clerk. If a header is still there it is kept, and just the title is set again.
void TfrmPOSKnjizenje::SljedeciRacun() {
    // The issue took the receipt's header with it; the screen goes on with a new number.
    if (!racun().ImaZaglavlje() && !upisiZaglavlje())
        return;
    PostaviNaslovRacuna();
}

// While the course filter is on, this is the sum of that course and not of the whole receipt, and
// the total label shows it so.
double TfrmPOSKnjizenje::IznosUkupno() const {
    return racun().IznosUkupno(filterSlijeda());
}

// Rebuilds the grid from the items table and restores the current row by its number, not by its
// item. If row 4 of five was current and one item is gone, 4 is no longer below the row count of
// 4, so the last row, 3, becomes current. The last row is also taken when no row was current
// before.
void TfrmPOSKnjizenje::OsvjeziStavke() {
    // Read before setRowCount(0), which empties the grid and loses the current row.
    const int red = grdRacun->currentRow();
    ado::TADOQuery q(nullptr, QStringLiteral("qTempStavke"));
    q.SetConnection(&conn_);
    racun().OtvoriStavke(q, filterSlijeda());
    grdRacun->setRowCount(0);
    for (; !q.Eof(); q.Next()) {
        const int i = grdRacun->rowCount();
        grdRacun->insertRow(i);
        auto* naziv = new QTableWidgetItem(q.FieldByName("Naziv").AsString());
        // The name cell carries the item's ID and, in the next role, the ID of its goods.
        // tekucaStavka and tekucaRobaStavke read them from there, so a row without this cell
        // counts as no item.
        naziv->setData(Qt::UserRole, q.FieldByName("ID").AsString());
        naziv->setData(Qt::UserRole + 1, q.FieldByName("RobaID").AsString());
        grdRacun->setItem(i, 0, naziv);
        grdRacun->setItem(
            i, 1, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlaznaKolicina").AsFloat())));
        grdRacun->setItem(
            i, 2, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlaznaCijena").AsFloat())));
        grdRacun->setItem(
            i, 3, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlazniRabatPosto").AsFloat())));
        grdRacun->setItem(
            i, 4, new QTableWidgetItem(iznosKlasicnogRacuna(q.FieldByName("IzlazniIznos").AsFloat())));
        grdRacun->setItem(i, 5, new QTableWidgetItem(q.FieldByName("Slijed").AsString()));
    }
    if (grdRacun->rowCount() > 0)
        grdRacun->setCurrentCell(red >= 0 && red < grdRacun->rowCount() ? red : grdRacun->rowCount() - 1, 0);
    dbeUkupanIznos->setText(iznosKlasicnogRacuna(IznosUkupno()));
    // An empty grid skips setCurrentCell above, so the stock text is renewed by this call and does
    // not keep the goods of a removed item.
    PrikaziStanje();
}

// Lets the cashier look for an item of the receipt and moves the grid to it. The dialog works on
// this very query, so the record on which the query stands after the dialog closes is taken as the
// found item. The list is narrowed by the same course filter as the grid, so the found item has a
// row there.
void TfrmPOSKnjizenje::btnStavkeTraziClick() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    racun().OtvoriPretraguStavki(q, filterSlijeda());
    if (q.IsEmpty()) {
        edtRoba->setFocus();
        return;
    }
    q.FieldByName(QStringLiteral("ID")).SetVisible(false);
    OznaciStupceTempStavki(q);
    // The search begins at the item that is current in the grid; with no current item the query
    // stays at its first record.
    const QString tekuca = tekucaStavka();
    if (!tekuca.isEmpty())
        q.Locate(QStringLiteral("ID"), tekuca);
    framework::TfrmTrazenje dlg(this, QStringLiteral("Naziv"));
    dlg.AQuery = &q;
    framework::ShowModal(dlg);
    const QString nadena = q.FieldByName(QStringLiteral("ID")).AsString();
    for (int i = 0; i < grdRacun->rowCount(); ++i)
        if (grdRacun->item(i, 0) && grdRacun->item(i, 0)->data(Qt::UserRole).toString() == nadena)
            grdRacun->setCurrentCell(i, 0);
    edtRoba->setFocus();
}

QString TfrmPOSKnjizenje::tekucaStavka() const {
    const int i = grdRacun->currentRow();
    return i >= 0 && grdRacun->item(i, 0) ? grdRacun->item(i, 0)->data(Qt::UserRole).toString() : QString();
}

bool TfrmPOSKnjizenje::poslanaKuhinji(const QString& stavkaID) const {
    return racun().PoslanaKuhinji(stavkaID);
}

// Gives the goods of the current row, or an empty text when no row is current. An item can point
// to goods that are not in roba_, so callers also have to deal with an index below 0.
QString TfrmPOSKnjizenje::tekucaRobaStavke() const {
    const int i = grdRacun->currentRow();
    return i >= 0 && grdRacun->item(i, 0) ? grdRacun->item(i, 0)->data(Qt::UserRole + 1).toString()
                                          : QString();
}

// The stock comes from the goods list in memory, without a query, and is as old as the last
// loading of roba_. Without a current row, or with goods that are not in the list, the text is
// made from a null pointer.
void TfrmPOSKnjizenje::PrikaziStanje() {
    const int i = IndeksRobe(roba_, tekucaRobaStavke());
    dbeStanjeVeleprodaje->setText(TekstStanjaRobe(i >= 0 ? &roba_[i] : nullptr));
}

void TfrmPOSKnjizenje::LabelStanjeClick() {
    const QString robaID = tekucaRobaStavke();
    if (robaID.isEmpty())
        return;
    // The goods are read again, so the box shows the stock of this moment.
    roba_ = UcitajRobuProdaje(conn_, p_.RadnaOrganizacijaID, pjID_, datum_,
                              std::max(0, cbNacinObracuna->currentIndex()));
    PrikaziStanje();
    uslugeProdaje().PregledStanja(this, p_.RadnaOrganizacijaID, robaID, datum_.year());
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::cbUvijekIdentificirajDjelatnikaClick() {
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible()) {
        UkloniDugmadRobe();
        if (grdKlasifikatori->rowCount() > 0)
            grdKlasifikatori->setCurrentCell(0, 0);
    }
    edtRoba->setFocus();
}

// Turns the typed text into goods from roba_ and adds them to the receipt. A direct hit brings its
// own quantity out of the search, while goods picked from the list are added with quantity 1.
// Leaving the list without a choice adds nothing and gives no message; when the list reports that
// it has nothing to show, the code falls through to the beep and the warning.
void TfrmPOSKnjizenje::edtRobaTrazi() {
    const QString tekst = edtRoba->text().trimmed();
    if (tekst.isEmpty())
        return;
    const IshodPretrageRobe i = PotraziRobuProdaje(roba_, tekst, UcitajPostavkePretrageRobe(conn_), false);
    if (i.vrsta == IshodPretrageRobe::Nadjena) {
        // tekucaRoba_ is an index into roba_, so it holds good until the list is loaded again. It
        // is set here right before DodajStavku uses it.
        tekucaRoba_ = i.indeks;
        edtRoba->setText(roba_[i.indeks].Naziv);
        DodajStavku(i.kolicina);
        return;
    }
    edtRoba->clear();
    if (i.vrsta == IshodPretrageRobe::Lista) {
        bool nema = false;
        const QString izabrana = IzborRobeSListe(this, conn_, roba_, i.filter, nema);
        if (!nema) {
            const int n = izabrana.isEmpty() ? -1 : IndeksRobe(roba_, izabrana);
            if (n >= 0) {
                tekucaRoba_ = n;
                edtRoba->setText(roba_[n].Naziv);
                DodajStavku(1);
            }
            edtRoba->setFocus();
            return;
        }
    }
    QApplication::beep();
    framework::WarningBox(i.poruka);
    edtRoba->setFocus();
}

// Adds the goods at tekucaRoba_ as a new item. The index, the VAT rule and the plant-protection
// rule are tested first, and a refusal by one of them returns before the item is written. After
// the write the new item becomes the current row, and the dialogs for its attributes and serial
// numbers work on that row.
void TfrmPOSKnjizenje::DodajStavku(double kolicina) {
    edtRoba->clear();
    if (tekucaRoba_ < 0 || tekucaRoba_ >= roba_.size()) {
        framework::ShowMessage(
            QStringLiteral("Došlo je do nepredviđene greške u pozicioniranju robe!\r\n\r\nIzađite iz "
                           "POS blagajne i ponovo se vratite u nju.\r\nAko se problem bude i dalje "
                           "pojavljivao kontaktirajte službu podrške."));
        return;
    }
    // This is a reference into roba_, so the goods list must not be loaded again before the write
    // below has used it.
    const RobaProdaje& r = roba_[tekucaRoba_];
    if (const framework::Odbijanje o =
            POSRacun(conn_, t_).ProvjeraPDVaStavke(roUSustavuPDV, r.Porez, p_.RadnaOrganizacijaID)) {
        framework::ShowMessage(o.poruka);
        return;
    }
    QStringList poruke;
    if (!FitoProvjereStavki(conn_, t_, p_.RadnaOrganizacijaID, tekucaPozicija)
             .FitoVerifikacijaStavkeOK(r.ID, poruke)) {
        for (const QString& p : poruke)
            framework::ShowMessage(p);
        return;
    }
    UpisStavke upis(conn_, t_, uvjeti(), tekucaPozicija);
    try {
        // The buyer's discount is looked up for the receipt's day, and the item joins the course
        // that is set for new items.
        upis.DodajStavku(r, kolicina, upis.PopustKupca(datum_), datum_, trenutniSlijed);
    } catch (const GreskaUpisaStavke& e) {
        framework::ShowMessage(e.poruka);
        return;
    }
    for (const QString& p : upis.poruke)
        framework::ShowMessage(p);
    // With no current cell, OsvjeziStavke falls back to the last row, where the new item is
    // expected. Without this step the cursor would stay on the old row, and tekucaStavka below
    // would give the attribute dialog the wrong item.
    grdRacun->setCurrentCell(-1, -1);
    OsvjeziStavke();
    // The new item's attributes and then, for goods that take them, its serial numbers.
    UnosAtributaStavke(this, conn_, t_, p_.RadnaOrganizacijaID, tekucaStavka());
    OtvoriUnosSerijskihBrojeva(false);
}

// Deletes the current item after two hurdles: the cashier's right, which is a separate one for an
// item already sent to the kitchen, and then a question that names the item. The ID is taken once
// at the start, so the deletion concerns the item the question was about.
void TfrmPOSKnjizenje::ObrisiStavku() {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    edtRoba->clear();
    if (!DozvoljenaKomandaProdaje(poslanaKuhinji(id) ? KomandaStavke::BrisanjePoslaneStavke
                                                     : KomandaStavke::BrisanjeStavke))
        return;
    const QString naziv = grdRacun->item(grdRacun->currentRow(), 0)->text();
    if (framework::AskYesNo(QStringLiteral("Želite obrisati izabranu stavku?\r\n\r\n[") + naziv + ']') !=
        QMessageBox::Yes)
        return;
    UpisStavke(conn_, t_, uvjeti(), tekucaPozicija).ObrisiStavku(id);
    grdRacun->setCurrentCell(-1, -1);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnPonistiSveStavkeClick() {
    if (grdRacun->rowCount() == 0)
        return;
    // The question is put with an empty item ID, since this command concerns the receipt and not
    // one item. The answer decides which of the two rights is asked for.
    if (!DozvoljenaKomandaProdaje(poslanaKuhinji(QString()) ? KomandaStavke::PonistenjeRacunaSKuhinjom
                                                            : KomandaStavke::PonistenjeRacuna))
        return;
    if (framework::AskYesNo(p_.korisnik +
                            QStringLiteral(" - želite li odustati\r\ni poništiti sve upisane stavke?")) !=
        QMessageBox::Yes)
        return;
    // The notice goes out while the items are still in the tables. The text for the activity log
    // is also gathered from the grid now, because the refresh at the end empties it.
    ObavijestiPonistenje();
    QString tekst;
    // A row gives its name and quantity on a line of its own, for instance "- Kava 2,00".
    for (int i = 0; i < grdRacun->rowCount(); ++i)
        tekst += QStringLiteral("\r\n- ") + grdRacun->item(i, 0)->text() + ' ' + grdRacun->item(i, 1)->text();
    // The next receipt keeps the clerk, with the clerk's name.
    const QString ime = racun().ImeDjelatnika(p_.DefaultFakturiraDjelatnikID, false);
    // The new header and the removal of the items belong to one transaction, so that a fresh
    // header does not stand over old items. The header step reports failure by a text, which is
    // turned into an exception here so that the block ends before the items are deleted.
    framework::UTransakciji(conn_, [&] {
        const QString g = InicirajNoviqTempZaglavlja(conn_, t_, p_.DefaultPOSBlagajna, false, dokumentID_,
                                                     p_.DefaultFakturiraDjelatnikID, ime);
        if (!g.isEmpty())
            throw std::runtime_error(g.toStdString());
        racun().ObrisiStavke();
    });
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                              QStringLiteral("Odustajanje od računa"), tekst);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::btnUnosKolicineClick() {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    edtRoba->clear();
    // An item the kitchen does not have yet needs no extra right here. The right is asked for
    // before the entry box opens, so nothing is typed in vain.
    if (poslanaKuhinji(id) && !DozvoljenaKomandaProdaje(KomandaStavke::KolicinaPoslaneStavke))
        return;
    // Decimals only for goods sold in parts; a storno only as the cashier's rights allow it.
    promijeniStavku(PromijenjenaKolona::Kolicina, QStringLiteral("IzlaznaKolicina"),
                    QStringLiteral("Količina:"));
}

void TfrmPOSKnjizenje::btnUnosRabataClick() {
    if (tekucaStavka().isEmpty() || !DozvoljenaKomandaProdaje(KomandaStavke::Popust))
        return;
    // False from prosireniUnos means that this register uses the box with a single value. True
    // means the matter is closed, even when the goods refused the change, so no second box may
    // follow.
    if (!prosireniUnos(QStringLiteral("Popust")))
        promijeniStavku(PromijenjenaKolona::Rabat, QStringLiteral("PopustPostoNaStavku"),
                        QStringLiteral("Rabat:"));
}

void TfrmPOSKnjizenje::btnUnosCijeneClick() {
    if (tekucaStavka().isEmpty() || !DozvoljenaKomandaProdaje(KomandaStavke::Cijena))
        return;
    // The register's flag chooses where the extended entry puts the cursor: on the price itself,
    // or, when the flag is 0, on the price after discount.
    const bool cijena = racun().ZastavicaBlagajne(blagajnaID_, "KodPromjeneCijeneFokusirajCijenu") != 0;
    if (!prosireniUnos(cijena ? QStringLiteral("Cijena") : QStringLiteral("CijenaSPopustom")))
        promijeniStavku(PromijenjenaKolona::Cijena, QStringLiteral("IzlaznaCijena"),
                        QStringLiteral("Cijena:"));
}

void TfrmPOSKnjizenje::btnUnosIznosaClick() {
    if (tekucaStavka().isEmpty() || !DozvoljenaKomandaProdaje(KomandaStavke::Iznos))
        return;
    promijeniStavku(PromijenjenaKolona::Iznos, QStringLiteral("IzlazniIznos"), QStringLiteral("Iznos:"));
}

// Opens the box in which the price and the discount of an item are changed together. The result
// tells the caller whether the command has been dealt with: false sends it on to the box with a
// single value, while true also covers goods whose price or discount is locked, after the warning
// has been shown.
bool TfrmPOSKnjizenje::prosireniUnos(const QString& fokusPolje) {
    // The register may keep the old way: one value per command.
    if (racun().ZastavicaBlagajne(blagajnaID_, "StariNacinPopustaICijene") != 0)
        return false;
    const QString id = tekucaStavka();
    const int i = IndeksRobe(roba_, tekucaRobaStavke());
    // Goods that lock their price or their discount are not changed here at all.
    if (i >= 0) {
        if (const std::optional<QString> z = ZabranaProsirenogUnosa(roba_[i])) {
            framework::WarningBox(*z);
            return true;
        }
    }
    UpisStavke upis(conn_, t_, uvjeti(), tekucaPozicija);
    // A discount entered in the box comes back through the callback and takes the same path as the
    // plain discount command, so the item's own discount is joined with the receipt discounts
    // there too. IzracunajPopust works on the current grid row, which has to remain the item
    // passed here as id.
    ProsireniUnosStavke(this, conn_, upis, t_.Stavke, id, i >= 0 ? &roba_[i] : nullptr, fokusPolje,
                        uslugeProdaje().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")),
                        [this](double d) { IzracunajPopust(0, d); });
    OsvjeziStavke();
    return true;
}

// Changes one value of the current item through an entry box. stupac names the value for the
// goods' limits and the box, while kolona tells UpisStavke which value the user has set. Goods
// missing from roba_ have no limits to check and are passed on as a null pointer.
void TfrmPOSKnjizenje::promijeniStavku(PromijenjenaKolona kolona, const QString& stupac,
                                       const QString& natpis) {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    // What the goods forbid the cashier to change at sale.
    const int i = IndeksRobe(roba_, tekucaRobaStavke());
    if (i >= 0) {
        if (const std::optional<QString> z = ZabranaNaknadnogUnosa(stupac, roba_[i])) {
            framework::WarningBox(*z);
            return;
        }
    }
    // The discount box starts from IzlazniRabatPosto, the percentage the grid shows, while the
    // limits and the entry go by PopustPostoNaStavku. The other values are read from the column
    // they are named after.
    const QString izvorni =
        stupac == QLatin1String("PopustPostoNaStavku") ? QStringLiteral("IzlazniRabatPosto") : stupac;
    // Goods not found in the list may be entered with decimals; for the others the goods decide.
    // No value means that the entry was given up, and the item stays as it is.
    const std::optional<double> v = UnosVrijednostiProdaje(
        this, natpis, stupac, vrijednostStavke(id, izvorni), i < 0 || roba_[i].UnosUDecimalama);
    if (!v)
        return;
    // A discount has its own way of being written and refreshes the grid by itself, so it leaves
    // before the common write below.
    if (kolona == PromijenjenaKolona::Rabat) {
        IzracunajPopust(0, *v);
        return;
    }
    UpisStavke upis(conn_, t_, uvjeti(), tekucaPozicija);
    try {
        upis.PromijeniStavku(id, kolona, *v, i >= 0 ? &roba_[i] : nullptr);
    } catch (const GreskaUpisaStavke& e) {
        framework::ShowMessage(e.poruka);
    }
    for (const QString& p : upis.poruke)
        framework::ShowMessage(p);
    // The grid is read again after a refused write as well, so it shows what the tables hold.
    OsvjeziStavke();
}

// Writes a value for an entry box with up to 12 significant digits, a decimal comma, and neither
// group points nor trailing zeros: 1234.5 gives "1234,5" and 3 gives "3".
QString TfrmPOSKnjizenje::vrijednostStavke(const QString& stavkaID, const QString& stupac) const {
    const double v = racun().VrijednostStavke(stavkaID, stupac);
    return QString::number(v, 'g', 12).replace('.', ',');
}

// Asks for the clerk until one is chosen or the dialog is left. The code mrAbort opens a new
// dialog instead of ending the choice. The chosen clerk goes both to the receipt's header and to
// p_, because upisiZaglavlje takes the clerk of the following receipts from p_.
bool TfrmPOSKnjizenje::IzaberiDjelatnika() {
    const bool magnetni =
        racun().ZastavicaBlagajne(blagajnaID_, "InicijalnoUkljuciMagnetniIdentifikatorDjelatnika") == 1;
    for (;;) {
        funkcije::TfrmIzborPOSDjelatnika d(this, conn_, p_.RadnaOrganizacijaID);
        d.InicijalnoUkljuciMagnetniIdentifikator = magnetni;
        const int r = framework::ShowModal(d);
        if (r == funkcije::TfrmIzborPOSDjelatnika::mrAbort)
            continue;
        if (r != framework::mrOk)
            return false;
        racun().PostaviDjelatnika(d.DefaultFakturiraDjelatnikID,
                                  racun().ImeDjelatnika(d.DefaultFakturiraDjelatnikID, false));
        p_.DefaultFakturiraDjelatnikID = d.DefaultFakturiraDjelatnikID;
        return true;
    }
}

// Sets a discount and refreshes the grid. With kojiPopust 0 it is the current item's own discount;
// another number is passed on as the receipt discount of that number. Both ways need a current
// row, so with an empty grid nothing happens.
void TfrmPOSKnjizenje::IzracunajPopust(int kojiPopust, double popustPosto) {
    const QString id = tekucaStavka();
    if (id.isEmpty())
        return;
    if (kojiPopust == 0) {
        // The item's own discount joins the receipt discounts it already carries.
        const double rabat = racun().PostaviPopustStavke(id, popustPosto);
        // PostaviPopustStavke returns the percentage that results from the item's and the
        // receipt's discounts together. This joined rate, not the typed one, is written through
        // UpisStavke.
        UpisStavke(conn_, t_, uvjeti(), tekucaPozicija).PromijeniStavku(id, PromijenjenaKolona::Rabat, rabat);
    } else {
        PopustNaRacunPOS(conn_, t_, tekucaPozicija).Primijeni(kojiPopust, popustPosto);
    }
    OsvjeziStavke();
}

// Asks for the first or second discount on the receipt and applies it. True means that a discount
// was applied and the grid renewed; a missing right, a receipt without items and a cancelled box
// give false. The payment dialog calls this through its UnosPopustaNaRacun callback.
bool TfrmPOSKnjizenje::UnosPopustaNaRacun(int kojiPopust) {
    if (!DozvoljenaKomandaProdaje(kojiPopust == 1 ? KomandaStavke::Popust1NaRacun
                                                  : KomandaStavke::Popust2NaRacun))
        return false;
    PopustNaRacunPOS popust(conn_, t_, tekucaPozicija);
    if (!popust.ImaStavki())
        return false;
    framework::TfrmPorukaInputBroj d(this);
    d.setWindowTitle(kojiPopust == 1 ? QStringLiteral("UNOS POPUSTA NA RAČUN")
                                     : QStringLiteral("UNOS DODATNOG POPUSTA NA RAČUN"));
    d.labPoruka->setText(kojiPopust == 1 ? QStringLiteral("Postotak popusta na račun:")
                                         : QStringLiteral("Postotak dodatnog popusta:"));
    // The first discount is offered with the register's initial percentage, the second one starts
    // from 0.
    d.edtPoruka->setText(kojiPopust == 1 ? QString::number(ProcitajInicijalniPopust(conn_, blagajnaID_).posto)
                                         : QStringLiteral("0"));
    if (framework::ShowModal(d) != QDialog::Accepted)
        return false;
    popust.Primijeni(kojiPopust, ProcitajPostotakPopusta(d.edtPoruka->text()));
    OsvjeziStavke();
    return true;
}

void TfrmPOSKnjizenje::InicijalizirajPopust1NaRacun() {
    PopustNaRacunPOS(conn_, t_, tekucaPozicija).InicijalizirajPopust1NaRacun(blagajnaID_);
    OsvjeziStavke();
}

// The button has already changed its state when clicked arrives, so isChecked tells what the
// cashier wants now. The question comes when the later fiscalization is switched on; switching it
// off needs no confirmation.
void TfrmPOSKnjizenje::btnPreskociFiskalizacijuClick() {
    if (btnPreskociFiskalizaciju->isChecked() &&
        framework::AskYesNo(QStringLiteral(
            "Opciju da se računi fiskaliziraju kasnije\r\nkoristite samo u slučaju problema s "
            "internetom\r\nili nedostupnosti servera Porezne uprave.\r\n\r\nŽelite uključiti naknadno "
            "fiskaliziranje računa?")) != QMessageBox::Yes) {
        // setChecked does not emit clicked, so putting the button back does not start this method
        // again.
        btnPreskociFiskalizaciju->setChecked(false);
        edtRoba->setFocus();
        return;
    }
    btnPreskociFiskalizaciju->setToolTip(btnPreskociFiskalizaciju->isChecked()
                                             ? QStringLiteral("Račune fiskaliziraj ODMAH")
                                             : QStringLiteral("Račune fiskaliziraj KASNIJE"));
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Izbor načina fiskalizacije"),
                              QStringLiteral("Obavljen izbor načina fiskalizacije"),
                              btnPreskociFiskalizaciju->toolTip());
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::btnNacinPlacanjaClick() {
    zakljuciRacun(false, {});
}

void TfrmPOSKnjizenje::btnNacinPlacanja2Click() {
    zakljuciRacun(false, {}, true);
}

// Applies the two discounts of the register's default buyer. The receipt is left alone when no
// such buyer is set, or when DatumBezKupca gives no date for this position. The percentages are
// looked up for the date it gives, not for today.
void TfrmPOSKnjizenje::popustZadanogKupca() {
    const QString kupac = racun().ZadaniKupac(blagajnaID_);
    if (kupac.isEmpty())
        return;
    const std::optional<QDate> bezKupca = racun().DatumBezKupca(tekucaPozicija);
    if (!bezKupca)
        return;
    const QDate datum = *bezKupca;
    const double rabat1 =
        funkcije::DohvatiPopustPoslovnogPartnera(conn_, kupac, QStringLiteral("Rabat1"), datum);
    const double rabat2 =
        funkcije::DohvatiPopustPoslovnogPartnera(conn_, kupac, QStringLiteral("Rabat2"), datum);
    PopustNaRacunPOS popust(conn_, t_, tekucaPozicija);
    popust.Primijeni(1, rabat1);
    popust.Primijeni(2, rabat2);
    // The grid stays on the item that was current.
    OsvjeziStavke();
}

// Closes the current receipt: the checks come first, then the total is stored, the payment step
// runs, and after an issue the next receipt is prepared. A failed check returns with the items
// still in the tables. naciniPlacanja means that the cashier wants to choose the payment method,
// which switches off both the printing at once and the use of the terminal for this closing.
void TfrmPOSKnjizenje::zakljuciRacun(bool kartica, const QString& karticaID, bool naciniPlacanja) {
    pnlIzborKartica->hide();
    if (FitoProvjereStavki(conn_, t_, p_.RadnaOrganizacijaID, tekucaPozicija)
            .PotrebnaFitoVerifikacijaRobe()) {
        framework::ShowMessage(
            QStringLiteral("Postoji roba za koju je potrebna fitosanitarna verifikacija."));
        return;
    }
    // The default buyer's discounts have to be on the items before the total is stored below, or
    // the stored total would lack them.
    if (naciniPlacanja)
        popustZadanogKupca();
    if (grdRacun->rowCount() == 0)
        return;
    // A receipt of the year before is never closed: a warning, not a question.
    if (const framework::Odbijanje g = ZakljucakProdaje::ProvjeraGodine(datum_, QDate::currentDate())) {
        // On 1 January a receipt dated 31 December stops here, before the rule that lets
        // yesterday's receipt through for a while is asked.
        framework::WarningBox(g.poruka);
        return;
    }
    // The posting date: yesterday's receipt until the till's last hour only, none of another day.
    if (!funkcije::ProvjeriDatumKnjizenjaBlagajne(conn_, true, datum_))
        return;
    // Goods going into minus close the screen; the receipt stays as an interrupted one.
    if (const framework::Odbijanje m = ZakljucakProdaje(conn_, t_, tekucaPozicija)
                                           .ProvjeraZaliha(
                                               [&](const QString& id) {
                                                   // The goods are read for the year of the receipt's
                                                   // day, so the stock is compared within the business
                                                   // year to which the receipt belongs.
                                                   return RobaZaZalihe(conn_, p_.RadnaOrganizacijaID, id,
                                                                       datum_.year());
                                               },
                                               uvjeti())) {
        framework::WarningBox(m.poruka);
        // Other messages of the stock check leave the screen open, so that the cashier can correct
        // the items.
        if (JeOdlazakUMinus(m.poruka))
            QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    try {
        // With the filter on, the total of the current course is stored, otherwise that of the
        // whole receipt. The course comes from trenutniSlijed here but from the label in
        // filterSlijeda, so the two must agree for the stored total to match the one on the
        // screen.
        ZakljucakProdaje(conn_, t_, tekucaPozicija)
            .SpremiUkupanIznos(filtriranSlijed ? std::optional<int>(trenutniSlijed) : std::nullopt);
    } catch (const std::exception& e) {
        framework::ErrorBox(ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(e));
        return;
    }
    // A receipt printed at once keeps the payment settings as they are; otherwise the card part
    // goes to the till's terminal while "PayPOS" is ticked. A card chosen on the panel stands on
    // the header; "Kartica" with the terminal ticked charges the terminal.
    if (!karticaID.isEmpty())
        POSRacun(conn_, t_).PostaviKarticu(tekucaPozicija, karticaID);
    const bool odmah = odmahIspisiRacun_ && !naciniPlacanja;
    // The payment callback reads these three members from the screen instead of getting them as
    // arguments, so they have to be set before OtvoriNacinPlacanja is called.
    izabranaKartica = kartica;
    neinicijaliziraj_postavke = odmah;
    const bool terminal = cbPayPOSTerminal->isChecked() && !paymentPosID_.isEmpty() && !naciniPlacanja;
    // With the terminal ticked, F12 on an ordinary till gives true, on a till that prints at once
    // false, and the payment method button gives false on both. For a card payment an empty
    // karticaID gives true, while a card already chosen on the panel gives false.
    epay_posterminal_aktivan = kartica ? karticaID.isEmpty() && terminal : !odmah && terminal;
    // The three flags hold for a single payment. They are cleared both after a normal return and
    // when the payment step throws, so the next closing does not inherit a card or a terminal from
    // this one.
    const auto ocisti = [this] {
        izabranaKartica = neinicijaliziraj_postavke = epay_posterminal_aktivan = false;
    };
    bool izdan = false;
    try {
        izdan = uslugeKlasicneProdaje().OtvoriNacinPlacanja(*this, OtvaranjePlacanja{tekucaPozicija, odmah});
    } catch (...) {
        ocisti();
        throw;
    }
    ocisti();
    if (izdan) {
        // The order number, the price list and the header move on after an issue alone. A payment
        // that was given up goes straight to the refresh at the end and keeps the same receipt.
        PovecajBrojNarudzbe();
        // A till that returns to the sales price list after each receipt does so now.
        if (cbNacinObracuna->currentIndex() > 0 &&
            racun().ZastavicaBlagajne(blagajnaID_, "PoIzdavanjuPosRacunaVratiNaProdajniCjenik") != 0) {
            cbNacinObracuna->setCurrentIndex(0);
            PodesiNacinObracuna(true, false);
        }
        // The new header has to be there before the clerk is chosen, since IzaberiDjelatnika
        // writes the clerk into it.
        SljedeciRacun();
        // Ticked, the next receipt waits for its clerk; the screen closes when none signs in.
        if (!FUnosPozicije && cbUvijekIdentificirajDjelatnika->isChecked()) {
            // The grid is renewed before the clerk dialog opens, so the items of the issued
            // receipt do not stay visible behind it.
            OsvjeziStavke();
            if (!IzaberiDjelatnika()) {
                QTimer::singleShot(0, this, [this] { close(); });
                return;
            }
        }
    }
    OsvjeziStavke();
}

// Handles the shortcuts that work on the press of a key. A handled key is set to 0, which also
// keeps the tests further down from matching it.
void TfrmPOSKnjizenje::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    framework::TfrmInheritForm::FormKeyDown(key, shift);
    // Any key closes the card panel: a card pressed later would close another receipt.
    pnlIzborKartica->hide();
    // Esc takes away the goods buttons that go once an item is chosen.
    if (key == Qt::Key_Escape && SakrijDugmadRobePoIzboruRobe && ScrollBoxRoba->isVisible()) {
        key = 0;
        UkloniDugmadRobe();
        edtRoba->setFocus();
        return;
    }
    // Alt+N is the mnemonic of "&Narudžba"; on a touch till, where the button is hidden, the key
    // itself sends the order.
    if ((shift & Qt::AltModifier) && key == Qt::Key_N && btnNarudzbenicaKuhinji->isHidden()) {
        key = 0;
        btnNarudzbenicaKuhinjiClick();
    }
    if ((shift & Qt::AltModifier) && key == Qt::Key_R) {
        key = 0;
        IspisIzdanihRacuna();
    }
    if ((shift & Qt::AltModifier) && key == Qt::Key_S) {
        key = 0;
        AzurirajStanjeZaliha();
    }
    if ((shift & Qt::ControlModifier) && key == Qt::Key_B) {
        key = 0;
        OtvoriUnosSerijskihBrojeva(true);
    }
    if ((shift & Qt::AltModifier) && key == Qt::Key_L) {
        key = 0;
        mnuBtnOtvoriLadicuClick();
    }
}

void TfrmPOSKnjizenje::FormKeyPress(QChar& key) {
    framework::TfrmInheritForm::FormKeyPress(key);
    // Any key tells the automatic position display that the cashier is at the till.
    prikazPozicija.RestartOdbrojavanja();
}

void TfrmPOSKnjizenje::btnOsvjeziRobuClick() {
    if (fokusNaDugmeRobe && ScrollBoxRoba->isVisible())
        UkloniDugmadRobe();
    OsvjeziStavke();
    // currentIndex is -1 for an empty combo box; max turns that into 0, the first price list.
    roba_ = UcitajRobuProdaje(conn_, p_.RadnaOrganizacijaID, pjID_, datum_,
                              std::max(0, cbNacinObracuna->currentIndex()));
    edtRoba->setFocus();
}

// Maps the function keys and the item keys to the same methods as the buttons, so the rights and
// checks of a command are the same for both. These act when the key is released, unlike the
// shortcuts in FormKeyDown.
void TfrmPOSKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    framework::TfrmInheritForm::FormKeyUp(key, shift);
    switch (key) {
    case Qt::Key_F10:
        key = 0;
        btnPonistiSveStavkeClick();
        break;
    case Qt::Key_F12:
        btnNacinPlacanjaClick();
        break;
    case Qt::Key_F6:
        key = 0;
        btnUnosRabataClick();
        break;
    case Qt::Key_F7:
        key = 0;
        btnUnosCijeneClick();
        break;
    case Qt::Key_F8:
        key = 0;
        btnUnosIznosaClick();
        break;
    case Qt::Key_F3:
        btnNacinPretrageClick();
        break;
    case Qt::Key_F4:
        IzborPozicije();
        break;
    case Qt::Key_F5:
        btnOsvjeziRobuClick();
        break;
    case Qt::Key_F9:
        btnRekapitulacijaRacunaClick();
        UnosAtributaStavke(this, conn_, t_, p_.RadnaOrganizacijaID, tekucaStavka());
        break;
    case Qt::Key_Asterisk:
        // The asterisk has been typed into the search box by the time the key is released, so the
        // box is emptied before the quantity is asked for. The minus key below needs the same.
        edtRoba->clear();
        btnUnosKolicineClick();
        break;
    case Qt::Key_A:
        // Plain A is a letter of the search text; the attribute entry opens with Ctrl held.
        if (shift & Qt::ControlModifier)
            UnosAtributaStavke(this, conn_, t_, p_.RadnaOrganizacijaID, tekucaStavka());
        break;
    case Qt::Key_Minus:
        edtRoba->clear();
        ObrisiStavku();
        break;
    default:
        break;
    }
}

// Decides what becomes of the receipt's tables when the screen closes. A stopped start without a
// header table leaves nothing to do, items keep the tables for a later opening, and otherwise the
// tables are dropped and the exit is logged.
void TfrmPOSKnjizenje::FormClose(framework::TCloseAction& action) {
    // The number pad beside the screen leaves with it, unless another sale screen stays.
    SakrijTipkovnicuAkoJeZadnjiZaslon(this);
    framework::TfrmInheritForm::FormClose(action);
    // A stopped start alone is not enough to leave here: if the header table exists, the code goes
    // on, so a resumed receipt whose start was stopped still counts as interrupted when it has
    // items.
    if (formaPrekinuta && !funkcije::TablicaPostoji(conn_, t_.Zaglavlja))
        return;
    // A receipt with items stays for the next opening; an empty one leaves no tables behind.
    if (funkcije::TablicaPostoji(conn_, t_.Stavke) &&
        funkcije::BrojZapisaUTablici(conn_, t_.Stavke, {}, {}) > 0) {
        // The main window offers the interrupted receipt at the next opening of the till.
        UslugeProdaje& u = uslugeProdaje();
        // The current context is read, one flag is changed and the whole is saved, so the other
        // values of the context stay as they were.
        StanjeGlavnogProzora stanje = u.DajStanjeGlavnogProzora();
        stanje.kontekst.PostojePrekinutiPOSRacuni = true;
        u.SpremiKontekstBlagajne(stanje.kontekst);
        return;
    }
    // Reached when there are no items. All four tables go together, so the next opening finds no
    // header table and begins a new receipt.
    for (const QString& t : {t_.StavkeAtributi, t_.StavkeSerijskiBrojevi, t_.Stavke, t_.Zaglavlja})
        funkcije::ObrisiTablicu(conn_, t);
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje"),
                              QStringLiteral("Izlaz iz POS knjiženja"), QString());
}

} // namespace pos::klasicna
