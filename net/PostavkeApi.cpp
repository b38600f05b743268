#include "net/PostavkeApi.h"
#include "net/CekanjePoziva.h"

#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TajniStupci.h"
#include "framework/TfrmProgress.h"
#include "net/HttpCustom.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace net {

std::function<bool()> TfrmPostavkeApi::JeVlasnikBaze;
QString TfrmPostavkeApi::DatotekaPredlozaka;
int TfrmPostavkeApi::VrijemeProvjereMs = 65000;

QString SakrijTajnuApi(const QString& tekst) {
    return tekst.isEmpty() ? QString() : shell::sakrijLozinkuZaPostavke(tekst);
}

QString OtkrijTajnuApi(const QString& pohranjeno) {
    return pohranjeno.isEmpty() ? QString() : shell::otkrijLozinkuIzPostavki(pohranjeno);
}

TfrmPostavkeApi::TfrmPostavkeApi(QWidget* owner, const QString& modul) : TfrmInheritAzuriranje(owner, modul) {
    setObjectName("frmPostavkeApi");
    SetCaption(modul + " - Postavke API servera");
    // The password and the key are withheld from users without the right to the stored
    // credentials: for them the list carries them empty and their boxes are off.
    ado::TADOConnection& conn = *qMain->Connection();
    ImaTajne = framework::SmijeTajniStupac(conn, "PostavkeAPI", "ApiLozinka") &&
               framework::SmijeTajniStupac(conn, "PostavkeAPI", "WebApiKey") &&
               framework::SmijeTajniStupac(conn, "PostavkeAPI", "VektorPotpisa");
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
    edtApiLozinka = new QLineEdit;
    edtApiLozinka->setObjectName("edtApiLozinka");
    edtApiLozinka->setEchoMode(QLineEdit::Password);
    ll->addWidget(edtApiLozinka);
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
    lv->addWidget(new QLabel(QStringLiteral("Inicijalni vektor potpisa (KeksPay, hex):")));
    edtVektorPotpisa = new QLineEdit;
    edtVektorPotpisa->setObjectName("edtVektorPotpisa");
    edtVektorPotpisa->setEchoMode(QLineEdit::Password);
    edtVektorPotpisa->setMaxLength(16);
    lv->addWidget(edtVektorPotpisa);
    Row(tsOpcenito, vektor);

    cbTrajniKolacici = Row(tsOpcenito, new QCheckBox(QStringLiteral("Trajni kolačići")));
    cbJsonPorukeIOdgovori =
        Row(tsOpcenito, new QCheckBox(QStringLiteral("Prikazuj poruke i odgovore zahtjeva")));
    btnProvjeriServer = Row(tsOpcenito, new QPushButton(QStringLiteral("Test dostupnosti")));

    gbInicijalnePostavke = new QGroupBox(QStringLiteral("Inicijalne postavke:"));
    auto* lp = new QVBoxLayout(gbInicijalnePostavke);
    if (!DatotekaPredlozaka.isEmpty()) {
        QSettings ini(DatotekaPredlozaka, QSettings::IniFormat);
        for (const QString& oznaka : ini.childGroups()) {
            auto* b = new QPushButton(oznaka);
            b->setFlat(true);
            lp->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, oznaka] { PrimijeniPredlozak(oznaka); });
        }
    }
    Row(tsOpcenito, gbInicijalnePostavke);
    gbInicijalnePostavke->hide();

    // The root address says where the password and the key are sent: it goes with them.
    for (QWidget* e : std::initializer_list<QWidget*>{edtApiLozinka, edtApiKey, edtVektorPotpisa, dbeRootURL}) {
        e->setEnabled(ImaTajne);
        if (!ImaTajne)
            e->setToolTip(framework::kBezPravaNaTajne);
    }

    connect(btnOcitajWebApi, &QPushButton::clicked, this, [this] { btnOcitajWebApiClick(); });
    connect(btnProvjeriServer, &QPushButton::clicked, this, [this] { btnProvjeriServerClick(); });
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
    const bool vlasnik = JeVlasnikBaze && JeVlasnikBaze();
    btnOcitajWebApi->setEnabled(vlasnik);
    btnOcitajWebApi->setVisible(vlasnik);
}

