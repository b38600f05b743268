#include "ledger/knjizenje/Temeljnica.h"

#include "framework/Upit.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ProvjereDokumenata.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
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

framework::Odbijanje ZabranaIzmjene(const QString& status) {
    if (status == QLatin1String("A"))
        return {QStringLiteral("Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."), {}};
    if (status == QLatin1String("Z"))
        return {QStringLiteral("Temeljnica se ne može mijenjati jer je zaključena."), {}};
    return {};
}

framework::Odbijanje ZabranaBrisanja(const QString& status) {
    if (status == QLatin1String("A"))
        return {QStringLiteral("Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem."), {}};
    if (status == QLatin1String("Z"))
        return {QStringLiteral("Temeljnica se ne može obrisati jer je zaključena."), {}};
    return {};
}

framework::Odbijanje ZabranaRezervacije(ado::TADOConnection& conn, const QString& zaglavljeID,
                                        const QString& korisnik) {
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
    return {QStringLiteral("Dokument je rezervirao djelatnik ") + vlasnik + QStringLiteral("."), {}};
}

int SljedeciBroj(ado::TADOConnection& conn, const QString& ro, const QString& dok, const QDate& datum) {
    const int broj = funkcije::DajSljedeciBrojDokumenta(conn, ro, dok, QStringLiteral("Financijsko"), {},
                                                        QDateTime(datum, QTime(0, 0)), {});
    if (broj <= 0)
        throw std::runtime_error("Broj temeljnice nije dodijeljen.");
    return broj;
}

