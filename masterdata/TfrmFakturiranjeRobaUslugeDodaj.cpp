/*
 * Shows a dialog that adds one new article to FakturiranjeRoba and hands its ID and code back to
 * the caller. The constructor builds the controls over a query that returns no rows, and FormShow
 * appends the single row they edit, fills it from the caller's values or from the last article
 * added, and proposes a code. Changing the classifier rewrites the KPD code, which in turn may
 * show that code's description. Both ways of confirming run their own checks first and then share
 * spremi, which posts the row. Closing cancels a row that was not posted.
 */
#include "masterdata/TfrmFakturiranjeRobaUslugeDodaj.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "masterdata/PravilaNoveRobe.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>

namespace masterdata {

using framework::On;

namespace {

// Flags that spremi turns from null into false before posting. Ambalaza and ProizvodPrirast have
// no check box on this dialog, so a new row gets their false only through this list. Every name
// here must also be in the SELECT of qMain, because the fields are looked up by name.
const char* const kZastavice[] = {"Roba",          "Usluga",           "Proizvod",
                                  "Poluproizvod",  "Repromaterijal",   "TrgovackaRoba",
                                  "KomisionaRoba", "OsnovnaRoba",      "IzvedenaRoba",
                                  "Vozilo",        "OpasnaKemikalija", "Predujam",
                                  "Ambalaza",      "ProizvodPrirast",  "IspisEtiketaPojedinacno"};

} // namespace

// Creates the controls and wires the buttons, but opens no data: the query and its row have to
// wait for FormShow.
TfrmFakturiranjeRobaUslugeDodaj::TfrmFakturiranjeRobaUslugeDodaj(QWidget* owner) : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeRobaUslugeDodaj"));
    SetCaption(QStringLiteral("Dodavanje robe / usluge"));
    // ID IS NULL matches no article, since each row gets an ID, so opening the query brings the
    // columns without any existing goods. The dialog therefore holds only the row it appends
    // itself.
    qMain = Query(
        QStringLiteral("qMain"),
        QStringLiteral("SELECT ID, Oznaka, Naziv, Naziv2, JedinicaMjereID, BarCode, KataloskaOznaka, "
                       "PorezNaDodanuVrijednostID, UlazniPorezNaDodanuVrijednostID, PorezNaPotrosnjuID, "
                       "KlasifikatorID, InicijalnaPozicija, Masa, MedjuodnosJedinicaMjereID, "
                       "KoeficijentPoJediniciMjere, AmbalazaIznosPovratneNaknade, "
                       "AmbalazaIznosPovratneNaknadeEUR, Roba, Usluga, Proizvod, Poluproizvod, "
                       "Repromaterijal, TrgovackaRoba, KomisionaRoba, OsnovnaRoba, IzvedenaRoba, Vozilo, "
                       "OpasnaKemikalija, Predujam, Ambalaza, ProizvodPrirast, StatusAktivnosti, "
                       "IspisEtiketaPojedinacno, KpdID, InsertTime, InsertUser, UpdateTime, UpdateUser "
                       "FROM FakturiranjeRoba WHERE ID IS NULL"));
    dsMain = AddDataSource(qMain);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    glavni->addWidget(pcMain);
    auto* osnovno = new QWidget(pcMain);
    auto* podjela = new QWidget(pcMain);
    pcMain->addTab(osnovno, QStringLiteral("&Osnovno"));
    pcMain->addTab(podjela, QStringLiteral("&Podjela"));

