/*
 * Edits the stored settings of outside services, one row of the dataset at a time. The plain
 * fields are bound to the dataset, while the secrets and the check boxes are carried by hand:
 * scrolling to a row unscrambles the secrets into their boxes, and qMainBeforePost scrambles them
 * back into the row. ImaTajne is decided once, in the constructor, and governs both what the query
 * selects and whether the secrets are written back. The same window offers presets for a row being
 * edited and a test of whether the service answers.
 */
#include "net/PostavkeApi.h"
#include "net/CekanjePoziva.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TajniStupci.h"
#include "framework/TfrmProgress.h"
#include "net/HttpCustom.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

namespace net {

// An unset function counts as "not the owner": both places that use it test it before calling it.
std::function<bool()> TfrmPostavkeApi::JeVlasnikBaze;
// With an empty path the constructor adds no preset buttons and PrimijeniPredlozak returns at
// once.
QString TfrmPostavkeApi::DatotekaPredlozaka;
// In milliseconds, so 65 seconds unless changed; btnProvjeriServerClick gives it to the HTTP
// client as its read time-out.
int TfrmPostavkeApi::VrijemeProvjereMs = 65000;

// An empty secret is stored as an empty string and never reaches the scrambler, so clearing a box
// clears the field and OtkrijTajnuApi reads it back as empty.
QString SakrijTajnuApi(const QString& tekst) {
    return tekst.isEmpty() ? QString() : shell::sakrijLozinkuZaPostavke(tekst);
}

// Expects the stored text, not what stands in a box. A column withheld from the user arrives empty
// and so gives an empty box.
QString OtkrijTajnuApi(const QString& pohranjeno) {
    return pohranjeno.isEmpty() ? QString() : shell::otkrijLozinkuIzPostavki(pohranjeno);
}

// The order of the steps matters: the rights are read before the SELECT that depends on them, and
// the captions are looked up only after Edit has placed the fields in their layout.
TfrmPostavkeApi::TfrmPostavkeApi(QWidget* owner, const QString& modul) : TfrmInheritAzuriranje(owner, modul) {
    setObjectName("frmPostavkeApi");
    // Opened from the program's tab, which names no module: the window is the program's own.
    SetCaption((modul.isEmpty() ? QStringLiteral("Program") : modul) + " - Postavke API servera");
    // The password and the key are withheld from users without the right to the stored
    // credentials: for them the list carries them empty and their boxes are off.
    ado::TADOConnection& conn = *qMain->Connection();
    // The three rights count only together: a user allowed two of the three columns is treated as
    // allowed none, so the boxes stay off and qMainBeforePost leaves the secret columns alone.
    ImaTajne = framework::SmijeTajniStupac(conn, "PostavkeAPI", "ApiLozinka") &&
               framework::SmijeTajniStupac(conn, "PostavkeAPI", "WebApiKey") &&
               framework::SmijeTajniStupac(conn, "PostavkeAPI", "VektorPotpisa");
    // Whatever TajniStupac puts into the SELECT must yield a column of the same name, since
    // qMainAfterScroll looks the three fields up by name for every user.
    qMain->SQL.SetText("SELECT ID, Naziv, ApiKorisnickoIme, ApiRootURL, " +
                       framework::TajniStupac(conn, "PostavkeAPI", "ApiLozinka") + ", TrajniKolacici, " +
                       framework::TajniStupac(conn, "PostavkeAPI", "WebApiKey") + ", " +
                       framework::TajniStupac(conn, "PostavkeAPI", "VektorPotpisa") +
                       ", JsonPorukeIOdgovori FROM PostavkeAPI ORDER BY Naziv");
    dbeNaziv = Edit(tsOpcenito, dsMain, "Naziv", "API Naziv:");
    dbeRootURL = Edit(tsOpcenito, dsMain, "ApiRootURL", "Root URL:");
    dbeKorisnickoIme = Edit(tsOpcenito, dsMain, "ApiKorisnickoIme", "Korisničko ime:");

    auto* lozinka = new QWidget;
    auto* ll = new QHBoxLayout(lozinka);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Lozinka:")));
    // A plain line edit, not a data-bound one: the field holds the scrambled text, so the value
    // has to be converted on its way in and out.
    edtApiLozinka = new QLineEdit;
    edtApiLozinka->setObjectName("edtApiLozinka");
    edtApiLozinka->setEchoMode(QLineEdit::Password);
    ll->addWidget(edtApiLozinka);
    btnHelpAutorizacija = new QPushButton(QStringLiteral("?"));
    btnHelpAutorizacija->setObjectName("btnHelpAutorizacija");
    // The width of two question marks plus 16 pixels, so the button grows with the font.
    btnHelpAutorizacija->setFixedWidth(btnHelpAutorizacija->fontMetrics().horizontalAdvance("??") + 16);
    ll->addWidget(btnHelpAutorizacija);
    Row(tsOpcenito, lozinka);

    auto* kljuc = new QWidget;
    auto* lk = new QHBoxLayout(kljuc);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->addWidget(new QLabel(QStringLiteral("API key:")));
    edtApiKey = new QLineEdit;
    edtApiKey->setObjectName("edtApiKey");
    edtApiKey->setEchoMode(QLineEdit::Password);
    lk->addWidget(edtApiKey);
    btnOcitajWebApi = new QPushButton(QStringLiteral("Prikaži"));
    btnOcitajWebApi->setObjectName("btnOcitajWebApi");
    lk->addWidget(btnOcitajWebApi);
    Row(tsOpcenito, kljuc);

    auto* vektor = new QWidget;
    auto* lv = new QHBoxLayout(vektor);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(
        new QLabel(QStringLiteral("Inicijalni vektor potpisa (KeksPay, hex) / prefiks proxyja (Teya):")));
    edtVektorPotpisa = new QLineEdit;
    edtVektorPotpisa->setObjectName("edtVektorPotpisa");
    edtVektorPotpisa->setEchoMode(QLineEdit::Password);
    // Fits the 16 hexadecimal characters of a KEKS Pay vector. Qt applies the limit to setText as
    // well as to typing.
    edtVektorPotpisa->setMaxLength(16);
    lv->addWidget(edtVektorPotpisa);
    Row(tsOpcenito, vektor);

    // A check box with a label of its own: a click on the label explains the setting.
    auto kvacica = [this](QCheckBox*& box, QLabel*& oznaka, const char* ime, const QString& tekst) {
        auto* red = new QWidget;
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        // box and oznaka are references to the members, so this fills in the very pointers that
        // eventFilter and the dataset handlers use later.
        box = new QCheckBox;
        oznaka = new QLabel(tekst);
        oznaka->setObjectName(ime);
        oznaka->setCursor(Qt::WhatsThisCursor);
        // QLabel has no clicked signal, so the click has to be caught in eventFilter.
        oznaka->installEventFilter(this);
        l->addWidget(box);
        l->addWidget(oznaka);
        l->addStretch();
        Row(tsOpcenito, red);
    };
    kvacica(cbTrajniKolacici, lbTrajniKolacici, "lbTrajniKolacici", QStringLiteral("Trajni kolačići"));
    kvacica(cbJsonPorukeIOdgovori, lbJsonPorukeIOdgovori, "lbJsonPorukeIOdgovori",
            QStringLiteral("Prikazuj poruke i odgovore zahtjeva"));
    auto* provjera = new QWidget;
    auto* lpr = new QHBoxLayout(provjera);
    lpr->setContentsMargins(0, 0, 0, 0);
    btnProvjeriServer = new QPushButton(QStringLiteral("Test dostupnosti"));
    btnHelp = new QPushButton(QStringLiteral("?"));
    btnHelp->setObjectName("btnHelp");
    btnHelp->setFixedWidth(btnHelp->fontMetrics().horizontalAdvance("??") + 16);
    lpr->addWidget(btnProvjeriServer);
    lpr->addWidget(btnHelp);
    lpr->addStretch();
    Row(tsOpcenito, provjera);
    // The captions of the name and the root explain them when clicked.
    auto oznakaPolja = [this](QWidget* polje, const char* ime) -> QLabel* {
        QLabel* oznaka = nullptr;
        // A caption is found only when the field sits in a QFormLayout row; in any other layout
        // the pointer stays null and the throw below reports it while the window is being built.
        if (auto* forma = qobject_cast<QFormLayout*>(polje->parentWidget()->layout()))
            oznaka = qobject_cast<QLabel*>(forma->labelForField(polje));
        if (!oznaka)
            throw std::logic_error(std::string("TfrmPostavkeApi: no caption for ") + ime);
        oznaka->setObjectName(ime);
        oznaka->setCursor(Qt::WhatsThisCursor);
        oznaka->installEventFilter(this);
        return oznaka;
    };
    labWebApiNaziv = oznakaPolja(dbeNaziv, "labWebApiNaziv");
    Label1 = oznakaPolja(dbeRootURL, "Label1");

    gbInicijalnePostavke = new QGroupBox(QStringLiteral("Inicijalne postavke:"));
    auto* lp = new QVBoxLayout(gbInicijalnePostavke);
    if (!DatotekaPredlozaka.isEmpty()) {
        QSettings ini(DatotekaPredlozaka, QSettings::IniFormat);
        // The section name is both the caption of the button and the key its click hands on. The
        // values are read from the file again at the click, but a section added later gets its
        // button only in the next window.
        for (const QString& oznaka : ini.childGroups()) {
            auto* b = new QPushButton(oznaka);
            b->setFlat(true);
            lp->addWidget(b);
            // oznaka is captured by copy, because the loop's reference is gone long before a
            // click.
            connect(b, &QPushButton::clicked, this, [this, oznaka] { PrimijeniPredlozak(oznaka); });
        }
    }
    Row(tsOpcenito, gbInicijalnePostavke);
    // Hidden while rows are only browsed: qMainAfterEdit and qMainAfterInsert show the box, and a
    // post or a cancel hides it again.
    gbInicijalnePostavke->hide();

    // The root address says where the password and the key are sent: it goes with them.
    for (QWidget* e :
         std::initializer_list<QWidget*>{edtApiLozinka, edtApiKey, edtVektorPotpisa, dbeRootURL}) {
        e->setEnabled(ImaTajne);
        if (!ImaTajne)
            e->setToolTip(framework::kBezPravaNaTajne);
    }

    connect(btnOcitajWebApi, &QPushButton::clicked, this, [this] { btnOcitajWebApiClick(); });
    connect(btnProvjeriServer, &QPushButton::clicked, this, [this] { btnProvjeriServerClick(); });
    framework::On(btnHelpAutorizacija, &QPushButton::clicked, this, [this] { btnHelpAutorizacijaClick(); });
    framework::On(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
}

// Turns a mouse release on one of the explained labels into a call of its help method; other
// events go on to the base class.
bool TfrmPostavkeApi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        // A new clickable label needs an entry here as well as installEventFilter on the label
        // itself.
        const std::pair<QObject*, void (TfrmPostavkeApi::*)()> oznake[] = {
            {labWebApiNaziv, &TfrmPostavkeApi::labWebApiNazivClick},
            {Label1, &TfrmPostavkeApi::Label1Click},
            {lbTrajniKolacici, &TfrmPostavkeApi::lbTrajniKolaciciClick},
            {lbJsonPorukeIOdgovori, &TfrmPostavkeApi::lbJsonPorukeIOdgovoriClick}};
        for (const auto& par : oznake)
            if (o == par.first) {
                const auto klik = par.second;
                // Qt does not support exceptions that leave an event handler, so the help method
                // runs inside Guard.
                framework::Guard([this, klik] { (this->*klik)(); });
                // True ends the event here: the label itself no longer sees the release.
                return true;
            }
    }
    return TfrmInheritAzuriranje::eventFilter(o, e);
}

