/*
 * Builds and runs the dialog that shows the working hours registered for a business unit, lets the
 * user confirm them, and submits new ones. The same controls are built twice: fis holds the
 * registered hours, read-only, and novo the hours being entered. FormShow and odaberiJedinicu
 * choose a unit, fetch its hours, fill fis from the answer and copy fis to novo. Both confirming
 * and submitting then read the controls back through skupIzKontrola. The current row of
 * qPoslovneJedinice_ is the chosen unit throughout, and inicijalizirano_, set only after a
 * readable answer, opens the way to the next page and to submitting.
 */
#include "fiskalmodul/FiskalnaPromjenaRadnogVremena.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/RadnoVrijemePrijava.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace fiskalmodul {

namespace {

// The order is the tab order: three regular pages at 0 to 2, two exception pages at 3 and 4. The
// page constants used for showing a tab must follow it.
const char* const kNaziviStranica[] = {"Jednokratno", "Dvokratno", "Parni/Neparni", "Iznimke - jednokratno",
                                       "Iznimke - dvokratno"};

// Columns of the unit shown on the first page, with their captions.
const std::array<std::pair<const char*, const char*>, 10> kPoljaJedinice = {{
    {"FiskalnaOznakaPJ", "Oznaka posl. prostora:"},
    {"FisAdresaUlica", "- ulica:"},
    {"FisAdresaKucniBroj", "- kućni broj:"},
    {"FisAdresaDodatakKucnomBroju", "- dodatak kbr:"},
    {"FisAdresaBrojPoste", "- broj pošte:"},
    {"FisAdresaNaselje", "- naselje:"},
    {"FisAdresaOpcina", "- općina:"},
    {"FisOstaliTipPoslovnogProstora", "Ostali tip. posl. prost:"},
    {"FisDatumPocetkaRada", "Datum početka rada:"},
    {"FisDatumVrijemeSlanja", "Datum i vrijeme slanja:"},
}};

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A new editor starts at midnight, the value that ponoc treats as no hours entered.
QTimeEdit* vrijeme(QWidget* owner, const QString& ime) {
    auto* t = new QTimeEdit(owner);
    t->setObjectName(ime);
    t->setDisplayFormat(QStringLiteral("H:mm:ss"));
    t->setTime(QTime(0, 0));
    return t;
}

// The ten rows match the limit in dodajIznimku and the reading loop in skupIzKontrola; a change of
// one needs the others.
QTableWidget* mrezaIznimki(QWidget* owner, const QString& ime, int stupaca) {
    auto* g = new QTableWidget(10, stupaca, owner);
    g->setObjectName(ime);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// A cell never written, or emptied by clearContents, has no item at all and reads as an empty
// text.
QString celija(const QTableWidget* g, int red, int stupac) {
    const QTableWidgetItem* i = g->item(red, stupac);
    return i ? i->text().trimmed() : QString();
}

bool ponoc(const QTimeEdit* t) {
    return t->time() == QTime(0, 0);
}

} // namespace

// Gives the editors day by day, ten for each: two single, four split, four even/odd. The first
// single-hours editor of the second day is therefore at index 10.
// InicijalnoNovoRadnoVrijemeSaRadnimVremenom pairs the lists of both sets by index, so the order
// must stay the same for both.
std::vector<QTimeEdit*> KontroleRadnogVremena::svaVremena() const {
    std::vector<QTimeEdit*> v;
    for (int d = 0; d < kBrojDana; ++d) {
        v.insert(v.end(), jk[size_t(d)].begin(), jk[size_t(d)].end());
        v.insert(v.end(), dk[size_t(d)].begin(), dk[size_t(d)].end());
        v.insert(v.end(), pn[size_t(d)].begin(), pn[size_t(d)].end());
    }
    return v;
}

TfrmFiskalnaPromjenaRadnogVremenaNovo::TfrmFiskalnaPromjenaRadnogVremenaNovo(
    QWidget* owner, ado::TADOConnection& veza, fiskal::TKWF* kwf, const QString& ro, const QString& oib,
    const QString& defaultPJ)
    : QDialog(owner), veza_(veza), kwf_(kwf), ro_(ro), oib_(oib), defaultPJ_(defaultPJ) {
    setWindowTitle(u8("Fiskalna promjena radnog vremena - NOVO"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Closing hides the dialog but does not delete it, so its lifetime stays with whoever created
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    setFixedSize(744, 572);

    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsPoslovnaJedinica = new QWidget;
    tsRadnoVrijeme = new QWidget;
    tsNovoRadnoVrijeme = new QWidget;
    pcMain->addTab(tsPoslovnaJedinica, QStringLiteral("Poslovna jedinica"));
    pcMain->addTab(tsRadnoVrijeme, QStringLiteral("Radno vrijeme"));
    pcMain->addTab(tsNovoRadnoVrijeme, QStringLiteral("Novo radno vrijeme"));
    glavni->addWidget(pcMain, 1);

    pnlPrijavaRadnogVremenaDolje = new QWidget(this);
    // A plain widget has no double-click signal, so eventFilter watches the panel.
    pnlPrijavaRadnogVremenaDolje->installEventFilter(this);
    auto* dolje = new QHBoxLayout(pnlPrijavaRadnogVremenaDolje);
    btnPotvrdiRadnoVrijeme = new QPushButton(QStringLiteral("Potvrdi radno vrijeme"));
    btnPrijavaRadnogVremena = new QPushButton(QStringLiteral("Prijava novog radnog vremena"));
    btnDalje = new QPushButton(QStringLiteral("Dalje"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    dolje->addWidget(btnPotvrdiRadnoVrijeme);
    dolje->addStretch(1);
    dolje->addWidget(btnPrijavaRadnogVremena);
    dolje->addWidget(btnDalje);
    dolje->addWidget(btnZatvori);
    glavni->addWidget(pnlPrijavaRadnogVremenaDolje);

    // The pages must be built before the connections below, which use buttons created in
    // gradiSkup.
    gradiStranicuJedinice();
    gradiSkup(tsRadnoVrijeme, fis, false);
    gradiSkup(tsNovoRadnoVrijeme, novo, true);

    framework::On(btnPotvrdiRadnoVrijeme, &QPushButton::clicked, this,
                  [this] { btnPotvrdiRadnoVrijemeClick(); });
    framework::On(btnPrijavaRadnogVremena, &QPushButton::clicked, this,
                  [this] { PrijavaNovogRadnogVremena(); });
    framework::On(btnDalje, &QPushButton::clicked, this, [this] { btnDaljeClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    framework::On(btnObrisiNapomenu, &QPushButton::clicked, this, [this] { novo.memoNapomena->clear(); });
    framework::On(novo.btnDodajIznimkeJednokratne, &QPushButton::clicked, this,
                  [this] { btnDodajIznimkeJednokratneClick(); });
    framework::On(novo.btnDodajIznimkeDvokratne, &QPushButton::clicked, this,
                  [this] { btnDodajIznimkeDvokratneClick(); });
    // The click is signalled before the tab bar has changed its current page. The queued call runs
    // after the change, so pcMainChange sees the new index. Changes made in code do not raise this
    // signal, which is why such places call postaviGumbe themselves.
    connect(pcMain, &QTabWidget::tabBarClicked, this, [this](int) {
        QMetaObject::invokeMethod(
            this, [this] { framework::Guard([this] { pcMainChange(); }); }, Qt::QueuedConnection);
    });
    // Every radio button of both sets applies the page layout rule to the new set.
    for (KontroleRadnogVremena* k : {&fis, &novo})
        for (QRadioButton* rb : {k->rbRedovno, k->rbIznimke, k->rbJednokratno, k->rbDvokratno,
                                 k->rbParniNeparni, k->rbPoDogovoru})
            framework::On(rb, &QRadioButton::clicked, this, [this] { NovoRadnoVrijemKontrolaStranica(); });
    // The activated signal comes only from the user's choice, so setting the index in FormShow
    // does not start a second fetch.
    connect(lePoslovnaJedinica, &QComboBox::activated, this,
            [this](int red) { framework::Guard([this, red] { odaberiJedinicu(red); }); });
}

TfrmFiskalnaPromjenaRadnogVremenaNovo::~TfrmFiskalnaPromjenaRadnogVremenaNovo() = default;

// Makes one read-only field per entry of kPoljaJedinice and keeps it in poljaJedinice under its
// column name. prikaziJedinicu fills the fields by that key, and PrijavaNovogRadnogVremena reads
// the unit's fiscal mark from there.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::gradiStranicuJedinice() {
    auto* l = new QVBoxLayout(tsPoslovnaJedinica);
    auto* gJ = new QGroupBox(QStringLiteral("Poslovna jedinica:"), tsPoslovnaJedinica);
    auto* lj = new QHBoxLayout(gJ);
    lePoslovnaJedinicaOznaka = new QLineEdit(gJ);
    lePoslovnaJedinicaNaziv = new QLineEdit(gJ);
    lePoslovnaJedinicaOznaka->setReadOnly(true);
    lePoslovnaJedinicaNaziv->setReadOnly(true);
    lePoslovnaJedinicaOznaka->setMaximumWidth(90);
    lePoslovnaJedinica = new QComboBox(gJ);
    lePoslovnaJedinica->setObjectName(QStringLiteral("lePoslovnaJedinica"));
    lePoslovnaJedinica->setToolTip(QStringLiteral("..."));
    lj->addWidget(lePoslovnaJedinicaOznaka);
    lj->addWidget(lePoslovnaJedinicaNaziv, 1);
    lj->addWidget(lePoslovnaJedinica, 1);
    l->addWidget(gJ);
    auto* gA = new QGroupBox(QStringLiteral("Poslovni prostor i adresa:"), tsPoslovnaJedinica);
    auto* fa = new QFormLayout(gA);
    for (const auto& [stupac, natpis] : kPoljaJedinice) {
        auto* e = new QLineEdit(gA);
        e->setReadOnly(true);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(stupac));
        poljaJedinice.insert(QLatin1String(stupac), e);
        // Puts the heading for the address above its first line.
        if (QLatin1String(stupac) == QLatin1String("FisAdresaUlica"))
            fa->addRow(new QLabel(QStringLiteral("Adresa"), gA));
        fa->addRow(u8(natpis), e);
    }
    l->addWidget(gA);
    l->addStretch(1);
}

// Builds one complete set of controls on a page. The new set also gets a check box per day, a
// button that clears the remark and the buttons that add exceptions; the registered set gets the
// red message label instead and is disabled at the end.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::gradiSkup(QWidget* stranica, KontroleRadnogVremena& k,
                                                      bool novi) {
    // Keeps the object names of the sets apart: the same editor is "dtpRedovnoJK..." in the new
    // set and "dtpFisRedovnoJK..." in the registered one.
    const QString p = novi ? QString() : QStringLiteral("Fis");
    auto* l = new QVBoxLayout(stranica);
    if (!novi) {
        lblFisRadnoVrijemePoruka = new QLabel(stranica);
        lblFisRadnoVrijemePoruka->setObjectName(QStringLiteral("lblFisRadnoVrijemePoruka"));
        QPalette pal = lblFisRadnoVrijemePoruka->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        lblFisRadnoVrijemePoruka->setPalette(pal);
        l->addWidget(lblFisRadnoVrijemePoruka);
    }
    auto* gore = new QHBoxLayout;
    k.gbRadnoVrijeme = new QGroupBox(QStringLiteral("Radno vrijeme:"), stranica);
    auto* lr = new QVBoxLayout(k.gbRadnoVrijeme);
    k.rbRedovno = new QRadioButton(QStringLiteral("Redovno"));
    k.rbIznimke = new QRadioButton(QStringLiteral("Iznimke"));
    k.rbRedovno->setObjectName(novi ? QStringLiteral("rbRadnoVrijemeRedovno")
                                    : QStringLiteral("rbFisRedovno"));
    k.rbIznimke->setObjectName(novi ? QStringLiteral("rbRadnoVrijemeIznimke")
                                    : QStringLiteral("rbFisIznimke"));
    k.rbRedovno->setChecked(true);
    lr->addWidget(k.rbRedovno);
    lr->addWidget(k.rbIznimke);
    // Radio buttons exclude each other within one parent. The separate group box lets the choice
    // of regular or exception stand beside the choice of the kind of hours.
    k.gbVrsta = new QGroupBox(QStringLiteral("Vrsta radnog vremena:"), stranica);
    auto* lv = new QVBoxLayout(k.gbVrsta);
    const QString pv = novi ? QStringLiteral("rbVrsta") : QStringLiteral("rbFis");
    k.rbJednokratno = new QRadioButton(QStringLiteral("Jednokratno"));
    k.rbDvokratno = new QRadioButton(QStringLiteral("Dvokratno"));
    k.rbParniNeparni = new QRadioButton(QStringLiteral("Parni/Neparni"));
    k.rbPoDogovoru = new QRadioButton(QStringLiteral("Po dogovoru"));
    k.rbJednokratno->setObjectName(pv + "Jednokratno");
    k.rbDvokratno->setObjectName(pv + "Dvokratno");
    k.rbParniNeparni->setObjectName(pv + "ParniNeparni");
    k.rbPoDogovoru->setObjectName(pv + "PoDogovoru");
    k.rbJednokratno->setChecked(true);
    for (QRadioButton* rb : {k.rbJednokratno, k.rbDvokratno, k.rbParniNeparni, k.rbPoDogovoru})
        lv->addWidget(rb);
    k.gbVrijedi = new QGroupBox(QStringLiteral("Vrijedi:"), stranica);
    auto* lo = new QFormLayout(k.gbVrijedi);
    k.dtpOdDatuma = new QDateEdit(k.gbVrijedi);
    k.dtpOdDatuma->setObjectName(novi ? QStringLiteral("dtpOdDatuma") : QStringLiteral("dtpFisOdDatuma"));
    k.dtpOdDatuma->setCalendarPopup(true);
    k.dtpOdDatuma->setDisplayFormat(QStringLiteral("d.M.yyyy."));
    lo->addRow(QStringLiteral("Od datuma:"), k.dtpOdDatuma);
    k.gbNapomena = new QGroupBox(QStringLiteral("Napomena:"), stranica);
    auto* ln = new QHBoxLayout(k.gbNapomena);
    k.memoNapomena = new QPlainTextEdit(k.gbNapomena);
    k.memoNapomena->setObjectName(novi ? QStringLiteral("memoNapomena") : QStringLiteral("memoFisNapomena"));
    k.memoNapomena->setMaximumHeight(60);
    ln->addWidget(k.memoNapomena);
    if (novi) {
        btnObrisiNapomenu = new QPushButton(QStringLiteral("x"), k.gbNapomena);
        btnObrisiNapomenu->setFixedWidth(24);
        ln->addWidget(btnObrisiNapomenu, 0, Qt::AlignTop);
    }
    gore->addWidget(k.gbRadnoVrijeme);
    gore->addWidget(k.gbVrsta);
    gore->addWidget(k.gbVrijedi);
    gore->addWidget(k.gbNapomena, 1);
    l->addLayout(gore);

    k.pnlDani = new QWidget(stranica);
    auto* lp = new QVBoxLayout(k.pnlDani);
    lp->setContentsMargins(0, 0, 0, 0);
    k.pcDani = new QTabWidget(k.pnlDani);
    lp->addWidget(k.pcDani);
    l->addWidget(k.pnlDani, 1);

    // The three regular pages: one row per day.
    const char* const vrste[] = {"JK", "DK", "PN"};
    // Row 0 holds the titles and day d sits in row d + 1. Column 0 is for the check box, column 1
    // for the day's caption, and the times start at column 2.
    for (int s = 0; s < 3; ++s) {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        g->setVerticalSpacing(2);
        g->addWidget(new QLabel(QStringLiteral("Dan u tjednu")), 0, novi ? 1 : 0);
        const QStringList naslovi = s == 0 ? QStringList{"Od", "Do"}
                                           : (s == 1 ? QStringList{"Od", "Do", "Od", "Do"}
                                                     : QStringList{"Parni Od", "Do", "Neparni Od", "Do"});
        for (int c = 0; c < naslovi.size(); ++c)
            g->addWidget(new QLabel(naslovi[c]), 0, 2 + c);
        for (int d = 0; d < kBrojDana; ++d) {
            const QString dan = QLatin1String(kDaniStupci[size_t(d)]);
            // The registered set gets no check boxes, which is why skupIzKontrola tests the
            // pointer before reading them.
            if (novi) {
                auto* ch = new QCheckBox(w);
                ch->setObjectName(QStringLiteral("chRedovno") + QLatin1String(vrste[s]) + dan);
                k.kvacice[size_t(s)][size_t(d)] = ch;
                g->addWidget(ch, d + 1, 0);
            }
            auto* natpis = new QLabel(u8(kDaniNatpisi[size_t(d)]), w);
            k.natpisi[size_t(s)][size_t(d)] = natpis;
            g->addWidget(natpis, d + 1, 1);
            const QString osnova = QStringLiteral("dtp") + p + QStringLiteral("Redovno");
            if (s == 0) {
                k.jk[size_t(d)] = {vrijeme(w, osnova + "JK" + dan + "Od"),
                                   vrijeme(w, osnova + "JK" + dan + "Do")};
                g->addWidget(k.jk[size_t(d)][0], d + 1, 2);
                g->addWidget(k.jk[size_t(d)][1], d + 1, 3);
            } else if (s == 1) {
                // The order is start and end of the first part, then start and end of the second.
                // Reading and filling rely on it: indexes 0 and 1 are the first part, 2 and 3 the
                // second.
                k.dk[size_t(d)] = {
                    vrijeme(w, osnova + "DK" + dan + "1Od"), vrijeme(w, osnova + "DK" + dan + "1Do"),
                    vrijeme(w, osnova + "DK" + dan + "2Od"), vrijeme(w, osnova + "DK" + dan + "2Do")};
                for (int c = 0; c < 4; ++c)
                    g->addWidget(k.dk[size_t(d)][size_t(c)], d + 1, 2 + c);
            } else {
                // Same layout as for split hours, with the even days at indexes 0 and 1 and the
                // odd days at 2 and 3.
                k.pn[size_t(d)] = {
                    vrijeme(w, osnova + "Parni" + dan + "Od"), vrijeme(w, osnova + "Parni" + dan + "Do"),
                    vrijeme(w, osnova + "Neparni" + dan + "Od"), vrijeme(w, osnova + "Neparni" + dan + "Do")};
                for (int c = 0; c < 4; ++c)
                    g->addWidget(k.pn[size_t(d)][size_t(c)], d + 1, 2 + c);
            }
        }
        // The empty row and column at the end take up the spare room, so the editors stay together
        // at the top left.
        g->setRowStretch(kBrojDana + 1, 1);
        g->setColumnStretch(7, 1);
        k.pcDani->addTab(w, QLatin1String(kNaziviStranica[s]));
    }
    // The two exception pages: a grid of ten rows and the entry line below it.
    for (int s = 0; s < 2; ++s) {
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        const bool dvo = s == 1;
        QTableWidget* g = mrezaIznimki(
            w,
            QStringLiteral("grd") + p +
                (dvo ? QStringLiteral("IznimkeDvokratno") : QStringLiteral("IznimkeJednokratno")),
            dvo ? 5 : 3);
        v->addWidget(g, 1);
        auto* unos = new QHBoxLayout;
        unos->addWidget(new QLabel(QStringLiteral("Na datum:")));
        auto* datum = new QDateEdit(w);
        datum->setDisplayFormat(QStringLiteral("d.M.yyyy."));
        datum->setCalendarPopup(true);
        unos->addWidget(datum);
        unos->addWidget(new QLabel(QStringLiteral("Radno vrijeme:")));
        std::vector<QTimeEdit*> t;
        // Even positions are starts and odd ones ends: two editors for single hours, four for
        // split hours.
        for (int c = 0; c < (dvo ? 4 : 2); ++c) {
            unos->addWidget(new QLabel(c % 2 == 0 ? QStringLiteral("od") : QStringLiteral("do")));
            t.push_back(vrijeme(w, {}));
            unos->addWidget(t.back());
        }
        unos->addStretch(1);
        if (dvo) {
            k.grdIznimkeDvokratno = g;
            k.dtpIznimkaDvokratno = datum;
            // The target array must have room for exactly what the loop above made, four editors
            // here and two in the other branch.
            std::copy(t.begin(), t.end(), k.iznimkaDvokratno.begin());
        } else {
            k.grdIznimkeJednokratno = g;
            k.dtpIznimkaJednokratno = datum;
            std::copy(t.begin(), t.end(), k.iznimkaJednokratno.begin());
        }
        if (novi) {
            auto* plus = new QPushButton(QStringLiteral("+"), w);
            plus->setFixedWidth(28);
            unos->addWidget(plus);
            (dvo ? k.btnDodajIznimkeDvokratne : k.btnDodajIznimkeJednokratne) = plus;
        }
        v->addLayout(unos);
        // Exception pages follow the three regular ones, so s = 0 takes the name at index 3 and s
        // = 1 the one at index 4.
        k.pcDani->addTab(w, QLatin1String(kNaziviStranica[3 + s]));
    }
    if (!novi) {
        // The registered hours are shown, never edited.
        for (QWidget* w : {static_cast<QWidget*>(k.gbRadnoVrijeme), static_cast<QWidget*>(k.gbVrsta),
                           static_cast<QWidget*>(k.gbVrijedi), static_cast<QWidget*>(k.gbNapomena)})
            w->setEnabled(false);
        // The pages are disabled one by one and not through the tab widget, so the user can still
        // switch between the tabs.
        for (int i = 0; i < k.pcDani->count(); ++i)
            k.pcDani->widget(i)->setEnabled(false);
    }
}

// The flag is set before the loading starts, so FormShow runs at the first showing only, even when
// it throws and Guard deals with it.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

bool TfrmFiskalnaPromjenaRadnogVremenaNovo::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlPrijavaRadnogVremenaDolje && e->type() == QEvent::MouseButtonDblClick)
        framework::Guard([this] { pnlPrijavaRadnogVremenaDoljeDblClick(); });
    return QDialog::eventFilter(o, e);
}

// Both flags start as false. The first double click gives true and false, the second false and
// true, and from then on they swap. The value of kopirajXml2_ is handed to the service module
// before each fetch or submission.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::pnlPrijavaRadnogVremenaDoljeDblClick() {
    kopirajXml1_ = !kopirajXml1_;
    kopirajXml2_ = !kopirajXml1_;
}

// The unit is whatever row the query stands on, not the text in the box. The result is empty when
// the query is not open or has no rows, and callers have to expect that.
QString TfrmFiskalnaPromjenaRadnogVremenaNovo::PoslovnaJedinicaID() const {
    if (!qPoslovneJedinice_ || !qPoslovneJedinice_->Active() || qPoslovneJedinice_->IsEmpty())
        return {};
    return qPoslovneJedinice_->FieldByName("ID").AsString();
}

void TfrmFiskalnaPromjenaRadnogVremenaNovo::NullRadnoVrijeme() {
    for (QTimeEdit* t : fis.svaVremena())
        t->setTime(QTime(0, 0));
}

// Besides the times it clears the remark and the check boxes. The boxes matter because the later
// copy from the registered set only ticks them and never unticks.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::NullNovoRadnoVrijeme() {
    for (QTimeEdit* t : novo.svaVremena())
        t->setTime(QTime(0, 0));
    novo.memoNapomena->clear();
    for (const auto& stranica : novo.kvacice)
        for (QCheckBox* ch : stranica)
            ch->setChecked(false);
}