    dbeOznaka = Edit(osnovno, dsMain, "Oznaka", "Oznaka:");
    auto* oznake = Row(osnovno, new QWidget(osnovno));
    auto* ol = new QHBoxLayout(oznake);
    ol->setContentsMargins(0, 0, 0, 0);
    btnSlobodnaOznaka = new QPushButton(QStringLiteral("S"), oznake);
    btnSlobodnaOznaka->setToolTip(QStringLiteral("Inicijaliziraj prvu slobodnu oznaku"));
    btnNovaOznaka = new QPushButton(QStringLiteral("+"), oznake);
    btnNovaOznaka->setToolTip(QStringLiteral("Inicijaliziraj sljedeću oznaku"));
    ol->addWidget(btnSlobodnaOznaka);
    ol->addWidget(btnNovaOznaka);
    dbeNaziv = Edit(osnovno, dsMain, "Naziv", "Naziv:");
    Edit(osnovno, dsMain, "Naziv2", "Naziv 2:");
    leJedinicaMjere = Lookup(
        osnovno, dsMain, "JedinicaMjereID", "Jedinica mjere:",
        {"SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka", "Oznaka", "Naziv"});
    dbeBarCode = Edit(osnovno, dsMain, "BarCode", "Bar kod:");
    dbeKataloskaOznaka = Edit(osnovno, dsMain, "KataloskaOznaka", "Kataloška oznaka:");
    // The two VAT lists read the same table and differ only in the flag: this one keeps rates
    // marked IzlazniPDV, the next one those marked UlazniPDV. A rate with both flags appears in
    // both.
    lePDV = Lookup(osnovno, dsMain, "PorezNaDodanuVrijednostID", "PDV:",
                   {"SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja WHERE IzlazniPDV = 1 "
                    "ORDER BY Oznaka",
                    "Naziv"});
    leUlazniPDV =
        Lookup(osnovno, dsMain, "UlazniPorezNaDodanuVrijednostID", "Ulazni PDV:",
               {"SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja WHERE UlazniPDV = 1 "
                "ORDER BY Oznaka",
                "Naziv"});
    Lookup(osnovno, dsMain, "PorezNaPotrosnjuID", "Porez na potrošnju:",
           {"SELECT ID, Oznaka, Naziv FROM PoreziNaPotrosnjuZaglavlja ORDER BY Oznaka", "Naziv"});
    leKlasifikator =
        Lookup(osnovno, dsMain, "KlasifikatorID", "Klasifikator:",
               {"SELECT ID, Oznaka, Naziv, DefKpdID FROM FakturiranjeKlasifikatori ORDER BY Naziv"});
    btnKlasifikatorFreeOznaka = Row(osnovno, new QPushButton(QStringLiteral("+"), osnovno));
    btnKlasifikatorFreeOznaka->setToolTip(QStringLiteral("Inicijaliziraj sljedeću oznaku"));
    // The join leaves out codes whose sector is not in use (KoristiSe other than 1), so they
    // cannot be picked here.
    leKPD = Lookup(
        osnovno, dsMain, "KpdID", "KPD oznaka:",
        {"SELECT k.ID, k.Sektor, k.Oznaka, k.Naziv, k.NeKoristiSe FROM KPD k JOIN KPDSektori s ON s.Oznaka "
         "= k.Sektor AND s.KoristiSe = 1 ORDER BY k.Sektor, k.Oznaka",
         "Oznaka", "Naziv"});
    btnKPD_NazivLookup = Row(osnovno, new QPushButton(QStringLiteral("..."), osnovno));
    Edit(osnovno, dsMain, "InicijalnaPozicija", "Inicijalna pozicija:");
    Edit(osnovno, dsMain, "Masa", "Masa:");
    Lookup(osnovno, dsMain, "MedjuodnosJedinicaMjereID", "Jedinica mjere JM:",
           {"SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka", "Oznaka"});
    Edit(osnovno, dsMain, "KoeficijentPoJediniciMjere", "Koeficijent po JM:");
    Edit(osnovno, dsMain, "AmbalazaIznosPovratneNaknadeEUR", "Povratna naknada (EUR):");
    Edit(osnovno, dsMain, "AmbalazaIznosPovratneNaknade", "Povratna naknada u kunama (do 2023.):");
    const std::pair<const char*, const char*> zastavice[] = {
        {"Roba", "Roba:"},
        {"Usluga", "Usluga:"},
        {"Proizvod", "Proizvod:"},
        {"Poluproizvod", "Poluproizvod:"},
        {"Repromaterijal", "Repromaterijal:"},
        {"TrgovackaRoba", "Trgovačka roba:"},
        {"KomisionaRoba", "Komisiona roba:"},
        {"Vozilo", "Vozilo:"},
        {"OpasnaKemikalija", "Opasna kemikalija:"},
        {"OsnovnaRoba", "Osnovna roba:"},
        {"IzvedenaRoba", "Izvedena roba:"},
        {"Predujam", "Predujam:"},
        {"IspisEtiketaPojedinacno", "Ispis etiketa pojedinačno:"},
    };
    // Field names are plain ASCII, while the captions hold letters such as č and need UTF-8
    // decoding. Only the Repromaterijal box is kept in a member; the others work through their
    // data binding alone.
    for (const auto& [polje, natpis] : zastavice) {
        framework::TDBCheckBox* c =
            CheckBox(podjela, dsMain, QString::fromLatin1(polje), QString::fromUtf8(natpis));
        if (QLatin1String(polje) == QLatin1String("Repromaterijal"))
            chkRepromaterijal = c;
    }

