/*
 * Answers whether goods may enter a bill, copies the lines of one bill into another and reads
 * sales prices, each with its own statement over the shared connection and with no state kept
 * between calls. Keys travel as text parameters and are cast to uuid inside the SQL, with blank
 * text sent as NULL. The two price readers follow one rule: the highest line number in the valid
 * price list wins, and the goods register steps in behind it. The date passed in, or the bill's
 * own date, picks both the home currency and the register column.
 */
#include "goods/proizvodnja/PravilaSastavnice.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <QVariant>

namespace goods::proizvodnja {

namespace {

// Blank text becomes a null variant because casting an empty string to uuid would fail in the
// database, while a cast NULL compares as no match. In the price queries a null :v switches the
// currency condition off instead.
QVariant guidPravila(const QString& id) {
    return id.trimmed().isEmpty() ? QVariant() : QVariant(id.trimmed());
}

} // namespace

// The checks go from the cheapest to the one that has to walk through other bills, and the first
// refusal is returned.
QString PravilaSastavnice::ProvjeriKomponentu(const QString& proizvodID, const QString& komponentaID) const {
    if (komponentaID.trimmed().isEmpty())
        return QStringLiteral("Niste odabrali robu/repromaterijal stavke.");
    // Without a product there is nothing to compare with and no circle to look for, so the
    // component passes.
    if (proizvodID.isEmpty())
        return {};
    // The same key may be written in upper or lower case. Braces are not levelled here, so both
    // keys need the same form.
    if (QString::compare(proizvodID, komponentaID, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Sastavnica i proizvod ne mogu biti ista roba.");
    // A non-empty result of KrugKomponente means that a circle was found, and PorukaKruga turns it
    // into the text for the user.
    const QString krug = KalkulacijaSastavnice(conn_).KrugKomponente(proizvodID, komponentaID);
    return krug.isEmpty() ? QString() : KalkulacijaSastavnice::PorukaKruga(krug);
}

int PravilaSastavnice::KopirajSastavnicuUNovuSastavnicu(const QString& izvorID, const QString& novaID) const {
    if (izvorID.trimmed().isEmpty() || novaID.trimmed().isEmpty())
        return 0;
    // The database makes a new ID for every copied line, and an empty line number, quantity or
    // piece count is stored as 0. The statement does not look at lines the target bill already
    // has.
    return framework::Izvrsi(
        conn_,
        QStringLiteral(
            "INSERT INTO ProizvodnjaSastavniceStavke (ID, ZaglavljeID, RedniBroj, RobaID, Kolicina, "
            "Komada) SELECT gen_random_uuid(), CAST(:nova AS uuid), ISNULL(RedniBroj, 0), RobaID, "
            "ISNULL(Kolicina, 0), ISNULL(Komada, 0) FROM ProizvodnjaSastavniceStavke WHERE "
            "ZaglavljeID = CAST(:izvor AS uuid) ORDER BY RedniBroj"),
        {{"nova", guidPravila(novaID)}, {"izvor", guidPravila(izvorID)}});
}

std::pair<double, double> PravilaSastavnice::CijeneProizvoda(const QString& proizvodID,
                                                             const QString& poslovnaJedinicaID,
                                                             const QDateTime& datum) const {
    const QString valuta = funkcije::IDDomaceValute(conn_, datum);
    // Croatia took the euro on 1 January 2023, and the register keeps euro prices in columns of
    // their own: 31.12.2022 reads Cijena, 1.1.2023 reads CijenaEuro.
    const bool euro = datum.date() >= QDate(2023, 1, 1);
    // The list's newest line first; without one the register's prices.
    ado::TADOQuery q(nullptr, QStringLiteral("qCijeneProizvoda"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT CAST(Cijena AS double precision) AS Cijena, CAST(CijenaSPDV AS double precision) AS "
            "CijenaSPDV "
            "FROM (SELECT s.Cijena, s.CijenaSPDV, 0 AS Red, s.RedniBroj FROM "
            "FakturiranjeProdajniCjenikStavke s JOIN "
            "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
            "z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND (CAST(:v AS uuid) IS NULL OR z.ValutaID = CAST(:v "
            "AS uuid)) "
            "AND s.RobaID = CAST(:r AS uuid) UNION ALL SELECT ISNULL(%1, 0), ISNULL(%2, 0), 1, 0 FROM "
            "FakturiranjeRoba WHERE ID = CAST(:r AS uuid)) c ORDER BY Red, RedniBroj DESC LIMIT 1")
            .arg(euro ? QStringLiteral("CijenaEuro") : QStringLiteral("Cijena"),
                 euro ? QStringLiteral("CijenaSPDVEuro") : QStringLiteral("CijenaSPDV")));
    q.Parameters.ParamByName("pj").SetValue(guidPravila(poslovnaJedinicaID));
    q.Parameters.ParamByName("v").SetValue(guidPravila(valuta));
    q.Parameters.ParamByName("r").SetValue(guidPravila(proizvodID));
    q.Open();
    // No row comes back when the goods are neither in a matching list nor in the register.
    if (q.IsEmpty())
        return {0, 0};
    return {q.FieldByName("Cijena").AsFloat(), q.FieldByName("CijenaSPDV").AsFloat()};
}

QHash<QString, double> PravilaSastavnice::ProdajneCijeneKomponenata(const QString& sastavnicaID,
                                                                    const QString& robaID) const {
    QHash<QString, double> cijene;
    if (sastavnicaID.trimmed().isEmpty())
        return cijene;
    const QVariant datum = framework::Skalar(
        conn_,
        QStringLiteral("SELECT OdDatuma FROM ProizvodnjaSastavniceZaglavlja WHERE ID = CAST(:id AS uuid)"),
        {{"id", guidPravila(sastavnicaID)}});
    // The bill's date decides the currency, so without it no price can be chosen and the map stays
    // empty.
    if (datum.isNull())
        return cijene;
    const QDateTime dan = datum.toDateTime();
    const QString valuta = funkcije::IDDomaceValute(conn_, dan);
    const bool euro = dan.date() >= QDate(2023, 1, 1);
    ado::TADOQuery q(nullptr, QStringLiteral("qProdajneCijeneKomponenata"));
    q.SetConnection(&conn_);
    // COALESCE tries the list line, then the register column, then 0; an empty price in the newest
    // list line therefore also falls through to the register. Both FROM variants must supply the
    // aliases s, h and r that the select part uses.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT s.RobaID, CAST(COALESCE((SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs "
            "JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND "
            "cz.PoslovnaJedinicaID = h.PoslovnaJedinicaID AND (CAST(:v AS uuid) IS NULL OR cz.ValutaID = "
            "CAST(:v AS uuid)) AND cs.RobaID = s.RobaID ORDER BY cs.RedniBroj DESC LIMIT 1), r.%1, 0) AS "
            "double "
            "precision) AS Cijena FROM %2")
            .arg(
                euro ? QStringLiteral("CijenaSPDVEuro") : QStringLiteral("CijenaSPDV"),
                // The bill's items, or the one goods about to become one.
                robaID.isEmpty()
                    ? QStringLiteral("ProizvodnjaSastavniceStavke s JOIN ProizvodnjaSastavniceZaglavlja h ON "
                                     "h.ID = s.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                                     "s.ZaglavljeID = CAST(:id AS uuid)")
                    : QStringLiteral("ProizvodnjaSastavniceZaglavlja h JOIN FakturiranjeRoba r ON r.ID = "
                                     "CAST(:roba AS uuid) CROSS JOIN LATERAL (SELECT r.ID AS RobaID) s WHERE "
                                     "h.ID = CAST(:id AS uuid)")));
    q.Parameters.ParamByName("v").SetValue(guidPravila(valuta));
    q.Parameters.ParamByName("id").SetValue(guidPravila(sastavnicaID));
    // The :roba parameter occurs in the single-goods variant alone, so it is set under the same
    // condition that chose that variant.
    if (!robaID.isEmpty())
        q.Parameters.ParamByName("roba").SetValue(guidPravila(robaID));
    q.Open();
    // QUuid brings the key to one form, braced and upper-case, and a lookup has to use that form.
    // Goods standing on several lines of the bill end as one entry.
    for (q.First(); !q.Eof(); q.Next())
        cijene.insert(QUuid(q.FieldByName("RobaID").AsString()).toString(QUuid::WithBraces).toUpper(),
                      q.FieldByName("Cijena").AsFloat());
    return cijene;
}

} // namespace goods::proizvodnja
