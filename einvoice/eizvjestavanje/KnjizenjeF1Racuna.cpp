#include "einvoice/eizvjestavanje/KnjizenjeF1Racuna.h"

#include "einvoice/eizvjestavanje/F1Racuni.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDateTime>
#include <QUuid>

namespace einvoice::eizvjestavanje {

namespace {

QString U(const QString& v) {
    return v.isEmpty() ? QStringLiteral("NULL::uuid") : rtl::QuotedStr(v) + QStringLiteral("::uuid");
}
QString bezZagrada(const QString& id) {
    return QUuid::fromString(id).toString(QUuid::WithoutBraces);
}
// An amount of the receipt list (kept as read from the file) to the cent.
QString iznos(const QString& stupac) {
    return QStringLiteral("round(CAST(ISNULL(r.%1, 0) AS numeric), 2)").arg(stupac);
}

} // namespace

QString PostavkeF1::Nedostaju() const {
    QString t;
    if (konto.isEmpty())
        t += QStringLiteral("\r\n- Nedostaju postavke za konto - F1 ulazni račun.");
    if (knjiga.isEmpty())
        t += QStringLiteral("\r\n- Nedostaju postavke za knjigu - F1 ulazni račun.");
    if (dokument.isEmpty())
        t += QStringLiteral("\r\n- Nedostaju postavke za dokument - F1 ulazni račun.");
    return t;
}

PostavkeF1 ProcitajPostavkeF1(ado::TADOConnection& veza) {
    PostavkeF1 p;
    // Only the columns the posting reads (a program user does not read the whole settings row).
    p.konto = framework::Skalar(
                  veza, QStringLiteral("SELECT UlazniRacuniF1KontoID::text FROM PostavkeOpce LIMIT 1"))
                  .toString();
    p.knjiga = framework::Skalar(
                   veza, QStringLiteral("SELECT UlazniRacuniF1KnjigaID::text FROM PostavkeOpce LIMIT 1"))
                   .toString();
    p.dokument = framework::Skalar(
                     veza, QStringLiteral("SELECT UlazniRacuniF1DokumentID::text FROM PostavkeOpce LIMIT 1"))
                     .toString();
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        QStringLiteral("SELECT DefKontoPretporeza25ERacunaID_URA::text AS k25, "
                       "DefKontoPretporeza13ERacunaID_URA::text AS k13, "
                       "DefKontoPretporeza5ERacunaID_URA::text AS k5 FROM PostavkeOpceERacuni LIMIT 1"));
    q.Open();
    if (!q.IsEmpty()) {
        p.pretporez25 = q.FieldByName(QStringLiteral("k25")).AsString();
        p.pretporez13 = q.FieldByName(QStringLiteral("k13")).AsString();
        p.pretporez5 = q.FieldByName(QStringLiteral("k5")).AsString();
    }
    return p;
}

QString BrojF1RacunaSQL(const QString& a) {
    // A mark without a value stays an empty part of the text ("12/PP1/"), not the whole text lost.
    return DioBrojaF1(a + QStringLiteral(".BrojRacuna")) + QStringLiteral(" || '/' || ") +
           DioBrojaF1(a + QStringLiteral(".OznakaPoslovnogProstora")) + QStringLiteral(" || '/' || ") +
           DioBrojaF1(a + QStringLiteral(".OznakaNaplatnogUredaja"));
}

KnjizenjeF1Racuna::KnjizenjeF1Racuna(ado::TADOConnection& veza, const QString& radnaOrganizacijaID)
    : veza_(veza), ro_(radnaOrganizacijaID) {}

KnjizenjeF1Racuna::~KnjizenjeF1Racuna() {
    for (const QString& t : {Zaglavlja, Stavke, URA})
        if (!t.isEmpty())
            funkcije::ObrisiPrivremenuTablicu(veza_, t);
    try {
        veza_.Execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.f1_rad"));
    } catch (...) {
    }
}

