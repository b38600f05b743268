/*
 * Builds and runs the common part of a non-profit statement form: the general data, the year with
 * its period mark, an empty scroll area for positions, and the fill, show and close buttons. Edits
 * are registered by name in editi_, and that name is also the key under which general data is
 * loaded and collected. The first showing sets the year, loads the data and then derives the
 * period mark, in that order. popuni and prikazi wrap the actual filling and writing, which the
 * caller passes in as functions, with the checks, button locking and preview setup.
 */
#include "ledger/gfipod/TfrmNeprofitniObrazac.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/gfipod/ObrazacGPRIZNPF.h"
#include "ledger/gfipod/ObrazacPomocno.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::gfipod {

TfrmNeprofitniObrazac::TfrmNeprofitniObrazac(QWidget* owner, int pomakGodine, bool referentna)
    : TfrmInheritForm(owner), referentna_(referentna), pomakGodine_(pomakGodine) {
    auto* lo = new QVBoxLayout(this);
    auto* podaci = new QGroupBox(QStringLiteral("Opći podaci"));
    auto* g = new QGridLayout(podaci);
    // The flag referentna changes only captions here; the names stay the same, so postaviPodatke
    // can fill either variant from the same keys.
    const std::pair<const char*, const char*> polja[] = {
        {"edtNaziv", "Naziv obveznika:"},
        {"edtAdresa", referentna ? "Ulica i kućni broj:" : "Adresa sjedišta:"},
        {"edtBrojPoste", "Poštanski broj:"},
        {"edtMjesto", "Mjesto:"},
        {"edtOIB", "OIB:"},
        {"edtMaticniBroj", "Matični broj:"},
        {"edtBrojRegistraNeprofitneOrganizacije", referentna ? "Broj računa (RNO):" : "RNO:"},
        {"edtZiroRacun", "Žiro-račun:"},
        {"edtSifraDjelatnosti", "Šifra djelatnosti:"},
        {"edtOznakaOpcine", "Šifra općine:"},
        {"edtOznakaZupanije", "Šifra županije:"},
        {"edtZakonskiPredstavnik", "Zakonski predstavnik:"},
        {"edtOsobaZaKontakt", "Osoba za kontakt:"},
        {"edtTelefonZaKontakt", "Telefon za kontakt:"},
        {"edtTelefax", "Telefax:"},
        {"edtEmail", "E-mail:"}};
    int k = 0;
    for (const auto& [ime, natpis] : polja) {
        // Two label and edit pairs share a row: k = 5 gives row 2, with the label in column 2 and
        // the edit in column 3.
        g->addWidget(new QLabel(QString::fromUtf8(natpis)), k / 2, (k % 2) * 2);
        g->addWidget(edit(QString::fromLatin1(ime)), k / 2, (k % 2) * 2 + 1);
        ++k;
    }
    // First free row, rounded up so a half-filled last row is not overwritten: 16 fields occupy
    // rows 0 to 7 and red becomes 8. The reference page puts its extra field there, which moves
    // the period row to 9.
    int red = (k + 1) / 2;
    if (referentna) {
        QLineEdit* vrsta = edit(QStringLiteral("edtVrstaPosla"));
        vrsta->setText(QStringLiteral("709"));
        vrsta->setReadOnly(true);
        g->addWidget(new QLabel(QStringLiteral("Vrsta posla:")), red, 0);
        g->addWidget(vrsta, red++, 1);
    }
    auto* razdoblje = new QHBoxLayout;
    razdoblje->addWidget(new QLabel(QStringLiteral("Godina:")));
    edtGodina = edit(QStringLiteral("edtGodina"));
    edtGodina->setMaxLength(4);
    edtGodina->setFixedWidth(60);
    razdoblje->addWidget(edtGodina);
    razdoblje->addWidget(new QLabel(QStringLiteral("Razdoblje:")));
    cbRazdoblje = new QComboBox;
    cbRazdoblje->setObjectName(QStringLiteral("cbRazdoblje"));
    // The first item added to an empty combo box changes its index. The signal is connected only
    // at the end of the constructor, because cbRazdobljeChange writes to edtAopRazdoblja, which
    // does not exist yet.
    cbRazdoblje->addItem(QStringLiteral("01.01. - 31.12."));
    razdoblje->addWidget(cbRazdoblje);
    razdoblje->addWidget(new QLabel(referentna ? QStringLiteral("Oznaka razdoblja:")
                                               : QStringLiteral("AOP oznaka razdoblja:")));
    edtAopRazdoblja = edit(QStringLiteral("edtAopRazdoblja"));
    edtAopRazdoblja->setReadOnly(true);
    edtAopRazdoblja->setFixedWidth(80);
    razdoblje->addWidget(edtAopRazdoblja);
    btnUcitaj = Gumb("btnUcitaj", "&Popuni obrazac");
    razdoblje->addWidget(btnUcitaj);
    razdoblje->addStretch(1);
    g->addLayout(razdoblje, red, 0, 1, 4);
    lo->addWidget(podaci);
    auto* sadrzaj = new QWidget;
    pozicije_ = new QVBoxLayout(sadrzaj);
    pozicije_->setSpacing(0);
    sbPozicije = new QScrollArea;
    sbPozicije->setObjectName(QStringLiteral("sbPozicije"));
    sbPozicije->setWidgetResizable(true);
    sbPozicije->setWidget(sadrzaj);
    lo->addWidget(sbPozicije, 1);
    dno_ = new QHBoxLayout;
    btnUcitaj1 = Gumb("btnUcitaj1", "&Popuni obrazac");
    btnPrikazi = Gumb("btnPrikazi", "&Prikaži");
    btnZatvori = Gumb("btnZatvori", "&Zatvori");
    dno_->addWidget(btnUcitaj1);
    dno_->addStretch(1);
    dno_->addWidget(btnPrikazi);
    dno_->addWidget(btnZatvori);
    lo->addLayout(dno_);
    framework::On(btnUcitaj, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnUcitaj1, &QPushButton::clicked, this, [this] { btnUcitajClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // editingFinished comes on Enter or loss of focus, not on each keystroke, so a half-typed year
    // does not start the handler.
    framework::On(edtGodina, &QLineEdit::editingFinished, this, [this] { edtGodinaExit(); });
    framework::On(cbRazdoblje, &QComboBox::currentIndexChanged, this, [this] { cbRazdobljeChange(); });
}

// The edit has no parent until a layout takes it, so the caller must place it. Names must be
// unique: a second edit under the same name would replace the first in editi_.
QLineEdit* TfrmNeprofitniObrazac::edit(const QString& ime) {
    auto* e = new framework::TKWEdit;
    e->setObjectName(ime);
    editi_.insert(ime, e);
    return e;
}

ado::TADOConnection& TfrmNeprofitniObrazac::Veza() const {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the non-profit statement needs the program's connection");
    return *c;
}

// Everything after the base call runs once, so showing the form again keeps what the user has
// typed.
void TfrmNeprofitniObrazac::FormShow() {
    TfrmInheritForm::FormShow();
    if (prikazano_)
        return;
    prikazano_ = true;
    edtGodina->setText(QString::number(QDate::currentDate().year() + pomakGodine_));
    postaviPodatke(npf::OpciPodaciNeprofitne(Veza(), framework::izvjestaj::reportEntityId()));
    // Called directly because setText does not emit editingFinished; the year must already be set,
    // since the mark is derived from it.
    cbRazdobljeChange();
    sbPozicije->verticalScrollBar()->setValue(0);
}

void TfrmNeprofitniObrazac::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Set after the base call so that this choice prevails. The form is freed on closing, so
    // pointers to it must not be used afterwards.
    action = framework::caFree;
}

void TfrmNeprofitniObrazac::cbRazdobljeChange() {
    auto godina = npf::GodinaRazdoblja(edtGodina->text());
    if (!godina) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina razdoblja!"));
        // The statement proposes this year again; the reference page leaves the text as typed.
        if (!referentna_)
            edtGodina->setText(QString::number(QDate::currentDate().year()));
        edtGodina->setFocus();
        // Gives the mark below a valid year even when the typed one was rejected. A year of 2010
        // yields "2010-12".
        godina = QDate::currentDate().year();
    }
    edtAopRazdoblja->setText(QString::number(*godina) + QStringLiteral("-12"));
}

