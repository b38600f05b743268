#include "ledger/knjizenje/Temeljnica.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <stdexcept>

namespace ledger::knjizenje {

using framework::Izvrsi;
using framework::Skalar;
using framework::UTransakciji;

namespace {
const QString kId = QStringLiteral("id");

void PostaviStatusTemeljnice(ado::TADOConnection& conn, const QString& id, const QString& slovo) {
    Izvrsi(conn,
           QStringLiteral(
               "UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi WHERE Oznaka = "
               ":s) WHERE ID = CAST(:id AS uuid)"),
           {{QStringLiteral("s"), slovo.isEmpty() ? QVariant() : QVariant(slovo)}, {kId, id}});
}

// Locks the voucher's header for the rest of the transaction and reads its status in a statement
// of its own, so that it sees what a workstation that held the lock has written meanwhile.
QString StatusPodKljucem(ado::TADOConnection& conn, const QString& id) {
    Skalar(conn, QStringLiteral("SELECT 1 FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid) FOR UPDATE"),
           {{kId, id}});
    return StatusTemeljnice(conn, id);
}

// The writable columns of a table except the key, the audit columns and the ones named.
QStringList stupci(ado::TADOConnection& conn, const QString& tablica, const QStringList& bez) {
    ado::TADOQuery q(nullptr, QStringLiteral("qStupci"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT column_name::text FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND table_name = lower(:t) AND is_generated = 'NEVER' ORDER BY "
                       "ordinal_position"));
    q.Parameters.ParamByName("t").SetValue(tablica);
    q.Open();
    QStringList r;
    const QStringList revizija{"id",         "inserttime",   "insertuser",   "updatetime",
                               "updateuser", "insertserver", "updateserver", "godina"};
    for (; !q.Eof(); q.Next()) {
        const QString c = q.Fields(0).AsString();
        if (!revizija.contains(c) && !bez.contains(c, Qt::CaseInsensitive))
            r << c;
    }
    return r;
}

// Copies the voucher's items (and each item's VAT-book row) into another voucher; negated
// turns every amount of the copy to its opposite.
void kopirajStavke(ado::TADOConnection& conn, const QString& izvor, const QString& novi, bool negirano) {
    // The open amounts are left to the items' rule for a new item: a new item has no link, so on an
    // analytic account it starts entirely open, whatever the source has matched meanwhile; on any
    // other account it carries no open amounts.
    const QStringList s = stupci(
        conn, QStringLiteral("FinancijskoStavke"),
        {QStringLiteral("ZaglavljeID"), QStringLiteral("DugovniOtvoren"), QStringLiteral("PotrazniOtvoren")});
    const QString znak = negirano ? QStringLiteral("-") : QString();
    QStringList odabir;
    for (const QString& c : s)
        odabir << (c == "dugovni" || c == "potrazni" ? znak + "s." + c : "s." + c);
    // One new key per item, remembered in a map, so that the VAT-book rows follow their item.
    Izvrsi(conn,
           QStringLiteral(
               "CREATE TEMP TABLE IF NOT EXISTS knjizenje_kopija (stari uuid, novi uuid) ON COMMIT DROP"));
    Izvrsi(conn, QStringLiteral("DELETE FROM knjizenje_kopija"));
    Izvrsi(conn,
           QStringLiteral(
               "INSERT INTO knjizenje_kopija SELECT ID, gen_random_uuid() FROM FinancijskoStavke WHERE "
               "ZaglavljeID = CAST(:id AS uuid)"),
           {{kId, izvor}});
    Izvrsi(conn,
           "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, " + s.join(", ") +
               ") SELECT k.novi, CAST(:novi AS uuid), " + odabir.join(", ") +
               " FROM FinancijskoStavke s JOIN knjizenje_kopija k ON k.stari = s.ID",
           {{QStringLiteral("novi"), novi}});
    for (const QString& knjiga : {QStringLiteral("FinancijskoURA"), QStringLiteral("FinancijskoIRA")}) {
        const QStringList k = stupci(conn, knjiga, {"StavkaID", "RbrKnjigeURA", "RbrKnjigeIRA"});
        ado::TADOQuery t(nullptr, QStringLiteral("qTipovi"));
        t.SetConnection(&conn);
        t.SQL.SetText(
            QStringLiteral("SELECT column_name::text FROM information_schema.columns WHERE table_schema = "
                           "current_schema() AND table_name = lower(:t) AND data_type = 'numeric' "
                           "AND column_name <> 'iznostecaja'"));
        t.Parameters.ParamByName("t").SetValue(knjiga);
        t.Open();
        // The amounts change their sign; the exchange rate they were converted at stays.
        QStringList decimalni;
        for (; !t.Eof(); t.Next())
            decimalni << t.Fields(0).AsString();
        QStringList izraz;
        for (const QString& c : k)
            izraz << ((negirano && decimalni.contains(c)) ? "-r." + c : "r." + c);
        Izvrsi(conn, "INSERT INTO " + knjiga + " (ID, StavkaID" +
                         (k.isEmpty() ? QString() : ", " + k.join(", ")) +
                         ") SELECT gen_random_uuid(), m.novi" +
                         (izraz.isEmpty() ? QString() : ", " + izraz.join(", ")) + " FROM " + knjiga +
                         " r JOIN knjizenje_kopija m ON m.stari = r.StavkaID");
    }
}

QString noviZaglavlje(ado::TADOConnection& conn, const QString& izvor, const QDate& datum, int broj) {
    const QStringList s =
        stupci(conn, QStringLiteral("FinancijskoZaglavlja"),
               {"StatusID", "Datum", "Broj", "RezerviraoKorisnik", "PreuzeoPravoVlasnistvaKorisnik"});
    return Skalar(conn,
                  "INSERT INTO FinancijskoZaglavlja (ID, Datum, Broj, " + s.join(", ") +
                      ") SELECT gen_random_uuid(), CAST(:d AS timestamp), :b, " + s.join(", ") +
                      " FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid) RETURNING ID",
                  {{QStringLiteral("d"), datum}, {QStringLiteral("b"), broj}, {kId, izvor}})
        .toString();
}
} // namespace

QString StatusTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID) {
    if (zaglavljeID.isEmpty())
        return {};
    return Skalar(conn,
                  QStringLiteral(
                      "SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = "
                      "z.StatusID WHERE z.ID = CAST(:id AS uuid)"),
                  {{kId, zaglavljeID}})
        .toString()
        .toUpper();
}

