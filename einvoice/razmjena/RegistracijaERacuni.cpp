/*
 * Runs the dialog that registers an entity for e-invoices with a web service. The registration
 * JSON fills the fields when the dialog is shown and takes the entered values back on
 * confirmation. Confirming then encrypts that JSON with a key made from a fixed text and a
 * timestamp, and posts it with the company data read from the database. When the service answers
 * with a message, a matching API settings row is found or created, its id and the credentials are
 * left in the parametar fields, and the dialog closes with mrOk. Otherwise it stays open.
 */
#include "einvoice/razmjena/RegistracijaERacuni.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "framework/Poruke.h"
#include "funkcije/SitneFunkcije.h"
#include "funkcije/TAES.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/KWFunctions.h"
#include "shell/PostavkeIni.h"
#include "shell/UslugeMreze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

namespace einvoice::razmjena {

namespace {

// These texts are the combo box entries and are also compared with the chosen entry and the stored
// value, so a changed text changes the matching too. Their order in addItems must agree with the
// indexes set in FormShow.
const QString kEPoslovanje = QStringLiteral("ePoslovanje");
const QString kMojERacun = QStringLiteral("Moj-eRačun");
const QString kTreci = QStringLiteral("Treći posrednik");

// Gives UTF-8, which the JSON library requires in its strings.
std::string s(const QString& t) {
    return t.toStdString();
}

// A missing or null member gives empty text, so an edit field never shows the word "null". A
// number comes back as its digits.
QString tekst(const nlohmann::ordered_json& j, const char* kljuc) {
    if (!j.is_object() || !j.contains(kljuc) || j[kljuc].is_null())
        return {};
    return j[kljuc].is_string() ? QString::fromStdString(j[kljuc].get<std::string>())
                                : QString::fromStdString(j[kljuc].dump());
}

// An answer member as text; a Boolean false or null counts as empty.
QString tekstOdgovora(const QJsonObject& o, const char* kljuc) {
    // A missing member yields an undefined value, which fails the three tests and ends as empty
    // text, as do objects and arrays.
    const QJsonValue v = o.value(QLatin1String(kljuc));
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return {};
}

} // namespace

// Read from the settings at the first call and kept while the program runs, so a later change in
// the settings is not picked up. The reference lets a caller replace the text.
QString& fiksniTekstRegistracije() {
    static QString t = shell::citajLozinku(QStringLiteral("eRacun/RegistracijaKljuc"));
    return t;
}

// Takes the first 16 characters of the two texts joined, which for ASCII is 16 bytes, the 128 bits
// Encrypt is told to use. With "abcdef" and 1700000000000 the key is "abcdef1700000000": six
// characters of text and ten digits of the timestamp. A receiver that knows the fixed text can
// rebuild it from the x-timestamp sent along.
QByteArray KljucRegistracijeERacuna(const QString& fiksniTekst, const QString& vremenskaOznaka) {
    return (fiksniTekst + vremenskaOznaka).left(16).toUtf8();
}

// The set of members is the same whether or not the id is found. Without a row the text members
// are empty, so the caller can read PorezniBroj without testing for it.
nlohmann::ordered_json PodaciKorisnikaERacuna(const QString& radnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    // The LEFT JOINs keep an entity that has no post office or legal form. Those tables also have
    // a Naziv column, so the aliases keep it apart from the entity's own.
    q.SQL.SetText(QStringLiteral(
        "SELECT r.Naziv, r.Naziv1, r.Naziv2, r.PorezniBroj, r.VatNumber, r.EORIbroj, r.GLN_broj, r.Adresa, "
        "r.Adresa_KucniBroj, r.Adresa_DodatakKucnomBroju, p.Broj AS PosteBroj, p.Naziv AS PosteNaziv, "
        "o.Naziv AS OblikRadneOrganizacije, r.Mjesto, r.Telefon, r.Telefax, r.EMail, r.ImeKontaktOsobe, "
        "r.PrezimeKontaktOsobe, r.TelefonKontaktOsobe, r.EmailKontaktOsobe FROM RadneOrganizacije r "
        "LEFT JOIN Poste p ON p.ID = r.PostaID LEFT JOIN ObliciRadnihOrganizacija o ON o.ID = "
        "r.OblikRadneOrganizacijeID WHERE r.ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(radnaOrganizacijaID);
    q.Open();
    // Looks at the query at each call, so it must be used while q is open.
    const auto v = [&](const char* polje) {
        return q.IsEmpty() ? std::string() : s(q.FieldByName(QLatin1String(polje)).AsString());
    };
    nlohmann::ordered_json j;
    // The first name is the JSON member, the second the column. They differ in places, such as
    // GLNbroj from GLN_broj and Email from EMail, so a rename on one side must not be copied to
    // the other.
    for (const auto& [kljuc, polje] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Naziv", "Naziv"},
             {"Naziv1", "Naziv1"},
             {"Naziv2", "Naziv2"},
             {"PorezniBroj", "PorezniBroj"},
             {"VatNumber", "VatNumber"},
             {"EORIbroj", "EORIbroj"},
             {"GLNbroj", "GLN_broj"},
             {"Adresa", "Adresa"},
             {"Adresa_KucniBroj", "Adresa_KucniBroj"},
             {"Adresa_DodatakKucnomBroju", "Adresa_DodatakKucnomBroju"},
             {"Posta_Broj", "PosteBroj"},
             {"Posta_Naziv", "PosteNaziv"},
             {"OblikPoslovnihSubjekata_Naziv", "OblikRadneOrganizacije"},
             {"Mjesto", "Mjesto"},
             {"Telefon", "Telefon"},
             {"Telefax", "Telefax"},
             {"Email", "EMail"}})
        j[kljuc] = v(polje);
    // The space is added regardless, so without first name and surname the member is a single
    // space, not empty text.
    j["KontaktOsoba"] = v("ImeKontaktOsobe") + " " + v("PrezimeKontaktOsobe");
    j["KontaktOsoba_Telefon"] = v("TelefonKontaktOsobe");
    j["KontaktOsoba_Email"] = v("EmailKontaktOsobe");
    j["Neaktivno"] = 0;
    return j;
}

// Only builds the widgets and connects the buttons. The combo box has no entries and the fields no
// values until FormShow runs.
TfrmRegistracijaERacuni::TfrmRegistracijaERacuni(nlohmann::ordered_json& registracija,
                                                 const QString& radnaOrganizacijaID, QWidget* owner)
    : TModalDialog(owner), registracija_(registracija), radnaOrganizacijaID_(radnaOrganizacijaID) {
    setObjectName(QStringLiteral("TfrmRegistracijaERacuni"));
    setWindowTitle(QStringLiteral("Registracija za eRačune"));
    auto* glavni = new QVBoxLayout(this);
    gbPodaci = new QGroupBox(
        QStringLiteral("Podaci za ") + QUrl(korijenDravikServisa()).host() + QStringLiteral(":"), this);
    auto* podaci = new QFormLayout(gbPodaci);
    edtNazivKorisnika = new QLineEdit(gbPodaci);
    edtKorisnickoIme = new QLineEdit(gbPodaci);
    edtLozinka = new QLineEdit(gbPodaci);
    edtLozinka->setEchoMode(QLineEdit::Password);
    edtOIB = new QLineEdit(gbPodaci);
    edtOIBKnjigovodstva = new QLineEdit(gbPodaci);
    cbAutomatskoProslijedivanjePosredniku =
        new QCheckBox(QStringLiteral("Automatsko proslijeđivanje posredniku"), gbPodaci);
    // Forwarding starts switched on; FormShow does not load this box from the registration.
    cbAutomatskoProslijedivanjePosredniku->setChecked(true);
    podaci->addRow(QStringLiteral("Naziv korisnika:"), edtNazivKorisnika);
    podaci->addRow(QStringLiteral("Korisničko ime:"), edtKorisnickoIme);
    podaci->addRow(QStringLiteral("Lozinka:"), edtLozinka);
    podaci->addRow(QStringLiteral("OIB:"), edtOIB);
    podaci->addRow(QStringLiteral("OIB knjigovodstva:"), edtOIBKnjigovodstva);
    podaci->addRow(cbAutomatskoProslijedivanjePosredniku);
    glavni->addWidget(gbPodaci);

    gbPosrednik = new QGroupBox(QStringLiteral("Podaci o posredniku:"), this);
    auto* posrednik = new QFormLayout(gbPosrednik);
    cbPosrednik = new QComboBox(gbPosrednik);
    edtPosrednikKorisnickoIme = new QLineEdit(gbPosrednik);
    edtPosrednikLozinka = new QLineEdit(gbPosrednik);
    edtPosrednikLozinka->setEchoMode(QLineEdit::Password);
    edtPosrednikApiKey = new QLineEdit(gbPosrednik);
    edtPosrednikApiKey->setEchoMode(QLineEdit::Password);
    btnPosrednikApiKey = new QPushButton(QStringLiteral("api"), gbPosrednik);
    btnPosrednikApiKey->setFixedWidth(28);
    auto* kljuc = new QHBoxLayout;
    kljuc->addWidget(edtPosrednikApiKey);
    kljuc->addWidget(btnPosrednikApiKey);
    posrednik->addRow(QStringLiteral("Posrednik:"), cbPosrednik);
    posrednik->addRow(QStringLiteral("Korisničko ime posrednika:"), edtPosrednikKorisnickoIme);
    posrednik->addRow(QStringLiteral("Lozinka posrednika:"), edtPosrednikLozinka);
    posrednik->addRow(QStringLiteral("API key posrednika:"), kljuc);
    glavni->addWidget(gbPosrednik);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    // Lets Enter confirm the dialog.
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);

    connect(cbPosrednik, &QComboBox::currentIndexChanged, this, [this] { cbPosrednikChange(); });
    connect(btnPosrednikApiKey, &QPushButton::clicked, this, [this] { btnPosrednikApiKeyClick(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
}

// The fields are refilled at each show event, so text typed but not confirmed does not survive a
// new one.
void TfrmRegistracijaERacuni::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    FormShow();
}

void TfrmRegistracijaERacuni::FormShow() {
    // The state for no intermediary or one without the key button. The field is 142 wide alone and
    // 111 beside the button; the 31 freed hold the button's 28.
    btnPosrednikApiKey->hide();
    edtPosrednikApiKey->setFixedWidth(142);
    // Holds back currentIndexChanged until this method returns. Clearing and filling the list
    // moves the current index, since the first added entry becomes current, and cbPosrednikChange
    // would run in between. For that reason the button and the width are set here directly.
    const QSignalBlocker b(cbPosrednik);
    cbPosrednik->clear();
    cbPosrednik->addItems({kEPoslovanje, kMojERacun, kTreci});
    edtKorisnickoIme->setText(tekst(registracija_, "username"));
    edtLozinka->setText(tekst(registracija_, "password"));
    edtOIB->setText(tekst(registracija_, "oib"));
    edtOIBKnjigovodstva->setText(tekst(registracija_, "oib_knjigovodstva"));
    const QString p = tekst(registracija_, "posrednik");
    if (p == kEPoslovanje) {
        cbPosrednik->setCurrentIndex(0);
        btnPosrednikApiKey->show();
        // Both spellings must match, because confirmation stores the name with "č" replaced by
        // "c".
        edtPosrednikApiKey->setFixedWidth(111);
    } else if (p == kMojERacun || p == QLatin1String("Moj-eRacun")) {
        cbPosrednik->setCurrentIndex(1);
    } else {
        // An empty or unknown value, and the "-" stored for a third-party intermediary, leave
        // nothing chosen; confirmation then asks for a choice.
        cbPosrednik->setCurrentIndex(-1);
    }
    edtPosrednikKorisnickoIme->setText(tekst(registracija_, "posrednik_username"));
    edtPosrednikLozinka->setText(tekst(registracija_, "posrednik_password"));
    edtPosrednikApiKey->setText(tekst(registracija_, "posrednik_apikey"));
}

// Enables the three fields first and only then clears and disables them for a third-party
// intermediary. Going from that entry to another therefore gives usable but empty fields.
void TfrmRegistracijaERacuni::cbPosrednikChange() {
    for (QLineEdit* e : {edtPosrednikKorisnickoIme, edtPosrednikLozinka, edtPosrednikApiKey})
        e->setEnabled(true);
    const bool ep = cbPosrednik->currentText() == kEPoslovanje;
    btnPosrednikApiKey->setVisible(ep);
    edtPosrednikApiKey->setFixedWidth(ep ? 111 : 142);
    if (cbPosrednik->currentText() == kTreci)
        for (QLineEdit* e : {edtPosrednikKorisnickoIme, edtPosrednikLozinka, edtPosrednikApiKey}) {
            e->clear();
            e->setEnabled(false);
        }
}

// Needs the intermediary's user name and password. Both gaps are gathered into one message, so the
// user sees them together.
void TfrmRegistracijaERacuni::btnPosrednikApiKeyClick() {
    QString nedostaje;
    if (edtPosrednikKorisnickoIme->text().trimmed().isEmpty())
        nedostaje += QStringLiteral("Nedostaje korisničko ime") + posrednici::kCRLF;
    if (edtPosrednikLozinka->text().trimmed().isEmpty())
        nedostaje += QStringLiteral("Nedostaje lozinka") + posrednici::kCRLF;
    if (!nedostaje.isEmpty()) {
        framework::ShowMessage(nedostaje.trimmed());
        return;
    }
    // Loaded only while the root is empty, so settings already loaded or set by hand stay as they
    // are.
    if (postavkeEPoslovanja().root.isEmpty())
        UcitajPostavkeEPoslovanja();
    const nlohmann::ordered_json tijelo{{"username", s(edtPosrednikKorisnickoIme->text())},
                                        {"password", s(edtPosrednikLozinka->text())},
                                        {"softwareId", "Welmo-001"},
                                        {"vatId", s(edtOIB->text().trimmed())}};
    // The result replaces the field's text even when it is empty, so after a failed request the
    // field is blank.
    edtPosrednikApiKey->setText(DohvatiApiKljucPosrednika(tijelo, postavkeEPoslovanja().root));
}

// The order matters: all checks come before the first write to registracija_, so a missing entry
// leaves it unchanged and the dialog open. After that the data is written, encrypted, sent and the
// answer handled.
void TfrmRegistracijaERacuni::btnPotvrdiClick() {
    const QString izbor = cbPosrednik->currentText();
    const std::pair<QLineEdit*, const char*> provjere[] = {
        {edtNazivKorisnika, "Nedostaje naziv korisnika"},
        {edtKorisnickoIme, "Nedostaje korisničko ime"},
        {edtLozinka, "Nedostaje lozinka"},
        {edtOIB, "Nedostaje OIB"},
        {edtOIBKnjigovodstva, "Nedostaje OIB knjigovodstva"}};
    // Stops at the first empty field and names only that one. Text made of spaces counts as empty.
    for (const auto& [polje, poruka] : provjere)
        if (polje->text().trimmed().isEmpty()) {
            framework::ShowMessage(QString::fromUtf8(poruka));
            return;
        }
    if (cbPosrednik->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Odaberite posrednika"));
        return;
    }
    // A third-party intermediary needs no credentials here, so the two checks below are skipped
    // and empty texts are sent.
    const bool treci = izbor == kTreci;
    if (!treci && edtPosrednikKorisnickoIme->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Upišite korisničko ime posrednika"));
        return;
    }
    if (!treci && edtPosrednikLozinka->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Upišite lozinku posrednika"));
        return;
    }
    // From here on registracija_ holds the new values, and it keeps them even when encryption or
    // sending fails.
    registracija_["name"] = s(edtNazivKorisnika->text());
    registracija_["username"] = s(edtKorisnickoIme->text());
    registracija_["password"] = s(edtLozinka->text());
    registracija_["oib"] = s(edtOIB->text().trimmed());
    registracija_["oib_knjigovodstva"] = s(edtOIBKnjigovodstva->text().trimmed());
    // Moj-eRačun is stored as "Moj-eRacun" and a third-party intermediary as "-". The replacement
    // works on a copy because izbor is still the original entry.
    registracija_["posrednik"] =
        treci ? std::string("-") : s(QString(izbor).replace(QStringLiteral("č"), "c"));
    registracija_["posrednik_username"] = treci ? std::string() : s(edtPosrednikKorisnickoIme->text());
    registracija_["posrednik_password"] = treci ? std::string() : s(edtPosrednikLozinka->text());
    registracija_["posrednik_apikey"] = treci ? std::string() : s(edtPosrednikApiKey->text());
    // The && binds before the question mark, so the value is 1 only for a named intermediary with
    // the box checked. It goes out as a number, not a Boolean.
    registracija_["auto_send"] = !treci && cbAutomatskoProslijedivanjePosredniku->isChecked() ? 1 : 0;
    const nlohmann::ordered_json korisnik = PodaciKorisnikaERacuna(radnaOrganizacijaID_);

    // One text serves both the key and x-timestamp. If the time were read twice, the two could
    // differ and the receiver would derive another key. A valid sada takes the place of the clock,
    // which gives a repeatable result.
    const QString oznaka = QString::number(
        funkcije::MilisekundeOdUnixEpohe(sada.isValid() ? sada : QDateTime::currentDateTime()));
    const QByteArray kljuc = KljucRegistracijeERacuna(fiksniTekstRegistracije(), oznaka);
    QString podaci;
    try {
        // Encryption yields raw bytes; Base64 turns them into plain ASCII that fits a text
        // parameter.
        podaci =
            QString::fromLatin1(funkcije::TAES::Encrypt(QByteArray::fromStdString(registracija_.dump()),
                                                        kljuc, 128, kljuc, funkcije::cmCBC, funkcije::pmPKCS7)
                                    .toBase64());
    } catch (const std::exception& e) {
        // A failed encryption ends here, before anything is sent, and the dialog stays open.
        framework::ShowMessage(QStringLiteral("Greška pri registraciji: ") + posrednici::kCRLF +
                               QString::fromUtf8(e.what()));
        return;
    }
    // Only data is encrypted; the company data goes as JSON text. The x-oib value comes from the
    // entity's row in the database, not from the OIB typed in the dialog.
    const QMap<QString, QString> parametri{
        {QStringLiteral("data"), podaci},
        {QStringLiteral("korisnik_data"), QString::fromStdString(korisnik.dump())},
        {QStringLiteral("x-timestamp"), oznaka},
        {QStringLiteral("x-oib"), QString::fromStdString(korisnik["PorezniBroj"])}};
    const auto odgovor =
        shell::uslugeMreze().PozoviWebApi(QStringLiteral("register_eracuni"), "POST", parametri);
    // A missing answer gives two empty texts, so neither branch below runs. When both members are
    // filled, the message decides and the error is not shown.
    const QString poruka = odgovor ? tekstOdgovora(*odgovor, "message") : QString();
    const QString greska = odgovor ? tekstOdgovora(*odgovor, "error") : QString();
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        ado::TADOConnection& c = posrednici::vezaPosrednika();
        const QString domacin = QUrl(korijenDravikServisa()).host();
        ado::TADOQuery q;
        q.SetConnection(&c);
        // Finds a row whose address contains the service's host, ignoring case. The test on :h is
        // needed because strpos finds an empty text at position 1, so an empty host would match
        // each row. With several matches the first by name is taken.
        q.SQL.SetText(
            QStringLiteral("SELECT ID, Naziv FROM PostavkeAPI WHERE :h <> '' AND "
                           "strpos(lower(coalesce(ApiRootURL, '')), lower(:h2)) > 0 ORDER BY Naziv LIMIT 1"));
        q.Parameters.ParamByName(QStringLiteral("h")).SetValue(domacin);
        q.Parameters.ParamByName(QStringLiteral("h2")).SetValue(domacin);
        q.Open();
        if (q.IsEmpty()) {
            // The id is made here, so the new row can be referred to without reading it back.
            parametarAPI_eRacunID = QUuid::createUuid().toString().toUpper();
            parametarAPI_eRacun = QStringLiteral("Dravik eRačuni");
            ado::TADOQuery u;
            u.SetConnection(&c);
            u.SQL.SetText(
                QStringLiteral("INSERT INTO PostavkeAPI (ID, Naziv, ApiRootURL) VALUES (:id, :n, :r)"));
            u.Parameters.ParamByName(QStringLiteral("id")).SetValue(parametarAPI_eRacunID);
            u.Parameters.ParamByName(QStringLiteral("n")).SetValue(parametarAPI_eRacun);
            u.Parameters.ParamByName(QStringLiteral("r")).SetValue(korijenDravikServisa());
            u.ExecSQL();
        } else {
            parametarAPI_eRacunID = q.FieldByName(QStringLiteral("ID")).AsString();
            parametarAPI_eRacun = q.FieldByName(QStringLiteral("Naziv")).AsString();
        }
        // The user name is handed over as typed, the password scrambled.
        parametarKorisnik_eRacun = edtKorisnickoIme->text();
        parametarLozinka_eRacun = QString::fromLatin1(shell::SifrirajTekst(edtLozinka->text().toLatin1()));
        // Called last, because it ends the dialog and the caller may read the parametar fields
        // right after.
        done(framework::mrOk);
        return;
    }
    // The dialog stays open with its entries, so the user can correct them and confirm again.
    if (!greska.isEmpty())
        framework::ShowMessage(QStringLiteral("Greška pri registraciji: ") + posrednici::kCRLF + greska);
}

// Closes without undoing anything: values that an earlier, failed confirmation wrote into
// registracija_ remain there.
void TfrmRegistracijaERacuni::btnOdustaniClick() {
    done(framework::mrCancel);
}

} // namespace einvoice::razmjena
