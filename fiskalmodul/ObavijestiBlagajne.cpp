/*
 * Keeps till notices waiting in the table _tempWelmoNotifs and forwards them to the web service.
 * DodajObavijest fills the table, creating it when missing, and PosaljiObavijesti reads the
 * waiting rows, posts them as one JSON array and deletes them by key as its last step. The table
 * is the only state the functions share. Failed web calls end as false or are ignored, while
 * database errors during sending are not caught here.
 */
#include "fiskalmodul/ObavijestiBlagajne.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "funkcije/RadneTablice.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>

namespace fiskalmodul {

bool PostojiTablicaObavijesti(ado::TADOConnection& veza) {
    // PostgreSQL folds unquoted names to lower case, so _tempWelmoNotifs is catalogued as
    // _tempwelmonotifs. The query counts columns, and a count above zero means that the table
    // exists.
    return JednaVrijednost(veza, "SELECT count(*) FROM information_schema.columns"
                                 " WHERE table_name = '_tempwelmonotifs'")
               .toInt() > 0;
}

void KreirajTablicuObavijesti(ado::TADOConnection& veza) {
    // Two tills may make it at once: the one that comes second finds it made.
    try {
        funkcije::KreirajRadnuTablicu(veza, funkcije::izgled::ObavijestiBlagajne, "_tempWelmoNotifs");
    } catch (const std::exception&) {
        if (!PostojiTablicaObavijesti(veza))
            throw;
    }
}

void ObrisiTablicuObavijesti(ado::TADOConnection& veza) {
    funkcije::ObrisiRadnuTablicu(veza, "_tempWelmoNotifs");
}

void DodajObavijest(ado::TADOConnection& veza, const QString& ro, const QString& naslov) {
    if (!PostojiTablicaObavijesti(veza))
        KreirajTablicuObavijesti(veza);
    // A blank entity is stored as NULL rather than as an empty text.
    Izvrsi(veza, "INSERT INTO _tempWelmoNotifs (Naslov, Datum, ROID) VALUES (:Naslov, :Datum, :RO)",
           {{"Naslov", naslov},
            {"Datum", QDateTime::currentDateTime()},
            {"RO", ro.trimmed().isEmpty() ? QVariant() : QVariant(ro)}});
}

bool PosaljiObavijesti(ado::TADOConnection& veza) {
    if (!PostojiTablicaObavijesti(veza))
        return false;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText("SELECT ID, Naslov, Datum, ROID FROM _tempWelmoNotifs");
    q.Open();
    net::JsonObjekt niz = net::JsonObjekt::array();
    QStringList kljucevi;
    for (q.First(); !q.Eof(); q.Next()) {
        net::JsonObjekt o = net::JsonObjekt::object();
        o["Naslov"] = q.FieldByName("Naslov").AsString().toStdString();
        o["Datum"] = q.FieldByName("Datum").AsDateTime().toString("dd.MM.yyyy. HH:mm:ss").toStdString();
        o["ROID"] = q.FieldByName("ROID").AsString().toStdString();
        niz.push_back(o);
        // Collected in the same pass that builds the array, so the delete below names exactly the
        // rows that were sent.
        kljucevi << q.FieldByName("ID").AsString();
    }
    net::TParametriWebApi p;
    p.insert(QStringLiteral("data"), QString::fromStdString(niz.dump()));
    std::optional<net::JsonObjekt> odgovor;
    try {
        odgovor = net::PozoviWebApi(QStringLiteral("send_welmonotif"), QStringLiteral("POST"), &p);
    } catch (const std::exception&) {
        return false;
    }
    // No answer, or a message other than exactly "ok", leaves the rows in place for a later call.
    if (!odgovor || net::JsonTekst(*odgovor, "message") != QLatin1String("ok"))
        return false;
    if (JednaVrijednost(veza, "SELECT coalesce(IskljuciSlanjeObavjestiWelmoWeb, 0) FROM PostavkeOpce LIMIT 1")
            .toInt() == 1)
        return false;
    net::TParametriWebApi obavijest;
    obavijest.insert(QStringLiteral("Obavjest"), QString::fromUtf8("Došlo je do poništavanja pozicije"));
    try {
        // Exceptions of this second call are ignored: the batch has already been accepted, and
        // stopping here would leave its rows to be sent again.
        net::PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"), &obavijest);
    } catch (const std::exception&) {
    }
    // Only the notices sent go: another workstation may have added one meanwhile.
    Izvrsi(veza,
           "DELETE FROM _tempWelmoNotifs WHERE ID IN (SELECT CAST(k AS uuid) FROM"
           " unnest(string_to_array(:Kljucevi, ',')) AS k)",
           {{"Kljucevi", kljucevi.join(',')}});
    return true;
}

bool ProvjeriVezuWebAPI() {
    try {
        const std::optional<net::JsonObjekt> o =
            net::PozoviWebApi(QStringLiteral("check_connection"), QStringLiteral("GET"));
        // A missing answer counts as no connection, just as an exception does.
        return o && net::JsonTekst(*o, "connected").trimmed() == QLatin1String("F_OK");
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace fiskalmodul
