/*
 * Finds the row of ValuteTecajevi in force on a date and reads from it the home currency, the
 * display currency or the conversion rate. The queries are built by domacaValuta, valutaIskaza and
 * tecajIOperator, which share redNaSnazi so that overlapping rows are settled by one rule. In
 * these three a date that gives no SQL text ends in an empty answer without a query. The amount
 * conversions build on the rate, and RazdobljeUKunama on the period test and the home currency
 * names for its message.
 */
#include "funkcije/ValutaZaDatum.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "shell/CommonSql.h"

namespace funkcije {

namespace {

// Condition on the period of the row: the home-currency period, or the display span.
QString uvjetRazdoblja(bool poRazdoblju, const QString& datum, const QString& tablica) {
    // Both ends of the period are included. The display span has its own pair of columns, since it
    // can differ from the home-currency period.
    if (poRazdoblju)
        return tablica + ".OdDatuma <= " + datum + " AND " + tablica + ".DoDatuma >= " + datum;
    return tablica + ".IskazOdDatuma <= " + datum + " AND " + tablica + ".IskazDoDatuma >= " + datum;
}

// Of rows whose periods overlap on the date, the one in force is the one begun last; rows of one
// start are told apart by their key, so the same row is read every time.
QString redNaSnazi(bool poRazdoblju, const QString& tablica) {
    // Must sort by the start column of the same span that uvjetRazdoblja tests, so both have to be
    // given the same poRazdoblju.
    return " ORDER BY " + tablica + (poRazdoblju ? ".OdDatuma" : ".IskazOdDatuma") + " DESC, " + tablica +
           ".ID LIMIT 1";
}

// stupac goes into the SQL as it stands, so it may be an expression such as
// GuidTekst("Valute.ID"); it should name its table, since the query joins two.
QString domacaValuta(ado::TADOConnection& conn, const QString& stupac, const QDateTime& datum) {
    const QString d = shell::SQLDatum(datum);
    if (d.isEmpty())
        return {};
    return TekstIliPrazno(conn, "SELECT " + stupac +
                                    " FROM ValuteTecajevi JOIN Valute ON ValuteTecajevi.ValutaID = Valute.ID"
                                    " WHERE ValuteTecajevi.OdDatuma <= " +
                                    d + " AND ValuteTecajevi.DoDatuma >= " + d +
                                    redNaSnazi(true, "ValuteTecajevi"));
}

QString valutaIskaza(ado::TADOConnection& conn, const QString& stupac, bool poRazdoblju,
                     const QDateTime& datum) {
    const QString d = shell::SQLDatum(datum);
    if (d.isEmpty())
        return {};
    // The flag is tested before the ordering, so a later-begun row without a display currency does
    // not hide an overlapping one that has it.
    return TekstIliPrazno(conn,
                          "SELECT Valute." + stupac +
                              " FROM ValuteTecajevi JOIN Valute ON ValuteTecajevi.ValutaIskazaID = Valute.ID"
                              " WHERE ValuteTecajevi.IskazivanjeCijenaUDrugojValuti = 1 AND " +
                              uvjetRazdoblja(poRazdoblju, d, "ValuteTecajevi") +
                              redNaSnazi(poRazdoblju, "ValuteTecajevi"));
}

// Rate and operator of one row, read together.
struct TecajIOperator {
    double tecaj = 0;
    QString oper;
};

TecajIOperator tecajIOperator(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    TecajIOperator t;
    const QString d = shell::SQLDatum(datum);
    if (d.isEmpty())
        return t;
    // VrijednostIliNull returns one column, so both values travel in one text, split at the first
    // bar: '7.53450|/' gives the rate 7.5345 and the operator '/'. Without the coalesce calls one
    // NULL would make the whole text NULL and lose the other value.
    const QVariant v = VrijednostIliNull(
        conn, "SELECT coalesce(TecajValute::text, '') || '|' || coalesce(OperatorPretvaranja, '')"
              " FROM ValuteTecajevi WHERE " +
                  uvjetRazdoblja(poRazdoblju, d, "ValuteTecajevi") +
                  redNaSnazi(poRazdoblju, "ValuteTecajevi"));
    if (v.isNull())
        return t;
    const QString s = v.toString();
    const qsizetype bar = s.indexOf('|');
    t.tecaj = s.left(bar).toDouble();
    t.oper = s.mid(bar + 1);
    return t;
}

} // namespace

QString DohvatiTroslovnuOznakuValute(ado::TADOConnection& conn, const QString& ValutaID) {
    if (ValutaID.isEmpty())
        return {};
    return TekstIliPrazno(conn, "SELECT TroslovnaOznaka FROM FakturiranjeValute WHERE ID = " +
                                    GuidLiteral(ValutaID) + " LIMIT 1");
}

QString DohvatiIDValute(ado::TADOConnection& conn, const QString& TroslovnaOznaka) {
    if (TroslovnaOznaka.isEmpty())
        return {};
    // Two rows of one code: the one spelt as asked first, then always the same one by its key.
    const QString kod = shell::QuotedStr(TroslovnaOznaka.trimmed());
    // The citext comparison ignores case; true sorts before false under DESC, so with rows 'eur'
    // and 'EUR' a request for 'EUR' gets the second.
    return TekstIliPrazno(conn,
                          "SELECT " + GuidTekst("ID") +
                              " FROM FakturiranjeValute WHERE trim(TroslovnaOznaka::text)::citext = " + kod +
                              " ORDER BY (trim(TroslovnaOznaka::text) = " + kod + ") DESC, ID LIMIT 1");
}

QString TroslovnaOznakaValute(ado::TADOConnection& conn, const QString& ValutaID) {
    if (ValutaID.isEmpty())
        return {};
    return TekstIliPrazno(conn, "SELECT TroslovnaOznaka FROM Valute WHERE ID = " + GuidLiteral(ValutaID) +
                                    " LIMIT 1");
}

QString IDDomaceValute(ado::TADOConnection& conn, const QDateTime& datum) {
    return domacaValuta(conn, GuidTekst("Valute.ID"), datum);
}

QString NazivDomaceValute(ado::TADOConnection& conn, const QDateTime& datum) {
    return domacaValuta(conn, "Valute.Naziv", datum);
}

QString KraticaDomaceValute(ado::TADOConnection& conn, const QDateTime& datum) {
    return domacaValuta(conn, "Valute.Oznaka", datum);
}

QString OznakaDomaceValute(ado::TADOConnection& conn, const QDateTime& datum) {
    return domacaValuta(conn, "Valute.TroslovnaOznaka", datum);
}

QString NazivValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    return valutaIskaza(conn, "Naziv", poRazdoblju, datum);
}