// The spelling matters because the name is compared as text: btnProvjeriServerClick, for one,
// recognises "rentl" and "Moj_eRacun" only in exactly this form.
void TfrmPostavkeApi::labWebApiNazivClick() {
    framework::ShowMessage(QStringLiteral(
        "API Naziv mora odgovarati ostalim postavkama i biti jedan od predloženih naziva:\r\n\r\n"
        "- eVisitor (produkcija i testna okolina)\r\n- Moj_eRacun (produkcija i testna okolina)\r\n"
        "- eFaktura (produkcija i testna okolina)\r\n- teya"));
}

void TfrmPostavkeApi::Label1Click() {
    framework::ShowMessage(
        QStringLiteral("Primjeri Root URL-a (adresu servisa daje pružatelj usluge):\r\n\r\n"
                       "eVisitor produkcija: <adresa eVisitor API-ja>/eVisitorRhetos_API/\r\n"
                       "eVisitor testna okolina: <adresa eVisitor API-ja>/testApi/\r\n"
                       "Moj-eRačun produkcija: <adresa Moj-eRačun servera>/\r\n"
                       "Moj-eRačun testna okolina: <adresa Moj-eRačun demo servera>/\r\n"
                       "ePoslovanje: <adresa ePoslovanje servisa>/\r\n"
                       "eFaktura produkcija: <adresa eFaktura API-ja>/\r\n"
                       "eFaktura testna okolina: <adresa eFaktura testnog API-ja>/\r\n"
                       "Teya preko Dravik servera: <adresa Dravik servera>/terminalapi/teyasdk/\r\n"
                       "Teya izravno: <adresa Teya API-ja>/\r\n"
                       "Teya lokalni testni server: http://localhost:3010/terminalapi/teyasdk/"));
}