QString ZabranaIzmjene(const QString& status) {
    if (status == QLatin1String("A"))
        return QStringLiteral("Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.");
    if (status == QLatin1String("Z"))
        return QStringLiteral("Temeljnica se ne može mijenjati jer je zaključena.");
    return {};
}

QString ZabranaBrisanja(const QString& status) {
    if (status == QLatin1String("A"))
        return QStringLiteral("Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem.");
    if (status == QLatin1String("Z"))
        return QStringLiteral("Temeljnica se ne može obrisati jer je zaključena.");
    return {};
}

QString ZabranaRezervacije(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& korisnik) {
    if (StatusTemeljnice(conn, zaglavljeID) != QLatin1String("R"))
        return {};
    ado::TADOQuery q(nullptr, QStringLiteral("qRezervacija"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT RezerviraoKorisnik, PreuzeoPravoVlasnistvaKorisnik FROM FinancijskoZaglavlja "
                       "WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName("id").SetValue(zaglavljeID);
    q.Open();
    const QString rezervirao = q.FieldByName("RezerviraoKorisnik").AsString();
    const QString preuzeo = q.FieldByName("PreuzeoPravoVlasnistvaKorisnik").AsString();
    const QString vlasnik = preuzeo.isEmpty() ? rezervirao : preuzeo;
    if (vlasnik.isEmpty() || vlasnik.compare(korisnik, Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral("Dokument je rezervirao djelatnik ") + vlasnik + QStringLiteral(".");
}

int SljedeciBroj(ado::TADOConnection& conn, const QString& ro, const QString& dok, const QDate& datum) {
    const int broj = funkcije::DajSljedeciBrojDokumenta(conn, ro, dok, QStringLiteral("Financijsko"), {},
                                                        QDateTime(datum, QTime(0, 0)), {});
    if (broj <= 0)
        throw std::runtime_error("Broj temeljnice nije dodijeljen.");
    return broj;
}

QString RazlogZabraneBrisanjaTemeljnice(ado::TADOConnection& conn, const QString& id, bool uPeriodu,
                                        const QString& korisnik) {
    if (!uPeriodu)
        return QStringLiteral("Datum je izvan perioda.");
    if (const QString m = ZabranaBrisanja(StatusTemeljnice(conn, id)); !m.isEmpty())
        return m;
    if (const QString m = ZabranaRezervacije(conn, id, korisnik); !m.isEmpty())
        return m;
    const auto imaRbr = [&](const char* sql) {
        return !Skalar(conn, QString::fromLatin1(sql), {{kId, id}}).isNull();
    };
    if (imaRbr("SELECT 1 FROM FinancijskoURA r JOIN FinancijskoStavke s ON s.ID = r.StavkaID WHERE "
               "s.ZaglavljeID = "
               "CAST(:id AS uuid) AND r.RbrKnjigeURA IS NOT NULL LIMIT 1"))
        return QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige URA.");
    if (imaRbr("SELECT 1 FROM FinancijskoIRA r JOIN FinancijskoStavke s ON s.ID = r.StavkaID WHERE "
               "s.ZaglavljeID = "
               "CAST(:id AS uuid) AND r.RbrKnjigeIRA IS NOT NULL LIMIT 1"))
        return QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige IRA.");
    if (imaRbr(
            "SELECT 1 FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID IN (v.Stavka1ID, v.Stavka2ID) "
            "WHERE s.ZaglavljeID = CAST(:id AS uuid) LIMIT 1"))
        return QStringLiteral("Stavka je zatvorena i ne može se mijenjati.");
    return {};
}

QString ZabranaBrisanjaBrojaKnjige(ado::TADOConnection& conn, const QString& stavke, const QString& id) {
    const char* const knjige[][3] = {{"FinancijskoURA", "RbrKnjigeURA",
                                      "Ne možete brisati zapis koji ima generiran Redni broj knjige URA."},
                                     {"FinancijskoIRA", "RbrKnjigeIRA",
                                      "Ne možete brisati zapis koji ima generiran Redni broj knjige IRA."}};
    for (const auto& k : knjige)
        if (Skalar(
                conn,
                // Every row locked first (a condition on the number would be tried on the row as
                // it was before the wait), then the numbers they hold now counted.
                QStringLiteral("WITH r AS MATERIALIZED (SELECT %2 AS Rbr FROM %1 WHERE StavkaID IN (%3) FOR "
                               "UPDATE) SELECT count(*) FILTER (WHERE Rbr IS NOT NULL) FROM r")
                    .arg(QLatin1String(k[0]), QLatin1String(k[1]), stavke),
                {{kId, id}})
                .toInt() > 0)
            return QString::fromUtf8(k[2]);
    return {};
}

QString ObrisiTemeljnicu(ado::TADOConnection& conn, const QString& id) {
    QString razlog;
    UTransakciji(conn, [&] {
        // The numbering of the books may have given a row its number since the journal looked:
        // the rows as they stand, held until the delete, decide.
        razlog = ZabranaBrisanjaBrojaKnjige(
            conn, QStringLiteral("SELECT ID FROM FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS uuid)"),
            id);
        if (!razlog.isEmpty())
            return;
        try {
            for (const char* t : {"Izlazni", "Ulazni"})
                Izvrsi(
                    conn,
                    QStringLiteral("UPDATE Financijsko%1ERacuni SET FinancijskoZaglavljaID = NULL, "
                                   "FinancijskoStavkaID = "
                                   "NULL, Knjizenje%2 = 0 WHERE FinancijskoZaglavljaID = CAST(:id AS uuid)")
                        .arg(QLatin1String(t), QLatin1String(t[0] == 'I' ? "IRA" : "URA")),
                    {{kId, id}});
        } catch (const std::exception& e) {
            throw NeuspjeloOslobadanjeERacuna(e.what());
        }
        for (const char* knjiga : {"URA", "IRA"})
            Izvrsi(conn,
                   QStringLiteral(
                       "DELETE FROM Financijsko%1 WHERE StavkaID IN (SELECT ID FROM FinancijskoStavke WHERE "
                       "ZaglavljeID = CAST(:id AS uuid))")
                       .arg(QLatin1String(knjiga)),
                   {{kId, id}});
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoR2Veze WHERE ZaglavljeID = CAST(:id AS uuid)"),
               {{kId, id}});
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS uuid)"),
               {{kId, id}});
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
               {{kId, id}});
    });
    return razlog;
}

