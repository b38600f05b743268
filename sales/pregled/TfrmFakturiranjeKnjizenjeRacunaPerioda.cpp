/*
 * Asks for a period and document kinds, then posts those sales documents into the ledger that fits
 * the business entity. Both dialogs at the end are one form fed with different data, so issued
 * invoices and cash sales share layout, checks and posting code. FormShow fills the kind list and
 * proposes dates; btnPotvrdiClick settles the ledger, checks rights, period and kinds, and calls
 * Knjizi once per kind, adding up what it returns. The general ledger is reached through a service
 * object, the other two through routines found by name. Legal status is judged on the day in
 * Danas, not on the period being posted.
 */
#include "sales/pregled/TfrmFakturiranjeKnjizenjeRacunaPerioda.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::pregled {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// The form keeps a reference to its description, not a copy, so both descriptions must outlive
// every dialog; constants at namespace scope do. The class name is compared for equality with
// FakturiranjeKlaseDokumenata.Naziv in FormShow, so changing a letter here leaves the kind list
// empty.
const OpisKnjizenjaRacuna kIzlazni{"Računi", "Prodaja - Knjiženje izlaznih računa", false};
const OpisKnjizenjaRacuna kGotovinski{"Gotovinski računi", "Prodaja - Knjiženje računa u krajnjoj potrošnji",
                                      true};

// Reads a flag that arrives as text: "True", "TRUE" and "1" count as set, and anything else, an
// empty text included, as not set.
bool istina(const QString& v) {
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
}

// "Pravna osoba" of the entity's period valid on the day ("Pravnost i PDV"), else its own flag.
bool pravnaOsoba(const QDate& dan) {
    // The optional itself is tested, not its content: a period that says "not a legal person"
    // still wins over a set flag on the entity. The flag is read only when no value came back for
    // the day.
    const std::optional<bool> razdoblje = funkcije::PravnaOsobaRazdobljaNaDan(
        *framework::shellHooks().connMain, dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
        QDateTime(dan, QTime(0, 0)));
    return razdoblje ? *razdoblje
                     : istina(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PravnaOsoba")));
}

// The named posting runs of the ledgers other than the general ledger (registered by their
// modules when they are in the program).
QString rutinaKnjige(KnjigaRadneOrganizacije k, bool gotovinski) {
    // Tells apart only two ledgers: anything that is not Neprofitno gets an Obrtnicko name, so
    // Knjizi has to deal with the general ledger before it asks here. The names are keys of the
    // routine registry and must match it exactly.
    if (k == KnjigaRadneOrganizacije::Neprofitno)
        return gotovinski ? QStringLiteral("KnjiziGotovinskeRacuneUNeprofitno")
                          : QStringLiteral("KnjiziIzlazneRacuneUNeprofitno");
    return gotovinski ? QStringLiteral("KnjiziGotovinskeRacuneUObrtnicko")
                      : QStringLiteral("KnjiziIzlazneRacuneUObrtnicko");
}

// Gives a null date for a field without a valid one, so that the caller needs just one isValid()
// test.
QDate datumPolja(framework::TKWDateEdit* e) {
    return e->DateValid() ? e->Date().toDate() : QDate();
}

} // namespace

// The organisational form outranks the legal status: "Neprofitna organizacija" gives Neprofitno
// even for a legal person. With any other text, an empty one too, true gives Financijsko and false
// gives Obrtnicko. The comparison is exact, letter case included.
KnjigaRadneOrganizacije KnjigaZaRadnuOrganizaciju(const QString& oblik, bool pravna) {
    if (oblik == QLatin1String("Neprofitna organizacija"))
        return KnjigaRadneOrganizacije::Neprofitno;
    return pravna ? KnjigaRadneOrganizacije::Financijsko : KnjigaRadneOrganizacije::Obrtnicko;
}

// The same text ends up in the caption, in the right check of btnPotvrdiClick and, in lower case,
// in the message of Knjizi. Rewording it for display would therefore also change which right is
// asked for.
QString ModulKnjige(KnjigaRadneOrganizacije k) {
    switch (k) {
    case KnjigaRadneOrganizacije::Neprofitno:
        return QStringLiteral("Neprofitno knjigovodstvo");
    case KnjigaRadneOrganizacije::Obrtnicko:
        return QStringLiteral("Knjigovodstvo obrtnika");
    case KnjigaRadneOrganizacije::Financijsko:
        break;
    }
    return QStringLiteral("Financijsko knjigovodstvo");
}

