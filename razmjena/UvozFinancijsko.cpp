#include "razmjena/UvozFinancijsko.h"

#include "razmjena/IzvozFinancijsko.h"
#include "razmjena/PaketPodataka.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace razmjena {

namespace {

// A voucher or item added here carries its audit stamps as the ledger's trigger would write them
// (this transaction's time, the session's login), so the trigger has nothing to mend in any row.
const QString kPecatiUvoza = QStringLiteral("InsertTime, UpdateTime, InsertUser, UpdateUser");
const QString kPecatiUvozaVrijednosti =
    QStringLiteral("now()::timestamp, now()::timestamp, session_user::citext, session_user::citext");

const QStringList kIRA = {"KnjigaID",
                          "DatumDokumenta",
                          "DatumValute",
                          "UkupanIznos",
                          "NePodlijezeOporezivanju",
                          "OslobodjenoIzvoz",
                          "OslobodjenoTuzemstvo",
                          "OslobodjenoOstalo",
                          "VrijednostIsporuke0",
                          "Osnovica10",
                          "Porez10",
                          "Osnovica22",
                          "Porez22",
                          "Osnovica23",
                          "Porez23",
                          "PorezNaPotrosnju",
                          "Osnovica25",
                          "Porez25",
                          "Osnovica5",
                          "Porez5",
                          "TuzemniPrijenosPorezneObveze",
                          "IsporukaDobaraUDrugimClanicamaEU",
                          "IsporukaDobaraUnutarEU",
                          "ObavljeneUslugeUnutarEU",
                          "ObavljeneUslugeOsobamaIzvanHR",
                          "SastavljanjeDobaraUDrugojClaniciEU",
                          "IsporukeNPSuEU",
                          "Osnovica5_Usluge",
                          "Osnovica10_Usluge",
                          "Osnovica25_Usluge",
                          "Porez5_Usluge",
                          "Porez10_Usluge",
                          "Porez25_Usluge",
                          "Osnovica13",
                          "Porez13",
                          "BrojIzlaznogRacuna"};
const QStringList kURA = {"KnjigaID",
                          "DatumDokumenta",
                          "DatumValute",
                          "Osnovica0",
                          "Osnovica10",
                          "Osnovica22",
                          "Osnovica23",
                          "UkupniIznos",
                          "Pretporez10MSO",
                          "Pretporez10NMSO",
                          "Pretporez22MSO",
                          "Pretporez22NMSO",
                          "Pretporez23MSO",
                          "Pretporez23NMSO",
                          "Neoporezivo",
                          "Osnovica25",
                          "Pretporez25MSO",
                          "Pretporez25NMSO",
                          "Osnovica5",
                          "Pretporez5MSO",
                          "Pretporez5NMSO",
                          "Osnovica5_Usluge",
                          "Osnovica10_Usluge",
                          "Osnovica25_Usluge",
                          "Pretporez5MSO_Usluge",
                          "Pretporez10MSO_Usluge",
                          "Pretporez25MSO_Usluge",
                          "Pretporez5NMSO_Usluge",
                          "Pretporez10NMSO_Usluge",
                          "Pretporez25NMSO_Usluge",
                          "Osnovica13",
                          "Pretporez13MSO",
                          "Pretporez13NMSO",
                          "BrojUlaznogRacuna"};

// The tables the import writes; the package's other tables are read and passed over.
const QStringList kPisane = {"Poste",
                             "FinancijskoDokumentiKnjizenja",
                             "PorezneKnjige",
                             "KontniPlan",
                             "PoslovniPartneri",
                             "MjestaTroska",
                             "FinancijskoZaglavlja",
                             "FinancijskoStavke",
                             "FinancijskoIRA",
                             "FinancijskoURA",
                             "FinancijskoVeze"};

QString t(const QString& tablica) {
    return QStringLiteral("pg_temp.uvoz_") + tablica;
}

// The lookups by natural key: the first row of this database in key order.
QString ro(const QString& u) {
    return "(SELECT x.ID FROM RadneOrganizacije x WHERE x.PorezniBroj = " + u +
           ".PorezniBroj ORDER BY x.ID LIMIT 1)";
}
QString dk(const QString& naziv) {
    return "(SELECT x.ID FROM FinancijskoDokumentiKnjizenja x WHERE x.Naziv = " + naziv +
           " ORDER BY x.ID LIMIT 1)";
}
// The voucher of a package row with the entity's tax number, document name, year and number.
QString zaglavlje(const QString& porezni, const QString& naziv, const QString& godina, const QString& broj) {
    return "(SELECT z.ID FROM FinancijskoZaglavlja z WHERE z.RadnaOrganizacijaID = (SELECT x.ID FROM "
           "RadneOrganizacije x WHERE x.PorezniBroj = " +
           porezni + " ORDER BY x.ID LIMIT 1) AND z.DokumentKnjizenjaID = " + dk(naziv) +
           " AND z.Godina = " + godina + "::integer AND z.Broj = " + broj +
           "::integer ORDER BY z.ID LIMIT 1)";
}
// The voucher of every distinct key (PorezniBroj, Naziv, Godina, Broj) of the rows of `izvor`, the
// one zaglavlje() finds, by joins: one pass however many vouchers the package and the database hold.
QString zaglavljaKljuceva(const QString& izvor) {
    return "SELECT DISTINCT ON (k.PorezniBroj, k.Naziv, k.Godina, k.Broj) k.PorezniBroj, k.Naziv, k.Godina, "
           "k.Broj, z.ID AS Z FROM (SELECT DISTINCT PorezniBroj, Naziv, Godina, Broj FROM " +
           izvor +
           ") k LEFT JOIN (SELECT DISTINCT ON (x.PorezniBroj) x.PorezniBroj, x.ID FROM RadneOrganizacije x "
           "ORDER BY x.PorezniBroj, x.ID) r ON r.PorezniBroj = k.PorezniBroj LEFT JOIN (SELECT DISTINCT ON "
           "(x.Naziv) x.Naziv, x.ID FROM FinancijskoDokumentiKnjizenja x ORDER BY x.Naziv, x.ID) d ON "
           "d.Naziv "
           "= k.Naziv LEFT JOIN FinancijskoZaglavlja z ON z.RadnaOrganizacijaID = r.ID AND "
           "z.DokumentKnjizenjaID = d.ID AND z.Godina = k.Godina::integer AND z.Broj = k.Broj::integer ORDER "
           "BY k.PorezniBroj, k.Naziv, k.Godina, k.Broj, z.ID";
}
QString stavka(const QString& porezni, const QString& naziv, const QString& godina, const QString& broj,
               const QString& redni) {
    return "(SELECT s.ID FROM FinancijskoStavke s WHERE s.ZaglavljeID = " +
           zaglavlje(porezni, naziv, godina, broj) + " AND s.RedniBroj = " + redni +
           "::integer ORDER BY s.ID LIMIT 1)";
}

// The type a staged column must read as; empty for text.
QString tipKolone(const QString& kolona) {
    static const QStringList cijeli = {"Godina",      "Broj",     "RedniBroj", "S1Godina",   "S1Broj",
                                       "S1RedniBroj", "S2Godina", "S2Broj",    "S2RedniBroj"};
    if (cijeli.contains(kolona))
        return QStringLiteral("integer");
    if (kolona.startsWith(QLatin1String("Datum")))
        return QStringLiteral("timestamp");
    static const QStringList tekst = {"PorezniBroj",
                                      "Naziv",
                                      "Konto",
                                      "PPPorezniBroj",
                                      "Oznaka",
                                      "Opis",
                                      "UpdateServer",
                                      "PorezneKnjigeNaziv",
                                      "S1Naziv",
                                      "S2Naziv",
                                      "Naziv1",
                                      "Naziv2",
                                      "Adresa",
                                      "Mjesto",
                                      "Telefon",
                                      "Telefax",
                                      "BrojIzlaznogRacuna",
                                      "BrojUlaznogRacuna"};
    if (tekst.contains(kolona))
        return {};
    return QStringLiteral("numeric(19,4)");
}

} // namespace

