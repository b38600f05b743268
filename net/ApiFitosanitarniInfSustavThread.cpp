#include "net/ApiFitosanitarniInfSustavThread.h"
#include "net/CekanjePoziva.h"

#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace net {

int FisReadTimeoutMs = 72000;

namespace fis_detail {

using FisJson = nlohmann::ordered_json;

const QString kFisApi = QStringLiteral("[FIS-API 1.0.0.0.]");
const QString kPutanja = QStringLiteral("/api/external/v1/");

QString fisTekst(const FisJson& o, const char* k) {
    if (!o.contains(k))
        return {};
    const FisJson& v = o[k];
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return {};
    if (v.is_number() || v.is_boolean())
        return QString::fromStdString(v.dump());
    throw std::runtime_error(std::string("member ") + k + " is not a text");
}

TOdgovor procitajOdgovor(const FisJson& o) {
    if (!o.is_object())
        throw std::runtime_error("the element is not an object");
    TOdgovor r;
    r.FValue = fisTekst(o, "Value");
    r.FverificationErrorCode = fisTekst(o, "verificationErrorCode");
    r.FverificationErrorMessage = fisTekst(o, "verificationErrorMessage");
    r.FPppId = fisTekst(o, "pppId");
    r.FPackagingId = fisTekst(o, "packagingId");
    r.FProductName = fisTekst(o, "productName");
    r.FProductDescription = fisTekst(o, "productDescription");
    r.FRegistrationDate = fisTekst(o, "registrationDate");
    r.FRegistrationEndDate = fisTekst(o, "registrationEndDate");
    r.FExpiryDateForSaleOfStock = fisTekst(o, "expiryDateForSaleOfStock");
    r.FExpiryDateForSaleAndUseOfStock = fisTekst(o, "expiryDateForSaleAndUseOfStock");
    r.FUnitOfMeasure = fisTekst(o, "unitOfMeasure");
    r.FRegistrationOwner = fisTekst(o, "registrationOwner");
    r.FExpertLevelCode = fisTekst(o, "expertLevelCode");
    r.FExpertLevel = fisTekst(o, "expertLevel");
    if (o.contains("packaging") && o["packaging"].is_array()) {
        for (const FisJson& p : o["packaging"]) {
            if (!p.is_object())
                throw std::runtime_error("packaging is not an object");
            Tpackaging t;
            t.FID = fisTekst(p, "id");
            t.FType = fisTekst(p, "type");
            t.FRegistrationDate = fisTekst(p, "registrationDate");
            t.FRegistrationEndDate = fisTekst(p, "registrationEndDate");
            t.FApprovedQuantity = fisTekst(p, "approvedQuantity");
            t.FUsageTypeCode = fisTekst(p, "usageTypeCode");
            if (p.contains("usageTypes") && p["usageTypes"].is_array())
                for (const FisJson& u : p["usageTypes"])
                    t.FUsageTypes << (u.is_string() ? QString::fromStdString(u.get<std::string>())
                                                    : QString::fromStdString(u.dump()));
            r.FPackaging.push_back(t);
        }
    }
    return r;
}

// Walks one object: the answers it holds.
std::vector<TOdgovor> prodiObjekt(const FisJson& o) {
    std::vector<TOdgovor> skupljeni;
    bool procitan = false;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const FisJson& v = it.value();
        if (v.is_object() && !v.empty()) {
            skupljeni = prodiObjekt(v);
        } else if (v.is_array() && !v.empty()) {
            for (const FisJson& e : v) {
                if (e.dump().find('{') == std::string::npos)
                    continue;
                try {
                    skupljeni.push_back(procitajOdgovor(e));
                } catch (const std::exception& ex) {
                    framework::ShowMessage(QStringLiteral("EJSONException: ") + QString::fromUtf8(ex.what()));
                    return skupljeni;
                }
            }
        } else if (v.is_string() && !procitan) {
            procitan = true;
            try {
                skupljeni.push_back(procitajOdgovor(o));
            } catch (const std::exception& ex) {
                framework::ShowMessage(QStringLiteral("EJSONException: ") + QString::fromUtf8(ex.what()));
                return skupljeni;
            }
        }
    }
    return skupljeni;
}