// Brings the controls to their starting state, then loads the units and fetches the hours of the
// current one. The resetting must come first, since the fetch writes into the same controls.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::FormShow() {
    dohvatPriPrikazu_ = true;
    kopirajXml1_ = kopirajXml2_ = false;
    // Hours take effect from tomorrow unless the answer or the user sets another date.
    const QDate sutra = QDate::currentDate().addDays(1);
    fis.dtpOdDatuma->setDate(sutra);
    novo.dtpOdDatuma->setDate(sutra);
    NullRadnoVrijeme();
    NullNovoRadnoVrijeme();
    for (KontroleRadnogVremena* k : {&fis, &novo}) {
        k->dtpIznimkaJednokratno->setDate(sutra);
        k->dtpIznimkaDvokratno->setDate(sutra);
        k->iznimkaJednokratno[0]->setTime(QTime(7, 0));
        k->iznimkaJednokratno[1]->setTime(QTime(15, 0));
        k->iznimkaDvokratno[0]->setTime(QTime(7, 0));
        k->iznimkaDvokratno[1]->setTime(QTime(15, 0));
        // The second part starts a minute after the first one ends, so the suggested parts do not
        // touch: 7:00 to 15:00 and 15:01 to 23:00.
        k->iznimkaDvokratno[2]->setTime(QTime(15, 1));
        k->iznimkaDvokratno[3]->setTime(QTime(23, 0));
        k->grdIznimkeJednokratno->setHorizontalHeaderLabels({"Datum", "Od", "Do"});
        k->grdIznimkeDvokratno->setHorizontalHeaderLabels({"Datum", "Od", "Do", "Od", "Do"});
        // Removes the cells but keeps the ten rows and the headers set just above.
        k->grdIznimkeJednokratno->clearContents();
        k->grdIznimkeDvokratno->clearContents();
    }
    lblFisRadnoVrijemePoruka->setText(QStringLiteral("Radno vrijeme nije inicijalizirano!"));
    // Stays false until an answer has been read, which keeps the buttons for going on and for
    // submitting disabled.
    inicijalizirano_ = false;
    // The registered set is hidden until there is an answer without errors; InicijalnoRadnoVrijeme
    // shows these widgets again.
    for (QWidget* w :
         {static_cast<QWidget*>(fis.gbRadnoVrijeme), static_cast<QWidget*>(fis.gbVrsta),
          static_cast<QWidget*>(fis.gbVrijedi), static_cast<QWidget*>(fis.gbNapomena), fis.pnlDani})
        w->hide();
    // Goes together with clearing the grids: the counters decide into which row the next exception
    // is written.
    brojIznimakaJK_ = brojIznimakaDK_ = 0;

    postavljanje_ = true;
    // A failure here is only reported; the loading of the units goes on after the message.
    try {
        qNovoRadnoVrijeme_ = std::make_unique<ado::TADOQuery>();
        qNovoRadnoVrijeme_->SetConnection(&veza_);
        qNovoRadnoVrijeme_->SQL.SetText(qNovoRadnoVrijemeSQL(QString()));
        qNovoRadnoVrijeme_->Open();
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška kod otvaranja tablice [FakturiranjePrijaveRadnogVremena]: " +
                               QString::fromUtf8(e.what()));
    }
    pcMain->setTabVisible(1, true);
    pcMain->setTabVisible(2, true);
    qPoslovneJedinice_ = std::make_unique<ado::TADOQuery>();
    qPoslovneJedinice_->SetConnection(&veza_);
    // The page's columns are taken from kPoljaJedinice, so a field added there is both selected
    // here and found by prikaziJedinicu.
    QStringList stupci = {"ID", "Oznaka", "Naziv", "RadnaOrganizacijaID"};
    for (const auto& [stupac, natpis] : kPoljaJedinice)
        stupci << QLatin1String(stupac);
    stupci << "FisRadnoVrijeme"
           << "FisDatumPocetkaPrimjene"
           << "FisOznakaZatvaranja"
           << "FisOznakaSlijednosti";
    qPoslovneJedinice_->SQL.SetText(
        "SELECT " + stupci.join(", ") +
        " FROM FakturiranjePoslovneJedinice"
        " WHERE coalesce(FiskalnaOznakaPJ, '') <> '' AND RadnaOrganizacijaID = :RO"
        " ORDER BY Naziv");
    qPoslovneJedinice_->Parameters.ParamByName("RO").SetValue(ro_);
    qPoslovneJedinice_->Open();
    lePoslovnaJedinica->clear();
    for (qPoslovneJedinice_->First(); !qPoslovneJedinice_->Eof(); qPoslovneJedinice_->Next())
        lePoslovnaJedinica->addItem(qPoslovneJedinice_->FieldByName("Oznaka").AsString() + " - " +
                                    qPoslovneJedinice_->FieldByName("Naziv").AsString());
    // The loop has left the query past its last row, so it is moved back before a unit is read
    // from it.
    qPoslovneJedinice_->First();
    // With no unit nothing is fetched and inicijalizirano_ stays false, so only confirming and
    // closing remain enabled, and confirming then finds no unit and writes nothing.
    if (qPoslovneJedinice_->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoji poslovni prostor prijavljen za fiskalizaciju."));
    } else {
        postavljanje_ = false;
        lePoslovnaJedinica->setCurrentIndex(-1);
        // With no default unit the query stays on its first row, and that row is the unit shown
        // and fetched while the box has no selection.
        if (!defaultPJ_.trimmed().isEmpty() &&
            qPoslovneJedinice_->Locate("ID", defaultPJ_, ado::loCaseInsensitive)) {
            // The box was filled in query order, so record 1 is index 0.
            lePoslovnaJedinica->setCurrentIndex(qPoslovneJedinice_->RecNo() - 1);
            lePoslovnaJedinicaOznaka->setText(qPoslovneJedinice_->FieldByName("Oznaka").AsString());
            lePoslovnaJedinicaNaziv->setText(qPoslovneJedinice_->FieldByName("Naziv").AsString());
        }
        prikaziJedinicu();
        if (dohvatPriPrikazu_)
            Api_DohvatAktivnihRadnihVremenaPoslovnogProstora();
    }
    // The page rule comes after the fetch, which may have changed the choice in the new set. The
    // tab is set before postaviGumbe because the buttons depend on the current page.
    NovoRadnoVrijemKontrolaStranica();
    pcMain->setCurrentIndex(0);
    postaviGumbe();
}