QString NaredbeTemeljnice::Zakljuci(const QString& id) {
    if (id.isEmpty())
        return {};
    QString poruka;
    UTransakciji(conn, [&] {
        // Under the header's lock, so that a storno made meanwhile is not closed over ("S" stays).
        const QString st = StatusPodKljucem(conn, id);
        if (!st.isEmpty() && st != QLatin1String("R") && st != QLatin1String("E"))
            return;
        const QVariant uparena =
            Skalar(conn,
                   QStringLiteral("SELECT (COALESCE(SUM(Dugovni), 0) = COALESCE(SUM(Potrazni), 0))::int FROM "
                                  "FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS uuid)"),
                   {{kId, id}});
        if (uparena.toInt() != 1) {
            poruka = QStringLiteral("Temeljnica nije uparena.");
            return;
        }
        PostaviStatusTemeljnice(conn, id, QStringLiteral("Z"));
    });
    return poruka;
}

bool NaredbeTemeljnice::Rezerviraj(const QString& id, bool kontrolaStatusa,
                                   const std::function<bool(const QString&)>& pitaj) {
    if (id.isEmpty())
        return false;
    QString st;
    UTransakciji(conn, [&] {
        // Under the header's lock, so that a storno or a close made meanwhile is kept.
        st = StatusPodKljucem(conn, id);
        if (!st.isEmpty())
            return;
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoZaglavlja SET RezerviraoKorisnik = :k WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("k"), korisnik}, {kId, id}});
        PostaviStatusTemeljnice(conn, id, QStringLiteral("R"));
    });
    if (st.isEmpty())
        return true;
    if (st != QLatin1String("R") || !kontrolaStatusa)
        return false;
    const QString rezervirao =
        Skalar(conn,
               QStringLiteral(
                   "SELECT RezerviraoKorisnik FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
               {{kId, id}})
            .toString();
    if (!pitaj(QStringLiteral("Dokument je rezervirao djelatnik ") + rezervirao + QStringLiteral(".\r\n") +
               QStringLiteral("Želite preuzeti pravo vlasništva nad dokumentom?")))
        return false;
    Izvrsi(conn,
           QStringLiteral("UPDATE FinancijskoZaglavlja SET PreuzeoPravoVlasnistvaKorisnik = :k WHERE ID = "
                          "CAST(:id AS uuid)"),
           {{QStringLiteral("k"), korisnik}, {kId, id}});
    return true;
}