void TfrmPostavkeApi::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterScroll(dataSet);
    edtApiLozinka->setEchoMode(QLineEdit::Password);
    edtApiKey->setEchoMode(QLineEdit::Password);
    edtApiLozinka->setText(OtkrijTajnuApi(qMain->FieldByName("ApiLozinka").AsString()));
    edtApiKey->setText(OtkrijTajnuApi(qMain->FieldByName("WebApiKey").AsString()));
    edtVektorPotpisa->setText(OtkrijTajnuApi(qMain->FieldByName("VektorPotpisa").AsString()));
    cbTrajniKolacici->setChecked(qMain->FieldByName("TrajniKolacici").AsBoolean());
    cbJsonPorukeIOdgovori->setChecked(qMain->FieldByName("JsonPorukeIOdgovori").AsBoolean());
}

void TfrmPostavkeApi::qMainAfterEdit(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterEdit(dataSet);
    gbInicijalnePostavke->show();
}

void TfrmPostavkeApi::qMainAfterInsert(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterInsert(dataSet);
    gbInicijalnePostavke->show();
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

void TfrmPostavkeApi::qMainBeforeCancel(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeCancel(dataSet);
    gbInicijalnePostavke->hide();
}

void TfrmPostavkeApi::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    if (qMain->FieldByName("Naziv").AsString().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati naziv. "));
        pcUnos->setCurrentWidget(tsOpcenito);
        dbeNaziv->setFocus();
        throw ado::EAbort();
    }
    if (qMain->FieldByName("ApiRootURL").AsString().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati putanju. "));
        pcUnos->setCurrentWidget(tsOpcenito);
        dbeRootURL->setFocus();
        throw ado::EAbort();
    }
    if (ado::InEditModes(qMain->State())) {
        if (ImaTajne) {
            qMain->FieldByName("ApiLozinka").SetAsString(SakrijTajnuApi(edtApiLozinka->text()));
            qMain->FieldByName("WebApiKey").SetAsString(SakrijTajnuApi(edtApiKey->text()));
            qMain->FieldByName("VektorPotpisa")
                .SetAsString(SakrijTajnuApi(edtVektorPotpisa->text().trimmed()));
        }
        qMain->FieldByName("TrajniKolacici").SetAsBoolean(cbTrajniKolacici->isChecked());
        qMain->FieldByName("JsonPorukeIOdgovori").SetAsBoolean(cbJsonPorukeIOdgovori->isChecked());
    }
}

void TfrmPostavkeApi::btnOcitajWebApiClick() {
    if (!(JeVlasnikBaze && JeVlasnikBaze()))
        return;
    edtApiKey->setEchoMode(edtApiKey->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                        : QLineEdit::Password);
}

void TfrmPostavkeApi::btnProvjeriServerClick() {
    const QString root = qMain->FieldByName("ApiRootURL").AsString();
    QString url = root;
    if (qMain->FieldByName("Naziv").AsString() == "rentl")
        url += "/users/me?apikey=" + QString::fromLatin1(QUrl::toPercentEncoding(
                                         OtkrijTajnuApi(qMain->FieldByName("WebApiKey").AsString())));
    else if (dbeNaziv->text() == "Moj_eRacun" && root.trimmed().contains("moj-eracun"))
        url = root.trimmed() + (root.trimmed().endsWith('/') ? "" : "/") + "apis/v2/Ping";
    try {
        TCustomIdHTTP http;
        http.ReadTimeout = VrijemeProvjereMs;
        const TCekanjePoziva cekanje(http, " " + root + " ", QStringLiteral("Provjera dostupnosti servera"));
        const netio::HttpResponse r = http.Get(url);
        const QString status =
            QStringLiteral("%1 %2").arg(r.status).arg(QString::fromUtf8(r.reason)).trimmed();
        framework::ShowMessage(status.isEmpty() ? QString::fromUtf8(r.body) : status);
    } catch (const netio::ENetError& e) {
        framework::ShowMessage(QStringLiteral("[Greška]: \r\n\r\n") + e.message());
    }
}

void TfrmPostavkeApi::PrimijeniPredlozak(const QString& oznaka) {
    if (DatotekaPredlozaka.isEmpty() || !ado::InEditModes(qMain->State()))
        return;
    QSettings ini(DatotekaPredlozaka, QSettings::IniFormat);
    ini.beginGroup(oznaka);
    qMain->FieldByName("Naziv").SetAsString(ini.value("Naziv").toString());
    qMain->FieldByName("ApiKorisnickoIme").SetAsString(ini.value("Korisnik").toString());
    qMain->FieldByName("ApiRootURL").SetAsString(ini.value("RootURL").toString());
    edtApiLozinka->setText(ini.value("Lozinka").toString());
    if (ini.contains("ApiKey"))
        edtApiKey->setText(ini.value("ApiKey").toString());
    cbTrajniKolacici->setChecked(ini.value("TrajniKolacici", false).toBool());
    dbeKorisnickoIme->setFocus();
}

} // namespace net
