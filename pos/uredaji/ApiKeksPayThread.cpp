#include "pos/uredaji/ApiKeksPayThread.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/TajniStupci.h"
#include "funkcije/KeksPayPotpis.h"
#include "funkcije/SitneFunkcije.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/CodePage.h"
#include "shell/CommonSql.h"
#include "shell/SettingsPassword.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace pos::uredaji {

namespace {

using Json = nlohmann::ordered_json;
const QString kNovRed = QStringLiteral("\r\n");

// The request record: every field a text, sent in this order when not empty.
struct TeKeksPayPolja {
    QString bill_id, keks_id, tid, epochtime, amount, hash, bill_id_from, bill_id_to, keks_id_from,
        keks_id_to, timestamp_from, timestamp_to, filepdf, cid, epochtime_from, epochtime_to;

    QByteArray json() const {
        const std::pair<const char*, const QString*> polja[] = {{"bill_id", &bill_id},
                                                                {"keks_id", &keks_id},
                                                                {"tid", &tid},
                                                                {"epochtime", &epochtime},
                                                                {"amount", &amount},
                                                                {"hash", &hash},
                                                                {"bill_id_from", &bill_id_from},
                                                                {"bill_id_to", &bill_id_to},
                                                                {"keks_id_from", &keks_id_from},
                                                                {"keks_id_to", &keks_id_to},
                                                                {"timestamp_from", &timestamp_from},
                                                                {"timestamp_to", &timestamp_to},
                                                                {"filepdf", &filepdf},
                                                                {"cid", &cid},
                                                                {"epochtime_from", &epochtime_from},
                                                                {"epochtime_to", &epochtime_to}};
        Json o = Json::object();
        for (const auto& [naziv, v] : polja)
            if (!v->isEmpty())
                o[naziv] = v->toStdString();
        return QByteArray::fromStdString(o.dump());
    }
};

QString uTekst(const Json& v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return {};
    return QString::fromStdString(v.dump());
}

ZapisKeksPay zapis(const Json& o) {
    ZapisKeksPay z;
    for (auto it = o.begin(); it != o.end(); ++it)
        z.insert(QString::fromStdString(it.key()), uTekst(it.value()));
    return z;
}

// The walk of one object: nested objects replace what was read, arrays add their elements,
// the first text member makes the object one record.
void prodji(const Json& o, QList<ZapisKeksPay>& zapisi) {
    bool kaoZapis = false;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const Json& v = it.value();
        if (v.is_object() && !v.empty()) {
            QList<ZapisKeksPay> ugnijezdeni;
            prodji(v, ugnijezdeni);
            zapisi = ugnijezdeni;
        } else if (v.is_array() && !v.empty()) {
            for (const Json& e : v)
                if (e.is_object() && !e.empty())
                    zapisi << zapis(e);
        } else if (v.is_string() && !kaoZapis) {
            kaoZapis = true;
            zapisi << zapis(o);
        }
    }
}

Json procitaj(const QByteArray& odgovor) {
    QByteArray ascii;
    ascii.reserve(odgovor.size());
    for (const QChar c : QString::fromUtf8(odgovor))
        ascii += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    const QByteArray t = ascii.trimmed();
    const QByteArray tekst = t.startsWith('[') && t.endsWith(']') ? "{\"ArrayJsonOdgovor\":" + t + "}" : t;
    return Json::parse(tekst.toStdString(), nullptr, false);
}

// The state of one call.
class Poziv {
public:
    Poziv(ado::TADOConnection& conn, const ApiKeksPay& api, const funkcije::TFilter& filter)
        : conn_(conn), filter_(filter) {
        http_.AllowCookies = true;
        http_.ReadTimeout = api.VrijemeCitanjaMs;
        http_.HandleRedirects = true;
        http_.ContentType = "application/json;charset=utf-8";
        http_.AcceptCharset = "utf-8";
        http_.MaxResponseBytes = api.NajveciOdgovor;
        http_.CaFile = api.CaFile;
    }

    QString greskaPrijenosa;
    funkcije::KeksPayTransakcije rezultat;