void TfrmPostavkeApi::lbTrajniKolaciciClick() {
    framework::ShowMessage(QStringLiteral(
        "Ovisno o postavkama mogu ostati duže vrijeme i nakon zatvaranja programa (ne preporučuje se). "));
}

void TfrmPostavkeApi::lbJsonPorukeIOdgovoriClick() {
    framework::ShowMessage(
        QStringLiteral("Prikaz poruka i odgovora: Prikazuje korake dohvata u poruci (eRačun-api). "));
}

// Chooses by the name standing in the box, so the help follows a name that has not been posted
// yet. Outer spaces are ignored, but case counts except for teya: "TEYA" finds its text, while
// "kekspay" gets the general one.
void TfrmPostavkeApi::btnHelpAutorizacijaClick() {
    const QString naziv = dbeNaziv->text().trimmed();
    QString tekst;
    if (naziv == QLatin1String("rentl"))
        tekst =
            QStringLiteral("- Podaci za autorizaciju. \r\n\r\nNapomena: Za Rentl je potrebno upisati API key "
                           "koji je dodjeljen za pojedini objekt. \r\n");
    else if (naziv == QLatin1String("KeksPay"))
        tekst = QStringLiteral(
            "KeksPay postavke:\r\n\r\n- Korisničko ime: proizvoljno\r\n- Lozinka i API key: dodjeljuje "
            "KeksPay\r\n- Root URL: testna okolina ili produkcija (predlošci)\r\n\r\nNa poslovnoj "
            "jedinici upišite KeksPay CID i TID te uključite ispis QR koda na svakom gotovinskom računu.");
    else if (naziv == QLatin1String("welmoapi"))
        tekst = QStringLiteral(
            "Online narudžbe:\r\n\r\n- Na poslovnoj jedinici uključite automatsku provjeru narudžbi i "
            "njezin interval\r\n- U općim postavkama upišite korisnika i poslovnu jedinicu online "
            "narudžbi\r\n- Ovdje: naziv \"welmoapi\", korisničko ime i lozinka web servisa te Root URL "
            "Dravik web servisa");
    else if (naziv.toLower() == QLatin1String("teya"))
        tekst = QStringLiteral("Teya:\r\n\r\n- Naziv: teya\r\n- API key jednak lozinci\r\n- Root URL: "
                               "Dravik server ili izravno Teya");
    else
        tekst = QStringLiteral("- Podaci za autorizaciju. \r\nAko ne postoji dodatna napomena nije potrebno "
                               "upisivati API key. \r\n- [ePoslovanje] Ako je korisničko ime i lozinka "
                               "definirano u poslovnim subjektima tada su oni primarni. ");
    framework::ShowMessage(tekst);
}

