/*
 * Builds the VAT return form, fills it from the books and produces the return from what the fields
 * then show. The constructor creates the widgets and registers the amount fields by name in one
 * map, through which the fill, the checks, the totals and the output reach them. A fill goes from
 * the database into iznosi_, from there into field texts, and the totals are worked out from those
 * texts. Showing the return checks amounts, unplaced rows and entity first, then writes the XML,
 * then the HTML report, and last records the period. The form must be shown before it is used,
 * since FormShow sets the entity and loads its data.
 */
#include "tax/TfrmObrazacPDV.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"
#include "tax/HtmlObrascaPDV.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/MaticniPodaciPDV.h"
#include "tax/ObrazacPDVXml.h"
#include "tax/PredaniObrazacPDV.h"
#include "tax/RedoviObrascaPDV.h"
#include "tax/ZbrojeviPDV.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>
#include <stdexcept>

namespace tax {

namespace {

// Held as UTF-8 bytes, so both users, the fill and the display of the return, turn it into a
// QString with fromUtf8.
const char* const kPrijeVerzije = "Ovu verziju Obrasca PDV ne možete koristiti za periode prije 1.1.2015.\r\n"
                                  "Za prethodne periode koristite neku od prethodnih verzija obrasca.";

// Hands the same edit back, so it can wrap a new expression; ownership stays with the caller until
// a layout gives the edit a parent.
QLineEdit* samoCitanje(QLineEdit* e) {
    e->setReadOnly(true);
    return e;
}

QLabel* klikabilna(const QString& tekst) {
    auto* l = new QLabel("<u>" + tekst + "</u>");
    l->setStyleSheet(QStringLiteral("color: maroon"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A label that runs a handler when clicked.
class KlikLabela : public QObject {
public:
    // The label is the QObject parent, so the filter is deleted together with it. That is why
    // izgradiPodnozje can create these objects and keep no pointer to them.
    KlikLabela(QLabel* l, std::function<void()> f) : QObject(l), f_(std::move(f)) {
        l->installEventFilter(this);
    }
    // Acts on the release of any mouse button, and runs the handler inside Guard like the button
    // slots do. Returning false lets the label go on to handle the event itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            framework::Guard(f_);
        return false;
    }

private:
    std::function<void()> f_;
};

// The purchases and sales of line VI.1 are never negative (the schema holds them so).
bool smijeBitiNegativan(const QString& kontrola) {
    // Goes by the prefix of the field name: a name that starts with edt61 gives false, while
    // edt500 gives true. A new field whose name begins with edt61 would fall under the rule as
    // well.
    return !kontrola.startsWith(QLatin1String("edt61"));
}

} // namespace

// Only stores the module and form names and builds the widgets. Nothing is read from the database
// here; the texts that depend on the entity or on the layout version wait for FormShow.
TfrmObrazacPDV::TfrmObrazacPDV(QWidget* owner, const QString& modul, const QString& obrazac)
    : TfrmInheritForm(owner), FModul(modul), FObrazac(obrazac) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacPDV"));
    izgradi();
}

// Adds nothing at this level. FormirajXmlDatoteku passes it to XmlObrascaPDV as a callback, which
// is the place for elements that belong to one layout of the return.
void TfrmObrazacPDV::UpisiElementeIzgleda(XmlRedovi&, const SadrzajObrascaPDV&) const {}

// QMap::value gives a null pointer for an unknown name, and that is turned into an exception here.
// A misspelt field name therefore stops the operation instead of leaving an amount out of the
// return unnoticed.
framework::TKWEdit* TfrmObrazacPDV::Polje(const QString& kontrola) const {
    framework::TKWEdit* e = polja_.value(kontrola);
    if (!e)
        throw std::out_of_range("the VAT return has no edit " + kontrola.toStdString());
    return e;
}

// Code that writes amounts should come through here and not call setText alone. The text is also
// remembered as the last accepted one, which edt101osnExit puts back after a wrong entry; without
// that step an old amount could return over a freshly filled one.
void TfrmObrazacPDV::postaviTekst(const QString& kontrola, const QString& tekst) {
    Polje(kontrola)->setText(tekst);
    prihvaceno_[kontrola] = tekst;
}

// Asks for the connection at each call and keeps no copy. A missing connection is a programming
// error here, so it throws and the callers can use the reference without a test.
ado::TADOConnection& TfrmObrazacPDV::Veza() const {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the VAT return needs the program's connection");
    return *c;
}

// The result chooses both the tables and the way of filling. For any other module it is empty, and
// then DohvatiIznoseIzBaze ends before reading amounts, while btnPrikaziClick skips the check for
// unplaced rows and the recording of the period.
QString TfrmObrazacPDV::prefiksTablice() const {
    if (FModul == QLatin1String("Financijsko knjigovodstvo"))
        return QStringLiteral("Financijsko");
    if (FModul == QLatin1String("Neprofitno knjigovodstvo"))
        return QStringLiteral("Neprofitno");
    if (FModul == QLatin1String("Knjigovodstvo obrtnika"))
        return QStringLiteral("Obrtnici");
    return {};
}

// Header, rows and footer share one scroll area, while the button panel is added to the outer
// layout and so stays visible however far the user scrolls. The slots go through Guard, which is
// where an exception or an Abort from a handler ends up.
void TfrmObrazacPDV::izgradi() {
    resize(1200, 900);
    auto* glavni = new QVBoxLayout(this);
    auto* podrucje = new QScrollArea(this);
    podrucje->setWidgetResizable(true);
    auto* sadrzaj = new QWidget;
    auto* v = new QVBoxLayout(sadrzaj);
    v->addWidget(izgradiZaglavlje());
    v->addWidget(izgradiRetke());
    v->addWidget(izgradiPodnozje());
    podrucje->setWidget(sadrzaj);
    glavni->addWidget(podrucje, 1);

    auto* pnlDolje = new QWidget(this);
    pnlDolje->setObjectName(QStringLiteral("pnlDolje"));
    auto* dolje = new QHBoxLayout(pnlDolje);
    btnPomoc = new QPushButton(QStringLiteral("Po&moć"));
    btnPopuniObrazac = new QPushButton(QStringLiteral("&Popuni obrazac"));
    btnPreracunaj = new QPushButton(QStringLiteral("&Izračunaj sume"));
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    dolje->addWidget(btnPomoc);
    dolje->addStretch();
    for (QPushButton* b : {btnPopuniObrazac, btnPreracunaj, btnPrikazi, btnZatvori})
        dolje->addWidget(b);
    glavni->addWidget(pnlDolje);

    connect(btnPomoc, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnPomocClick(); }); });
    connect(btnPopuniObrazac, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPopuniObrazacClick(); }); });
    connect(btnPreracunaj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPreracunajClick(); }); });
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* TfrmObrazacPDV::izgradiZaglavlje() {
    auto* pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnlZaglavlje"));
    auto* g = new QGridLayout(pnl);
    // The taxpayer, representative and tax office fields are made read-only, because their texts
    // come from DohvatiMaticnePodatke and not from typing.
    const auto edit = [](const char* ime) {
        auto* e = samoCitanje(new QLineEdit);
        e->setObjectName(QLatin1String(ime));
        return e;
    };
    edtPorObveznik_Naziv = edit("edtPorObveznik_Naziv");
    edtPorObveznik_Mjesto = edit("edtPorObveznik_Mjesto");
    edtPorObveznik_Ulica = edit("edtPorObveznik_Ulica");
    edtPorObveznik_KucniBroj = edit("edtPorObveznik_KucniBroj");
    edtPorObveznik_OIB = edit("edtPorObveznik_OIB");
    edtPorZastupnik_Naziv = edit("edtPorZastupnik_Naziv");
    edtPorZastupnik_Mjesto = edit("edtPorZastupnik_Mjesto");
    edtPorZastupnik_Ulica = edit("edtPorZastupnik_Ulica");
    edtPorZastupnik_KucniBroj = edit("edtPorZastupnik_KucniBroj");
    edtPorZastupnik_OIB = edit("edtPorZastupnik_OIB");
    edtPorIspostavaNaziv = edit("edtPorIspostavaNaziv");
    edtPorIspostavaBroj = edit("edtPorIspostavaBroj");

    labNazivObrasca = new QLabel(QStringLiteral("Obrazac PDV"));
    labNazivObrasca->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    Label1 = new QLabel;
    auto* naslov = new QHBoxLayout;
    naslov->addWidget(labNazivObrasca);
    naslov->addWidget(Label1);
    naslov->addStretch();
    g->addLayout(naslov, 0, 0, 1, 6);

    // Uses two grid columns, c for the captions and c + 1 for the edits, with the title in row 1
    // and five lines in rows 2 to 6. So c = 2 fills columns 2 and 3, which leaves 4 and 5 for the
    // tax office and row 7 for the period.
    const auto stupac = [&](int c, const char* natpis, QLineEdit* naziv, QLineEdit* mjesto, QLineEdit* ulica,
                            QLineEdit* broj, QLineEdit* oib) {
        auto* l = new QLabel(QString::fromUtf8(natpis));
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        g->addWidget(l, 1, c, 1, 2);
        const std::pair<const char*, QLineEdit*> redovi[] = {
            {"Naziv:", naziv}, {"Mjesto:", mjesto}, {"Ulica:", ulica}, {"Kućni br.:", broj}, {"OIB:", oib}};
        int r = 2;
        for (const auto& [t, e] : redovi) {
            g->addWidget(new QLabel(QString::fromUtf8(t)), r, c);
            g->addWidget(e, r++, c + 1);
        }
    };
    stupac(0, "POREZNI OBVEZNIK", edtPorObveznik_Naziv, edtPorObveznik_Mjesto, edtPorObveznik_Ulica,
           edtPorObveznik_KucniBroj, edtPorObveznik_OIB);
    stupac(2, "POREZNI ZASTUPNIK", edtPorZastupnik_Naziv, edtPorZastupnik_Mjesto, edtPorZastupnik_Ulica,
           edtPorZastupnik_KucniBroj, edtPorZastupnik_OIB);
    auto* ispostava = new QLabel(QStringLiteral("NADLEŽNA ISPOSTAVA POREZNE UPRAVE"));
    ispostava->setStyleSheet(QStringLiteral("font-weight: bold"));
    g->addWidget(ispostava, 1, 4, 1, 2);
    g->addWidget(edtPorIspostavaNaziv, 2, 4, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("broj")), 3, 4);
    g->addWidget(edtPorIspostavaBroj, 3, 5);

    dtpDatumOd = new framework::TKWDateEdit;
    dtpDatumOd->setObjectName(QStringLiteral("dtpDatumOd"));
    dtpDatumDo = new framework::TKWDateEdit;
    dtpDatumDo->setObjectName(QStringLiteral("dtpDatumDo"));
    auto* razdoblje = new QHBoxLayout;
    razdoblje->addWidget(
        new QLabel(QStringLiteral("<b>PRIJAVA POREZA NA DODANU VRIJEDNOST ZA RAZDOBLJE</b>  od")));
    razdoblje->addWidget(dtpDatumOd);
    razdoblje->addWidget(new QLabel(QStringLiteral("do")));
    razdoblje->addWidget(dtpDatumDo);
    razdoblje->addStretch();
    g->addLayout(razdoblje, 7, 0, 1, 6);
    // Only the end date has this handler, since the end date decides whether the return is worked
    // out by payments received. QLineEdit sends editingFinished on Enter as well as on loss of
    // focus.
    connect(dtpDatumDo, &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { dtpDatumDoExit(); }); });
    return pnl;
}