// Fills the address fields from the current row; a null column, or no row at all, leaves the field
// empty so that nothing of the previous unit remains.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::prikaziJedinicu() {
    const bool ima = qPoslovneJedinice_ && qPoslovneJedinice_->Active() && !qPoslovneJedinice_->IsEmpty();
    for (auto it = poljaJedinice.begin(); it != poljaJedinice.end(); ++it) {
        QString t;
        if (ima) {
            const ado::TField& f = qPoslovneJedinice_->FieldByName(it.key());
            t = f.IsNull() ? QString() : f.AsString();
        }
        it.value()->setText(t);
    }
}

// Moves the query first, because the fetch takes its unit from the current row. An index outside
// the records is ignored and leaves the dialog unchanged.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::odaberiJedinicu(int red) {
    // Another unit: its data and its registered hours are shown (the new set starts over).
    if (!qPoslovneJedinice_ || red < 0 || red >= qPoslovneJedinice_->RecordCount())
        return;
    // Box indexes start at 0 and record numbers at 1.
    qPoslovneJedinice_->SetRecNo(red + 1);
    lePoslovnaJedinicaOznaka->setText(qPoslovneJedinice_->FieldByName("Oznaka").AsString());
    lePoslovnaJedinicaNaziv->setText(qPoslovneJedinice_->FieldByName("Naziv").AsString());
    prikaziJedinicu();
    NullRadnoVrijeme();
    NullNovoRadnoVrijeme();
    // Cleared before the fetch, so an answer with errors does not leave the new unit open for
    // submitting on the strength of the previous one.
    inicijalizirano_ = false;
    Api_DohvatAktivnihRadnihVremenaPoslovnogProstora();
    NovoRadnoVrijemKontrolaStranica();
    postaviGumbe();
}

