#include "pos/uredaji/TeyaSdkConnectionProtocol.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/KeksPayPotpis.h"
#include "funkcije/SitneFunkcije.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "shell/CommonSql.h"
#include "shell/KWFunctions.h"
#include "shell/SettingsPassword.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>
#include <QUuid>

namespace pos::uredaji {

namespace {

// The provider's API root when the settings name none.
constexpr const char* kTeyaJavniApi = "https://api.teya.com/";

// The device code of a pending device login: the confirmation runs a new client object.
QString& uredjajKod() {
    static QString kod;
    return kod;
}

QString tajna(const QString& pohranjeno) {
    return pohranjeno.isEmpty() ? QString() : shell::otkrijLozinkuIzPostavki(pohranjeno);
}

} // namespace

QString New_CIdempotencyKey() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString Dravik_Encription(const QString& podaci, const QString& xTimestamp, const QString& prefiks) {
    const QByteArray osnova = (prefiks + xTimestamp).left(16).toUtf8();
    return funkcije::SifrirajAES(podaci.toUtf8(), osnova, osnova.left(16));
}

bool SpremiTeyaToken(ado::TADOConnection& conn, const QString& storeId, const QString& token) {
    const QString naziv = shell::QuotedStr("teya_" + storeId);
    const QString zapis =
        shell::QuotedStr(QString::fromLatin1(shell::SifrirajTekst(token.left(256).toUtf8()).toBase64()));
    try {
        if (conn.Execute("UPDATE PostavkePaymentPOS SET AuthToken = " + zapis +
                         " WHERE Oznaka = 'teya' AND Naziv = " + naziv) == 0)
            conn.Execute(
                "INSERT INTO PostavkePaymentPOS (ID, Oznaka, Naziv, AuthToken) VALUES (gen_random_uuid(), "
                "'teya', " +
                naziv + ", " + zapis + ")");
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije uspjelo spremanje Teya - tokena u bazu.") +
                               QString::fromUtf8(e.what()));
        return false;
    }
}

QString DohvatiTeyaToken(ado::TADOConnection& conn, const QString& storeId) {
    const QString zapis = funkcije::TekstIliPrazno(
        conn, "SELECT AuthToken FROM PostavkePaymentPOS WHERE Oznaka = 'teya' AND Naziv = " +
                  shell::QuotedStr("teya_" + storeId) + " LIMIT 1");
    return zapis.isEmpty()
               ? QString()
               : QString::fromUtf8(shell::SifrirajTekst(QByteArray::fromBase64(zapis.toLatin1())));
}

TeyaSdkConnectionInterface::TeyaSdkConnectionInterface(ado::TADOConnection& conn, const QString& akcija,
                                                       TeyaStanje& status, const QJsonObject* requestData,
                                                       int vrijemeCitanjaMs)
    : conn_(conn), vrijemeCitanja_(vrijemeCitanjaMs) {
    if (!requestData)
        return;
    status = TeyaStanje::stIdle;
    kljuc_ = New_CIdempotencyKey();
    // The device login is how a till gets its token: the two OAuth actions run without one.
    const bool oauth = akcija.startsWith(QLatin1String("oauth-"));
    if (!postavi() || (!oauth && token_.isEmpty())) {
        if (token_.isEmpty() && !root_.isEmpty())
            framework::ShowMessage(
                QStringLiteral("Nedostaje Teya-token za autorizaciju (Program - api postavke - Api key)."));
        status = TeyaStanje::stError;
        framework::ShowMessage(QStringLiteral("[TeyaSdk] Greška(01): Nije uspjela konekcija."));
        return;
    }
    status = TeyaStanje::stRedy;
    const QString tekst = posalji(akcija, *requestData);
    if (!tekst.trimmed().isEmpty())
        poruke_ << tekst.trimmed();
    if (!poruke_.isEmpty())
        framework::ShowMessage(poruke_.join(QStringLiteral("\r\n")).trimmed());
}