UvozFinancijskoPodataka::UvozFinancijskoPodataka(ado::TADOConnection& conn,
                                                 const OpcijeUvozaFinancijsko& opcije)
    : conn_(conn), o_(opcije) {}

UvozFinancijskoPodataka::~UvozFinancijskoPodataka() = default;

QStringList UvozFinancijskoPodataka::kolone(const QString& tablica) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT column_name::text AS k FROM information_schema.columns WHERE table_schema "
                       "= current_schema() AND table_name = lower(:t)"));
    q.Parameters.ParamByName("t").SetValue(tablica);
    q.Open();
    QStringList k;
    for (; !q.Eof(); q.Next())
        k << q.Fields(0).AsString().toLower();
    return k;
}

int UvozFinancijskoPodataka::stage(const QString& tablica, const QStringList& kolone,
                                   const QStringList& obvezne, bool tipoviUProvjeri) {
    ado::TADOQuery& q = *datoteke_.at(tablica);
    QStringList imena;
    for (const QString& k : kolone) {
        ado::TField* f = q.FindField(k);
        if (!f && obvezne.contains(k, Qt::CaseInsensitive))
            throw EPaket(QString::fromUtf8("Tablici ") + tablica +
                         QString::fromUtf8(" paketa nedostaje kolona ") + k +
                         QString::fromUtf8("; paket se ne može uvesti."));
        imena << k;
    }
    QStringList definicije;
    for (const QString& k : imena)
        definicije << k + " text";
    // Every staged row carries the ID its row gets when it is added here; the IDs ascend in the
    // package's order, so that the rows land at the end of their primary-key index. Each is a
    // version-7 key of the staging's millisecond on the server's clock, then the staging's random
    // 40 bits and the row's number in it: one addition per row where a key made whole for every row
    // costs more than the copy itself.
    const QString vrijeme =
        conn_
            .ExecuteScalar(QStringLiteral(
                "SELECT lpad(to_hex(floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint), 12, '0')"))
            .toString();
    const quint64 nasumicno = QRandomGenerator::system()->generate64() & ((quint64(1) << 40) - 1);
    const qint64 osnova = qint64((quint64(1) << 63) | (nasumicno << 22));
    definicije << "novi uuid NOT NULL DEFAULT (" + rtl::QuotedStr(vrijeme + "7000") + " || to_hex(" +
                      QString::number(osnova) + "::bigint + nextval('pg_temp.uvoz_" + tablica +
                      "_red')))::uuid";
    conn_.Execute("DROP TABLE IF EXISTS " + t(tablica));
    conn_.Execute("DROP SEQUENCE IF EXISTS pg_temp.uvoz_" + tablica + "_red");
    conn_.Execute("CREATE TEMP SEQUENCE uvoz_" + tablica + "_red");
    conn_.Execute("CREATE TEMP TABLE uvoz_" + tablica + " (" + definicije.join(", ") + ")");
    try {
        q.CopyInto(conn_, "COPY " + t(tablica) + " (" + imena.join(", ") + ") FROM STDIN", imena);
    } catch (const ado::EDatabaseError& e) {
        throw EPaket(QString::fromUtf8("Uvoz tablice ") + tablica + QString::fromUtf8(" nije uspio:\r\n") +
                     e.message());
    }
    const int n = q.RecordCount();
    conn_.Execute("ANALYZE " + t(tablica));
    // The rows that name a business entity must name the current one: a voucher, item, VAT-book
    // row, matching or cost centre of another entity of this database is never written.
    if (tablica != QLatin1String("PoslovniPartneri") && imena.contains(QStringLiteral("PorezniBroj"))) {
        const QVariant tudi =
            conn_.ExecuteScalar("SELECT COALESCE(PorezniBroj, '') FROM " + t(tablica) +
                                " WHERE PorezniBroj IS DISTINCT FROM " + rtl::QuotedStr(oib_) + " LIMIT 1");
        if (tudi.isValid())
            throw EPaket(QString::fromUtf8("Tablica ") + tablica +
                         QString::fromUtf8(" paketa sadrži retke drugog poslovnog subjekta (OIB ") +
                         tudi.toString() + QString::fromUtf8(") i ne može se uvesti."));
    }
    // Every value must stand as its column's type, also in rows that will be passed over: one
    // pass over the table (or the pass of the checks that read every value as its type anyway),
    // and only when it fails one per column to name the first that does.
    if (tipoviUProvjeri)
        return n;
    QStringList provjere;
    for (const QString& k : imena)
        if (!tipKolone(k).isEmpty())
            provjere << "count(" + k + "::" + tipKolone(k) + ")";
    if (provjere.isEmpty())
        return n;
    try {
        conn_.ExecuteScalar("SELECT " + provjere.join(", ") + " FROM " + t(tablica));
        return n;
    } catch (const ado::EDatabaseError&) {
    }
    imenujLosuKolonu(tablica, imena);
    return n;
}

