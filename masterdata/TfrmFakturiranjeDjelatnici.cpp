/*
 * Edits the register of clerks on tabbed pages built from one field table, which also supplies the
 * columns of the query. Scrolling, inserting, editing and cancelling pass through handlers that
 * keep the signature picture, its buttons and the password box in step with the current row and
 * its edit state. Saving runs through two of them: qMainBeforePost stops the save when the rules
 * report errors, and qMainAfterPost sends a typed facsimile password on its own, since that
 * password is not a column of the query. The picture is stored as a file name, while the file is
 * copied to the logo folder under PutanjaPrograma.
 */
#include "masterdata/TfrmFakturiranjeDjelatnici.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/ProvjeraOIB.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaDjelatnika.h"
#include "masterdata/SlikeRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonForms.h"
#include "shell/CommonRights.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace masterdata {

namespace {

// The clerk's fields, page by page.
const Polje kPoljaDjelatnika[] = {
    {"Općenito", "Ime", "Naziv/Ime djelatnika:"},
    {"Općenito", "NijeAktivan", "Djelatnik nije aktivan:", Vrsta::Zastavica},
    {"Dodatno", "DjelatnikOznakaDokumenta", "Naziv dokumenta:"},
    {"Dodatno", "DjelatnikBrojDokumenta", "Broj dokumenta:"},
    {"Fiskalizacija", "Naziv", "Ime i prezime:"},
    {"Fiskalizacija", "Oznaka", "Oznaka djelatnika:"},
    {"Fiskalizacija", "OIB", "OIB djelatnika:"},
    {"Fiskalizacija", "Identifikator", "Identifikator:"},
    {"Fiskalizacija", "IdentifikatorMagnetni", "Identifikator magnetni:"},
};

// Shared by the two document edits, since the type and the number are printed together.
const char* const kPomocDokumenta = "Upotrebljava se uz djelatnika kod ispisa POS računa\r\n"
                                    "(npr. potvrda br., iskaznice br., ovlaštenje br. ...).";

} // namespace