// Hides the pages of the new set and then shows the one that fits the two radio choices. Regular
// hours by appointment have no page, so the whole panel stays hidden for them. The registered set
// is not touched, though its buttons are connected here as well.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::NovoRadnoVrijemKontrolaStranica() {
    KontroleRadnogVremena& k = novo;
    k.pnlDani->hide();
    k.pcDani->hide();
    for (int i = 0; i < k.pcDani->count(); ++i)
        k.pcDani->setTabVisible(i, false);
    const auto prikazi = [&k](int s) {
        k.pnlDani->show();
        k.pcDani->show();
        k.pcDani->setTabVisible(s, true);
        k.pcDani->setCurrentIndex(s);
    };
    if (k.rbRedovno->isChecked()) {
        for (QRadioButton* rb : {k.rbJednokratno, k.rbDvokratno, k.rbParniNeparni, k.rbPoDogovoru})
            rb->show();
        if (k.rbJednokratno->isChecked())
            prikazi(sJednokratno);
        else if (k.rbDvokratno->isChecked())
            prikazi(sDvokratno);
        else if (k.rbParniNeparni->isChecked())
            prikazi(sParniNeparni);
    } else if (k.rbIznimke->isChecked()) {
        k.rbParniNeparni->hide();
        k.rbPoDogovoru->hide();
        // Exceptions exist only as single or split hours, so a choice hidden just above falls back
        // to single. Setting it in code does not raise clicked, so this method is not entered
        // again.
        if (k.rbParniNeparni->isChecked() || k.rbPoDogovoru->isChecked())
            k.rbJednokratno->setChecked(true);
        prikazi(k.rbDvokratno->isChecked() ? sIznimkeDvokratno : sIznimkeJednokratno);
    }
}