// Turns the table of rows into grid lines: description in column 0, the read-only base field in
// column 1, the base in column 2 and the VAT in column 3. The kind of a row decides which of these
// fields it has and which can be typed in.
QWidget* TfrmObrazacPDV::izgradiRetke() {
    auto* pnl = new QWidget;
    auto* g = new QGridLayout(pnl);
    g->setColumnStretch(0, 1);
    auto* opis = new QLabel(QStringLiteral("<b>OPIS</b>"));
    g->addWidget(opis, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("<b>POREZNA OSNOVICA</b><br>(u eurima i centima)")), 0, 2,
                 Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("<b>IZNOS PDV-a</b><br>(u eurima i centima)")), 0, 3,
                 Qt::AlignCenter);
    const QString prazno = QStringLiteral("X  X  X  X  X");
    const std::vector<QString>& unosna = UnosnaPoljaIznosa();
    const std::vector<QString>& odjeljakVI = PoljaOdjeljkaVI();
    // Creates an amount field and enters it in polja_, without which Polje could not find it. The
    // two name lists, not the citanje flag, decide on the signals: entry fields report each change
    // and are checked on exit, section VI fields are only checked on exit, and the others get
    // neither.
    const auto novo = [&](const QString& ime, bool citanje) {
        auto* e = new framework::TKWEdit;
        e->setObjectName(ime);
        e->SetAlignment(Qt::AlignRight);
        e->setReadOnly(citanje);
        if (citanje)
            e->setStyleSheet(QStringLiteral("background: #e8e8e8"));
        e->setMinimumWidth(130);
        polja_.insert(ime, e);
        const bool unos = std::find(unosna.begin(), unosna.end(), ime) != unosna.end();
        const bool vi = std::find(odjeljakVI.begin(), odjeljakVI.end(), ime) != odjeljakVI.end();
        // textChanged also fires when the program calls setText, unlike textEdited. That is why
        // edt101osnChange needs the upisIzBaze flag to tell a fill from typing.
        if (unos)
            connect(e, &QLineEdit::textChanged, this, [this] { edt101osnChange(); });
        if (unos || vi)
            connect(e, &QLineEdit::editingFinished, this,
                    [this, ime] { framework::Guard([this, ime] { edt101osnExit(ime); }); });
        return e;
    };
    int r = 1;
    for (const RedObrascaPDV& red : RedoviObrascaPDV()) {
        auto* l = new QLabel(red.tekst);
        l->setObjectName(red.labela());
        l->setWordWrap(true);
        if (red.vrsta == VrstaRetka::Ukupno || red.vrsta == VrstaRetka::Naslov)
            l->setStyleSheet(QStringLiteral("font-weight: bold"));
        else
            l->setContentsMargins(16, 0, 0, 0);
        const bool ukupno = red.vrsta == VrstaRetka::Ukupno;
        switch (red.vrsta) {
        case VrstaRetka::Ukupno:
            // These codes are totals that lack one of the amounts: 400 has only VAT, 000 and 100
            // only a base, and 610 a single value. The last branch gives the remaining totals all
            // three fields.
            if (red.kod == QLatin1String("400")) {
                g->addWidget(new QLabel(prazno), r, 2, Qt::AlignCenter);
                g->addWidget(novo(red.pdv(), true), r, 3);
            } else if (red.kod == QLatin1String("000") || red.kod == QLatin1String("100")) {
                g->addWidget(novo(red.osn(), true), r, 2);
                g->addWidget(new QLabel(prazno), r, 3, Qt::AlignCenter);
            } else if (red.kod == QLatin1String("610")) {
                g->addWidget(novo(red.vrijednost(), true), r, 2);
            } else {
                g->addWidget(novo(red.osnDisable(), true), r, 1);
                g->addWidget(novo(red.osn(), true), r, 2);
                g->addWidget(novo(red.pdv(), true), r, 3);
            }
            break;
        case VrstaRetka::Odjeljak1:
            g->addWidget(novo(red.osn(), false), r, 2);
            g->addWidget(new QLabel(prazno), r, 3, Qt::AlignCenter);
            break;
        case VrstaRetka::Transakcija:
            g->addWidget(novo(red.osnDisable(), true), r, 1);
            // In this branch ukupno is false, so base and VAT are open to typing and only the
            // field in column 1 is read-only.
            g->addWidget(novo(red.osn(), ukupno), r, 2);
            g->addWidget(novo(red.pdv(), ukupno), r, 3);
            break;
        case VrstaRetka::SamoPorez:
            g->addWidget(new QLabel(prazno), r, 2, Qt::AlignCenter);
            g->addWidget(novo(red.pdv(), false), r, 3);
            break;
        case VrstaRetka::Ostalo:
            g->addWidget(novo(red.vrijednost(), false), r, 2);
            break;
        case VrstaRetka::Naslov:
            break;
        case VrstaRetka::Oznaka:
            // The check box is created only for a row of this kind, and the fill, the checks and
            // Sadrzaj use cb660 without a null test. The row table must therefore keep such a row.
            cb660 = new QCheckBox;
            cb660->setObjectName(QStringLiteral("cb660"));
            g->addWidget(cb660, r, 2);
            // Uses clicked and not toggled, because setChecked does not send clicked. Only the
            // user's own click brings up the question whether to fill the form.
            connect(cb660, &QCheckBox::clicked, this, [this] { framework::Guard([this] { cb660Click(); }); });
            break;
        }
        // The description is placed after the switch, and r moves on here once for each table row.
        // A heading, which adds no field, thus still takes a line of its own.
        g->addWidget(l, r++, 0);
    }
    return pnl;
}

