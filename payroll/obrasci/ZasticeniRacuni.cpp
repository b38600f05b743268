/*
 * Reads salary runs and their protected-account rows, and stores for each row a percentage and an
 * amount that belong together. Obracunaj works on a whole run and takes the protected base into
 * account; PostaviPostotak and PostaviIznos work on one row and relate the value to the whole net
 * pay. Successful changes go through Spremi, which writes both columns at once. A refused value
 * returns false and leaves its reason in poruka_, which each of these three methods clears at its
 * start.
 */
#include "payroll/obrasci/ZasticeniRacuni.h"

#include "funkcije/PlaceDatumi.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <utility>

namespace payroll::obrasci {

namespace {

// Postotak and Iznos are read without coalesce so that a value not yet set (NULL) stays distinct
// from 0. The %1 takes the run's ID as a finished SQL literal, so it has no quotes here.
const char* const kRedoviZasticenih = R"(
SELECT Z.ID::text AS ID, trim(coalesce(D.Ime, '') || ' ' || coalesce(D.Prezime, '')) AS ImePrezime,
       coalesce(D.PlaceBrojZasticenogRacuna, '') AS BrojRacuna, coalesce(Z.NetoUkupno, 0) AS Neto,
       coalesce(Z.BrutoUkupno, 0) AS Bruto, coalesce(Z.IznosIsplataNaRuke, 0) AS ZaIsplatu,
       coalesce(D.PlacePostotakNetoZaIsplatuNaZasticeniRacun, 0) AS PostotakMP,
       Z.PostotakNetoIsplateNaZasticeniRacun AS Postotak, Z.IznosNetoIsplateNaZasticeniRacun AS Iznos
  FROM PlacaZaglavlja Z
  JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID
 WHERE Z.ObracunID = %1 AND coalesce(D.PlaceZasticeniRacunJeAktivan, 0) = 1
 ORDER BY coalesce(D.Prezime, '') || ' ' || coalesce(D.Ime, ''))";

} // namespace

Currency IznosNaZasticeniRacun(const Currency& osnovica, const Currency& neto, double postotak) {
    // A percentage of 0 means nothing goes to the account, the base included. Otherwise, with a
    // base of 600.00, net pay of 1,000.00 and 50 %, the result is 600.00 + 400.00 * 50 / 100 =
    // 800.00. With a base of 0 it is a plain percentage of the net pay.
    if (postotak <= 0)
        return {};
    return shell::ZaokruziNa(2, osnovica +
                                    Currency::fromDouble((neto - osnovica).toDouble() * postotak / 100.0));
}

ZasticeniRacuni::ZasticeniRacuni(ado::TADOConnection& conn, QString radnaOrganizacijaID)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)) {}

std::vector<ObracunZasticeni> ZasticeniRacuni::Obracuni() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn_);
    // NULLS LAST is needed because PostgreSQL puts NULL first in a descending order; runs without
    // a payment date would otherwise head the list. Runs paid on the same day follow by their
    // number in the month, the highest first.
    q.SQL.SetText(
        "SELECT O.ID::text AS ID, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUGodini, "
        "O.BrojObracunaUMjesecu, O.DatumObracuna, O.DatumIsplate, coalesce(O.OznakaObrascaJOPPD, '') AS "
        "OznakaJOPPD FROM PlacaObracunParametri O WHERE O.RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND O.VrstaDohotkaID = " +
        funkcije::GuidLiteral(VrstaDohotkaModula(conn_, QStringLiteral("Plaće"))) +
        " ORDER BY O.DatumIsplate DESC NULLS LAST, O.BrojObracunaUMjesecu DESC");
    q.Open();
    std::vector<ObracunZasticeni> r;
    for (q.First(); !q.Eof(); q.Next()) {
        ObracunZasticeni o;
        o.ID = q.FieldByName("ID").AsString();
        o.Godina = q.FieldByName("GodinaObracuna").AsInteger();
        o.Mjesec = q.FieldByName("MjesecObracuna").AsInteger();
        o.Broj = q.FieldByName("BrojObracunaUGodini").AsInteger();
        o.BrojUMjesecu = q.FieldByName("BrojObracunaUMjesecu").AsInteger();
        o.DatumObracuna = q.FieldByName("DatumObracuna").AsDate();
        // Without a payment date the member stays an invalid QDate, which the form prints as empty
        // text.
        if (!q.FieldByName("DatumIsplate").IsNull())
            o.DatumIsplate = q.FieldByName("DatumIsplate").AsDate();
        o.OznakaJOPPD = q.FieldByName("OznakaJOPPD").AsString();
        r.push_back(o);
    }
    return r;
}