// The TLS advice is shown for every service; the part on the ePoslovanje fallback is added only
// when the name box holds exactly "Moj_eRacun".
void TfrmPostavkeApi::btnHelpClick() {
    QString tekst = QStringLiteral(
        "Ako slanje eRačuna javlja grešku s TLS bibliotekom (OpenSSL), provjerite datum i inačicu "
        "biblioteke s kojom program radi i zamijenite je istom ili novijom inačicom.");
    if (dbeNaziv->text() == QLatin1String("Moj_eRacun"))
        tekst +=
            QStringLiteral("\r\n\r\nDok Moj-eRačun nije dostupan, mogu se upisati korisničko ime, lozinka "
                           "i Root URL za ePoslovanje.");
    framework::ShowMessage(tekst);
}

void TfrmPostavkeApi::FormCreate() {
    TfrmInheritAzuriranje::FormCreate();
    Columns(qMain, {{"ID", ""},
                    {"ApiKorisnickoIme", ""},
                    {"ApiRootURL", ""},
                    {"ApiLozinka", ""},
                    {"TrajniKolacici", ""},
                    {"WebApiKey", ""},
                    {"JsonPorukeIOdgovori", ""},
                    {"Naziv", "Naziv"}});
    // Asked once per window, and false when JeVlasnikBaze is unset. The click handler asks again
    // by itself.
    const bool vlasnik = JeVlasnikBaze && JeVlasnikBaze();
    btnOcitajWebApi->setEnabled(vlasnik);
    btnOcitajWebApi->setVisible(vlasnik);
}

