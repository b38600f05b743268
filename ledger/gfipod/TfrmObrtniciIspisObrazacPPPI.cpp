/*
 * Fills, sums and prints the craftsman's overview of receipts and expenses for a range of dates
 * and a chosen book. The first showing proposes the dates, the taxpayer and the books; after that
 * the tekAOP edits carry the amounts as text between the fill, the sums and the print. Each of
 * those steps works on a copy taken by Iznosi or newly filled, and PostaviIznose puts it back. The
 * combo box and knjige_ run in parallel, so an index in one is an index in the other.
 */
#include "ledger/gfipod/TfrmObrtniciIspisObrazacPPPI.h"

#include "framework/Cursor.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/gfipod/ObrazacPomocno.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace ledger::gfipod {

namespace {

// A missing connection ends in an exception here instead of a null dereference at the caller.
// FormShow makes its first call outside its try block, so there the error is not swallowed with
// the failed readings.
ado::TADOConnection& vezaPPPI() {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the P-PPI form needs the program's connection");
    return *c;
}

} // namespace

TfrmObrtniciIspisObrazacPPPI::TfrmObrtniciIspisObrazacPPPI(QWidget* owner) : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmObrtniciIspisObrazacPPPI"));
    SetCaption(QStringLiteral("Obrtnici - Obrazac P-PPI"));
    auto* lo = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Each edit is entered in editi_ under its object name, which is how Edit finds it later. The
    // name is copied into a QString, so callers may pass the data of a temporary byte array.
    const auto edit = [&](const char* ime) {
        auto* e = new framework::TKWEdit;
        e->setObjectName(QString::fromLatin1(ime));
        editi_.insert(e->objectName(), e);
        return e;
    };
    edtImePrezime = edit("edtImePrezime");
    edtAdresaPrebivalista = edit("edtAdresaPrebivalista");
    edtOIB = edit("edtOIB");
    g->addWidget(new QLabel(QStringLiteral("Ime i prezime:")), 0, 0);
    g->addWidget(edtImePrezime, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Adresa prebivališta:")), 1, 0);
    g->addWidget(edtAdresaPrebivalista, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("OIB:")), 2, 0);
    g->addWidget(edtOIB, 2, 1);
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit;
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    auto* razdoblje = new QHBoxLayout;
    razdoblje->addWidget(new QLabel(QStringLiteral("Od datuma:")));
    razdoblje->addWidget(dtpOdDatuma);
    razdoblje->addWidget(new QLabel(QStringLiteral("Do datuma:")));
    razdoblje->addWidget(dtpDoDatuma);
    razdoblje->addWidget(new QLabel(QStringLiteral("Knjiga:")));
    cbKnjiga = new QComboBox;
    cbKnjiga->setObjectName(QStringLiteral("cbKnjiga"));
    razdoblje->addWidget(cbKnjiga, 1);
    btnUcitaj = Gumb("btnUcitaj", "&Popuni obrazac");
    razdoblje->addWidget(btnUcitaj);
    g->addLayout(razdoblje, 3, 0, 1, 4);
    labVerzijaObrasca = new QLabel(pppi::kVerzijaPPPI);
    labVerzijaObrasca->setObjectName(QStringLiteral("labVerzijaObrasca"));
    g->addWidget(labVerzijaObrasca, 0, 4);
    lo->addLayout(g);
    auto* sadrzaj = new QWidget;
    auto* v = new QVBoxLayout(sadrzaj);
    v->setSpacing(0);
    for (int n = 1; n <= pppi::kBrojPozicija; ++n) {
        // Headings stand before rows 1, 8 and 18, which makes the groups 1 to 7, 8 to 17 and 18 to
        // 25.
        if (n == 1 || n == 8 || n == 18) {
            auto* s =
                new QLabel(n == 1   ? QStringLiteral("II. PRIMICI")
                           : n == 8 ? QStringLiteral("III. IZDACI")
                                    : QStringLiteral("V. DODATAK PREGLEDU POSLOVNIH PRIMITAKA I IZDATAKA"));
            s->setStyleSheet(QStringLiteral("font-weight: bold; background: #d0d0d0; padding: 4px"));
            v->addWidget(s);
        }
        const QString o = Oznaka(n);
        auto* red = new QWidget;
        red->setObjectName("Panel" + o);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(8, 1, 8, 1);
        QLineEdit* rac = edit(("racAOP" + o).toLatin1().constData());
        rac->setText(pppi::RedniBroj(n));
        rac->setEnabled(false);
        rac->setFixedWidth(45);
        l->addWidget(rac);
        auto* lab = new QLabel(pppi::OpisPozicije(n));
        lab->setObjectName("labAOP" + o);
        lab->setWordWrap(true);
        if (pppi::JeZbroj(n))
            lab->setStyleSheet(QStringLiteral("font-weight: bold"));
        l->addWidget(lab, 1);
        QLineEdit* ozn = edit(("oznAOP" + o).toLatin1().constData());
        ozn->setText(o);
        ozn->setEnabled(false);
        // The position's code is kept in a hidden edit, reachable by name but taking no room in
        // the row.
        ozn->setVisible(false);
        l->addWidget(ozn);
        QLineEdit* tek = edit(("tekAOP" + o).toLatin1().constData());
        tek->setFixedWidth(140);
        tek->setAlignment(Qt::AlignRight);
        // Sums are disabled because DajZbrojeve overwrites them; the other amounts can be
        // corrected by hand.
        tek->setEnabled(!pppi::JeZbroj(n));
        l->addWidget(tek);
        v->addWidget(red);
    }
    auto* nadnevak = new QHBoxLayout;
    nadnevak->addWidget(new QLabel(QStringLiteral("Nadnevak:")));
    edtNadnevak = edit("edtNadnevak");
    edtNadnevak->setFixedWidth(100);
    nadnevak->addWidget(edtNadnevak);
    nadnevak->addStretch(1);
    v->addLayout(nadnevak);
    v->addStretch(1);
    auto* sa = new QScrollArea;
    sa->setObjectName(QStringLiteral("ScrollBox1"));
    sa->setWidgetResizable(true);
    sa->setWidget(sadrzaj);
    lo->addWidget(sa, 1);
    auto* dno = new QHBoxLayout;
    btnUcitaj1 = Gumb("btnUcitaj1", "&Popuni obrazac");
    btnPreracunaj = Gumb("btnPreracunaj", "&Izračunaj sume");
    btnPrikazi = Gumb("btnPrikazi", "&Prikaži");
    btnZatvori = Gumb("btnZatvori", "&Zatvori");
    dno->addWidget(btnUcitaj1);
    dno->addStretch(1);
    dno->addWidget(btnPreracunaj);
    dno->addStretch(1);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    lo->addLayout(dno);
    framework::On(btnUcitaj, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnUcitaj1, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnPreracunaj, &QPushButton::clicked, this, [this] { btnPreracunajClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmObrtniciIspisObrazacPPPI::FormShow() {
    TfrmInheritForm::FormShow();
    // The proposals are made once, so showing the form again keeps the dates, book and taxpayer's
    // data the user has changed.
    if (prikazano_)
        return;
    prikazano_ = true;
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(vezaPPPI(), Obrtnici());
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(p.KnjizenjeOdDatuma);
    // Today is proposed only within the posting period, both ends included. For a period from
    // 01.01.2022 to 31.12.2022, 10.05.2022 gives itself, while 15.03.2023 gives 31.12.2022.
    dtpDoDatuma->SetDate(danas < p.KnjizenjeOdDatuma || danas > p.KnjizenjeDoDatuma ? p.KnjizenjeDoDatuma
                                                                                    : danas);
    edtNadnevak->setText(DatumObrasca(danas));
    // What cannot be read leaves the edits and the book list empty.
    try {
        // The taxpayer is read and written first, so if only the books fail, his data stays on the
        // form and the list alone is empty. A field read as empty leaves its edit as it was.
        const pppi::Obveznik o = pppi::ProcitajObveznika(vezaPPPI(), framework::izvjestaj::reportEntityId());
        for (const auto& [e, v] :
             {std::pair{edtImePrezime, o.ime}, {edtAdresaPrebivalista, o.adresa}, {edtOIB, o.oib}})
            if (!v.isEmpty())
                e->setText(v);
        knjige_ = pppi::KnjigeKPI(vezaPPPI());
    } catch (const std::exception&) {
        knjige_.clear();
    }
    cbKnjiga->clear();
    for (const pppi::KnjigaKPI& k : knjige_)
        cbKnjiga->addItem(k.naziv);
    // The items were added in the order of knjige_, so the index found in the vector holds for the
    // combo box too.
    cbKnjiga->setCurrentIndex(pppi::OdabranaKnjiga(knjige_));
}

void TfrmObrtniciIspisObrazacPPPI::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Set after the base class has run, so this choice replaces the one it made.
    action = framework::caFree;
}

pppi::IznosiPPPI TfrmObrtniciIspisObrazacPPPI::Iznosi() const {
    // Counted from 1 like the positions; slot 0 is not filled here.
    pppi::IznosiPPPI i;
    for (int n = 1; n <= pppi::kBrojPozicija; ++n)
        i[size_t(n)] = Edit("tekAOP" + Oznaka(n))->text();
    return i;
}

void TfrmObrtniciIspisObrazacPPPI::PostaviIznose(const pppi::IznosiPPPI& i) {
    for (int n = 1; n <= pppi::kBrojPozicija; ++n)
        Edit("tekAOP" + Oznaka(n))->setText(i[size_t(n)]);
}

void TfrmObrtniciIspisObrazacPPPI::DajZbrojeve() {
    // The amounts go to the summing as they stand in the edits, with no separate check of typed
    // text before it as on the G-PR-IZ-NPF form.
    pppi::IznosiPPPI i = Iznosi();
    pppi::DajZbrojeve(i);
    PostaviIznose(i);
}

// Read from the settings at each call and not remembered, so an account entered in the settings
// dialog during a fill is seen by the next call. The id is cast to text and passed on as a string.
QString TfrmObrtniciIspisObrazacPPPI::kontoAmortizacije() const {
    return vezaPPPI()
        .ExecuteScalar("SELECT p.KontoAmortizacijeID::text FROM ObrtniciPostavke p WHERE p.UserID = " +
                       QString::number(framework::UidKorisnika(vezaPPPI())) + " LIMIT 1")
        .toString();
}

void TfrmObrtniciIspisObrazacPPPI::btnUcitajClick() {
    btnUcitaj->setEnabled(false);
    // The destructor brings back the cursor and the button on every way out, an exception from the
    // reading included.
    struct Vrati {
        QPushButton* gumb;
        ~Vrati() {
            framework::NormalCursor();
            gumb->setEnabled(true);
        }
    } vrati{btnUcitaj};
    // Only the tekAOP edits are blanked; the ordinals and the position codes stay. If the reading
    // fails later, the amounts remain empty.
    ObrisiPodatke();
    // The question comes only when there is no account. Answering no, or closing the settings
    // without choosing one, does not stop the fill, which then runs with an empty account.
    if (kontoAmortizacije().isEmpty() &&
        framework::AskedYes(
            QStringLiteral("Nije definiran konto amortizacije.\r\nŽelite ga sada definirati?"))) {
        // The settings open on the depreciation page, at its account.
        framework::FormArgs polje;
        polje.nazivNacina = QStringLiteral("Polje");
        polje.vrijednostNacina = QStringLiteral("KontoAmortizacijeID");
        // The pointer destroys the window at the end of this block, before the reading starts,
        // although the form was passed as its owner. If what was created is no dialog, nothing is
        // shown and the fill goes on.
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmObrtniciPostavke"), this, polje));
        if (auto* d = qobject_cast<QDialog*>(w.get())) {
            d->setWindowState(Qt::WindowNoState);
            framework::ShowModal(*d);
        }
    }
    // Set only now, so the question and the settings dialog are not shown under the hourglass.
    framework::HourglassCursor();
    pppi::UvjetiPunjenja u;
    u.radnaOrganizacijaID = framework::izvjestaj::reportEntityId();
    const int k = cbKnjiga->currentIndex();
    // An empty combo box has the index -1, which gives an empty book id instead of an access
    // outside knjige_.
    u.knjigaID = k >= 0 && k < int(knjige_.size()) ? knjige_[size_t(k)].id : QString();
    // Asked for again, because the settings dialog may have just stored it.
    u.kontoAmortizacijeID = kontoAmortizacije();
    u.od = dtpOdDatuma->Date().toDate();
    u.doDatuma = dtpDoDatuma->Date().toDate();
    pppi::IznosiPPPI i;
    pppi::PopuniIzKnjiga(vezaPPPI(), u, i);
    PostaviIznose(i);
}

void TfrmObrtniciIspisObrazacPPPI::btnPrikaziClick() {
    // Both refusals return before the sums are recalculated and the button disabled, so a rejected
    // period leaves the form untouched.
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    const QDate od = dtpOdDatuma->Date().toDate(), doDatuma = dtpDoDatuma->Date().toDate();
    if (!funkcije::RazdobljeUKunama(vezaPPPI(), QDateTime(od, QTime(0, 0)), QDateTime(doDatuma, QTime(0, 0))))
        return;
    // Brings the sums into line with amounts typed since the last calculation, as the report reads
    // the edits through Iznosi().
    DajZbrojeve();
    btnPrikazi->setEnabled(false);
    // Enables the button again when the method ends, also when writing the report throws.
    struct Omoguci {
        QPushButton* gumb;
        ~Omoguci() { gumb->setEnabled(true); }
    } omoguci{btnPrikazi};
    framework::izvjestaj::RepBegin(1, false);
    // The year printed is that of the closing date: 01.01.2022 to 31.12.2022 gives 2022. Name,
    // address, OIB and Nadnevak are taken from the edits, so corrections made by hand reach the
    // report.
    pppi::UpisiHtml({edtImePrezime->text(), edtAdresaPrebivalista->text(), edtOIB->text()}, doDatuma.year(),
                    Iznosi(), edtNadnevak->text());
    // Without a preview window there is nothing to set, so header, footer and margins are touched
    // only when RepEnd returns one.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
        pregled->FMarginTop = QStringLiteral("0.8");
        pregled->FMarginBottom = QStringLiteral("0.8");
    }
}

} // namespace ledger::gfipod
