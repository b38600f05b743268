#include "ledger/zakljucak/GodisnjiPrijenos.h"

#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <stdexcept>

namespace ledger::zakljucak {

namespace {

using framework::Izvrsi;
using framework::Skalar;

QDateTime ponocPrijenosa(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// The amount columns of the two VAT-book rows that the copies scale.
const char* const kIznosiURA[] = {"Neoporezivo",
                                  "Osnovica0",
                                  "Osnovica5",
                                  "Osnovica10",
                                  "Osnovica13",
                                  "Osnovica22",
                                  "Osnovica23",
                                  "Osnovica25",
                                  "Osnovica5_Usluge",
                                  "Osnovica10_Usluge",
                                  "Osnovica25_Usluge",
                                  "UkupniIznos",
                                  "Pretporez5MSO",
                                  "Pretporez5NMSO",
                                  "Pretporez10MSO",
                                  "Pretporez10NMSO",
                                  "Pretporez13MSO",
                                  "Pretporez13NMSO",
                                  "Pretporez22MSO",
                                  "Pretporez22NMSO",
                                  "Pretporez23MSO",
                                  "Pretporez23NMSO",
                                  "Pretporez25MSO",
                                  "Pretporez25NMSO",
                                  "Pretporez5MSO_Usluge",
                                  "Pretporez5NMSO_Usluge",
                                  "Pretporez10MSO_Usluge",
                                  "Pretporez10NMSO_Usluge",
                                  "Pretporez25MSO_Usluge",
                                  "Pretporez25NMSO_Usluge"};
const char* const kIznosiIRA[] = {"UkupanIznos",
                                  "NePodlijezeOporezivanju",
                                  "OslobodjenoIzvoz",
                                  "OslobodjenoTuzemstvo",
                                  "OslobodjenoOstalo",
                                  "VrijednostIsporuke0",
                                  "TuzemniPrijenosPorezneObveze",
                                  "IsporukaDobaraUDrugimClanicamaEU",
                                  "IsporukaDobaraUnutarEU",
                                  "ObavljeneUslugeUnutarEU",
                                  "ObavljeneUslugeOsobamaIzvanHR",
                                  "SastavljanjeDobaraUDrugojClaniciEU",
                                  "IsporukeNPSuEU",
                                  "Osnovica5",
                                  "Porez5",
                                  "Osnovica10",
                                  "Porez10",
                                  "Osnovica13",
                                  "Porez13",
                                  "Osnovica22",
                                  "Porez22",
                                  "Osnovica23",
                                  "Porez23",
                                  "Osnovica25",
                                  "Porez25",
                                  "Osnovica5_Usluge",
                                  "Porez5_Usluge",
                                  "Osnovica25_Usluge",
                                  "Porez25_Usluge",
                                  "Osnovica10_Usluge",
                                  "Porez10_Usluge"};

bool neprofitno(const ParametriPrijenosa& p) {
    return p.Knjiga_ == &Neprofitno();
}

// The craftsmen's books carry only their open items, into one opening voucher numbered 1: items
// with a row in a book of issued or received invoices other than a cash one ("GOT"), of every
// class.
bool obrtnici(const ParametriPrijenosa& p) {
    return p.Knjiga_ == &Obrtnici();
}

const QString kKnjigaNijeGotovinska =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM OpisiPoreznihKnjiga ok WHERE ok.ID = k.OpisPorezneKnjigeID AND "
                   "ok.Naziv = 'GOT')");

// A statement written for the general ledger's tables, over the tables of the transfer's ledger.
QString zaKnjigu(const Knjiga& k, QString sql) {
    if (&k == &Financijsko())
        return sql;
    return sql
        .replace(QStringLiteral(" KontniPlan "),
                 QStringLiteral(" %1 ").arg(QString::fromLatin1(k.kontniPlan)))
        .replace(QStringLiteral("Financijsko"), QString::fromLatin1(k.prefiks));
}

// The conditions every carried item's account meets: its kind, and not of the classes of revenues
// and expenses (4 and 7 of the general ledger, 3 and 4 of the non-profit one).
QString kontoZaPrijenos(const ParametriPrijenosa& p, const QString& alias, const QString& vrste) {
    if (obrtnici(p))
        return QStringLiteral(
                   "EXISTS (SELECT 1 FROM VrsteKonta vk WHERE vk.ID = %1.VrstaKontaID AND vk.Naziv = "
                   "'Analitički')")
            .arg(alias);
    return QStringLiteral(
               "%1.Konto NOT LIKE '%3%' AND %1.Konto NOT LIKE '%4%' AND EXISTS (SELECT 1 FROM VrsteKonta "
               "vk WHERE vk.ID = %1.VrstaKontaID AND vk.Naziv IN (%2))")
        .arg(alias, vrste, neprofitno(p) ? QStringLiteral("3") : QStringLiteral("4"),
             neprofitno(p) ? QStringLiteral("4") : QStringLiteral("7"));
}

const QString kAnaliticka = QStringLiteral("'Analitički', 'Analitički s mjestom troška'");

// The amount as carried: unchanged, or converted from kuna to euro at the rate of the kuna
// period on the last day of the source year and rounded to the cent.
struct Pretvorba {
    bool aktivna = false;
    QString oper;
    double tecaj = 0;
    QString izraz(const QString& x) const {
        if (!aktivna)
            return x;
        return QStringLiteral("round((%1) %2 CAST(:tecaj AS numeric), 2)").arg(x, oper);
    }
};

// Vouchers 1 and 3 are automatic ("A"): held as the transfer wrote them, and recorded for
// their entity and year (FinancijskoGodisnjiPrijenosi), so that a second run is refused whatever
// their numbers have become. Voucher 2 stays open: later runs of single accounts add to it.
QString headerInsert(bool automatska) {
    return QStringLiteral(
               "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
               "Broj, StatusID) VALUES (gen_random_uuid(), CAST(:ro AS uuid), CAST(:dok AS uuid), :datum, "
               ":broj, %1) RETURNING '{' || upper(ID::text) || '}'")
        .arg(automatska ? QStringLiteral("(SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'A')")
                        : QStringLiteral("NULL"));
}

// The non-profit ledger's vouchers 1 and 2 are each made once and recorded
// (NeprofitnoGodisnjiPrijenosi) as the general ledger's are; they stay open.
QString noviHeader(ado::TADOConnection& conn, const ParametriPrijenosa& p, int broj) {
    const bool np = neprofitno(p);
    const bool automatska = !np && !obrtnici(p) && broj != 2;
    QString id;
    try {
        id = Skalar(conn,
                    np || obrtnici(p) ? zaKnjigu(*p.Knjiga_, headerInsert(false)) : headerInsert(automatska),
                    {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
                     {QStringLiteral("dok"), p.DokumentID},
                     {QStringLiteral("datum"), ponocPrijenosa(p.DatumDokumentaPST)},
                     {QStringLiteral("broj"), broj}})
                 .toString();
        if ((!automatska && !np) || obrtnici(p))
            return id;
        Izvrsi(conn,
               np ? QStringLiteral("SELECT NeprofitnoZapisiGodisnjiPrijenos(CAST(:z AS uuid), :v)")
                  : QStringLiteral("SELECT FinancijskoZapisiGodisnjiPrijenos(CAST(:z AS uuid), :v)"),
               {{QStringLiteral("z"), id}, {QStringLiteral("v"), broj}});
    } catch (const ado::EDatabaseError& e) {
        if (e.sqlState() != QStringLiteral("23505"))
            throw;
        throw std::runtime_error(broj == 1   ? "- Već postoji početno stanje za sintetička konta."
                                 : broj == 2 ? "- Već postoji početno stanje za analitička konta."
                                             : "- Već postoji početno stanje za konta mjesta troška.");
    }
    return id;
}

} // namespace

QString DokumentPocetnogStanja(ado::TADOConnection& conn, const Knjiga& knjiga) {
    return Skalar(conn,
                  zaKnjigu(knjiga,
                           QStringLiteral(
                               "SELECT '{' || upper(d.ID::text) || '}' FROM FinancijskoDokumentiKnjizenja d "
                               "LEFT JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID "
                               "ORDER BY (o.Naziv IS DISTINCT FROM 'PST'), d.Naziv LIMIT 1")))
        .toString();
}

QStringList RazloziProtivPrijenosa(ado::TADOConnection& conn, const ParametriPrijenosa& p) {
    QStringList r;
    // The source year's balances go into a later year: carried into their own year (or an
    // earlier one) they would be counted twice there.
    if (p.IzGodine >= p.DatumDokumentaPST.year())
        r << QStringLiteral("- Godina prijenosa mora biti prije godine datuma početnog stanja.");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The transfers recorded for the entity and the opening year, not the numbers of vouchers that
    // anyone with the journal's rights may renumber (the craftsmen's books record none: their
    // opening voucher takes what is not carried yet).
    if (!obrtnici(p)) {
        q.SQL.SetText(
            QStringLiteral("SELECT DISTINCT Vrsta FROM %1GodisnjiPrijenosi WHERE RadnaOrganizacijaID = "
                           "CAST(:ro AS uuid) AND Godina = :god ORDER BY Vrsta")
                .arg(neprofitno(p) ? QStringLiteral("Neprofitno") : QStringLiteral("Financijsko")));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(p.RadnaOrganizacijaID);
        q.Parameters.ParamByName(QStringLiteral("god")).SetValue(p.DatumDokumentaPST.year());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int broj = q.Fields(0).AsInteger();
            if (broj == 1 && p.KontaSinteticka)
                r << QStringLiteral("- Već postoji početno stanje za sintetička konta.");
            // The general ledger's voucher 2 takes what was not carried yet; the non-profit one is
            // made once.
            if (broj == 2 && p.KontaAnaliticka && neprofitno(p))
                r << QStringLiteral("- Već postoji početno stanje za analitička konta.");
            if (broj == 3 && p.KontaMjestaTroska && !neprofitno(p))
                r << QStringLiteral("- Već postoji početno stanje za konta mjesta troška.");
        }
        q.Close();
    }
    if (p.KontaAnaliticka) {
        const bool naplacene =
            !obrtnici(p) && funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                                conn, p.RadnaOrganizacijaID, ponocPrijenosa(p.DatumDokumentaPST.addDays(-1)));
        q.SQL.SetText(zaKnjigu(
            *p.Knjiga_,
            QStringLiteral(
                "SELECT DISTINCT k.Naziv FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                "s.ZaglavljeID "
                "JOIN KontniPlan kp ON kp.ID = s.KontoID "
                "JOIN LATERAL (SELECT u.KnjigaID FROM FinancijskoURA u WHERE u.StavkaID = s.ID UNION "
                "SELECT i.KnjigaID FROM FinancijskoIRA i WHERE i.StavkaID = s.ID) b ON true "
                "JOIN PorezneKnjige k ON k.ID = b.KnjigaID "
                "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Godina = :god AND "
                "(s.DugovniOtvoren <> 0 OR s.PotrazniOtvoren <> 0) AND %1 AND (k.DonosID IS NULL%2)%3 ORDER "
                "BY "
                "k.Naziv")
                .arg(kontoZaPrijenos(p, QStringLiteral("kp"), kAnaliticka),
                     naplacene ? QStringLiteral(" OR k.DonosPremaNaplacenojNaknadiID IS NULL") : QString(),
                     obrtnici(p) ? " AND s.PoslovniPartnerID IS NOT NULL AND " + kKnjigaNijeGotovinska
                                 : QString())));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(p.RadnaOrganizacijaID);
        q.Parameters.ParamByName(QStringLiteral("god")).SetValue(p.IzGodine);
        q.Open();
        if (!q.IsEmpty()) {
            QString t = obrtnici(p) || neprofitno(p)
                            ? QStringLiteral("Nisu definirane knjige donosa za:\r\n")
                            : QStringLiteral(
                                  "Izabrali ste analitička konta\r\na nisu definirane knjige donosa za:\r\n");
            // The non-profit ledger lists the books' names alone, one a line.
            for (; !q.Eof(); q.Next())
                t += (neprofitno(p) ? QString() : QStringLiteral("- ")) + q.Fields(0).AsString() +
                     QStringLiteral("\r\n");
            r << t;
        }
    }
    return r;
}