bool NaredbeTemeljnice::PonistiStatus(const QString& id, bool sveStatuse) {
    if (id.isEmpty())
        return false;
    if (!sveStatuse && StatusTemeljnice(conn, id) == QLatin1String("K"))
        return false;
    PostaviStatusTemeljnice(conn, id, {});
    return true;
}

QString NaredbeTemeljnice::Storniraj(const QString& id, const QDate& datum) {
    if (id.isEmpty())
        return {};
    QString novi;
    UTransakciji(conn, [&] {
        // Of two workstations cancelling the same voucher at once, the second finds it "S" and
        // writes nothing.
        const QString st = StatusPodKljucem(conn, id);
        if (!(st.isEmpty() || st == QLatin1String("Z") || st == QLatin1String("R")))
            return;
        const QString ro =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT RadnaOrganizacijaID FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
                   {{kId, id}})
                .toString();
        const QString dok =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT DokumentKnjizenjaID FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
                   {{kId, id}})
                .toString();
        novi = noviZaglavlje(conn, id, datum, SljedeciBroj(conn, ro, dok, datum));
        kopirajStavke(conn, id, novi, true);
        PostaviStatusTemeljnice(conn, id, QStringLiteral("S"));
    });
    return novi;
}

QString NaredbeTemeljnice::Kopiraj(const QString& id, const QDate& datum) {
    if (id.isEmpty())
        return {};
    QString novi;
    UTransakciji(conn, [&] {
        const QString ro =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT RadnaOrganizacijaID FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
                   {{kId, id}})
                .toString();
        const QString dok =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT DokumentKnjizenjaID FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
                   {{kId, id}})
                .toString();
        novi = noviZaglavlje(conn, id, datum, SljedeciBroj(conn, ro, dok, datum));
        kopirajStavke(conn, id, novi, false);
    });
    return novi;
}