    // The settings row; the error text, empty when it was read.
    QString postavke() {
        try {
            // Read by a user without the right, the credentials would fail as a database error.
            if (!SmijePristupnePodatkeKeksPay(conn_))
                return QString::fromUtf8(kKeksPayBezPrava);
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(
                "SELECT coalesce(ApiRootURL, '') AS ApiRootURL, coalesce(ApiLozinka, '') AS ApiLozinka "
                "FROM PostavkeAPI WHERE Naziv = 'KeksPay' LIMIT 1");
            q.Open();
            if (q.IsEmpty())
                return QStringLiteral(
                    "- Nije moguće pronaći podatke za KeksPay. \r\nProvjerite postavke (Program > "
                    "Matični podaci > Postavke API servera). ");
            adresa_ = q.FieldByName("ApiRootURL").AsString();
            const QString lozinka = q.FieldByName("ApiLozinka").AsString();
            kljuc_ = lozinka.isEmpty() ? QString() : shell::otkrijLozinkuIzPostavki(lozinka);
            return {};
        } catch (const std::exception& e) {
            return QStringLiteral("API postavke - greška:\r\n\r\n") + QString::fromUtf8(e.what());
        }
    }

    QString operacija(const QString& ime) { return izvrsi(ime) + napomene_; }

private:
    QString izvrsi(const QString& ime) {
        if (ime == QLatin1String("adviceinfo"))
            return adviceinfo();
        if (ime == QLatin1String("kekstrxqry"))
            return transakcije(true, QStringLiteral("DohvatiStatus:"));
        if (ime == QLatin1String("trx_sum"))
            return transakcije(false, QStringLiteral("trx_sum-kekstrxqry:"));
        if (ime == QLatin1String("tipssum"))
            return napojnice();
        // A refund selects only positive card amounts and so never sends: nothing to do.
        return {};
    }

    QString potpisi(const QString& tekst) {
        return funkcije::SifrirajMD5Sazetak(conn_, rtl::toWindows1250(tekst), kljuc_.toUtf8());
    }

    // POSTs the request; the answer, empty on a failure (then the transport error says why).
    QByteArray posalji(const QString& putanja) {
        const QString url =
            adresa_.isEmpty() ? QString() : QUrl(adresa_ + putanja).toString(QUrl::FullyEncoded);
        const QByteArray tijelo = polja_.json();
        if (filter_.FPrikaziJson) {
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
                app->clipboard()->setText(QString::fromUtf8(tijelo));
            framework::ShowMessage(QStringLiteral("Parametrizahtjeva je u Clipboard-u!\r\nApiServiceUrl: ") +
                                   url);
        }
        QByteArray odgovor;
        try {
            const netio::HttpResponse r = http_.Post(url, tijelo);
            if (r.status >= 400)
                greskaPrijenosa =
                    r.status == 408 || r.status == 500
                        ? QStringLiteral("KeksPay server je trenutno nedostupan. ")
                        : QStringLiteral("Došlo je do greške prilikom slanja zahtjeva: HTTP %1 %2")
                              .arg(r.status)
                              .arg(QString::fromUtf8(r.reason));
            else
                odgovor = r.body;
        } catch (const netio::ENetError& e) {
            greskaPrijenosa = QStringLiteral("Došlo je do greške prilikom slanja zahtjeva: ") + e.message();
        }
        if (filter_.FPrikaziJson) {
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
                app->clipboard()->setText(QString::fromUtf8(odgovor));
            framework::ShowMessage(QStringLiteral("lHttpOdgovor je u Clipboard-u!"));
        }
        // An answer that is not JSON changes nothing, but the user is told.
        if (!odgovor.trimmed().isEmpty() && procitaj(odgovor).is_discarded() &&
            !napomene_.contains(QLatin1String("Neispravan")))
            napomene_ +=
                kNovRed + QStringLiteral("[KeksPay] Neispravan odgovor servisa; ništa nije upisano.");
        if (!greskaPrijenosa.isEmpty() && !polja_.epochtime.isEmpty())
            greskaPrijenosa += QStringLiteral(" Epochtime: ") + polja_.epochtime + QLatin1Char(' ');
        return odgovor;
    }

    static QString sada() {
        return QString::number(funkcije::MilisekundeOdUnixEpohe(QDateTime::currentDateTime()));
    }