QString KraticaValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    return valutaIskaza(conn, "Oznaka", poRazdoblju, datum);
}

QString OznakaValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    return valutaIskaza(conn, "TroslovnaOznaka", poRazdoblju, datum);
}

QString OperatorPretvaranjaIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    return tecajIOperator(conn, poRazdoblju, datum).oper;
}

double TecajValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    return tecajIOperator(conn, poRazdoblju, datum).tecaj;
}

bool IskazUDrugojValuti(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum) {
    const QString iskaz = KraticaValuteIskaza(conn, poRazdoblju, datum);
    // Marks are compared, not IDs. A date with a display currency but no home currency also gives
    // true.
    return !iskaz.isEmpty() && iskaz != KraticaDomaceValute(conn, datum);
}

double PretvoriIznosUValutuIskaza(ado::TADOConnection& conn, bool poRazdoblju, double iznos,
                                  const QDateTime& datum) {
    const TecajIOperator t = tecajIOperator(conn, poRazdoblju, datum);
    // Rate 0 stands for no row, a failed query or an empty rate, and stopping here keeps the
    // division below from dividing by zero.
    if (t.tecaj == 0)
        return 0;
    // The stored operator leads from home to display currency: at 7.5345 and '/', 75.345 becomes
    // 10.
    if (t.oper == "/")
        return iznos / t.tecaj;
    if (t.oper == "*")
        return iznos * t.tecaj;
    return 0;
}

double PretvoriIznosIzValuteIskaza(ado::TADOConnection& conn, double iznos, const QDateTime& datum) {
    // The operator is turned round here: with '/' and 7.5345, 10 becomes 75.345. The row is always
    // that of the home-currency period.
    const TecajIOperator t = tecajIOperator(conn, true, datum);
    if (t.oper == "/")
        return iznos * t.tecaj;
    if (t.oper == "*" && t.tecaj != 0)
        return iznos / t.tecaj;
    return 0;
}

// A single row must span both dates; a range over two adjoining rows gives false even if both are
// in the same currency. Which currency it is does not matter.
bool JednaDomacaValuta(ado::TADOConnection& conn, const QDateTime& odDatuma, const QDateTime& doDatuma) {
    const QString od = shell::SQLDatum(odDatuma);
    const QString doD = shell::SQLDatum(doDatuma);
    if (od.isEmpty() || doD.isEmpty())
        return false;
    const QVariant broj = VrijednostIliNull(
        conn, "SELECT count(*) FROM ValuteTecajevi WHERE OdDatuma <= " + od + " AND DoDatuma >= " + doD);
    return !broj.isNull() && broj.toLongLong() > 0;
}

bool RazdobljeUKunama(ado::TADOConnection& conn, const QDateTime& odDatuma, const QDateTime& doDatuma) {
    if (JednaDomacaValuta(conn, odDatuma, doDatuma))
        return true;
    // The kuna's last day and the euro's first, of all their periods.
    const auto granica = [&conn](const QString& stupac, const QString& naziv) {
        // max picks the last kuna day over all its rows and min the first euro day. The ISO text
        // gives QDate one fixed form to read, whatever the database's own date format.
        const QString iso = TekstIliPrazno(
            conn, "SELECT to_char(" + QString(stupac == "DoDatuma" ? "max(" : "min(") + stupac +
                      "), 'YYYY-MM-DD') FROM ValuteTecajevi WHERE Naziv = '" + naziv + "'");
        // With no row of that name the aggregate is NULL, and the message shows no limit.
        return iso.isEmpty() ? QString() : KratkiDatum(QDate::fromString(iso, Qt::ISODate));
    };
    const QString nr = "\r\n";
    const auto valutaNaDatum = [&conn](const QDateTime& datum) {
        const QString naziv = NazivDomaceValute(conn, datum);
        return "- na datum " + KratkiDatum(datum.date()) +
               (naziv.isEmpty() ? QStringLiteral(" nije upisana domaća valuta (tečajevi valuta)")
                                : " valuta je " + naziv);
    };
    const QString tekst = "POZOR!" + nr + nr + "U traženom periodu datuma valuta nije ista." + nr +
                          valutaNaDatum(odDatuma) + nr + valutaNaDatum(doDatuma) + nr + nr +
                          "Podesite datume da budu u periodu iste valute:" + nr + "- za Kune do datuma " +
                          granica("DoDatuma", "Kuna") + nr + "- za Eure od datuma " +
                          granica("OdDatuma", "Euro") + nr;
    framework::ErrorBox(tekst);
    return false;
}

} // namespace funkcije