// Only builds and wires the widgets; the kinds and the dates come in FormShow, which needs the
// database. The description is bound by reference, so the caller must not pass a temporary.
TfrmFakturiranjeKnjizenjeRacunaPerioda::TfrmFakturiranjeKnjizenjeRacunaPerioda(
    QWidget* owner, const OpisKnjizenjaRacuna& opis)
    : TfrmInheritForm(owner), Opis(opis) {
    SetCaption(QString::fromUtf8(opis.naslov));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);

    auto* gPeriod = new QGroupBox(QStringLiteral("&Period:"), osnovno);
    o->addWidget(gPeriod);
    auto* lp = new QHBoxLayout(gPeriod);
    lp->addWidget(new QLabel(QStringLiteral("Od datuma:"), gPeriod));
    dtpOdDatuma = new framework::TKWDateEdit(gPeriod);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    lp->addWidget(dtpOdDatuma);
    lp->addWidget(new QLabel(QStringLiteral("Do datuma:"), gPeriod));
    dtpDoDatuma = new framework::TKWDateEdit(gPeriod);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    lp->addWidget(dtpDoDatuma);
    // The letter serves twice, as the button's caption and as the code that DatumGumb passes on.
    // The inner handler runs long after the constructor has returned, so it takes the letter by
    // value, while the outer lambda may use references.
    auto gumb = [&](const char* ime, char slovo, const char* savjet) {
        auto* b = new QPushButton(QString(QLatin1Char(slovo)), gPeriod);
        b->setObjectName(QString::fromLatin1(ime));
        b->setToolTip(QString::fromUtf8(savjet));
        // An auto-default button takes over Enter when it has the focus; with this off, Enter
        // stays with btnPotvrdi.
        b->setAutoDefault(false);
        b->setMaximumWidth(28);
        lp->addWidget(b);
        On(b, &QPushButton::clicked, this, [this, slovo] { DatumGumb(slovo); });
        return b;
    };
    btnDatumDanasnji = gumb("btnDatumDanasnji", 'D', "Današnji datum");
    btnDatumJucerasnji = gumb("btnDatumJucerasnji", 'J', "Jučerašnji datum");
    btnDatumGodinaKnjizenja = gumb("btnDatumGodinaKnjizenja", 'G', "Cijela godina knjiženja");
    btnDatumGodinaTekuca = gumb("btnDatumGodinaTekuca", 'T', "Cijela tekuća godina");

    auto* gDokumenti = new QGroupBox(QStringLiteral("Dokumenti klase \"") + QString::fromUtf8(opis.klasa) +
                                         (opis.gotovinski ? QStringLiteral("\":") : QStringLiteral("\"")),
                                     osnovno);
    if (opis.gotovinski)
        gDokumenti->setToolTip(QStringLiteral("To su svi dokumenti u krajnjoj potrošnji"));
    o->addWidget(gDokumenti);
    auto* ld = new QHBoxLayout(gDokumenti);
    rbDokumentSvi = new QRadioButton(QStringLiteral("Svi dokumenti"), gDokumenti);
    rbDokumentSvi->setObjectName(QStringLiteral("rbDokumentSvi"));
    rbDokumentJedan = new QRadioButton(gDokumenti);
    rbDokumentJedan->setObjectName(QStringLiteral("rbDokumentJedan"));
    leFakturiranjeDokumenti = new QComboBox(gDokumenti);
    leFakturiranjeDokumenti->setObjectName(QStringLiteral("leFakturiranjeDokumenti"));
    ld->addWidget(rbDokumentSvi);
    ld->addWidget(rbDokumentJedan);
    ld->addWidget(leFakturiranjeDokumenti, 1);
    rbDokumentSvi->setChecked(true);
    documents::PoveziIzbor(leFakturiranjeDokumenti, rbDokumentSvi, rbDokumentJedan);
    // Any kind chosen, also by the keyboard, is the one to post.
    On(leFakturiranjeDokumenti, &QComboBox::currentIndexChanged, this, [this] {
        // A combo box that is emptied or reset reports index -1; without the test that would
        // switch the dialog to "one kind" with nothing chosen.
        if (leFakturiranjeDokumenti->currentIndex() >= 0)
            rbDokumentJedan->setChecked(true);
    });
    o->addStretch();

    // Only the cash sales dialog gets this tab. In the other one chGrupirajProizvodeOstalo stays
    // null, so code using it has to test the pointer.
    if (opis.gotovinski) {
        auto* dodatno = new QWidget(kartice);
        kartice->addTab(dodatno, QStringLiteral("Dodatno"));
        auto* dl = new QVBoxLayout(dodatno);
        // Grouping of products and other items is not offered.
        chGrupirajProizvodeOstalo = new QCheckBox(QStringLiteral("Grupiraj proizvode i ostalo"), dodatno);
        chGrupirajProizvodeOstalo->setObjectName(QStringLiteral("chGrupirajProizvodeOstalo"));
        chGrupirajProizvodeOstalo->setEnabled(false);
        dl->addWidget(chGrupirajProizvodeOstalo);
        dl->addStretch();
    }

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    btnZatvori->setAutoDefault(false);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    resize(640, 260);
}