void UvozFinancijskoPodataka::imenujLosuKolonu(const QString& tablica, const QStringList& imena) {
    for (const QString& k : imena) {
        const QString tip = tipKolone(k);
        if (tip.isEmpty())
            continue;
        try {
            conn_.ExecuteScalar("SELECT count(" + k + "::" + tip + ") FROM " + t(tablica));
        } catch (const ado::EDatabaseError& e) {
            throw EPaket(QString::fromUtf8("Tablica ") + tablica +
                         QString::fromUtf8(" paketa ima neispravnu "
                                           "vrijednost u koloni ") +
                         k + ":\r\n" + e.message());
        }
    }
}

void UvozFinancijskoPodataka::izvrsi(const QString& tablica, const QString& sql, int* broj) {
    try {
        const QVariant r = conn_.ExecuteScalar(sql);
        if (broj)
            *broj += r.toInt();
    } catch (const ado::EDatabaseError& e) {
        throw EPaket(QString::fromUtf8("Uvoz tablice ") + tablica + QString::fromUtf8(" nije uspio:\r\n") +
                     e.message());
    }
}

void UvozFinancijskoPodataka::provjeriJedinstveno(const QString& tablica, const QString& kljuc,
                                                  const QString& sto) {
    const QVariant dvaput = conn_.ExecuteScalar("SELECT " + kljuc + " FROM " + t(tablica) + " GROUP BY " +
                                                kljuc.section(" AS ", 0, 0) + " HAVING count(*) > 1 LIMIT 1");
    if (dvaput.isValid())
        throw EPaket(QString::fromUtf8("Paket sadrži dvaput ") + sto + " (" + dvaput.toString() +
                     QString::fromUtf8(") i ne može se uvesti."));
}