TfrmFakturiranjeDjelatnici::TfrmFakturiranjeDjelatnici(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul), PutanjaPrograma(shell::PutanjaPrograma()),
      stranice_(this, pcUnos) {
    setObjectName("frmFakturiranjeDjelatnici");
    SetCaption("Djelatnici / Operateri");
    UseTransactions = true;
    // The select list comes from the same table that binds the edits, so a row added to
    // kPoljaDjelatnika is both read and shown. Faksimil_SlikaPotpisa has to be named here by hand
    // because it has no edit of its own; the signature code reads and writes it directly.
    qMain->SQL.SetText("SELECT " + Stupci(kPoljaDjelatnika) +
                       ", Faksimil_SlikaPotpisa, InsertTime, InsertUser, UpdateTime, UpdateUser "
                       "FROM FakturiranjeDjelatnici ORDER BY Ime");
    stranice_.Dodaj("Općenito", tsOpcenito);
    stranice_.Vezi(dsMain, kPoljaDjelatnika);
    // The edits are found by name, "edt" plus the column, so this must stay below the Vezi call
    // that binds them, and a column renamed in the table must be renamed here too. findChild gives
    // null for an unknown name, and the call on it would crash.
    for (const char* stupac : {"Ime", "Naziv", "Oznaka", "DjelatnikOznakaDokumenta", "DjelatnikBrojDokumenta",
                               "IdentifikatorMagnetni"})
        findChild<QLineEdit*>(QStringLiteral("edt") + stupac)->setMaxLength(50);
    // An OIB has 11 digits. The limit merely stops longer input; a shorter or wrong number is left
    // to ProvjeriOIB and to the save check.
    findChild<QLineEdit*>("edtOIB")->setMaxLength(11);
    findChild<QLineEdit*>("edtIdentifikator")->setMaxLength(15);
    // Both identifiers start masked, which has to agree with the starting caption of
    // btnPrikaziIdentifikatore, because the click handler reads its state from that caption.
    for (const char* stupac : {"Identifikator", "IdentifikatorMagnetni"})
        findChild<QLineEdit*>(QStringLiteral("edt") + stupac)->setEchoMode(QLineEdit::Password);

    PomocNatpisa(findChild<QWidget*>("edtDjelatnikOznakaDokumenta"), kPomocDokumenta);
    PomocNatpisa(findChild<QWidget*>("edtDjelatnikBrojDokumenta"), kPomocDokumenta);
    PomocNatpisa(findChild<QWidget*>("edtOIB"),
                 "OIB djelatnika je za obveznike fiskalizacije obavezan\r\n"
                 "jer se dostavlja Poreznoj upravi u procesu fiskalizacije računa.");
    PomocNatpisa(findChild<QWidget*>("edtOznaka"),
                 "Oznaka djelatnika je za obveznike fiskalizacije obavezna\r\n"
                 "jer se ispisuje na gotovinskom ili POS računu.\r\n\r\n"
                 "Uvedena je u cilju zaštite osobnih podataka djelatnika.");
    PomocNatpisa(findChild<QWidget*>("edtIdentifikatorMagnetni"),
                 "Magnetni identifikator se očitava s magnetnog medija (kartice, narukvice i sl.).\r\n\r\n"
                 "Hoće li identifikacija početi magnetnim ili upisanim identifikatorom, postavlja se u "
                 "matičnim podacima poslovnog subjekta, u opcijama prodaje "
                 "(\"Inicijalno uključi magnetni identifikator\").");

    QWidget* fis = stranice_.Stranica("Fiskalizacija");
    btnPomocFiskalizacija = Row(fis, new QPushButton("?"));
    btnPomocFiskalizacija->setObjectName("btnPomocFiskalizacija");
    btnPomocFiskalizacija->setToolTip("Pregled postavki za fiskalizaciju");
    btnPrikaziIdentifikatore = Row(fis, new QPushButton("Prikaži identifikatore"));
    btnPrikaziIdentifikatore->setObjectName("btnPrikaziIdentifikatore");

    QWidget* fak = stranice_.Stranica("Faksimil");
    // Shows whose signature is on the page, bound to the same row as the name edit but read-only,
    // so the name is changed in one place.
    auto* djelatnik = Row(fak, new framework::TDBEdit(fak));
    djelatnik->setObjectName("edtDjelatnikFaksimila");
    djelatnik->SetDataSource(dsMain);
    djelatnik->SetDataField("Ime");
    djelatnik->setReadOnly(true);
    djelatnik->setPlaceholderText("Djelatnik:");
    btnPomocFaksimil = Row(fak, new QPushButton("?"));
    btnPomocFaksimil->setObjectName("btnPomocFaksimil");
    btnPomocFaksimil->setToolTip("Pregled postavki za faksimil");
    auto* potpis = Row(fak, new QGroupBox("Faksimil POTPISA (max.: 40x20 mm/150x75 pixela):", fak));
    auto* potpisRedovi = new QVBoxLayout(potpis);
    imgPotpis = new QLabel(potpis);
    imgPotpis->setObjectName("imgPotpis");
    // The size matches the limit named in the group caption, and UcitajPotpis scales larger
    // pictures down to this box.
    imgPotpis->setFixedSize(150, 75);
    imgPotpis->setFrameShape(QFrame::Box);
    btnOdaberiSliku = new QPushButton("Odaberi...", potpis);
    btnOdaberiSliku->setObjectName("btnOdaberiSliku");
    btnUkloniSliku = new QPushButton("Ukloni", potpis);
    btnUkloniSliku->setObjectName("btnUkloniSliku");
    potpisRedovi->addWidget(imgPotpis);
    potpisRedovi->addWidget(btnOdaberiSliku);
    potpisRedovi->addWidget(btnUkloniSliku);
    auto* autorizacija = Row(fak, new QGroupBox("Autorizacija za ažuriranje faksimila:", fak));
    auto* autorizacijaRedovi = new QFormLayout(autorizacija);
    edtLozinkaFaksimila = new QLineEdit(autorizacija);
    edtLozinkaFaksimila->setObjectName("edtLozinkaFaksimila");
    edtLozinkaFaksimila->setEchoMode(QLineEdit::Password);
    edtLozinkaFaksimila->setMaxLength(10);
    autorizacijaRedovi->addRow("Lozinka:", edtLozinkaFaksimila);

    framework::On(btnPrikaziIdentifikatore, &QPushButton::clicked, this,
                  [this] { btnPrikaziIdentifikatoreClick(); });
    framework::On(btnPomocFiskalizacija, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(funkcije::DohvatiPomocZaFiskalizaciju()); });
    framework::On(btnPomocFaksimil, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(funkcije::DohvatiPomocZaFaksimil()); });
    framework::On(btnOdaberiSliku, &QPushButton::clicked, this, [this] { btnOdaberiSlikuClick(); });
    framework::On(btnUkloniSliku, &QPushButton::clicked, this, [this] { btnUkloniSlikuClick(); });
    // Leaving a filled-in OIB checks it; the check shows its own message.
    auto* oib = findChild<QLineEdit*>("edtOIB");
    // The result of the check is not used, so a wrong OIB gives a message but does not hold the
    // user in the field. A blank one is passed over here; whether the row may be saved is decided
    // in qMainBeforePost.
    connect(oib, &QLineEdit::editingFinished, this, [oib] {
        if (!oib->text().trimmed().isEmpty())
            funkcije::ProvjeriOIB(oib->text().trimmed(), true);
    });
}