// Loads the controls that are not bound to the dataset, so a new unbound control needs a line
// here, one in qMainAfterInsert and one in qMainBeforePost.
void TfrmPostavkeApi::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterScroll(dataSet);
    // Masked before the text changes: a key revealed on the previous row would otherwise be
    // followed by this row's key in plain sight.
    edtApiLozinka->setEchoMode(QLineEdit::Password);
    edtApiKey->setEchoMode(QLineEdit::Password);
    edtApiLozinka->setText(OtkrijTajnuApi(qMain->FieldByName("ApiLozinka").AsString()));
    edtApiKey->setText(OtkrijTajnuApi(qMain->FieldByName("WebApiKey").AsString()));
    edtVektorPotpisa->setText(OtkrijTajnuApi(qMain->FieldByName("VektorPotpisa").AsString()));
    cbTrajniKolacici->setChecked(qMain->FieldByName("TrajniKolacici").AsBoolean());
    cbJsonPorukeIOdgovori->setChecked(qMain->FieldByName("JsonPorukeIOdgovori").AsBoolean());
}

// PrimijeniPredlozak works only while the row is being edited, so the presets appear when that
// begins.
void TfrmPostavkeApi::qMainAfterEdit(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterEdit(dataSet);
    gbInicijalnePostavke->show();
}

void TfrmPostavkeApi::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterInsert(dataSet);
    gbInicijalnePostavke->show();
    // The boxes may still hold the row shown before. Left as they were, qMainBeforePost would
    // write that row's password, key and vector into the new one.
    edtApiLozinka->clear();
    edtApiKey->clear();
    edtVektorPotpisa->clear();
    cbTrajniKolacici->setChecked(false);
    cbJsonPorukeIOdgovori->setChecked(false);
}

void TfrmPostavkeApi::qMainAfterPost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterPost(dataSet);
    gbInicijalnePostavke->hide();
}

// Needed besides qMainAfterPost because a cancelled edit ends without a post, and the presets
// would stay on the screen.
void TfrmPostavkeApi::qMainBeforeCancel(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeCancel(dataSet);
    gbInicijalnePostavke->hide();
}

// The last check and the last conversion before the row is written: the name and the root address
// are required, then the controls carried by hand are copied into their fields.
void TfrmPostavkeApi::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    if (qMain->FieldByName("Naziv").AsString().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati naziv. "));
        // A field on a tab page that is not in front cannot take the focus, so the page is brought
        // forward first.
        pcUnos->setCurrentWidget(tsOpcenito);
        dbeNaziv->setFocus();
        // Leaves before the secrets are copied into the row; the message above has already told
        // the user the reason.
        throw ado::EAbort();
    }
    if (qMain->FieldByName("ApiRootURL").AsString().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati putanju. "));
        pcUnos->setCurrentWidget(tsOpcenito);
        dbeRootURL->setFocus();
        throw ado::EAbort();
    }
    if (ado::InEditModes(qMain->State())) {
        // Without the right the boxes are empty because the values were withheld, not because the
        // user cleared them. Writing them back would erase the stored secrets.
        if (ImaTajne) {
            qMain->FieldByName("ApiLozinka").SetAsString(SakrijTajnuApi(edtApiLozinka->text()));
            qMain->FieldByName("WebApiKey").SetAsString(SakrijTajnuApi(edtApiKey->text()));
            // Only the vector loses its outer spaces; in the password and the key they are kept,
            // as they may belong to the value.
            qMain->FieldByName("VektorPotpisa")
                .SetAsString(SakrijTajnuApi(edtVektorPotpisa->text().trimmed()));
        }
        qMain->FieldByName("TrajniKolacici").SetAsBoolean(cbTrajniKolacici->isChecked());
        qMain->FieldByName("JsonPorukeIOdgovori").SetAsBoolean(cbJsonPorukeIOdgovori->isChecked());
    }
}