    QString adviceinfo() {
        QString poruke;
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            QString uvjet;
            if (!filter_.FRadnaOrganizacijaID.isEmpty())
                uvjet +=
                    " AND z.RadnaOrganizacijaID = " + funkcije::GuidLiteral(filter_.FRadnaOrganizacijaID);
            if (!filter_.FPoslovnaJedinicaID.isEmpty())
                uvjet += " AND z.PoslovnaJedinicaID = " + funkcije::GuidLiteral(filter_.FPoslovnaJedinicaID);
            if (!filter_.FPOSBlagajnaID.isEmpty())
                uvjet += " AND z.PosBlagajnaBlagajnaID = " + funkcije::GuidLiteral(filter_.FPOSBlagajnaID);
            q.SQL.SetText(
                "SELECT * FROM (SELECT z.ID::text AS ID, (extract(epoch FROM z.Datum)::bigint)::text || "
                "'000' AS "
                "epochtime, coalesce(pj.KeksPayTid, '') AS tid, z.Broj::text || '_' || pj.FiskalnaOznakaPJ "
                "|| '_' "
                "|| b.FiskalnaOznakaBlagajne || '_' || year(z.Datum)::text AS bill_id, z.Kartice AS amount "
                "FROM "
                "POSBlagajnaZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                "JOIN "
                "POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID JOIN FakturiranjeKartice k ON k.ID "
                "= "
                "z.KarticaID WHERE k.IspisiKeksPayQRCode = 1" +
                uvjet +
                " AND coalesce(z.StatusPlaceno, 0) = 0 AND pj.KeksPayTid IS NOT NULL AND z.Kartice IS NOT "
                "NULL AND "
                "z.Kartice > 0 AND coalesce(z.IskljuciProvjeru, 0) = 0) r WHERE bill_id IS NOT NULL");
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const QString id = q.FieldByName("ID").AsString();
                polja_.epochtime = q.FieldByName("epochtime").AsString();
                polja_.bill_id = q.FieldByName("bill_id").AsString();
                polja_.amount = QString::number(q.FieldByName("amount").AsFloat(), 'f', 2);
                polja_.tid = q.FieldByName("tid").AsString();
                polja_.hash = potpisi(polja_.epochtime + polja_.tid + polja_.amount + polja_.bill_id);
                for (const ZapisKeksPay& z : ProcitajOdgovorKeksPay(posalji(QStringLiteral("adviceinfo")))) {
                    const QString kod = z.value(QStringLiteral("status_code"));
                    QString izmjena;
                    if (kod == QLatin1String("0")) {
                        izmjena = QStringLiteral("StatusPlaceno = 1, IskljuciProvjeru = 1");
                        poruke += kNovRed + "[KeksPay] Transakcija je plaćena (" + polja_.bill_id + "). ";
                    } else if (kod == QLatin1String("-1")) {
                        izmjena = QStringLiteral("StatusPlaceno = 0");
                        poruke += kNovRed + "[KeksPay] Neplaćena transakcija (" + polja_.bill_id + "). ";
                    } else if (kod == QLatin1String("-23"))
                        poruke += kNovRed + "[KeksPay] Nije pronađena transakcija (" + polja_.bill_id + "). ";
                    else if (kod == QLatin1String("-13"))
                        poruke += kNovRed + "[KeksPay] Pogrešan hash transakcije (" + polja_.bill_id + "). " +
                                  kNovRed + "hash: " + polja_.hash;
                    else
                        poruke += kNovRed + "[KeksPay] Nepoznat status: " + kod + ". ";
                    if (!izmjena.isEmpty()) {
                        try {
                            conn_.Execute("UPDATE POSBlagajnaZaglavlja SET " + izmjena +
                                          " WHERE ID = " + funkcije::GuidLiteral(id));
                        } catch (const std::exception&) {
                            // the receipt stays selectable for the next check
                        }
                    }
                }
            }
        } catch (const std::exception& e) {
            poruke += "\r\n[KeksPay] DohvatiStatus:\r\n\r\n" + QString::fromUtf8(e.what());
        }
        return poruke;
    }

    // tid and cid of the filter's business unit; false when there is no such unit.
    bool jedinica() {
        const QVariant r = funkcije::VrijednostIliNull(
            conn_, "SELECT concat_ws(chr(1), coalesce(KeksPayTid, ''), coalesce(KeksPayCid, '')) FROM "
                   "FakturiranjePoslovneJedinice WHERE ID = " +
                       funkcije::GuidLiteral(filter_.FPoslovnaJedinicaID));
        if (r.isNull())
            return false;
        const QStringList v = r.toString().split(QChar(1));
        polja_.tid = v.value(0);
        polja_.cid = v.value(1);
        return true;
    }

    // Stops at a "not found" or "wrong hash" record; their lines go into the messages.
    static bool greskeZapisa(const QList<ZapisKeksPay>& zapisi, const QString& hash, QString& poruke) {
        for (const ZapisKeksPay& z : zapisi) {
            const QString kod = z.value(QStringLiteral("status_code"));
            if (kod == QLatin1String("-23")) {
                poruke += kNovRed + QStringLiteral("[KeksPay] Nije pronađena transakcija.");
                return true;
            }
            if (kod == QLatin1String("-13")) {
                poruke += kNovRed + QStringLiteral("[KeksPay] Pogrešan hash transakcije - hash: ") + hash;
                return true;
            }
        }
        return false;
    }

    QString transakcije(bool upisi, const QString& naslovGreske) {
        QString poruke;
        try {
            if (!jedinica())
                return {};
            polja_.epochtime = sada();
            if (filter_.FTimestampFilter) {
                polja_.timestamp_from =
                    QString::number(funkcije::MilisekundeOdUnixEpohe(filter_.Ftimestamp_from));
                polja_.timestamp_to =
                    QString::number(funkcije::MilisekundeOdUnixEpohe(filter_.Ftimestamp_to.addDays(1)));
            } else {
                polja_.timestamp_from = QString::number(
                    funkcije::MilisekundeOdUnixEpohe(QDateTime(QDate::currentDate(), QTime(0, 0))));
                polja_.timestamp_to = polja_.epochtime;
            }
            polja_.bill_id = QStringLiteral(" ");
            polja_.amount = QStringLiteral("0");
            polja_.hash = potpisi(polja_.epochtime + polja_.tid + polja_.amount + polja_.bill_id);
            const QByteArray odgovor = posalji(QStringLiteral("kekstrxqry"));
            if (greskeZapisa(ProcitajOdgovorKeksPay(odgovor), polja_.hash, poruke) || !upisi)
                return poruke;
            int i = 0;
            for (const TTransaction& t : ProcitajTransakcijeKeksPay(odgovor)) {
                funkcije::TOutDataRecord r;
                r.ID = t.bill_id.trimmed();
                r.amount = t.amount.trimmed();
                r.tip = t.tips.trimmed();
                r.timestamp = t.timestamp.trimmed();
                rezultat.insert(QString::number(i++), r);
            }
        } catch (const std::exception& e) {
            poruke += "\r\n" + naslovGreske + "\r\n\r\n" + QString::fromUtf8(e.what());
        }
        return poruke;
    }

    QString napojnice() {
        QString poruke;
        try {
            if (!jedinica())
                return {};
            polja_.epochtime = sada();
            if (filter_.FEpochTimeFilter) {
                polja_.epochtime_from =
                    QString::number(funkcije::MilisekundeOdUnixEpohe(filter_.Fepochtime_from) - 7260000);
                polja_.epochtime_to =
                    QString::number(funkcije::MilisekundeOdUnixEpohe(filter_.Fepochtime_to) + 7260000);
            }
            polja_.bill_id = QStringLiteral(" ");
            polja_.amount = QStringLiteral("0");
            polja_.hash = potpisi(polja_.epochtime_from + polja_.epochtime_to + polja_.cid + polja_.tid);
            const QByteArray odgovor = posalji(QStringLiteral("tipssum"));
            const QList<ZapisKeksPay> zapisi = ProcitajOdgovorKeksPay(odgovor);
            funkcije::TOutDataRecord r;
            if (!greskeZapisa(zapisi, polja_.hash, poruke)) {
                const Json o = procitaj(odgovor);
                const auto uzmi = [&](const Json& e, const char* m) { return uTekst(e.value(m, Json())); };
                const std::function<void(const Json&)> tips = [&](const Json& v) {
                    if (v.is_object()) {
                        for (auto it = v.begin(); it != v.end(); ++it) {
                            if (it.key() == "tips" && it.value().is_array()) {
                                for (const Json& e : it.value()) {
                                    if (!e.is_object())
                                        continue;
                                    if (!uzmi(e, "cid").isEmpty()) {
                                        r.sum_amount_cid = uzmi(e, "sum_amount");
                                        r.cnt_tips_cid = uzmi(e, "cnt_tips");
                                        r.sum_tips_cid = uzmi(e, "sum_tips");
                                        r.cnt_amount_cid = uzmi(e, "cnt_amount");
                                    }
                                    if (uzmi(e, "tid").trimmed() == polja_.tid) {
                                        r.sum_amount_tid = uzmi(e, "sum_amount");
                                        r.cnt_tips_tid = uzmi(e, "cnt_tips");
                                        r.sum_tips_tid = uzmi(e, "sum_tips");
                                        r.cnt_amount_tid = uzmi(e, "cnt_amount");
                                    }
                                }
                            } else
                                tips(it.value());
                        }
                    } else if (v.is_array())
                        for (const Json& e : v)
                            tips(e);
                };
                tips(o);
            }
            if (!zapisi.isEmpty())
                rezultat.insert(QStringLiteral("0"), r);
            const Json o = procitaj(odgovor);
            if (r.sum_amount_cid.isEmpty() && o.is_object() && o.contains("tips") && o["tips"].is_array() &&
                !o["tips"].empty())
                poruke += QStringLiteral("[KeksPay] Nedostaju podaci napojnica. \r\nOdgovor:\r\n") +
                          QString::fromUtf8(odgovor);
        } catch (const std::exception& e) {
            poruke += "\r\n[KeksPay] tipssum:\r\n\r\n" + QString::fromUtf8(e.what());
        }
        return poruke;
    }

    ado::TADOConnection& conn_;
    funkcije::TFilter filter_;
    netio::HttpClient http_;
    TeKeksPayPolja polja_;
    QString adresa_, kljuc_;
    QString napomene_;
};

} // namespace