bool KreirajKopijuTablice(ado::TADOConnection& veza, const QString& naziv, const QString& tablica) {
    try {
        const QString t = SqlTablicaF1(naziv);
        veza.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + t);
        veza.Execute(QStringLiteral("CREATE TEMP TABLE %1 (LIKE %2 INCLUDING DEFAULTS)")
                         .arg(t, framework::Identifikator(tablica)));
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje tablice ") + naziv +
                               QStringLiteral(".\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool KnjizenjeF1Racuna::KreirajKopije() {
    const std::pair<QString*, const char*> kopije[] = {
        {&Zaglavlja, "FinancijskoZaglavlja"}, {&Stavke, "FinancijskoStavke"}, {&URA, "FinancijskoURA"}};
    for (const auto& [naziv, tablica] : kopije) {
        const QString ime = NazivTempTabliceF1(QString::fromLatin1(tablica));
        if (!KreirajKopijuTablice(veza_, ime, QString::fromLatin1(tablica)))
            return false;
        *naziv = ime;
    }
    return true;
}

QString KnjizenjeF1Racuna::PostaviFinancijsko(const QString& tablicaF1, const QStringList& ids) {
    p_ = ProcitajPostavkeF1(veza_);
    if (const QString n = p_.Nedostaju(); !n.isEmpty())
        return n;
    const QString z = SqlTablicaF1(Zaglavlja), s = SqlTablicaF1(Stavke), u = SqlTablicaF1(URA);
    veza_.Execute(QStringLiteral("DELETE FROM ") + u + QStringLiteral("; DELETE FROM ") + s +
                  QStringLiteral("; DELETE FROM ") + z);
    QStringList kljucevi;
    for (const QString& id : ids)
        if (!QUuid::fromString(id).isNull())
            kljucevi << rtl::QuotedStr(bezZagrada(id)) + QStringLiteral("::uuid");
    if (kljucevi.isEmpty())
        return {};
    // The receipts with their supplier (the one partner of the OIB), number text and amounts.
    veza_.Execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.f1_rad"));
    veza_.Execute(
        QStringLiteral(
            "CREATE TEMP TABLE f1_rad AS SELECT r.ID AS RacunID, gen_random_uuid() AS ZaglavljeID, "
            "gen_random_uuid() AS StavkaID, %1 AS Opis, date_trunc('day', r.DatumIzdavanjaRacuna) AS Datum, "
            "(SELECT min(p.ID::text)::uuid FROM PoslovniPartneri p WHERE trim(p.PorezniBroj) = "
            "trim(r.OIBPrimateljaRacuna) HAVING count(*) = 1) AS PartnerID, "
            "%2 AS Osnovica25, %3 AS Porez25, %4 AS Osnovica13, %5 AS Porez13, %6 AS Osnovica5, %7 AS "
            "Porez5, "
            "%8 AS Ukupno, false AS IzvanPDVa, row_number() OVER (ORDER BY r.BrojRacuna, r.ID) AS Ord FROM "
            "%9 r "
            "WHERE r.ID IN (%10)")
            .arg(BrojF1RacunaSQL(QStringLiteral("r")), iznos(QStringLiteral("Osnovica25")),
                 iznos(QStringLiteral("Porez25")), iznos(QStringLiteral("Osnovica13")),
                 iznos(QStringLiteral("Porez13")), iznos(QStringLiteral("Osnovica5")),
                 iznos(QStringLiteral("Porez5")), iznos(QStringLiteral("UkupniIznosRacuna")),
                 SqlTablicaF1(tablicaF1), kljucevi.join(QStringLiteral(", "))));
    // Outside the VAT system on the issue date (or without one), the total is not taxable.
    ado::TADOQuery dani;
    dani.SetConnection(&veza_);
    dani.SQL.SetText(QStringLiteral("SELECT DISTINCT Datum FROM f1_rad WHERE Datum IS NOT NULL"));
    dani.Open();
    QStringList izvan;
    for (dani.First(); !dani.Eof(); dani.Next()) {
        const QDateTime d = dani.FieldByName(QStringLiteral("Datum")).AsDateTime();
        if (!funkcije::USustavuPDVaNaDan(veza_, ro_, d))
            izvan << rtl::QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral("::timestamp");
    }
    veza_.Execute(QStringLiteral("UPDATE f1_rad SET IzvanPDVa = true WHERE Datum IS NULL") +
                  (izvan.isEmpty() ? QString() : QStringLiteral(" OR Datum IN (") + izvan.join(", ") + ")"));
    const QString dok = U(p_.dokument);
    // Headers: numbered in the year of the issue date after the ledger's highest number.
    veza_.Execute(
        QStringLiteral(
            "INSERT INTO %1 (ID, DokumentKnjizenjaID, RadnaOrganizacijaID, Broj, Datum, Opis, StatusID) "
            "SELECT w.ZaglavljeID, %2, %3, (SELECT ISNULL(MAX(f.Broj), 0) FROM FinancijskoZaglavlja f WHERE "
            "f.RadnaOrganizacijaID = %3 AND f.DokumentKnjizenjaID = %2 AND year(f.Datum) = year(w.Datum)) + "
            "row_number() OVER (PARTITION BY year(w.Datum) ORDER BY w.Ord), w.Datum, w.Opis, "
            "(SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'E' ORDER BY ID LIMIT 1) FROM f1_rad w")
            .arg(z, dok, U(ro_)));
    // Item 1, the supplier: the total on the credit side, open.
    veza_.Execute(
        QStringLiteral("INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                       "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT w.StavkaID, "
                       "w.ZaglavljeID, 1, %2, w.PartnerID, w.Opis, 0, w.Ukupno, 0, w.Ukupno FROM f1_rad w")
            .arg(s, U(p_.konto)));
    // The input VAT of each rate with tax, 25, 13 and 5 % in this order.
    veza_.Execute(
        QStringLiteral(
            "INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
            "DugovniOtvoren, PotrazniOtvoren) SELECT gen_random_uuid(), w.ZaglavljeID, 1 + row_number() "
            "OVER (PARTITION BY w.ZaglavljeID ORDER BY v.Red), v.KontoID, w.Opis, v.Porez, 0, 0, 0 FROM "
            "f1_rad w CROSS JOIN LATERAL (VALUES (1, w.Porez25, %2), (2, w.Porez13, %3), (3, w.Porez5, "
            "%4)) v (Red, Porez, KontoID) WHERE v.Porez <> 0")
            .arg(s, U(p_.pretporez25), U(p_.pretporez13), U(p_.pretporez5)));
    // The expense: the account of the supplier's last F1 posting that is none of the supplier's
    // and input-VAT accounts (an unset one excludes nothing) and not described "URA" or "PDV";
    // the total less the taxes.
    QStringList iskljuceni;
    for (const QString& k : {p_.konto, p_.pretporez25, p_.pretporez13, p_.pretporez5})
        if (!k.isEmpty())
            iskljuceni << U(k);
    veza_.Execute(
        QStringLiteral(
            "INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, DugovniOtvoren, "
            "PotrazniOtvoren) SELECT gen_random_uuid(), w.ZaglavljeID, (SELECT MAX(x.RedniBroj) + 1 FROM %1 "
            "x "
            "WHERE x.ZaglavljeID = w.ZaglavljeID), t.KontoID, w.Opis, w.Ukupno - w.Porez25 - w.Porez13 - "
            "w.Porez5, "
            "0, 0, 0 FROM f1_rad w CROSS JOIN LATERAL (SELECT fs.KontoID FROM FinancijskoStavke fs JOIN "
            "FinancijskoZaglavlja fz ON fz.ID = fs.ZaglavljeID LEFT JOIN KontniPlan k ON k.ID = fs.KontoID "
            "LEFT "
            "JOIN OpisiKonta o ON o.ID = k.OpisKontaID WHERE fz.DokumentKnjizenjaID = %2 AND "
            "fs.PoslovniPartnerID "
            "= w.PartnerID AND fs.KontoID IS NOT NULL AND fs.KontoID NOT IN (%3) AND ISNULL(o.Naziv, '') NOT "
            "IN "
            "('URA', 'PDV') ORDER BY fz.InsertTime DESC, fs.RedniBroj LIMIT 1) t WHERE w.PartnerID IS NOT "
            "NULL")
            .arg(s, dok, iskljuceni.join(QStringLiteral(", "))));
    // The URA row of the supplier item.
    veza_.Execute(
        QStringLiteral(
            "INSERT INTO %1 (ID, StavkaID, KnjigaID, DatumValute, DatumDokumenta, DatumIsporuke, "
            "BrojUlaznogRacuna, "
            "Osnovica25, Pretporez25MSO, Osnovica13, Pretporez13MSO, Osnovica5, Pretporez5MSO, UkupniIznos, "
            "Neoporezivo) SELECT gen_random_uuid(), w.StavkaID, %2, w.Datum, w.Datum, w.Datum, w.Opis, CASE "
            "WHEN "
            "w.Porez25 <> 0 THEN w.Osnovica25 END, NULLIF(w.Porez25, 0), CASE WHEN w.Porez13 <> 0 THEN "
            "w.Osnovica13 END, NULLIF(w.Porez13, 0), CASE WHEN w.Porez5 <> 0 THEN w.Osnovica5 END, "
            "NULLIF(w.Porez5, 0), w.Ukupno, CASE WHEN w.IzvanPDVa THEN w.Ukupno END FROM f1_rad w")
            .arg(u, U(p_.knjiga)));
    return {};
}

int KnjizenjeF1Racuna::Proknjizi(QString& poruka) {
    const QString z = SqlTablicaF1(Zaglavlja), s = SqlTablicaF1(Stavke), u = SqlTablicaF1(URA);
    int upisano = 0;
    framework::UTransakciji(veza_, [&] {
        // One posting of the entity's F1 receipts at a time: the second waits and finds the
        // receipts the first one wrote.
        framework::Zakljucaj(veza_, QStringLiteral("F1RacuniKnjizenje:") + bezZagrada(ro_));
        ado::TADOQuery vec;
        vec.SetConnection(&veza_);
        vec.SQL.SetText(
            QStringLiteral("SELECT p.ID, p.Opis FROM %1 p WHERE EXISTS (SELECT 1 FROM "
                           "FinancijskoZaglavlja f WHERE trim(f.Opis) = trim(p.Opis) AND f.StatusID IS "
                           "NOT NULL) ORDER BY p.Opis")
                .arg(z));
        vec.Open();
        QStringList izostavljeni;
        for (vec.First(); !vec.Eof(); vec.Next()) {
            poruka += QStringLiteral("\r\n[") +
                      vec.FieldByName(QStringLiteral("Opis")).AsString().section('/', 0, 0) +
                      QStringLiteral("] F1 Račun je već uvezen u knjigu URA. ");
            izostavljeni << rtl::QuotedStr(bezZagrada(vec.FieldByName(QStringLiteral("ID")).AsString())) +
                                QStringLiteral("::uuid");
        }
        const QString bez = izostavljeni.isEmpty()
                                ? QStringLiteral("true")
                                : QStringLiteral("z.ID NOT IN (") + izostavljeni.join(", ") + ")";
        const QString dok = U(p_.dokument);
        // Numbers: the voucher kind's counter of each year, locked in year order, continues after
        // the highest number in use and the numbers other workstations hold.
        const QString kljuc = QStringLiteral("'financijskozaglavlja.broj|") + bezZagrada(ro_) +
                              QLatin1Char('|') + bezZagrada(p_.dokument) + QStringLiteral("||' || g");
        veza_.Execute(
            QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(%1, 0)) FROM (SELECT DISTINCT "
                           "year(z.Datum) AS g FROM %2 z WHERE %3 ORDER BY 1) y")
                .arg(kljuc, z, bez));
        veza_.Execute(
            QStringLiteral(
                "UPDATE %1 t SET Broj = n.Broj FROM (SELECT z.ID, GREATEST((SELECT ISNULL(MAX(f.Broj), 0) "
                "FROM "
                "FinancijskoZaglavlja f WHERE f.RadnaOrganizacijaID = %2 AND f.DokumentKnjizenjaID = %3 AND "
                "year(f.Datum) = y.g), (SELECT ISNULL(MAX(r.Broj), 0) FROM FunkcijeRezervacijeBrojeva r "
                "WHERE "
                "r.Kljuc = %4 AND r.Pid <> pg_backend_pid())) + row_number() OVER (PARTITION BY y.g ORDER BY "
                "z.Broj, "
                "z.ID) AS Broj FROM %1 z CROSS JOIN LATERAL (SELECT year(z.Datum) AS g) y WHERE %5) n WHERE "
                "n.ID = "
                "t.ID")
                .arg(z, U(ro_), dok, kljuc, bez));
        upisano = framework::Izvrsi(
            veza_,
            QStringLiteral("INSERT INTO FinancijskoZaglavlja (ID, DokumentKnjizenjaID, RadnaOrganizacijaID, "
                           "Broj, Datum, Opis, StatusID) SELECT z.ID, z.DokumentKnjizenjaID, "
                           "z.RadnaOrganizacijaID, z.Broj, z.Datum, z.Opis, z.StatusID FROM %1 z WHERE %2 "
                           "ORDER BY z.Broj")
                .arg(z, bez));
        veza_.Execute(QStringLiteral(
                          "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
                          "PoslovniPartnerID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) "
                          "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.KontoID, s.PoslovniPartnerID, s.Opis, "
                          "s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren FROM %1 s JOIN %2 z ON "
                          "z.ID = s.ZaglavljeID WHERE %3 ORDER BY s.ZaglavljeID, s.RedniBroj")
                          .arg(s, z, bez));
        veza_.Execute(
            QStringLiteral(
                "INSERT INTO FinancijskoURA (ID, StavkaID, KnjigaID, DatumValute, DatumDokumenta, "
                "DatumIsporuke, BrojUlaznogRacuna, Osnovica25, Pretporez25MSO, Osnovica13, Pretporez13MSO, "
                "Osnovica5, Pretporez5MSO, UkupniIznos, Neoporezivo) SELECT u.ID, u.StavkaID, u.KnjigaID, "
                "u.DatumValute, u.DatumDokumenta, u.DatumIsporuke, u.BrojUlaznogRacuna, u.Osnovica25, "
                "u.Pretporez25MSO, u.Osnovica13, u.Pretporez13MSO, u.Osnovica5, u.Pretporez5MSO, "
                "u.UkupniIznos, u.Neoporezivo FROM %1 u JOIN %2 s ON s.ID = u.StavkaID JOIN %3 z ON z.ID "
                "= s.ZaglavljeID WHERE %4")
                .arg(u, s, z, bez));
    });
    return upisano;
}

} // namespace einvoice::eizvjestavanje
