#include "payroll/obracun/ObracunPlace.h"

#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>

namespace payroll::obracun {

namespace {

// The line's column the amount goes to, by the wage kind's unit.
QString StupacIznosa(ado::TADOConnection& conn, const QString& vrstaZaradeID) {
    const QString jm = funkcije::TekstIliPrazno(
        conn, "SELECT CASE WHEN J.ObracunUNetoIznosu = 1 OR J.ObracunIsplataNaRuke = 1 THEN 'NetoPlaca' "
              "WHEN J.ObracunUDanima = 1 OR J.ObracunPrijevoza = 1 THEN 'BrojDana' "
              "WHEN J.ObracunUSatima = 1 OR J.ObracunUProsjeku = 1 THEN 'BrojSati' ELSE 'BrutoOsnovica' END "
              "FROM PlacaVrsteZarada V LEFT JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE V.ID = " +
                  funkcije::GuidLiteral(vrstaZaradeID));
    return jm.isEmpty() ? QStringLiteral("BrutoOsnovica") : jm;
}

} // namespace

QString IznosSql(const QString& iznos) {
    static const QRegularExpression broj(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString t = iznos.trimmed();
    if (!broj.match(t).hasMatch())
        return QStringLiteral("NULL");
    return rtl::QuotedStr(t) + QStringLiteral("::numeric");
}

QString PorukaZakljucanObracun() {
    return QStringLiteral("Obračun je zaključen (predan JOPPD obrazac ili isplaćen) i ne može se ponovno "
                          "izračunati.");
}

QString PorukaObracunURadu() {
    return QStringLiteral(
        "Obračun upravo izračunava drugi korisnik. Pokušajte ponovno za nekoliko trenutaka.");
}

// Holds the run's row for the transaction: a run another user holds is refused at once (55P03),
// a closed run refused with its message.
bool ObracunPlace::Zakljucaj(const QString& obracunID) {
    try {
        const QVariant zakljucan =
            conn_.ExecuteScalar("SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = " +
                                funkcije::GuidLiteral(obracunID) + " FOR UPDATE NOWAIT");
        if (!zakljucan.isValid() || zakljucan.isNull()) {
            greska_ = QStringLiteral("Obračun ne postoji.");
            return false;
        }
        if (zakljucan.toInt() == 1) {
            greska_ = PorukaZakljucanObracun();
            return false;
        }
        return true;
    } catch (const ado::EDatabaseError& e) {
        if (e.sqlState() != QLatin1String("55P03"))
            throw;
        greska_ = PorukaObracunURadu();
        return false;
    }
}

bool ObracunPlace::UObracunu(const QString& zaglavljeID, const QString& obracunID) {
    return conn_
               .ExecuteScalar(
                   "SELECT count(*) FROM PlacaZaglavlja WHERE ID = " + funkcije::GuidLiteral(zaglavljeID) +
                   " AND ObracunID = " + funkcije::GuidLiteral(obracunID))
               .toInt() == 1;
}

QString ObracunPlace::DodajDjelatnika(const QString& obracunID, const QString& djelatnikID) {
    greska_.clear();
    conn_.BeginTrans();
    try {
        if (!Zakljucaj(obracunID)) {
            conn_.RollbackTrans();
            return {};
        }
        const QString id =
            conn_
                .ExecuteScalar("SELECT PlacaDodajDjelatnika(" + funkcije::GuidLiteral(obracunID) + ", " +
                               funkcije::GuidLiteral(djelatnikID) + ")::text")
                .toString();
        conn_.CommitTrans();
        return id;
    } catch (...) {
        conn_.RollbackTrans();
        throw;
    }
}

QString ObracunPlace::DodajStavku(const QString& zaglavljeID, const QString& vrstaZaradeID,
                                  const QString& iznos) {
    const QString stupac = StupacIznosa(conn_, vrstaZaradeID);
    return conn_
        .ExecuteScalar("INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, VrstaZaradeID, Koeficijent, " +
                       stupac + ") SELECT " + funkcije::GuidLiteral(zaglavljeID) +
                       ", (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaStavke WHERE ZaglavljeID = " +
                       funkcije::GuidLiteral(zaglavljeID) +
                       "), V.ID, coalesce(V.KoeficijentVrsteZarada, 1), " + IznosSql(iznos) +
                       " FROM PlacaVrsteZarada V WHERE V.ID = " + funkcije::GuidLiteral(vrstaZaradeID) +
                       " RETURNING ID::text")
        .toString();
}

bool ObracunPlace::PromijeniStavku(const QString& stavkaID, const QString& iznos) {
    const QString vrsta = funkcije::TekstIliPrazno(
        conn_, "SELECT VrstaZaradeID::text FROM PlacaStavke WHERE ID = " + funkcije::GuidLiteral(stavkaID));
    if (vrsta.isEmpty())
        return false;
    return conn_.Execute("UPDATE PlacaStavke SET " + StupacIznosa(conn_, vrsta) + " = " + IznosSql(iznos) +
                         " WHERE ID = " + funkcije::GuidLiteral(stavkaID)) == 1;
}

bool ObracunPlace::Izracunaj(const QString& obracunID, const QString& zaglavljeID) {
    greska_.clear();
    upozorenja_.clear();
    if (!zaglavljeID.isEmpty() && !UObracunu(zaglavljeID, obracunID)) {
        greska_ = QStringLiteral("Djelatnik nije u ovom obračunu.");
        return false;
    }
    conn_.BeginTrans();
    try {
        if (!Zakljucaj(obracunID)) {
            conn_.RollbackTrans();
            return false;
        }
        if (!zaglavljeID.isEmpty()) {
            greska_ = PromjenaMaticnihPodataka(zaglavljeID);
            if (!greska_.isEmpty()) {
                conn_.RollbackTrans();
                return false;
            }
        }
        conn_.ExecuteScalar(
            "SELECT PlacaIzracunajObracun(" + funkcije::GuidLiteral(obracunID) + ", " +
            (zaglavljeID.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(zaglavljeID)) + ")");
        conn_.CommitTrans();
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT DISTINCT coalesce(V.BrojMjeseciProsjeka, 0) AS N FROM PlacaStavke L JOIN PlacaZaglavlja "
            "Z ON "
            "Z.ID = L.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN PlacaVrsteZarada V "
            "ON "
            "V.ID = L.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID, LATERAL "
            "PlacaProsjekDjelatnika(Z.DjelatnikID, O.GodinaObracuna, O.MjesecObracuna, "
            "coalesce(V.BrojMjeseciProsjeka, 0)) A WHERE J.ObracunUProsjeku = 1 AND coalesce(A.sati, 0) = 0 "
            "AND Z.ObracunID = " +
            funkcije::GuidLiteral(obracunID) +
            (zaglavljeID.isEmpty() ? QString() : " AND Z.ID = " + funkcije::GuidLiteral(zaglavljeID)) +
            " ORDER BY 1");
        q.Open();
        for (; !q.Eof(); q.Next())
            upozorenja_ << QStringLiteral("U zadnjih ") + q.FieldByName("N").AsString() +
                               QStringLiteral(
                                   " mjeseci bilo je ukupno 0 sati vrsta zarada koje ulaze u prosjek.");
        return true;
    } catch (...) {
        conn_.RollbackTrans();
        throw;
    }
}

QString ObracunPlace::PromjenaMaticnihPodataka(const QString& zaglavljeID) {
    return funkcije::TekstIliPrazno(conn_, "SELECT PlacaPromjenaMaticnihPodataka(" +
                                               funkcije::GuidLiteral(zaglavljeID) + ")");
}

Sume ObracunPlace::SumeObracuna(const QString& obracunID) {
    static const char* stupci[] = {"BrutoUkupno",
                                   "NetoUkupno",
                                   "IznosNaknada",
                                   "PoreznaOsnovicaIznos",
                                   "PorezIznos",
                                   "PrirezIznos",
                                   "IznosIsplataNaRuke",
                                   "IznosObustava",
                                   "KrizniPorezIznos",
                                   "IskoristenoOslobodjenjeIznos",
                                   "MIO1OsnovicaSaPravomNaUmanjenje"};
    QString sql = QStringLiteral("SELECT count(*)::text AS broj");
    for (const char* s : stupci)
        sql += QStringLiteral(", coalesce(sum(%1), 0)::numeric(19, 2)::text AS %1").arg(QLatin1String(s));
    sql += QStringLiteral(
               ", coalesce((SELECT sum(D.IznosDoprinosa) FROM PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Y "
               "ON Y.ID = D.ZaglavljeID WHERE Y.ObracunID = %1 AND D.IzPlace = 1), 0)::numeric(19, 2)::text "
               "AS DoprinosiIz, coalesce((SELECT sum(D.IznosDoprinosa) FROM PlacaDoprinosiPrometna D JOIN "
               "PlacaZaglavlja Y ON Y.ID = D.ZaglavljeID WHERE Y.ObracunID = %1 AND coalesce(D.IzPlace, 0) = "
               "0), "
               "0)::numeric(19, 2)::text AS DoprinosiNa FROM PlacaZaglavlja WHERE ObracunID = %1")
               .arg(funkcije::GuidLiteral(obracunID));
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    Sume r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).AsString());
    return r;
}

} // namespace payroll::obracun
