#include "net/ApiSudRegNovoThread.h"
#include "net/CekanjePoziva.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"

namespace net {

int SudRegReadTimeoutMs = 72000;

namespace sudreg_detail {

using SudRegJson = nlohmann::ordered_json;

struct SudRegPoziv {
    netio::HttpClient http;
    QString token;
};

// Takes the token of an answer text when it carries a bearer token.
void sudRegToken(SudRegPoziv& c, const QByteArray& tekst) {
    const SudRegJson j =
        SudRegJson::parse(tekst.constData(), tekst.constData() + tekst.size(), nullptr, false);
    if (j.is_object() && j.contains("access_token") && j["access_token"].is_string() &&
        j.contains("token_type") && j["token_type"].is_string() &&
        j["token_type"].get<std::string>() == "bearer")
        c.token = QString::fromStdString(j["access_token"].get<std::string>());
}

// One request; the request's own log. The parsed answer goes to `odgovor`.
QString sudRegPosalji(SudRegPoziv& c, const QByteArray& metoda, const QString& url, const QByteArray& tijelo,
                      std::optional<SudRegJson>& odgovor) {
    odgovor.reset();
    c.http.ReadTimeout = SudRegReadTimeoutMs;
    const TCekanjePoziva cekanje(c.http, QStringLiteral("Sudski registar..."));
    const netio::HttpResponse r = c.http.Request(metoda, url, metoda == "GET" ? QByteArray() : tijelo);
    const QByteArray tekst = r.body;
    if (r.status >= 400 && r.status <= 505) {
        QString log = QStringLiteral("\r\nDošlo je do greške prilikom slanja zahtjeva. \r\n") +
                      QString::fromUtf8(tekst);
        if (r.status == 408 || r.status == 500)
            log += QStringLiteral("\r\n\r\nSudReg server je trenutno nedostupan. ");
        const SudRegJson j =
            SudRegJson::parse(tekst.constData(), tekst.constData() + tekst.size(), nullptr, false);
        if (j.is_object() && j.contains("error_code") && j["error_code"].is_number_integer() &&
            j["error_code"].get<long long>() == 505)
            log = QStringLiteral("\r\nNe postoji subjekt u bazi Sudskog Registra. \r\n");
        return log;
    }
    sudRegToken(c, tekst);
    const QByteArray vrsta = r.mediaType();
    if (vrsta == "application/json") {
        QByteArray t = tekst.trimmed();
        if (t.startsWith('[') && t.endsWith(']'))
            t = "{\"ArrayJsonOdgovor\":" + t + "}";
        try {
            SudRegJson j = SudRegJson::parse(t.constData(), t.constData() + t.size());
            if (!j.is_object())
                throw std::runtime_error("the answer is not a JSON object");
            odgovor = std::move(j);
        } catch (const std::exception& e) {
            return QStringLiteral("\r\nPogreška prilikom obrade odgovora. EJSONException: ") +
                   QString::fromUtf8(e.what());
        }
        return {};
    }
    if (vrsta == "text/xml")
        return {};
    return QString::fromUtf8(tekst);
}

} // namespace sudreg_detail

using namespace sudreg_detail;

void DohvatiSudskiRegistar(ado::TADOConnection& conn, const QString& Operacija, const QString& Metoda,
                           const TeRequestParameters_Rec& Parametri, QString& Log,
                           std::optional<nlohmann::ordered_json>& Odgovor) {
    Odgovor.reset();
    QStringList log;
    QString root, klijent, tajna;
    bool postavke = false;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT ApiRootURL, ApiKorisnickoIme, ApiLozinka FROM PostavkeAPI WHERE Naziv = :Naziv");
        q.Parameters.ParamByName("Naziv").SetValue(QStringLiteral("sudski_registar"));
        q.Open();
        if (q.Eof()) {
            log << QStringLiteral(
                "- Nije moguće pronaći podatke za Api - Sudski registar. \r\nProvjerite postavke "
                "(Program > Matični podaci > Postavke API servera). ");
        } else {
            root = q.FieldByName("ApiRootURL").AsString().trimmed();
            klijent = q.FieldByName("ApiKorisnickoIme").AsString().trimmed();
            tajna = shell::otkrijLozinkuIzPostavki(q.FieldByName("ApiLozinka").AsString().trimmed());
            postavke = true;
        }
    } catch (const ado::EDatabaseError& e) {
        log << QStringLiteral("API postavke - greška:\r\n\r\n") + e.message();
    }
    if (!postavke) {
        Log = log.join("\r\n").trimmed();
        return;
    }

    SudRegPoziv c;
    c.http.AllowCookies = true;
    c.http.HandleRedirects = true;
    c.http.ContentType = "application/json";
    c.http.UserAgent = "PostmanRuntime/7.33.0";
    c.http.Accept = "*/*";
    c.http.setHeader("Connection", "keep-alive");
    if (!klijent.isEmpty() && !tajna.isEmpty())
        c.http.setHeader("Authorization", "Basic " + (klijent + ":" + tajna).toUtf8().toBase64());

    std::optional<SudRegJson> odgovorTokena;
    sudRegPosalji(c, "POST", root + "oauth/token?grant_type=client_credentials", "{}", odgovorTokena);
    if (!c.token.isEmpty()) {
        c.http.removeHeader("Authorization");
        c.http.setHeader("Authorization", "Bearer " + c.token.toUtf8());
    }

    if (log.join("\r\n").trimmed().isEmpty() && Operacija == "subjekt_detalji_Get") {
        QStringList upit;
        if (!Parametri.Ftip_identifikatora.isEmpty())
            upit << "tip_identifikatora=" + Parametri.Ftip_identifikatora;
        if (!Parametri.Fidentifikator.isEmpty())
            upit << "identifikator=" + Parametri.Fidentifikator;
        upit << QStringLiteral("expand_relations=") + (Parametri.Fexpand_relations ? "True" : "False");
        if (!Parametri.Ftimestamp_id.isEmpty())
            upit << "timestamp_id=" + Parametri.Ftimestamp_id;
        const QString url = root + "javni/detalji_subjekta?" + upit.join('&');
        log << sudRegPosalji(c, Metoda.toUpper().toLatin1(), url, {}, Odgovor);
    }
    Log = log.join("\r\n").trimmed();
}

} // namespace net
