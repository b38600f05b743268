#include "tax/knjige2013/KnjigaIRA.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/ura/IznosiURA.h"

#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <utility>

namespace tax::knjige2013 {

namespace {

using Vrijednosti = std::vector<std::pair<QString, QVariant>>;

QString prefiks(const OpcijeIRA& o) {
    return o.obrtnici ? QStringLiteral("Obrtnici")
                      : (o.financijsko ? QStringLiteral("Financijsko") : QStringLiteral("Neprofitno"));
}

ado::TADOQuery* otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql, const Vrijednosti& v,
                       const QString& oznaka, const ura::PrijeUpita& prije) {
    if (prije)
        prije(ura::SqlSVrijednostima(sql, v), oznaka);
    try {
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        for (const auto& [ime, vrijednost] : v)
            q.Parameters.ParamByName(ime).SetValue(vrijednost);
        q.Open();
    } catch (const std::exception& e) {
        throw ura::GreskaDohvata(oznaka, QString::fromUtf8(e.what()));
    }
    return &q;
}

// The voucher, item, book row and book of the ledger's issued invoices.
QString izvor(const OpcijeIRA& o) {
    return QStringLiteral(" FROM %1Zaglavlja Z JOIN %1Stavke S ON Z.ID = S.ZaglavljeID"
                          " JOIN %1IRA I ON S.ID = I.StavkaID JOIN PorezneKnjige PK ON I.KnjigaID = PK.ID"
                          " LEFT JOIN OpisiPoreznihKnjiga OP ON OP.ID = PK.OpisPorezneKnjigeID"
                          " JOIN %1DokumentiKnjizenja D ON D.ID = Z.DokumentKnjizenjaID")
        .arg(prefiks(o));
}

// The entity, the due-date limit of the unpaid and the book (every regular one of the kind).
QString uvjet(const OpcijeIRA& o, Vrijednosti& v) {
    QString s = QStringLiteral(" WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid)");
    v.emplace_back(QStringLiteral("RO"), o.ro);
    if (o.rok == ura::RokPlacanja::DoDatuma) {
        s += QStringLiteral(" AND I.DatumValute < :DoValute1");
        v.emplace_back(QStringLiteral("DoValute1"), o.doDatumaValute1.addDays(1));
    } else if (o.rok == ura::RokPlacanja::OdDoDatuma) {
        s += QStringLiteral(" AND I.DatumValute >= :OdValute AND I.DatumValute < :DoValute");
        v.emplace_back(QStringLiteral("OdValute"), o.odDatumaValute);
        v.emplace_back(QStringLiteral("DoValute"), o.doDatumaValute.addDays(1));
    }
    if (!o.knjigaID.isEmpty()) {
        s += QStringLiteral(" AND I.KnjigaID = CAST(:Knjiga AS uuid)");
        v.emplace_back(QStringLiteral("Knjiga"), o.knjigaID);
    } else if (o.obrtnici) {
        s += QStringLiteral(" AND coalesce(PK.KnjigaEU, 0) = 0 AND coalesce(PK.KnjigaTPPO, 0) = 0");
    } else {
        s += QStringLiteral(" AND PK.ObrazacIRA = 1");
    }
    if (!o.dokumentID.isEmpty()) {
        s += QStringLiteral(" AND Z.DokumentKnjizenjaID = CAST(:Dokument AS uuid)");
        v.emplace_back(QStringLiteral("Dokument"), o.dokumentID);
    }
    return s;
}

QString razdoblje(const char* od, const char* do_, Vrijednosti& v, const QDate& a, const QDate& b) {
    v.emplace_back(QString::fromLatin1(od), a);
    v.emplace_back(QString::fromLatin1(do_), b.addDays(1));
    return QStringLiteral(" AND Z.Datum >= :%1 AND Z.Datum < :%2").arg(QLatin1String(od), QLatin1String(do_));
}

QString stupac(const StupacIRA& s, bool umanjeno, bool zbroj) {
    const QString n = QString::fromLatin1(s.naziv);
    QString e = QStringLiteral("coalesce(I.%1, 0)").arg(n);
    if (umanjeno && n == QLatin1String("UkupanIznos"))
        e += QStringLiteral(" - coalesce(I.PorezNaPotrosnju, 0)");
    return (zbroj ? QStringLiteral("round(coalesce(sum(%1), 0), 2)") : QStringLiteral("round(%1, 2)"))
               .arg(e) +
           QStringLiteral(" AS ") + n;
}

QString stupci(bool umanjeno, bool zbroj) {
    QStringList l;
    for (const StupacIRA& s : StupciIRA())
        l << stupac(s, umanjeno, zbroj);
    return l.join(QStringLiteral(", "));
}

IznosiIRA iznosi(ado::TADOQuery& q) {
    IznosiIRA r;
    for (const StupacIRA& s : StupciIRA())
        r.push_back(q.FieldByName(QString::fromLatin1(s.naziv)).AsCurrency());
    return r;
}

QString tekst(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString();
}

} // namespace

const std::vector<StupacIRA>& StupciIRA() {
    static const std::vector<StupacIRA> s = {
        {"UkupanIznos", "Iznos<br>(s porezom)", 0, ""},
        {"NePodlijezeOporezivanju", "Ne<br>podlij.<br>oporez.", 0, ""},
        {"TuzemniPrijenosPorezneObveze", "Tuzemni<br>prijenos<br>porezne<br>obveze", 1, ""},
        {"IsporukaDobaraUDrugimClanicamaEU", "Isporuka<br>dobara<br>u drugim<br>članicama EU", 1, ""},
        {"IsporukaDobaraUnutarEU", "Isporuka<br>dobara<br>unutar EU", 1, ""},
        {"ObavljeneUslugeUnutarEU", "Obavljene<br>usluge<br>unutar EU", 1, ""},
        {"ObavljeneUslugeOsobamaIzvanHR", "Obavljene<br>usluge<br>osobama<br>izvan HR", 1, ""},
        {"SastavljanjeDobaraUDrugojClaniciEU", "Sastavljanje<br>dobara<br>u drugoj<br>članici EU", 1, ""},
        {"IsporukeNPSuEU", "Isporuke<br>NPS u EU", 1, ""},
        {"OslobodjenoIzvoz", "Izvoz", 1, ""},
        {"OslobodjenoTuzemstvo", "Tuzemstvo", 1, ""},
        {"OslobodjenoOstalo", "Ostalo", 1, ""},
        {"VrijednostIsporuke0", "Vrijed-<br>nost<br>ispor.<br>0", 0, ""},
        {"Osnovica5", "Osnovica", 2, "5%"},
        {"Porez5", "Porez", 3, "5%"},
        {"Osnovica10", "Osnovica", 2, "10%"},
        {"Porez10", "Porez", 3, "10%"},
        {"Osnovica13", "Osnovica", 2, "13%"},
        {"Porez13", "Porez", 3, "13%"},
        {"Osnovica23", "Osnovica", 2, "23%"},
        {"Porez23", "Porez", 3, "23%"},
        {"Osnovica25", "Osnovica", 2, "25%"},
        {"Porez25", "Porez", 3, "25%"},
        {"Osnovica5_Usluge", "Osnovica", 2, "5% (usluge)"},
        {"Porez5_Usluge", "Porez", 3, "5% (usluge)"},
        {"Osnovica10_Usluge", "Osnovica", 2, "10% (usluge)"},
        {"Porez10_Usluge", "Porez", 3, "10% (usluge)"},
        {"Osnovica25_Usluge", "Osnovica", 2, "25% (usluge)"},
        {"Porez25_Usluge", "Porez", 3, "25% (usluge)"},
        {"PorezNaPotrosnju", "Porez<br>na<br>potrošnju", 4, ""}};
    return s;
}