// Submitting is possible only on the third page (index 2) and going on only on the first two, both
// only after hours were read. Confirming stays enabled because its click handler decides for
// itself.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::postaviGumbe() {
    const int s = pcMain->currentIndex();
    btnPotvrdiRadnoVrijeme->setEnabled(true);
    btnPrijavaRadnogVremena->setEnabled(s == 2 && inicijalizirano_);
    btnDalje->setEnabled(s < 2 && inicijalizirano_);
}

void TfrmFiskalnaPromjenaRadnogVremenaNovo::pcMainChange() {
    postaviGumbe();
}

// Goes one page further, from 0 to 1 with an explanation and from 1 to 2 without one. The buttons
// are set again each time, since a page change made in code does not reach pcMainChange.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::btnDaljeClick() {
    const int s = pcMain->currentIndex();
    if (s == 0) {
        pcMain->setCurrentIndex(1);
        postaviGumbe();
        if (inicijalizirano_) {
            framework::ShowMessage(u8("Prikazano je prijavljeno radno vrijeme u sustavu ePorezne.\r\nMožete "
                                      "potvrditi radno vrijeme "
                                      "odabirom Potvrdi ili unesti novo radno vrijeme odabirom Novo radno "
                                      "vrijeme. \r\n\r\nAko odaberete "
                                      "Novo radno vrijeme tada ćemo Vas prebaciti na karticu Novo radno "
                                      "vrijeme na kojoj je potreno "
                                      "pravilno ispuniti podatke i nakon toga odabrati Prijava novog radnog "
                                      "vremena koja će napraviti "
                                      "prijavu u sustavu ePorezne."));
        } else {
            const QString poruka = lblFisRadnoVrijemePoruka->text().trimmed();
            framework::ShowMessage(
                !poruka.isEmpty()
                    ? poruka
                    : QStringLiteral("Prijavljeno radno vrijeme u ePoreznu nije inicijalizirano."));
        }
    } else if (s == 1) {
        pcMain->setCurrentIndex(2);
    }
    postaviGumbe();
}

