/*
 * Numbers a batch of new invoices held in a temporary table, with one SQL statement per sequence
 * instead of one per invoice. NumerirajNoveRacune collects the distinct unit and year pairs, takes
 * the counters for them and writes Broj, then fills DatumIzdavanja and FiskalniBroj, either by
 * copying or from a second sequence per unit. Broj has to be written first because the copying
 * branch reads it. Within each sequence the rows follow Redoslijed. PorukaGeneriranihRacuna stands
 * apart and only words the count for the user.
 */
#include "sales/pregled/SkupNovihRacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace sales::pregled {

namespace {

// One numbering group. The year reaches the counter as 1 January of godina.
struct KljucSkupa {
    QString pj;
    int godina = 0;
};

// The distinct units (and years of the column Datum, when the date is not given) of the table.
QList<KljucSkupa> kljuceviSkupa(ado::TADOConnection& conn, const QString& tablica, const QDate& datum) {
    ado::TADOQuery q(nullptr, QStringLiteral("qKljuceviSkupa"));
    q.SetConnection(&conn);
    // With a given date the year is a constant, so each unit yields one key; without it, a unit
    // with invoices in 2023 and 2024 yields two. The ordering also fixes the sequence in which the
    // caller takes the counters, the same for two runs over the same units.
    q.SQL.SetText(QStringLiteral("SELECT DISTINCT PoslovnaJedinicaID, %2 AS Godina FROM %1 ORDER BY 1, 2")
                      .arg(framework::Identifikator(tablica),
                           datum.isValid() ? QString::number(datum.year()) : QStringLiteral("year(Datum)")));
    q.Open();
    QList<KljucSkupa> l;
    for (; !q.Eof(); q.Next())
        l.append({q.Fields(0).AsString(), q.Fields(1).AsInteger()});
    return l;
}

} // namespace