std::vector<RedZasticenogRacuna> ZasticeniRacuni::Redovi(const QString& obracunID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qMain"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QString::fromUtf8(kRedoviZasticenih).arg(funkcije::GuidLiteral(obracunID)));
    q.Open();
    std::vector<RedZasticenogRacuna> r;
    for (q.First(); !q.Eof(); q.Next()) {
        RedZasticenogRacuna z;
        z.ZaglavljeID = q.FieldByName("ID").AsString();
        z.ImePrezime = q.FieldByName("ImePrezime").AsString();
        z.BrojRacuna = q.FieldByName("BrojRacuna").AsString();
        z.Neto = q.FieldByName("Neto").AsCurrency();
        z.Bruto = q.FieldByName("Bruto").AsCurrency();
        z.ZaIsplatu = q.FieldByName("ZaIsplatu").AsCurrency();
        z.PostotakMP = q.FieldByName("PostotakMP").AsFloat();
        // The optionals stay empty for NULL; the form then shows a blank cell, and Obracunaj
        // counts a missing percentage as 0.
        if (!q.FieldByName("Postotak").IsNull())
            z.Postotak = q.FieldByName("Postotak").AsFloat();
        if (!q.FieldByName("Iznos").IsNull())
            z.Iznos = q.FieldByName("Iznos").AsCurrency();
        r.push_back(z);
    }
    return r;
}

bool ZasticeniRacuni::RazlikujeSeOdMaticnih(const QString& obracunID) const {
    // A missing amount counts as 0, so an employee with a master-data percentage of 0 and nothing
    // stored is no difference. With 30 % of 1,000.00 the expected amount is 300.00, and an empty
    // row does differ. The expected amount is rounded to cents before it is compared.
    for (const RedZasticenogRacuna& r : Redovi(obracunID))
        if (shell::ZaokruziNa(2, Currency::fromDouble(r.PostotakMP * r.ZaIsplatu.toDouble() / 100.0)) !=
            r.Iznos.value_or(Currency()))
            return true;
    return false;
}

void ZasticeniRacuni::Spremi(const QString& zaglavljeID, std::optional<double> postotak,
                             std::optional<Currency> iznos) {
    // Both columns are always written, and an empty optional becomes NULL. QString::number writes
    // a decimal point whatever the locale, as SQL needs; 15 significant digits keep a share such
    // as 33.3333333333333 from being cut to the four decimals the form shows.
    conn_.Execute(
        "UPDATE PlacaZaglavlja SET PostotakNetoIsplateNaZasticeniRacun = " +
        (postotak ? QString::number(*postotak, 'g', 15) : QStringLiteral("NULL")) +
        ", IznosNetoIsplateNaZasticeniRacun = " + (iznos ? iznos->toSqlString() : QStringLiteral("NULL")) +
        " WHERE ID = " + funkcije::GuidLiteral(zaglavljeID));
}