framework::Odbijanje RazlogZabraneBrisanjaTemeljnice(ado::TADOConnection& conn, const QString& id,
                                                     bool uPeriodu, const QString& korisnik) {
    if (!uPeriodu)
        return {QStringLiteral("Datum je izvan perioda."), {}};
    if (framework::Odbijanje o = ZabranaBrisanja(StatusTemeljnice(conn, id)))
        return o;
    if (framework::Odbijanje o = ZabranaRezervacije(conn, id, korisnik))
        return o;
    const auto imaRbr = [&](const char* sql) {
        return !Skalar(conn, QString::fromLatin1(sql), {{kId, id}}).isNull();
    };
    if (imaRbr("SELECT 1 FROM FinancijskoURA r JOIN FinancijskoStavke s ON s.ID = r.StavkaID WHERE "
               "s.ZaglavljeID = "
               "CAST(:id AS uuid) AND r.RbrKnjigeURA IS NOT NULL LIMIT 1"))
        return {QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige URA."), {}};
    if (imaRbr("SELECT 1 FROM FinancijskoIRA r JOIN FinancijskoStavke s ON s.ID = r.StavkaID WHERE "
               "s.ZaglavljeID = "
               "CAST(:id AS uuid) AND r.RbrKnjigeIRA IS NOT NULL LIMIT 1"))
        return {QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige IRA."), {}};
    if (imaRbr(
            "SELECT 1 FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID IN (v.Stavka1ID, v.Stavka2ID) "
            "WHERE s.ZaglavljeID = CAST(:id AS uuid) LIMIT 1"))
        return {QStringLiteral("Stavka je zatvorena i ne može se mijenjati."), {}};
    return {};
}

framework::Odbijanje ZabranaBrisanjaBrojaKnjige(ado::TADOConnection& conn, const QString& stavke,
                                                const QString& id) {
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
            return {QString::fromUtf8(k[2]), {}};
    return {};
}

namespace {

// The e-invoices posted to a voucher could not be released (what the database said).
struct NeuspjeloOslobadanjeERacuna : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void obrisiTemeljnicu(ado::TADOConnection& conn, const QString& id, framework::Odbijanje& razlog) {
    UTransakciji(conn, [&] {
        // The numbering of the books may have given a row its number since the journal looked:
        // the rows as they stand, held until the delete, decide.
        razlog = ZabranaBrisanjaBrojaKnjige(
            conn, QStringLiteral("SELECT ID FROM FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS uuid)"),
            id);
        if (razlog)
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
}

} // namespace

framework::Odbijanje ObrisiTemeljnicu(ado::TADOConnection& conn, const QString& id) {
    framework::Odbijanje razlog;
    try {
        obrisiTemeljnicu(conn, id, razlog);
    } catch (const NeuspjeloOslobadanjeERacuna& e) {
        return {QStringLiteral("Nije uspjelo brisanje veze u e-računima.\r\n\r\n") +
                    QString::fromUtf8(e.what()),
                {}};
    }
    return razlog;
}

framework::Odbijanje NaredbeTemeljnice::Zakljuci(const QString& id) {
    if (id.isEmpty())
        return {};
    framework::Odbijanje poruka;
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
            poruka = {QStringLiteral("Temeljnica nije uparena."), {}};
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

NovaTemeljnica NaredbeTemeljnice::Storniraj(const QString& id, const QDate& datum) {
    if (id.isEmpty())
        return {};
    NovaTemeljnica novi;
    UTransakciji(conn, [&] {
        // Of two workstations cancelling the same voucher at once, the second finds it "S" and
        // writes nothing.
        const QString st = StatusPodKljucem(conn, id);
        if (!(st.isEmpty() || st == QLatin1String("Z") || st == QLatin1String("R"))) {
            novi.odbijanje = {
                QStringLiteral("Temeljnica nije stornirana jer joj je u međuvremenu promijenjen status."),
                {}};
            return;
        }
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
        novi.ID = noviZaglavlje(conn, id, datum, SljedeciBroj(conn, ro, dok, datum));
        kopirajStavke(conn, id, novi.ID, true);
        PostaviStatusTemeljnice(conn, id, QStringLiteral("S"));
    });
    return novi;
}

NovaTemeljnica NaredbeTemeljnice::Kopiraj(const QString& id, const QDate& datum) {
    if (id.isEmpty())
        return {};
    NovaTemeljnica novi;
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
        novi.ID = noviZaglavlje(conn, id, datum, SljedeciBroj(conn, ro, dok, datum));
        kopirajStavke(conn, id, novi.ID, false);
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

// --- The journal window's voucher ---

QString Temeljnica::SqlVrsteDokumenata() {
    return QStringLiteral(
        "SELECT d.ID, d.Naziv, o.Naziv AS OpisDokumentaKnjizenja, t.Naziv AS TipDokumentaKnjizenja, "
        "d.TipDokumentaKnjizenjaID, d.PretpostavljeniKontoID, d.PretpostavljenoMjestoTroskaID, "
        "d.ZatvoriNaIstomDokumentu FROM FinancijskoDokumentiKnjizenja d LEFT JOIN OpisiDokumenataKnjizenja o "
        "ON o.ID = d.OpisDokumentaKnjizenjaID LEFT JOIN TipoviDokumenataKnjizenja t ON t.ID = "
        "d.TipDokumentaKnjizenjaID ORDER BY d.Naziv");
}

QString Temeljnica::SqlVrsteDokumenata(const QString& dosadasnji, const QString& uvjet) {
    QString sql = dosadasnji;
    if (sql.startsWith(QStringLiteral("SELECT * FROM (")))
        sql = sql.section(QStringLiteral(") f WHERE "), 0, 0).mid(15) + QStringLiteral(" ORDER BY d.Naziv");
    if (!uvjet.isEmpty())
        sql = QStringLiteral("SELECT * FROM (%1) f WHERE %2 ORDER BY Naziv")
                  .arg(sql.left(sql.lastIndexOf(QStringLiteral(" ORDER BY"))), uvjet);
    return sql;
}

QString Temeljnica::SqlZaglavlja() {
    return QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentKnjizenjaID, z.Broj, z.Datum, z.Godina, "
        "z.PoslovniPartnerID, z.MjestoTroskaID, z.Opis, z.Dugovni, z.Potrazni, z.StatusID, s.Oznaka AS "
        "Status, "
        "p.Naziv1 AS PoslovniPartner, m.Naziv AS MjestoTroska, z.RezerviraoKorisnik, "
        "z.PreuzeoPravoVlasnistvaKorisnik, z.Napomena, dk.Naziv AS DokumentKnjizenja, z.InsertTime, "
        "z.InsertUser, z.UpdateTime, z.UpdateUser FROM FinancijskoZaglavlja z LEFT JOIN "
        "FinancijskoDokumentiKnjizenja dk ON dk.ID = z.DokumentKnjizenjaID LEFT JOIN FinancijskoStatusi s ON "
        "s.ID = z.StatusID LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID LEFT JOIN MjestaTroska "
        "m ON m.ID = z.MjestoTroskaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
        "z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < "
        "CAST(:do AS timestamp) + interval '1 day' ORDER BY z.Godina, z.Broj");
}

QString Temeljnica::SqlKonta() {
    return QStringLiteral(
        "SELECT k.ID, k.Konto, k.Naziv, k.KnjigaID, v.Naziv AS VrstaKonta, o.Naziv AS OpisKonta, t.Naziv AS "
        "TipKonta FROM KontniPlan k LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID LEFT JOIN OpisiKonta o "
        "ON o.ID = k.OpisKontaID LEFT JOIN TipoviKonta t ON t.ID = k.TipKontaID WHERE "
        "COALESCE(k.NijeOsnovniKonto, 0) = 0 ORDER BY k.Konto");
}

QString Temeljnica::SqlPoslovniPartneri() {
    return QStringLiteral(
        "SELECT p.ID, p.Naziv1, p.Naziv2, p.PorezniBroj, r.ID AS ZiroRacunID, r.Broj AS BrojZiroRacuna FROM "
        "PoslovniPartneri p LEFT JOIN LATERAL (SELECT ID, Broj FROM Racuni WHERE PoslovniPartnerID = p.ID "
        "ORDER BY Glavni DESC NULLS LAST, Broj LIMIT 1) r ON true WHERE COALESCE(p.StatusNeaktivno, 0) = 0 "
        "ORDER BY p.Naziv1");
}

QString Temeljnica::SqlMjestaTroska() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv");
}

void Temeljnica::PripremiMjestaTroska(ado::TADOQuery& q) const {
    q.Parameters.ParamByName("ro").SetValue(ro_);
}

QString Temeljnica::SqlProjekti() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FinancijskoProjekti ORDER BY Oznaka");
}

QString Temeljnica::SqlStavke() {
    return QStringLiteral(
        "SELECT ID, ZaglavljeID, RedniBroj, KontoID, ProjektID, PoslovniPartnerID, MjestoTroskaID, "
        "VeznaOznaka, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, InsertTime, InsertUser, "
        "UpdateTime, UpdateUser FROM FinancijskoStavke WHERE ZaglavljeID = :ID ORDER BY RedniBroj");
}

QString Temeljnica::SqlSumeStavki() {
    return QStringLiteral(
        "SELECT COALESCE(SUM(Dugovni), 0) AS Dugovni, COALESCE(SUM(Potrazni), 0) AS Potrazni, "
        "COALESCE(SUM(Dugovni - Potrazni), 0) AS DugovniMinusPotrazni FROM FinancijskoStavke WHERE "
        "ZaglavljeID = :ID");
}

QString Temeljnica::SqlZatvaranjeStavka() {
    return QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, z.Datum, d.Naziv AS Dokument, z.Broj, p.Naziv1 AS PoslovniPartner, "
        "m.Naziv AS MjestoTroska, s.VeznaOznaka, s.Opis, s.Dugovni, s.Potrazni, s.DugovniOtvoren, "
        "s.PotrazniOtvoren FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN PoslovniPartneri p ON p.ID = "
        "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE s.ID = CAST(:id AS "
        "uuid)");
}

QString Temeljnica::SqlStatusi() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FinancijskoStatusi ORDER BY Oznaka");
}

QString Temeljnica::SqlERacunTemeljnice() {
    return QStringLiteral(
        "SELECT COALESCE(u.ID, i.ID) AS ID, left(COALESCE(u.eRacunXML, i.eRacunXML), 10) AS eRacunXML_10, "
        "COALESCE(u.eRacunPosrednikElectronicId, i.eRacunPosrednikElectronicId) AS "
        "eRacunPosrednikElectronicId, COALESCE(u.eRacunDravikElectronicId, i.eRacunDravikElectronicId) AS "
        "eRacunDravikElectronicId, COALESCE(u.BrojRacuna, i.BrojRacuna) AS BrojRacuna, "
        "COALESCE(u.NazivDatoteke, i.NazivDatoteke) AS NazivDatoteke, COALESCE(u.Datum, i.Datum) AS Datum, "
        "u.ID AS FinancijskoUlazniERacuni_ID, i.ID AS FinancijskoIzlazniERacuni_ID FROM FinancijskoStavke s "
        "LEFT JOIN FinancijskoUlazniERacuni u ON u.FinancijskoStavkaID = s.ID LEFT JOIN "
        "FinancijskoIzlazniERacuni i ON i.FinancijskoStavkaID = s.ID WHERE s.ZaglavljeID = CAST(:ID AS uuid) "
        "AND (u.ID IS NOT NULL OR i.ID IS NOT NULL) ORDER BY s.RedniBroj LIMIT 1");
}

QString Temeljnica::NazivZadaneVrste(const QString& zadanaPostavka) const {
    const QStringList dijelovi = zadanaPostavka.split('.');
    if (dijelovi.size() != 2)
        return {};
    const QString id =
        Skalar(conn_, QStringLiteral("SELECT p.%1::text FROM %2 p JOIN sysusers u ON u.uid = p.UserID WHERE "
                                     "u.login = current_user LIMIT 1")
                          .arg(framework::Identifikator(dijelovi[1]), framework::Identifikator(dijelovi[0])))
            .toString();
    if (QUuid(id).isNull())
        return {};
    return Skalar(
               conn_,
               QStringLiteral("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = CAST(:id AS uuid)"),
               {{kId, id}})
        .toString();
}

Temeljnica::SaldoKonta Temeljnica::Saldo(const QString& kontoID, int godina) const {
    const QString sql = QStringLiteral(
        "SELECT COALESCE(SUM(s.Dugovni) - SUM(s.Potrazni), 0) FROM FinancijskoStavke s JOIN "
        "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.KontoID = CAST(:konto AS uuid) AND "
        "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < "
        "CAST(:do AS timestamp)");
    SaldoKonta r;
    QVariant saldo;
    try {
        saldo = Skalar(conn_, sql,
                       {{QStringLiteral("konto"), kontoID},
                        {QStringLiteral("ro"), ro_},
                        {QStringLiteral("od"), QDate(godina, 1, 1)},
                        {QStringLiteral("do"), QDate(godina + 1, 1, 1)}});
    } catch (const std::exception& e) {
        r.Greska = QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + sql;
        return r;
    }
    const std::optional<rtl::Currency> c = ProcitajIznos(saldo);
    if (!c || c->raw() == 0)
        return r;
    r.Iznos = c;
    r.Naziv = Skalar(conn_, QStringLiteral("SELECT Naziv FROM KontniPlan WHERE ID = CAST(:id AS uuid)"),
                     {{kId, kontoID}})
                  .toString();
    if (r.Naziv.isEmpty())
        r.Naziv = QStringLiteral("Saldo");
    return r;
}

framework::Odbijanje Temeljnica::ProvjeriIzmjenu(const QString& zaglavljeID) const {
    if (framework::Odbijanje o = ZabranaIzmjene(StatusTemeljnice(conn_, zaglavljeID)))
        return o;
    return ZabranaRezervacije(conn_, zaglavljeID, korisnik_);
}

framework::Odbijanje Temeljnica::ProvjeriZaglavlje(const PostavkeKnjizenja& postavke, const QDate& datum) {
    if (!postavke.UPeriodu(datum))
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    return {};
}

framework::Odbijanje Temeljnica::ProvjeriDatumNove(const PostavkeKnjizenja& postavke, const QDate& datum) {
    return ProvjeriZaglavlje(postavke, datum);
}

framework::Odbijanje Temeljnica::ProvjeriBrisanje(const QString& zaglavljeID, bool uPeriodu) const {
    return RazlogZabraneBrisanjaTemeljnice(conn_, zaglavljeID, uPeriodu, korisnik_);
}

framework::Odbijanje Temeljnica::Obrisi(const QString& zaglavljeID) const {
    return ObrisiTemeljnicu(conn_, zaglavljeID);
}

framework::Odbijanje Temeljnica::ProvjeriIzmjenuStavke(const QString& zaglavljeID,
                                                       const QString& stavkaID) const {
    if (framework::Odbijanje o = ProvjeriIzmjenu(zaglavljeID))
        return o;
    if (Zatvorena(stavkaID))
        return {QStringLiteral("Stavka je zatvorena i ne može se mijenjati."), {}};
    return {};
}

bool Temeljnica::Zatvorena(const QString& stavkaID) const {
    try {
        return StavkaImaVezu(conn_, stavkaID);
    } catch (const std::exception&) {
        return false; // an item not saved or a failed query: not matched
    }
}

ProvjerenaStavka Temeljnica::ProvjeriStavku(const PostavkeKnjizenja& postavke, const QDate& datum,
                                            PodaciStavke& s) const {
    return knjizenje::ProvjeriStavku(conn_, postavke, datum, s);
}

QString Temeljnica::IstiOpis(const QString& dokumentID, const QString& partnerID, const QString& opis,
                             const QString& zaglavljeID, int godina) const {
    return funkcije::DohvatiDokumenteSIstimOpisom(conn_, ro_, QStringLiteral("Financijsko"), dokumentID,
                                                  partnerID, opis, zaglavljeID, godina);
}

framework::Odbijanje Temeljnica::ProvjeriBrisanjeStavke(const PostavkeKnjizenja& postavke,
                                                        const QString& stavkaID) const {
    return RazlogZabraneBrisanjaStavke(conn_, postavke, stavkaID, korisnik_);
}

framework::Odbijanje Temeljnica::ObrisiStavku(const QString& stavkaID) const {
    try {
        return ObrisiKnjizenje(conn_, stavkaID);
    } catch (const std::exception& e) {
        return {QStringLiteral("Neuspjelo brisanje veze za ulazne/izlazne eračune!\r\n\r\n") +
                    QString::fromUtf8(e.what()),
                {}};
    }
}

framework::Odbijanje Temeljnica::ProvjeriZatvaranje(const Zatvaranje& z, IznosiZatvaranja* iznosi) const {
    if (z.ProtustavkaID.isEmpty())
        return {QStringLiteral("Niste odabrali niti jednu stavku."), {}};
    if (z.ProtustavkaID == z.StavkaID && !z.Unos)
        return {QStringLiteral("Stavka se ne može zatvoriti sama sa sobom."), {}};
    const std::optional<rtl::Currency> a = ProcitajIznos(z.Dugovni), b = ProcitajIznos(z.Potrazni);
    if (!a || !b)
        return {QStringLiteral("Iznos nije ispravno upisan."), {}};
    // A new item is saved before it is matched: amounts the counter item cannot take are refused
    // now, or the payment would be stored without its matching.
    const IznosiZatvaranja i{*a, *b};
    if (const QString m = z.Unos ? ProvjeriIznoseNoveStavke(z.Y, i) : ProvjeriIznoseZatvaranja(z.X, z.Y, i);
        !m.isEmpty())
        return {m, {}};
    if (iznosi)
        *iznosi = i;
    return {};
}

void Temeljnica::ZatvoriPlaceneRacune(const PostavkeKnjizenja& postavke, const QDateTime& datum,
                                      const QString& stavka, const QString& protu, const OtvoreniIznosi& x,
                                      const OtvoreniIznosi& y, rtl::Currency a, rtl::Currency b) const {
    const rtl::Currency nula;
    auto& usluge = funkcije::knjizenjeUFinancijskoUsluge();
    if (postavke.AutomatskoKnjizenjeR2Racuna &&
        !funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn_, ro_, datum)) {
        // A debit paired with a credit; an item being entered has no open amounts yet and is
        // judged by the amounts it closes with.
        const bool parovi =
            x.Dugovni != nula || x.Potrazni != nula
                ? (x.Dugovni != nula && y.Potrazni != nula) || (x.Potrazni != nula && y.Dugovni != nula)
                : (y.Dugovni != nula && b != nula) || (y.Potrazni != nula && a != nula);
        if (parovi)
            usluge.ZatvoriR2Racun(stavka, protu, a + b);
    }
    if (postavke.AutomatskoKnjizenjeUvozRacuna)
        usluge.ZatvoriUvozniRacun(stavka, protu, a + b);
}