void NumerirajNoveRacune(ado::TADOConnection& conn, const QString& tablica, const QString& ro,
                         const QString& dokumentID, const QDate& datum, bool poJedinici,
                         const QDateTime& sada) {
    // Checked before the table is touched, since the counters' locks have to outlast this call,
    // until the new headers are stored.
    if (!conn.InTransaction())
        throw std::logic_error("NumerirajNoveRacune: outside a transaction");
    // A table name cannot be a bound parameter, so it goes through Identifikator before it is
    // pasted into the SQL.
    const QString t = framework::Identifikator(tablica);
    framework::Izvrsi(conn,
                      QStringLiteral("ALTER TABLE %1 ADD COLUMN IF NOT EXISTS Broj integer, ADD COLUMN IF "
                                     "NOT EXISTS DatumIzdavanja timestamp, ADD COLUMN IF NOT EXISTS "
                                     "FiskalniBroj integer")
                          .arg(t));
    // The same expression as in kljuceviSkupa; the two must agree, or the year filter below would
    // miss rows of a key.
    const QString godina = datum.isValid() ? QString::number(datum.year()) : QStringLiteral("year(Datum)");
    const QList<KljucSkupa> kljucevi = kljuceviSkupa(conn, tablica, datum);
    documents::PravilaZaglavljaProdaje pravila(conn);
    if (poJedinici) {
        for (const KljucSkupa& k : kljucevi) {
            // The first free number of this unit and year, with the counter held from here on.
            const int prvi = pravila.IduciBrojZakljucano({dokumentID, ro, k.pj, QDate(k.godina, 1, 1)});
            // With prvi = 41 and three invoices, row_number gives 1, 2, 3 and Broj becomes 41, 42,
            // 43. The window function sits in a subquery because UPDATE does not accept one in
            // SET; RacunID joins the result back to its row.
            framework::Izvrsi(
                conn,
                QStringLiteral("UPDATE %1 t SET Broj = n.Broj FROM (SELECT RacunID, :prvi - 1 + "
                               "row_number() OVER (ORDER BY Redoslijed) AS Broj FROM %1 WHERE "
                               "PoslovnaJedinicaID = CAST(:pj AS uuid) AND %2 = :g) n WHERE n.RacunID "
                               "= t.RacunID")
                    .arg(t, godina),
                {{QStringLiteral("prvi"), prvi},
                 {QStringLiteral("pj"), documents::GuidParametar(k.pj)},
                 {QStringLiteral("g"), k.godina}});
        }
    } else {
        // Every unit's counter is held, so no writer of a unit numbers meanwhile.
        for (const KljucSkupa& k : kljucevi)
            pravila.IduciBrojZakljucano({dokumentID, ro, k.pj, QDate(k.godina, 1, 1)});
        // Read only after the locks above, whose returned numbers are not used. The sequence goes
        // on from the highest stored Broj over all units of the entity, and starts at 1 when there
        // is none.
        const int prvi =
            framework::Skalar(conn,
                              QStringLiteral("SELECT COALESCE(MAX(Broj), 0) + 1 FROM "
                                             "FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = "
                                             "CAST(:ro AS uuid) AND DokumentFakturiranjaID = CAST(:dok "
                                             "AS uuid) AND year(Datum) = :g"),
                              {{QStringLiteral("ro"), documents::GuidParametar(ro)},
                               {QStringLiteral("dok"), documents::GuidParametar(dokumentID)},
                               {QStringLiteral("g"), datum.year()}})
                .toInt();
        framework::Izvrsi(
            conn,
            QStringLiteral("UPDATE %1 t SET Broj = n.Broj FROM (SELECT RacunID, :prvi - 1 + "
                           "row_number() OVER (ORDER BY Redoslijed) AS Broj FROM %1) n WHERE n.RacunID "
                           "= t.RacunID")
                .arg(t),
            {{QStringLiteral("prvi"), prvi}});
    }
    // The moment of generating decides, not the document date: an invoice dated before the
    // changeover but generated after it takes the fiscal counter.
    if (sada.date() < fiskal::kDatumFiskalnogBrojenja) {
        if (datum.isValid())
            framework::Izvrsi(conn,
                              QStringLiteral("UPDATE %1 SET DatumIzdavanja = :d, FiskalniBroj = Broj").arg(t),
                              {{QStringLiteral("d"), QDateTime(datum, QTime(0, 0))}});
        else
            framework::Izvrsi(
                conn, QStringLiteral("UPDATE %1 SET DatumIzdavanja = Datum, FiskalniBroj = Broj").arg(t));
        return;
    }
    QStringList jedinice;
    // A unit appears once per year among the keys, but its fiscal sequence spans the years and
    // must be written once.
    for (const KljucSkupa& k : kljucevi)
        if (!jedinice.contains(k.pj))
            jedinice << k.pj;
    for (const QString& pj : jedinice) {
        const int zadnji =
            fiskal::ZakljucajIDohvatiZadnjiFiskalniBroj(conn, ro, dokumentID, pj, false, sada.date());
        // No year filter here: with zadnji = 120 the unit's first row by Redoslijed gets 121,
        // whatever its year.
        framework::Izvrsi(
            conn,
            QStringLiteral("UPDATE %1 t SET DatumIzdavanja = :sada, FiskalniBroj = n.Broj FROM "
                           "(SELECT RacunID, :zadnji + row_number() OVER (ORDER BY Redoslijed) AS "
                           "Broj FROM %1 WHERE PoslovnaJedinicaID = CAST(:pj AS uuid)) n WHERE "
                           "n.RacunID = t.RacunID")
                .arg(t),
            {{QStringLiteral("sada"), sada},
             {QStringLiteral("zadnji"), zadnji},
             {QStringLiteral("pj"), documents::GuidParametar(pj)}});
    }
}

QString PorukaGeneriranihRacuna(int n) {
    if (n == 0)
        return QStringLiteral("Nije generiran niti jedan račun.");
    // 1, 21 and 101 take the singular; 11 and 111 fall through to the plural form.
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("Generiran je %1 račun.").arg(n);
    return QStringLiteral("Generirano je %1 računa.").arg(n);
}

} // namespace sales::pregled