void TfrmFakturiranjeDjelatnici::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // Duplicate identifiers already in the register give a warning and no more: the form goes on
    // opening, so that they can be corrected in it.
    const QString upozorenje = PravilaDjelatnika(*qMain->Connection()).UpozorenjeDuplihIdentifikatora();
    if (!upozorenje.isEmpty())
        framework::ErrorBox(upozorenje);
    // The identifiers may be shown only to the administrator (the database owner).
    btnPrikaziIdentifikatore->setVisible(JeVlasnikBaze(*qMain->Connection()));
    // The list shows the name; the audit columns stay last, for the user's column option.
    static const QStringList prikazani = {"Ime", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"};
    // Columns are hidden by exception: whatever is not in the list above disappears from the grid.
    // A column newly added to the query therefore stays hidden until it is named there, which also
    // keeps the two identifiers out of the grid, where no masking applies.
    for (int c = 0; c < qMain->FieldCount(); ++c)
        if (!prikazani.contains(qMain->Fields(c).FieldName(), Qt::CaseInsensitive))
            qMain->Fields(c).SetVisible(false);
    Columns(qMain, {{"Ime", "Djelatnik"}});
    shell::PostaviStupceKorisnika(grdMain, false);
    stranice_.Prikazi("Općenito");
    // Run by hand so that the picture, the buttons and the password hint fit the row shown at
    // opening, without relying on a later scroll.
    qMainAfterScroll(*qMain);
}

void TfrmFakturiranjeDjelatnici::btnPrikaziIdentifikatoreClick() {
    // The caption doubles as the state: while it offers to show, the identifiers are masked.
    // Changing the text in one place and not in the others would leave the button stuck in one
    // direction.
    const bool prikazi = btnPrikaziIdentifikatore->text() == QStringLiteral("Prikaži identifikatore");
    for (const char* stupac : {"Identifikator", "IdentifikatorMagnetni"})
        findChild<QLineEdit*>(QStringLiteral("edt") + stupac)
            ->setEchoMode(prikazi ? QLineEdit::Normal : QLineEdit::Password);
    btnPrikaziIdentifikatore->setText(prikazi ? "Sakrij identifikatore" : "Prikaži identifikatore");
}

// Opens the signature controls just while the row is being inserted or edited. Outside those
// states the typed password is also wiped, so one typed for a clerk cannot be carried over to the
// next.
void TfrmFakturiranjeDjelatnici::PostaviUnosFaksimila() {
    const bool unos = ado::InEditModes(qMain->State());
    btnOdaberiSliku->setEnabled(unos);
    btnUkloniSliku->setEnabled(unos);
    edtLozinkaFaksimila->setEnabled(unos);
    if (!unos)
        edtLozinkaFaksimila->clear();
}

void TfrmFakturiranjeDjelatnici::UcitajPotpis() {
    // Cleared before anything is tested, so that an empty register, a row without a picture or a
    // file that fails to load leaves an empty box and not the previous clerk's signature.
    imgPotpis->clear();
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const QString datoteka = DatotekaSlike(PutanjaPrograma, kMapaLogo,
                                           qMain->FieldByName("Faksimil_SlikaPotpisa").AsString().trimmed());
    QPixmap p;
    // A picture is shrunk when either side exceeds the box, keeping its proportions: 300x100 in
    // the 150x75 box becomes 150x50. Smaller ones are shown as they are, since enlarging would
    // blur them.
    if (!datoteka.isEmpty() && p.load(datoteka))
        imgPotpis->setPixmap(p.width() > imgPotpis->width() || p.height() > imgPotpis->height()
                                 ? p.scaled(imgPotpis->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : p);
}

void TfrmFakturiranjeDjelatnici::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The handler may be called for another data set than the register's; the signature controls
    // follow qMain alone.
    if (&d != qMain)
        return;
    UcitajPotpis();
    PostaviUnosFaksimila();
    // Whether a password is set is all the register may know of it.
    const bool ima =
        d.Active() && !d.IsEmpty() && d.State() != ado::dsInsert &&
        PravilaDjelatnika(*qMain->Connection()).ImaLozinkuFaksimila(d.FieldByName("ID").AsString());
    // The state goes into the placeholder and not the text, because an empty text means "leave the
    // password as it is" to qMainAfterPost. A row still being inserted has no saved password to
    // ask about and counts as not set.
    edtLozinkaFaksimila->setPlaceholderText(ima ? "(postavljena; upišite novu za promjenu)"
                                                : "(nije postavljena)");
}