bool TeyaSdkConnectionInterface::postavi() {
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT coalesce(ApiRootURL, '') AS ApiRootURL, coalesce(ApiKorisnickoIme, '0') AS Store, "
            "coalesce(WebApiKey, '') AS WebApiKey, coalesce(ApiLozinka, '') AS ApiLozinka, "
            "coalesce(VektorPotpisa, '') AS VektorPotpisa FROM PostavkeAPI "
            "WHERE lower(Naziv) = 'teya' ORDER BY ID LIMIT 1");
        q.Open();
        if (q.IsEmpty()) {
            framework::ShowMessage(QStringLiteral("[TeyaSdk] Provjerite postavke za Teya-api."));
            return false;
        }
        root_ = q.FieldByName("ApiRootURL").AsString().trimmed();
        if (root_.isEmpty())
            root_ = QString::fromLatin1(kTeyaJavniApi);
        if (!root_.endsWith(QLatin1Char('/')))
            root_ += QLatin1Char('/');
        storeId_ = q.FieldByName("Store").AsString();
        clientId_ = tajna(q.FieldByName("WebApiKey").AsString());
        clientSecret_ = tajna(q.FieldByName("ApiLozinka").AsString());
        proxy_ = root_.contains(QLatin1String("localhost"), Qt::CaseInsensitive);
        prefiksProxyja_ = tajna(q.FieldByName("VektorPotpisa").AsString()).trimmed();
        if (proxy_ && prefiksProxyja_.isEmpty()) {
            framework::ShowMessage(QStringLiteral(
                "[TeyaSdk] Nedostaje prefiks šifriranja za proxy (Postavke API servera - Teya)."));
            return false;
        }
        // The till's terminal as registered at the provider: the token row's terminal name.
        terminalId_ =
            funkcije::TekstIliPrazno(conn_, "SELECT NazivTerminala FROM PostavkePaymentPOS WHERE Oznaka = "
                                            "'teya' AND Naziv = " +
                                                shell::QuotedStr("teya_" + storeId_) + " LIMIT 1")
                .trimmed();
        token_ = DohvatiTeyaToken(conn_, storeId_);
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[TeyaSdk] Konekcija: \r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString TeyaSdkConnectionInterface::posalji(const QString& akcija, const QJsonObject& podaci) {
    QJsonObject zahtjev = podaci;
    QString putanja, tekst;
    if (akcija == QLatin1String("oauth-login") || akcija == QLatin1String("oauth-token")) {
        const bool token = akcija == QLatin1String("oauth-token");
        if (clientId_.isEmpty() || clientSecret_.isEmpty() || (token && uredjajKod().isEmpty()))
            return QStringLiteral("[TeyaSdk] Nedostaju podaci za api upit.");
        zahtjev = {{"autorizacija", "device"}, {"client_id", clientId_}, {"client_secret", clientSecret_}};
        if (token)
            zahtjev.insert(QStringLiteral("device_code"), uredjajKod());
        putanja = token ? QStringLiteral("oauth/v2/oauth-token") : QStringLiteral("oauth/v2/device");
    } else if (akcija == QLatin1String("payment-requests") || akcija == QLatin1String("card-present")) {
        if (root_.isEmpty())
            return QStringLiteral("[TeyaSdk] Nedostaje url konekcije.");
        if (akcija == QLatin1String("payment-requests")) {
            zahtjev.insert(QStringLiteral("transaction_type"), QStringLiteral("SALE"));
            zahtjev.insert(QStringLiteral("store_id"), storeId_);
            zahtjev.insert(QStringLiteral("terminal_id"), terminalId_);
            if (storeId_.trimmed().isEmpty())
                tekst += QStringLiteral("\r\n[TeyaSdk] Nedostaje id / naziv objekta.");
            if (terminalId_.isEmpty())
                tekst += QStringLiteral("\r\n[TeyaSdk] Nedostaje id terminala.");
            putanja = QStringLiteral("poslink/v3/payment-requests");
        } else
            putanja = QStringLiteral("api/v1/transactions/card-present");
    } else
        return {};
    QString json = QString::fromUtf8(QJsonDocument(zahtjev).toJson(QJsonDocument::Compact));
    if (json.trimmed().isEmpty())
        return QStringLiteral("[TeyaSdk] Nedostaju podaci za api upit.");
    QByteArray tijelo = json.toUtf8();
    if (proxy_) {
        json.remove(QStringLiteral("\r\n"));
        const QString vrijeme =
            QString::number(funkcije::MilisekundeOdUnixEpohe(QDateTime::currentDateTime()));
        tijelo = QJsonDocument(QJsonObject{{"data", Dravik_Encription(json, vrijeme, prefiksProxyja_)
                                                        .remove(QStringLiteral("\r\n"))},
                                           {"x-timestamp", vrijeme}})
                     .toJson(QJsonDocument::Compact);
    }
    return tekst + TSendHttpPost(root_ + putanja, tijelo);
}