void uClipboard(const QString& tekst, const QString& poruka) {
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(tekst);
    framework::ShowMessage(poruka);
}

QString sastaviPoruku(const QString& op, const TParametriFis& p, long status, const QByteArray& greskaTijelo,
                      TOdgovorList& odgovori) {
    QString poruka;
    if (op == "Participant" && p.value("type") == "seller" && status == 200)
        poruka = QStringLiteral("Prodavatelj zadovoljava sve uvjete za prodaju SZB.");
    else if (op == "Product" && status == 200)
        poruka = QStringLiteral("[200]");
    else if (op == "Sales" && status == 200)
        poruka = QStringLiteral("[200]");
    else if (op == "Sales" && status == 400)
        poruka = QStringLiteral("Fitosanitarni sustav - greška.");
    const QByteArray tijelo = greskaTijelo.trimmed();
    if (!tijelo.isEmpty()) {
        if (tijelo.contains("Cannot deserialize value"))
            poruka += QString::fromUtf8(tijelo);
        QString greska;
        RasclaniOdgovorFisApi(greskaTijelo, odgovori, greska);
        poruka += "\r\n" + greska;
    }
    return poruka;
}

// The wording of an HTTP error that brought no answer the user could read.
QString porukaStatusa(long status, const QByteArray& razlog) {
    QString tekst;
    if (status == 401)
        tekst = QStringLiteral("Niste ovlašteni podnijeti zahtjev. ");
    else if (status == 403)
        tekst = QStringLiteral("Zabranjen pristup. ");
    else if (status == 408 || status == 500)
        tekst = QStringLiteral("Servis je trenutno nedostupan. ");
    else
        tekst = QStringLiteral("Greška prilikom slanja zahtjeva. ");
    return QStringLiteral("\r\n [%1] %2 ").arg(status).arg(QString::fromUtf8(razlog)) + tekst;
}

} // namespace fis_detail

using namespace fis_detail;

void RasclaniOdgovorFisApi(const QByteArray& tekst, TOdgovorList& odgovori, QString& greska) {
    greska.clear();
    QByteArray t = tekst.trimmed();
    if (t.isEmpty())
        return;
    if (t.startsWith('[') && t.endsWith(']'))
        t = "{\"ArrayJsonOdgovor\":" + t + "}";
    const FisJson j = FisJson::parse(t.constData(), t.constData() + t.size(), nullptr, false);
    if (j.is_discarded())
        return;
    if (!j.is_object()) {
        greska = QStringLiteral(
            "\r\nPogreška prilikom obrade odgovora. EJSONException: the answer is not a JSON object");
        return;
    }
    for (const TOdgovor& o : prodiObjekt(j))
        odgovori.Add(o);
}