framework::Odbijanje Temeljnica::ProvjeriOtvaranje(const QString& stavkaID, bool imaVeza, bool sve) const {
    if (!imaVeza)
        return {sve ? QStringLiteral("Stavka nije zatvorena niti jednom drugom stavkom.")
                    : QStringLiteral("Nije odabrana niti jedna stavka za otvaranje."),
                {}};
    if (ProvjeraTemeljnicePlacenogR2Racuna(conn_, stavkaID))
        return {QStringLiteral("Nije dozvoljeno otvaranje jer postoji temeljnica plaćenog R2 računa."), {}};
    return {};
}

Temeljnica::PrijedlogR2 Temeljnica::ProvjeriR2Dobavljaca(const QString& partnerID, const QString& kontoID,
                                                         const QDate& datum) const {
    const bool partnerPoNaplati =
        Skalar(
            conn_,
            QStringLiteral("SELECT COALESCE(ObracunPremaNaplacenimNaknadama, 0) <> 0 FROM PoslovniPartneri "
                           "WHERE ID = CAST(:id AS uuid)"),
            {{kId, partnerID}})
            .toBool();
    if (funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn_, ro_, QDateTime(datum, QTime(0, 0))))
        return {};
    ado::TADOQuery k(nullptr, QStringLiteral("qR2Konta"));
    k.SetConnection(&conn_);
    k.SQL.SetText(QStringLiteral(
        "SELECT R2IznosKontoID::text AS R2, R2R2IznosKontoID::text AS R2R2 FROM PostavkeOpce LIMIT 1"));
    k.Open();
    if (k.IsEmpty())
        return {};
    const QString r2 = k.FieldByName("R2").AsString(), r2r2 = k.FieldByName("R2R2").AsString();
    if (partnerPoNaplati && !r2.isEmpty() && kontoID == r2 && kontoID != r2r2 && !r2r2.isEmpty())
        return {PrijedlogR2::Vrsta::KontoR2R2, r2r2};
    if (!partnerPoNaplati && !r2r2.isEmpty() && kontoID == r2r2)
        return {PrijedlogR2::Vrsta::OznaciPartnera, {}};
    return {};
}

