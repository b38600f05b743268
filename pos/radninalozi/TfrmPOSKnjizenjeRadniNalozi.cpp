/*
 * Runs the till window in which a work order, or with primke_ its receipt, is entered and
 * concluded. The constructor only builds widgets; Pokreni then loads the till, settles the shift,
 * makes the tables when the order is new and fills the grid, and it has to succeed before the
 * window is used. From then on the order lives in the tables named by t_: commands write there and
 * reread through OsvjeziStavke and osvjeziZaglavlje, so the widgets are copies. Prices and stock
 * come from roba_, which ucitajRobu replaces as a whole. While punjenje_ is set, the combo box
 * handlers that write or reload do nothing.
 */
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNalozi.h"

#include "pos/dijalozi/AzuriranjeStanjaZaliha.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/PretragaRobePOS.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/radninalozi/StavkeRadnogNaloga.h"
#include "pos/radninalozi/TabliceRadnogNaloga.h"
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNaloziNacinPlacanja.h"
#include "pos/radninalozi/TfrmPOSKnjizenjeUnosPrimkeRN.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"
#include "pos/radninalozi/ZakljucakRadnogNaloga.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmTrazenje.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <memory>

using namespace pos::prodaja;

namespace pos::radninalozi {

namespace {

// The shift and date the first work-order window of this program run chose; later windows take them.
struct SmjenaRadnihNaloga {
    QString id;
    // Zero means that no shift has been chosen yet in this run; Pokreni tests it before using the
    // other two values.
    int oznaka = 0;
    QDate datum;
};
// A single instance for the whole run, returned by reference so that odaberiSmjenu can assign to
// it and Pokreni can read it.
SmjenaRadnihNaloga& zadnjaSmjena() {
    static SmjenaRadnihNaloga s;
    return s;
}

// Pokreni passes its own window as osim so that it does not count itself. Receipt windows are of
// the same class and count as well.
int brojOtvorenihRadnihNaloga(const QWidget* osim) {
    int n = 0;
    for (QWidget* w : framework::OtvoreneForme())
        if (w != osim && qobject_cast<TfrmPOSKnjizenjeRadniNalozi*>(w))
            ++n;
    return n;
}

QString iznosRN(double v, int n = 2) {
    return shell::FormatirajIznos(static_cast<long double>(v), n);
}
// Reads text in the form that iznosRN shows: dots are dropped as thousands marks and the comma
// becomes the decimal point, so "1.234,50" becomes "1234.50" and gives 1234.5. An empty field or
// text that is not a number gives 0.
double brojRN(const QString& t) {
    return QString(t).remove('.').replace(',', '.').toDouble();
}

// The item commands: button, key and what it changes.
struct KolonaUnosa {
    // A column of the items table. NaknadniUnos compares it with its argument and puts the same
    // name into its SELECT, so it has to match the database.
    const char* kolona;
    const char* natpis;
    // A null pointer, as for the quantity, means that no right blocks the command.
    const char* pravo; // the user's right that forbids it
    PromijenjenaKolona promjena;
};
// The buttons and keys find their row here by the column name. A name that is not in the table
// matches nothing, and the command ends without a dialog.
const KolonaUnosa kKoloneUnosa[] = {
    {"IzlaznaKolicina", "Količina:", nullptr, PromijenjenaKolona::Kolicina},
    {"IzlaznaCijena", "Cijena:", "POSNeDozvoliUnosCijene", PromijenjenaKolona::Cijena},
    {"IzlazniIznos", "Iznos:", "POSNeDozvoliUnosIznosa", PromijenjenaKolona::Iznos},
    {"IzlazniRabatPosto", "Rabat:", "POSNeDozvoliUnosPopusta", PromijenjenaKolona::Rabat},
};

} // namespace

// Does not touch the database. The names in t_ are derived from the header name even for a new
// order, whose tables do not exist until Pokreni makes them.
TfrmPOSKnjizenjeRadniNalozi::TfrmPOSKnjizenjeRadniNalozi(QWidget* owner, ado::TADOConnection& conn,
                                                         PokretanjeRadnogNaloga p,
                                                         const QString& NazivTabliceZaglavlja, bool NoviRacun,
                                                         bool primke)
    : TfrmInheritForm(owner), conn_(conn), p_(std::move(p)),
      t_(NaziviTempTablica::izZaglavlja(NazivTabliceZaglavlja)), noviRacun_(NoviRacun), primke_(primke) {
    setObjectName(primke ? QStringLiteral("frmPOSKnjizenjePrimkeRadnihNaloga")
                         : QStringLiteral("frmPOSKnjizenjeRadniNalozi"));
    SetCaption(primke ? QStringLiteral("POS Izdavanje primki radnih naloga")
                      : QStringLiteral("POS Izdavanje radnih naloga"));
    izgradi();
}

// Runs from the constructor, when bl_ has not been loaded. Whatever depends on the till, such as
// the visible panels, the price list names and the goods, therefore waits for Pokreni.
void TfrmPOSKnjizenjeRadniNalozi::izgradi() {
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    auto* podaci = new QFormLayout;
    labDatum = new QLabel(this);
    labBroj = new QLabel(this);
    labPOS = new QLabel(this);
    labSmjena = new QLabel(this);
    labDjelatnik = new QLabel(this);
    podaci->addRow(QStringLiteral("Datum:"), labDatum);
    podaci->addRow(QStringLiteral("Broj:"), labBroj);
    podaci->addRow(QStringLiteral("POS:"), labPOS);
    podaci->addRow(QStringLiteral("Smjena:"), labSmjena);
    podaci->addRow(QStringLiteral("Djelatnik:"), labDjelatnik);
    vrh->addLayout(podaci);
    labPrimka = new QLabel(QStringLiteral("PRIMKA - u fazi izrade"), this);
    labPrimka->setVisible(primke_);
    vrh->addWidget(labPrimka);
    auto* opcije = new QVBoxLayout;
    cbUvijekIdentificirajDjelatnika =
        new QCheckBox(QStringLiteral("Zahtjevaj identifikaciju djelatnika"), this);
    auto* btnIzborDjelatnika = new QPushButton(QString::fromUtf8("Izbor djelatnika"), this);
    auto* btnOsvjeziRobu = new QPushButton(QString::fromUtf8("Osvježi robu"), this);
    auto* btnIzborSmjene = new QPushButton(QStringLiteral("Izbor smjene"), this);
    cbNacinObracuna = new QComboBox(this);
    opcije->addWidget(cbUvijekIdentificirajDjelatnika);
    opcije->addWidget(btnIzborDjelatnika);
    opcije->addWidget(btnOsvjeziRobu);
    opcije->addWidget(btnIzborSmjene);
    auto* cijena = new QHBoxLayout;
    cijena->addWidget(new QLabel(QStringLiteral("Cijena:"), this));
    cijena->addWidget(cbNacinObracuna);
    opcije->addLayout(cijena);
    vrh->addLayout(opcije);
    labUkupno = new QLabel(QStringLiteral("0,00"), this);
    labUkupno->setObjectName(QStringLiteral("labUkupno"));
    labUkupno->setStyleSheet(QStringLiteral("color: blue; font-size: 28pt; font-weight: bold;"));
    vrh->addWidget(labUkupno);
    glavni->addLayout(vrh);

    pnlZaglavljeProizvod = new QWidget(this);
    pnlZaglavljeProizvod->setObjectName(QStringLiteral("pnlZaglavljeProizvod"));
    auto* proizvod = new QHBoxLayout(pnlZaglavljeProizvod);
    leRNProizvodNaziv = new QComboBox(pnlZaglavljeProizvod);
    leRNProizvodNaziv->setObjectName(QStringLiteral("leRNProizvodNaziv"));
    edtRNKolicina = new QLineEdit(pnlZaglavljeProizvod);
    edtRNCijena = new QLineEdit(pnlZaglavljeProizvod);
    labRNIznos = new QLabel(pnlZaglavljeProizvod);
    proizvod->addWidget(new QLabel(QStringLiteral("Proizvod:"), pnlZaglavljeProizvod));
    proizvod->addWidget(leRNProizvodNaziv, 3);
    proizvod->addWidget(new QLabel(QString::fromUtf8("Količina"), pnlZaglavljeProizvod));
    proizvod->addWidget(edtRNKolicina);
    proizvod->addWidget(new QLabel(QStringLiteral("Cijena"), pnlZaglavljeProizvod));
    proizvod->addWidget(edtRNCijena);
    proizvod->addWidget(new QLabel(QStringLiteral("Iznos"), pnlZaglavljeProizvod));
    proizvod->addWidget(labRNIznos);
    glavni->addWidget(pnlZaglavljeProizvod);

    pnlPrimka = new QWidget(this);
    auto* primka = new QGridLayout(pnlPrimka);
    lePoslovniPartner = new QComboBox(pnlPrimka);
    edtURUkupniIznos = new QLineEdit(pnlPrimka);
    leUlazniDokument = new QComboBox(pnlPrimka);
    edtUlazniDokumentBroj = new QLineEdit(pnlPrimka);
    edtUlazniDokumentDatum = new QLineEdit(pnlPrimka);
    edtDatumKnjizenja = new QLineEdit(pnlPrimka);
    primka->addWidget(new QLabel(QStringLiteral("Poslovni partner:"), pnlPrimka), 0, 0);
    primka->addWidget(lePoslovniPartner, 0, 1);
    primka->addWidget(new QLabel(QStringLiteral("Iznos:"), pnlPrimka), 0, 2);
    primka->addWidget(edtURUkupniIznos, 0, 3);
    primka->addWidget(new QLabel(QStringLiteral("Ulazni dokument:"), pnlPrimka), 1, 0);
    primka->addWidget(leUlazniDokument, 1, 1);
    primka->addWidget(new QLabel(QStringLiteral("Broj:"), pnlPrimka), 1, 2);
    primka->addWidget(edtUlazniDokumentBroj, 1, 3);
    primka->addWidget(new QLabel(QStringLiteral("Datum:"), pnlPrimka), 2, 0);
    primka->addWidget(edtUlazniDokumentDatum, 2, 1);
    primka->addWidget(new QLabel(QString::fromUtf8("Datum knjiženja:"), pnlPrimka), 2, 2);
    primka->addWidget(edtDatumKnjizenja, 2, 3);
    // Hidden until Pokreni knows the till: the panel needs both a receipt window and a till that
    // works with receipt entry.
    pnlPrimka->hide();
    glavni->addWidget(pnlPrimka);

    // The nine columns are addressed by number in several places: OsvjeziStavke fills them,
    // Pokreni names them and PromijeniNacinPretrage hides 6 and 7. Column 0 also carries the keys
    // of the item and of its goods as user data, on which the commands for the current line
    // depend. Moving a column means changing all of these.
    grdStavke = new QTableWidget(0, 9, this);
    grdStavke->setObjectName(QStringLiteral("grdStavke"));
    grdStavke->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStavke->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place. A change goes through a dialog, so that rights and bans are
    // checked and the value is written to the table before the grid shows it.
    grdStavke->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStavke->horizontalHeader()->setStretchLastSection(true);
    glavni->addWidget(grdStavke, 1);

    auto* unos = new QHBoxLayout;
    cbNacinPretrage = new QComboBox(this);
    cbNacinPretrage->addItems({QStringLiteral("Roba/usluga:"), QStringLiteral("Klasifikator:")});
    edtRoba = new QLineEdit(this);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    auto* btnPonudi = new QPushButton(QStringLiteral("..."), this);
    auto* btnNacinPretrage = new QPushButton(QString::fromUtf8("Promijeni način pretrage"), this);
    labStanje = new QLabel(this);
    edIznosZadnjegRacuna = new QLabel(QStringLiteral("0,00"), this);
    unos->addWidget(cbNacinPretrage);
    unos->addWidget(edtRoba, 2);
    unos->addWidget(btnPonudi);
    unos->addWidget(new QLabel(QStringLiteral("Stanje:"), this));
    unos->addWidget(labStanje);
    unos->addWidget(new QLabel(QString::fromUtf8("Zadnji račun:"), this));
    unos->addWidget(edIznosZadnjegRacuna);
    unos->addWidget(btnNacinPretrage);
    glavni->addLayout(unos);

    auto* dno = new QHBoxLayout;
    // Adds a button to the bottom row, in the order of the calls, and runs its command inside
    // framework::Guard. The command is captured by value because the connection outlives this
    // function, while `gumb` and its arguments do not.
    auto gumb = [&](const QString& natpis, auto naredba) {
        auto* b = new QPushButton(natpis, this);
        dno->addWidget(b);
        connect(b, &QPushButton::clicked, this, [naredba] { framework::Guard([&] { naredba(); }); });
        return b;
    };
    // The limits keep the selection inside the grid: from row 0 the previous row is again 0, and
    // below, the next row stops at the last. In an empty grid the requested row does not exist, so
    // nothing is selected.
    gumb(QStringLiteral("Prethodni"), [this] { grdStavke->selectRow(qMax(0, grdStavke->currentRow() - 1)); });
    gumb(QString::fromUtf8("Idući"),
         [this] { grdStavke->selectRow(qMin(grdStavke->rowCount() - 1, grdStavke->currentRow() + 1)); });
    gumb(QStringLiteral("Dodaj"), [this] {
        ZapisiAktivnost(QStringLiteral("Dodavanje zapisa"), QString());
        PonudiRobu({});
    });
    gumb(QString::fromUtf8("Obriši"), [this] {
        ZapisiAktivnost(QStringLiteral("Brisanje zapisa"), QString());
        ObrisiStavku();
    });
    gumb(QString::fromUtf8("&Traži"), [this] { btnStavkeTraziClick(); });
    // This command and the three after it differ only in the column name, which has to be spelled
    // as in kKoloneUnosa.
    gumb(QString::fromUtf8("&Količina"), [this] { NaknadniUnos(QStringLiteral("IzlaznaKolicina")); });
    gumb(QStringLiteral("&Popust"), [this] { NaknadniUnos(QStringLiteral("IzlazniRabatPosto")); });
    gumb(QStringLiteral("&Cijena"), [this] { NaknadniUnos(QStringLiteral("IzlaznaCijena")); });
    gumb(QStringLiteral("&Iznos"), [this] { NaknadniUnos(QStringLiteral("IzlazniIznos")); });
    auto* btnDodatno = new QPushButton(QStringLiteral("..."), this);
    btnDodatno->setObjectName(QStringLiteral("btnDodatno"));
    mnuDodatno = new QMenu(btnDodatno);
    mnuDodatno->addAction(QString::fromUtf8("Ažuriraj stanje zaliha"), this,
                          [this] { framework::Guard([&] { AzurirajStanjeZaliha(); }); });
    mnuDodatno->addAction(QStringLiteral("Unos serijskih brojeva"), this,
                          [this] { framework::Guard([&] { UnosSerijskihBrojeva(); }); });
    btnDodatno->setMenu(mnuDodatno);
    dno->addWidget(btnDodatno);
    gumb(QString::fromUtf8("Poništi &unos"), [this] { PonistiUnos(); });
    btnZakljuci = gumb(QString::fromUtf8("&Zaključi nalog"), [this] { ZakljuciNalog(); });
    glavni->addLayout(dno);

    connect(btnIzborDjelatnika, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { IzborDjelatnika(); }); });
    connect(btnOsvjeziRobu, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { OsvjeziRobu(); }); });
    connect(btnIzborSmjene, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { IzborSmjene(); }); });
    // Offers goods only while the search is set to goods, index 0; with the classifier chosen the
    // button does nothing.
    connect(btnPonudi, &QPushButton::clicked, this, [this] {
        if (cbNacinPretrage->currentIndex() == 0)
            framework::Guard([&] { PonudiRobu({}); });
    });
    connect(btnNacinPretrage, &QPushButton::clicked, this, [this] { PromijeniNacinPretrage(); });
    // The text is taken out first because PotraziRobu clears the field at its start. A field with
    // only blanks starts no search.
    connect(edtRoba, &QLineEdit::returnPressed, this, [this] {
        const QString tekst = edtRoba->text();
        if (!tekst.trimmed().isEmpty())
            framework::Guard([&] { PotraziRobu(tekst); });
    });
    // Another price list reloads the goods, so it counts for items added from now on; lines
    // already in the order are not changed here. Blue text marks each list other than the first.
    connect(cbNacinObracuna, &QComboBox::currentIndexChanged, this, [this](int) {
        if (punjenje_)
            return;
        framework::Guard([&] { ucitajRobu(); });
        const bool plava = cbNacinObracuna->currentIndex() > 0;
        cbNacinObracuna->setStyleSheet(plava ? QStringLiteral("color: blue;") : QString());
        edtRoba->clear();
        edtRoba->setFocus();
    });
    // Without the test of punjenje_, refilling the list in ucitajRobu or selecting in
    // osvjeziZaglavlje would look like the user's choice and write the product into the header
    // again.
    connect(leRNProizvodNaziv, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!punjenje_)
            framework::Guard([&] { IzaberiProizvod(i); });
    });
    // editingFinished also comes when the field is left without a change. spremiProizvod therefore
    // compares the typed values with the stored ones before it recalculates.
    connect(edtRNKolicina, &QLineEdit::editingFinished, this,
            [this] { framework::Guard([&] { spremiProizvod(); }); });
    connect(edtRNCijena, &QLineEdit::editingFinished, this,
            [this] { framework::Guard([&] { spremiProizvod(); }); });
    // Leaving any of these four fields saves the whole receipt panel, since spremiPrimku writes
    // its fields together.
    for (QLineEdit* e : {edtURUkupniIznos, edtUlazniDokumentBroj, edtUlazniDokumentDatum, edtDatumKnjizenja})
        connect(e, &QLineEdit::editingFinished, this, [this] { framework::Guard([&] { spremiPrimku(); }); });
    for (QComboBox* c : {lePoslovniPartner, leUlazniDokument})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int) {
            if (!punjenje_)
                framework::Guard([&] { spremiPrimku(); });
        });
    connect(cbUvijekIdentificirajDjelatnika, &QCheckBox::clicked, this, [this] { edtRoba->setFocus(); });
}