QWidget* TfrmObrazacPDV::izgradiPodnozje() {
    auto* pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnlPodnozje"));
    auto* g = new QGridLayout(pnl);
    // The two pointers come in by reference to pointer, so the lambda sets the form's members
    // while it builds each pair of fields.
    const auto par = [&](int c, const char* natpis, QLineEdit*& oznaka, QLineEdit*& iznos) {
        oznaka = new QLineEdit;
        oznaka->setMaximumWidth(30);
        iznos = new QLineEdit;
        // The object name is built from the first word of the caption, so "Ustup povrata" gives
        // edtUstupIznos. IznosPodnozjaExit uses this name as its key in prihvaceno_, so the first
        // words must differ from each other and the names must not match a field in polja_.
        iznos->setObjectName(QStringLiteral("edt%1Iznos").arg(QString::fromUtf8(natpis).section(' ', 0, 0)));
        iznos->setAlignment(Qt::AlignRight);
        QLineEdit* e = iznos;
        connect(e, &QLineEdit::editingFinished, this,
                [this, e] { framework::Guard([this, e] { IznosPodnozjaExit(e); }); });
        auto* h = new QHBoxLayout;
        h->addWidget(oznaka);
        h->addWidget(iznos);
        h->addWidget(new QLabel(QStringLiteral("eura")));
        g->addLayout(h, 0, c);
        g->addWidget(new QLabel(QString::fromUtf8(natpis)), 1, c, Qt::AlignCenter);
    };
    par(0, "Povrat", edtPovratOznaka, edtPovratIznos);
    par(1, "Predujam", edtPredujamOznaka, edtPredujamIznos);
    par(2, "Ustup povrata", edtUstupOznaka, edtUstupIznos);
    edtKontakt_Ime = new QLineEdit;
    edtKontakt_Prezime = new QLineEdit;
    edtKontakt_Telefon = new QLineEdit;
    edtKontakt_Email = new QLineEdit;
    QLabel* labObracunSastavio = klikabilna(QStringLiteral("Obračun sastavio:"));
    QLabel* labKontaktTelefon = klikabilna(QStringLiteral("Kontakt telefon:"));
    QLabel* labKontaktEmail = klikabilna(QStringLiteral("Kontakt e-mail:"));
    new KlikLabela(labObracunSastavio, [this] { labObracunSastavioClick(); });
    new KlikLabela(labKontaktTelefon, [this] { labKontaktTelefonClick(); });
    new KlikLabela(labKontaktEmail, [this] { labKontaktEmailClick(); });
    g->addWidget(labObracunSastavio, 2, 0);
    auto* ime = new QHBoxLayout;
    ime->addWidget(new QLabel(QStringLiteral("- Ime:")));
    ime->addWidget(edtKontakt_Ime);
    ime->addWidget(new QLabel(QStringLiteral("- Prezime:")));
    ime->addWidget(edtKontakt_Prezime);
    g->addLayout(ime, 2, 1, 1, 2);
    g->addWidget(labKontaktTelefon, 3, 0);
    g->addWidget(edtKontakt_Telefon, 3, 1);
    g->addWidget(labKontaktEmail, 4, 0);
    g->addWidget(edtKontakt_Email, 4, 1);

    gbEPorezna = new QGroupBox(QStringLiteral("e-Porezna"));
    gbEPorezna->setObjectName(QStringLiteral("gbEPorezna"));
    auto* e = new QVBoxLayout(gbEPorezna);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    cbFormirajXmlDatoteku->setChecked(true);
    e->addWidget(cbFormirajXmlDatoteku);
    pnlDatoteka = new QWidget;
    auto* d = new QHBoxLayout(pnlDatoteka);
    // A starting value only; DohvatiMaticnePodatke replaces it with a name made from the form name
    // and the entity's suffix.
    edtDatotekaNaziv = new QLineEdit(QStringLiteral("ObrazacPDV"));
    edtDatotekaEXT = new QLineEdit(QStringLiteral("xml"));
    edtDatotekaEXT->setMaxLength(3);
    edtDatotekaEXT->setEnabled(false);
    edtDatotekaEXT->setMaximumWidth(50);
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"));
    // Stays off until FormirajXmlDatoteku has saved a file, as there is nothing to copy before
    // that.
    btnKopirajDatoteku->setEnabled(false);
    d->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    d->addWidget(edtDatotekaNaziv);
    d->addWidget(new QLabel(QStringLiteral(" . ")));
    d->addWidget(edtDatotekaEXT);
    d->addWidget(btnKopirajDatoteku);
    e->addWidget(pnlDatoteka);
    g->addWidget(gbEPorezna, 5, 0, 1, 3);
    connect(cbFormirajXmlDatoteku, &QCheckBox::clicked, this,
            [this] { framework::Guard([this] { cbFormirajXmlDatotekuClick(); }); });
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajDatotekuClick(); }); });
    return pnl;
}