IznosiIRA DonosPlaceniIRA(ado::TADOConnection& conn, const QString& ro, const QString& knjigaID,
                          const QDate& od, const QDate& do_, const ura::PrijeUpita& prije) {
    OpcijeIRA o;
    o.obrtnici = true;
    o.ro = ro;
    o.knjigaID = knjigaID;
    Vrijednosti v;
    QStringList racuni, dijelovi, cijeli, zbrojevi;
    for (const StupacIRA& s : StupciIRA()) {
        const QLatin1String n(s.naziv);
        racuni << stupac(s, false, false);
        dijelovi << QStringLiteral("round(R.%1 * P.Iznos / R.UkupanIznos, 2) AS %1").arg(n);
        cijeli << QStringLiteral("R.%1").arg(n);
        zbrojevi << QStringLiteral("coalesce(sum(%1), 0) AS %1").arg(n);
    }
    // Each link once for each of its items entered in a "KPI" book and posted in the range; an
    // invoice takes the links seen from an item other than its own.
    QString sql = QStringLiteral(
        "WITH Placanja AS (SELECT DISTINCT V.ID AS VezaID, V.Stavka1ID, V.Stavka2ID,"
        " coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0) AS Iznos, S.ID AS PlatiteljID"
        " FROM ObrtniciVeze V JOIN ObrtniciStavke S ON S.ID IN (V.Stavka1ID, V.Stavka2ID)"
        " JOIN ObrtniciZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN ObrtniciKPI K ON K.StavkaID = S.ID"
        " JOIN PorezneKnjige PK ON PK.ID = K.KnjigaID JOIN OpisiPoreznihKnjiga O ON O.ID = "
        "PK.OpisPorezneKnjigeID"
        " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND O.Naziv = 'KPI'");
    sql += razdoblje("PlOd", "PlDo", v, od, do_);
    // A daily turnover of the range is paid on its own date, in full.
    sql += QStringLiteral("), Racuni AS (SELECT S.ID, (coalesce(OP.Naziv, '') = 'BLA' AND Z.Datum >= :BlaOd "
                          "AND Z.Datum < :BlaDo) AS Dnevni, ") +
           racuni.join(QStringLiteral(", ")) + izvor(o);
    v.emplace_back(QStringLiteral("BlaOd"), od);
    v.emplace_back(QStringLiteral("BlaDo"), do_.addDays(1));
    Vrijednosti w;
    sql += uvjet(o, w).replace(QStringLiteral(":RO"), QStringLiteral(":RO2"));
    for (auto& [ime, vr] : w)
        v.emplace_back(ime == QLatin1String("RO") ? QStringLiteral("RO2") : ime, vr);
    v.emplace_back(QStringLiteral("RO"), ro);
    sql += razdoblje("GodOd", "GodDo", v, QDate(od.year(), 1, 1), QDate(od.year(), 12, 31));
    sql += QStringLiteral("), Dijelovi AS (SELECT ") + dijelovi.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM Racuni R JOIN Placanja P ON R.ID IN (P.Stavka1ID, P.Stavka2ID)"
                          " AND P.PlatiteljID <> R.ID WHERE R.UkupanIznos <> 0 UNION ALL SELECT ") +
           cijeli.join(QStringLiteral(", ")) + QStringLiteral(" FROM Racuni R WHERE R.Dnevni) SELECT ") +
           zbrojevi.join(QStringLiteral(", ")) + QStringLiteral(" FROM Dijelovi");
    ado::TADOQuery q(nullptr, "qDonosPlaceni");
    otvori(q, conn, sql, v, QStringLiteral("DONOS PLAĆENI STAVKE"), prije);
    return iznosi(q);
}