// Put together anew for each use from the till and from the flags that Pokreni reads. Called
// before Pokreni it would hand over values that have not been loaded.
UvjetiBlagajne TfrmPOSKnjizenjeRadniNalozi::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = bl_.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = bl_.PoslovnaJedinicaID;
    u.obracunajPorezNaPotrosnju = obracunajPorezNaPotrosnju;
    u.obracunajPovratnuNaknadu = obracunajPovratnuNaknadu;
    u.KontrolaOdlaskaUMinus = KontrolaOdlaskaUMinus;
    return u;
}

// `datum` goes in as the proposed date and comes out as the chosen one. When the user gives up,
// the result is false and the shift arguments are not touched.
bool TfrmPOSKnjizenjeRadniNalozi::odaberiSmjenu(QDate& datum, QString& smjenaID, int& smjenaOznaka) {
    IzabranaSmjena izbor;
    if (!IzaberiSmjenuIDatum(this, conn_, bl_.RadnaOrganizacijaID, bl_.PoslovnaJedinicaID, bl_.ID, datum,
                             izbor))
        return false;
    datum = izbor.datum;
    smjenaID = izbor.smjenaID;
    smjenaOznaka = izbor.smjenaOznaka;
    // Kept for work-order windows opened later in this run. A change made through IzborSmjene
    // passes here too, so the latest choice is the one they take.
    zadnjaSmjena() = {smjenaID, smjenaOznaka, datum};
    // The service is a replaceable function and may be unset; calling it without this test would
    // throw.
    if (uslugeProdaje().SpremiSmjenuIDatum)
        uslugeProdaje().SpremiSmjenuIDatum(smjenaOznaka, datum);
    return true;
}