QString TeyaSdkConnectionInterface::TSendHttpPost(const QString& url, const QByteArray& tijelo) {
    netio::HttpClient http;
    http.ContentType = "application/json";
    http.Accept = "application/json";
    http.AcceptCharset = "utf-8";
    http.HandleRedirects = true;
    http.AllowCookies = false;
    http.ReadTimeout = vrijemeCitanja_;
    http.MaxResponseBytes = 1024 * 1024;
    http.setHeader("Authorization", "Bearer " + token_.toUtf8());
    http.setHeader("Idempotency-Key", kljuc_.toUtf8());
    netio::HttpResponse r;
    try {
        r = http.Post(url, tijelo);
    } catch (const netio::ENetError& e) {
        return QStringLiteral("\r\nGreška (e): \r\n") + e.message();
    }
    if (r.isError())
        return QStringLiteral("\r\nGreška (%1): \r\n").arg(r.status) + QString::fromUtf8(r.body.left(2000));
    const QJsonDocument d = QJsonDocument::fromJson(r.body);
    if (!d.isObject())
        return QStringLiteral("\r\n[TeyaSdk] Odgovor servisa nije ispravan; ništa nije upisano.");
    const QJsonObject o = d.object();
    const QString akcija = o.value(QStringLiteral("action")).toString();
    const QJsonObject data = o.value(QStringLiteral("data")).toObject();
    QString tekst;
    if (akcija == QLatin1String("autorizacija")) {
        uredjajKod() = data.value(QStringLiteral("device_code")).toString();
        const QString adresa = data.value(QStringLiteral("verification_url_complete")).toString();
        const QUrl url(adresa, QUrl::StrictMode);
        // Only a web address of the provider's kind is handed to the browser.
        if (!adresa.isEmpty() && url.isValid() && url.scheme() == QLatin1String("https")) {
            framework::izvjestaj::reportEnvironment().openUrl(adresa);
            const int odgovor = framework::dialogSeam().message(
                {framework::MessageKind::Confirmation,
                 QStringLiteral("[Teya] Prijava"),
                 QStringLiteral("Molimo vas ne izlazite iz programa i potvrdite poruku nakon prijave na teya "
                                "stranicama.\r\nUređaj: ") +
                     uredjajKod(),
                 QMessageBox::NoButton,
                 {QStringLiteral("Potvrdi")}});
            if (odgovor == framework::kCustomButtonBase) {
                TeyaStanje s = TeyaStanje::stIdle;
                const QJsonObject prazno;
                TeyaSdkConnectionInterface token(conn_, QStringLiteral("oauth-token"), s, &prazno,
                                                 vrijemeCitanja_);
            }
        } else if (!adresa.isEmpty())
            tekst += QStringLiteral("\r\n[TeyaSdk] Adresa za prijavu nije ispravna: ") + adresa;
    } else if (akcija == QLatin1String("getToken")) {
        const QString token = data.value(QStringLiteral("access_token")).toString();
        if (!token.isEmpty()) {
            token_ = token;
            if (SpremiTeyaToken(conn_, storeId_, token))
                tekst += QStringLiteral("\r\nVaš Teya terminal je sada spreman za rad.");
        }
    }
    return tekst;
}

} // namespace pos::uredaji