PodaciIRA DohvatiPodatkeIRA(ado::TADOConnection& conn, const OpcijeIRA& o, const ura::PrijeUpita& prije) {
    PodaciIRA d;
    const QString p = prefiks(o);
    const bool umanjeno = o.umanjenoZaPorezNaPotrosnju;
    // The paid links: each side of a link whose voucher lies in the period.
    {
        Vrijednosti v{{QStringLiteral("RO"), o.ro}};
        QString sql;
        const QString period = razdoblje("Od", "Do", v, o.od, o.do_);
        if (o.obrtnici)
            sql =
                QStringLiteral(
                    "SELECT DISTINCT V.ID AS VezaID, S.ID, V.Stavka1ID, V.Stavka2ID, Z.Datum, D.KratkiNaziv, "
                    "Z.Broj, coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0) AS Iznos, (O.Naziv = 'KPI') AS "
                    "Priznato FROM ObrtniciVeze V JOIN ObrtniciStavke S ON S.ID IN (V.Stavka1ID, "
                    "V.Stavka2ID) "
                    "JOIN ObrtniciZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN ObrtniciDokumentiKnjizenja D ON "
                    "D.ID = Z.DokumentKnjizenjaID JOIN ObrtniciKPI K ON K.StavkaID = S.ID JOIN PorezneKnjige "
                    "PK ON PK.ID = K.KnjigaID JOIN OpisiPoreznihKnjiga O ON O.ID = PK.OpisPorezneKnjigeID "
                    "WHERE O.Naziv IN ('KPI', 'TEM') AND Z.RadnaOrganizacijaID = CAST(:RO AS uuid)") +
                period;
        else
            sql =
                QStringLiteral("SELECT DISTINCT V.ID AS VezaID, S.ID, V.Stavka1ID, V.Stavka2ID, Z.Datum, "
                               "D.KratkiNaziv, Z.Broj, %2 AS Iznos, true AS Priznato, %3 AS Storno "
                               "FROM %1Veze V JOIN %1Stavke S ON S.ID IN (V.Stavka1ID, "
                               "V.Stavka2ID) JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID JOIN "
                               "%1DokumentiKnjizenja D ON D.ID = Z.DokumentKnjizenjaID WHERE "
                               "Z.RadnaOrganizacijaID = CAST(:RO AS uuid)")
                    // The general ledger's share is what the link closes; the non-profit
                    // ledger's the whole amount of the linked item.
                    .arg(p,
                         o.financijsko ? QStringLiteral("coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0)")
                                       : QStringLiteral("coalesce(S.Potrazni, 0)"),
                         // The general ledger's cancellations: links of two items of one side.
                         o.financijsko ? QStringLiteral("coalesce(V.Iks, 1) = 0") : QStringLiteral("false")) +
                period;
        sql += QStringLiteral(" ORDER BY Datum, Broj");
        ado::TADOQuery q(nullptr, "qPlaceno");
        otvori(q, conn, sql, v, o.obrtnici ? QStringLiteral("qPlacenoKPI") : QStringLiteral("qPlaceno"),
               prije);
        for (q.First(); !q.Eof(); q.Next()) {
            d.placanja.push_back(
                {tekst(q, "ID").toLower(), tekst(q, "Stavka1ID").toLower(), tekst(q, "Stavka2ID").toLower(),
                 q.FieldByName(QStringLiteral("Datum")).AsDateTime().date(), tekst(q, "KratkiNaziv"),
                 tekst(q, "Broj"), q.FieldByName(QStringLiteral("Iznos")).AsCurrency(),
                 q.FieldByName(QStringLiteral("Priznato")).AsBoolean()});
            if (!o.obrtnici)
                d.placanja.back().storno = q.FieldByName(QStringLiteral("Storno")).AsBoolean();
        }
    }
    // The carry-over: the year's rows before the period.
    {
        Vrijednosti v;
        QString sql = QStringLiteral("SELECT ") + stupci(umanjeno, true) + izvor(o) + uvjet(o, v) +
                      QStringLiteral(" AND Z.Datum >= :Godina AND Z.Datum < :Od");
        v.emplace_back(QStringLiteral("Godina"), QDate(o.od.year(), 1, 1));
        v.emplace_back(QStringLiteral("Od"), o.od);
        ado::TADOQuery q(nullptr, "qDonos");
        otvori(q, conn, sql, v, QStringLiteral("Donos"), prije);
        d.donos = iznosi(q);
        d.donosPlaceni.assign(d.donos.size(), Currency());
        // The non-profit ledger's paid carry-over: the rows of the window with any link.
        if (!o.obrtnici && o.kriterij == ura::Kriterij::Placeni) {
            sql.replace(QStringLiteral(" WHERE Z.RadnaOrganizacijaID"),
                        QStringLiteral(" JOIN (SELECT Stavka1ID AS ID FROM %1Veze UNION SELECT Stavka2ID "
                                       "FROM %1Veze) L ON L.ID = S.ID WHERE Z.RadnaOrganizacijaID")
                            .arg(p));
            ado::TADOQuery qp(nullptr, "qDonosPlaceni");
            otvori(qp, conn, sql, v, QStringLiteral("DonosPlaceni"), prije);
            d.donosPlaceni = iznosi(qp);
        }
        // The craftsmen's paid book: the carry-over of the rows settled through a "TEM" book, their
        // links found from a first item entered in such a book (at any date).
        d.donosNepriznato.assign(d.donos.size(), Currency());
        if (o.obrtnici && o.kriterij == ura::Kriterij::Placeni) {
            const QString tem =
                QStringLiteral(" FROM %1Veze V WHERE EXISTS (SELECT 1 FROM %1KPI KPI"
                               " JOIN PorezneKnjige PKK ON PKK.ID = KPI.KnjigaID"
                               " JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = PKK.OpisPorezneKnjigeID"
                               " WHERE KPI.StavkaID = V.Stavka1ID AND OPK.Naziv = 'TEM')")
                    .arg(p);
            sql.replace(QStringLiteral(" WHERE Z.RadnaOrganizacijaID"),
                        QStringLiteral(" JOIN (SELECT V.Stavka1ID AS ID%1 UNION SELECT V.Stavka2ID%1) L"
                                       " ON L.ID = S.ID WHERE Z.RadnaOrganizacijaID")
                            .arg(tem));
            ado::TADOQuery qn(nullptr, "qDonosNepriznato");
            otvori(qn, conn, sql, v, QStringLiteral("DonosNepriznato"), prije);
            d.donosNepriznato = iznosi(qn);
        }
    }
    if (o.obrtnici && o.kriterij == ura::Kriterij::Placeni)
        d.donosPlaceni =
            DonosPlaceniIRA(conn, o.ro, o.knjigaID, QDate(o.od.year(), 1, 1), o.od.addDays(-1), prije);
    // The columns with turnover in the period: an exempt column by its own sum, a rate by its tax.
    {
        Vrijednosti v;
        // The general ledger's and the craftsmen's paid books check the columns over the whole
        // year they read (the craftsmen's book of daily turnover, whose rows are their own
        // payment, over the period).
        const bool godina =
            o.kriterij == ura::Kriterij::Placeni && (o.financijsko || (o.obrtnici && !o.knjigaBLA));
        const QString sql =
            QStringLiteral("SELECT ") + stupci(false, true) + izvor(o) + uvjet(o, v) +
            (godina ? razdoblje("Od", "Do", v, QDate(o.od.year(), 1, 1), QDate(o.od.year(), 12, 31))
                    : razdoblje("Od", "Do", v, o.od, o.do_));
        ado::TADOQuery q(nullptr, "qKolone");
        otvori(q, conn, sql, v, QStringLiteral("provjera prometa"), prije);
        const IznosiIRA z = iznosi(q);
        const auto& s = StupciIRA();
        d.prikazan.assign(s.size(), true);
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].skupina == 4)
                d.prikazan[i] = o.kolonaPorezNaPotrosnju;
            else if (o.samoKoloneSPrometom && s[i].skupina == 1)
                d.prikazan[i] = z[i] != Currency();
            else if (o.samoKoloneSPrometom && s[i].skupina == 2)
                d.prikazan[i] = z[i + 1] != Currency();
            else if (o.samoKoloneSPrometom && s[i].skupina == 3)
                d.prikazan[i] = z[i] != Currency();
        }
    }
    // The book rows: of the period; the craftsmen's paid book of the whole year, chosen by the
    // payments of the period.
    {
        Vrijednosti v;
        QString sql =
            QStringLiteral(
                "SELECT S.ID, I.RbrKnjigeIRA, left(coalesce(D.KratkiNaziv, ''), 10) AS Tem, Z.Broj, "
                "S.RedniBroj, Z.Datum, %1 AS Br, %2 AS Datumi, "
                "left(coalesce(P.Naziv1, ''), 15) || '<br>' || left(coalesce(PO.Naziv, ''), 15) AS Kupac, "
                "CASE WHEN coalesce(DR.OznakaVAT, '') NOT IN ('', 'HR') THEN DR.OznakaVAT ELSE '' END "
                "|| coalesce(P.PorezniBroj, '') AS OIB, coalesce(DR.OznakaVAT, '') NOT IN ('', 'HR') AS "
                "Strani, (coalesce(OP.Naziv, '') = 'BLA') AS Dnevni, (coalesce(S.DugovniOtvoren, 0) <> "
                "coalesce(S.Dugovni, 0) OR coalesce(S.PotrazniOtvoren, 0) <> coalesce(S.Potrazni, 0)) AS "
                "Zatvaran, ")
                // The number cell: the non-profit book's item text, document and voucher; the
                // craftsmen's 25 characters of the item text; the general ledger's invoice number.
                .arg(o.financijsko ? QStringLiteral("left(coalesce(I.BrojIzlaznogRacuna, ''), 25)")
                     : o.obrtnici  ? QStringLiteral("left(coalesce(S.Opis, ''), 25)")
                                   : QStringLiteral("left(coalesce(S.Opis, ''), 15) || '<br>' || "
                                                     "left(coalesce(D.KratkiNaziv, ''), 15) || ' ' || "
                                                     "coalesce(Z.Broj::text, '')"),
                     // The general ledger's dates with their leading zeros, and "bez valute"
                     // without a due date.
                     o.financijsko
                         ? QStringLiteral("coalesce(to_char(I.DatumDokumenta, 'DD.MM.YYYY') || '<br>' || "
                                          "coalesce(to_char(I.DatumValute, 'DD.MM.YYYY'), 'bez valute'), "
                                          "'')")
                     // The craftsmen's: the invoice date alone where either date is missing.
                     : o.obrtnici
                         ? QStringLiteral("coalesce(to_char(I.DatumDokumenta, 'FMDD.FMMM.YYYY') || '<br>' || "
                                          "to_char(I.DatumValute, 'FMDD.FMMM.YYYY'), "
                                          "to_char(I.DatumDokumenta, 'FMDD.FMMM.YYYY'), '')")
                         : QStringLiteral("coalesce(to_char(I.DatumDokumenta, 'FMDD.FMMM.YYYY'), '') || "
                                          "'<br>' || coalesce(to_char(I.DatumValute, "
                                          "'FMDD.FMMM.YYYY'), '')")) +
            stupci(false, false) + izvor(o) +
            QStringLiteral(
                " LEFT JOIN PoslovniPartneri P ON P.ID = S.PoslovniPartnerID LEFT JOIN Drzave DR ON "
                "DR.ID = P.DrzavaID LEFT JOIN Poste PO ON PO.ID = P.PostaID") +
            uvjet(o, v);
        // The paid books of the craftsmen and of the general ledger read the whole year: a row of
        // another month is printed when it has a payment in the period.
        if ((o.obrtnici || o.financijsko) && o.kriterij == ura::Kriterij::Placeni)
            sql += razdoblje("Od", "Do", v, QDate(o.od.year(), 1, 1),
                             std::max(o.do_, QDate(o.od.year(), 12, 31)));
        else
            sql += razdoblje("Od", "Do", v, o.od, o.do_);
        if (o.odDoKnjizenja)
            sql += razdoblje("OdKnjizenja", "DoKnjizenja", v, o.odKnjizenja, o.doKnjizenja);
        using P = OpcijeIRA::Poredak;
        sql += QStringLiteral(" ORDER BY ");
        if (o.poredak == P::Partner || o.samoUkupnoZaPP || o.dodatno)
            sql += QStringLiteral("P.Naziv1, Z.Datum, D.Naziv, Z.Broj");
        else if (o.poredak == P::RbrKnjige)
            sql += QStringLiteral("I.RbrKnjigeIRA, D.Naziv, Z.Broj");
        else if (o.poredak == P::Datum)
            sql += QStringLiteral("Z.Datum, D.Naziv, Z.Broj");
        else
            sql += QStringLiteral("D.Naziv, Z.Broj");
        sql += QStringLiteral(", S.RedniBroj, S.ID");
        ado::TADOQuery q(nullptr, "qIspisKnjige");
        otvori(q, conn, sql.replace(QStringLiteral("ObrtniciIRA I"), p + QStringLiteral("IRA I")), v,
               QStringLiteral("STAVKE"), prije);
        for (q.First(); !q.Eof(); q.Next()) {
            RedakIRA r;
            r.stavka = tekst(q, "ID").toLower();
            r.rbrKnjige = q.FieldByName(QStringLiteral("RbrKnjigeIRA")).AsInteger();
            r.rbrUpisan = !q.FieldByName(QStringLiteral("RbrKnjigeIRA")).IsNull();
            r.strani = q.FieldByName(QStringLiteral("Strani")).AsBoolean();
            r.zatvaran = q.FieldByName(QStringLiteral("Zatvaran")).AsBoolean();
            r.tem = tekst(q, "Tem");
            r.broj = tekst(q, "Broj");
            r.redniBroj = tekst(q, "RedniBroj");
            r.br = tekst(q, "Br");
            r.datumi = tekst(q, "Datumi");
            r.kupac = tekst(q, "Kupac");
            r.oib = tekst(q, "OIB");
            r.datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
            r.dnevniPromet = o.obrtnici && q.FieldByName(QStringLiteral("Dnevni")).AsBoolean();
            r.iznosi = iznosi(q);
            if (umanjeno)
                r.iznosi[0] -= r.iznosi.back();
            d.redovi.push_back(std::move(r));
        }
    }
    return d;
}

