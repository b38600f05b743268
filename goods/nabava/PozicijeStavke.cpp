/*
 * Reads and replaces the storage positions of a document item and derives from them a good's
 * initial position. The module's name decides whether an item counts as input or output, and the
 * initial position is set for input only. It is read from the stored rows, so the positions have
 * to be saved before UpisiInicijalnuPoziciju is called.
 */
#include "goods/nabava/PozicijeStavke.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

namespace {

QVariant guidPozicija(const QString& id) {
    return documents::GuidParametar(id);
}

} // namespace

// The names are compared exactly. An unknown module or word gives an empty text, which
// UpisiInicijalnuPoziciju takes as "not an input module".
QString KolonaStavkeZaPozicije(const QString& modul, const QString& rijec) {
    const bool izlaz = modul == QLatin1String("Prodaja") || modul == QLatin1String("Recepcija");
    const bool ulaz = modul == QLatin1String("Nabava") || modul == QLatin1String("Proizvodnja") ||
                      modul == QStringLiteral("Skladišno poslovanje");
    if (!izlaz && !ulaz)
        return {};
    if (rijec == QLatin1String("Kolicina"))
        return izlaz ? QStringLiteral("IzlaznaKolicina") : QStringLiteral("UlaznaKolicina");
    if (rijec == QLatin1String("Roba"))
        return izlaz ? QStringLiteral("Roba") : QStringLiteral("RobaNaziv");
    return {};
}

QList<Pozicija> PozicijeMaticnihPodataka(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ID, Oznaka FROM FakturiranjePozicije ORDER BY Oznaka"));
    q.Open();
    QList<Pozicija> r;
    for (q.First(); !q.Eof(); q.Next())
        r << Pozicija{q.FieldByName("ID").AsString(), q.FieldByName("Oznaka").AsString()};
    return r;
}

QList<RedPozicije> PozicijeStavke(ado::TADOConnection& conn, const QString& stavkaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The position is joined from the left, so a row whose position is gone from the master data
    // is still listed, with an empty mark.
    q.SQL.SetText(QStringLiteral("SELECT s.PozicijaID, p.Oznaka, CAST(ISNULL(s.Kolicina, 0) AS double "
                                 "precision) AS Kolicina, s.Opis FROM "
                                 "FakturiranjeStavkePozicije s LEFT JOIN FakturiranjePozicije p ON p.ID = "
                                 "s.PozicijaID WHERE s.StavkaID = "
                                 ":id ORDER BY s.PozicijaID"));
    q.Parameters.ParamByName("id").SetValue(guidPozicija(stavkaID), ado::ftGuid);
    q.Open();
    QList<RedPozicije> r;
    for (q.First(); !q.Eof(); q.Next())
        r << RedPozicije{q.FieldByName("PozicijaID").AsString(), q.FieldByName("Oznaka").AsString(),
                         q.FieldByName("Kolicina").AsFloat(), q.FieldByName("Opis").AsString()};
    return r;
}

void SpremiPozicijeStavke(ado::TADOConnection& conn, const QString& stavkaID,
                          const QList<RedPozicije>& redovi) {
    // Deleting and inserting share one transaction, so a failed insert brings the old rows back.
    // An empty list simply clears the item's positions.
    framework::UTransakciji(conn, [&] {
        framework::Izvrsi(conn, "DELETE FROM FakturiranjeStavkePozicije WHERE StavkaID = :s",
                          {{"s", guidPozicija(stavkaID)}});
        for (const RedPozicije& r : redovi)
            if (!r.pozicijaID.isEmpty())
                framework::Izvrsi(
                    conn,
                    "INSERT INTO FakturiranjeStavkePozicije (StavkaID, PozicijaID, Kolicina, Opis) "
                    "VALUES (:s, :p, :k, :o)",
                    {{"s", guidPozicija(stavkaID)},
                     {"p", guidPozicija(r.pozicijaID)},
                     {"k", r.kolicina},
                     {"o", r.opis.isEmpty() ? QVariant() : QVariant(r.opis)}});
    });
}

// An empty text means there is nothing to ask. That covers equal counts and also no placed pieces
// at all: 0 of 5 passes silently, 3 of 5 asks.
QString PitanjeZaPozicije(int n, int q) {
    if (n == q || n < 1)
        return {};
    return QStringLiteral("Broj upisanih pozicija (") + QString::number(n) +
           QStringLiteral(") je različit od količine u stavkama (") + QString::number(q) +
           QStringLiteral(").\r\nŽelite završiti s upisom pozicija?");
}

bool UpisiInicijalnuPoziciju(ado::TADOConnection& conn, const QString& modul, const QString& stavkaID) {
    if (KolonaStavkeZaPozicije(modul, QStringLiteral("Kolicina")) != QLatin1String("UlaznaKolicina"))
        return false;
    // The inner query picks one row, the one with the largest quantity, and carries its good
    // along, so at most that good is updated. An item without positions updates nothing and gives
    // false.
    return framework::Izvrsi(
               conn,
               "UPDATE FakturiranjeRoba r SET InicijalnaPozicijaID = p.PozicijaID FROM (SELECT "
               "sp.PozicijaID, s.RobaID FROM FakturiranjeStavkePozicije sp JOIN FakturiranjeStavke s "
               "ON s.ID = sp.StavkaID WHERE sp.StavkaID = :s ORDER BY sp.Kolicina DESC LIMIT 1) p "
               "WHERE r.ID = p.RobaID",
               {{"s", guidPozicija(stavkaID)}}) > 0;
}

} // namespace goods::nabava
