/*
 * Runs the JOPPD form window, from the choice of payouts to the printed report and the xml file.
 * The form fills a grid from obrazac_, collects the choices into an IzborJOPPD and lets obrazac_
 * prepare the lines. A first report or the fourth kind is printed at once, with the xml file if
 * asked for, and its mark is then recorded. A correction or supplement goes to the third tab
 * instead, where lines are marked, filtered, edited and only then summed and printed. Grid rows
 * are matched to the vectors by index, and filtrirano_ tells whether the third tab's grid shows
 * all prepared lines or the kept ones.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacJOPPD_v201401.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonFiles.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/MaticniPodaciPDV.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll::obrasci {

namespace {

// The pointer is dereferenced without a check, so connMain must be set before the form is built:
// the constructor already passes this connection to ObrazacJOPPD.
ado::TADOConnection& Veza() {
    return *framework::shellHooks().connMain;
}

// An amount typed with "." as thousands separator and "," as decimal comma; 0 when unreadable.
Currency Iznos(const QLineEdit* e) {
    // "1.234,56" becomes "1234,56" and then "1234.56". The thousands dots have to go before the
    // comma is replaced, or the new decimal point would be removed with them. For the same reason
    // a typed "12.50" is read as 1250.
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::parse(t).value_or(Currency());
}

// Reads a whole number of at least 1 and writes the accepted value back into the field. With a
// default of 12, "abc", "0" and "-3" all turn the field into "12", while " 7 " becomes "7".
// Callers may drop the result, because PrikaziIspis reads the fields again later.
int CijeliBroj(QLineEdit* e, int zadano) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    const int r = ok && n >= 1 ? n : zadano;
    e->setText(QString::number(r));
    return r;
}

// The widget has no parent yet; the layout it is added to hands it to the form, which then owns
// and deletes it.
QLineEdit* Unos(const QString& ime, const QString& tekst = {}) {
    auto* e = new QLineEdit(tekst);
    e->setObjectName(ime);
    return e;
}

// Parentless like the fields from Unos, so each button has to be put into a layout to get an
// owner.
QPushButton* Gumb(const QString& ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(ime);
    return b;
}

// The columns of a kept line as the detail panel edits them.
struct PoljeStavke {
    // Each entry describes one field through a pointer to a LinijaB member. An entry sets either
    // redniBroj or one of the three pointers, and PrikaziStavku and SpremiStavku test them in the
    // same order: number, text, amount, date. A new kind of field needs a branch in both methods.
    const char* natpis;
    QString LinijaB::*tekst = nullptr;
    Currency LinijaB::*iznos = nullptr;
    QDate LinijaB::*datum = nullptr;
    // Marks the entry for p1, which is an int and so fits none of the three member pointers.
    bool redniBroj = false;
    // The field is shown but disabled, so its value cannot be typed over in the panel.
    bool zakljucano = false;
};

// The position in this list is the key between the parts of the panel: edtStavka[i] is created
// from entry i, and SpremiStavku gets the same i. Entries can be added or moved here without
// touching other code, as the constructor builds the fields by walking the list once.
const std::vector<PoljeStavke>& PoljaStavke() {
    static const std::vector<PoljeStavke> p{
        {.natpis = "1. Redni broj:", .redniBroj = true},
        {.natpis = "2. Šifra općine prebivališta:", .tekst = &LinijaB::p2},
        {.natpis = "3. Šifra općine rada:", .tekst = &LinijaB::p3},
        {.natpis = "4. OIB:", .tekst = &LinijaB::p4, .zakljucano = true},
        {.natpis = "5. Ime i prezime:", .tekst = &LinijaB::p5, .zakljucano = true},
        {.natpis = "6.1. Oznaka stjecatelja / osiguranika:", .tekst = &LinijaB::p61},
        {.natpis = "6.2. Oznaka primitka / obveze doprinosa:", .tekst = &LinijaB::p62},
        {.natpis = "7.1. Obveza dodatnog doprinosa:", .tekst = &LinijaB::p71},
        {.natpis = "7.2. Oznaka:", .tekst = &LinijaB::p72},
        {.natpis = "8. Oznaka mjeseca u osiguranju:", .tekst = &LinijaB::p8},
        {.natpis = "9. Oznaka radnog vremena:", .tekst = &LinijaB::p9},
        {.natpis = "10. Sati rada:", .iznos = &LinijaB::p10},
        {.natpis = "10.0. Neodrađeni sati rada:", .iznos = &LinijaB::p100},
        {.natpis = "10.1. Razdoblje od:", .datum = &LinijaB::p101},
        {.natpis = "10.2. Razdoblje do:", .datum = &LinijaB::p102},
        {.natpis = "11. Iznos primitka (oporezivi):", .iznos = &LinijaB::p11},
        {.natpis = "12. Osnovica za obračun doprinosa:", .iznos = &LinijaB::p12},
        {.natpis = "12.1. Doprinos za mirovinsko osiguranje:", .iznos = &LinijaB::p121},
        {.natpis = "12.2. Doprinos za mirovinsko osiguranje - II stup:", .iznos = &LinijaB::p122},
        {.natpis = "12.3. Doprinos za zdravstveno osiguranje:", .iznos = &LinijaB::p123},
        {.natpis = "12.4. Doprinos za zaštitu zdravlja na radu:", .iznos = &LinijaB::p124},
        {.natpis = "12.5. Doprinos za zapošljavanje:", .iznos = &LinijaB::p125},
        {.natpis = "12.6. Dodatni doprinos za MO - I stup:", .iznos = &LinijaB::p126},
        {.natpis = "12.7. Dodatni doprinos za MO - II stup:", .iznos = &LinijaB::p127},
        {.natpis = "12.8. Poseban doprinos za zdravstvenu zaštitu u inozemstvu:", .iznos = &LinijaB::p128},
        {.natpis = "12.9. Iznos:", .iznos = &LinijaB::p129},
        {.natpis = "13.1. Izdatak:", .iznos = &LinijaB::p131},
        {.natpis = "13.2. Izdatak - uplaćeni doprinos za MO:", .iznos = &LinijaB::p132},
        {.natpis = "13.3. Dohodak:", .iznos = &LinijaB::p133},
        {.natpis = "13.4. Osobni odbitak:", .iznos = &LinijaB::p134},
        {.natpis = "13.5. Porezna osnovica:", .iznos = &LinijaB::p135},
        {.natpis = "14.1. Porez na dohodak:", .iznos = &LinijaB::p141},
        {.natpis = "14.2. Prirez:", .iznos = &LinijaB::p142},
        {.natpis = "15.1. Oznaka neoporezivog primitka:", .tekst = &LinijaB::p151},
        {.natpis = "15.2. Iznos neoporezivog primitka:", .iznos = &LinijaB::p152},
        {.natpis = "16.1. Oznaka načina isplate:", .tekst = &LinijaB::p161},
        {.natpis = "16.2. Iznos za isplatu:", .iznos = &LinijaB::p162},
        {.natpis = "17. Obračunani primitak od nesamostal. rada (plaća):", .iznos = &LinijaB::p17},
    };
    return p;
}

// The mark of a line to refile: a click anywhere in its cell or Space turns it over, while the
// mark can be changed (before the filter).
class OznakaRetka : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Returning true tells the view that the event is used up; returning false lets it go on with
    // its own handling, such as moving the current cell.
    bool editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // Both flags are needed for the mark to turn. PopuniIspravak sets them, while
        // btnIspravakFiltrirajClick leaves out ItemIsUserCheckable, so from then on the marks are
        // drawn but clicks and Space no longer change them.
        const Qt::ItemFlags f = model->flags(index);
        if (!(f & Qt::ItemIsUserCheckable) || !(f & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(e, model, option, index);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            // The press makes the line current; its release turns the mark.
            return false;
        // The double-click event itself turns nothing, since with the mouse the mark changes on a
        // release only. Reporting it as handled also keeps the view from treating it as a request
        // to edit the cell.
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease: {
            // The test is against the whole cell and not just the small box, and a release that
            // has been dragged out of the cell counts as a change of mind.
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton || !option.rect.contains(m->position().toPoint()))
                return false;
            return Preokreni(model, index);
        }
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // The && keeps other keys from touching the model: Preokreni is called for Space and
            // Select only, and its result says whether the key was used.
            return (k == Qt::Key_Space || k == Qt::Key_Select) && Preokreni(model, index);
        }
        default:
            return false;
        }
    }

    // Reads the state from the model at the moment of the event, so a change made elsewhere is
    // respected. The result is that of setData, so a refused change is reported as not handled.
    static bool Preokreni(QAbstractItemModel* model, const QModelIndex& index) {
        const bool oznacen = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, oznacen ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

// Gives the text form that Iznos can read back: 1234.5 is formatted as "1.234,50" and shown as
// "1234,50". The field always shows two decimals.
QString IznosUnosa(const Currency& c) {
    return QLocale(QLocale::Croatian).toString(c.toDouble(), 'f', 2).remove(QLatin1Char('.'));
}

} // namespace

// Builds the three tabs and connects them, but loads no payouts: those come in FormShow. The third
// tab is created here with the others so that its index stays 2, the number used when it is shown,
// hidden or renamed.
TfrmPlaceIspisObrazacJOPPD_v201401::TfrmPlaceIspisObrazacJOPPD_v201401(QWidget* owner, const QString& modul,
                                                                       const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(std::make_unique<ObrazacJOPPD>(Veza(), radnaOrganizacijaID, modul)) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacJOPPD_v201401"));
    SetCaption(FModul + QStringLiteral(" - Obrazac JOPPD (v.2014.01)"));
    auto* v = new QVBoxLayout(this);
    tabovi = new QTabWidget;
    v->addWidget(tabovi);

    tsOsnovno = new QWidget;
    auto* o = new QVBoxLayout(tsOsnovno);
    auto* filtri = new QHBoxLayout;
    cbSviDohoci = new QCheckBox(QStringLiteral("Svi dohoci"));
    cbSviDohoci->setObjectName(QStringLiteral("cbSviDohoci"));
    edtVrijednost = Unos(QStringLiteral("edtVrijednost"));
    btnOznaciSveIsplate =
        Gumb(QStringLiteral("btnOznaciSveIsplate"), QStringLiteral("Označi sve isplate za izabrani datum"));
    // The button keeps its state: pressed means that the matching payouts are selected, released
    // means that the selection is cleared. The click handler reads that state and changes the text
    // to match.
    btnOznaciSveIsplate->setCheckable(true);
    btnOznaciSveIsplate->setToolTip(QStringLiteral("Ručno označavanje više isplata: Ctrl + miš"));
    btnPomocFaksimil = Gumb(QStringLiteral("btnPomocFaksimil"), QStringLiteral("?"));
    filtri->addWidget(cbSviDohoci);
    filtri->addWidget(btnPomocFaksimil);
    filtri->addWidget(new QLabel(QStringLiteral("JOPPD filter: ")));
    filtri->addWidget(edtVrijednost);
    filtri->addWidget(btnOznaciSveIsplate);
    o->addLayout(filtri);
    // The nine columns are repeated in the headings, in the widths below and in the row texts of
    // PostaviFilterVrsteDohotka, so a new column has to be added in all of them.
    grdObracun = new QTableWidget(0, 9);
    grdObracun->setObjectName(QStringLiteral("grdObracun"));
    grdObracun->setHorizontalHeaderLabels({"God.", "Mjes.", "Br.", "Dat. isplate", "JOPPD", "Vrsta izvj.",
                                           "Podnositelj", "Doh.", "Dat. obrač."});
    const int sirine[] = {42, 38, 23, 80, 50, 85, 85, 30, 80};
    for (int i = 0; i < 9; ++i)
        grdObracun->setColumnWidth(i, sirine[i]);
    grdObracun->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several payouts can go into one form, so Ctrl and Shift extend the selection. The current
    // row still matters apart from the selection, as IzabraneIsplate puts it first.
    grdObracun->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdObracun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    o->addWidget(grdObracun);
    auto* vrsta = new QGroupBox(QStringLiteral("Vrsta izvješća:"));
    auto* vv = new QHBoxLayout(vrsta);
    const char* const vrste[] = {"1. Prvo izvješće", "2. Ispravak izvješća", "3. Dopuna izvješća",
                                 "4. Naknada za invalide"};
    // Button i stands for kind i + 1, which btnPrikaziOsnovnoClick turns into the text of
    // VrstaIzvjesca. rbVrsta[2] is therefore the supplement, and the third tab's methods test it
    // under that index.
    for (int i = 0; i < 4; ++i) {
        rbVrsta[i] = new QRadioButton(QString::fromUtf8(vrste[i]));
        rbVrsta[i]->setObjectName(QStringLiteral("rbVrsta%1").arg(i + 1));
        vv->addWidget(rbVrsta[i]);
    }
    rbVrsta[0]->setChecked(true);
    o->addWidget(vrsta);
    auto* fo = new QFormLayout;
    dtpDatumPodnosenja = new framework::TKWDateEdit;
    fo->addRow(QStringLiteral("Datum podnošenja:"), dtpDatumPodnosenja);
    o->addLayout(fo);
    cbPodnositeljJeUplatitelj = new QCheckBox(QStringLiteral("Podnositelj je obveznik plaćanja"));
    cbPodnositeljJeUplatitelj->setObjectName(QStringLiteral("cbPodnositeljJeUplatitelj"));
    cbPodnositeljJeUplatitelj->setChecked(true);
    o->addWidget(cbPodnositeljJeUplatitelj);
    gbObveznik = new QGroupBox(QStringLiteral("Obveznik plaćanja:"));
    auto* ob = new QFormLayout(gbObveznik);
    edtObveznikNaziv = Unos(QStringLiteral("edtObveznikNaziv"));
    edtObveznikMjesto = Unos(QStringLiteral("edtObveznikMjesto"));
    edtObveznikUlica = Unos(QStringLiteral("edtObveznikUlica"));
    edtObveznikBroj = Unos(QStringLiteral("edtObveznikBroj"));
    edtObveznikEmail = Unos(QStringLiteral("edtObveznikEmail"));
    edtObveznikOIB = Unos(QStringLiteral("edtObveznikOIB"));
    ob->addRow(QStringLiteral("Naziv obveznika:"), edtObveznikNaziv);
    ob->addRow(QStringLiteral("- Mjesto:"), edtObveznikMjesto);
    ob->addRow(QStringLiteral("- Ulica:"), edtObveznikUlica);
    ob->addRow(QStringLiteral("- Kućni broj:"), edtObveznikBroj);
    ob->addRow(QStringLiteral("E-mail:"), edtObveznikEmail);
    ob->addRow(QStringLiteral("OIB:"), edtObveznikOIB);
    // Hidden by hand because the handler is connected to clicked, which setChecked(true) above
    // does not emit.
    gbObveznik->setVisible(false);
    o->addWidget(gbObveznik);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    cbFormirajXmlDatoteku->setObjectName(QStringLiteral("cbFormirajXmlDatoteku"));
    o->addWidget(cbFormirajXmlDatoteku);
    auto* dat = new QHBoxLayout;
    edtDatotekaNaziv = Unos(QStringLiteral("edtDatotekaNaziv"), QStringLiteral("ObrazacJOPPD"));
    edtDatotekaEXT = Unos(QStringLiteral("edtDatotekaEXT"), QStringLiteral("xml"));
    edtDatotekaEXT->setMaxLength(3);
    // The extension stays disabled for good, while the name field is switched on and off with the
    // xml box.
    edtDatotekaEXT->setEnabled(false);
    btnKopirajDatoteku = Gumb(QStringLiteral("btnKopirajDatoteku"), QStringLiteral("Kopiraj datoteku"));
    // Only ZapisiXml enables this button, after a file has been written.
    btnKopirajDatoteku->setEnabled(false);
    dat->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    dat->addWidget(edtDatotekaNaziv);
    dat->addWidget(edtDatotekaEXT);
    dat->addWidget(btnKopirajDatoteku);
    o->addLayout(dat);
    edtDatotekaNaziv->setEnabled(false);
    tabovi->addTab(tsOsnovno, QStringLiteral("&Osnovno"));

    tsDodatno = new QWidget;
    auto* d = new QFormLayout(tsDodatno);
    edtIspisBrojStranicaA = Unos(QStringLiteral("edtIspisBrojStranicaA"), QStringLiteral("1"));
    edtIspisBrojStavkiNaB = Unos(QStringLiteral("edtIspisBrojStavkiNaB"), QStringLiteral("12"));
    d->addRow(QStringLiteral("Broj primjeraka stranice A:"), edtIspisBrojStranicaA);
    d->addRow(QStringLiteral("Broj stavki na stranici B:"), edtIspisBrojStavkiNaB);
    cbClanUpraveOdricanje = new QCheckBox(QStringLiteral("Odricanje od plaće člana uprave"));
    cbIdentifikatorXMLIzPlacaObracunParametri =
        new QCheckBox(QStringLiteral("Identifikator uzmi iz parametara obračuna"));
    cbBrojFizickihRedakaZaStranicuA =
        new QCheckBox(QStringLiteral("Za Ispravak ili Dopunu uzmi fizički broj redaka na stranici B"));
    cbBrojFizickihRedakaZaStranicuA->setChecked(true);
    d->addRow(cbClanUpraveOdricanje);
    d->addRow(cbIdentifikatorXMLIzPlacaObracunParametri);
    d->addRow(new QLabel(QStringLiteral(
        "NAPOMENA: Privremeno rješenje dok Porezna ne riješi problem s evidentiranjem identifikatora!")));
    d->addRow(cbBrojFizickihRedakaZaStranicuA);
    d->addRow(
        new QLabel(QStringLiteral("NAPOMENA: Privremeno rješenje dok Porezna ne riješi problem s kontrolom "
                                  "podataka prema Pravilniku o obrascu JOPPD!")));
    edt_a09_NeoporezivoNeprofitneNerezidenti =
        Unos(QStringLiteral("edt_a09_NeoporezivoNeprofitneNerezidenti"), "0,00");
    edt_a101_BrojInvalidaKojeJeTrebaloZaposliti =
        Unos(QStringLiteral("edt_a101_BrojInvalidaKojeJeTrebaloZaposliti"), "0");
    edt_a102_NaknadaZaZaposljavanjeInvalida =
        Unos(QStringLiteral("edt_a102_NaknadaZaZaposljavanjeInvalida"), "0,00");
    d->addRow(
        QStringLiteral("IX.   Ukupan iznos neoporezivih primitaka nerezidenata koje isplaćuju neprofitne "
                       "organizacije do propisanog iznosa:"),
        edt_a09_NeoporezivoNeprofitneNerezidenti);
    d->addRow(QStringLiteral("1.  Broj osoba s invaliditetom koje je obveznik bio dužan zaposliti"),
              edt_a101_BrojInvalidaKojeJeTrebaloZaposliti);
    d->addRow(QStringLiteral("2.  Iznos obračunane naknade"), edt_a102_NaknadaZaZaposljavanjeInvalida);
    tabovi->addTab(tsDodatno, QStringLiteral("&Dodatno"));

    tsIspravak = new QWidget;
    auto* is = new QVBoxLayout(tsIspravak);
    gbIspravak = new QGroupBox;
    auto* gi = new QVBoxLayout(gbIspravak);
    grdIspravak = new QTableWidget(0, 4);
    grdIspravak->setObjectName(QStringLiteral("grdIspravak"));
    grdIspravak->setHorizontalHeaderLabels({"Označi", "R.br.", "Ime i prezime", "Vrsta zarade"});
    grdIspravak->setColumnWidth(0, 60);
    grdIspravak->setColumnWidth(1, 40);
    grdIspravak->setColumnWidth(2, 150);
    grdIspravak->setColumnWidth(3, 150);
    // The delegate sits on the mark column only, so the other columns keep the normal behaviour.
    // The grid does not take ownership of a delegate, which is why it is also given as the parent.
    grdIspravak->setItemDelegateForColumn(0, new OznakaRetka(grdIspravak));
    gi->addWidget(grdIspravak);
    auto* gumbi = new QHBoxLayout;
    btnIspravakFiltriraj =
        Gumb(QStringLiteral("btnIspravakFiltriraj"), QStringLiteral("&Filtriraj označeno"));
    btnIspravakPopuniNulama =
        Gumb(QStringLiteral("btnIspravakPopuniNulama"), QStringLiteral("P&opuni nulama 10.-17."));
    btnIspravakPopuniNulama->setToolTip(QStringLiteral(
        "Kolone 11.-17. popunjava nulama (npr. poništavanje stavki zbog izmjene osobnih podataka)"));
    btnPrikaziIspravak = Gumb(QStringLiteral("btnPrikaziIspravak"), QStringLiteral("&Prikaži"));
    gumbi->addWidget(btnIspravakFiltriraj);
    gumbi->addWidget(btnIspravakPopuniNulama);
    btnPomoc = Gumb(QStringLiteral("btnPomoc"), QStringLiteral("Po&moć"));
    gumbi->addWidget(btnPomoc);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikaziIspravak);
    gi->addLayout(gumbi);
    is->addWidget(gbIspravak);
    pnlStavka = new QWidget;
    auto* ps = new QFormLayout(pnlStavka);
    // One field is made for each entry of PoljaStavke, in the same order, so that the index i
    // caught by the lambda fits both edtStavka and the entry.
    for (size_t i = 0; i < PoljaStavke().size(); ++i) {
        auto* e = new QLineEdit;
        e->setEnabled(!PoljaStavke()[i].zakljucano);
        edtStavka.push_back(e);
        ps->addRow(QString::fromUtf8(PoljaStavke()[i].natpis), e);
        // editingFinished comes on Enter or when the field loses focus, so a line is stored field
        // by field and there is no separate save step. The index is captured by value because the
        // loop variable is gone when the signal arrives.
        connect(e, &QLineEdit::editingFinished, this,
                [this, i] { framework::Guard([this, i] { SpremiStavku(i); }); });
    }
    auto* klizni = new QScrollArea;
    klizni->setWidget(pnlStavka);
    // Without this the panel would keep its own size inside the scroll area instead of following
    // the width of the window.
    klizni->setWidgetResizable(true);
    is->addWidget(klizni);
    // Turns the vertical layout into a horizontal one: the grid of lines on the left, the fields
    // of the current line on the right.
    is->setDirection(QBoxLayout::LeftToRight);
    klizni->setVisible(false);
    tabovi->addTab(tsIspravak, QStringLiteral("&Ispravak"));

    auto* dolje = new QHBoxLayout;
    btnPrikaziOsnovno = Gumb(QStringLiteral("btnPrikaziOsnovno"), QStringLiteral("&Prikaži"));
    btnZatvoriOsnovno = Gumb(QStringLiteral("btnZatvoriOsnovno"), QStringLiteral("&Zatvori"));
    dolje->addStretch();
    dolje->addWidget(btnPrikaziOsnovno);
    dolje->addWidget(btnZatvoriOsnovno);
    v->addLayout(dolje);

    // Connects a signal to a method without parameters and runs it inside Guard. The inner lambda
    // takes no arguments, so Qt drops those of the signal, and clicked(bool), textChanged(QString)
    // and currentCellChanged(int, int, int, int) can all be connected the same way.
    const auto veza = [this](auto* izvor, auto signal, void (TfrmPlaceIspisObrazacJOPPD_v201401::*m)()) {
        connect(izvor, signal, this, [this, m] { framework::Guard([this, m] { (this->*m)(); }); });
    };
    veza(btnPrikaziOsnovno, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnPrikaziOsnovnoClick);
    connect(btnZatvoriOsnovno, &QPushButton::clicked, this, &QWidget::close);
    veza(cbSviDohoci, &QCheckBox::clicked, &TfrmPlaceIspisObrazacJOPPD_v201401::PostaviFilterVrsteDohotka);
    // The list is loaded again at each change of the text, so typing a three-character filter asks
    // obrazac_ for the payouts three times.
    veza(edtVrijednost, &QLineEdit::textChanged,
         &TfrmPlaceIspisObrazacJOPPD_v201401::PostaviFilterVrsteDohotka);
    veza(btnOznaciSveIsplate, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnOznaciSveIsplateClick);
    veza(cbPodnositeljJeUplatitelj, &QCheckBox::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::cbPodnositeljJeUplatiteljClick);
    veza(cbFormirajXmlDatoteku, &QCheckBox::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::cbFormirajXmlDatotekuClick);
    veza(grdObracun, &QTableWidget::currentCellChanged,
         &TfrmPlaceIspisObrazacJOPPD_v201401::qObracuniAfterScroll);
    veza(btnIspravakFiltriraj, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnIspravakFiltrirajClick);
    veza(btnIspravakPopuniNulama, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnIspravakPopuniNulamaClick);
    veza(btnPrikaziIspravak, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnPrikaziIspravakClick);
    veza(btnKopirajDatoteku, &QPushButton::clicked,
         &TfrmPlaceIspisObrazacJOPPD_v201401::btnKopirajDatotekuClick);
    // Moving to another row refreshes the panel. The signal also comes while the grid is being
    // filled, which is why PrikaziStavku checks filtrirano_ and the row first.
    veza(grdIspravak, &QTableWidget::currentCellChanged, &TfrmPlaceIspisObrazacJOPPD_v201401::PrikaziStavku);
    veza(btnPomoc, &QPushButton::clicked, &TfrmPlaceIspisObrazacJOPPD_v201401::btnPomocClick);
    veza(btnPomocFaksimil, &QPushButton::clicked, &TfrmPlaceIspisObrazacJOPPD_v201401::btnPomocFaksimilClick);
}

TfrmPlaceIspisObrazacJOPPD_v201401::~TfrmPlaceIspisObrazacJOPPD_v201401() = default;

// fileName() drops any folder typed with the name, so "a/b/JOPPD" gives "JOPPD" and the file stays
// in mapaXml_. The folder is joined without a separator and must bring its own, and it is empty
// until FormShow has set it.
QString TfrmPlaceIspisObrazacJOPPD_v201401::DatotekaXml() const {
    return mapaXml_ + QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
}

// Loads what depends on the entity: the file name with its suffix, the folder of the xml files and
// the payouts. The payouts must be loaded before the check for an empty list at the end, which
// closes the form when there is nothing to report.
void TfrmPlaceIspisObrazacJOPPD_v201401::FormShow() {
    TfrmInheritForm::FormShow();
    const tax::MaticniPodaciPDV p = tax::DohvatiMaticnePodatkePDV(Veza(), ro_);
    edtDatotekaNaziv->setText(QStringLiteral("ObrazacJOPPD") + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    mapaXml_ = tax::MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    // More than one earnings type tied to the mark 0406 brings up a warning only; the form stays
    // usable.
    if (Veza()
            .ExecuteScalar(
                "SELECT count(*) FROM PlacaVrsteZarada V JOIN PlacaPrimici_ObvezeDoprinosa P ON P.ID = "
                "V.Primitak_ObvezaDoprinosaID WHERE P.Oznaka = '0406'")
            .toInt() > 1)
        framework::ShowMessage(QStringLiteral("Imate više vrsta zarada s oznakom obveze doprinosa "
                                              "\"0406\"\r\nkoja se koristi za prikaz godišnjeg "
                                              "obračuna/korekcije poreza.\r\n\r\nProvjerite vrste zarada i "
                                              "ostavite samo jednu s oznakom obveze "
                                              "doprinosa \"0406\"."));
    PostaviFilterVrsteDohotka();
    // The third tab has no lines until a correction or supplement has been prepared, so it starts
    // hidden and PopuniIspravak brings it up.
    tabovi->setTabVisible(2, false);
    tabovi->setCurrentIndex(0);
    if (isplate_.empty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
        close();
    }
}

// Reloads isplate_ and rebuilds the grid from it. Row r of the grid must stay the payout
// isplate_[r], because the other methods look payouts up by row, so the grid must not be sorted or
// filtered on its own.
void TfrmPlaceIspisObrazacJOPPD_v201401::PostaviFilterVrsteDohotka() {
    // The vector is replaced before the grid is resized. Removing rows can move the current cell
    // and call qObracuniAfterScroll, which then reads the new list and checks the row against its
    // size.
    isplate_ = obrazac_->Isplate(cbSviDohoci->isChecked(), edtVrijednost->text());
    grdObracun->setRowCount(static_cast<int>(isplate_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const IsplataJOPPD& i = isplate_[static_cast<size_t>(r)];
        const QString s[] = {QString::number(i.Godina),
                             QString::number(i.Mjesec),
                             QString::number(i.Broj),
                             i.DatumIsplate.toString(QStringLiteral("dd.MM.yyyy")),
                             i.OznakaJOPPD,
                             i.VrstaIzvjesca,
                             i.Podnositelj,
                             i.VrstaDohotka,
                             i.DatumObracuna.toString(QStringLiteral("dd.MM.yyyy"))};
        for (int c = 0; c < 9; ++c)
            grdObracun->setItem(r, c, new QTableWidgetItem(s[c]));
    }
    if (grdObracun->rowCount() > 0)
        grdObracun->selectRow(0);
}

// Returns the IDs of the selected payouts, the current one first and the rest from top to bottom.
// With rows 5, 2 and 3 selected and row 5 current, the order is 5, 2, 3. An empty selection gives
// an empty list.
QStringList TfrmPlaceIspisObrazacJOPPD_v201401::IzabraneIsplate() const {
    QStringList ids;
    const int tekuci = grdObracun->currentRow();
    QList<int> redovi;
    for (const QModelIndex& i : grdObracun->selectionModel()->selectedRows())
        redovi << i.row();
    // The selection model promises no order for its rows, so they are sorted to make the result
    // independent of the order of the clicks.
    std::sort(redovi.begin(), redovi.end());
    // The current payout leads the selection.
    if (redovi.contains(tekuci)) {
        // A current row that has been taken out of the selection with Ctrl is not put back; the
        // plain row order then stands.
        redovi.removeAll(tekuci);
        redovi.prepend(tekuci);
    }
    for (int r : redovi)
        ids << isplate_[static_cast<size_t>(r)].ID;
    return ids;
}

// Selects the payouts that agree with the current one in payout date, kind of report and
// submitter, or clears the selection when the button is released. A payout of the same day with
// another submitter is left out.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnOznaciSveIsplateClick() {
    // currentRow() is -1 when no cell is current; the first row then serves as the model.
    const int tekuci = std::max(grdObracun->currentRow(), 0);
    grdObracun->clearSelection();
    if (btnOznaciSveIsplate->isChecked() && !isplate_.empty()) {
        const IsplataJOPPD& t = isplate_[static_cast<size_t>(tekuci)];
        for (int r = 0; r < grdObracun->rowCount(); ++r) {
            const IsplataJOPPD& i = isplate_[static_cast<size_t>(r)];
            // The rows are added through the selection model because selectRow would replace the
            // selection at each step. The Select flag also leaves the current row where it is, so
            // that payout still leads in IzabraneIsplate.
            if (i.DatumIsplate == t.DatumIsplate && i.VrstaIzvjescaOznaka == t.VrstaIzvjescaOznaka &&
                i.PodnositeljOznaka == t.PodnositeljOznaka)
                grdObracun->selectionModel()->select(grdObracun->model()->index(r, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        btnOznaciSveIsplate->setText(QStringLiteral("Odznači sve izabrane isplate"));
    } else {
        btnOznaciSveIsplate->setText(QStringLiteral("Označi sve isplate za izabrani datum"));
    }
}

// The fields are emptied when the box is ticked again, since btnPrikaziOsnovnoClick copies them
// into the choice whether they are visible or not, and old payer data would otherwise go along.
void TfrmPlaceIspisObrazacJOPPD_v201401::cbPodnositeljJeUplatiteljClick() {
    const bool jest = cbPodnositeljJeUplatitelj->isChecked();
    gbObveznik->setVisible(!jest);
    if (jest)
        for (QLineEdit* e : {edtObveznikNaziv, edtObveznikMjesto, edtObveznikUlica, edtObveznikBroj,
                             edtObveznikEmail, edtObveznikOIB})
            e->clear();
}

// Writes nothing itself; the box is read again when the report is shown. Only the name becomes
// editable, the extension does not.
void TfrmPlaceIspisObrazacJOPPD_v201401::cbFormirajXmlDatotekuClick() {
    edtDatotekaNaziv->setEnabled(cbFormirajXmlDatoteku->isChecked());
    // The copy stays off until a file is written, and goes off with the box.
    if (!cbFormirajXmlDatoteku->isChecked())
        btnKopirajDatoteku->setEnabled(false);
}

// Takes the payout's date as the submission date and sets the three typed figures of the second
// tab back to zero. It runs whenever the current cell changes, so those figures have to be entered
// after the payout has been chosen.
void TfrmPlaceIspisObrazacJOPPD_v201401::qObracuniAfterScroll() {
    const int r = grdObracun->currentRow();
    if (r >= 0 && r < static_cast<int>(isplate_.size()))
        dtpDatumPodnosenja->SetDate(isplate_[static_cast<size_t>(r)].DatumIsplate);
    edt_a09_NeoporezivoNeprofitneNerezidenti->setText(QStringLiteral("0,00"));
    edt_a101_BrojInvalidaKojeJeTrebaloZaposliti->setText(QStringLiteral("0"));
    edt_a102_NaknadaZaZaposljavanjeInvalida->setText(QStringLiteral("0,00"));
}

// Collects the choices, lets obrazac_ prepare the lines and then splits by kind. Corrections and
// supplements stop at the third tab with nothing printed or written; the other kinds go on to the
// report, the optional file and the recorded mark.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnPrikaziOsnovnoClick() {
    if (isplate_.empty())
        return;
    IzborJOPPD izbor;
    izbor.Obracuni = IzabraneIsplate();
    for (int i = 0; i < 4; ++i)
        if (rbVrsta[i]->isChecked())
            izbor.VrstaIzvjesca = QString::number(i + 1);
    izbor.PodnositeljJeObveznik = cbPodnositeljJeUplatitelj->isChecked();
    izbor.Obveznik = {edtObveznikNaziv->text().trimmed(), edtObveznikMjesto->text().trimmed(),
                      edtObveznikUlica->text().trimmed(), edtObveznikBroj->text().trimmed(),
                      edtObveznikEmail->text().trimmed(), edtObveznikOIB->text().trimmed()};
    izbor.ClanUpraveOdricanje = cbClanUpraveOdricanje->isChecked();
    izbor.IX = Iznos(edt_a09_NeoporezivoNeprofitneNerezidenti);
    // toInt gives 0 for an empty or unreadable number, the same outcome Iznos has for the amounts.
    izbor.X1 = edt_a101_BrojInvalidaKojeJeTrebaloZaposliti->text().trimmed().toInt();
    izbor.X2 = Iznos(edt_a102_NaknadaZaZaposljavanjeInvalida);
    // Called for what they do to the fields: PrikaziIspis converts both texts with a plain toInt,
    // so they have to hold usable numbers by then.
    CijeliBroj(edtIspisBrojStranicaA, 1);
    CijeliBroj(edtIspisBrojStavkiNaB, 12);
    if (!obrazac_->Obradi(izbor)) {
        framework::ShowMessage(obrazac_->Poruka());
        return;
    }
    // Both kinds need the user to pick lines first, so the report, the file and the checks wait
    // for btnPrikaziIspravakClick.
    if (izbor.VrstaIzvjesca == kIspravak || izbor.VrstaIzvjesca == kDopuna) {
        PopuniIspravak();
        return;
    }
    if (!obrazac_->Napomena().isEmpty())
        framework::ShowMessage(obrazac_->Napomena());
    PrikaziIspis();
    // A file asked for and refused leaves the run unmarked.
    if (cbFormirajXmlDatoteku->isChecked() && !ZapisiXml())
        return;
    // The report is already on screen and the file, if asked for, is written, so a failure to
    // record the mark is caught here and reported on its own instead of ending the whole action.
    try {
        obrazac_->ZapisiOznaku();
    } catch (const std::exception& e) {
        framework::ErrorBox(
            QStringLiteral("Nije uspjelo evidentiranje oznake JOPPD obrasca u obračunu!\r\n") +
            QString::fromUtf8(e.what()));
    }
}

// Prints from the present state of obrazac_, so the lines and the totals must be ready: after
// Obradi for a first report, after SumirajZadrzane for a correction or supplement. RepBegin and
// RepEnd enclose the written lines.
void TfrmPlaceIspisObrazacJOPPD_v201401::PrikaziIspis() {
    framework::izvjestaj::RepBegin(static_cast<int>(obrazac_->Linije().size()), false);
    // The progress window is optional here, so its title is set only when the window exists.
    if (framework::frmProgress)
        framework::frmProgress->setWindowTitle(QStringLiteral("Generiranje Obrasca JOPPD"));
    // Html returns the whole report as one text; it is cut at the line ends and handed over piece
    // by piece, with empty lines left out.
    for (const QString& redak :
         obrazac_->Html(FModul, edtIspisBrojStranicaA->text().toInt(), edtIspisBrojStavkiNaB->text().toInt())
             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        framework::izvjestaj::RepWrite(redak);
    // The findings on page B are shown one message at a time and do not stop the report.
    for (const QString& p : obrazac_->ProvjereStraneB())
        framework::ShowMessage(p);
    framework::izvjestaj::RepEnd(this, false);
}

// Returns whether the file was written, which btnPrikaziOsnovnoClick uses to decide about
// recording the mark. The copy button follows the latest attempt, so a failed one switches it off
// again even after an earlier success. The message is shown in both cases.
bool TfrmPlaceIspisObrazacJOPPD_v201401::ZapisiXml() {
    QString poruka;
    const bool ok =
        obrazac_->ZapisiXml(DatotekaXml(), cbIdentifikatorXMLIzPlacaObracunParametri->isChecked(), &poruka);
    btnKopirajDatoteku->setEnabled(ok);
    framework::ShowMessage(poruka);
    return ok;
}

// Fills the third tab with all prepared lines, unmarked, and leads the user there. It also resets
// the tab after an earlier filter, so the same path serves a second preparation.
void TfrmPlaceIspisObrazacJOPPD_v201401::PopuniIspravak() {
    const bool dopuna = rbVrsta[2]->isChecked();
    // Cleared before the grid is filled: the cell changes below call PrikaziStavku, which must not
    // take these rows for rows of the kept lines.
    filtrirano_ = false;
    // The scroll area puts the panel into its viewport, so the second parent is the scroll area
    // itself. Hiding that removes the whole right-hand side, scroll bars included.
    pnlStavka->parentWidget()->parentWidget()->setVisible(false);
    const std::vector<LinijaB>& l = obrazac_->SveLinije();
    grdIspravak->setRowCount(static_cast<int>(l.size()));
    for (int r = 0; r < grdIspravak->rowCount(); ++r) {
        const LinijaB& x = l[static_cast<size_t>(r)];
        auto* oznaka = new QTableWidgetItem;
        // The check state has to be set as well, because Qt draws a box only for an item that has
        // one.
        oznaka->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        oznaka->setCheckState(Qt::Unchecked);
        grdIspravak->setItem(r, 0, oznaka);
        grdIspravak->setItem(r, 1, new QTableWidgetItem(QString::number(x.p1)));
        grdIspravak->setItem(r, 2, new QTableWidgetItem(x.p5));
        grdIspravak->setItem(r, 3, new QTableWidgetItem(x.p0_VrstaZarade));
    }
    gbIspravak->setTitle(dopuna
                             ? QStringLiteral("Označite stavke kojima dopunjavate i kliknite na Filtriraj...")
                             : QStringLiteral("Označite stavke koje ispravljate i kliknite na Filtriraj..."));
    tabovi->setTabText(2, dopuna ? QStringLiteral("&Dopuna") : QStringLiteral("&Ispravak"));
    tabovi->setTabVisible(2, true);
    tabovi->setCurrentIndex(2);
    // Hidden after the third tab has become current. With the first tab gone the kind of report
    // cannot be changed there, and the later steps rely on this when they read rbVrsta[2].
    tabovi->setTabVisible(0, false);
    btnIspravakFiltriraj->setVisible(true);
    btnIspravakPopuniNulama->setVisible(false);
    btnPrikaziIspravak->setVisible(false);
    // The first line is current and the grid has the focus: Space marks it, and does not press
    // "&Prikaži" again, which would prepare the lines anew.
    if (grdIspravak->rowCount() > 0)
        grdIspravak->setCurrentCell(0, 0);
    grdIspravak->setFocus();
}

bool TfrmPlaceIspisObrazacJOPPD_v201401::eventFilter(QObject* watched, QEvent* e) {
    // Space on any column of a line turns its mark over, as on the mark itself.
    if (watched == grdIspravak && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int r = grdIspravak->currentRow();
        if ((k == Qt::Key_Space || k == Qt::Key_Select) && r >= 0 && grdIspravak->currentColumn() != 0) {
            QTableWidgetItem* oznaka = grdIspravak->item(r, 0);
            if (oznaka && (oznaka->flags() & Qt::ItemIsUserCheckable)) {
                oznaka->setCheckState(oznaka->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return true;
            }
        }
    }
    return TfrmInheritForm::eventFilter(watched, e);
}

// Turns the marks into the set of kept lines and switches the tab from marking to editing. It runs
// once per preparation: before it row r belongs to SveLinije()[r], after it to Linije()[r], so a
// second pass would match rows to the wrong list.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnIspravakFiltrirajClick() {
    if (filtrirano_)
        return;
    // Lines are handed over by their number p1 and not by grid row: marks on rows 0 and 2 whose
    // lines are numbered 4 and 6 give {4, 6}.
    std::vector<int> oznaceni;
    for (int r = 0; r < grdIspravak->rowCount(); ++r)
        if (grdIspravak->item(r, 0)->checkState() == Qt::Checked)
            oznaceni.push_back(obrazac_->SveLinije()[static_cast<size_t>(r)].p1);
    // On refusal the grid and its marks stay as they are, so the user can change the marks and try
    // again.
    if (!obrazac_->ZadrziZaIspravak(oznaceni, cbBrojFizickihRedakaZaStranicuA->isChecked())) {
        framework::ShowMessage(obrazac_->Poruka());
        return;
    }
    filtrirano_ = true;
    const std::vector<LinijaB>& l = obrazac_->Linije();
    grdIspravak->setRowCount(static_cast<int>(l.size()));
    for (int r = 0; r < grdIspravak->rowCount(); ++r) {
        const LinijaB& x = l[static_cast<size_t>(r)];
        auto* oznaka = new QTableWidgetItem;
        // Without ItemIsUserCheckable the mark remains visible but fixed, as the choice has
        // already been made.
        oznaka->setFlags(Qt::ItemIsEnabled);
        oznaka->setCheckState(Qt::Checked);
        grdIspravak->setItem(r, 0, oznaka);
        // This item keeps the default flags and can be edited in place; btnPrikaziIspravakClick
        // reads the numbers back from this column.
        grdIspravak->setItem(r, 1, new QTableWidgetItem(QString::number(x.p1)));
        grdIspravak->setItem(r, 2, new QTableWidgetItem(x.p5));
        grdIspravak->setItem(r, 3, new QTableWidgetItem(x.p0_VrstaZarade));
    }
    btnIspravakFiltriraj->setVisible(false);
    pnlStavka->parentWidget()->parentWidget()->setVisible(true);
    // The panel is filled by an explicit call because setCurrentCell sends no signal when that
    // cell is already the current one.
    grdIspravak->setCurrentCell(0, 1);
    PrikaziStavku();
    btnPrikaziIspravak->setVisible(true);
    // Zeroing lines is offered for a correction only, not for a supplement.
    btnIspravakPopuniNulama->setVisible(!rbVrsta[2]->isChecked());
}

// Changes the current line only, so a person with several lines needs one click for each. The
// totals are not touched here; they are formed anew when the report is shown.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnIspravakPopuniNulamaClick() {
    const int r = grdIspravak->currentRow();
    if (!filtrirano_ || r < 0 || r >= static_cast<int>(obrazac_->Linije().size()))
        return;
    NulirajKolone10do17(obrazac_->Linije()[static_cast<size_t>(r)]);
    PrikaziStavku();
}

// Shows the current kept line in the panel. Before the filter, or without a valid row, it leaves
// the fields alone, which makes it harmless as a slot for every change of cell.
void TfrmPlaceIspisObrazacJOPPD_v201401::PrikaziStavku() {
    const int r = grdIspravak->currentRow();
    if (!filtrirano_ || r < 0 || r >= static_cast<int>(obrazac_->Linije().size()))
        return;
    const LinijaB& l = obrazac_->Linije()[static_cast<size_t>(r)];
    for (size_t i = 0; i < PoljaStavke().size(); ++i) {
        const PoljeStavke& p = PoljaStavke()[i];
        QString v;
        // An unset date turns into an empty text, since toString of an invalid QDate is empty.
        if (p.redniBroj)
            v = QString::number(l.p1);
        else if (p.tekst)
            v = l.*p.tekst;
        else if (p.iznos)
            v = IznosUnosa(l.*p.iznos);
        else if (p.datum)
            v = (l.*p.datum).toString(QStringLiteral("dd.MM.yyyy"));
        QSignalBlocker b(edtStavka[i]);
        edtStavka[i]->setText(v);
    }
}

// Stores one field of the panel in the current kept line. The last step shows the line again, so
// the user sees the value as it was understood: "1.234,5" comes back as "1234,50" and an
// unreadable amount as "0,00".
void TfrmPlaceIspisObrazacJOPPD_v201401::SpremiStavku(size_t polje) {
    const int r = grdIspravak->currentRow();
    if (!filtrirano_ || r < 0 || r >= static_cast<int>(obrazac_->Linije().size()))
        return;
    LinijaB& l = obrazac_->Linije()[static_cast<size_t>(r)];
    const PoljeStavke& p = PoljaStavke()[polje];
    const QString t = edtStavka[polje]->text().trimmed();
    if (p.redniBroj) {
        l.p1 = t.toInt();
        // The grid has to follow, because btnPrikaziIspravakClick takes the line numbers from its
        // cells and would otherwise put the old number back.
        grdIspravak->item(r, 1)->setText(QString::number(l.p1));
    } else if (p.tekst) {
        l.*p.tekst = t;
    } else if (p.iznos) {
        l.*p.iznos = Iznos(edtStavka[polje]);
    } else if (p.datum) {
        // A date that cannot be read, such as "31.02.2024" or an empty text, leaves the line
        // unchanged, and the refresh below brings the former date back into the field.
        const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid())
            l.*p.datum = d;
    }
    PrikaziStavku();
}

// Finishes a correction or supplement in a fixed order: numbers from the grid, sorting, the
// sequence check, totals, report, file. It works on the kept lines in place, so it can be run
// again after further edits. The mark of the payout is not recorded on this path.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnPrikaziIspravakClick() {
    if (!filtrirano_)
        return;
    // Line numbers as typed in the grid.
    std::vector<LinijaB>& l = obrazac_->Linije();
    // Must come before the sort, as row r and line r belong together only until the lines move.
    // Text that is not a number counts as 0 and puts its line first.
    for (int r = 0; r < grdIspravak->rowCount() && r < static_cast<int>(l.size()); ++r)
        l[static_cast<size_t>(r)].p1 = grdIspravak->item(r, 1)->text().toInt();
    // The kept lines in line-number order, as they are checked and printed; the grid follows.
    std::stable_sort(l.begin(), l.end(), [](const LinijaB& a, const LinijaB& b) { return a.p1 < b.p1; });
    // The mark column needs no refresh, since after the filter all its cells are alike. A stable
    // sort also keeps lines with equal numbers in their former order: A5, B3, C5 becomes B3, A5,
    // C5.
    for (int r = 0; r < grdIspravak->rowCount() && r < static_cast<int>(l.size()); ++r) {
        const LinijaB& x = l[static_cast<size_t>(r)];
        grdIspravak->item(r, 1)->setText(QString::number(x.p1));
        grdIspravak->item(r, 2)->setText(x.p5);
        grdIspravak->item(r, 3)->setText(x.p0_VrstaZarade);
    }
    // The current row may hold another line after the sort, so the panel is filled again;
    // otherwise the next edit would be stored in a line other than the one shown.
    PrikaziStavku();
    if (rbVrsta[2]->isChecked()) {
        // Only a supplement must have consecutive numbers. A text from the check means that it
        // failed, and then nothing is summed, printed or written.
        const QString s = ProvjeriSlijednost(l);
        if (!s.isEmpty()) {
            framework::ShowMessage(s);
            return;
        }
    }
    // Page A from the kept lines as edited in the panel or zeroed since the filter.
    CijeliBroj(edtIspisBrojStranicaA, 1);
    CijeliBroj(edtIspisBrojStavkiNaB, 12);
    // Has to run before PrikaziIspis, which prints what obrazac_ holds. The box is read again
    // here, so changing it on the second tab after the filter still counts.
    obrazac_->SumirajZadrzane(cbBrojFizickihRedakaZaStranicuA->isChecked());
    PrikaziIspis();
    if (cbFormirajXmlDatoteku->isChecked())
        ZapisiXml();
}

// Explains the box for all kinds of income, whose effect is in PostaviFilterVrsteDohotka.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnPomocFaksimilClick() {
    framework::ShowMessage(
        QStringLiteral("SVI DOHOCI\r\n--------------------\r\nAko je uključeno prikazuje i plaće i "
                       "druge dohotke\r\nkako bi u JOPPD mogli spojiti ove vrste dohodaka."));
}

// Shows the steps for a supplement or a correction, depending on the kind chosen on the first tab.
// The part about changed personal data is common to both and is added at the end.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnPomocClick() {
    const QString osobni = QStringLiteral(
        "\r\n\r\nPromjena osobnih podataka (npr. OIB) bez ponovnog obračuna:\r\n"
        "1. napravite Ispravak u kojem su kolone 11.-17. svih stavki te osobe popunjene nulama,\r\n"
        "2. ispravite osobne podatke,\r\n3. napravite Dopunu za tu isplatu.");
    if (rbVrsta[2]->isChecked())
        framework::ShowMessage(QStringLiteral("DOPUNA OBRASCA JOPPD\r\n--------------------\r\n1. Na kartici "
                                              "Osnovno izaberite dopunjenu isplatu,\r\n"
                                              "2. izaberite 3. Dopuna izvješća i kliknite na Prikaži,\r\n3. "
                                              "na kartici Dopuna označite nove stavke "
                                              "i kliknite na Filtriraj označeno,\r\n4. provjerite kolone "
                                              "desno i kliknite na Prikaži.\r\n\r\n"
                                              "Redni brojevi neće biti ispravni ako ne označite sve nove "
                                              "stavke ili ako označite stavke već "
                                              "predane u prvom izvješću;\r\nručno upisan redni broj mora se "
                                              "nastavljati na zadnji redni broj "
                                              "prvog izvješća.") +
                               osobni);
    else
        framework::ShowMessage(
            QStringLiteral("ISPRAVAK OBRASCA JOPPD\r\n--------------------\r\n1. Ponovno obračunajte "
                           "pogrešno obračunate plaće,"
                           "\r\n2. na kartici Osnovno izaberite isplatu,\r\n3. izaberite 2. Ispravak "
                           "izvješća i kliknite na "
                           "Prikaži,\r\n4. na kartici Ispravak označite djelatnike čiji se obračun "
                           "promijenio i kliknite na "
                           "Filtriraj označeno,\r\n5. provjerite kolone desno i kliknite na Prikaži.") +
            osobni);
}

// The path is put together anew from the name field at the moment of the click, by the same method
// that gave ZapisiXml its target.
void TfrmPlaceIspisObrazacJOPPD_v201401::btnKopirajDatotekuClick() {
    tax::KopirajXmlDatoteku(this, mapaXml_, DatotekaXml());
}

} // namespace payroll::obrasci