QList<ZapisKeksPay> ProcitajOdgovorKeksPay(const QByteArray& odgovor) {
    QList<ZapisKeksPay> zapisi;
    if (odgovor.trimmed().isEmpty())
        return zapisi;
    const Json o = procitaj(odgovor);
    if (!o.is_object())
        return zapisi;
    prodji(o, zapisi);
    return zapisi;
}

TTransactionList ProcitajTransakcijeKeksPay(const QByteArray& odgovor) {
    TTransactionList r;
    const Json o = procitaj(odgovor);
    if (!o.is_object() || !o.contains("transaction_list") || !o["transaction_list"].is_array())
        return r;
    for (const Json& t : o["transaction_list"]) {
        if (!t.is_object())
            continue;
        const auto m = [&t](const char* naziv) { return uTekst(t.value(naziv, Json())); };
        r << TTransaction{m("bill_id"), m("current_amount"), m("amount"),   m("tips"),
                          m("keks_id"), m("currency"),       m("timestamp")};
    }
    return r;
}

bool SmijePristupnePodatkeKeksPay(ado::TADOConnection& conn) {
    return framework::SmijeTajniStupac(conn, QStringLiteral("PostavkeAPI"), QStringLiteral("ApiLozinka")) &&
           framework::SmijeTajniStupac(conn, QStringLiteral("PostavkeAPI"), QStringLiteral("VektorPotpisa"));
}