// Collects texts keyed by edit name and leaves out names containing "AOP". The match is
// case-sensitive, so edtAopRazdoblja is still included.
OpciPodaci TfrmNeprofitniObrazac::Podaci() const {
    OpciPodaci p;
    for (auto it = editi_.cbegin(); it != editi_.cend(); ++it)
        if (!it.key().contains(QLatin1String("AOP")))
            p.insert(it.key(), it.value()->text());
    p.insert(QStringLiteral("cbRazdoblje"), cbRazdoblje->currentText());
    return p;
}

// Keys without an edit, such as cbRazdoblje from Podaci, are skipped, and edits without a key keep
// their text.
void TfrmNeprofitniObrazac::postaviPodatke(const OpciPodaci& p) {
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (QLineEdit* e = editi_.value(it.key()))
            e->setText(it.value());
}

// Empty or non-numeric text ends the call before punjenje runs, so the form's amounts stay as they
// were.
void TfrmNeprofitniObrazac::popuni(const std::function<void(int)>& punjenje) {
    bool ok = false;
    const int godina = edtGodina->text().trimmed().toInt(&ok);
    if (!ok) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina razdoblja!"));
        edtGodina->setFocus();
        return;
    }
    btnUcitaj->setEnabled(false);
    framework::HourglassCursor();
    // The destructor restores the cursor and the button on every way out, including an exception
    // from punjenje.
    struct Vrati {
        QPushButton* gumb;
        ~Vrati() {
            framework::NormalCursor();
            gumb->setEnabled(true);
        }
    } vrati{btnUcitaj};
    punjenje(godina);
}

// The warnings only inform: once the message is dismissed, the statement is written anyway. An
// empty string shows no message.
void TfrmNeprofitniObrazac::prikazi(const QString& upozorenja, const std::function<void()>& pisanje,
                                    bool margine) {
    if (!upozorenja.isEmpty())
        framework::ShowMessage(upozorenja);
    btnPrikazi->setEnabled(false);
    struct Omoguci {
        QPushButton* gumb;
        ~Omoguci() { gumb->setEnabled(true); }
    } omoguci{btnPrikazi};
    framework::izvjestaj::RepBegin(1, false);
    pisanje();
    // pisanje must run between RepBegin and RepEnd. The header, footer and margins are set on the
    // preview that RepEnd returns, and are skipped when it returns null.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
        if (margine) {
            pregled->FMarginTop = QStringLiteral("0.8");
            pregled->FMarginBottom = QStringLiteral("0.8");
        }
    }
}

} // namespace ledger::gfipod