bool PromjenaValute(ado::TADOConnection& conn, const ParametriPrijenosa& p) {
    const auto oznaka = [&conn](const QDate& d) {
        const QString id = funkcije::IDDomaceValute(conn, ponocPrijenosa(d));
        if (id.isEmpty())
            return QString();
        return Skalar(conn, QStringLiteral("SELECT TroslovnaOznaka FROM Valute WHERE ID = CAST(:id AS uuid)"),
                      {{QStringLiteral("id"), id}})
            .toString();
    };
    return oznaka(QDate(p.IzGodine, 1, 1)) == QStringLiteral("HRK") &&
           oznaka(p.DatumDokumentaPST) == QStringLiteral("EUR");
}

RezultatPrijenosa ObaviPrijenos(ado::TADOConnection& conn, const ParametriPrijenosa& p,
                                const std::function<void(const QString&)>& napredak,
                                const std::function<void(const QString&)>& upitAnalitike) {
    const auto javi = [&napredak](const QString& t) {
        if (napredak)
            napredak(t);
    };
    RezultatPrijenosa r;
    Pretvorba pr;
    if (PromjenaValute(conn, p)) {
        // The rate of the kuna period the source year ends in. The display row of the day before
        // the opening date is that period's only when the opening date is 1 January: any later
        // day of the euro period finds the euro's own row, which shows euro in kuna ("*").
        const QDateTime dan = ponocPrijenosa(QDate(p.IzGodine, 12, 31));
        pr.oper = funkcije::OperatorPretvaranjaIskaza(conn, true, dan);
        pr.tecaj = funkcije::TecajValuteIskaza(conn, true, dan);
        if ((pr.oper != QStringLiteral("/") && pr.oper != QStringLiteral("*")) || pr.tecaj == 0)
            throw std::runtime_error(
                "Nije definiran tečaj preračuna kune u euro na zadnji dan godine prijenosa.");
        pr.aktivna = true;
    }
    const auto s = [&](const QString& sql, std::initializer_list<framework::Vrijednost> dodatne = {}) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(zaKnjigu(*p.Knjiga_, sql));
        const auto postavi = [&q](const QString& ime, const QVariant& v) {
            if (q.Parameters.FindParam(ime))
                q.Parameters.ParamByName(ime).SetValue(v);
        };
        postavi(QStringLiteral("ro"), p.RadnaOrganizacijaID);
        postavi(QStringLiteral("god"), p.IzGodine);
        postavi(QStringLiteral("tecaj"), pr.tecaj);
        for (const auto& [ime, v] : dodatne)
            postavi(ime, v);
        return q.ExecSQL();
    };
    const auto prijenos = [&] {
        const QStringList razlozi = RazloziProtivPrijenosa(conn, p);
        if (!razlozi.isEmpty())
            throw std::runtime_error(razlozi.join(QStringLiteral("\r\n")).toStdString());

        if (p.KontaSinteticka && !obrtnici(p)) {
            javi(QStringLiteral("Prijenos za sintetička konta..."));
            r.Zaglavlje1 = noviHeader(conn, p, 1);
            r.Stavke1 =
                s(QStringLiteral(
                      "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, "
                      "Potrazni, DugovniOtvoren, PotrazniOtvoren) "
                      "SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER (ORDER BY kp.Konto), "
                      "kp.ID, 'Donos salda', CASE WHEN x.Saldo > 0 THEN %1 ELSE 0 END, "
                      "CASE WHEN x.Saldo < 0 THEN %2 ELSE 0 END, 0, 0 FROM ("
                      "SELECT st.KontoID, sum(st.Dugovni) - sum(st.Potrazni) AS Saldo FROM FinancijskoStavke "
                      "st "
                      "JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID WHERE z.RadnaOrganizacijaID = "
                      "CAST(:ro AS uuid) AND z.Godina = :god GROUP BY st.KontoID) x "
                      "JOIN KontniPlan kp ON kp.ID = x.KontoID WHERE x.Saldo IS NOT NULL AND x.Saldo <> 0 "
                      "AND %3")
                      .arg(pr.izraz(QStringLiteral("x.Saldo")), pr.izraz(QStringLiteral("-x.Saldo")),
                           kontoZaPrijenos(p, QStringLiteral("kp"), QStringLiteral("'Sintetički'"))),
                  {{QStringLiteral("z"), r.Zaglavlje1}});
        }

        if (p.KontaAnaliticka) {
            javi(obrtnici(p) ? QStringLiteral("Obrada podataka u tijeku...")
                             : QStringLiteral("Prijenos za analitička konta..."));
            r.Zaglavlje2 =
                Skalar(
                    conn,
                    zaKnjigu(*p.Knjiga_,
                             QStringLiteral("SELECT '{' || upper(ID::text) || '}' FROM FinancijskoZaglavlja "
                                            "WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
                                            "DokumentKnjizenjaID = CAST(:dok AS uuid) AND Datum = :datum AND "
                                            "Broj = :broj ORDER BY InsertTime, ID LIMIT 1")),
                    {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
                     {QStringLiteral("dok"), p.DokumentID},
                     {QStringLiteral("datum"), ponocPrijenosa(p.DatumDokumentaPST)},
                     {QStringLiteral("broj"), obrtnici(p) ? 1 : 2}})
                    .toString();
            // The non-profit voucher 2 is made once, by the run that records it.
            if (r.Zaglavlje2.isEmpty() || neprofitno(p))
                r.Zaglavlje2 = noviHeader(conn, p, obrtnici(p) ? 1 : 2);
            const int pocetak = DajNoviRedniBrojStavkeGodisnjegPrijenosa(conn, r.Zaglavlje2, *p.Knjiga_);
            // The items to carry with the keys of their new items, in the order of the voucher, and
            // what each had open at the end of the source year: its open amounts now with what the
            // links to items of later years have closed given back (a January payment matched to a
            // December invoice leaves the invoice open on 31 December).
            const QString upit =
                QStringLiteral(
                    "CREATE TEMP TABLE gp_prijenos ON COMMIT DROP AS SELECT gen_random_uuid() AS NoviID, "
                    "x.StaraID, :pocetak + row_number() OVER (ORDER BY x.Konto, x.Naziv1, x.StaraID) AS "
                    "RedniBroj, x.DugovniOtvoren, x.PotrazniOtvoren, CASE WHEN x.Dugovni + x.Potrazni <> 0 "
                    "THEN (x.DugovniOtvoren + x.PotrazniOtvoren) / (x.Dugovni + x.Potrazni) ELSE 1 END AS "
                    "Omjer FROM (SELECT st.ID AS StaraID, kp.Konto, pp.Naziv1, st.Dugovni, st.Potrazni, "
                    "st.DugovniOtvoren + COALESCE(l.d, 0) AS DugovniOtvoren, st.PotrazniOtvoren + "
                    "COALESCE(l.p, 0) AS PotrazniOtvoren "
                    "FROM FinancijskoStavke st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID "
                    "JOIN KontniPlan kp ON kp.ID = st.KontoID LEFT JOIN PoslovniPartneri pp ON pp.ID = "
                    "st.PoslovniPartnerID "
                    "LEFT JOIN LATERAL (SELECT sum(k.d) AS d, sum(k.p) AS p FROM ("
                    "SELECT COALESCE(v.Iznos1, 0) AS d, COALESCE(v.Iznos2, 0) AS p FROM FinancijskoVeze v "
                    "JOIN FinancijskoStavke o ON o.ID = v.Stavka1ID JOIN FinancijskoZaglavlja oz ON oz.ID = "
                    "o.ZaglavljeID WHERE v.Stavka2ID = st.ID AND oz.Godina > :god "
                    "UNION ALL SELECT (FinancijskoVeza_prve_stavke(st.Dugovni, v.Iznos1, v.Iznos2)).d, "
                    "(FinancijskoVeza_prve_stavke(st.Dugovni, v.Iznos1, v.Iznos2)).p FROM FinancijskoVeze v "
                    "JOIN FinancijskoStavke o ON o.ID = v.Stavka2ID JOIN FinancijskoZaglavlja oz ON oz.ID = "
                    "o.ZaglavljeID WHERE v.Stavka1ID = st.ID AND oz.Godina > :god) k) l ON true "
                    "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Godina = :god AND "
                    "st.PoslovniPartnerID IS NOT NULL AND %1%2%3 "
                    "AND NOT EXISTS (SELECT 1 FROM FinancijskoStavke n JOIN FinancijskoZaglavlja nz ON nz.ID "
                    "= n.ZaglavljeID WHERE nz.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
                    "nz.DokumentKnjizenjaID = CAST(:dok AS uuid) AND nz.Godina = :novaGod AND n.KontoID = "
                    "st.KontoID AND n.PoslovniPartnerID = st.PoslovniPartnerID AND n.Opis IS NOT DISTINCT "
                    "FROM st.Opis)) x WHERE x.DugovniOtvoren <> 0 OR x.PotrazniOtvoren <> 0")
                    .arg(kontoZaPrijenos(p, QStringLiteral("kp"), kAnaliticka),
                         p.KontoID.isEmpty() ? QString()
                                             : QStringLiteral(" AND st.KontoID = CAST(:konto AS uuid)"),
                         obrtnici(p)
                             ? " AND EXISTS (SELECT 1 FROM (SELECT u.KnjigaID FROM FinancijskoURA u WHERE "
                               "u.StavkaID = st.ID UNION SELECT i.KnjigaID FROM FinancijskoIRA i WHERE "
                               "i.StavkaID = st.ID) b JOIN PorezneKnjige k ON k.ID = b.KnjigaID WHERE " +
                                   kKnjigaNijeGotovinska + ")"
                             : QString());
            if (upitAnalitike)
                upitAnalitike(upit);
            s(upit, {{QStringLiteral("pocetak"), pocetak},
                     {QStringLiteral("dok"), p.DokumentID},
                     {QStringLiteral("novaGod"), p.DatumDokumentaPST.year()},
                     {QStringLiteral("konto"), p.KontoID}});
            r.Stavke2 = s(
                QStringLiteral("INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
                               "PoslovniPartnerID, MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, "
                               "PotrazniOtvoren) SELECT g.NoviID, CAST(:z AS uuid), g.RedniBroj, st.KontoID, "
                               "st.PoslovniPartnerID, st.MjestoTroskaID, st.Opis, %1, %2, %1, %2 FROM "
                               "gp_prijenos g JOIN FinancijskoStavke st ON st.ID = g.StaraID ORDER BY "
                               "g.RedniBroj")
                    .arg(pr.izraz(QStringLiteral("g.DugovniOtvoren")),
                         pr.izraz(QStringLiteral("g.PotrazniOtvoren"))),
                {{QStringLiteral("z"), r.Zaglavlje2}});
            // The VAT-book rows: one copy per row, into the carry-forward book of its own book.
            const bool naplacene = !obrtnici(p) && funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                                                       conn, p.RadnaOrganizacijaID,
                                                       ponocPrijenosa(p.DatumDokumentaPST.addDays(-1)));
            const QString knjiga =
                naplacene ? QStringLiteral("k.DonosPremaNaplacenojNaknadiID") : QStringLiteral("k.DonosID");
            const auto kopija = [&](const char* tablica, const char* broj, const auto& iznosi) {
                QString stupci, vrijednosti;
                for (const char* c : iznosi) {
                    stupci += QStringLiteral(", ") + QString::fromLatin1(c);
                    vrijednosti +=
                        QStringLiteral(", ") +
                        pr.izraz(QStringLiteral("round(v.%1 * g.Omjer, 2)").arg(QString::fromLatin1(c)));
                }
                return s(QStringLiteral(
                             "INSERT INTO %1 (ID, StavkaID, KnjigaID, DatumDokumenta, DatumIsporuke, "
                             "DatumValute, %2%3) SELECT gen_random_uuid(), g.NoviID, %4, v.DatumDokumenta, "
                             "v.DatumIsporuke, v.DatumValute, v.%2%5 FROM gp_prijenos g JOIN %1 v ON "
                             "v.StavkaID = g.StaraID LEFT JOIN PorezneKnjige k ON k.ID = v.KnjigaID")
                             .arg(QString::fromLatin1(tablica), QString::fromLatin1(broj), stupci, knjiga,
                                  vrijednosti));
            };
            r.URA = kopija("FinancijskoURA", "BrojUlaznogRacuna", kIznosiURA);
            r.IRA = kopija("FinancijskoIRA", "BrojIzlaznogRacuna", kIznosiIRA);
        }

        if (p.KontaMjestaTroska && !neprofitno(p) && !obrtnici(p)) {
            javi(QStringLiteral("Prijenos za konta mjesta troška..."));
            s(QStringLiteral(
                  "CREATE TEMP TABLE gp_mjesta ON COMMIT DROP AS SELECT st.KontoID, st.MjestoTroskaID, "
                  "kp.Konto, mt.Naziv, sum(st.Dugovni) - sum(st.Potrazni) AS Suma FROM FinancijskoStavke st "
                  "JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID JOIN KontniPlan kp ON kp.ID = "
                  "st.KontoID JOIN MjestaTroska mt ON mt.ID = st.MjestoTroskaID WHERE z.RadnaOrganizacijaID "
                  "= CAST(:ro AS uuid) AND z.Godina = :god AND %1 GROUP BY st.KontoID, kp.Konto, "
                  "st.MjestoTroskaID, mt.Naziv")
                  .arg(kontoZaPrijenos(p, QStringLiteral("kp"), QStringLiteral("'Mjesto troška'"))));
            if (Skalar(conn, QStringLiteral("SELECT count(*) FROM gp_mjesta")).toInt() > 0) {
                r.Zaglavlje3 = noviHeader(conn, p, 3);
                r.Stavke3 = s(QStringLiteral(
                                  "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
                                  "MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) "
                                  "SELECT gen_random_uuid(), CAST(:z AS uuid), row_number() OVER (ORDER BY "
                                  "Konto, Naziv, MjestoTroskaID), KontoID, MjestoTroskaID, 'Donos salda', "
                                  "CASE WHEN Suma > 0 THEN %1 ELSE 0 END, CASE WHEN Suma < 0 THEN %2 ELSE 0 "
                                  "END, 0, 0 FROM gp_mjesta WHERE Suma IS NOT NULL AND Suma <> 0")
                                  .arg(pr.izraz(QStringLiteral("Suma")), pr.izraz(QStringLiteral("-Suma"))),
                              {{QStringLiteral("z"), r.Zaglavlje3}});
            }
        }
    };
    const QString kljuc = QStringLiteral("GodisnjiPrijenos|%1|%2|%3|%4")
                              .arg(QString::fromLatin1(p.Knjiga_->prefiks), p.RadnaOrganizacijaID.toUpper(),
                                   p.DokumentID.toUpper())
                              .arg(p.DatumDokumentaPST.year());
    if (conn.InTransaction()) {
        // Within the caller's transaction, which keeps its own way of reading.
        framework::Zakljucaj(conn, kljuc);
        prijenos();
        return r;
    }
    // All three parts read the books as they were at one moment: the transaction reads one
    // snapshot (repeatable read), so that a voucher another workstation posts meanwhile is in
    // every part or in none, and the opening balances. The lock of the year is taken first, for
    // the session, so that the snapshot is taken after a transfer that held it has committed and
    // sees its vouchers.
    const QString razina =
        Skalar(conn, QStringLiteral("SELECT current_setting('default_transaction_isolation')")).toString();
    Izvrsi(conn, QStringLiteral("SELECT pg_advisory_lock(hashtextextended(:k, 0))"),
           {{QStringLiteral("k"), kljuc}});
    struct Otpusti {
        ado::TADOConnection& conn;
        const QString &kljuc, &razina;
        ~Otpusti() {
            try {
                Izvrsi(conn,
                       QStringLiteral("SELECT set_config('default_transaction_isolation', :r, false), "
                                      "pg_advisory_unlock(hashtextextended(:k, 0))"),
                       {{QStringLiteral("r"), razina}, {QStringLiteral("k"), kljuc}});
            } catch (const std::exception&) {
                // A session that broke has given up its lock and its settings with it.
            }
        }
    } otpusti{conn, kljuc, razina};
    Izvrsi(conn,
           QStringLiteral("SELECT set_config('default_transaction_isolation', 'repeatable read', false)"));
    // A row the transfer writes may change after its snapshot was taken (another workstation adds
    // an item to the opening voucher 2 that a run of one account adds to): the transaction cannot
    // hold then, leaves nothing, and is run again on a new snapshot, still under the lock.
    constexpr int kPokusaja = 3;
    for (int pokusaj = 1;; ++pokusaj) {
        try {
            r = RezultatPrijenosa();
            framework::UTransakciji(conn, prijenos);
            return r;
        } catch (const ado::EDatabaseError& e) {
            if (e.sqlState() != QStringLiteral("40001"))
                throw;
            if (pokusaj == kPokusaja)
                throw std::runtime_error(
                    "Drugi korisnik je za vrijeme prijenosa mijenjao temeljnice početnog "
                    "stanja. Ništa nije preneseno; pokrenite prijenos ponovno.");
        }
    }
}

int DajNoviRedniBrojStavkeGodisnjegPrijenosa(ado::TADOConnection& conn, const QString& zaglavljeID,
                                             const Knjiga& knjiga) {
    if (zaglavljeID.trimmed().isEmpty())
        return 0;
    return Skalar(conn,
                  zaKnjigu(knjiga,
                           QStringLiteral("SELECT COALESCE(max(RedniBroj), 0) FROM FinancijskoStavke WHERE "
                                          "ZaglavljeID = CAST(:z AS uuid)")),
                  {{QStringLiteral("z"), zaglavljeID}})
        .toInt();
}

} // namespace ledger::zakljucak