void PozoviFisApi(ado::TADOConnection& conn, const QString& Operacija, const TParametriFis* Parametri,
                  TOdgovorList& Odgovori, QString& Poruka, bool PrikaziZahtjevOdgovor) {
    const TParametriFis p = Parametri ? *Parametri : TParametriFis();
    const QString op = Operacija.trimmed();
    TOdgovorList skupljeni;
    Poruka.clear();
    long status = 0;
    QByteArray greskaTijelo, odgovor, razlog;
    QString prijenos; // the transport failure's sentence
    bool poslano = false;
    try {
        netio::HttpClient http;
        http.AllowCookies = true;
        http.ReadTimeout = FisReadTimeoutMs;
        http.HandleRedirects = true;
        http.ContentType = "application/json;charset=utf-8";
        http.AcceptCharset = "utf-8";
        const TCekanjePoziva cekanje(http, QStringLiteral("Fitosanitarni sustav..."));

        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT ID, isnull(ApiRootURL, '') AS ApiRootURL, WebApiKey FROM PostavkeAPI WHERE "
                      "Naziv = :Naziv");
        q.Parameters.ParamByName("Naziv").SetValue(QStringLiteral("FIS"));
        q.Open();
        const QString baza = q.Eof() ? QString() : q.FieldByName("ApiRootURL").AsString().trimmed();
        if (baza.isEmpty()) {
            Poruka = kFisApi + QStringLiteral(" Nedostaje URL za api.");
            Odgovori = skupljeni;
            return;
        }
        const QString kljuc = shell::otkrijLozinkuIzPostavki(q.FieldByName("WebApiKey").AsString()).trimmed();
        if (kljuc.isEmpty()) {
            Odgovori = skupljeni;
            return;
        }

        QString url;
        QString parametriUrl;
        QByteArray tijelo;
        bool post = false;
        auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
        if (op == "PlantProtectionAllProducts") {
            url = baza + kPutanja + "plant-protection-product";
            parametriUrl = "?startDate=" + enc(p.value("startDate")) + "&endDate=" + enc(p.value("endDate"));
        } else if (op == "PlantProtectionProduct") {
            if (p.value("ppid").isEmpty()) {
                Odgovori = skupljeni;
                return;
            }
            url = baza + kPutanja + "plant-protection-product";
            parametriUrl = "/" + enc(p.value("ppid"));
        } else if (op == "Participant") {
            url = baza + kPutanja + "verify/participant";
            FisJson b = FisJson::object();
            if (!p.value("oib").isEmpty())
                b["oib"] = p.value("oib").toStdString();
            if (!p.value("type").isEmpty())
                b["type"] = p.value("type").toStdString();
            tijelo = QByteArray::fromStdString(b.dump());
            post = true;
        } else if (op == "Product") {
            url = baza + kPutanja + "verify/product";
            tijelo = "{\"customerOib\":" +
                     QByteArray::fromStdString(FisJson(p.value("customerOib").toStdString()).dump()) +
                     ",\"products\":" + p.value("products").toUtf8() + "}";
            post = true;
        } else if (op == "Sales") {
            url = baza + kPutanja + "sales";
            tijelo = p.value("json").toUtf8();
            post = true;
        } else {
            Odgovori = skupljeni;
            return;
        }
        url = QString::fromLatin1(QUrl(url).toEncoded()) + parametriUrl;

        if (PrikaziZahtjevOdgovor) {
            if (post)
                uClipboard(QString::fromUtf8(tijelo),
                           "parametriBody je u Clipboard-u!\r\nApiServiceUrl: " + url);
            else
                uClipboard(parametriUrl, "parametriURL je u Clipboard-u!\r\nApiServiceUrl: " + url);
        }

        http.setHeader("X-API-KEY", kljuc.toUtf8());
        poslano = true;
        try {
            const netio::HttpResponse r = post ? http.Post(url, tijelo) : http.Get(url);
            status = r.status;
            razlog = r.reason;
            if (r.status >= 400) {
                greskaTijelo = r.body;
            } else if (r.mediaType() == "application/json") {
                odgovor = r.body;
                QString greska;
                RasclaniOdgovorFisApi(odgovor, skupljeni, greska);
            } else {
                odgovor = r.body;
            }
        } catch (const netio::ENetError& e) {
            status = 0;
            prijenos = e.message();
        }
        if (PrikaziZahtjevOdgovor && prijenos.isEmpty())
            uClipboard(QString::fromUtf8(odgovor), QStringLiteral("lHttpOdgovor je u Clipboard-u!"));
    } catch (const std::exception& e) {
        Poruka = kFisApi + "\r\n" + QString::fromUtf8(e.what());
        Odgovori = skupljeni;
        return;
    }
    if (poslano) {
        QString poruka = sastaviPoruku(op, p, status, greskaTijelo, skupljeni);
        bool imaPoruku = false;
        for (int i = 0; i < skupljeni.Count(); ++i)
            imaPoruku = imaPoruku || !skupljeni.Get(i).FverificationErrorMessage.trimmed().isEmpty();
        if (poruka.trimmed().isEmpty() && status >= 400 && !imaPoruku)
            poruka = porukaStatusa(status, razlog);
        if (!prijenos.isEmpty())
            poruka = QStringLiteral("\r\nDošlo je do greške prilikom slanja zahtjeva. \r\n") + prijenos;
        Poruka = (poruka.trimmed().isEmpty() ? QString::fromUtf8(odgovor) : poruka).trimmed();
    }
    Odgovori = skupljeni;
}

} // namespace net