// Works in a fixed order: till, shift and date, tables with the header row, goods, and last the
// grid. The shift has to be known before the header is inserted, because it is one of its columns.
// Reasons for refusal gather in razlog, and a reason found early skips the steps up to the common
// message. Each way out with false has already shown the user a message.
bool TfrmPOSKnjizenjeRadniNalozi::Pokreni() {
    QString razlog;
    try {
        const std::optional<BlagajnaRadnogNaloga> b =
            UcitajBlagajnuRadnogNaloga(conn_, p_.RadnaOrganizacijaID, p_.DefaultPOSBlagajna, razlog);
        if (b)
            bl_ = *b;
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće otvoriti qFilter!\r\n" + QString::fromUtf8(e.what()));
        return false;
    }
    pnlZaglavljeProizvod->setVisible(bl_.nacinProizvoda());
    pnlPrimka->setVisible(primke_ && bl_.nacinPrimke());
    QDate datum = QDate::currentDate();
    QString smjenaID;
    int smjenaOznaka = 0;
    if (razlog.isEmpty() && !noviRacun_) {
        ZaglavljeRadnogNaloga h;
        try {
            h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
        } catch (const std::exception& e) {
            framework::ErrorBox("Neuspjelo otvaranje qTempZaglavlja.\r\n" + QString::fromUtf8(e.what()));
            return false;
        }
        // A header without a valid date or without a shift cannot be continued. The order is then
        // treated as new, which means that the tables, with any items in them, are dropped and
        // made again further down.
        if (!h.Datum.isValid() || h.PosBlagajnaSmjenaID.isEmpty() || h.PosBlagajnaSmjenaOZNAKA == 0)
            noviRacun_ = true;
        // Counts only for a continued order. If the order has just been turned into a new one,
        // both branches below set the date again.
        datum = h.Datum;
    }
    if (razlog.isEmpty() && noviRacun_) {
        // Another work-order window of this run already chose the shift and date.
        const SmjenaRadnihNaloga& z = zadnjaSmjena();
        // The stored shift is taken only while another work-order window is open. When the others
        // have been closed the user is asked again, although zadnjaSmjena still holds the earlier
        // choice.
        if (z.oznaka != 0 && brojOtvorenihRadnihNaloga(this) > 0) {
            smjenaID = z.id;
            smjenaOznaka = z.oznaka;
            datum = z.datum;
        } else {
            try {
                datum = QDate::currentDate();
                if (!odaberiSmjenu(datum, smjenaID, smjenaOznaka))
                    razlog +=
                        QString::fromUtf8("Morate izabrati datum i smjenu za izdavanje POS računa.") + "\r\n";
            } catch (const std::exception& e) {
                razlog += QString::fromUtf8("Nije moguće  otvoriti formu za unos datuma i smjene!") + "\r\n" +
                          QString::fromUtf8(e.what()) + "\r\n";
            }
        }
    }
    // No table has been made or dropped by this call yet, so a refusal here leaves an interrupted
    // order as it was.
    if (!razlog.isEmpty()) {
        framework::ShowMessage(razlog);
        return false;
    }
    // One query brings two flags and two price list names, joined with a bar. For example
    // "1|0|Popust|" splits into "1", "0", "Popust" and an empty string: consumption tax on, return
    // fee off, the second list named Popust and the third left to its default name. If the unit
    // has no row, value() gives empty strings, so both flags are false and both default names are
    // used.
    const QVariant pj = conn_.ExecuteScalar(
        "SELECT ISNULL(PorezNaPotrosnju, 0)::int || '|' || ISNULL(PovratnaNaknada, 0)::int || '|' || "
        "ISNULL(TRIM(PrikaziAkcijskiCjenikKao), '') || '|' || ISNULL(TRIM(PrikaziEkstraCjenikKao), '') FROM "
        "FakturiranjePoslovneJedinice WHERE ID = " +
        KljucIliNull(bl_.PoslovnaJedinicaID));
    const QStringList j = pj.toString().split('|');
    obracunajPorezNaPotrosnju = j.value(0) == QLatin1String("1");
    obracunajPovratnuNaknadu = j.value(1) == QLatin1String("1");
    // The column says "do not check" while the flag says "check", hence the comparison with 0.
    // NULL and a missing row also convert to 0 and so turn the check on.
    KontrolaOdlaskaUMinus =
        conn_
            .ExecuteScalar(
                "SELECT ISNULL(RobnoNeProvjeravajOdlazakRobeUMinus, 0) FROM RadneOrganizacije WHERE ID = " +
                KljucIliNull(bl_.RadnaOrganizacijaID))
            .toInt() == 0;
    // Only a new order comes in here. Making the tables begins with dropping them, which would
    // destroy the items of an order that is being continued.
    if (noviRacun_) {
        QString greska;
        if (!FormirajTabliceRadnogNaloga(
                conn_, t_,
                conn_.ExecuteScalar(
                         "SELECT ISNULL(POSUnosiStavkeAtributi, 0) FROM RadneOrganizacije WHERE ID = " +
                         KljucIliNull(bl_.RadnaOrganizacijaID))
                        .toInt() != 0,
                greska)) {
            framework::ErrorBox(greska);
            return false;
        }
        PodaciZaglavljaRadnogNaloga z;
        z.oznakaBlagajne = bl_.BlagajnaOznaka;
        z.RadnaOrganizacijaID = bl_.RadnaOrganizacijaID;
        z.PoslovnaJedinicaID = bl_.PoslovnaJedinicaID;
        z.PosBlagajnaBlagajnaID = bl_.ID;
        z.DokumentFakturiranjaID = bl_.DefDokRazduzenjaRadnogNalogaID;
        z.SmjenaID = smjenaID;
        z.SmjenaOznaka = smjenaOznaka;
        z.Datum = datum;
        z.FakturiraID = p_.DefaultFakturiraDjelatnikID;
        z.FakturiraIME = conn_
                             .ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " +
                                            KljucIliNull(p_.DefaultFakturiraDjelatnikID))
                             .toString();
        // Only a notice: the order goes on without a clerk's name, and IzborDjelatnika can fill it
        // in later.
        if (z.FakturiraIME.isEmpty())
            framework::ShowMessage(QString::fromUtf8("Nije moguće locirati djelatnika za fakturiranje."));
        const QString poruka = UpisiZaglavljeRadnogNaloga(conn_, t_, z);
        if (!poruka.isEmpty()) {
            framework::ErrorBox(poruka);
            return false;
        }
        // The insert does not set the posting date, so a receipt gets it here from the row's own
        // date. For the orders that follow in this window InicirajNovoZaglavljeRadnogNaloga does
        // the same.
        if (primke_ && bl_.nacinPrimke())
            conn_.Execute("UPDATE " + t_.Zaglavlja + " SET DatumKnjizenja = Datum");
    }
    // Has to be set before ucitajRobu below, which loads the goods for this date.
    datum_ = datum;
    // Covers the filling of the lists. Without it the first added entry and each setCurrentIndex
    // would set off a reload of the goods or, in a receipt window, a write of the half-filled
    // panel.
    punjenje_ = true;
    cbNacinObracuna->clear();
    cbNacinObracuna->addItems({QStringLiteral("Prodajna"),
                               j.value(2).isEmpty() ? QStringLiteral("Akcijska") : j.value(2),
                               j.value(3).isEmpty() ? QStringLiteral("Ekstra") : j.value(3)});
    cbNacinObracuna->setCurrentIndex(0);
    // Units with consumption tax start with the classifier search, the others with the search by
    // goods.
    cbNacinPretrage->setCurrentIndex(obracunajPorezNaPotrosnju ? 1 : 0);
    cbUvijekIdentificirajDjelatnika->setChecked(p_.UvijekIdentificirajDjelatnika);
    // When the service is unset there is no restriction. The right locks the box but leaves the
    // value it was just given, so the clerk is still asked for, or not, as p_ says.
    if (uslugeProdaje().PravoKorisnika &&
        uslugeProdaje().PravoKorisnika(QStringLiteral("POSOnemoguciPromjenuNacinaIdentifikacije")))
        cbUvijekIdentificirajDjelatnika->setEnabled(false);
    // The partners and incoming document kinds of the receipt panel.
    if (primke_) {
        // The empty first entry with an empty key lets a receipt be left without a partner or an
        // incoming document kind.
        lePoslovniPartner->addItem(QString(), QString());
        leUlazniDokument->addItem(QString(), QString());
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
        q.Open();
        for (; !q.Eof(); q.Next())
            lePoslovniPartner->addItem(q.FieldByName("Naziv1").AsString(), q.FieldByName("ID").AsString());
        q.Close();
        q.SQL.SetText("SELECT ID, Naziv FROM FakturiranjeUlazniDokumenti ORDER BY Naziv");
        q.Open();
        for (; !q.Eof(); q.Next())
            leUlazniDokument->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    }
    punjenje_ = false;
    // The goods come before the grid and the header: OsvjeziStavke looks up the stock in roba_,
    // and osvjeziZaglavlje selects the product in the list that is filled here.
    ucitajRobu();
    grdStavke->setHorizontalHeaderLabels(
        {QStringLiteral("Rbr"), QStringLiteral("Naziv"), QStringLiteral("Oznaka"), QStringLiteral("JM"),
         QString::fromUtf8("Količina"), QStringLiteral("Cijena"), QStringLiteral("Popust %"),
         QStringLiteral("PDV %"), QStringLiteral("Iznos")});
    // From here on FormClose may count the items and drop the tables. If Pokreni ends earlier,
    // closing leaves them alone.
    stavkeOtvorene_ = true;
    OsvjeziStavke();
    osvjeziZaglavlje();
    PostaviNaslovRadnogNaloga();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
    return true;
}