    auto* gumbi = new QHBoxLayout;
    // Two buttons carry the same caption, but only this one is visible. The hidden one leads to
    // btnPotvrdiClick, the same method that F12 and Page Down call.
    btnPotvrdiBezZatvaranja = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->hide();
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPotvrdiBezZatvaranja);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnSlobodnaOznaka, &QPushButton::clicked, this, [this] { DajPrvuSlobodnuOznaku(); });
    On(btnNovaOznaka, &QPushButton::clicked, this, [this] { DajNovuOznaku(); });
    On(btnKlasifikatorFreeOznaka, &QPushButton::clicked, this, [this] { btnKlasifikatorFreeOznakaClick(); });
    On(btnKPD_NazivLookup, &QPushButton::clicked, this, [this] { btnKPD_NazivLookupClick(); });
    On(btnPotvrdiBezZatvaranja, &QPushButton::clicked, this, [this] { btnPotvrdiBezZatvaranjaClick(); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // The pending row is cancelled before the dialog rejects. The state test keeps Cancel away
    // from a row that was already posted.
    On(btnZatvori, &QPushButton::clicked, this, [this] {
        if (ado::InEditModes(qMain->State()))
            qMain->Cancel();
        reject();
    });
}

// Asks the document services anew on each call, so the code prefix follows the entity they report
// at that moment.
QString TfrmFakturiranjeRobaUslugeDodaj::radnaOrganizacija() const {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// The order matters: lookups open first, then the row is appended and filled, then the change
// handlers are attached, and the code is proposed last.
void TfrmFakturiranjeRobaUslugeDodaj::FormShow() {
    TfrmInheritForm::FormShow();
    // The main window's title is remembered here so that FormClose can put it back.
    if (QWidget* glavni = framework::shellHooks().GlavniProzor())
        captionPozivneForme_ = glavni->windowTitle();
    // A lookup that is already open is left as it is, and one without a data set is skipped.
    for (framework::TKWLookupEdit* l : {leJedinicaMjere, lePDV, leUlazniPDV, leKlasifikator, leKPD})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();
    qMain->Open();
    qMain->Append();
    // The key is made here rather than read back after the insert, so the checks before saving can
    // already pass it along and spremi can return it. The form is upper case with braces.
    qMain->FieldByName("ID").SetAsString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    // With values handed over by another form, only the bar code and the name are filled, both
    // trimmed; nothing is then taken from the last article.
    if (FInicInicijalizacijaPodatakaIzDrugeForme) {
        qMain->FieldByName("BarCode").SetAsString(FInicBarCode.trimmed());
        qMain->FieldByName("Naziv").SetAsString(FInicNazivArtikla.trimmed());
    } else {
        // The last goods item added lends its name, units, taxes, classifier and KPD code.
        ado::TADOQuery zadnja;
        zadnja.SetConnection(qMain->Connection());
        // Rows without an InsertTime are left out, and the newest of the rest wins. In an empty
        // table the query finds nothing and the new row simply keeps its fields unfilled.
        zadnja.SQL.SetText(
            "SELECT Naziv, Masa, JedinicaMjereID, KlasifikatorID, PorezNaDodanuVrijednostID, "
            "UlazniPorezNaDodanuVrijednostID, MedjuodnosJedinicaMjereID, KpdID FROM FakturiranjeRoba "
            "WHERE InsertTime IS NOT NULL ORDER BY InsertTime DESC LIMIT 1");
        zadnja.Open();
        if (!zadnja.IsEmpty()) {
            kpdBezPoruke_ = true;
            // Values are copied as variants, so a field that is null in the last article is passed
            // on as null and not as zero or an empty text.
            for (const char* p :
                 {"Naziv", "Masa", "JedinicaMjereID", "KlasifikatorID", "PorezNaDodanuVrijednostID",
                  "UlazniPorezNaDodanuVrijednostID", "MedjuodnosJedinicaMjereID", "KpdID"})
                qMain->FieldByName(QString::fromLatin1(p))
                    .SetValue(zadnja.FieldByName(QString::fromLatin1(p)).Value());
            kpdBezPoruke_ = false;
        }
    }
    // Attached only after the fill above. Were it active earlier, copying KlasifikatorID would
    // already run KlasifikatorChange and its query on the default KPD code.
    qMain->FieldByName("KlasifikatorID").OnChange = [this](ado::TField&) {
        framework::Guard([this] { KlasifikatorChange(); });
    };
    qMain->FieldByName("KpdID").OnChange = [this](ado::TField&) {
        framework::Guard([this] { KpdChange(); });
    };
    // Runs in both branches, so the dialog always opens with a proposed code, which the user may
    // still overwrite.
    DajNovuOznaku();
    dbeNaziv->setFocus();
}

// Proposes the next code under the entity's prefix. The prefix depends on Repromaterijal as it
// stands now: ticking that box does not change a code already proposed, so the button has to be
// pressed again.
void TfrmFakturiranjeRobaUslugeDodaj::DajNovuOznaku() {
    auto& conn = *qMain->Connection();
    qMain->FieldByName("Oznaka").SetAsString(PredloziOznakuRobe(
        conn, PrefiksOznakeRobe(conn, radnaOrganizacija(), qMain->FieldByName("Repromaterijal").AsBoolean()),
        false));
}

// Same prefix rule as DajNovuOznaku; the last argument, true, asks for the first free code instead
// of the next one.
void TfrmFakturiranjeRobaUslugeDodaj::DajPrvuSlobodnuOznaku() {
    auto& conn = *qMain->Connection();
    qMain->FieldByName("Oznaka").SetAsString(PredloziOznakuRobe(
        conn, PrefiksOznakeRobe(conn, radnaOrganizacija(), qMain->FieldByName("Repromaterijal").AsBoolean()),
        true));
}

// Here the classifier takes the place of the prefix, which is passed empty. Without a classifier
// the code stays as it was.
void TfrmFakturiranjeRobaUslugeDodaj::btnKlasifikatorFreeOznakaClick() {
    const QString kl = qMain->FieldByName("KlasifikatorID").AsString();
    if (kl.isEmpty())
        return;
    qMain->FieldByName("Oznaka").SetAsString(PredloziOznakuRobe(*qMain->Connection(), QString(), false, kl));
}

// The classifier's default replaces whatever KPD code the row had, including one picked by hand,
// and a classifier with a null default clears it. Setting KpdID fires KpdChange, so the
// description may pop up as a result of this change too.
void TfrmFakturiranjeRobaUslugeDodaj::KlasifikatorChange() {
    const QVariant kpd = framework::Skalar(*qMain->Connection(),
                                           "SELECT DefKpdID FROM FakturiranjeKlasifikatori WHERE ID = :k",
                                           {{"k", qMain->FieldByName("KlasifikatorID").Value()}});
    qMain->FieldByName("KpdID").SetValue(kpd);
}

// The description is shown only for a code of exactly eight characters. A cleared KpdID matches no
// row, gives an empty text of length 0 and stays silent, as does a code of, say, five characters.
void TfrmFakturiranjeRobaUslugeDodaj::KpdChange() {
    if (kpdBezPoruke_)
        return;
    const QString oznaka = framework::Skalar(*qMain->Connection(), "SELECT Oznaka FROM KPD WHERE ID = :k",
                                             {{"k", qMain->FieldByName("KpdID").Value()}})
                               .toString();
    if (oznaka.size() == 8)
        framework::ShowMessage(OpisKPD(*qMain->Connection(), oznaka));
}

void TfrmFakturiranjeRobaUslugeDodaj::btnKPD_NazivLookupClick() {
    // Without a KPD code the list starts on the entity's activity code.
    if (qMain->FieldByName("KpdID").IsNull() && leKPD->LookupDataSet) {
        // Only moves the position in the lookup list; KpdID itself stays null until the user picks
        // a code.
        const QString kod = KPDIzSifreDjelatnosti(
            framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("SifraDjelatnosti")));
        if (!kod.isEmpty())
            leKPD->LookupDataSet->Locate(QStringLiteral("Oznaka"), kod);
    }
    // The focus has to move first, because the F8 sent next is meant for the KPD lookup and not
    // for the button just clicked.
    leKPD->setFocus();
    framework::PosaljiTipku(Qt::Key_F8);
}

// Shared last step of both confirmations. A failed post is reported here and returned as false, so
// callers show no second message and only decide whether the dialog stays open.
bool TfrmFakturiranjeRobaUslugeDodaj::spremi() {
    // Only nulls are replaced; a flag the user has set keeps its value.
    for (const char* p : kZastavice)
        if (qMain->FieldByName(QString::fromLatin1(p)).IsNull())
            qMain->FieldByName(QString::fromLatin1(p)).SetAsBoolean(false);
    if (qMain->FieldByName("StatusAktivnosti").IsNull())
        qMain->FieldByName("StatusAktivnosti").SetAsBoolean(false);
    try {
        qMain->Post();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Dodavanje nove robe/usluge nije uspjelo!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return false;
    }
    // Set only after a successful post, so a caller never receives the ID of an article that was
    // not stored.
    robaID = qMain->FieldByName("ID").AsString();
    robaOznaka = qMain->FieldByName("Oznaka").AsString();
    return true;
}

// The visible button's path. All problems found are shown one after another, and the dialog stays
// open both then and after a failed post, so the input can be corrected.
void TfrmFakturiranjeRobaUslugeDodaj::btnPotvrdiBezZatvaranjaClick() {
    // The KPD entry is passed as the text shown in the box, not as the stored KpdID, so the check
    // sees what the user typed.
    NovaRoba r{qMain->FieldByName("ID").AsString(),
               qMain->FieldByName("Oznaka").AsString(),
               qMain->FieldByName("KataloskaOznaka").AsString(),
               qMain->FieldByName("BarCode").AsString(),
               qMain->FieldByName("PorezNaDodanuVrijednostID").AsString(),
               leKPD->text()};
    const QStringList poruke = ProvjeriNovuRobu(*qMain->Connection(), r);
    for (const QString& p : poruke)
        framework::ShowMessage(p);
    // The short circuit matters: spremi runs only when the list of messages is empty.
    if (!poruke.isEmpty() || !spremi())
        return;
    accept();
}

// The path of the keyboard and the hidden button. It checks uniqueness alone, with the VAT and KPD
// members left empty, and shows just the first message. Unlike the visible button, a failed post
// here closes the dialog as rejected.
void TfrmFakturiranjeRobaUslugeDodaj::btnPotvrdiClick() {
    NovaRoba r{qMain->FieldByName("ID").AsString(),
               qMain->FieldByName("Oznaka").AsString(),
               qMain->FieldByName("KataloskaOznaka").AsString(),
               qMain->FieldByName("BarCode").AsString(),
               {},
               {}};
    const QStringList poruke = ProvjeriJedinstvenostRobe(*qMain->Connection(), r);
    if (!poruke.isEmpty()) {
        framework::ShowMessage(poruke.first());
        return;
    }
    if (spremi())
        accept();
    else
        reject();
}

void TfrmFakturiranjeRobaUslugeDodaj::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    // Tested after the base class has handled the key, so a key it has set to zero no longer
    // confirms. Zeroing it here marks it as used for whoever reads the reference afterwards.
    if (key == Qt::Key_F12 || key == Qt::Key_PageDown) {
        key = 0;
        btnPotvrdiClick();
    }
}

void TfrmFakturiranjeRobaUslugeDodaj::FormClose(framework::TCloseAction& action) {
    // An empty remembered title means there was nothing to restore, so the main window is left
    // alone.
    if (QWidget* glavni = framework::shellHooks().GlavniProzor(); glavni && !captionPozivneForme_.isEmpty())
        glavni->setWindowTitle(captionPozivneForme_);
    // Covers closing by any way that left the row unposted; after a successful save or the close
    // button's own Cancel the state no longer matches and nothing happens.
    if (ado::InEditModes(qMain->State()))
        qMain->Cancel();
    TfrmInheritForm::FormClose(action);
}

} // namespace masterdata