// Worked out anew at each call, not stored: FormShow uses it for the caption and btnPotvrdiClick
// asks again when the run starts.
KnjigaRadneOrganizacije TfrmFakturiranjeKnjizenjeRacunaPerioda::Knjiga() const {
    return KnjigaZaRadnuOrganizaciju(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")),
        pravnaOsoba(Danas));
}

void TfrmFakturiranjeKnjizenjeRacunaPerioda::FormShow() {
    TfrmInheritForm::FormShow();
    // The caption is put together from Opis.naslov each time instead of being appended to, so
    // showing the form again does not double the suffix. Example: "Prodaja - Knjiženje izlaznih
    // računa (Financijsko knjigovodstvo)".
    SetCaption(QString::fromUtf8(Opis.naslov) + QStringLiteral(" (") + ModulKnjige(Knjiga()) +
               QStringLiteral(")"));
    // Filling the list chooses nothing.
    const bool b = leFakturiranjeDokumenti->blockSignals(true);
    // The IDs loaded here are more than a display list: with "Svi dokumenti" checked, Vrste posts
    // exactly the entries of this combo box.
    documents::NapuniIzbor(
        leFakturiranjeDokumenti, *framework::shellHooks().connMain,
        QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
                       "k ON k.ID = d.KlasaID WHERE k.Naziv = %1 ORDER BY d.Naziv")
            .arg(rtl::QuotedStr(QString::fromUtf8(Opis.klasa))));
    // Puts back the earlier state instead of plain false, so a block set by a caller would
    // survive.
    leFakturiranjeDokumenti->blockSignals(b);
    rbDokumentSvi->setChecked(true);
    // The last whole month is proposed (on the first of a month too).
    const auto [od, doD] = funkcije::DatumiGumba('M', Danas, {});
    dtpOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(doD, QTime(0, 0)));
    dtpOdDatuma->setFocus();
}