namespace {

// The book as it is written: its sums, the page counting and the rows of the closing.
class PisacIRA {
public:
    PisacIRA(const PodaciIRA& d, const OpcijeIRA& o, ura::IzlazKnjige& izlaz) : d_(d), o_(o), izlaz_(izlaz) {
        const size_t n = StupciIRA().size();
        ukupno_ = d.donos;
        placeno_ = nepriznato_ = partner_ = storno_ = IznosiIRA(n, Currency());
        bool ok = false;
        velicina_ = (o.pejzaz ? o.stavkiPejzaz : o.stavkiPortret).toInt(&ok);
        if (!ok)
            velicina_ = o.obrtnici      ? (o.pejzaz ? 10 : 20)
                        : o.financijsko ? (o.pejzaz ? 15 : 25)
                                        : (o.pejzaz ? 10 : 24);
        sljedece_ = velicina_ + (o.obrtnici ? 10 : o.financijsko ? 8 : 6);
        // The unpaid view's and the optional columns' head lines are taken from both sizes.
        int manje = 0;
        if (o.kriterij == ura::Kriterij::Neplaceni)
            manje += o.obrtnici || o.dodatno ? 2 : 1;
        bool opcijski = false;
        for (size_t i = 0; i < n; ++i)
            opcijski =
                opcijski || (d.prikazan[i] && StupciIRA()[i].skupina >= 1 && StupciIRA()[i].skupina <= 3);
        if (o.samoKoloneSPrometom && opcijski)
            manje += o.pejzaz ? 1 : 3;
        velicina_ -= manje;
        sljedece_ -= manje;
        for (size_t i = 0; i < d.placanja.size(); ++i) {
            po_[d.placanja[i].stavka1] << static_cast<int>(i);
            if (d.placanja[i].stavka2 != d.placanja[i].stavka1)
                po_[d.placanja[i].stavka2] << static_cast<int>(i);
        }
    }