void Temeljnica::OznaciObracunPoNaplati(const QString& partnerID) const {
    Izvrsi(
        conn_,
        QStringLiteral(
            "UPDATE PoslovniPartneri SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = CAST(:id AS uuid)"),
        {{kId, partnerID}});
}

bool Temeljnica::ImaRacunProdaje(const QString& zaglavljeID) const {
    return !Skalar(conn_,
                   QStringLiteral(
                       "SELECT 1 FROM FakturiranjeFinancijsko WHERE FinancijskoZaglavljeID = CAST(:id "
                       "AS uuid) LIMIT 1"),
                   {{kId, zaglavljeID}})
                .isNull();
}

std::optional<Temeljnica::RacunProdaje> Temeljnica::RacunProdajeTemeljnice(const QString& zaglavljeID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qRacun"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT f.FakturiranjeZaglavljeID, z.DokumentFakturiranjaID, d.Naziv AS Dokument FROM "
        "FakturiranjeFinancijsko f JOIN FakturiranjeZaglavlja z ON z.ID = f.FakturiranjeZaglavljeID JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE f.FinancijskoZaglavljeID = "
        "CAST(:id AS uuid) LIMIT 1"));
    q.Parameters.ParamByName("id").SetValue(zaglavljeID);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return RacunProdaje{q.FieldByName("FakturiranjeZaglavljeID").AsString(),
                        q.FieldByName("DokumentFakturiranjaID").AsString(),
                        q.FieldByName("Dokument").AsString()};
}

QString Temeljnica::OznakaTemeljnice(const QString& zaglavljeID) const {
    return Skalar(
               conn_,
               QStringLiteral("SELECT z.Broj::text || ' od ' || to_char(z.Datum, 'DD.MM.YYYY') || ' - ' || "
                              "COALESCE(d.Naziv, '') FROM FinancijskoZaglavlja z LEFT JOIN "
                              "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.ID = "
                              "CAST(:id AS uuid)"),
               {{kId, zaglavljeID}})
        .toString();
}

bool Temeljnica::MozeStornirati(const QString& zaglavljeID) const {
    const QString st = StatusTemeljnice(conn_, zaglavljeID);
    return !zaglavljeID.isEmpty() && (st.isEmpty() || st == QLatin1String("Z") || st == QLatin1String("R"));
}

} // namespace ledger::knjizenje