// The order matters: DohvatiMaticnePodatke reads the entity ID stored just before it. That ID is
// also what ProvjeriSubjekt later compares with the entity chosen at that moment.
void TfrmObrazacPDV::FormShow() {
    TfrmInheritForm::FormShow();
    verzija_ = VerzijaIzgleda();
    radnaOrganizacijaID_ = framework::izvjestaj::reportEntityId();
    SetCaption(FModul + " - Obrazac " + FObrazac + " (" + verzija_ + ")");
    labNazivObrasca->setText("Obrazac " + FObrazac);
    Label1->setText("[" + verzija_ + "]");
    DohvatiMaticnePodatke();
}

// Returns true only if the chosen entity is still the one the form was loaded for. On a change it
// takes over the new ID and reloads the header and period, yet still returns false, so the user
// has to look at the form and press the button again.
bool TfrmObrazacPDV::ProvjeriSubjekt() {
    const QString trenutni = framework::izvjestaj::reportEntityId();
    if (QUuid::fromString(trenutni.trimmed()).isNull()) {
        framework::ShowMessage(QStringLiteral("Obrazac PDV nije formiran: nije izabran poslovni subjekt."));
        return false;
    }
    // Compared as QUuid values and not as texts, so a difference in letter case, braces or outer
    // spaces does not count as another entity.
    if (QUuid::fromString(trenutni.trimmed()) == QUuid::fromString(radnaOrganizacijaID_.trimmed()))
        return true;
    // Another entity was chosen since the form was shown: the return is filled with its data
    // before anything is produced for it.
    radnaOrganizacijaID_ = trenutni;
    DohvatiMaticnePodatke();
    framework::ShowMessage(QStringLiteral("U međuvremenu je izabran drugi poslovni subjekt. Obrazac je "
                                          "popunjen njegovim podacima: provjerite razdoblje i iznose pa "
                                          "ponovo pritisnite \"Prikaži\"."));
    return false;
}