QString UvozFinancijskoPodataka::provjeriTemeljnice() {
    const QString st = t(QStringLiteral("FinancijskoStavke"));
    // Each of the package's vouchers balances, debits equal to credits: as its items bring it, and
    // as it will stand here, over the items it already has here and those the package adds (an item
    // of a number it has is passed over), for every voucher the package adds an item to. One pass
    // over the items sums each voucher both ways and marks an open amount outside its item's
    // amount, reading every value of the items as its type (an item without a number is passed
    // over; one whose key has a gap stands in no voucher, but its amounts are checked too); only the
    // vouchers that exist here have the package's items looked up among their own and their items
    // here summed.
    const QString kljuc = QStringLiteral("PorezniBroj, Naziv, Godina, Broj");
    const QString izvan =
        "NOT coalesce(u.do_, u.d_, 0) BETWEEN least(0, coalesce(u.d_, 0)) AND greatest(0, coalesce(u.d_, 0)) "
        "OR NOT coalesce(u.po_, u.p_, 0) BETWEEN least(0, coalesce(u.p_, 0)) AND greatest(0, coalesce(u.p_, "
        "0))";
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.CommandTimeout = VrijemeUpita(conn_);
    q.SQL.SetText(
        "WITH k AS (" + zaglavljaKljuceva("(SELECT * FROM " + st + " WHERE RedniBroj <> '') i") +
        "), paket AS (SELECT " + kljuc +
        ", sum(coalesce(u.d_, 0)) FILTER (WHERE u.ima) AS d, sum(coalesce(u.p_, 0)) FILTER (WHERE u.ima) AS "
        "p, bool_or(u.ima) AS ima, count(u.g_) + count(u.b_) + count(u.rb_) AS brojeni, bool_or(" +
        izvan +
        ") FILTER (WHERE u.ima) AS izvan, bool_or(coalesce(u.do_, u.d_) IS DISTINCT FROM u.d_ OR "
        "coalesce(u.po_, u.p_) IS DISTINCT FROM u.p_) AS razliciti FROM (SELECT u.PorezniBroj, u.Naziv, "
        "u.Godina, u.Broj, "
        "u.Godina::integer AS g_, u.Broj::integer AS b_, u.RedniBroj::integer AS rb_, "
        "u.Dugovni::numeric(19,4) AS d_, u.Potrazni::numeric(19,4) AS p_, u.DugovniOtvoren::numeric(19,4) "
        "AS do_, u.PotrazniOtvoren::numeric(19,4) AS po_, u.RedniBroj <> '' AS ima FROM " +
        st + " u) u GROUP BY " + kljuc +
        // The items the package adds to a voucher that stands here: those of a number it has not.
        "), dodane AS (SELECT " + kljuc +
        ", sum(coalesce(u.Dugovni::numeric(19,4), 0)) AS d, sum(coalesce(u.Potrazni::numeric(19,4), 0)) AS p "
        "FROM " +
        st + " u JOIN k USING (" + kljuc +
        ") WHERE k.Z IS NOT NULL AND u.RedniBroj <> '' AND NOT EXISTS (SELECT 1 FROM FinancijskoStavke s "
        "WHERE s.ZaglavljeID = k.Z AND s.RedniBroj = u.RedniBroj::integer) GROUP BY " +
        kljuc +
        "), ovdje AS (SELECT k.PorezniBroj, k.Naziv, k.Godina, k.Broj, sum(coalesce(s.Dugovni, 0)) AS d, "
        "sum(coalesce(s.Potrazni, 0)) AS p FROM k JOIN FinancijskoStavke s ON s.ZaglavljeID = k.Z GROUP BY "
        "k.PorezniBroj, k.Naziv, k.Godina, k.Broj), x AS (SELECT " +
        kljuc + ", d, p FROM paket WHERE d <> p UNION ALL SELECT " + kljuc +
        ", d, p FROM (SELECT a.PorezniBroj, a.Naziv, a.Godina, a.Broj, CASE WHEN k.Z IS NULL THEN a.d ELSE "
        "e.d END + coalesce(o.d, 0) AS d, CASE WHEN k.Z IS NULL THEN a.p ELSE e.p END + coalesce(o.p, 0) AS "
        "p "
        "FROM paket a JOIN k USING (" +
        kljuc + ") LEFT JOIN dodane e USING (" + kljuc + ") LEFT JOIN ovdje o USING (" + kljuc +
        ") WHERE CASE WHEN k.Z IS NULL THEN a.ima ELSE e.d IS NOT NULL END) y WHERE d <> p) "
        "SELECT (SELECT Naziv || ' ' || Broj || '/' || Godina || ' (duguje ' || "
        "translate(to_char(d, 'FM999,999,999,990.00'), ',.', '.,') "
        "|| ', potražuje ' || translate(to_char(p, 'FM999,999,999,990.00'), ',.', '.,') "
        "|| ')' FROM x WHERE Naziv IS NOT NULL AND Broj IS NOT NULL AND Godina IS NOT NULL ORDER BY "
        "Godina::integer, Naziv, Broj::integer LIMIT 1) AS neuravnotezena, (SELECT bool_or(izvan) FROM "
        "paket) AS izvan, (SELECT sum(brojeni) FROM paket) AS brojeni, (SELECT coalesce(bool_or(razliciti), "
        "false) FROM paket) AS razliciti");
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        imenujLosuKolonu(
            QStringLiteral("FinancijskoStavke"),
            {"Godina", "Broj", "RedniBroj", "Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"});
        throw EPaket(QString::fromUtf8("Uvoz tablice FinancijskoStavke nije uspio:\r\n") + e.message());
    }
    otvoreniRazliciti_ = q.Fields(3).AsBoolean();
    if (!q.Fields(0).IsNull())
        return QString::fromUtf8("Temeljnica ") + q.Fields(0).AsString() +
               QString::fromUtf8(" u paketu nije u ravnoteži i paket se ne može uvesti.");
    if (!q.Fields(1).AsBoolean())
        return {};
    // The first item, in the vouchers' order, whose open amounts lie outside its amounts, as the
    // ledger keeps them.
    const QVariant otvorena = conn_.ExecuteScalar(
        "SELECT u.Naziv || ' ' || u.Broj || '/' || u.Godina || ', stavka ' || u.RedniBroj FROM (SELECT "
        "Naziv, Broj, Godina, RedniBroj, Dugovni::numeric(19,4) AS d_, Potrazni::numeric(19,4) AS p_, "
        "DugovniOtvoren::numeric(19,4) AS do_, PotrazniOtvoren::numeric(19,4) AS po_ FROM " +
        st + " WHERE RedniBroj <> '') u WHERE " + izvan +
        " ORDER BY u.Godina::integer, u.Naziv, u.Broj::integer, u.RedniBroj::integer LIMIT 1");
    if (otvorena.isValid())
        return QString::fromUtf8("Temeljnica ") + otvorena.toString() +
               QString::fromUtf8(
                   ": otvoreni iznos stavke izlazi iz njezina iznosa i paket se ne može uvesti.");
    return {};
}