IshodKeksPay ApiKeksPay::PozoviKeksPayAPI(const QString& operacija, const funkcije::TFilter& filter) {
    IshodKeksPay ishod;
    try {
        Poziv p(conn_, *this, filter);
        QString poruke = p.postavke();
        if (poruke.isEmpty())
            poruke = kNovRed + p.operacija(operacija);
        ishod.poruke = poruke.trimmed();
        ishod.greskaPrijenosa = p.greskaPrijenosa;
        ishod.rezultat = p.rezultat;
    } catch (const funkcije::EKeksPayPostavke& e) {
        ishod.poruke = QStringLiteral("[KeksPay-api]: ") + e.message();
    } catch (const std::exception& e) {
        ishod.poruke = QStringLiteral("[KeksPay-api]: ") + QString::fromUtf8(e.what());
    }
    return ishod;
}

bool ApiKeksPay::Pozovi(const QString& operacija, const funkcije::TFilter& filter,
                        funkcije::KeksPayTransakcije& placene, QString& greska, QString& poruka) {
    IshodKeksPay i = PozoviKeksPayAPI(operacija, filter);
    placene = i.rezultat;
    greska = i.greskaPrijenosa;
    poruka = i.poruke;
    return !placene.isEmpty();
}

} // namespace pos::uredaji