// Appends the entry line to the grid of the new set. The counter is raised first and serves as the
// row number: the third exception gives 3 and goes into row 2. The eleventh attempt gives 11 and
// is refused with a message.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::dodajIznimku(bool dvo) {
    int& broj = dvo ? brojIznimakaDK_ : brojIznimakaJK_;
    ++broj;
    if (broj > 10) {
        framework::ShowMessage(QStringLiteral("Maksimalno je dozvoljeno 10 iznimci."));
        return;
    }
    QTableWidget* g = dvo ? novo.grdIznimkeDvokratno : novo.grdIznimkeJednokratno;
    const QDate datum = (dvo ? novo.dtpIznimkaDvokratno : novo.dtpIznimkaJednokratno)->date();
    // Dates and times are stored as text, and skupIzKontrola later reads the same text back from
    // the cells.
    QStringList celije = {TekstDatuma(datum)};
    if (dvo)
        for (QTimeEdit* t : novo.iznimkaDvokratno)
            celije << TekstVremena(t->time());
    else
        for (QTimeEdit* t : novo.iznimkaJednokratno)
            celije << TekstVremena(t->time());
    // The table owns the items and deletes an older one in the same cell.
    for (int c = 0; c < celije.size(); ++c)
        g->setItem(broj - 1, c, new QTableWidgetItem(celije[c]));
}

void TfrmFiskalnaPromjenaRadnogVremenaNovo::btnDodajIznimkeJednokratneClick() {
    dodajIznimku(false);
}

void TfrmFiskalnaPromjenaRadnogVremenaNovo::btnDodajIznimkeDvokratneClick() {
    dodajIznimku(true);
}