// Overwrites both fields with the pair found for the letter. The posting period is read again at
// each press, whereas Danas is fixed when the form is created, so a dialog left open past midnight
// keeps counting from the day it was made.
void TfrmFakturiranjeKnjizenjeRacunaPerioda::DatumGumb(char gumb) {
    const auto d =
        funkcije::DatumiGumba(gumb, Danas, funkcije::RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(QDateTime(d.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(d.second, QTime(0, 0)));
}

// The order of the checks matters: the comparison and the currency test read the fields directly
// and rely on both dates being valid. Each failure returns false before anything is posted; some
// messages are shown for cash sales only.
bool TfrmFakturiranjeKnjizenjeRacunaPerioda::ProvjeriPeriod() {
    for (framework::TKWDateEdit* e : {dtpOdDatuma, dtpDoDatuma})
        if (!datumPolja(e).isValid()) {
            if (Opis.gotovinski)
                ShowMessage(QStringLiteral("Od-do datuma nije ispravno."));
            e->setFocus();
            return false;
        }
    // Equal dates pass, so a single day such as 5 March to 5 March is a valid period.
    if (dtpDoDatuma->Date().toDate() < dtpOdDatuma->Date().toDate()) {
        ShowMessage(QStringLiteral("\"Do datuma\" ne može biti prije \"Od datuma\"."));
        dtpDoDatuma->setFocus();
        return false;
    }
    // Runs last because it needs an ordered pair of dates. A false result ends the run for both
    // dialogs, with the message about the currency shown for cash sales.
    if (!funkcije::RazdobljeUKunama(*framework::shellHooks().connMain, dtpOdDatuma->Date().toDateTime(),
                                    dtpDoDatuma->Date().toDateTime())) {
        if (Opis.gotovinski)
            ShowMessage(QStringLiteral("Valuta nije ista u odabranom periodu. "));
        return false;
    }
    return true;
}

// Appends to the list and does not clear it, so the caller hands in an empty one.
bool TfrmFakturiranjeKnjizenjeRacunaPerioda::Vrste(QStringList& vrste) const {
    if (rbDokumentJedan->isChecked()) {
        const QString id = documents::Izabrano(leFakturiranjeDokumenti);
        if (id.isEmpty())
            return false;
        vrste << id;
        return true;
    }
    // Takes the kinds as FormShow loaded them, without a new query. A class without kinds gives an
    // empty list and still true, and the run then ends with a total of 0.
    for (int i = 0; i < leFakturiranjeDokumenti->count(); ++i)
        vrste << leFakturiranjeDokumenti->itemData(i).toString();
    return true;
}

// Posts one kind and returns the number reported by the ledger's routine. It reads the dates
// without checking them, so ProvjeriPeriod must have passed first.
int TfrmFakturiranjeKnjizenjeRacunaPerioda::Knjizi(KnjigaRadneOrganizacije k, const QString& vrsta,
                                                   bool poruke) {
    const QDate od = dtpOdDatuma->Date().toDate();
    const QDate doD = dtpDoDatuma->Date().toDate();
    if (k == KnjigaRadneOrganizacije::Financijsko) {
        auto& u = funkcije::knjizenjeUFinancijskoUsluge();
        return Opis.gotovinski ? u.KnjiziGotovinskeRacune(QString(), vrsta, poruke, od, doD)
                               : u.KnjiziIzlazneRacune(QString(), vrsta, poruke, od, doD, true);
    }
    // The other ledgers' runs abort the whole run when they are missing from the program.
    const QString rutina = rutinaKnjige(k, Opis.gotovinski);
    auto& r = funkcije::RutineKnjizenja::instance();
    // The name depends on the ledger and the dialog, not on the kind, so a missing routine shows
    // up at the first kind, before anything has been posted.
    if (!r.Postoji(rutina)) {
        ShowMessage(QStringLiteral("Knjiženje u ") + ModulKnjige(k).toLower() +
                    QStringLiteral(" nije dostupno: rutina knjiženja ") + rutina +
                    QStringLiteral(" nije uključena u program."));
        framework::Abort();
    }
    // The general ledger gets these values as arguments, the named routines get them in this
    // request. A new posting option has to be added on both paths.
    funkcije::ZahtjevKnjizenja z;
    z.DokumentID = vrsta;
    z.PrikaziPoruke = poruke;
    z.OdDatuma = od;
    z.DoDatuma = doD;
    return r.Pokreni(rutina, z);
}

// Each early return leaves the dialog open, so that the user can correct the entry and confirm
// again.
void TfrmFakturiranjeKnjizenjeRacunaPerioda::btnPotvrdiClick() {
    framework::Guard([this] {
        // Fixed once for the whole run, so all the kinds go into the same ledger.
        const KnjigaRadneOrganizacije k = Knjiga();
        // Cash sales name their module outright and are checked before the period; issued invoices
        // are checked further down against the module of the ledger found above.
        if (Opis.gotovinski && !framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                                               QStringLiteral("Dodavanje"), true)) {
            ShowMessage(QStringLiteral("Nemate pravo dodavanja u financijsko knjigovodstvo."));
            return;
        }
        if (!ProvjeriPeriod())
            return;
        QStringList vrste;
        if (!Vrste(vrste)) {
            if (Opis.gotovinski)
                ShowMessage(QStringLiteral("Popunite dokument klase. "));
            return;
        }
        if (!Opis.gotovinski &&
            !framework::ProvjeriPravoModula(ModulKnjige(k), QStringLiteral("Dodavanje"), true))
            return;
        // With every kind, a kind of issued invoices without posting rules in the general or
        // non-profit ledger is passed over silently; alone it shows why.
        const bool poruke =
            rbDokumentJedan->isChecked() || Opis.gotovinski || k == KnjigaRadneOrganizacije::Obrtnicko;
        // Adds up the kinds: runs returning 4, 0 and 3 show "Ukupno proknjiženih računa: 7." for a
        // legal person.
        int ukupno = 0;
        for (const QString& vrsta : vrste)
            ukupno += Knjizi(k, vrsta, poruke);
        if (Opis.gotovinski)
            ShowMessage(QStringLiteral("Ukupno proknjiženih gotovinskih računa: ") + QString::number(ukupno) +
                        QStringLiteral("."));
        else
            ShowMessage((pravnaOsoba(Danas) ? QStringLiteral("Ukupno proknjiženih računa: ")
                                            : QStringLiteral("Ukupno proknjiženih računa obrtnika: ")) +
                        QString::number(ukupno) + QStringLiteral("."));
        // Reached only after every kind has been run and the total shown.
        accept();
    });
}

// Differs from the cash sales dialog only in the description handed over and the object name.
TfrmFakturiranjeKnjizenjeIzlaznihRacuna::TfrmFakturiranjeKnjizenjeIzlaznihRacuna(QWidget* owner)
    : TfrmFakturiranjeKnjizenjeRacunaPerioda(owner, kIzlazni) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeIzlaznihRacuna"));
}

// Its description has gotovinski set, which switches on the "Dodatno" tab and the extra messages
// in the shared code.
TfrmFakturiranjeKnjizenjeGotovinskihRacuna::TfrmFakturiranjeKnjizenjeGotovinskihRacuna(QWidget* owner)
    : TfrmFakturiranjeKnjizenjeRacunaPerioda(owner, kGotovinski) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeGotovinskihRacuna"));
}

} // namespace sales::pregled