bool ZasticeniRacuni::Obracunaj(const QString& obracunID, bool izMaticnihPodataka) {
    poruka_.clear();
    const std::vector<RedZasticenogRacuna> redovi = Redovi(obracunID);
    struct Novo {
        QString id;
        double postotak;
        Currency iznos;
    };
    // Results are collected first and written only after every row has passed. A negative
    // percentage on the last row therefore returns before any transaction is open and leaves the
    // earlier rows untouched.
    std::vector<Novo> nova;
    for (const RedZasticenogRacuna& r : redovi) {
        const double p = izMaticnihPodataka ? r.PostotakMP : r.Postotak.value_or(0);
        if (p < 0) {
            poruka_ = QStringLiteral("Neispravno upisan postotak. ");
            return false;
        }
        const Currency osnovica = funkcije::DajNetoPlacuZasticenuOdOvrhe(conn_, r.ZaglavljeID);
        const Currency a = IznosNaZasticeniRacun(osnovica, r.ZaIsplatu, p);
        // What is stored is the amount's share of the whole net pay, not the percentage p it was
        // calculated from: 800.00 of 1,000.00 is stored as 80 even if p was 50. A net pay of 0
        // gives 0 and avoids dividing by it.
        const double udio =
            a == Currency() || r.ZaIsplatu == Currency() ? 0 : a.toDouble() / r.ZaIsplatu.toDouble() * 100.0;
        nova.push_back({r.ZaglavljeID, udio, a});
    }
    conn_.BeginTrans();
    try {
        for (const Novo& n : nova)
            Spremi(n.id, n.postotak, n.iznos);
        // The commit is inside the try block, so its failure is also rolled back and reported
        // through poruka_. Exceptions from the reading and calculating above are not caught here
        // and reach the caller.
        conn_.CommitTrans();
    } catch (const std::exception& e) {
        conn_.RollbackTrans();
        poruka_ = QStringLiteral("Greška, stavke nisu kopirane. ") + QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool ZasticeniRacuni::PostaviPostotak(const QString& zaglavljeID, double postotak) {
    poruka_.clear();
    // The net pay is fetched as text and parsed into Currency, without passing through a double.
    // Text that cannot be parsed counts as 0.
    const Currency neto =
        Currency::parse(conn_
                            .ExecuteScalar("SELECT coalesce(IznosIsplataNaRuke, 0)::text FROM "
                                           "PlacaZaglavlja WHERE ID = " +
                                           funkcije::GuidLiteral(zaglavljeID))
                            .toString())
            .value_or(Currency());
    if (postotak < 0) {
        poruka_ = QStringLiteral("Neispravno upisan postotak. ");
        // Only the percentage is emptied; the amount stored earlier stays on the row.
        conn_.Execute("UPDATE PlacaZaglavlja SET PostotakNetoIsplateNaZasticeniRacun = NULL WHERE ID = " +
                      funkcije::GuidLiteral(zaglavljeID));
        return false;
    }
    // An empty Currency as the base makes this a percentage of the whole net pay: 25 typed for
    // 1,200.00 stores 300.00.
    Spremi(zaglavljeID, postotak, IznosNaZasticeniRacun(Currency(), neto, postotak));
    return true;
}

bool ZasticeniRacuni::PostaviIznos(const QString& zaglavljeID, const Currency& iznos) {
    poruka_.clear();
    const Currency neto =
        Currency::parse(conn_
                            .ExecuteScalar("SELECT coalesce(IznosIsplataNaRuke, 0)::text FROM "
                                           "PlacaZaglavlja WHERE ID = " +
                                           funkcije::GuidLiteral(zaglavljeID))
                            .toString())
            .value_or(Currency());
    if (iznos < Currency()) {
        poruka_ = QStringLiteral("Neispravan iznos zaštićenog računa. ");
        conn_.Execute("UPDATE PlacaZaglavlja SET IznosNetoIsplateNaZasticeniRacun = NULL WHERE ID = " +
                      funkcije::GuidLiteral(zaglavljeID));
        return false;
    }
    // The typed amount is stored as it is and only the percentage is derived: 100.00 of 300.00
    // gives 33.33... %, so the amount is not changed by calculating it back. With a net pay of 0
    // the percentage is 0 but the amount is still saved.
    const double p =
        iznos == Currency() || neto == Currency() ? 0 : iznos.toDouble() / neto.toDouble() * 100.0;
    Spremi(zaglavljeID, p, iznos);
    return true;
}

} // namespace payroll::obrasci