// The new row is in insert state, so the controls open here, and the previous clerk's picture is
// replaced by what the new row holds.
void TfrmFakturiranjeDjelatnici::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    UcitajPotpis();
    PostaviUnosFaksimila();
    edtLozinkaFaksimila->setPlaceholderText("(nije postavljena)");
}

void TfrmFakturiranjeDjelatnici::qMainAfterEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterEdit(d);
    // Starting an edit does not change the row's data, so the picture stays and just the controls
    // are opened.
    PostaviUnosFaksimila();
}

void TfrmFakturiranjeDjelatnici::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    // Cancelling puts back the old file name, so the picture is read again in case another one had
    // been chosen or removed during the edit.
    UcitajPotpis();
    PostaviUnosFaksimila();
}

void TfrmFakturiranjeDjelatnici::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // The rules get just the columns they are asked to judge, with the ID among them. An empty
    // list lets the save go on; otherwise the message is built from the whole list, the form moves
    // to the last error and Abort stops the post.
    const QList<Greska> greske =
        PravilaDjelatnika(*qMain->Connection())
            .ProvjeriSpremanje(
                Procitaj(d, {"ID", "OIB", "Identifikator", "IdentifikatorMagnetni", "NijeAktivan"}), true);
    if (greske.isEmpty())
        return;
    framework::ErrorBox(PravilaDjelatnika::PorukaSpremanja(greske));
    stranice_.PrikaziGresku(greske.last());
    framework::Abort();
}

void TfrmFakturiranjeDjelatnici::qMainAfterPost(ado::TDataSet& d) {
    // Taken before the base handler runs: a scroll raised there would reach PostaviUnosFaksimila,
    // which empties the box once the row is no longer being edited.
    const QString lozinka = edtLozinkaFaksimila->text();
    TfrmInheritAzuriranje::qMainAfterPost(d);
    if (!lozinka.isEmpty()) {
        try {
            PravilaDjelatnika(*qMain->Connection())
                .PostaviLozinkuFaksimila(d.FieldByName("ID").AsString(), lozinka);
        } catch (const ado::EDatabaseError& e) {
            // The clerk's row has been posted by now, so a failed password is reported separately
            // and does not undo the other changes.
            framework::ErrorBox("Lozinka faksimila nije spremljena.\r\n\r\n" + e.message());
        }
    }
    PostaviUnosFaksimila();
    // Asks again whether a password is set, so the hint is right straight after the save.
    qMainAfterScroll(d);
}

void TfrmFakturiranjeDjelatnici::btnOdaberiSlikuClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    QFileDialog dlg(this, "Odaberi sliku", PutanjaPrograma,
                    "Slike (*.bmp *.png *.jpg *.jpeg *.gif *.ico);;Sve datoteke (*)");
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    // A failed copy is passed over: the column keeps what it had.
    const KopijaSlike k = KopirajSliku(PutanjaPrograma, kMapaLogo, dlg.selectedFiles().constFirst(), false);
    if (!k.greska.isEmpty())
        return;
    // Stores the name returned by the copy, not the path the user picked, because UcitajPotpis
    // looks for the picture in that same logo folder.
    qMain->FieldByName("Faksimil_SlikaPotpisa").SetAsString(k.ime);
    UcitajPotpis();
}

void TfrmFakturiranjeDjelatnici::btnUkloniSlikuClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    // Empties the column alone; the picture file stays in the folder. The change becomes final
    // when the row is saved, and a cancel brings the picture back.
    qMain->FieldByName("Faksimil_SlikaPotpisa").Clear();
    imgPotpis->clear();
}

} // namespace masterdata