// Asks for the owner again instead of relying on the button being off, since the method is public
// and can be called without it.
void TfrmPostavkeApi::btnOcitajWebApiClick() {
    if (!(JeVlasnikBaze && JeVlasnikBaze()))
        return;
    // The first click shows the key and the next one masks it; moving to another row masks it as
    // well.
    edtApiKey->setEchoMode(edtApiKey->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                        : QLineEdit::Password);
}

// Sends one GET and shows the status of the answer. The root address itself is asked, except for
// rentl, which gets a path with its key, and Moj_eRacun, whose Ping address is built with one
// slash between root and path whether or not the root ends with one.
void TfrmPostavkeApi::btnProvjeriServerClick() {
    const QString root = qMain->FieldByName("ApiRootURL").AsString();
    QString url = root;
    // The key travels in the query string and must be percent-encoded: "a&b" goes out as "a%26b",
    // where a bare & would end the parameter after "a".
    if (qMain->FieldByName("Naziv").AsString() == "rentl")
        url += "/users/me?apikey=" + QString::fromLatin1(QUrl::toPercentEncoding(
                                         OtkrijTajnuApi(qMain->FieldByName("WebApiKey").AsString())));
    else if (dbeNaziv->text() == "Moj_eRacun" && root.trimmed().contains("moj-eracun"))
        url = root.trimmed() + (root.trimmed().endsWith('/') ? "" : "/") + "apis/v2/Ping";
    try {
        TCustomIdHTTP http;
        http.ReadTimeout = VrijemeProvjereMs;
        // Given root and not url, so the rentl key does not show up in the waiting text. Declared
        // after http, it is destroyed before the client it refers to.
        const TCekanjePoziva cekanje(http, " " + root + " ", QStringLiteral("Provjera dostupnosti servera"));
        const netio::HttpResponse r = http.Get(url);
        // The reason phrase may be missing: 200 with "OK" gives "200 OK", and without it the
        // trimming leaves "200".
        const QString status =
            QStringLiteral("%1 %2").arg(r.status).arg(QString::fromUtf8(r.reason)).trimmed();
        framework::ShowMessage(status.isEmpty() ? QString::fromUtf8(r.body) : status);
    } catch (const netio::ENetError& e) {
        framework::ShowMessage(QStringLiteral("[Greška]: \r\n\r\n") + e.message());
    }
}

void TfrmPostavkeApi::PrimijeniPredlozak(const QString& oznaka) {
    // The fields can take values only while the row is being edited or inserted, so a click at
    // another time does nothing.
    if (DatotekaPredlozaka.isEmpty() || !ado::InEditModes(qMain->State()))
        return;
    QSettings ini(DatotekaPredlozaka, QSettings::IniFormat);
    ini.beginGroup(oznaka);
    // Bound values go into the dataset and the others into their controls; nothing reaches the
    // table until the row is posted.
    qMain->FieldByName("Naziv").SetAsString(ini.value("Naziv").toString());
    qMain->FieldByName("ApiKorisnickoIme").SetAsString(ini.value("Korisnik").toString());
    qMain->FieldByName("ApiRootURL").SetAsString(ini.value("RootURL").toString());
    // The password is replaced even when the preset has none, which empties the box. The key below
    // is treated differently: without an ApiKey entry, the one already in the box stays.
    edtApiLozinka->setText(ini.value("Lozinka").toString());
    if (ini.contains("ApiKey"))
        edtApiKey->setText(ini.value("ApiKey").toString());
    // A preset without this entry clears the check box instead of leaving the earlier choice.
    cbTrajniKolacici->setChecked(ini.value("TrajniKolacici", false).toBool());
    dbeKorisnickoIme->setFocus();
    if (ini.value("Naziv").toString().toLower() == QLatin1String("teya"))
        framework::ShowMessage(
            QStringLiteral("teya\r\n------------------------------\r\nAutorizacija: Device code "
                           "applications configured using OAuth device code grant \r\n- "
                           "Korisničko ime (MID - store name)\r\n- Lozinka (Client secret)\r\n- "
                           "Api key (Teya - Client ID)"));
}

} // namespace net