void TfrmObrazacPDV::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Set after the base class has run, so that its choice of action does not replace this one.
    action = framework::caFree;
}

// Sets the period to the whole previous month and loads the entity's master data. Since it also
// overwrites the dates, the contact fields and the file name, a second run by ProvjeriSubjekt
// discards what the user had changed in them.
void TfrmObrazacPDV::DohvatiMaticnePodatke() {
    const QDate danas = QDate::currentDate();
    QDate od;
    // January has no earlier month in its own year. On 15 January 2025 the start is therefore 1
    // December 2024; on 15 March 2025 the other branch gives 1 February 2025.
    if (danas.month() == 1)
        od = QDate(danas.year() - 1, 12, 1);
    else
        od = QDate(danas.year(), danas.month() - 1, 1);
    // One month on and one day back gives the last day for any month length: 1 February 2024
    // becomes 1 March and then 29 February.
    const QDate do_ = od.addMonths(1).addDays(-1);
    dtpDatumOd->SetDate(od);
    dtpDatumDo->SetDate(do_);
    funkcije::RazdobljeUKunama(Veza(), QDateTime(od, QTime()), QDateTime(do_, QTime()));

    const MaticniPodaciPDV p = DohvatiMaticnePodatkePDV(Veza(), radnaOrganizacijaID_);
    edtPorIspostavaBroj->setText(p.ispostavaBroj);
    edtPorIspostavaNaziv->setText(p.ispostavaNaziv);
    edtPorObveznik_Naziv->setText(p.naziv);
    edtPorObveznik_Mjesto->setText(p.mjesto);
    edtPorObveznik_Ulica->setText(p.adresaUlica);
    // Number and suffix are joined without a space, so "12" and "a" give "12a". The fallback text
    // is used only when both are blank.
    const QString broj = p.adresaBroj.trimmed() + p.adresaDodatak.trimmed();
    edtPorObveznik_KucniBroj->setText(broj.isEmpty() ? QStringLiteral("bb") : broj);
    edtPorObveznik_OIB->setText(p.oib);
    // The representative's fields are also written when p.vodiServis is false, then with empty
    // texts. Otherwise the details loaded for a previous entity would stay on the form after a
    // change of entity.
    edtPorZastupnik_Naziv->setText(p.vodiServis ? p.servisNaziv : QString());
    edtPorZastupnik_Mjesto->setText(p.vodiServis ? p.servisMjesto : QString());
    edtPorZastupnik_Ulica->setText(p.vodiServis ? p.servisUlica : QString());
    edtPorZastupnik_KucniBroj->setText(
        p.vodiServis ? (p.servisBroj.isEmpty() ? QStringLiteral("bb") : p.servisBroj) : QString());
    edtPorZastupnik_OIB->setText(p.vodiServis ? p.servisOIB : QString());
    edtKontakt_Ime->setText(p.kontaktIme);
    edtKontakt_Prezime->setText(p.kontaktPrezime);
    edtKontakt_Email->setText(p.kontaktEmail);
    edtKontakt_Telefon->setText(NormalizirajTelefon(p.kontaktTelefon));
    edtDatotekaNaziv->setText("Obrazac" + FObrazac + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    mapaXml_ = MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    datotekaXml_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    // Has to come after the dates are set, because it reads the end date back from the form.
    PodesiZaObracunPremaNaplacenimNaknadama();
}

// Sets the check box by the entity's setting on the last day of the period, so a setting that
// changes over time follows the period and not today's date. With an invalid end date the box is
// cleared and the database is not asked.
void TfrmObrazacPDV::PodesiZaObracunPremaNaplacenimNaknadama() {
    const QDate do_ = dtpDatumDo->Date().toDate();
    const QSignalBlocker blok(cb660);
    cb660->setChecked(do_.isValid() && funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                                           Veza(), radnaOrganizacijaID_, QDateTime(do_, QTime())));
}

// The check box is brought in line with the new date before the question is asked, since a fill
// that follows reads it to choose between booked and paid rows. A "yes" goes through the button's
// handler and so includes the bank statement check.
void TfrmObrazacPDV::dtpDatumDoExit() {
    PodesiZaObracunPremaNaplacenimNaknadama();
    if (framework::AskYesNo(QStringLiteral("Želite popuniti obrazac?")) != QMessageBox::Yes)
        return;
    btnPopuniObrazacClick();
}

// Goes straight to the fill and leaves out the bank statement check of btnPopuniObrazacClick.
// After a "no" the box keeps its new state while the amounts stay as they were.
void TfrmObrazacPDV::cb660Click() {
    if (framework::AskYesNo(QStringLiteral("Želite popuniti obrazac?")) == QMessageBox::Yes)
        DohvatiIznoseIzBaze();
}

// The bank statement check covers the year of the start date and only informs; the fill follows
// whatever it finds. An invalid start date skips the check and is then reported by
// DohvatiIznoseIzBaze.
void TfrmObrazacPDV::btnPopuniObrazacClick() {
    const QDate od = dtpDatumOd->Date().toDate();
    if (od.isValid()) {
        const QString izvodi =
            ProvjeriBankovneIzvode(Veza(), prefiksTablice(), radnaOrganizacijaID_, od.year());
        if (!izvodi.isEmpty())
            framework::ShowMessage(izvodi);
    }
    DohvatiIznoseIzBaze();
}