    bool Pisi() {
        Glava();
        const bool bezStavki = o_.ukupnoZaPP && o_.ukupnoZaPPbezStavki;
        if (!o_.samoUkupnoZaPP && !bezStavki)
            Zbroj("DONOS", d_.donos, kCelija);
        // The general ledger's book prints no paid carry-over.
        if (o_.kriterij == ura::Kriterij::Placeni && !o_.financijsko)
            Zbroj("DONOS PLAĆENI", d_.donosPlaceni, kSiva);
        if (o_.obrtnici && o_.kriterij == ura::Kriterij::Placeni)
            Zbroj("DONOS NEPRIZNATO", d_.donosNepriznato, kSiva);
        // The partners that reach the limit of unpaid invoices.
        QHash<QString, std::pair<int, Currency>> neplaceno;
        const bool dodatno = o_.dodatno && o_.kriterij == ura::Kriterij::Neplaceni;
        if (dodatno)
            for (const RedakIRA& r : d_.redovi)
                if (!Placen(r, Placanja(r))) {
                    ++neplaceno[r.kupac].first;
                    neplaceno[r.kupac].second += r.iznosi[0];
                }
        const auto doseze = [&](const QString& kupac) {
            const auto n = neplaceno.value(kupac);
            return o_.brojNeplacenih > 0 ? n.first >= o_.brojNeplacenih : n.second >= o_.ukupanIznos;
        };
        QString kupac;
        bool imaPartnera = false;
        // The non-profit unpaid view by partner closes each partner with his subtotal.
        const bool poPartneru = o_.samoUkupnoZaPP || dodatno ||
                                (!o_.obrtnici && o_.kriterij == ura::Kriterij::Neplaceni &&
                                 o_.poredak == OpcijeIRA::Poredak::Partner);
        for (size_t indeks = 0; indeks < d_.redovi.size(); ++indeks) {
            const RedakIRA& r = d_.redovi[indeks];
            if (!izlaz_.Korak())
                return false;
            // The general ledger's partner totals: a partner ends after each row, printed or not,
            // where the next row's partner differs.
            const auto krajPartnera = qScopeGuard([this, indeks, &r] {
                if (o_.ukupnoZaPP &&
                    (indeks + 1 == d_.redovi.size() || d_.redovi[indeks + 1].kupac != r.kupac))
                    KrajKupca(r.kupac);
            });
            const std::vector<const PlacanjeIRA*> pl = Placanja(r);
            // The automatic number counts every row read, also one that the view leaves out.
            ++rb_;
            // The craftsmen's unpaid view: an invoice is paid when its links of the period settle
            // its whole total; a partly paid one shows its payments and its unpaid remainder, and
            // only the remainder is summed.
            const bool neplaceniObrt = o_.obrtnici && o_.kriterij == ura::Kriterij::Neplaceni;
            Currency vezano;
            for (const PlacanjeIRA* p : pl)
                vezano += p->iznos;
            const bool placen = neplaceniObrt ? vezano == Ukupan(r) : Placen(r, pl);
            const bool djelomicno = neplaceniObrt && vezano != Currency() && !placen;
            if (o_.kriterij == ura::Kriterij::Neplaceni && (placen || (dodatno && !doseze(r.kupac))))
                continue;
            const bool uPeriodu = r.datum >= o_.od && r.datum <= o_.do_;
            if (o_.ukupnoZaPP && !o_.samoUkupnoZaPP) {
                kupacRacuni_ += r.iznosi[0];
                racuni_ += r.iznosi[0];
            }
            // The craftsmen's paid book: a row of the year before the period only with a payment in it.
            if (!uPeriodu && pl.empty())
                continue;
            if (poPartneru && imaPartnera && r.kupac != kupac)
                Partner(kupac);
            kupac = r.kupac;
            imaPartnera = true;
            // The craftsmen's "Ne ispisuj stavke računa koji nisu plaćeni" keeps the rows whose item
            // is at least partly settled, by any link.
            const bool ispis = !o_.samoUkupnoZaPP && !bezStavki &&
                               !(o_.neIspisujNeplacene && !(o_.obrtnici ? r.zatvaran : placen));
            if (uPeriodu && !djelomicno && !bezStavki)
                Dodaj(ukupno_, r.iznosi);
            if (uPeriodu && !djelomicno && !bezStavki)
                Dodaj(partner_, r.iznosi);
            // A row of the year before the period stands above its payments; its amounts are in "DONOS".
            if (ispis)
                Redak(r);
            // The craftsmen's and the general ledger's book rows take two lines, the craftsmen's
            // also where it is not written.
            if (ispis || o_.obrtnici)
                Linija(Vlastiti() ? 2 : 1);
            // "Svi" lists the rows alone, without payments or daily turnovers.
            // The craftsmen's and the general ledger's unpaid rows show their payments too.
            if (o_.kriterij == ura::Kriterij::Placeni ||
                (Vlastiti() && o_.kriterij == ura::Kriterij::Neplaceni)) {
                for (const PlacanjeIRA* p : pl)
                    Placanje(r, *p);
                if (r.dnevniPromet && uPeriodu)
                    DnevniPromet(r);
            }
            if (djelomicno) {
                const IznosiIRA ostatak = Dio(r, Ukupan(r) - vezano);
                Dodaj(ukupno_, ostatak);
                Dodaj(partner_, ostatak);
                Razlika(ostatak);
            }
        }
        if (poPartneru && imaPartnera)
            Partner(kupac);
        Kraj();
        return true;
    }

    // The block of a partner's or of all partners' totals: invoices, paid, and what is left.
    void BlokUkupno(const QString& naslov, const char* prvi, Currency racuni, Currency placeno, bool zadnjiBr,
                    const QString& tr = {}) {
        izlaz_.Pisi(tr.isEmpty() ? QStringLiteral("<tr>") : tr);
        izlaz_.Pisi(QStringLiteral("<td class=\"okvirT\" style=\"text-align: left; white-space: nowrap\" "
                                   "colspan=\"2\"><b>") +
                    naslov + QStringLiteral("</b></td>"));
        izlaz_.Pisi(QStringLiteral(
            "<td class=\"okvirT\" style=\"text-align: right; white-space: nowrap\" colspan=\"4\">"));
        izlaz_.Pisi(QString::fromUtf8(prvi) + ura::IznosKnjige(racuni) + QStringLiteral("<br>"));
        izlaz_.Pisi(QStringLiteral("ukupan iznos plaćenih: ") + ura::IznosKnjige(placeno) +
                    QStringLiteral("<br>"));
        izlaz_.Pisi(QStringLiteral("ukupan iznos neplaćenih: ") + ura::IznosKnjige(racuni - placeno) +
                    (zadnjiBr ? QStringLiteral("<br>") : QString()));
        izlaz_.Pisi(QStringLiteral("</td>"));
        izlaz_.Pisi(QStringLiteral("</tr>"));
    }

    void KrajKupca(const QString& kupac) {
        if (o_.kriterij != ura::Kriterij::Neplaceni)
            BlokUkupno(
                QStringLiteral("UKUPNO ZA<br>") +
                    kupac.toHtmlEscaped().replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>")),
                "ukupan iznos računa: ", kupacRacuni_, kupacPlaceno_, false);
        sviRacuni_ += kupacRacuni_;
        sviPlaceno_ += kupacPlaceno_;
        kupacRacuni_ = kupacPlaceno_ = Currency();
    }

private:
    static constexpr const char* kCelija = "cell\"";
    static constexpr const char* kSiva = "cell\" style=\"background: #F0F0F0\"";

    std::vector<const PlacanjeIRA*> Placanja(const RedakIRA& r) const {
        std::vector<const PlacanjeIRA*> l;
        for (int i : po_.value(r.stavka))
            if (d_.placanja[static_cast<size_t>(i)].stavka != r.stavka)
                l.push_back(&d_.placanja[static_cast<size_t>(i)]);
        return l;
    }

    // Non-profit: a link to another item of the period, or two links; craftsmen: a recognised
    // payment in the period, or a daily turnover.
    bool Placen(const RedakIRA& r, const std::vector<const PlacanjeIRA*>& pl) const {
        // The general ledger: paid when the links of the period close the invoice's whole total,
        // so a partly paid invoice stays unpaid.
        if (o_.financijsko) {
            Currency vezano;
            for (const PlacanjeIRA* p : pl)
                vezano += Iznos(r, *p);
            return !pl.empty() && vezano == Ukupan(r);
        }
        if (!o_.obrtnici)
            return po_.value(r.stavka).size() >= 2;
        if (r.dnevniPromet)
            return true;
        for (const PlacanjeIRA* p : pl)
            if (p->priznato)
                return true;
        return false;
    }

    static void Dodaj(IznosiIRA& u, const IznosiIRA& x) {
        for (size_t i = 0; i < u.size(); ++i)
            u[i] += x[i];
    }

    QString Iznosi(const IznosiIRA& x, const QString& stil) const {
        QString s;
        for (size_t i = 0; i < x.size(); ++i)
            if (d_.prikazan[i])
                s += QStringLiteral("<td class=\"") + stil + QStringLiteral(" nowrap\">") +
                     ura::IznosKnjige(x[i]) + QStringLiteral("</td>");
        return s;
    }