// Replaces roba_ and everything derived from it, so a pointer obtained from robaPoID must not be
// used after this call. The position in cbNacinObracuna chooses the price list; qMax turns -1, no
// selection, into the first list.
void TfrmPOSKnjizenjeRadniNalozi::ucitajRobu() {
    roba_ = UcitajRobuProdaje(conn_, bl_.RadnaOrganizacijaID, bl_.PoslovnaJedinicaID, datum_,
                              qMax(0, cbNacinObracuna->currentIndex()));
    proizvodi_.clear();
    for (const RobaProdaje& r : std::as_const(roba_))
        if (r.Proizvod)
            proizvodi_.append(r);
    // The previous value is put back at the end instead of plain false, so that a call made during
    // another fill does not switch the handlers on too early.
    const bool bilo = punjenje_;
    punjenje_ = true;
    // Read before clear(), which would lose the selection.
    const QString tekuci = leRNProizvodNaziv->currentData().toString();
    leRNProizvodNaziv->clear();
    leRNProizvodNaziv->addItem(QString(), QString());
    for (const RobaProdaje& r : std::as_const(proizvodi_))
        leRNProizvodNaziv->addItem(r.Naziv, r.ID);
    // findData gives -1 for a product that is no longer in the list, and qMax then selects the
    // empty entry at 0. The header in the database is not changed by this, as the handler is
    // muted.
    leRNProizvodNaziv->setCurrentIndex(qMax(0, leRNProizvodNaziv->findData(tekuci)));
    punjenje_ = bilo;
    // The query is created once and then only reopened. It feeds the selection dialog, while roba_
    // supplies the data from which an item is made.
    if (!qRoba) {
        qRoba = Own<ado::TADOQuery>();
        qRoba->SetConnection(&conn_);
        qRoba->SQL.SetText(
            "SELECT ID, Naziv, Oznaka, KataloskaOznaka, BarCode, KlasifikatorID FROM FakturiranjeRoba "
            "WHERE ISNULL(PrikazUProdaji, 0) = 0 AND ISNULL(StatusAktivnosti, 0) = 0 ORDER BY Naziv");
    }
    // Closing first makes Open run the query again, so that the dialog offers the goods as they
    // are now.
    if (qRoba->Active())
        qRoba->Close();
    qRoba->Open();
}

void TfrmPOSKnjizenjeRadniNalozi::FormShow() {
    TfrmInheritForm::FormShow();
    if (bl_.nacinProizvoda())
        leRNProizvodNaziv->setFocus();
    else
        edtRoba->setFocus();
}

// The number is read from the header table, so this has to be called again after each new number.
// The result reads, for example, "POS: 3 Radni nalog: 17".
void TfrmPOSKnjizenjeRadniNalozi::PostaviNaslovRadnogNaloga() {
    const QString naslov = "POS: " + QString::number(bl_.BlagajnaOznaka) + " Radni nalog: " +
                           conn_.ExecuteScalar("SELECT Broj FROM " + t_.Zaglavlja + " LIMIT 1").toString();
    SetCaption(naslov);
}