// Works in fixed stages: check the period, choose the way of filling, read the amounts into
// iznosi_, write them into the fields, and warn of rows that were left out. The fields are not
// touched before the reading has succeeded, so a failed fill leaves the earlier texts in place.
void TfrmObrazacPDV::DohvatiIznoseIzBaze() {
    const QDate od = dtpDatumOd->Date().toDate();
    const QDate do_ = dtpDatumDo->Date().toDate();
    // 1 January 2015 passes and 31 December 2014 does not. The code below relies on Abort not
    // returning, because it uses both dates without testing them again.
    if (!od.isValid() || od < QDate(2015, 1, 1)) {
        framework::ShowMessage(QString::fromUtf8(kPrijeVerzije));
        framework::Abort();
    }
    // Equal dates are accepted and give a period of one day.
    if (!do_.isValid() || do_ < od) {
        framework::ShowMessage(QStringLiteral("Upišite ispravan datum do kojeg se obrazac popunjava."));
        framework::Abort();
    }
    const RazdobljePDV r{radnaOrganizacijaID_, od, do_};
    const QString prefiks = prefiksTablice();
    if (prefiks.isEmpty())
        return;
    if (prefiks == QLatin1String("Obrtnici") && !cb660->isChecked())
        framework::WarningBox(
            QStringLiteral("UPOZORENJE - PAZITE!\r\n\r\nPDV Obrazac se generira prema izdanim / "
                           "primljenim računima"));
    // While this flag is up, edt101osnChange does not take the program's own writing for typing.
    // The scope guard lowers it on every way out, exceptions included; if it stayed up, later
    // manual changes would go unmarked.
    upisIzBaze = true;
    const auto kraj = qScopeGuard([this] { upisIzBaze = false; });
    // For Neprofitno the check box has no effect on the fill: even when ticked it goes through
    // DohvatiIznoseZa. The same condition is repeated in btnPrikaziClick, and the two must agree
    // so that both look at the same rows.
    const bool poNaplati = cb660->isChecked() && prefiks != QLatin1String("Neprofitno");
    auto* napredak = new framework::TfrmProgress(nullptr);
    napredak->setWindowTitle(poNaplati ? QStringLiteral("PDV obrazac") : "Obrazac " + FObrazac);
    napredak->Label1->setText(QStringLiteral("Dohvat podataka..."));
    napredak->btnOdustani->hide();
    napredak->show();
    QString greska;
    {
        // The progress window is closed (and so released) before any message of the fill.
        const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
        // Called by the fill functions at each step. The fill runs in this thread without
        // returning to the event loop, so repaint draws the window at once where update would wait
        // until the end.
        const NapredakPunjenja javi = [napredak](const QString& tekst) {
            napredak->Label1->setText(tekst);
            napredak->Progress->setValue(napredak->Progress->value() + 1);
            napredak->repaint();
        };
        // Allows for 25 reported steps. QProgressBar ignores a value outside its range, so any
        // step beyond that changes the text but leaves the bar full.
        napredak->Progress->setRange(1, 25);
        try {
            if (prefiks == QLatin1String("Financijsko") && poNaplati)
                DohvatiIznoseZaFinancijsko_ObracunPremaNaplacenimNaknadama(Veza(), Izgled(), r, iznosi_,
                                                                           javi);
            else if (prefiks == QLatin1String("Obrtnici") && poNaplati)
                DohvatiIznoseZaObrtnike(Veza(), Izgled(), r, iznosi_, javi);
            else
                DohvatiIznoseZa(Veza(), prefiks, r, iznosi_, javi);
        } catch (const GreskaDohvataPDV& e) {
            // Only the message is kept here, because a box opened inside the catch would appear
            // over the progress window. Other exception types pass on to the caller, and the scope
            // guards still close the window and lower the flag.
            greska = e.poruka;
        }
    }
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        framework::Abort();
    }
    UpisiIznoseUPolja();
    // The fill has just replaced the entry fields, so earlier typing no longer counts. The next
    // change by the user sets the flag again, and Sadrzaj hands it on to the output.
    rucnoMijenjano = false;
    // Rows the position-keyed fill could not place: the return would be short by them.
    if (!(prefiks == QLatin1String("Obrtnici") && poNaplati)) {
        // Here the rows are only a warning and the filled amounts stay. The same finding in
        // btnPrikaziClick is an error that stops the return.
        const QString bezPozicije =
            PorukaRedovaBezPozicije(RedoviBezPozicije(Veza(), prefiks, r, poNaplati), prefiks);
        if (!bezPozicije.isEmpty())
            framework::WarningBox(bezPozicije);
    }
}

// Totals come last because DajZbrojeve works from the field texts and not from iznosi_.
void TfrmObrazacPDV::UpisiIznoseUPolja() {
    for (const QString& k : IznosiObrascaPDV::NaziviKontrola())
        postaviTekst(k, shell::FormatirajIznos(iznosi_.Iznos(k), 2));
    // The section VI amounts are not taken from iznosi_ in this loop: the text already in the
    // field is read as a number and written back with two decimals, so what the user typed there
    // outlives a refill.
    for (const QString& k : PoljaOdjeljkaVI())
        postaviTekst(k, shell::FormatirajIznos(DajBroj(Polje(k)->text()), 2));
    DajZbrojeve();
}

void TfrmObrazacPDV::DajZbrojeve() {
    // The tax:: prefix is needed because the member of the same name hides the free function. The
    // two callbacks let that function read and write fields by name without knowing the form, and
    // writing through postaviTekst makes each total the accepted text of its field.
    tax::DajZbrojeve([this](const QString& k) { return Polje(k)->text(); },
                     [this](const QString& k, const QString& t) { postaviTekst(k, t); });
}

void TfrmObrazacPDV::edt101osnChange() {
    if (!upisIzBaze)
        rucnoMijenjano = true;
}

// A valid text becomes the accepted one and the totals follow at once. A wrong one is replaced by
// the last accepted text, the totals stay as they are, and the focus returns to the field.
void TfrmObrazacPDV::edt101osnExit(const QString& kontrola) {
    framework::TKWEdit* e = Polje(kontrola);
    const QString greska = GreskaIznosa(e->text(), smijeBitiNegativan(kontrola));
    if (!greska.isEmpty()) {
        {
            // With signals blocked, putting the old text back does not reach edt101osnChange as a
            // change. It is done before the box opens, so if the box taking the focus sends
            // editingFinished again, the handler finds the restored text and not the wrong one.
            const QSignalBlocker blok(e);
            e->setText(prihvaceno_.value(kontrola));
        }
        framework::WarningBox(greska);
        e->setFocus();
        return;
    }
    prihvaceno_[kontrola] = e->text();
    DajZbrojeve();
}