namespace {

// Turns a set of controls into plain data, the same way for the registered and the new hours.
// Hours of all kinds are copied, also those on hidden pages; Redovno and Vrsta tell the receiver
// which of them the user chose.
PodaciRadnogVremena skupIzKontrola(const KontroleRadnogVremena& k) {
    PodaciRadnogVremena s;
    s.Redovno = !k.rbIznimke->isChecked();
    // Single hours are the fallback when none of the other three buttons is checked.
    s.Vrsta = k.rbDvokratno->isChecked()      ? VrstaRadnogVremena::Dvokratno
              : k.rbParniNeparni->isChecked() ? VrstaRadnogVremena::ParniNeparni
              : k.rbPoDogovoru->isChecked()   ? VrstaRadnogVremena::PoDogovoru
                                              : VrstaRadnogVremena::Jednokratno;
    s.OdDatuma = k.dtpOdDatuma->date();
    s.Napomena = k.memoNapomena->toPlainText();
    for (int d = 0; d < kBrojDana; ++d) {
        const size_t i = size_t(d);
        s.jednokratno[i] = {k.jk[i][0]->time(), k.jk[i][1]->time()};
        s.dvokratno[i][0] = {k.dk[i][0]->time(), k.dk[i][1]->time()};
        // Indexes 2 and 3 are the second part of the day, as laid out in gradiSkup.
        s.dvokratno[i][1] = {k.dk[i][2]->time(), k.dk[i][3]->time()};
        s.parniNeparni[i][0] = {k.pn[i][0]->time(), k.pn[i][1]->time()};
        s.parniNeparni[i][1] = {k.pn[i][2]->time(), k.pn[i][3]->time()};
        // Testing the first page is enough, because gradiSkup makes the boxes of the three pages
        // together or not at all.
        if (k.kvacice[0][i]) {
            s.chJednokratno[i] = k.kvacice[0][i]->isChecked();
            s.chDvokratno[i] = k.kvacice[1][i]->isChecked();
            s.chParniNeparni[i] = k.kvacice[2][i]->isChecked();
        }
    }
    for (int r = 0; r < 10; ++r) {
        // A row counts as an exception when its date cell has text. Single hours leave the second
        // pair of times empty, so both kinds fit the same record.
        if (!celija(k.grdIznimkeJednokratno, r, 0).isEmpty())
            s.iznimkeJednokratno.push_back({celija(k.grdIznimkeJednokratno, r, 0),
                                            celija(k.grdIznimkeJednokratno, r, 1),
                                            celija(k.grdIznimkeJednokratno, r, 2),
                                            {},
                                            {}});
        if (!celija(k.grdIznimkeDvokratno, r, 0).isEmpty())
            s.iznimkeDvokratno.push_back(
                {celija(k.grdIznimkeDvokratno, r, 0), celija(k.grdIznimkeDvokratno, r, 1),
                 celija(k.grdIznimkeDvokratno, r, 2), celija(k.grdIznimkeDvokratno, r, 3),
                 celija(k.grdIznimkeDvokratno, r, 4)});
    }
    return s;
}

} // namespace

PodaciRadnogVremena TfrmFiskalnaPromjenaRadnogVremenaNovo::PrikazaniSkup() const {
    return skupIzKontrola(fis);
}

PodaciRadnogVremena TfrmFiskalnaPromjenaRadnogVremenaNovo::NoviSkup() const {
    return skupIzKontrola(novo);
}

// The three steps depend on each other: the answer is stored, the registered set is filled from
// it, and only then is the new set copied from the registered one. The clipboard flag is a shared
// variable and has to be set before the call.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::Api_DohvatAktivnihRadnihVremenaPoslovnogProstora() {
    radnovrijeme::KopirajXMLuClipboard = kopirajXml2_;
    const RezultatDohvataRadnogVremena r =
        DohvatiRadnoVrijemeJedinice(kwf_, veza_, oib_, PoslovnaJedinicaID());
    FDohvatAktivnihRadnihVremenaPPOdgovor = r.odgovor;
    InicijalnoRadnoVrijeme();
    InicijalnoNovoRadnoVrijemeSaRadnimVremenom();
}

// Fills the registered set from the stored answer. Errors in the answer, or one that cannot be
// read, end in the red message, and the method returns before inicijalizirano_ is set; both paths
// that fetch have cleared it beforehand.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::InicijalnoRadnoVrijeme() {
    const auto& o = FDohvatAktivnihRadnihVremenaPPOdgovor;
    if (!o.Greske.empty()) {
        lblFisRadnoVrijemePoruka->setText(TekstGresaka(o.Greske).trimmed());
        return;
    }
    for (QWidget* w :
         {static_cast<QWidget*>(fis.gbRadnoVrijeme), static_cast<QWidget*>(fis.gbVrsta),
          static_cast<QWidget*>(fis.gbVrijedi), static_cast<QWidget*>(fis.gbNapomena), fis.pnlDani})
        w->show();
    PodaciRadnogVremena s;
    if (!SkupIzOdgovora(o, s)) {
        lblFisRadnoVrijemePoruka->setText(QStringLiteral("Radno vrijeme iz odgovora nije moguće pročitati."));
        return;
    }
    const auto& r = o.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno;
    // 30 December 1899 is the zero value of OLE dates, so it is taken like a missing date: there
    // are no regular hours to show.
    if (r.DatumOd.isValid() && r.DatumOd != QDate(1899, 12, 30)) {
        fis.rbRedovno->setChecked(true);
        fis.dtpOdDatuma->setDate(s.OdDatuma);
        if (!s.Napomena.isEmpty())
            fis.memoNapomena->setPlainText(s.Napomena);
        for (int d = 0; d < kBrojDana; ++d) {
            const size_t i = size_t(d);
            fis.jk[i][0]->setTime(s.jednokratno[i].od);
            fis.jk[i][1]->setTime(s.jednokratno[i].do_);
            for (int dio = 0; dio < 2; ++dio) {
                // Part 0 goes to the editors 0 and 1, part 1 to 2 and 3.
                fis.dk[i][size_t(2 * dio)]->setTime(s.dvokratno[i][size_t(dio)].od);
                fis.dk[i][size_t(2 * dio + 1)]->setTime(s.dvokratno[i][size_t(dio)].do_);
                fis.pn[i][size_t(2 * dio)]->setTime(s.parniNeparni[i][size_t(dio)].od);
                fis.pn[i][size_t(2 * dio + 1)]->setTime(s.parniNeparni[i][size_t(dio)].do_);
            }
        }
        // The kinds are tested in turn and a later one found in the answer replaces the earlier
        // choice, so hours by appointment win over the rest.
        if (!r.Jednokratno.empty()) {
            fis.rbJednokratno->setChecked(true);
            fis.pcDani->setCurrentIndex(sJednokratno);
        }
        if (!r.Dvokratno.empty()) {
            fis.rbDvokratno->setChecked(true);
            fis.pcDani->setCurrentIndex(sDvokratno);
        }
        if (!r.ParniNeparni.empty()) {
            fis.rbParniNeparni->setChecked(true);
            fis.pcDani->setCurrentIndex(sParniNeparni);
        }
        if (!r.PoDogovoru.trimmed().isEmpty())
            fis.rbPoDogovoru->setChecked(true);
        fis.pnlDani->show();
    }
    // Set also when the answer holds no regular hours, so new hours can be entered for a unit that
    // has none yet.
    inicijalizirano_ = true;
    lblFisRadnoVrijemePoruka->clear();
    // Times at midnight are not registered hours: hidden, with their day's caption.
    for (int d = 0; d < kBrojDana; ++d) {
        const size_t i = size_t(d);
        const std::array<std::vector<QTimeEdit*>, 3> redovi = {
            std::vector<QTimeEdit*>(fis.jk[i].begin(), fis.jk[i].end()),
            std::vector<QTimeEdit*>(fis.dk[i].begin(), fis.dk[i].end()),
            std::vector<QTimeEdit*>(fis.pn[i].begin(), fis.pn[i].end())};
        for (size_t st = 0; st < 3; ++st) {
            bool skrij = false;
            for (QTimeEdit* t : redovi[st]) {
                // Visibility is set in both directions because the editors are reused for the next
                // unit: one hidden for the last unit must come back when it now has a time.
                t->setVisible(!ponoc(t));
                // One midnight in the row is enough to hide the day's caption, while the other
                // times of that row stay visible.
                skrij = skrij || ponoc(t);
            }
            fis.natpisi[st][i]->setVisible(!skrij);
        }
    }
}