// Keys are compared without braces and without regard to case, so "{AB12}" and "ab12" count as the
// same key. The pointer leads into roba_ and is good only until the next ucitajRobu; a null result
// means that the goods are not among those loaded.
const RobaProdaje* TfrmPOSKnjizenjeRadniNalozi::robaPoID(const QString& id) const {
    const QString k = QString(id).remove('{').remove('}');
    for (const RobaProdaje& r : roba_)
        if (QString(r.ID).remove('{').remove('}').compare(k, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

// Returns the key that OsvjeziStavke stored in column 0. An empty string means that there is no
// current line, and the item commands then end without a message.
QString TfrmPOSKnjizenjeRadniNalozi::TekucaStavka() const {
    const int r = grdStavke->currentRow();
    if (r < 0 || !grdStavke->item(r, 0))
        return {};
    return grdStavke->item(r, 0)->data(Qt::UserRole).toString();
}

// The dialog moves the current row of this local query, and that row's key then selects the line
// in the grid. The dialog's result is not examined, so the row on which the query stands counts
// even when the dialog is merely closed.
void TfrmPOSKnjizenjeRadniNalozi::btnStavkeTraziClick() {
    // The items with the grid's columns and captions, on the current item.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID, RedniBroj, RobaNaziv, RobaOznaka, JedinicaMjere, IzlaznaKolicina, IzlaznaCijena, "
        "IzlazniRabatPosto, PorezNaDodanuVrijednostPosto, IzlazniIznos FROM (" +
        UpitTempStavki(t_) + ") s ORDER BY RedniBroj");
    q.Open();
    if (q.IsEmpty()) {
        edtRoba->setFocus();
        return;
    }
    // Hidden from the user but still needed in the query: Locate uses it to start on the current
    // item, and the key is read from it after the dialog.
    q.FieldByName(QStringLiteral("ID")).SetVisible(false);
    static const char* const kNatpisi[][2] = {{"RedniBroj", "Rbr"},
                                              {"RobaNaziv", "Naziv"},
                                              {"RobaOznaka", "Oznaka"},
                                              {"JedinicaMjere", "JM"},
                                              {"IzlaznaKolicina", "Količina"},
                                              {"IzlaznaCijena", "Cijena"},
                                              {"IzlazniRabatPosto", "Popust %"},
                                              {"PorezNaDodanuVrijednostPosto", "PDV %"},
                                              {"IzlazniIznos", "Iznos"}};
    for (const auto& n : kNatpisi)
        q.FieldByName(QString::fromLatin1(n[0])).SetDisplayLabel(QString::fromUtf8(n[1]));
    const QString tekuca = TekucaStavka();
    if (!tekuca.isEmpty())
        q.Locate(QStringLiteral("ID"), tekuca);
    framework::TfrmTrazenje dlg(this, QStringLiteral("Naziv"));
    dlg.AQuery = &q;
    framework::ShowModal(dlg);
    OsvjeziStavke(q.FieldByName(QStringLiteral("ID")).AsString());
    edtRoba->setFocus();
}

int TfrmPOSKnjizenjeRadniNalozi::BrojStavaka() const {
    return grdStavke->rowCount();
}

// Rebuilds the grid from the table and has to follow each write to the items. The line with the
// key stavkaID is selected; with an empty or unknown key it is the last one, so of three lines row
// 2 becomes current. The total and the stock are refreshed as well.
void TfrmPOSKnjizenjeRadniNalozi::OsvjeziStavke(const QString& stavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(UpitTempStavki(t_));
    q.Open();
    grdStavke->setRowCount(0);
    int tekuci = -1;
    // In receipt entry the quantity, price and amount columns show the incoming quantity and the
    // purchase values in place of the outgoing ones.
    const bool primka = primke_ && bl_.nacinPrimke();
    for (; !q.Eof(); q.Next()) {
        const int r = grdStavke->rowCount();
        grdStavke->insertRow(r);
        auto* rb = new QTableWidgetItem(QString::number(q.FieldByName("RedniBroj").AsInteger()));
        const QString id = q.FieldByName("ID").AsString();
        rb->setData(Qt::UserRole, id);
        // The key of the goods, next to that of the item, so that the commands can find the line's
        // goods in roba_ without another query.
        rb->setData(Qt::UserRole + 1, q.FieldByName("RobaID").AsString());
        grdStavke->setItem(r, 0, rb);
        grdStavke->setItem(r, 1, new QTableWidgetItem(q.FieldByName("RobaNaziv").AsString()));
        grdStavke->setItem(r, 2, new QTableWidgetItem(q.FieldByName("RobaOznaka").AsString()));
        grdStavke->setItem(r, 3, new QTableWidgetItem(q.FieldByName("JedinicaMjere").AsString()));
        const char* k = primka ? "UlaznaKolicina" : "IzlaznaKolicina";
        const char* c = primka ? "UlaznaNabavnaCijena" : "IzlaznaCijena";
        const char* i = primka ? "UlaznaNabavnaCijenaIznos" : "IzlazniIznos";
        grdStavke->setItem(r, 4, new QTableWidgetItem(iznosRN(q.FieldByName(k).AsFloat(), 4)));
        grdStavke->setItem(r, 5, new QTableWidgetItem(iznosRN(q.FieldByName(c).AsFloat())));
        grdStavke->setItem(r, 6, new QTableWidgetItem(iznosRN(q.FieldByName("IzlazniRabatPosto").AsFloat())));
        grdStavke->setItem(
            r, 7, new QTableWidgetItem(iznosRN(q.FieldByName("PorezNaDodanuVrijednostPosto").AsFloat())));
        grdStavke->setItem(r, 8, new QTableWidgetItem(iznosRN(q.FieldByName(i).AsFloat())));
        if (!stavkaID.isEmpty() && QString(id).remove('{').remove('}').compare(
                                       QString(stavkaID).remove('{').remove('}'), Qt::CaseInsensitive) == 0)
            tekuci = r;
    }
    if (grdStavke->rowCount() > 0)
        grdStavke->selectRow(tekuci >= 0 ? tekuci : grdStavke->rowCount() - 1);
    labUkupno->setText(iznosRN(
        conn_.ExecuteScalar("SELECT SUM (IzlazniIznos) AS IznosUkupno FROM " + t_.Stavke).toDouble()));
    // The stock is the one loaded with roba_ and is not queried here. If the grid is empty or the
    // goods are not among those loaded, the label is cleared.
    const RobaProdaje* r =
        robaPoID(grdStavke->rowCount() > 0
                     ? grdStavke->item(grdStavke->currentRow(), 0)->data(Qt::UserRole + 1).toString()
                     : QString());
    labStanje->setText(r ? shell::FormatirajIznos(static_cast<long double>(r->Stanje), 3) : QString());
}

// Shows the header row as it stands in the database and has to follow each write to it. On return
// punjenje_ is false whatever it was before, so a caller that is itself filling lists has to set
// it again.
void TfrmPOSKnjizenjeRadniNalozi::osvjeziZaglavlje() {
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
    labDatum->setText(h.Datum.toString(QStringLiteral("dd.MM.yyyy")));
    labBroj->setText(QString::number(h.Broj));
    labPOS->setText(QString::number(bl_.BlagajnaOznaka));
    labSmjena->setText(QString::number(h.PosBlagajnaSmjenaOZNAKA));
    labDjelatnik->setText(h.FakturiraIME);
    punjenje_ = true;
    leRNProizvodNaziv->setCurrentIndex(qMax(0, leRNProizvodNaziv->findData(h.RNProizvodID)));
    // Without a product the fields are left empty, so that a missing product does not look like a
    // quantity or price of zero.
    edtRNKolicina->setText(h.RNProizvodID.isEmpty() ? QString() : iznosRN(h.RNKolicina, 4));
    edtRNCijena->setText(h.RNProizvodID.isEmpty() ? QString() : iznosRN(h.RNCijena));
    labRNIznos->setText(h.RNProizvodID.isEmpty() ? QString() : iznosRN(h.RNIznos));
    punjenje_ = false;
}

// The empty entry, or goods that are no longer loaded, removes the product from the header.
// Otherwise the product is written with its price including VAT and its tax data, and the fields
// are then read back from the header.
void TfrmPOSKnjizenjeRadniNalozi::IzaberiProizvod(int indeks) {
    const QString id = leRNProizvodNaziv->itemData(indeks).toString();
    const RobaProdaje* r = robaPoID(id);
    if (!r) {
        conn_.Execute("UPDATE " + t_.Zaglavlja +
                      " SET RNProizvodID = NULL, RNKolicina = NULL, RNCijena = NULL, RNIznos = NULL");
        osvjeziZaglavlje();
        return;
    }
    // Left unset when the unit does not charge the return fee, which is different from a fee of 0.
    // The amount follows the domestic currency on the order's date: with HRK the plain amount is
    // taken, with another mark the EUR one.
    std::optional<double> naknada;
    if (bl_.PoslovnaJedinicaPovratnaNaknada)
        naknada = funkcije::OznakaDomaceValute(conn_, datum_.startOfDay()) != QLatin1String("HRK")
                      ? r->AmbalazaIznosPovratneNaknadeEUR
                      : r->AmbalazaIznosPovratneNaknade;
    // The namespace has to be written out: inside the class the bare name IzaberiProizvod would
    // find this method and not the function that works out the values.
    UpisiProizvodNaloga(conn_, t_, r->ID, pos::radninalozi::IzaberiProizvod(r->xCijenaSPDVom, naknada),
                        r->PorezNaDodanuVrijednostID, r->Porez, r->PorezNaPotrosnjuID,
                        r->PorezNaPotrosnjuPosto);
    osvjeziZaglavlje();
}

// Starts from the stored values and applies only what the user changed. Without a product in the
// header there is nothing to recalculate, and typed text is not saved.
void TfrmPOSKnjizenjeRadniNalozi::spremiProizvod() {
    if (punjenje_)
        return;
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
    if (h.RNProizvodID.isEmpty())
        return;
    ProizvodNaloga p;
    p.RNKolicina = h.RNKolicina;
    p.RNCijena = h.RNCijena;
    p.RNIznos = h.RNIznos;
    if (bl_.PoslovnaJedinicaPovratnaNaknada) {
        p.PovratnaNaknadaCijena = h.PovratnaNaknadaCijena;
        p.PovratnaNaknadaIznos = h.PovratnaNaknadaIznos;
    }
    const double kolicina = brojRN(edtRNKolicina->text());
    const double cijena = brojRN(edtRNCijena->text());
    // The quantity is applied before the price. With 2 at 10,00 stored and 3 typed, only the
    // quantity step runs, because the price text reads back as 10 and equals the stored price.
    if (kolicina != p.RNKolicina)
        PromijeniKolicinuProizvoda(p, kolicina);
    if (cijena != p.RNCijena)
        PromijeniCijenuProizvoda(p, cijena);
    UpisiKolicinuICijenuProizvoda(conn_, t_, p);
    osvjeziZaglavlje();
}

// Saves all receipt fields at once, whichever of them was changed. In an ordinary work-order
// window it does nothing.
void TfrmPOSKnjizenjeRadniNalozi::spremiPrimku() {
    if (punjenje_ || !primke_)
        return;
    // Text that is not a full date gives an invalid QDate; the statement then sets DatumKnjizenja
    // to itself and so keeps the previous posting date.
    const QDate dk = QDate::fromString(edtDatumKnjizenja->text(), QStringLiteral("dd.MM.yyyy"));
    // The join starts from a subquery of one row, so there is a row to update from even when no
    // partner is chosen; the other fields are then still saved and Opis1 to Opis4 become NULL. In
    // Opis3 empty parts are left out together with their comma: town "Split" without an address
    // gives "Split".
    const QString partner = lePoslovniPartner->currentData().toString();
    // The partner lines follow the partner.
    conn_.Execute(
        "UPDATE " + t_.Zaglavlja + " z SET PoslovniPartnerID = " + KljucIliNull(partner) +
        ", Opis1 = p.Naziv1, Opis2 = p.Naziv2, Opis3 = NULLIF(CONCAT_WS(', ', NULLIF(p.Mjesto, ''), "
        "NULLIF(p.Adresa, '')), ''), Opis4 = NULLIF(p.PorezniBroj, ''), Opis5 = NULL, "
        "PoslovniPartnerKontaktID = NULL, URUkupniIznos = " +
        funkcije::BrojLiteral(brojRN(edtURUkupniIznos->text())) +
        ", UlazniDokumentID = " + KljucIliNull(leUlazniDokument->currentData().toString()) +
        ", UlazniDokumentBroj = " + TekstIliNull(edtUlazniDokumentBroj->text().left(50)) +
        ", UlazniDokumentDatum = " + TekstIliNull(edtUlazniDokumentDatum->text().left(50)) +
        ", DatumKnjizenja = " +
        (dk.isValid() ? funkcije::DatumLiteral(dk) : QStringLiteral("DatumKnjizenja")) +
        " FROM (SELECT 1) x LEFT JOIN PoslovniPartneri p ON p.ID = " + KljucIliNull(partner));
}

// ProtumaciPretraguRobePOS decides among three ways. An error is only shown; Trazi looks for one
// exact value in roba_ and adds the goods at once; anything else becomes a filter on qRoba, from
// which the user chooses.
void TfrmPOSKnjizenjeRadniNalozi::PotraziRobu(const QString& tekst) {
    edtRoba->clear();
    const PretragaRobePOS p = ProtumaciPretraguRobePOS(tekst.trimmed(), false, false);
    if (p.nacin == PretragaRobePOS::Greska) {
        framework::WarningBox(p.Poruka);
        return;
    }
    if (p.nacin == PretragaRobePOS::Trazi) {
        // The first goods with the value are taken, without regard to case. A column other than
        // the bar code and the catalogue mark is searched as Oznaka.
        for (const RobaProdaje& r : std::as_const(roba_)) {
            const QString v = p.Kolona == "BarCode"           ? r.BarCode
                              : p.Kolona == "KataloskaOznaka" ? r.KataloskaOznaka
                                                              : r.Oznaka;
            if (v.compare(p.Vrijednost, Qt::CaseInsensitive) == 0) {
                // A copy, so that the item does not depend on an element of roba_, which a reload
                // replaces.
                const RobaProdaje nadjena = r;
                edtRoba->setText(nadjena.Naziv);
                DodajStavku(nadjena);
                return;
            }
        }
        QApplication::beep();
        framework::WarningBox(p.Poruka);
        edtRoba->setFocus();
        return;
    }
    qRoba->SetFilter(p.Filter);
    qRoba->SetFiltered(true);
    // With no hit the filter has to be switched off again, or the next use of qRoba would still
    // see an empty set.
    if (qRoba->IsEmpty()) {
        qRoba->SetFiltered(false);
        framework::WarningBox(QString::fromUtf8("Tražena roba ne postoji!\r\n\r\n") + p.Kolona + ": \"" +
                              tekst.trimmed() + "\"");
        return;
    }
    // The marker tells PonudiRobu to keep the filter set just above; an empty argument would
    // remove it and offer all the goods.
    PonudiRobu(QStringLiteral("#filter"));
}

// The argument has three forms: empty offers all goods, a key only those of that classifier, and
// "#filter" whatever PotraziRobu has filtered. Both returns leave qRoba unfiltered for the next
// use.
void TfrmPOSKnjizenjeRadniNalozi::PonudiRobu(const QString& KlasifikatorID) {
    if (KlasifikatorID != QLatin1String("#filter")) {
        qRoba->SetFiltered(false);
        if (!KlasifikatorID.isEmpty()) {
            qRoba->SetFilter("KlasifikatorID = " + ado::QuotedFilterStr(KlasifikatorID));
            qRoba->SetFiltered(true);
        }
    }
    if (qRoba->IsEmpty()) {
        qRoba->SetFiltered(false);
        return;
    }
    framework::LookupModul = QStringLiteral("FakturiranjeRobaUsluge");
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("Izbor artikla - robe/usluge"));
    dlg.BitBtn1->setText(QStringLiteral("F6 &Daj sve"));
    dlg.SetLookupDataSet(qRoba);
    QString izabrana;
    if (framework::ShowModal(dlg) == QDialog::Accepted && !qRoba->IsEmpty())
        izabrana = qRoba->FieldByName("ID").AsString();
    // Done only after the ID has been read, since changing the filter can move the current row.
    qRoba->SetFiltered(false);
    // qRoba and roba_ are loaded separately, so goods offered in the dialog may be absent from
    // roba_; only then is the warning shown. A cancelled dialog leaves the key empty and passes
    // without a message.
    if (const RobaProdaje* r = robaPoID(izabrana)) {
        const RobaProdaje nadjena = *r;
        DodajStavku(nadjena);
    } else if (!izabrana.isEmpty()) {
        framework::WarningBox(QString::fromUtf8("Tražena roba ne postoji!"));
    }
    edtRoba->setFocus();
}

// The item is written as a receipt only when the window was opened for receipts and the till uses
// receipt entry; in other cases it is an outgoing item. A GreskaUpisaStavke is shown here, while
// other exceptions go on to the caller's Guard.
void TfrmPOSKnjizenjeRadniNalozi::DodajStavku(const RobaProdaje& r) {
    edtRoba->clear();
    StavkeRadnogNaloga st(conn_, t_, uvjeti());
    QString id;
    try {
        if (primke_ && bl_.nacinPrimke())
            id = st.DodajPrimku(r, datum_, funkcije::DajPoCijeniSaPDVom(conn_, bl_.PoslovnaJedinicaID));
        else
            id = st.DodajStavku(r, datum_);
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
        return;
    }
    // These are warnings about an item that has been written, so they do not stop the work. The
    // new key then makes that line the current one.
    for (const QString& p : std::as_const(st.poruke))
        framework::WarningBox(p);
    OsvjeziStavke(id);
    edtRoba->setFocus();
}

// Changes one value of the current line. The user's right is tested first, then the ban that comes
// from the goods; only then is the present value read and the dialog shown.
void TfrmPOSKnjizenjeRadniNalozi::NaknadniUnos(const QString& kolona) {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return;
    const RobaProdaje* r =
        robaPoID(grdStavke->item(grdStavke->currentRow(), 0)->data(Qt::UserRole + 1).toString());
    UslugeProdaje& u = uslugeProdaje();
    // This right does not block the command. It is passed to the dialog, which gets it as the ban
    // on negative quantities.
    const bool bezMinusa = u.PravoKorisnika && u.PravoKorisnika(QStringLiteral("POSNeDozvoliUnosKolicine"));
    StavkeRadnogNaloga st(conn_, t_, uvjeti());
    if (primke_ && bl_.nacinPrimke()) {
        // With receipt entry only the quantity opens the purchase dialog.
        if (kolona == QLatin1String("IzlaznaKolicina") && NaknadniUnosPrimkeRN())
            OsvjeziStavke(stavka);
        return;
    }
    for (const KolonaUnosa& k : kKoloneUnosa) {
        if (kolona != QLatin1String(k.kolona))
            continue;
        if (k.pravo && u.PravoKorisnika && u.PravoKorisnika(QString::fromLatin1(k.pravo))) {
            framework::WarningBox(QStringLiteral("Nemate potrebna prava."));
            return;
        }
        // For goods that are no longer loaded there is no ban to ask about. The change then goes
        // on with a default RobaZaStavku.
        if (r) {
            // The ban on a discount is looked up under a name of its own; the other columns are
            // passed as they are.
            const QString zabrana =
                kolona == QLatin1String("IzlazniRabatPosto") ? QStringLiteral("PopustPostoNaStavku") : kolona;
            if (const std::optional<QString> z = ZabranaNaknadnogUnosa(zabrana, *r)) {
                framework::WarningBox(*z);
                return;
            }
        }
        // Read from the table because the grid holds rounded text: a price of 1.2345 stands there
        // with two decimals. The column name goes straight into the statement, and at this point
        // it is known to equal one of the names in kKoloneUnosa.
        const double sada = conn_
                                .ExecuteScalar("SELECT " + kolona + " FROM " + t_.Stavke +
                                               " WHERE ID = " + KljucIliNull(stavka))
                                .toDouble();
        dijalozi::TfrmPOSKnjizenjeUnos d(this);
        // Fifteen significant digits keep the stored value without the tail of its binary form,
        // and the point becomes a comma: 2.5 is offered as "2,5".
        d.Postavi(QString::fromUtf8(k.natpis), kolona, QString::number(sada, 'g', 15).replace('.', ','));
        d.FRobaUnosUDecimalama = r && r->UnosUDecimalama;
        d.FNeDozvoliUnosKolicineUMinusu = bezMinusa;
        if (framework::ShowModal(d) != framework::mrOk)
            return;
        try {
            st.PromijeniStavku(stavka, k.promjena, d.vrijednost,
                               r ? static_cast<const RobaZaStavku&>(*r) : RobaZaStavku{});
        } catch (const GreskaUpisaStavke& e) {
            framework::ErrorBox(e.poruka);
        }
        for (const QString& p : std::as_const(st.poruke))
            framework::WarningBox(p);
        // Reached after a failed write too, so the grid shows what the table really holds and not
        // what was typed.
        OsvjeziStavke(stavka);
        return;
    }
}

// True only after the receipt values have been written, which tells NaknadniUnos to refresh the
// grid. Cancelling, having no current line and both kinds of error give false.
bool TfrmPOSKnjizenjeRadniNalozi::NaknadniUnosPrimkeRN() {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return false;
    const RobaProdaje* r =
        robaPoID(grdStavke->item(grdStavke->currentRow(), 0)->data(Qt::UserRole + 1).toString());
    UslugeProdaje& u = uslugeProdaje();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos FROM " +
                      t_.Stavke + " WHERE ID = " + KljucIliNull(stavka));
        q.Open();
        TfrmPOSKnjizenjeUnosPrimkeRN d(this, q.FieldByName("UlaznaKolicina").AsFloat(),
                                       q.FieldByName("UlaznaNabavnaCijena").AsFloat(),
                                       q.FieldByName("UlaznaNabavnaCijenaIznos").AsFloat());
        d.FRobaUnosUDecimalama = r && r->UnosUDecimalama;
        d.FNeDozvoliUnosKolicineUMinusu =
            u.PravoKorisnika && u.PravoKorisnika(QStringLiteral("POSNeDozvoliUnosKolicine"));
        if (framework::ShowModal(d) != framework::mrOk)
            return false;
        StavkeRadnogNaloga(conn_, t_, uvjeti())
            .PromijeniPrimku(stavka, d.UlaznaKolicina, d.UlaznaNabavnaCijena, d.UlaznaNabavnaCijenaIznos);
        return true;
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8("Greška pri otvaranju forme za unos primke RN!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
    }
    return false;
}