// Works like edt101osnExit for the three footer amounts, which are outside polja_ and so are keyed
// by object name. They may not be negative, and no totals are recalculated after them.
void TfrmObrazacPDV::IznosPodnozjaExit(QLineEdit* e) {
    const QString greska = GreskaIznosa(e->text(), false);
    if (!greska.isEmpty()) {
        {
            const QSignalBlocker blok(e);
            e->setText(prihvaceno_.value(e->objectName()));
        }
        framework::WarningBox(greska);
        e->setFocus();
        return;
    }
    prihvaceno_[e->objectName()] = e->text();
}

// Checks the amounts before they are added up or sent out, and stops at the first wrong one with
// the focus on it. Unlike the exit handlers it does not restore the old text, so the user can
// correct what was typed.
bool TfrmObrazacPDV::ProvjeriUneseneIznose() {
    std::vector<QString> polja = UnosnaPoljaIznosa();
    // begin and end come from two separate calls, so PoljaOdjeljkaVI must return a reference to
    // one and the same list and not a new copy each time.
    polja.insert(polja.end(), PoljaOdjeljkaVI().begin(), PoljaOdjeljkaVI().end());
    polja.push_back(QStringLiteral("edt500"));
    for (const QString& k : polja) {
        const QString greska = GreskaIznosa(Polje(k)->text(), smijeBitiNegativan(k));
        if (!greska.isEmpty()) {
            framework::WarningBox(greska);
            Polje(k)->setFocus();
            return false;
        }
    }
    for (QLineEdit* e : {edtPovratIznos, edtPredujamIznos, edtUstupIznos}) {
        const QString greska = GreskaIznosa(e->text(), false);
        if (!greska.isEmpty()) {
            framework::WarningBox(greska);
            e->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmObrazacPDV::btnPreracunajClick() {
    if (ProvjeriUneseneIznose())
        DajZbrojeve();
}

// The checks that can refuse the return come first, so that no file exists when one of them fails.
// The later order matters too: totals before the XML, so that both outputs carry them, and the
// recording last, once the return has been produced.
void TfrmObrazacPDV::btnPrikaziClick() {
    const QDate od = dtpDatumOd->Date().toDate();
    if (!od.isValid() || od < QDate(2015, 1, 1)) {
        framework::ShowMessage(QString::fromUtf8(kPrijeVerzije));
        framework::Abort();
    }
    if (!ProvjeriUneseneIznose())
        framework::Abort();
    // No file of a return that leaves booked rows out.
    if (const QString prefiks = prefiksTablice();
        !prefiks.isEmpty() && dtpDatumDo->Date().toDate().isValid() &&
        !(prefiks == QLatin1String("Obrtnici") && cb660->isChecked())) {
        const QString bezPozicije = PorukaRedovaBezPozicije(
            RedoviBezPozicije(Veza(), prefiks, {radnaOrganizacijaID_, od, dtpDatumDo->Date().toDate()},
                              cb660->isChecked() && prefiks != QLatin1String("Neprofitno")),
            prefiks);
        if (!bezPozicije.isEmpty()) {
            framework::ErrorBox(bezPozicije);
            framework::Abort();
        }
    }
    // Comes before any output, since a return for the newly chosen entity must not be made from
    // the form as it was loaded for another one.
    if (!ProvjeriSubjekt())
        framework::Abort();
    // Keeps a second click from starting another run while message boxes are open. The scope guard
    // turns the button on again on early returns and exceptions as well.
    btnPrikazi->setEnabled(false);
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    DajZbrojeve();
    // A file asked for and refused: no return is produced and nothing is recorded as filed.
    if (!FormirajXmlDatoteku())
        return;
    FormirajHTML();
    // A file checked for form only is no filed return: its period is not recorded.
    if (cbFormirajXmlDatoteku->isChecked() && samoOblik_)
        return;
    // The return is produced: the database holds its period's book rows from now on.
    if (const QString prefiks = prefiksTablice(); !prefiks.isEmpty() && dtpDatumDo->Date().toDate().isValid())
        ZapisiPredaniObrazacPDV(Veza(), prefiks, radnaOrganizacijaID_, od, dtpDatumDo->Date().toDate());
}

// Takes a snapshot of the form as it stands, amounts as displayed text, so the output matches what
// the user sees. The XML and the HTML each take their own, and the period goes along both as dates
// and as the text of the date fields.
SadrzajObrascaPDV TfrmObrazacPDV::Sadrzaj() const {
    SadrzajObrascaPDV s;
    s.naslovForme = Caption();
    s.obrazac = FObrazac;
    s.obveznikNaziv = edtPorObveznik_Naziv->text();
    s.obveznikMjesto = edtPorObveznik_Mjesto->text();
    s.obveznikUlica = edtPorObveznik_Ulica->text();
    s.obveznikKucniBroj = edtPorObveznik_KucniBroj->text();
    s.obveznikOIB = edtPorObveznik_OIB->text();
    s.zastupnikNaziv = edtPorZastupnik_Naziv->text();
    s.zastupnikMjesto = edtPorZastupnik_Mjesto->text();
    s.zastupnikUlica = edtPorZastupnik_Ulica->text();
    s.zastupnikKucniBroj = edtPorZastupnik_KucniBroj->text();
    s.zastupnikOIB = edtPorZastupnik_OIB->text();
    s.ispostavaNaziv = edtPorIspostavaNaziv->text();
    s.ispostavaBroj = edtPorIspostavaBroj->text();
    s.od = dtpDatumOd->Date().toDate();
    s.do_ = dtpDatumDo->Date().toDate();
    s.odTekst = dtpDatumOd->Text();
    s.doTekst = dtpDatumDo->Text();
    s.kontaktIme = edtKontakt_Ime->text();
    s.kontaktPrezime = edtKontakt_Prezime->text();
    s.kontaktTelefon = edtKontakt_Telefon->text();
    s.kontaktEmail = edtKontakt_Email->text();
    // Copies every field registered in polja_, read-only totals included, so a row added to the
    // table reaches the output functions without a change here.
    for (auto i = polja_.cbegin(); i != polja_.cend(); ++i)
        s.polja.insert(i.key(), i.value()->text());
    s.cb660 = cb660->isChecked();
    s.rucnoMijenjano = rucnoMijenjano;
    s.povratOznaka = edtPovratOznaka->text();
    s.povratIznos = edtPovratIznos->text();
    s.predujamOznaka = edtPredujamOznaka->text();
    s.predujamIznos = edtPredujamIznos->text();
    s.ustupOznaka = edtUstupOznaka->text();
    s.ustupIznos = edtUstupIznos->text();
    return s;
}

// True means that the return may go on: either no file was asked for or it was saved. False means
// that the header was refused or the saving failed, and btnPrikaziClick then stops.
bool TfrmObrazacPDV::FormirajXmlDatoteku() {
    // Cleared before anything else, so that the result of an earlier file cannot decide whether
    // this period is recorded.
    samoOblik_ = false;
    if (!cbFormirajXmlDatoteku->isChecked())
        return true;
    // The name the user typed, kept inside the e-filing folder.
    datotekaXml_ = QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    const SadrzajObrascaPDV s = Sadrzaj();
    // A header the tax authority's schema refuses gives no file: nothing is written.
    if (const QString odbijeno = OdbijanjeZaglavljaObrascaPDV(ProvjeriZaglavljeObrascaPDV(s));
        !odbijeno.isEmpty()) {
        pnlDatoteka->setEnabled(false);
        // datotekaXml_ already holds the new name while no such file has been written, so copying
        // is turned off even if an earlier file had allowed it.
        btnKopirajDatoteku->setEnabled(false);
        framework::ShowMessage(odbijeno);
        return false;
    }
    const XmlRedovi xml = XmlObrascaPDV(s, VerzijaSheme(), MetapodaciObrascaPDV(VerzijaSheme()),
                                        [this, &s](XmlRedovi& x) { UpisiElementeIzgleda(x, s); });
    QString greska;
    const bool spremljeno = xml.Spremi(mapaXml_ + datotekaXml_, &greska);
    QString poruka = spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
    pnlDatoteka->setEnabled(true);
    btnKopirajDatoteku->setEnabled(spremljeno);
    poruka += QStringLiteral("\r\nLokacija: ") + mapaXml_ + datotekaXml_;
    // Becomes true only for a file that was saved but whose schema version is not checked against
    // a schema. The user then gets an added note, and btnPrikaziClick does not record the period.
    samoOblik_ = spremljeno && !ProvjeravaSeShemomObrascaPDV(VerzijaSheme());
    if (samoOblik_)
        poruka += NapomenaBezSluzbeneSheme(ImenskiProstorObrascaPDV(VerzijaSheme()));
    framework::ShowMessage(poruka);
    return spremljeno;
}

// The HTML has to be written between RepBegin and RepEnd. RepEnd may give no preview, so header
// and footer are set only when there is one.
void TfrmObrazacPDV::FormirajHTML() {
    framework::izvjestaj::RepBegin(0, false);
    UpisiHtmlObrascaPDV(Sadrzaj());
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

void TfrmObrazacPDV::cbFormirajXmlDatotekuClick() {
    pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked());
}

// Copies the file under the name stored by the last FormirajXmlDatoteku, not the one now in the
// edit. Changing the name after the file was made therefore does not affect what is copied.
void TfrmObrazacPDV::btnKopirajDatotekuClick() {
    tax::KopirajXmlDatoteku(this, mapaXml_, mapaXml_ + datotekaXml_);
}

void TfrmObrazacPDV::btnPomocClick() {
    framework::ShowMessage(QStringLiteral(
        "OBRAZAC PDV\r\n---------------------\r\nDostavlja se mjesečno i kvartalno, do 20. u mjesecu za "
        "prethodni "
        "mjesec.\r\nKvartalna dostava za periode:\r\n- 01.01. - 31.03.\r\n- 01.04. - 30.06.\r\n- 01.07. - "
        "30.09.\r\n- 01.10. - 31.12.\r\n\r\nPOZOR: od 1.1.2015 godine nema PDV-K već je PDV kombinacija "
        "oba.\r\n\r\nZa dohvat podataka i popunjavanje obrasca iznosima\r\nkliknite na dugme \"Popuni "
        "obrazac\".\r\n\r\nSvakim klikom na to dugme poništavate postojeći upis\r\ni ponovo učitavate "
        "podatke.\r\n\r\nZa izračun suma prikazanih iznosa kliknite na \"Izračunaj sume\"."));
}

// The mark for manual entry that this text speaks of rests on rucnoMijenjano, which Sadrzaj passes
// to the output; a new fill from the database clears it.
void TfrmObrazacPDV::labObracunSastavioClick() {
    framework::ShowMessage(
        QStringLiteral("OBRAČUN SASTAVIO\r\n-----------------------------\r\nIme i prezime kontakt osobe za "
                       "knjigovodstvo.\r\n\r\nAžurirati u Poslovni subjekti -> Kontakt "
                       "osobe.\r\n\r\nPOZOR:\r\nAko su iznosi "
                       "popunjavani ručnim upisom\r\nna obrascu će pisati: OBRAČUN SASTAVIO [ručni upis]"));
}

void TfrmObrazacPDV::labKontaktTelefonClick() {
    framework::ShowMessage(
        QStringLiteral("KONTAKT TELEFON\r\n-----------------------------\r\nKontakt telefon osobe "
                       "za knjigovodstvo.\r\n\r\n[Poslovni subjekti - Kontakt osobe]"));
}

void TfrmObrazacPDV::labKontaktEmailClick() {
    framework::ShowMessage(
        QStringLiteral("KONTAKT E-MAIL\r\n-----------------------------\r\nKontakt e-mail osobe "
                       "za knjigovodstvo.\r\n\r\n[Poslovni subjekti - Kontakt osobe]"));
}

} // namespace tax
