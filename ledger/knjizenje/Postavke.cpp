/*
 * Loads the logged-in user's settings row of a ledger into a plain struct and answers questions
 * about its posting period. An invalid QDate stands for an open end throughout: reading produces
 * it from an empty column, and the period check and the list's parameters interpret it.
 */
#include "ledger/knjizenje/Postavke.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TParameters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <stdexcept>

namespace ledger::knjizenje {

// An invalid date is never within the period, even when both ends are open. For 1 January to 31
// March, 31 March is in and 1 April is out.
bool PostavkeKnjizenja::UPeriodu(const QDate& d) const {
    if (!d.isValid())
        return false;
    if (KnjizenjeOdDatuma.isValid() && d < KnjizenjeOdDatuma)
        return false;
    return !(KnjizenjeDoDatuma.isValid() && d > KnjizenjeDoDatuma);
}

// With a period ending 31 December 2023, a voucher made on 5 February 2024 gets 31 December 2023.
// A day before the period's start gets the end as well. Without an end there is nothing to fall
// back on and today is returned.
QDate PostavkeKnjizenja::DatumNoveTemeljnice(const QDate& danas) const {
    if (UPeriodu(danas) || !KnjizenjeDoDatuma.isValid())
        return danas;
    return KnjizenjeDoDatuma;
}

namespace {
// The first ten characters are the date part of a JSON timestamp: "2024-03-05T00:00:00" gives 5
// March 2024. A null or missing column gives an invalid date.
QDate datum(const QJsonObject& o, const char* k) {
    return QDate::fromString(o.value(QLatin1String(k)).toString().left(10), Qt::ISODate);
}
// Takes the flag as a JSON boolean or as a number; null or a missing column counts as false.
bool zastavica(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isBool() ? v.toBool() : v.toInt() != 0;
}
} // namespace

PostavkeKnjizenja UcitajPostavke(ado::TADOConnection& conn, const Knjiga& knjiga) {
    const QString tablica = knjiga.Tablica("Postavke");
    const int uid = framework::UidKorisnika(conn);
    // Stops before the insert below, which would otherwise create a settings row for a user that
    // does not exist.
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    const QString u = QString::number(uid);
    // Adds a row only when the user has none, so the read below finds one even on first use. The
    // uid comes from an int, so the text joined into the statement is just a number.
    conn.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + u + " WHERE NOT EXISTS (SELECT 1 FROM " +
                 tablica + " WHERE UserID = " + u + ")");
    // Read as one JSON row, so that a column a later version adds is simply there or not.
    const QString json = conn.ExecuteScalar("SELECT row_to_json(p)::text FROM " + tablica +
                                            " p WHERE UserID = " + u + " LIMIT 1")
                             .toString();
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    PostavkeKnjizenja p;
    // The keys are in lower case because PostgreSQL folds unquoted column names, and the lookup in
    // QJsonObject is case-sensitive.
    p.KnjizenjeOdDatuma = datum(o, "knjizenjeoddatuma");
    p.KnjizenjeDoDatuma = datum(o, "knjizenjedodatuma");
    p.PrikazOdDatuma = datum(o, "prikazoddatuma");
    p.PrikazDoDatuma = datum(o, "prikazdodatuma");
    p.KnjizenjeGodina = o.value("knjizenjegodina").toInt();
    p.DefKnjigaURAID = o.value("defknjigauraid").toString();
    p.DefKnjigaIRAID = o.value("defknjigairaid").toString();
    p.InicijalizacijaStavke = zastavica(o, "inicijalizacijastavke");
    p.Predlosci = zastavica(o, "predlosci");
    p.UnosProjekta = zastavica(o, "unosprojekta");
    p.DefProjektID = o.value("defprojektid").toString();
    p.UnosFonda = zastavica(o, "unosfonda");
    p.DefFondID = o.value("deffondid").toString();
    p.ZatvaranjeNeGledajMjestoTroska = zastavica(o, "zatvaranjenegledajmjestotroska");
    p.AutomatskoKnjizenjeR2Racuna = zastavica(o, "automatskoknjizenjer2racuna");
    p.AutomatskoKnjizenjeUvozRacuna = zastavica(o, "automatskoknjizenjeuvozracuna");
    const QJsonValue t = o.value("zatvaranjeodstupanje");
    // An unset tolerance stays without a value, which differs from a tolerance of 0. The number
    // goes through text with four decimals, so 0.05 is parsed from "0.0500" and not from a longer
    // binary fraction.
    if (!t.isNull() && !t.isUndefined())
        p.ZatvaranjeOdstupanje = rtl::Currency::parse(QString::number(t.toDouble(), 'f', 4));
    return p;
}

void ParametriPopisaTemeljnica(ado::TParameters& p, const QString& radnaOrganizacijaID,
                               const QVariant& dokument, const QDate& od, const QDate& doDatuma) {
    p.ParamByName("ro").SetValue(radnaOrganizacijaID);
    p.ParamByName("dok").SetValue(dokument);
    // An open end becomes a far date, so the list's statement can compare both ends without a case
    // for NULL.
    p.ParamByName("od").SetValue(od.isValid() ? od : QDate(1900, 1, 1));
    p.ParamByName("do").SetValue(doDatuma.isValid() ? doDatuma : QDate(9999, 12, 30));
}

} // namespace ledger::knjizenje