// The name in the question is taken from column 1 of the current line. After the deletion no key
// is passed on, so the last remaining line becomes current.
void TfrmPOSKnjizenjeRadniNalozi::ObrisiStavku() {
    edtRoba->clear();
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return;
    if (framework::AskYesNo(QString::fromUtf8("Želite obrisati izabranu stavku?\r\n\r\n[") +
                            grdStavke->item(grdStavke->currentRow(), 1)->text() + "]") != QMessageBox::Yes)
        return;
    StavkeRadnogNaloga(conn_, t_, uvjeti()).ObrisiStavku(stavka);
    OsvjeziStavke();
}

// Empties the order but keeps the window, its tables, the number and the clerk. The header is
// reset before the items are deleted, so when the reset fails the items are still there.
void TfrmPOSKnjizenjeRadniNalozi::PonistiUnos() {
    UslugeProdaje& u = uslugeProdaje();
    if (u.PravoKorisnika && u.PravoKorisnika(QStringLiteral("POSNeDozvoliPonistiUnos"))) {
        framework::WarningBox(QStringLiteral("Nemate potrebna prava."));
        return;
    }
    if (framework::AskYesNo(QString::fromUtf8(
            "Želite odustati od izdavanja računa\r\ni poništiti sve upisane stavke?")) != QMessageBox::Yes)
        return;
    // The clerk is read back because the reset writes both clerk columns; without these values the
    // order would lose its clerk.
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
    const QString poruka = InicirajNovoZaglavljeRadnogNaloga(
        conn_, t_, bl_.BlagajnaOznaka, false, h.FakturiraID, h.FakturiraIME, primke_ && bl_.nacinPrimke());
    if (!poruka.isEmpty()) {
        framework::ErrorBox(poruka);
        return;
    }
    IsprazniStavkeRadnogNaloga(conn_, t_);
    // Handled separately so that a failed refresh of the grid does not prevent the refresh of the
    // header below.
    try {
        OsvjeziStavke();
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće obaviti qTempStavke.Requery.\r\n\r\n" + QString::fromUtf8(e.what()));
    }
    osvjeziZaglavlje();
    if (bl_.nacinProizvoda())
        leRNProizvodNaziv->setFocus();
}