// Gives the user the registered hours as the starting point for the new ones. It also runs after a
// failed fetch and then copies whatever the registered set holds, which is midnight after a reset.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::InicijalnoNovoRadnoVrijemeSaRadnimVremenom() {
    novo.rbRedovno->setChecked(fis.rbRedovno->isChecked());
    novo.memoNapomena->setPlainText(fis.memoNapomena->toPlainText().trimmed());
    // The call that passes true makes the choice. Qt does not let the checked button of an
    // exclusive group be unchecked directly, so the calls that pass false cannot leave the group
    // empty.
    novo.rbJednokratno->setChecked(fis.rbJednokratno->isChecked());
    novo.rbDvokratno->setChecked(fis.rbDvokratno->isChecked());
    novo.rbParniNeparni->setChecked(fis.rbParniNeparni->isChecked());
    novo.rbPoDogovoru->setChecked(fis.rbPoDogovoru->isChecked());
    novo.rbIznimke->setChecked(fis.rbIznimke->isChecked());
    const std::vector<QTimeEdit*> iz = fis.svaVremena();
    const std::vector<QTimeEdit*> u = novo.svaVremena();
    // Works by equal index, because svaVremena lists the editors of both sets in the same order.
    for (size_t i = 0; i < iz.size(); ++i)
        u[i]->setTime(iz[i]->time());
    // Asks isHidden and not isVisible, since a widget on a tab that is not in front is never
    // visible even if it was not hidden itself.
    novo.pcDani->setVisible(!fis.pnlDani->isHidden());
    for (int d = 0; d < kBrojDana; ++d) {
        const size_t i = size_t(d);
        // A day is ticked when at least one of its times differs from midnight: 7:00 to 15:00
        // ticks it, 0:00 to 0:00 does not.
        const auto neka = [](const auto& niz) {
            return std::any_of(niz.begin(), niz.end(), [](const QTimeEdit* t) { return !ponoc(t); });
        };
        if (neka(fis.jk[i]))
            novo.kvacice[0][i]->setChecked(true);
        if (neka(fis.dk[i]))
            novo.kvacice[1][i]->setChecked(true);
        if (neka(fis.pn[i]))
            novo.kvacice[2][i]->setChecked(true);
    }
    // Comes last because it reads the radio buttons copied above and settles which page of the new
    // set is shown.
    NovoRadnoVrijemKontrolaStranica();
}

// Stores the registered hours as confirmed, once per unit. A confirmation time already in the
// database ends it with a message and nothing is written.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::btnPotvrdiRadnoVrijemeClick() {
    const QString pj = PoslovnaJedinicaID();
    // Read from the database and not from the open unit query, whose rows were loaded earlier and
    // do not contain this column. An empty unit is passed as null and matches no row.
    const QVariant potvrda = JednaVrijednost(
        veza_,
        "SELECT FisDatumVrijemePrijaveNovogRadnogVremena FROM FakturiranjePoslovneJedinice WHERE ID = :ID",
        {{"ID", pj.isEmpty() ? QVariant() : QVariant(pj)}});
    const QString tekst = potvrda.isNull() || !potvrda.isValid()
                              ? QString()
                              : potvrda.toDateTime().toString(QStringLiteral("d.M.yyyy. H:mm:ss")).trimmed();
    if (!tekst.isEmpty()) {
        framework::ShowMessage(u8("Radno vrijeme je potvrđeno ") + tekst + ". ");
        return;
    }
    if (pj.trimmed().isEmpty())
        return;
    // The shown hours are stored with the summary of the new set, and the unit marked.
    const QString sazetak = getFisRadnoVrijeme(NoviSkup());
    // The hours and the mark on the unit belong together, so both are written before the one
    // commit; the message follows only after it.
    Transakcija t(veza_);
    UpisiRadnoVrijeme(veza_, ro_, oib_, pj, PrikazaniSkup(), sazetak);
    OznaciPotvrduJedinice(veza_, pj, sazetak);
    t.Potvrdi();
    framework::ShowMessage(u8("Radno vrijeme je potvrđeno."));
}

// Submits the new set for the current unit. The fiscal mark is taken from the field on the first
// page, which prikaziJedinicu keeps in step with the unit query.
void TfrmFiskalnaPromjenaRadnogVremenaNovo::PrijavaNovogRadnogVremena() {
    radnovrijeme::KopirajXMLuClipboard = kopirajXml2_;
    PrijaviNovoRadnoVrijeme(kwf_, veza_, ro_, oib_, PoslovnaJedinicaID(),
                            poljaJedinice.value("FiskalnaOznakaPJ")->text().trimmed(), NoviSkup());
}

} // namespace fiskalmodul