// The package unpacked and checked: its entity, its tables and their order, every file readable.
QStringList UvozFinancijskoPodataka::otvoriPaket() {
    format_ = RijecFormata(o_.xml);
    if (o_.mapa.isEmpty() || !QFileInfo(o_.mapa).isDir())
        throw EPaket(QString::fromUtf8("Niste izabrali lokalnu mapu za uvoz podataka."));
    mapa_ = QDir(o_.mapa).absolutePath() + '/';
    if (QFileInfo(o_.zip).absolutePath() + '/' == mapa_)
        throw EPaket(
            QString::fromUtf8("Lokalna mapa za raspakiranje podataka\r\nmora biti različita od mape u "
                              "kojoj se nalazi ZIP datoteka!"));
    const QString roKljuc = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    const QString oib =
        framework::Skalar(conn_, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " + roKljuc)
            .toString();
    oib_ = oib;
    if (oib.isEmpty() || !QFileInfo(o_.zip).fileName().contains(oib))
        throw EPaket(QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju."));
    const QStringList tablice = RaspakirajPaket(o_.zip, mapa_, format_);

    // The list must keep the package's order: every table known, each after the one before.
    const QStringList& red = TabliceFinancijskogPaketa();
    int prije = -1;
    for (const QString& x : tablice) {
        const int i = static_cast<int>(red.indexOf(x));
        if (i < 0)
            throw EPaket(QString::fromUtf8("Paket sadrži nepoznatu tablicu ") + x +
                         QString::fromUtf8(" i ne može se uvesti."));
        if (i <= prije)
            throw EPaket(
                QString::fromUtf8("Tablica ") + x +
                QString::fromUtf8(" nije na svom mjestu u popisu tablica paketa; paket se ne može uvesti."));
        prije = i;
    }
    for (const QString& x : {QStringLiteral("RadneOrganizacije"), QStringLiteral("FinancijskoZaglavlja"),
                             QStringLiteral("FinancijskoStavke")})
        if (!tablice.contains(x))
            throw EPaket(QString::fromUtf8("Paketu nedostaje tablica ") + x +
                         QString::fromUtf8("; paket se ne može uvesti."));
    // Every file must load, also of the tables passed over.
    datoteke_.clear();
    for (const QString& x : tablice) {
        ado::TADOQuery& q = *datoteke_.emplace(x, std::make_unique<ado::TADOQuery>()).first->second;
        try {
            q.LoadFromFile(mapa_ + x + '.' + format_);
        } catch (const std::exception& e) {
            throw EPaket("qUvoz.LoadFromFile: " + ado::messageOf(e));
        }
        if (x == QLatin1String("RadneOrganizacije")) {
            ado::TField* pb = q.FindField("PorezniBroj");
            if (q.RecordCount() != 1 || !pb || pb->AsString() != oib)
                throw EPaket(
                    QString::fromUtf8("Paket pripada drugom poslovnom subjektu i ne može se uvesti."));
        }
    }
    return tablice;
}

// The wanted columns that the target table has.
QStringList UvozFinancijskoPodataka::sCiljem(const QString& tablica, const QStringList& zeljene) const {
    const QStringList postoje = kolone(tablica);
    QStringList k;
    for (const QString& z : zeljene)
        if (postoje.contains(z.toLower()))
            k << z;
    return k;
}

// The post offices: a known number takes the package's name.
void UvozFinancijskoPodataka::uveziPoste(const QString& tablica, RezultatUvozaFinancijsko& r) {
    stage(tablica, {"Broj", "Naziv"}, {"Broj"});
    provjeriJedinstveno(tablica, "Broj", QString::fromUtf8("poštu"));
    izvrsi(tablica, "WITH x AS (UPDATE Poste p SET Naziv = u.Naziv FROM " + t(tablica) +
                        " u WHERE u.Broj <> '' AND p.Broj = u.Broj AND p.Naziv IS DISTINCT FROM u.Naziv "
                        "RETURNING 1) SELECT count(*) FROM x");
    izvrsi(tablica,
           "WITH x AS (INSERT INTO Poste (ID, Broj, Naziv) SELECT gen_random_uuid(), u.Broj, "
           "u.Naziv FROM " +
               t(tablica) +
               " u WHERE u.Broj <> '' AND NOT EXISTS (SELECT 1 FROM Poste p WHERE p.Broj = u.Broj) "
               "RETURNING 1) SELECT count(*) FROM x",
           &r.poste);
}

// The posting documents and the VAT books: a name not here is added.
void UvozFinancijskoPodataka::uveziNazive(const QString& tablica, RezultatUvozaFinancijsko& r) {
    stage(tablica, {"Naziv"}, {"Naziv"});
    provjeriJedinstveno(tablica, "Naziv", "naziv");
    izvrsi(tablica,
           "WITH x AS (INSERT INTO " + tablica + " (ID, Naziv) SELECT gen_random_uuid(), u.Naziv FROM " +
               t(tablica) + " u WHERE u.Naziv <> '' AND NOT EXISTS (SELECT 1 FROM " + tablica +
               " d WHERE d.Naziv = u.Naziv) RETURNING 1) SELECT count(*) FROM x",
           tablica == QLatin1String("PorezneKnjige") ? &r.knjige : &r.dokumenti);
}

// The chart of accounts: a known account takes the package's name.
void UvozFinancijskoPodataka::uveziKonta(const QString& tablica, RezultatUvozaFinancijsko& r) {
    stage(tablica, {"Konto", "Naziv"}, {"Konto"});
    provjeriJedinstveno(tablica, "Konto", "konto");
    izvrsi(tablica, "WITH x AS (UPDATE KontniPlan k SET Naziv = u.Naziv FROM " + t(tablica) +
                        " u WHERE u.Konto <> '' AND k.Konto = u.Konto AND k.Naziv IS DISTINCT FROM u.Naziv "
                        "RETURNING 1) SELECT count(*) FROM x");
    izvrsi(tablica,
           "WITH x AS (INSERT INTO KontniPlan (ID, Konto, Naziv) SELECT gen_random_uuid(), u.Konto, "
           "u.Naziv FROM " +
               t(tablica) +
               " u WHERE u.Konto <> '' AND NOT EXISTS (SELECT 1 FROM KontniPlan k WHERE k.Konto = "
               "u.Konto) RETURNING 1) SELECT count(*) FROM x",
           &r.konta);
}

void UvozFinancijskoPodataka::uveziPartnere(const QString& tablica, RezultatUvozaFinancijsko& r) {
    const QStringList k =
        sCiljem(tablica, {"Naziv1", "Naziv2", "PorezniBroj", "Adresa", "Mjesto", "Telefon", "Telefax"});
    stage(tablica, k, {"PorezniBroj", "Naziv1"});
    provjeriJedinstveno(tablica, "PorezniBroj", "poslovnog partnera");
    QStringList set, setBezNaziva;
    for (const QString& c : k)
        if (c != QLatin1String("Naziv1") && c != QLatin1String("Naziv2"))
            setBezNaziva << c + " = u." + c;
    // A partner found by tax number takes the package's address and telephones; one
    // found by both names takes the tax number too.
    izvrsi(tablica, "WITH x AS (UPDATE PoslovniPartneri p SET " + setBezNaziva.join(", ") + " FROM " +
                        t(tablica) +
                        " u WHERE u.PorezniBroj <> '' AND p.ID = (SELECT y.ID FROM PoslovniPartneri y "
                        "WHERE y.PorezniBroj = u.PorezniBroj ORDER BY y.ID LIMIT 1) RETURNING 1) SELECT "
                        "count(*) FROM x");
    izvrsi(tablica, "WITH x AS (UPDATE PoslovniPartneri p SET " + setBezNaziva.join(", ") + " FROM " +
                        t(tablica) +
                        " u WHERE u.PorezniBroj <> '' AND NOT EXISTS (SELECT 1 FROM PoslovniPartneri y "
                        "WHERE y.PorezniBroj = u.PorezniBroj) AND p.ID = (SELECT y.ID FROM "
                        "PoslovniPartneri y WHERE y.Naziv1 = u.Naziv1 AND y.Naziv2 IS NOT DISTINCT FROM "
                        "u.Naziv2 ORDER BY y.ID LIMIT 1) RETURNING 1) SELECT count(*) FROM x");
    QStringList uv;
    for (const QString& c : k)
        uv << "u." + c;
    izvrsi(tablica,
           "WITH x AS (INSERT INTO PoslovniPartneri (ID, " + k.join(", ") + ") SELECT gen_random_uuid(), " +
               uv.join(", ") + " FROM " + t(tablica) +
               " u WHERE u.PorezniBroj <> '' AND NOT EXISTS (SELECT 1 FROM PoslovniPartneri y WHERE "
               "y.PorezniBroj = u.PorezniBroj) RETURNING 1) SELECT count(*) FROM x",
           &r.partneri);
}

void UvozFinancijskoPodataka::uveziMjestaTroska(const QString& tablica, RezultatUvozaFinancijsko& r) {
    stage(tablica, {"PorezniBroj", "Oznaka", "Naziv"}, {"PorezniBroj", "Oznaka", "Naziv"});
    // A cost centre is its entity's code and name: a second name of one code is a second
    // cost centre, added beside the first (the items of that code keep the first); the same
    // code and name twice in the package is added once.
    izvrsi(tablica,
           "WITH x AS (INSERT INTO MjestaTroska (ID, RadnaOrganizacijaID, Naziv, Oznaka) SELECT "
           "DISTINCT ON (" +
               ro("u") + ", u.Oznaka, u.Naziv) gen_random_uuid(), " + ro("u") + ", u.Naziv, u.Oznaka FROM " +
               t(tablica) + " u WHERE u.Oznaka <> '' AND " + ro("u") +
               " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM MjestaTroska m WHERE "
               "m.RadnaOrganizacijaID = " +
               ro("u") +
               " AND m.Oznaka = u.Oznaka AND m.Naziv IS NOT DISTINCT FROM u.Naziv) RETURNING 1) "
               "SELECT "
               "count(*) FROM x",
           &r.mjestaTroska);
}

void UvozFinancijskoPodataka::uveziZaglavlja(const QString& tablica, RezultatUvozaFinancijsko& r) {
    const QString roKljuc = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    stage(tablica, {"PorezniBroj", "Naziv", "Godina", "Broj", "Datum", "Opis", "UpdateServer"},
          {"PorezniBroj", "Naziv", "Godina", "Broj", "Datum"});
    provjeriJedinstveno(tablica, "PorezniBroj || ' ' || Naziv || ' ' || Godina || '/' || Broj AS k",
                        "temeljnicu");
    // The voucher keeps the year of the package; one that exists is never changed.
    conn_.Execute("DROP TABLE IF EXISTS pg_temp.uvoz_zz");
    conn_.Execute("CREATE TEMP TABLE uvoz_zz AS " + zaglavljaKljuceva(t(tablica)));
    izvrsi(tablica,
           "WITH x AS (INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, "
           "DokumentKnjizenjaID, "
           "Datum, Godina, Broj, Opis, UpdateServer, " +
               kPecatiUvoza + ") SELECT u.novi, " + ro("u") + ", " + dk("u.Naziv") +
               ", u.Datum::timestamp, u.Godina::integer, u.Broj::integer, u.Opis, u.UpdateServer, " +
               kPecatiUvozaVrijednosti + " FROM " + t(tablica) + " u WHERE u.Broj <> '' AND " + ro("u") +
               " = " + roKljuc + " AND " + dk("u.Naziv") + " IS NOT NULL AND " +
               "NOT EXISTS (SELECT 1 FROM pg_temp.uvoz_zz m WHERE m.PorezniBroj = u.PorezniBroj AND "
               "m.Naziv = u.Naziv AND m.Godina = u.Godina AND m.Broj = u.Broj AND m.Z IS NOT NULL) "
               "RETURNING 1) SELECT count(*) FROM x",
           &r.zaglavlja);
}

void UvozFinancijskoPodataka::uveziStavke(const QString& tablica, RezultatUvozaFinancijsko& r) {
    const QString roKljuc = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    // Staged and checked before the loop. The keys are resolved once per distinct value, then
    // joined: a year of a million items costs one lookup per voucher, account, partner and cost
    // centre.
    const QString st = t(tablica);
    conn_.Execute("DROP TABLE IF EXISTS pg_temp.uvoz_mz, pg_temp.uvoz_mk, pg_temp.uvoz_mp, "
                  "pg_temp.uvoz_mm, pg_temp.uvoz_ms");
    conn_.Execute("CREATE TEMP TABLE uvoz_mz AS " +
                  zaglavljaKljuceva("(SELECT * FROM " + st + " WHERE RedniBroj <> '') i"));
    conn_.Execute("CREATE TEMP TABLE uvoz_mk AS SELECT DISTINCT ON (k.Konto) k.Konto, k.ID FROM "
                  "KontniPlan k "
                  "WHERE k.Konto IN (SELECT Konto FROM " +
                  st + ") ORDER BY k.Konto, k.ID");
    conn_.Execute("CREATE TEMP TABLE uvoz_mp AS SELECT DISTINCT ON (p.PorezniBroj) "
                  "p.PorezniBroj, p.ID FROM "
                  "PoslovniPartneri p WHERE p.PorezniBroj IN (SELECT PPPorezniBroj FROM " +
                  st + ") ORDER BY p.PorezniBroj, p.ID");
    conn_.Execute("CREATE TEMP TABLE uvoz_mm AS SELECT DISTINCT ON (m.Oznaka) m.Oznaka, m.ID "
                  "FROM MjestaTroska m "
                  "WHERE m.RadnaOrganizacijaID = " +
                  roKljuc + " AND m.Oznaka IN (SELECT Oznaka FROM " + st + ") ORDER BY m.Oznaka, m.ID");
    // The key tables are counted: one the planner takes for a thousand rows has the
    // year's items hashed against it instead, in batches spilled to disk.
    conn_.Execute("ANALYZE pg_temp.uvoz_mz, pg_temp.uvoz_mk, pg_temp.uvoz_mp, pg_temp.uvoz_mm");
    // The items the package's vouchers already have here, read through the vouchers: an
    // item is added only where its voucher has no item of its number, and only these
    // can stand in its way, not the whole ledger.
    conn_.Execute("CREATE TEMP TABLE uvoz_ms AS SELECT s.ZaglavljeID, s.RedniBroj FROM "
                  "FinancijskoStavke s WHERE s.ZaglavljeID IN (SELECT Z FROM pg_temp.uvoz_mz)");
    conn_.Execute("ANALYZE pg_temp.uvoz_ms");
    // Every item comes wholly open; the matchings that follow close it as at the source,
    // and the package's open amounts set it at the end.
    izvrsi(tablica,
           "WITH x AS (INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
           "PoslovniPartnerID, MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, "
           "PotrazniOtvoren, "
           "UpdateServer, " +
               kPecatiUvoza +
               ") SELECT u.novi, y.Z, u.RedniBroj::integer, mk.ID, mp.ID, "
               "mm.ID, u.Opis, "
               "u.Dugovni::numeric(19,4), u.Potrazni::numeric(19,4), u.Dugovni::numeric(19,4), "
               "u.Potrazni::numeric(19,4), u.UpdateServer, " +
               kPecatiUvozaVrijednosti + " FROM " + st +
               " u JOIN pg_temp.uvoz_mz y ON y.PorezniBroj = u.PorezniBroj AND y.Naziv = u.Naziv "
               "AND "
               "y.Godina = u.Godina AND y.Broj = u.Broj LEFT JOIN pg_temp.uvoz_mk mk ON mk.Konto "
               "= u.Konto "
               "LEFT JOIN pg_temp.uvoz_mp mp ON mp.PorezniBroj = u.PPPorezniBroj LEFT JOIN "
               "pg_temp.uvoz_mm "
               "mm ON mm.Oznaka = u.Oznaka WHERE u.RedniBroj <> '' AND y.Z IS NOT NULL AND NOT "
               "EXISTS "
               "(SELECT 1 FROM pg_temp.uvoz_ms s WHERE s.ZaglavljeID = y.Z AND s.RedniBroj = "
               "u.RedniBroj::integer) RETURNING 1) SELECT count(*) FROM x",
           &r.stavke);
}

// A VAT book's rows, each on the item it belongs to.
void UvozFinancijskoPodataka::uveziKnjiguPDV(const QString& tablica, RezultatUvozaFinancijsko& r) {
    QStringList k = sCiljem(tablica, tablica == QLatin1String("FinancijskoIRA") ? kIRA : kURA);
    k.removeAll("KnjigaID");
    QStringList st = {"PorezniBroj", "Naziv", "Godina", "Broj", "RedniBroj", "PorezneKnjigeNaziv"};
    const int redova = stage(tablica, st + k, {"PorezniBroj", "Naziv", "Godina", "Broj", "RedniBroj"});
    provjeriJedinstveno(tablica,
                        "PorezniBroj || ' ' || Naziv || ' ' || Godina || '/' || Broj || ' #' || "
                        "RedniBroj AS k",
                        QString::fromUtf8("redak knjige PDV-a"));
    // A book without rows in the package writes nothing: its statement is not run, as
    // the book's own checks after an insert would still read the year's items.
    if (redova == 0)
        return;
    const QStringList ciljne = kolone(tablica);
    QStringList izrazi;
    for (const QString& c : k) {
        const QString tip =
            conn_
                .ExecuteScalar("SELECT format_type(a.atttypid, a.atttypmod) FROM pg_attribute a WHERE "
                               "a.attrelid = to_regclass(" +
                               rtl::QuotedStr(tablica) + ") AND a.attname = lower(" + rtl::QuotedStr(c) + ")")
                .toString();
        izrazi << "u." + c + "::" + (tip.isEmpty() ? QStringLiteral("text") : tip);
    }
    const QString stavkaU = stavka("u.PorezniBroj", "u.Naziv", "u.Godina", "u.Broj", "u.RedniBroj");
    izvrsi(tablica,
           "WITH x AS (INSERT INTO " + tablica + " (ID, StavkaID, KnjigaID" +
               (k.isEmpty() ? QString() : ", " + k.join(", ")) +
               ") SELECT NoviUzlazniID(), y.S, "
               "(SELECT b.ID FROM PorezneKnjige b WHERE b.Naziv = u.PorezneKnjigeNaziv ORDER BY "
               "b.ID "
               "LIMIT 1)" +
               (izrazi.isEmpty() ? QString() : ", " + izrazi.join(", ")) + " FROM " + t(tablica) +
               " u CROSS JOIN LATERAL (SELECT " + stavkaU +
               " AS S) y WHERE y.S IS NOT NULL AND NOT EXISTS "
               "(SELECT 1 FROM " +
               tablica + " i WHERE i.StavkaID = y.S) RETURNING 1) SELECT count(*) FROM x",
           tablica == QLatin1String("FinancijskoIRA") ? &r.ira : &r.ura);
}

void UvozFinancijskoPodataka::uveziVeze(const QString& tablica, RezultatUvozaFinancijsko& r) {
    stage(tablica,
          {"PorezniBroj", "S1Naziv", "S1Godina", "S1Broj", "S1RedniBroj", "S2Naziv", "S2Godina", "S2Broj",
           "S2RedniBroj", "Iznos1", "Iznos2"},
          {"PorezniBroj", "S1Naziv", "S1Godina", "S1Broj", "S1RedniBroj", "S2Naziv", "S2Godina", "S2Broj",
           "S2RedniBroj", "Iznos1", "Iznos2"});
    // The matching routine closes both items as the source did; a pair already
    // matched here is not matched again. The pairs are resolved first and kept, as the
    // items they close are the ones whose open amounts the end may have to set again.
    conn_.Execute("DROP TABLE IF EXISTS pg_temp.uvoz_zv");
    izvrsi(tablica, "CREATE TEMP TABLE uvoz_zv AS SELECT y.S1, y.S2, u.Iznos1::numeric(19,4) AS Iznos1, "
                    "u.Iznos2::numeric(19,4) AS Iznos2 FROM " +
                        t(tablica) + " u CROSS JOIN LATERAL (SELECT " +
                        stavka("u.PorezniBroj", "u.S1Naziv", "u.S1Godina", "u.S1Broj", "u.S1RedniBroj") +
                        " AS S1, " +
                        stavka("u.PorezniBroj", "u.S2Naziv", "u.S2Godina", "u.S2Broj", "u.S2RedniBroj") +
                        " AS S2) y WHERE y.S1 IS NOT NULL AND y.S2 IS NOT NULL AND NOT EXISTS (SELECT 1 "
                        "FROM FinancijskoVeze v WHERE v.Stavka1ID = y.S1 AND v.Stavka2ID = y.S2)");
    izvrsi(tablica, "SELECT count(sp_Zatvori_Stavku(S1, S2, Iznos1, Iznos2)) FROM pg_temp.uvoz_zv", &r.veze);
}

void UvozFinancijskoPodataka::postaviOtvorene(const QStringList& tablice, bool zatvaranja) {
    // An added item ends open as at the source, also when it was matched there with an item
    // that did not travel (of another period): the package's open amounts, within the item's
    // amount (the table's check).
    // An added item was written wholly open, so only two kinds can differ now: the rows whose
    // package open amounts are not their amounts, and the items this import's matchings closed.
    // Only those staged rows meet the ledger's items.
    if (tablice.contains(QStringLiteral("FinancijskoStavke"))) {
        // The checks found every staged item's open amounts equal to its amounts: only the items a
        // matching closed can differ, and without a matching there is nothing to set.
        if (!otvoreniRazliciti_ &&
            (!zatvaranja ||
             conn_.ExecuteScalar("SELECT count(*) FROM (SELECT 1 FROM pg_temp.uvoz_zv LIMIT 1) x").toInt() ==
                 0))
            return;
        const QString razlicite =
            "SELECT * FROM " + t("FinancijskoStavke") +
            " WHERE COALESCE(DugovniOtvoren::numeric(19,4), Dugovni::numeric(19,4)) IS DISTINCT FROM "
            "Dugovni::numeric(19,4) OR COALESCE(PotrazniOtvoren::numeric(19,4), Potrazni::numeric(19,4)) "
            "IS DISTINCT FROM Potrazni::numeric(19,4)" +
            (zatvaranja ? QStringLiteral(" OR novi IN (SELECT S1 FROM pg_temp.uvoz_zv UNION SELECT S2 FROM "
                                         "pg_temp.uvoz_zv)")
                        : QString());
        izvrsi("FinancijskoStavke",
               "WITH x AS (UPDATE FinancijskoStavke s SET DugovniOtvoren = "
               "COALESCE(u.DugovniOtvoren::numeric(19,4), s.DugovniOtvoren), PotrazniOtvoren = "
               "COALESCE(u.PotrazniOtvoren::numeric(19,4), s.PotrazniOtvoren) FROM (" +
                   razlicite +
                   ") u WHERE s.ID = u.novi AND (s.DugovniOtvoren IS DISTINCT FROM "
                   "COALESCE(u.DugovniOtvoren::numeric(19,4), s.DugovniOtvoren) OR s.PotrazniOtvoren IS "
                   "DISTINCT FROM COALESCE(u.PotrazniOtvoren::numeric(19,4), s.PotrazniOtvoren)) "
                   "RETURNING 1) SELECT count(*) FROM x");
    }
}

RezultatUvozaFinancijsko UvozFinancijskoPodataka::Uvezi() {
    const VrijemeUpitaPaketa vrijeme(conn_);
    const QStringList tablice = otvoriPaket();

    RezultatUvozaFinancijsko r;
    bool zatvaranja = false;
    const auto labela = [&](const QString& s) {
        if (Labela)
            Labela(s);
    };
    try {
        conn_.BeginTrans();
        // The items are staged and checked before anything is written: a voucher that does not
        // balance, or an item whose open amount lies outside its amount, refuses the whole package.
        stage("FinancijskoStavke",
              {"PorezniBroj", "Naziv", "Godina", "Broj", "RedniBroj", "Konto", "PPPorezniBroj", "Oznaka",
               "Opis", "Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren", "UpdateServer"},
              {"PorezniBroj", "Naziv", "Godina", "Broj", "RedniBroj", "Dugovni", "Potrazni"}, true);
        const QString neuravnotezena = provjeriTemeljnice();
        provjeriJedinstveno("FinancijskoStavke",
                            "PorezniBroj || ' ' || Naziv || ' ' || Godina || '/' || Broj || ' #' || "
                            "RedniBroj AS k",
                            "stavku");
        if (!neuravnotezena.isEmpty())
            throw EPaket(neuravnotezena);
        for (const QString& tablica : tablice) {
            if (!kPisane.contains(tablica))
                continue;
            labela(QString::fromUtf8("Uvoz tablice ") + tablica + "...");
            if (tablica == QLatin1String("Poste"))
                uveziPoste(tablica, r);
            else if (tablica == QLatin1String("FinancijskoDokumentiKnjizenja") ||
                     tablica == QLatin1String("PorezneKnjige"))
                uveziNazive(tablica, r);
            else if (tablica == QLatin1String("KontniPlan"))
                uveziKonta(tablica, r);
            else if (tablica == QLatin1String("PoslovniPartneri"))
                uveziPartnere(tablica, r);
            else if (tablica == QLatin1String("MjestaTroska"))
                uveziMjestaTroska(tablica, r);
            else if (tablica == QLatin1String("FinancijskoZaglavlja"))
                uveziZaglavlja(tablica, r);
            else if (tablica == QLatin1String("FinancijskoStavke"))
                uveziStavke(tablica, r);
            else if (tablica == QLatin1String("FinancijskoIRA") || tablica == QLatin1String("FinancijskoURA"))
                uveziKnjiguPDV(tablica, r);
            else if (tablica == QLatin1String("FinancijskoVeze")) {
                uveziVeze(tablica, r);
                zatvaranja = true;
            }
        }
        postaviOtvorene(tablice, zatvaranja);
        conn_.CommitTrans();
    } catch (const std::exception& e) {
        datoteke_.clear();
        PrekiniUvoz(conn_, e);
    }
    datoteke_.clear();
    return r;
}

} // namespace razmjena