// Goes through the checks, the payment dialog and the preparation of the next order. Until the
// dialog returns mrOk the items stay in place, so after each early exit the user can correct the
// order and try again.
void TfrmPOSKnjizenjeRadniNalozi::ZakljuciNalog() {
    // Clears the amount before each attempt, so that a value written during an earlier one does
    // not remain in the header.
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET IznosUkupnoPotrazuje = NULL");
    // The F12 key can lead here while the cursor is still in the product's quantity or price,
    // before that field has reported its change. Saving now lets the checks see what was typed.
    spremiProizvod();
    const QString prije = ProvjeraPrijeZakljucka(conn_, bl_, t_);
    // The field that gets the focus is chosen by the beginning of the message: "Ne postoje" leads
    // to the goods, other texts to the product. Rewording the message in ProvjeraPrijeZakljucka
    // can therefore move the focus.
    if (!prije.isEmpty()) {
        framework::WarningBox(prije);
        (prije.startsWith(QStringLiteral("Ne postoje")) ? static_cast<QWidget*>(edtRoba)
                                                        : static_cast<QWidget*>(leRNProizvodNaziv))
            ->setFocus();
        return;
    }
    // The lookup hands over the RobaZaStavku part of the loaded goods as a copy, or nullopt for
    // goods that are not loaded. A non-empty list stops the conclusion, with one line of the
    // message for each entry.
    const QStringList minus =
        RobaUMinusu(conn_, t_, uvjeti(), [this](const QString& id) -> std::optional<RobaZaStavku> {
            if (const RobaProdaje* r = robaPoID(id))
                return *r;
            return std::nullopt;
        });
    if (!minus.isEmpty()) {
        framework::WarningBox(
            QString::fromUtf8("Zaključak radnog naloga nije moguć zbog odlaska robe u minus:\r\n\r\n") +
            minus.join("\r\n"));
        edtRoba->setFocus();
        return;
    }
    // Copied before the order is emptied, because OsvjeziStavke later sets labUkupno for the new,
    // empty order.
    edIznosZadnjegRacuna->setText(labUkupno->text());
    bool zapisano = false;
    try {
        // The pointer to the base class lets both dialogs be shown by the same code below. Here
        // primke_ alone decides, without regard to the till's way of entry. The dialog is
        // destroyed at the end of this block, before the tables are reset.
        std::unique_ptr<TfrmPOSKnjizenjeRadniNaloziNacinPlacanja> d;
        if (primke_)
            d = std::make_unique<TfrmPOSKnjizenjePrimkeRadnihNalogaNacinPlacanja>(
                this, conn_, bl_, t_, p_.IndexPosPrintera, p_.OznakaPosPrintera);
        else
            d = std::make_unique<TfrmPOSKnjizenjeRadniNaloziNacinPlacanja>(
                this, conn_, bl_, t_, false, p_.IndexPosPrintera, p_.OznakaPosPrintera);
        zapisano = framework::ShowModal(*d) == framework::mrOk;
    } catch (const std::exception& e) {
        framework::ErrorBox(
            QString::fromUtf8("Greška pri otvaranju forme za zaključak radnog naloga!\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return;
    }
    if (!zapisano) {
        edtRoba->setFocus();
        return;
    }
    // The setting is queried only when a list other than the first is in use. The handler is muted
    // because the goods are reloaded further down anyway, and for that reason the blue colour has
    // to be removed by hand.
    if (cbNacinObracuna->currentIndex() > 0 &&
        conn_.ExecuteScalar(
                 "SELECT ISNULL(PoIzdavanjuPosRacunaVratiNaProdajniCjenik, 0) FROM POSBlagajnaBlagajne "
                 "WHERE ID = " +
                 KljucIliNull(bl_.ID))
                .toInt() != 0) {
        punjenje_ = true;
        cbNacinObracuna->setCurrentIndex(0);
        cbNacinObracuna->setStyleSheet(QString());
        punjenje_ = false;
    }
    // Read before the reset so that the clerk can be carried over to the next order, which gets a
    // new number this time.
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
    const QString poruka = InicirajNovoZaglavljeRadnogNaloga(
        conn_, t_, bl_.BlagajnaOznaka, true, h.FakturiraID, h.FakturiraIME, primke_ && bl_.nacinPrimke());
    // A failed reset is reported but does not stop the work, unlike in PonistiUnos: this order has
    // been concluded, and items left in the table would appear in the next one.
    if (!poruka.isEmpty())
        framework::ErrorBox(poruka);
    IsprazniStavkeRadnogNaloga(conn_, t_);
    // Comes after the possible return to the first price list and before the grid, so that the
    // next order starts with prices of the right list and with stock loaded after the conclusion.
    ucitajRobu();
    OsvjeziStavke();
    osvjeziZaglavlje();
    PostaviNaslovRadnogNaloga();
    // Asked only now because IzborDjelatnika writes the clerk into the header, which by this time
    // belongs to the new order.
    if (cbUvijekIdentificirajDjelatnika->isChecked())
        IzborDjelatnika();
    if (bl_.nacinProizvoda())
        leRNProizvodNaziv->setFocus();
}

// The quantity of the line is read from the table and given to the dialog along with the name of
// the serial-number table. The grid shows no serial numbers, so it needs no refresh afterwards.
void TfrmPOSKnjizenjeRadniNalozi::UnosSerijskihBrojeva() {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return;
    const int r = grdStavke->currentRow();
    TfrmPOSUnosSerijskihBrojeva d(
        this, conn_, true, t_.StavkeSerijskiBrojevi, stavka, grdStavke->item(r, 1)->text(),
        conn_
            .ExecuteScalar("SELECT IzlaznaKolicina FROM " + t_.Stavke + " WHERE ID = " + KljucIliNull(stavka))
            .toDouble());
    framework::ShowModal(d);
}

// Result 2 closes the window, and result 1 with a key writes the clerk; in other cases the present
// clerk stays. The key and the name come from the clerk's own row, so a key without such a row
// updates nothing.
void TfrmPOSKnjizenjeRadniNalozi::IzborDjelatnika() {
    const shell::vrpca::PrijavaDjelatnika p = PrijavaDjelatnikaIdentifikatorom(
        this, conn_, bl_.RadnaOrganizacijaID, bl_.InicijalnoUkljuciMagnetniIdentifikatorDjelatnika);
    if (p.rezultat == 2) {
        close();
        return;
    }
    if (p.rezultat == 1 && !p.djelatnikID.isEmpty())
        conn_.Execute("UPDATE " + t_.Zaglavlja +
                      " SET FakturiraID = d.ID, FakturiraIME = d.Ime FROM "
                      "FakturiranjeDjelatnici d WHERE d.ID = " +
                      KljucIliNull(p.djelatnikID));
    osvjeziZaglavlje();
    edtRoba->setFocus();
}

// Proposes the order's date and writes to the header only after a confirmed choice. The header is
// reread in either case, so the labels agree with the table even after an error.
void TfrmPOSKnjizenjeRadniNalozi::IzborSmjene() {
    try {
        QDate datum = datum_;
        QString smjenaID;
        int smjenaOznaka = 0;
        if (odaberiSmjenu(datum, smjenaID, smjenaOznaka))
            conn_.Execute("UPDATE " + t_.Zaglavlja + " SET PosBlagajnaSmjenaID = " + KljucIliNull(smjenaID) +
                          ", PosBlagajnaSmjenaOZNAKA = " + QString::number(smjenaOznaka));
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška u dohvatu smjene!\r\n" + QString::fromUtf8(e.what()) + "\r\n");
    }
    osvjeziZaglavlje();
    edtRoba->setFocus();
}

void TfrmPOSKnjizenjeRadniNalozi::AzurirajStanjeZaliha() {
    // The rebuild of the till unit's stock (of the current line's goods when the order has lines).
    const int red = grdStavke->currentRow();
    const QString roba = red >= 0 && grdStavke->item(red, 0)
                             ? grdStavke->item(red, 0)->data(Qt::UserRole + 1).toString()
                             : QString();
    // The stock on display is a copy held in roba_, so it is loaded again when the rebuild reports
    // that it was done.
    if (dijalozi::AzurirajStanjeZalihaBlagajne(this, bl_.PoslovnaJedinicaID, roba))
        OsvjeziRobu();
    edtRoba->setFocus();
}

// The key of the current line is taken before OsvjeziStavke empties the grid, so the same line is
// selected after the reload.
void TfrmPOSKnjizenjeRadniNalozi::OsvjeziRobu() {
    ucitajRobu();
    OsvjeziStavke(TekucaStavka());
    edtRoba->setFocus();
}

// Has no effect in receipt entry. Elsewhere it swaps the two ways of search and hides the discount
// and VAT columns, 6 and 7, while the classifier is in use.
void TfrmPOSKnjizenjeRadniNalozi::PromijeniNacinPretrage() {
    if (primke_ && bl_.nacinPrimke())
        return;
    cbNacinPretrage->setCurrentIndex(cbNacinPretrage->currentIndex() == 0 ? 1 : 0);
    const bool klasifikator = cbNacinPretrage->currentIndex() == 1;
    grdStavke->setColumnHidden(6, klasifikator);
    grdStavke->setColumnHidden(7, klasifikator);
    const QSignalBlocker b(edtRoba);
    edtRoba->clear();
    edtRoba->setFocus();
}

// The base class comes first and may change `key`, so the switch works with what it leaves.
// Commands that set `key` to 0 tell the caller that the key has been used; otherwise a plus or
// minus could still be typed into the goods field.
void TfrmPOSKnjizenjeRadniNalozi::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    const bool keypad = shift & Qt::KeypadModifier;
    framework::Guard([&] {
        switch (key) {
        case Qt::Key_F3:
            PromijeniNacinPretrage();
            break;
        case Qt::Key_F5:
            OsvjeziRobu();
            break;
        case Qt::Key_F6:
            NaknadniUnos(QStringLiteral("IzlazniRabatPosto"));
            break;
        case Qt::Key_F7:
            NaknadniUnos(QStringLiteral("IzlaznaCijena"));
            break;
        case Qt::Key_F8:
            NaknadniUnos(QStringLiteral("IzlazniIznos"));
            break;
        case Qt::Key_F10:
            key = 0;
            PonistiUnos();
            edtRoba->setFocus();
            break;
        case Qt::Key_F12:
            ZakljuciNalog();
            break;
        // Only the asterisk of the numeric keypad opens the quantity. The one on the main keyboard
        // is left as it is and can be typed.
        case Qt::Key_Asterisk:
            if (keypad) {
                key = 0;
                edtRoba->clear();
                NaknadniUnos(QStringLiteral("IzlaznaKolicina"));
            }
            break;
        case Qt::Key_Plus:
            key = 0;
            edtRoba->clear();
            PonudiRobu({});
            break;
        case Qt::Key_Minus:
            key = 0;
            ObrisiStavku();
            break;
        // B and S are ordinary letters of a search text, so they act as commands only together
        // with Ctrl and Alt respectively.
        case Qt::Key_B:
            if (shift & Qt::ControlModifier)
                UnosSerijskihBrojeva();
            break;
        case Qt::Key_S:
            if (shift & Qt::AltModifier)
                AzurirajStanjeZaliha();
            break;
        default:
            break;
        }
    });
}

// Keeps or drops the tables when the window closes. If Pokreni did not finish, nothing is done, so
// an interrupted order that could not be opened stays as it was.
void TfrmPOSKnjizenjeRadniNalozi::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    if (!stavkeOtvorene_)
        return;
    // A work order with items stays to be taken up at the next opening; an empty one goes.
    try {
        // Counted in the database and not in the grid, because the table decides whether something
        // remains to be continued.
        if (conn_.ExecuteScalar("SELECT COUNT(*) FROM " + t_.Stavke).toInt() > 0) {
            UslugeProdaje& u = uslugeProdaje();
            // Both functions are needed, since the context is read, one flag is changed and the
            // whole is stored again; the other values in it are written back as they were read.
            if (u.DajStanjeGlavnogProzora && u.SpremiKontekstBlagajne) {
                StanjeGlavnogProzora s = u.DajStanjeGlavnogProzora();
                s.kontekst.PostojePrekinutiPOSNalozi = true;
                u.SpremiKontekstBlagajne(s.kontekst);
            }
        } else {
            ObrisiTabliceRadnogNaloga(conn_, t_);
        }
    } catch (const std::exception&) {
        // The tables stay; the next opening offers or drops them.
    }
}

} // namespace pos::radninalozi