    void Zbroj(const char* oznaka, const IznosiIRA& x, const char* klasa, const QString& tr = {}) {
        const bool siva = QString::fromLatin1(klasa).contains(QLatin1String("F0F0F0"));
        izlaz_.Pisi((tr.isEmpty() ? QStringLiteral("<tr>") : tr) + QStringLiteral("<td class=\"") +
                    QString::fromLatin1(klasa) + QStringLiteral(" colspan=\"5\">") +
                    QString::fromUtf8(oznaka) + QStringLiteral("</td>") +
                    Iznosi(x, siva ? QStringLiteral("sum\" style=\"background: #F0F0F0; text-align: right;")
                                   : QStringLiteral("sum\" style=\"text-align: right;")) +
                    QStringLiteral("</tr>"));
    }

    void Glava() {
        const QString naslov = o_.knjigaID.isEmpty()
                                   ? QStringLiteral("KNJIGA IZLAZNIH RAČUNA ZA DOBRA I USLUGE")
                                   : o_.nazivKnjige.toHtmlEscaped();
        ura::PisiGlavuKnjige(izlaz_, naslov, false);
        const auto param = [this](const char* labela, const QDate& d) {
            izlaz_.Parametar(QStringLiteral("<tr><td><b>") + QString::fromUtf8(labela) +
                             QStringLiteral("</b></td><td>") + d.toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral("</td></tr>"));
        };
        izlaz_.Parametar(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
        param("Od datuma:", o_.od);
        param("Do datuma:", o_.do_);
        izlaz_.Parametar(QStringLiteral("<tr><td><b>Valuta:</b></td><td>") + o_.valuta +
                         QStringLiteral("</td></tr>"));
        if (o_.odDoKnjizenja) {
            param("Knjiženi od datuma:", o_.odKnjizenja);
            param("Knjiženi do datuma:", o_.doKnjizenja);
        }
        if (o_.kriterij == ura::Kriterij::Neplaceni && o_.rok == ura::RokPlacanja::DoDatuma)
            param("Neplaćeni do datuma:", o_.doDatumaValute1);
        if (o_.kriterij == ura::Kriterij::Neplaceni && o_.rok == ura::RokPlacanja::OdDoDatuma) {
            param(o_.financijsko ? "Neplaćeni od datuma dospjeća:" : "Neplaćeni od datuma:",
                  o_.odDatumaValute);
            param(o_.financijsko ? "Neplaćeni do datuma dospjeća:" : "Neplaćeni do datuma:",
                  o_.doDatumaValute);
        }
        if (o_.financijsko && o_.kriterij == ura::Kriterij::Neplaceni)
            izlaz_.Parametar(QStringLiteral("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
        izlaz_.Parametar(QStringLiteral("</table>"));
        izlaz_.Zaglavlje(o_.obrtnici      ? QStringLiteral("Knjigovodstvo obrtnika")
                         : o_.financijsko ? QStringLiteral("Financijsko knjigovodstvo")
                                          : QStringLiteral("Neprofitno knjigovodstvo"),
                         naslov);
        const auto& s = StupciIRA();
        int oslobodjeno = 0, oporezivo = 0;
        QString drugi, treci;
        auto th = [](const QString& t, int redaka, int stupaca) {
            return QStringLiteral(
                       "<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray; "
                       "border-bottom: 1px solid gray\"") +
                   (redaka > 1 ? QStringLiteral(" rowspan=\"%1\"").arg(redaka) : QString()) +
                   (stupaca > 1 ? QStringLiteral(" colspan=\"%1\"").arg(stupaca) : QString()) +
                   QLatin1Char('>') + t + QStringLiteral("</th>");
        };
        // The craftsmen's and the general ledger's books have their own head texts; the document,
        // voucher and item stand under the tax number there.
        const bool vlastiti = Vlastiti();
        QString prvi = th(o_.obrtnici ? QStringLiteral("Rbr.") : QStringLiteral("Rbr"), 3, 1) +
                       th(QStringLiteral("RAČUN"), 1, 2) +
                       th(QStringLiteral("KUPAC (prim. dobra / usluge)"), 1, 2);
        drugi = th(QStringLiteral("Broj"), 2, 1) + th(QStringLiteral("Datum<br>Valuta"), 2, 1) +
                th(vlastiti ? QStringLiteral("Ime, prezime i<br>sjed/preb/borav")
                            : QStringLiteral("Ime, prezime i sjed.<br>/ preb. ili uob. borav."),
                   2, 1) +
                th(vlastiti ? QStringLiteral("OIB/VAT No<br>Tem.") : QStringLiteral("OIB / VAT No."), 2, 1);
        for (size_t i = 0; i < s.size(); ++i) {
            if (d_.prikazan[i] && s[i].skupina == 1)
                ++oslobodjeno;
            if (d_.prikazan[i] && (s[i].skupina == 2 || s[i].skupina == 3))
                ++oporezivo;
        }
        QString grupe;
        for (size_t i = 0; i < s.size(); ++i) {
            if (!d_.prikazan[i])
                continue;
            QString n = QString::fromUtf8(s[i].naslov);
            if (vlastiti && QLatin1String(s[i].naziv) == QLatin1String("VrijednostIsporuke0"))
                n += QLatin1Char('%');
            if (s[i].skupina == 0 || s[i].skupina == 4) {
                prvi += th(n, 3, 1);
            } else if (s[i].skupina == 1) {
                if (!grupe.contains(QLatin1Char('O'))) {
                    prvi += th(QStringLiteral("OSLOBOĐENO"), 1, oslobodjeno);
                    grupe += QLatin1Char('O');
                }
                drugi += th(n, 2, 1);
            } else {
                if (!grupe.contains(QLatin1Char('P'))) {
                    prvi += th(QStringLiteral("OPOREZIVO"), 1, oporezivo);
                    grupe += QLatin1Char('P');
                }
                if (s[i].skupina == 2)
                    drugi += th(Stopa(s[i]), 1, 2);
                treci += th(n, 1, 1);
            }
        }
        izlaz_.Pisi(QStringLiteral("<table class=\"report\" style=\"font-size: 2.8mm; width: 100%\">"));
        glavaTablice_ = QStringLiteral("<thead style=\"display: table-header-group\">\r\n<tr>\r\n") + prvi +
                        QStringLiteral("\r\n</tr>\r\n<tr>\r\n") + drugi +
                        QStringLiteral("\r\n</tr>\r\n<tr>\r\n") + treci +
                        QStringLiteral("\r\n</tr>\r\n</thead>");
        izlaz_.Pisi(glavaTablice_);
    }

    // The craftsmen's book warns of a row with amounts of a rate whose columns the column check
    // hid (its tax summed to 0 in the period), once per row and rate; the services' rates not.
    void Upozori(const RedakIRA& r, bool placanje) {
        if (!o_.obrtnici)
            return;
        const auto& s = StupciIRA();
        for (const char* stopa : {"5%", "10%", "13%", "23%", "25%"})
            for (size_t i = 0; i + 1 < s.size(); ++i)
                if (s[i].skupina == 2 && QLatin1String(s[i].stopa) == QLatin1String(stopa) &&
                    !d_.prikazan[i] && (r.iznosi[i] != Currency() || r.iznosi[i + 1] != Currency()))
                    izlaz_.Upozorenje(
                        QStringLiteral("Zbog specifičnog dohvata podataka NE prikazuju se kolone ") +
                        (placanje ? QStringLiteral("plaćanja ") : QString()) +
                        QStringLiteral("Osnovice i poreza ") + QLatin1String(stopa) +
                        QStringLiteral(", a to je krivo, pa vas molimo da u kartici Ostalo isključite "
                                       "Ispiši samo kolone poreza koje imaju promet i ponovite "
                                       "izvješće!"));
    }

    void Redak(const RedakIRA& r) {
        Upozori(r, false);
        // The texts of the database are escaped; the cells' own line breaks stay.
        const auto html = [](const QString& t) {
            return t.toHtmlEscaped().replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>"));
        };
        const bool vlastiti = Vlastiti();
        const QString oznaka =
            r.tem.toHtmlEscaped() + QLatin1Char('-') + r.broj + QLatin1Char('-') + r.redniBroj;
        QString rbr = !o_.rbrIzKnjizenja ? QString::number(rb_)
                      : vlastiti         ? (r.rbrUpisan ? QString::number(r.rbrKnjige) : QString())
                                         : QString::number(r.rbrKnjige) + QStringLiteral("<br>") + oznaka;
        QString oib = r.oib.toHtmlEscaped();
        if (vlastiti && !r.strani)
            oib += QStringLiteral("<br>") + oznaka;
        // The general ledger's book frames its rows; the craftsmen's centre the dates.
        const QString c = o_.financijsko ? QStringLiteral("okvirT") : QStringLiteral("cell");
        const QString celija = QStringLiteral("<td class=\"") + c + QStringLiteral("\"");
        izlaz_.Pisi(QStringLiteral("<tr>") + celija + QStringLiteral(" style=\"text-align: right\">") + rbr +
                    QStringLiteral("</td>") + celija + QStringLiteral(" style=\"text-align: right\">") +
                    html(r.br) + QStringLiteral("</td>") + celija +
                    (o_.obrtnici ? QStringLiteral(" style=\"text-align: center\">")
                                 : QStringLiteral(" style=\"text-align: right\">")) +
                    r.datumi + QStringLiteral("</td>") + celija + QLatin1Char('>') + html(r.kupac) +
                    QStringLiteral("&nbsp;</td>") + celija + QStringLiteral(" style=\"\">") + oib +
                    QStringLiteral("&nbsp;</td>") +
                    Iznosi(r.iznosi, c + QStringLiteral("\" style=\"text-align: right;")) +
                    QStringLiteral("</tr>"));
    }

    // The craftsmen's and the general ledger's books: their own head texts and first cells.
    bool Vlastiti() const { return o_.obrtnici || o_.financijsko; }

    // A rate's head: the services' rates as each book names them.
    QString Stopa(const StupacIRA& s) const {
        const QString n = QString::fromLatin1(s.naziv);
        if (!Vlastiti() || !n.endsWith(QLatin1String("_Usluge")))
            return QString::fromUtf8(s.stopa);
        const int i = n.startsWith(QLatin1String("Osnovica5_"))    ? 0
                      : n.startsWith(QLatin1String("Osnovica10_")) ? 1
                                                                   : 2;
        static const char* const obrtnici[] = {"5% (usluge)", "10%/13% (usluge)", "23%/25% (usluge)"};
        static const char* const financijsko[] = {"5% (usl.)", "10/13% (usl.)", "23/25% (usl.)"};
        return QString::fromUtf8(o_.obrtnici ? obrtnici[i] : financijsko[i]);
    }

    // The invoice's whole total, also where the row shows it less the tax on consumption.
    Currency Ukupan(const RedakIRA& r) const {
        return o_.umanjenoZaPorezNaPotrosnju ? r.iznosi[0] + r.iznosi.back() : r.iznosi[0];
    }

    // The amount's share of the invoice's whole total in every column; a total shown less the tax
    // on consumption takes the share of the total less the share of the tax.
    IznosiIRA Dio(const RedakIRA& r, Currency iznos) const {
        const ura::Udio u{iznos, Ukupan(r)};
        IznosiIRA dio(r.iznosi.size(), Currency());
        if (u.nula())
            return dio;
        for (size_t i = 0; i < dio.size(); ++i)
            dio[i] = u.Dio(r.iznosi[i]);
        if (o_.umanjenoZaPorezNaPotrosnju)
            dio[0] = u.Dio(Ukupan(r)) - u.Dio(r.iznosi.back());
        return dio;
    }

    // A link's amount; a cancellation's with the invoice's sign, so its share is never negative.
    Currency Iznos(const RedakIRA& r, const PlacanjeIRA& p) const {
        const Currency u = Ukupan(r);
        if (p.storno &&
            ((p.iznos < Currency() && u > Currency()) || (p.iznos > Currency() && u < Currency())))
            return Currency() - p.iznos;
        return p.iznos;
    }

    void Placanje(const RedakIRA& r, const PlacanjeIRA& p) {
        const IznosiIRA dio = Dio(r, Iznos(r, p));
        if (o_.ukupnoZaPP && !o_.samoUkupnoZaPP) {
            kupacPlaceno_ += dio[0];
            placenoUk_ += dio[0];
        }
        // A page that a payment line fills carries the paid sums in every view.
        poPlacanju_ = true;
        const auto natrag = qScopeGuard([this] { poPlacanju_ = false; });
        // Partner totals without their rows: the payment counts its line but is not written.
        if (o_.ukupnoZaPP && o_.ukupnoZaPPbezStavki) {
            Dodaj(p.storno ? storno_ : placeno_, dio);
            Linija(1);
            return;
        }
        if (p.storno) {
            Dodaj(storno_, dio);
            PodRedak("STORNO:",
                     p.datum.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("; ") +
                         p.kratkiNaziv.toHtmlEscaped() + QStringLiteral("; ") + p.broj,
                     dio);
            return;
        }
        Dodaj(p.priznato ? placeno_ : nepriznato_, dio);
        if (p.priznato)
            Upozori(r, true);
        PodRedak(p.priznato ? "PLAĆENO:" : "NEPRIZNATO:",
                 p.datum.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("; ") +
                     p.kratkiNaziv.toHtmlEscaped() + QStringLiteral("; ") + p.broj,
                 dio, p.priznato ? 1 : 2);
    }

    void DnevniPromet(const RedakIRA& r) {
        Dodaj(placeno_, r.iznosi);
        if (!o_.obrtnici) {
            PodRedak("DNEVNI PROMET ", r.datum.toString(QStringLiteral("d.M.yyyy")), r.iznosi);
            return;
        }
        // The craftsmen's daily turnover: with the unpaid rows left out, it carries the row's number
        // and its text, since the book row itself is often not written.
        const QString siva = QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0");
        const QString datum = siva + QStringLiteral("; text-align: center\">") +
                              r.datum.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("</td>");
        const QString rbr = !o_.rbrIzKnjizenja ? QString::number(rb_)
                            : r.rbrUpisan      ? QString::number(r.rbrKnjige)
                                               : QString();
        const QString oznaka = o_.neIspisujNeplacene
                                   ? siva + QStringLiteral("; text-align: right\">") + rbr +
                                         QStringLiteral("</td>") + siva +
                                         QStringLiteral("\">DNEVNI PROMET </td>") + datum + siva +
                                         QStringLiteral("; text-align: left\">") + r.br.toHtmlEscaped() +
                                         QStringLiteral("</td>") + siva + QStringLiteral("\">&nbsp;</td>")
                                   : siva + QStringLiteral("\" colspan=\"2\">DNEVNI PROMET </td>") + datum +
                                         siva + QStringLiteral("\" colspan=\"2\">&nbsp;</td>");
        izlaz_.Pisi(
            QStringLiteral("<tr>") + oznaka +
            Iznosi(r.iznosi, QStringLiteral("cell\" style=\"background: #F0F0F0; text-align: right;")) +
            QStringLiteral("</tr>"));
        Linija(1);
    }

    void PodRedak(const char* oznaka, const QString& opis, const IznosiIRA& x, int linija = 1) {
        const QString siva = QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0\"");
        izlaz_.Pisi(QStringLiteral("<tr>") + siva + QLatin1Char('>') + QString::fromUtf8(oznaka) +
                    QStringLiteral("</td>") + siva + QStringLiteral(">&nbsp;<br>&nbsp;</td>") + siva +
                    QStringLiteral(" colspan=\"3\">") + opis + QStringLiteral("</td>") +
                    Iznosi(x, QStringLiteral("cell\" style=\"background: #F0F0F0; text-align: right;")) +
                    QStringLiteral("</tr>"));
        Linija(linija);
    }

    // The unpaid remainder of a partly paid row, set off by a line above it.
    void Razlika(const IznosiIRA& x) {
        const QString siva =
            QStringLiteral("<td class=\"cell\" style=\"border-top: 1px solid silver; background: #F0F0F0\"");
        QString s = QStringLiteral("<tr>") + siva + QStringLiteral(" colspan=\"2\">RAZLIKA:</td>") + siva +
                    QStringLiteral(" colspan=\"3\">&nbsp;</td>");
        for (size_t i = 0; i < x.size(); ++i)
            if (d_.prikazan[i])
                s += QStringLiteral(
                         "<td class=\"cell\" style=\"border-top: 1px solid silver; background: #F0F0F0; "
                         "text-align: right; white-space: nowrap\">") +
                     ura::IznosKnjige(x[i]) + QStringLiteral("</td>");
        izlaz_.Pisi(s + QStringLiteral("</tr>"));
        Linija(1);
    }

    void Partner(const QString& kupac) {
        izlaz_.Pisi(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">") +
                    kupac.toHtmlEscaped().replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>")) +
                    QStringLiteral("</td>") +
                    Iznosi(partner_, QStringLiteral("sum\" style=\"text-align: right;")) +
                    QStringLiteral("</tr>"));
        partner_.assign(partner_.size(), Currency());
        Linija(1);
    }

    // Lines more on the page; a full page closes with its carry rows, and the next page's head
    // is its first line.
    void Linija(int linija) {
        if (!o_.zaPrijenos)
            return;
        linija_ += linija;
        if (linija_ < velicina_)
            return;
        linija_ = 1;
        velicina_ = sljedece_;
        // The paid view's pages carry the paid sums too, the craftsmen's also the unrecognised ones.
        const bool placeni = o_.kriterij == ura::Kriterij::Placeni || (o_.financijsko && poPlacanju_);
        const char* siva = "sum\" style=\"background: #F0F0F0; text-align: left\"";
        Zbroj("Za prijenos:", ukupno_, "sum\" style=\"text-align: left\"");
        if (placeni)
            Zbroj("Za prijenos plaćeni:", placeno_, siva);
        if (placeni && o_.obrtnici)
            Zbroj("Za prijenos nepriznato:", nepriznato_, siva);
        // With the partner totals the block "ZA PRIJENOS" closes the page.
        if (o_.ukupnoZaPP)
            BlokUkupno(QStringLiteral("ZA PRIJENOS"), "ukupan iznos računa: ", racuni_, placenoUk_, true);
        // The page ends with its table; the next one opens with the column head again.
        izlaz_.Pisi(QStringLiteral("</table>"));
        izlaz_.Pisi(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        izlaz_.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        izlaz_.Pisi(glavaTablice_);
    }

    void Kraj() {
        if (o_.ukupnoZaPP && o_.ukupnoZaPPbezStavki) {
            KrajSvih();
            return;
        }
        IznosiIRA uPeriodu = ukupno_, ukupnoPlaceno = placeno_;
        for (size_t i = 0; i < uPeriodu.size(); ++i) {
            uPeriodu[i] -= d_.donos[i];
            ukupnoPlaceno[i] += d_.donosPlaceni[i];
        }
        const char* sum = "sum\" style=\"text-align: left\"";
        const char* siva = "sum\" style=\"background: #F0F0F0; text-align: left\"";
        const bool placeni = o_.kriterij == ura::Kriterij::Placeni;
        // The general ledger's unpaid view also sums the payments of its rows and what is left.
        const bool neplaceniGK = o_.financijsko && o_.kriterij == ura::Kriterij::Neplaceni;
        Zbroj("U periodu:", uPeriodu, sum);
        if (placeni || neplaceniGK)
            Zbroj("Plaćeno u periodu:", placeno_, siva);
        if ((placeni || neplaceniGK) && storno_[0] != Currency())
            Zbroj("Storno u periodu:", storno_, siva);
        if (placeni && o_.obrtnici)
            Zbroj("Nepriznato u periodu:", nepriznato_, siva);
        Zbroj("Ukupno:", ukupno_, sum);
        if (placeni && !o_.financijsko)
            Zbroj("Ukupno plaćeno:", ukupnoPlaceno, siva);
        if (neplaceniGK) {
            IznosiIRA ostalo = ukupno_;
            for (size_t i = 0; i < ostalo.size(); ++i)
                ostalo[i] -= placeno_[i] + storno_[i];
            Zbroj("Neplaćeno:", ostalo, sum);
        }
        if (o_.ukupnoZaPP) {
            KrajSvih();
            return;
        }
        if (placeni && o_.obrtnici) {
            IznosiIRA ukupnoNepriznato = nepriznato_;
            for (size_t i = 0; i < ukupnoNepriznato.size(); ++i)
                ukupnoNepriznato[i] += d_.donosNepriznato[i];
            Zbroj("Ukupno nepriznato:", ukupnoNepriznato, siva);
        }
        izlaz_.Pisi(QStringLiteral("</table>"));
        izlaz_.Pisi(QStringLiteral("</body>"));
        izlaz_.Pisi(QStringLiteral("</html>"));
    }

    // The general ledger's block of all partners, then the page's end.
    void KrajSvih() {
        if (o_.kriterij != ura::Kriterij::Neplaceni)
            BlokUkupno(QStringLiteral("UKUPNO ZA SVE<br>POSLOVNE PARTNERE"),
                       "ukupan iznos - donos: ", sviRacuni_ - d_.donos[0], sviPlaceno_, true);
        izlaz_.Pisi(QStringLiteral("</table>"));
        izlaz_.Pisi(QStringLiteral("</body>"));
        izlaz_.Pisi(QStringLiteral("</html>"));
    }

    const PodaciIRA& d_;
    const OpcijeIRA& o_;
    ura::IzlazKnjige& izlaz_;
    QHash<QString, QList<int>> po_;
    IznosiIRA ukupno_, placeno_, nepriznato_, partner_, storno_;
    // The general ledger's partner totals: the partner's, the report's and all partners'.
    Currency kupacRacuni_, kupacPlaceno_, racuni_, placenoUk_, sviRacuni_, sviPlaceno_;
    bool poPlacanju_ = false; // a payment line is being written
    QString glavaTablice_;    // the column head, written again on every page
    int rb_ = 0, linija_ = 0, velicina_ = 0, sljedece_ = 0;
};

} // namespace

bool IspisiKnjiguIRA(const PodaciIRA& d, const OpcijeIRA& o, ura::IzlazKnjige& izlaz) {
    PisacIRA p(d, o, izlaz);
    return p.Pisi();
}

} // namespace tax::knjige2013