void NaredbeTemeljnice::Napomena(const QString& id, const QString& tekst) {
    Izvrsi(conn, QStringLiteral("UPDATE FinancijskoZaglavlja SET Napomena = :n WHERE ID = CAST(:id AS uuid)"),
           {{QStringLiteral("n"), tekst.trimmed()}, {kId, id}});
}

void NaredbeTemeljnice::Osvjezi(const QString& id) {
    UTransakciji(conn, [&] {
        Izvrsi(
            conn,
            QStringLiteral(
                "UPDATE FinancijskoZaglavlja z SET PoslovniPartnerID = p.PoslovniPartnerID, MjestoTroskaID = "
                "p.MjestoTroskaID, Opis = p.Opis, Dugovni = COALESCE(s.d, 0), Potrazni = COALESCE(s.p, 0) "
                "FROM "
                "(SELECT SUM(Dugovni) AS d, SUM(Potrazni) AS p FROM FinancijskoStavke WHERE ZaglavljeID = "
                "CAST(:id AS uuid)) s LEFT JOIN LATERAL (SELECT PoslovniPartnerID, MjestoTroskaID, Opis FROM "
                "FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS uuid) ORDER BY RedniBroj LIMIT 1) p ON "
                "true "
                "WHERE z.ID = CAST(:id AS uuid)"),
            {{kId, id}});
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoStavke s SET DugovniOtvoren = 0, PotrazniOtvoren = 0 FROM KontniPlan k "
                   "LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE s.KontoID = k.ID AND s.ZaglavljeID "
                   "= CAST(:id AS uuid) AND COALESCE(v.Naziv, '') NOT IN ('Analitički', 'Analitički s "
                   "mjestom troška')"),
               {{kId, id}});
        Izvrsi(conn,
               QStringLiteral("UPDATE FinancijskoStavke SET Dugovni = ROUND(Dugovni, 2), DugovniOtvoren = "
                              "ROUND(DugovniOtvoren, 2), Potrazni = ROUND(Potrazni, 2), PotrazniOtvoren = "
                              "ROUND(PotrazniOtvoren, 2) WHERE ZaglavljeID = CAST(:id AS uuid)"),
               {{kId, id}});
    });
}

} // namespace ledger::knjizenje
