/*
 * Exports the invoices of one entity, with the code lists, partners and goods they refer to, as a
 * ZIP package, and imports such a package into another database. The export derives one query per
 * table from a single header condition, checks the key columns, saves the results and packs them.
 * The import stages the files as text tables, finds or adds rows by natural keys instead of the
 * package's IDs, then writes headers and after them lines. TabliceProdajnogPaketa holds the table
 * order that both sides keep. The import's database work runs in one transaction, so a failure
 * takes nothing over.
 */
#include "razmjena/RazmjenaFakturiranja.h"

#include "razmjena/PaketPodataka.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFileInfo>

namespace razmjena {

namespace {

// With a column, the answer comes from information_schema.columns, which lists just the columns
// the current user has some right on; a column without rights therefore counts as absent. The
// names are lowered because PostgreSQL stores unquoted names in lower case: PostaID is kept as
// "postaid".
bool postoji(ado::TADOConnection& c, const QString& tablica, const QString& kolona = {}) {
    if (kolona.isEmpty())
        return framework::Skalar(c, QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"), {{"t", tablica}})
            .toBool();
    return framework::Skalar(c,
                             QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = "
                                            "current_schema() AND table_name = lower(:t) AND column_name = "
                                            "lower(:k)"),
                             {{"t", tablica}, {"k", kolona}})
        .isValid();
}

// The type of a column of this database as SQL writes it ("numeric(19,4)", "citext" ...).
QString tip(ado::TADOConnection& c, const QString& tablica, const QString& kolona) {
    // An unknown table makes to_regclass give NULL instead of an error, so an unknown table or
    // column ends as an empty text. vrijednost() relies on that and then casts to text.
    return c
        .ExecuteScalar("SELECT format_type(a.atttypid, a.atttypmod) FROM pg_attribute a WHERE a.attrelid = "
                       "to_regclass(" +
                       rtl::QuotedStr(tablica.toLower()) + ") AND a.attname = lower(" +
                       rtl::QuotedStr(kolona) + ") AND NOT a.attisdropped")
        .toString();
}

// One table of the export: the query whose result becomes its file, and the key checks run on that
// query beforehand. In a Kljuc, kljuc and labela are column names of the query's result, and sto
// is the word the report prints when the key is empty.
struct Upit {
    QString tablica, sql;
    struct Kljuc {
        QString kljuc, labela, sto;
    };
    QList<Kljuc> kljucevi;
};

} // namespace

// The order is a contract between export and import: UveziFakturiranje refuses a package whose
// known tables stand in another order. The calls in upitiIzvoza follow the same sequence, so a
// table added or moved here must be added or moved there too.
const QStringList& TabliceProdajnogPaketa() {
    static const QStringList t = {"Poste",
                                  "ObliciRadnihOrganizacija",
                                  "Opcine",
                                  "Zupanije",
                                  "PorezneUprave",
                                  "PlacaVrsteObveznika",
                                  "PlacaVrsteObracuna",
                                  "VrsteRacuna",
                                  "OznakeVlasnistva",
                                  "FakturiranjeValute",
                                  "PorezneUpraveIspostave",
                                  "FakturiranjeProdajniCjenikZaglavlja",
                                  "PlacaIdentifikatoriIsplate",
                                  "PlacaPodnositeljiIzvjesca",
                                  "KontniPlan",
                                  "FakturiranjeDokumenti",
                                  "FakturiranjePoslovneJedinice",
                                  "PoslovniPartneri",
                                  "FakturiranjeDjelatnici",
                                  "FakturiranjeNaciniPlacanja",
                                  "FakturiranjeNamjene",
                                  "PoreziNaDodanuVrijednostZaglavlja",
                                  "FakturiranjeRoba",
                                  "PoreziNaPotrosnjuZaglavlja",
                                  "FakturiranjeJediniceMjere",
                                  "FakturiranjeKlasifikatori",
                                  "FakturiranjeZaglavlja",
                                  "FakturiranjeStavke"};
    return t;
}

namespace {

// Assembles the queries in the order of TabliceProdajnogPaketa. The source texts are templates
// whose %1 is filled with a column name, so one text serves several columns: E filled with PostaID
// begins "SELECT r.PostaID FROM RadneOrganizacije r". Each source yields a single column, as the
// IN lists and UNIONs built from them require.
QList<Upit> upitiIzvoza(ado::TADOConnection& c, const OpcijeIzvozaFakturiranje& o) {
    const QString ro = funkcije::KljucLiteral(o.radnaOrganizacijaID);
    // The period applies only when both dates are valid and sviDatumi is off. A single missing
    // date lifts the restriction altogether and does not make a half-open range.
    const bool razdoblje = !o.sviDatumi && o.odDatuma.isValid() && o.doDatuma.isValid();
    // The period compares the date with both days at midnight, as the dialog's dates stand.
    const auto uRazdoblju = [&](const QString& z) {
        return razdoblje
                   ? " AND " + z + ".Datum BETWEEN " +
                         shell::SQLDatumVrijeme(QDateTime(o.odDatuma, QTime(0, 0)), "00:00:00") + " AND " +
                         shell::SQLDatumVrijeme(QDateTime(o.doDatuma, QTime(0, 0)), "00:00:00")
                   : QString();
    };
    // This is the condition that picks the headers. The header file, the line file and the code
    // lists taken from headers or lines reuse it, so they speak of the same documents. It refers
    // to the alias x, which each query using it must give to FakturiranjeZaglavlja.
    const QString H = "x.RadnaOrganizacijaID = " + ro + uRazdoblju("x") +
                      (o.poslovnaJedinicaID.isEmpty()
                           ? QString()
                           : " AND x.PoslovnaJedinicaID = " + funkcije::KljucLiteral(o.poslovnaJedinicaID));
    // Gives a column of the entity's own row, or no row when the entity has no header in the
    // period.
    const QString E = "SELECT r.%1 FROM RadneOrganizacije r WHERE r.ID IN (SELECT x.RadnaOrganizacijaID FROM "
                      "FakturiranjeZaglavlja x WHERE x.RadnaOrganizacijaID = " +
                      ro + uRazdoblju("x") + ")";
    // "WHERE true" keeps the text valid in both cases: uRazdoblju gives either nothing or a part
    // that begins with AND.
    const QString P = "SELECT p.%1 FROM PoslovniPartneri p WHERE p.ID IN (SELECT x.PoslovniPartnerID FROM "
                      "FakturiranjeZaglavlja x WHERE true" +
                      uRazdoblju("x") + ")";
    const QString zaglavlja = "SELECT x.%1 FROM FakturiranjeZaglavlja x WHERE " + H;
    const QString stavke = "SELECT s.%1 FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja x ON x.ID = "
                           "s.ZaglavljeID WHERE " +
                           H;
    // Only the inner query is filled here; the outer %1 stays open. Filled later with
    // JedinicaMjereID, the text selects the units of measure of the goods on the exported lines.
    const QString roba = "SELECT g.%1 FROM FakturiranjeRoba g WHERE g.ID IN (" + stavke.arg("RobaID") + ")";

    QList<Upit> u;
    // A code list: the rows the columns of the sources point to, the columns this database has.
    const auto lista = [&](const QString& t, const QList<std::pair<QString, QStringList>>& izvori,
                           QList<Upit::Kljuc> k = {}, const QString& dodatno = {}) {
        // A table this database lacks gets no query, and so neither a file nor an entry in the
        // package's list. The import passes over a code list that the package does not name.
        if (!postoji(c, t))
            return;
        QStringList dijelovi;
        for (const auto& [izvor, kolone] : izvori) {
            // The source's table is its fourth word: "SELECT r.%1 FROM RadneOrganizacije r WHERE
            // ..." splits at spaces into SELECT, r.%1, FROM, RadneOrganizacije. The templates must
            // keep single spaces and this word order; otherwise postoji() is asked about a wrong
            // table and the source drops out without a message.
            const QString tablicaIzvora = izvor.section(' ', 3, 3);
            for (const QString& kolona : kolone)
                if (postoji(c, tablicaIzvora, kolona))
                    dijelovi << izvor.arg(kolona);
        }
        // With no usable source the condition is "false": the file is still written, but without
        // rows. A row named by several sources is taken once, and an empty reference matches no
        // ID.
        u.append({t,
                  "SELECT " + CitljiveKolone(c, t, "t") + dodatno + " FROM " + t + " t WHERE " +
                      (dijelovi.isEmpty() ? "false" : "t.ID IN (" + dijelovi.join(" UNION ") + ")"),
                  k});
    };
    // The last argument is the key check. A post row with a Naziv but no Broj adds "Nedostaje broj
    // za: " and its name to the report, which ends the export, because the import finds a post by
    // its Broj.
    lista("Poste", {{E, {"PostaID"}}, {P, {"PostaID", "DostavaPostaID"}}}, {{"Broj", "Naziv", "broj"}});
    lista("ObliciRadnihOrganizacija", {{E, {"OblikRadneOrganizacijeID"}}, {P, {"OblikRadneOrganizacijeID"}}});
    lista("Opcine", {{E, {"OpcinaID"}}});
    lista("Zupanije", {{E, {"ZupanijaID"}}});
    lista("PorezneUprave", {{E, {"PoreznaUpravaID"}}});
    lista("PlacaVrsteObveznika", {{E, {"DrugiDohociVrstaObveznikaID"}}});
    lista("PlacaVrsteObracuna", {{E, {"VrstaObracunaID"}}});
    lista("VrsteRacuna", {{E, {"VrstaRacunaID"}}});
    lista("OznakeVlasnistva", {{E, {"OznakaVlasnistvaID"}}});
    lista("FakturiranjeValute", {{E, {"RobnoInicijalnaValutaID"}}});
    lista("PorezneUpraveIspostave", {{E, {"PoreznaUpravaIspostavaID"}}});
    lista("FakturiranjeProdajniCjenikZaglavlja", {{E, {"RobnoProdajniCjenikID"}}});
    lista("PlacaIdentifikatoriIsplate", {{E, {"PlacaIdentifikatorIsplateID"}}});
    lista("PlacaPodnositeljiIzvjesca", {{E, {"PodnositeljIzvjescaID"}}});
    lista("KontniPlan", {{E, {"RobnoOtvoreneStavkeZaPPKontoID"}}, {P, {"RobnoOtvoreneStavkeZaPPKontoID"}}});
    // The document kinds and business units of the exported headers travel with them, so that
    // the import can place every header.
    lista("FakturiranjeDokumenti",
          {{E, {"RobnoGenDokIzlazaDefIzlazniDokumentID", "RobnoGenDokUlazaDefUlazniDokumentID"}},
           {zaglavlja, {"DokumentFakturiranjaID"}}},
          {{"Oznaka", "Naziv", "oznaka dokumenta"}});
    // The extra PorezniBroj is the tax number of the unit's entity. The import uses it to refuse a
    // package of another entity and to set RadnaOrganizacijaID on a unit it adds.
    lista("FakturiranjePoslovneJedinice", {{zaglavlja, {"PoslovnaJedinicaID"}}},
          {{"Oznaka", "Naziv", "oznaka"}},
          ", (SELECT r.PorezniBroj FROM RadneOrganizacije r WHERE r.ID = t.RadnaOrganizacijaID) AS "
          "PorezniBroj");
    // Three groups of partners travel: the default partners set on the entity, the partners of the
    // exported headers, and the partners those point to through KnjizenjeIRANaKupcaID. Listing
    // "ID" as a column is what takes the header's partner itself.
    lista(
        "PoslovniPartneri",
        {{"SELECT r.%1 FROM RadneOrganizacije r WHERE r.ID IN (" + zaglavlja.arg("RadnaOrganizacijaID") + ")",
          {"RobnoGenDokUlazaDefPoslPartID", "RobnoGenDokIzlazaDefPoslPartID"}},
         {"SELECT p.%1 FROM PoslovniPartneri p WHERE p.ID IN (" + zaglavlja.arg("PoslovniPartnerID") + ")",
          {"KnjizenjeIRANaKupcaID", "ID"}}},
        {{"PorezniBroj", "Naziv1", "porezni broj"}});
    lista("FakturiranjeDjelatnici", {{zaglavlja, {"FakturiraID"}}}, {{"OIB", "Naziv", "OIB"}});
    lista("FakturiranjeNaciniPlacanja", {{zaglavlja, {"NacinPlacanjaID"}}});
    lista("FakturiranjeNamjene", {{stavke, {"NamjenaID"}}});
    // This source has no condition on the exported lines: the rates named by goods of the whole
    // table travel, and so the rates of the exported goods are among them.
    lista("PoreziNaDodanuVrijednostZaglavlja",
          {{"SELECT g.%1 FROM FakturiranjeRoba g", {"PorezNaDodanuVrijednostID"}}});
    // The goods name their VAT rate, unit of measure and classifier by code, by which the import
    // finds them in the other installation.
    lista("FakturiranjeRoba", {{stavke, {"RobaID"}}, {E, {"RobnoGenDokUlazaDefRobaID"}}}, {},
          ", (SELECT v.Oznaka FROM PoreziNaDodanuVrijednostZaglavlja v WHERE v.ID = "
          "t.PorezNaDodanuVrijednostID) AS PorezNaDodanuVrijednostOznaka, (SELECT j.Oznaka FROM "
          "FakturiranjeJediniceMjere j WHERE j.ID = t.JedinicaMjereID) AS JedinicaMjereOznaka, (SELECT "
          "k.Oznaka "
          "FROM FakturiranjeKlasifikatori k WHERE k.ID = t.KlasifikatorID) AS KlasifikatorOznaka");
    lista("PoreziNaPotrosnjuZaglavlja", {{stavke, {"PorezNaPotrosnjuID"}}});
    // Units and classifiers stand after the goods in the package, although goods refer to them.
    // The import makes up for that with its own writing order.
    lista("FakturiranjeJediniceMjere", {{roba, {"JedinicaMjereID"}}});
    lista("FakturiranjeKlasifikatori", {{roba, {"KlasifikatorID"}}});
    // These columns together identify a document in another database: entity, unit, kind, year and
    // number. Headers and lines share the checks, so both queries must return columns of these
    // names, the label columns included.
    const QList<Upit::Kljuc> provjere = {{"PorezniBroj", "RONaziv", "porezni broj"},
                                         {"FPJOznaka", "FPJNaziv", "oznaka poslovne jedinice"},
                                         {"FDOznaka", "FDNazivDokumenta", "oznaka dokumenta"},
                                         {"Godina", "Opis", "godina"},
                                         {"Broj", "Opis", "broj"}};
    // The joins are LEFT joins so that a header lacking its unit or document kind still appears in
    // the result. The key check can then report it; an inner join would drop the document
    // silently.
    const QString spojeviZaglavlja = " LEFT JOIN RadneOrganizacije r ON r.ID = x.RadnaOrganizacijaID LEFT "
                                     "JOIN FakturiranjePoslovneJedinice pj "
                                     "ON pj.ID = x.PoslovnaJedinicaID LEFT JOIN FakturiranjeDokumenti d ON "
                                     "d.ID = x.DokumentFakturiranjaID";
    // Next to the table's own columns, the query gives the codes and names of the rows that the
    // header's references point to, since IDs mean nothing in the other database. The partner's
    // tax number is renamed to PPPorezniBroj to keep it apart from the entity's PorezniBroj.
    u.append(
        {"FakturiranjeZaglavlja",
         "SELECT " + CitljiveKolone(c, "FakturiranjeZaglavlja", "x") +
             ", r.PorezniBroj, d.Oznaka AS FDOznaka, pj.Oznaka AS FPJOznaka, pp.PorezniBroj AS "
             "PPPorezniBroj, "
             "ud.Naziv AS FUDNaziv, fd.Naziv AS FDNaziv, np.Naziv AS FNPNaziv, r.Naziv AS RONaziv, pj.Naziv "
             "AS FPJNaziv, d.Naziv AS FDNazivDokumenta FROM FakturiranjeZaglavlja x" +
             spojeviZaglavlja +
             " LEFT JOIN PoslovniPartneri pp ON pp.ID = x.PoslovniPartnerID LEFT JOIN "
             "FakturiranjeUlazniDokumenti ud ON ud.ID = x.UlazniDokumentID LEFT JOIN FakturiranjeDjelatnici "
             "fd "
             "ON fd.ID = x.FakturiraID LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = x.NacinPlacanjaID "
             "WHERE " +
             H +
             " ORDER BY x.RadnaOrganizacijaID, x.PoslovnaJedinicaID, x.DokumentFakturiranjaID, x.Godina, "
             "x.Broj",
         provjere});
    // Each line repeats the key of its document (PorezniBroj, FPJOznaka, FDOznaka, Godina, Broj).
    // By these, not by ZaglavljeID, the import ties the line to its header.
    u.append(
        {"FakturiranjeStavke",
         "SELECT " + CitljiveKolone(c, "FakturiranjeStavke", "s") +
             ", r.PorezniBroj, d.Oznaka AS FDOznaka, pj.Oznaka AS FPJOznaka, x.Godina, x.Broj, n.Naziv AS "
             "NamjenaNaziv, g.Oznaka AS RobaOznaka, r.Naziv AS RONaziv, pj.Naziv AS FPJNaziv, d.Naziv AS "
             "FDNazivDokumenta FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja x ON x.ID = "
             "s.ZaglavljeID" +
             spojeviZaglavlja +
             " LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT JOIN FakturiranjeRoba g ON g.ID = "
             "s.RobaID WHERE " +
             H + " ORDER BY s.ZaglavljeID, s.RedniBroj",
         provjere});
    return u;
}

} // namespace

// Returns the path of the finished ZIP, or throws EPaket with the user's message. The order of
// steps matters: the folder is cleared before the first file is saved, and the table list is saved
// before packing, because Zapakiraj takes the files of the format that lie in the folder and then
// deletes them.
QString IzveziFakturiranje(ado::TADOConnection& c, const OpcijeIzvozaFakturiranje& o, const Napredak& n) {
    const auto natpis = [&](const QString& t) { n.Tekst(t); };
    const VrijemeUpitaPaketa vrijeme(c);
    if (!framework::Skalar(c, QStringLiteral("SELECT Naziv FROM PostavkeServer LIMIT 1")).isValid())
        throw EPaket(QString::fromUtf8("Za izvoz podataka mora biti ažuriran naziv SQL servera\r\nu sekciji "
                                       "Program -> Matični podaci -> Postavke SQL servera"));
    const QString format = RijecFormata(o.xml);
    const QString mapa = QDir(o.radnaMapa).absolutePath() + '/';
    QDir().mkpath(mapa);
    const QString oib = framework::Skalar(c, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                                                 funkcije::KljucLiteral(o.radnaOrganizacijaID))
                            .toString()
                            .trimmed();
    n.Traka(0, 0);
    natpis(QStringLiteral("Dohvat veznih tablica..."));
    // With true the tables are numbered upwards as they are added, so the list keeps the order of
    // the queries.
    ListaTablica lista(c, QStringLiteral("xTempFakturiranjeIzvoz"), true);
    lista.FormirajTempTablicu();
    lista.Isprazni();
    const QList<Upit> svi = upitiIzvoza(c, o);
    for (const Upit& x : svi)
        lista.UpisiUVezneTablice(x.tablica);
    if (lista.Tablice().isEmpty())
        throw EPaket(QStringLiteral("Nema podataka za izvoz."));
    // The mask covers every ZIP in the work folder, those of earlier runs included, so the folder
    // must not hold packages that are to be kept.
    PripremiRadnuMapu(mapa, format, QStringLiteral("*.zip"));
    natpis(QStringLiteral("Izvoz podataka..."));
    n.Traka(0, static_cast<int>(svi.size()));
    QString izvjestaj;
    int pozicija = 0;
    for (const Upit& x : svi) {
        n.Traka(++pozicija, static_cast<int>(svi.size()));
        natpis(QStringLiteral("Izvoz tablice ") + x.tablica + QStringLiteral("..."));
        // The checks open the query for themselves, and IzveziTablicu then runs the same text
        // again to save it. A table with checks is therefore read twice, which counts on large
        // tables.
        if (!x.kljucevi.isEmpty()) {
            ado::TADOQuery q;
            q.SetConnection(&c);
            q.CommandTimeout = VrijemeUpita(c);
            q.SQL.SetText(x.sql);
            q.Open();
            for (const Upit::Kljuc& k : x.kljucevi)
                ProvjeriKljuc(q, k.kljuc, k.labela, izvjestaj, k.sto, true);
        }
        IzveziTablicu(c, x.sql, x.tablica, mapa, format);
    }
    // Findings are gathered over all tables, so the user gets them in one message. The throw comes
    // before packing: no ZIP is made, and the table files already saved stay in the folder until
    // the next export in that format clears them.
    if (!izvjestaj.isEmpty())
        throw EPaket(
            QStringLiteral(
                "Izvoz nije uspio.\r\n---------------------------------------------------------\r\n") +
            izvjestaj);
    ZapisiListuTablica(c, lista, mapa, format);
    n.Traka(0, 0);
    natpis(QString::fromUtf8("Sažimanje podataka"));
    // The import looks for the entity's tax number in the file name, so the number must stay part
    // of it: for 123 the package is Fakturiranje_123.zip.
    const QString zip = mapa + QStringLiteral("Fakturiranje_") + oib + QStringLiteral(".zip");
    if (!Zapakiraj(mapa, format, zip))
        throw EPaket(QStringLiteral("Komprimiranje datoteke nije uspjelo!"));
    return zip;
}

namespace {

// A code list, a partner or goods table placed by its natural key: the columns it takes (empty
// values never overwrite), those written only when a row is added, and the references found
// by the code of the row they name.
struct Sifrarnik {
    // kljuc is the column by which a row is recognised in both databases; a staged row with an
    // empty key is left out.
    QString tablica, kljuc;
    QStringList kolone, samoUnos;
    QList<std::pair<QString, QString>> izvedene; // column, expression over the staged row u
    // When set, the izvedene columns are written on insert and left alone on update. An existing
    // business unit thus keeps its entity.
    bool izvedeneSamoUnos = false;
    QString uvjetCilja = {}; // a further condition on the row y of this database the staged row names
};

// The pg_temp prefix makes the statement mean the session's own staging table, even if an ordinary
// table of that name exists.
QString uvoz(const QString& tablica) {
    return QStringLiteral("pg_temp.uvoz_") + tablica;
}

// Builds the text of a subselect, which the database evaluates for each staged row u. It gives
// NULL when nothing matches or the value is NULL, and the lowest ID when several rows match, so
// the choice is repeatable. Staged columns are text, hence the cast of the key; on a citext column
// it also makes the comparison case-sensitive.
QString prviPo(const QString& tablica, const QString& kolona, const QString& vrijednost,
               const QString& uvjet = {}) {
    return "(SELECT y.ID FROM " + tablica + " y WHERE y." + kolona + "::text = " + vrijednost +
           (uvjet.isEmpty() ? QString() : " AND " + uvjet) + " ORDER BY y.ID LIMIT 1)";
}

// The business unit of this entity (else one of no entity) with the code: a unit of another
// entity of this database never takes this entity's documents.
QString jedinicaPo(const QString& oznaka, const QString& roKljuc) {
    // "IS NULL" sorts false before true, so the entity's own unit wins over a unit without an
    // entity: if both carry the code 01, the entity's own is taken.
    return "(SELECT y.ID FROM FakturiranjePoslovneJedinice y WHERE y.Oznaka::text = " + oznaka +
           " AND (y.RadnaOrganizacijaID = " + roKljuc +
           " OR y.RadnaOrganizacijaID IS NULL) ORDER BY y.RadnaOrganizacijaID IS NULL, y.ID LIMIT 1)";
}

// Stages and places the tables of one import. It keeps references to the connection and the
// Napredak, so both must outlive it. It opens no transaction of its own and relies on the one
// UveziFakturiranje holds. A database error while loading or writing leaves it as an EPaket with
// the database's text.
class Uvoznik {
public:
    Uvoznik(ado::TADOConnection& c, const QString& mapa, const QString& format, const Napredak& n)
        : c_(c), mapa_(mapa), format_(format), n_(n) {}

    // The step of a table: its place in the package's list on the bar, then what is done to it.
    void korak(const QString& tablica, const QStringList& lista) {
        n_.Traka(static_cast<int>(lista.indexOf(tablica)) + 1, static_cast<int>(lista.size()));
    }
    void azuriranje(const QString& tablica) { n_.Tekst(QString::fromUtf8("Ažuriranje tablice ") + tablica); }
    void dodavanje(const QString& tablica) { n_.Tekst(QString::fromUtf8("Dodavanje u tablicu ") + tablica); }

    // Loads a table file of the package into a staging table of text columns (the wanted
    // columns, NULL where the file has none); the number of rows.
    int ucitaj(const QString& tablica, const QStringList& kolone) {
        ado::TADOQuery q;
        try {
            q.LoadFromFile(mapa_ + tablica + '.' + format_);
        } catch (const ado::EDatabaseError& e) {
            // A quantity or amount that is no number is no value the package may leave out.
            if (e.sqlState() == QLatin1String("22P02"))
                throw EPaket(QString::fromUtf8("Tablica ") + tablica +
                             QString::fromUtf8(" paketa sadrži vrijednost koja nije broj; paket se ne može "
                                               "uvesti.\r\n") +
                             e.message());
            throw EPaket("qUvoz.LoadFromFile: " + e.message());
        } catch (const std::exception& e) {
            throw EPaket("qUvoz.LoadFromFile: " + ado::messageOf(e));
        }
        std::vector<ado::TField*> polja;
        QStringList definicije;
        for (const QString& k : kolone) {
            // polja and kolone run side by side: the field at a position fills the column at the
            // same position. A column missing from the file leaves a null pointer here, which
            // becomes NULL in each row below.
            polja.push_back(q.FindField(k));
            definicije << k + " text";
        }
        // One import stages the headers twice, and the business units can be staged twice as well:
        // first for the entity check, then with their full columns. The earlier table has to go
        // before it is created again.
        c_.Execute("DROP TABLE IF EXISTS " + uvoz(tablica));
        c_.Execute("CREATE TEMP TABLE uvoz_" + tablica + " (" + definicije.join(", ") + ")");
        const QString pocetak = "INSERT INTO " + uvoz(tablica) + " (" + kolone.join(", ") + ") VALUES ";
        QStringList redovi;
        int n = 0;
        for (q.First(); !q.Eof(); q.Next(), ++n) {
            QStringList v;
            for (ado::TField* f : polja)
                v << (!f || f->IsNull() ? QStringLiteral("NULL")
                                        : ado::sqlLiteral(f->Value(), f->DataType()));
            redovi << '(' + v.join(',') + ')';
            // Rows are sent in blocks of 1000 to bound the length of a statement. The rest follows
            // after the loop: 2500 rows make two full blocks and one of 500.
            if (redovi.size() == 1000) {
                izvrsi(tablica, pocetak + redovi.join(','));
                redovi.clear();
            }
        }
        if (!redovi.isEmpty())
            izvrsi(tablica, pocetak + redovi.join(','));
        return n;
    }

    // Gives the first value of the statement as a number. The writing statements are wrapped as
    // "WITH x AS (... RETURNING 1) SELECT count(*) FROM x", so that this value is the count of
    // rows written; ucitaj ignores it.
    int izvrsi(const QString& tablica, const QString& sql) {
        try {
            return c_.ExecuteScalar(sql).toInt();
        } catch (const ado::EDatabaseError& e) {
            throw EPaket(QString::fromUtf8("Uvoz tablice ") + tablica +
                         QString::fromUtf8(" nije uspio:\r\n") + e.message());
        }
    }

    // The staged value as the target column's type; an empty text counts as none.
    QString vrijednost(const QString& tablica, const QString& kolona, const QString& u = "u") {
        const QString t = tip(c_, tablica, kolona);
        // NULLIF has to act before the cast, since an empty text cannot be cast to a number or a
        // date. For a numeric(19,4) column Cijena the result is "NULLIF(u.Cijena,
        // '')::numeric(19,4)".
        return "NULLIF(" + u + "." + kolona + ", '')::" + (t.isEmpty() ? QStringLiteral("text") : t);
    }

    // Drops the columns this database does not have, or does not show to the user, and keeps the
    // order of the rest. Staging and writing use the same reduced list, so the two cannot drift
    // apart.
    QStringList postojece(const QString& tablica, const QStringList& kolone) {
        QStringList k;
        for (const QString& x : kolone)
            if (postoji(c_, tablica, x))
                k << x;
        return k;
    }

    // Places one code list: stages its file, updates the rows found by key, then adds those not
    // found. The update runs first so that it does not touch rows just added. The result counts
    // added rows alone; it is 0 when the user may not insert.
    int sifrarnik(const Sifrarnik& s) {
        const QStringList kolone = postojece(s.tablica, s.kolone + s.samoUnos);
        QStringList stage = kolone;
        if (!stage.contains(s.kljuc))
            stage << s.kljuc;
        // The expressions in izvedene read staged columns that are not written themselves, so
        // these must be staged as well. A column is taken when its "u." name occurs in an
        // expression. An expression that reads a further column needs that name in this list,
        // otherwise the statement fails on an unknown column.
        for (const char* d : {"PorezniBroj", "Naziv1", "Naziv2", "PorezNaDodanuVrijednostOznaka",
                              "JedinicaMjereOznaka", "KlasifikatorOznaka"})
            if (!stage.contains(d) && std::any_of(s.izvedene.begin(), s.izvedene.end(), [&](const auto& i) {
                    return i.second.contains("u." + QString(d));
                }))
                stage << d;
        if (s.tablica == QLatin1String("PoslovniPartneri"))
            for (const char* d : {"Naziv1", "Naziv2"})
                if (!stage.contains(d))
                    stage << d;
        ucitaj(s.tablica, stage);
        // Keeps one staged row per key and leaves out rows whose key is empty or NULL. Without
        // DISTINCT ON, two rows with the same new key would both find no target within one INSERT,
        // and both would be added.
        const QString izvor = "(SELECT DISTINCT ON (" + s.kljuc + ") * FROM " + uvoz(s.tablica) + " WHERE " +
                              s.kljuc + " <> '' ORDER BY " + s.kljuc + ")";
        // The row of this database the staged row names: by key, for partners then by both names.
        QString cilj = prviPo(s.tablica, s.kljuc, "u." + s.kljuc, s.uvjetCilja);
        // The names are tried only when the tax number finds nobody. IS NOT DISTINCT FROM treats
        // two missing second names as equal, where "=" would give NULL and miss the partner.
        if (s.tablica == QLatin1String("PoslovniPartneri"))
            cilj = "COALESCE(" + cilj +
                   ", (SELECT y.ID FROM PoslovniPartneri y WHERE y.Naziv1::text = u.Naziv1 AND "
                   "y.Naziv2::text IS "
                   "NOT DISTINCT FROM u.Naziv2 ORDER BY y.ID LIMIT 1))";
        QStringList set, mijenjani;
        for (const QString& k : kolone)
            if (!s.samoUnos.contains(k)) {
                // A value from the package wins; an empty one falls back to the value already
                // stored. A partner staged without Telefon keeps the number it has here.
                set << k + " = COALESCE(" + vrijednost(s.tablica, k) + ", t." + k + ")";
                mijenjani << k;
            }
        for (const auto& [k, izraz] : s.izvedene)
            if (!s.izvedeneSamoUnos && postoji(c_, s.tablica, k)) {
                // A code that finds no row makes the expression NULL, so the existing reference
                // stays.
                set << k + " = COALESCE(" + izraz + ", t." + k + ")";
                mijenjani << k;
            }
        // A code list the user's rights do not write (the administration's registers: the post
        // codes, the municipalities, the payment methods, the currencies) is taken as this
        // database has it: the package's rows name this database's by their key, and none is
        // changed or added.
        azuriranje(s.tablica);
        if (!set.isEmpty() && smije(s.tablica, "UPDATE", mijenjani))
            izvrsi(s.tablica, "WITH x AS (UPDATE " + s.tablica + " t SET " + set.join(", ") + " FROM " +
                                  izvor + " u WHERE t.ID = " + cilj + " RETURNING 1) SELECT count(*) FROM x");
        // New rows get an ID generated here. imena and izrazi are matched by position and must
        // grow together. Unlike the update, the insert also takes the samoUnos columns: a new
        // partner receives Naziv1 and Naziv2, while an existing one keeps its own.
        QStringList imena = {"ID"}, izrazi = {"gen_random_uuid()"};
        for (const QString& k : kolone) {
            imena << k;
            izrazi << vrijednost(s.tablica, k);
        }
        for (const auto& [k, izraz] : s.izvedene)
            if (postoji(c_, s.tablica, k)) {
                imena << k;
                izrazi << izraz;
            }
        if (!smije(s.tablica, "INSERT", imena))
            return 0;
        dodavanje(s.tablica);
        // The condition is the counterpart of the update's: where cilj finds a row the update has
        // dealt with it, and where it is NULL the row is added.
        return izvrsi(s.tablica, "WITH x AS (INSERT INTO " + s.tablica + " (" + imena.join(", ") +
                                     ") SELECT " + izrazi.join(", ") + " FROM " + izvor + " u WHERE " + cilj +
                                     " IS NULL RETURNING 1) SELECT count(*) FROM x");
    }

private:
    // Whether the user's rights give the statement on each of the columns it writes (the
    // credentials' columns of a table are granted one by one).
    bool smije(const QString& tablica, const char* naredba, const QStringList& stupci) {
        // One column without the right makes bool_and false, and the caller then skips the
        // statement. Trying it instead would raise an error, after which PostgreSQL accepts no
        // further work in the transaction. An empty column list counts as granted through the
        // coalesce. Column names are lowered because has_column_privilege compares them as stored.
        QStringList popis;
        for (const QString& s : stupci)
            popis << rtl::QuotedStr(s.toLower());
        return c_.ExecuteScalar("SELECT coalesce(bool_and(has_column_privilege(" +
                                rtl::QuotedStr(tablica.toLower()) + ", s, " +
                                rtl::QuotedStr(QString::fromLatin1(naredba)) +
                                ")), true)::int FROM unnest(ARRAY[" + popis.join(", ") + "]::text[]) s")
                   .toInt() == 1;
    }

    ado::TADOConnection& c_;
    QString mapa_, format_;
    const Napredak& n_;
};

} // namespace

// Checks the paths, the name and the table list before the transaction starts, then writes code
// lists, headers and lines inside it. The result holds the numbers of added code rows, updated
// headers, added headers and added lines; updated code rows and lines are not counted.
RezultatUvozaFakturiranje UveziFakturiranje(ado::TADOConnection& c, const OpcijeUvozaFinancijsko& o,
                                            const Napredak& n) {
    const auto natpis = [&](const QString& t) { n.Tekst(t); };
    const VrijemeUpitaPaketa vrijeme(c);
    const QString format = RijecFormata(o.xml);
    if (o.mapa.isEmpty() || !QFileInfo(o.mapa).isDir())
        throw EPaket(QString::fromUtf8("Niste izabrali lokalnu mapu za uvoz podataka."));
    if (!QFileInfo(o.zip).isFile())
        throw EPaket(QString::fromUtf8("Niste izabrali ZIP datoteku za uvoz podataka."));
    const QString mapa = QDir(o.mapa).absolutePath() + '/';
    // Both sides are absolute paths ending in "/", so they compare as texts: a package /a/p.zip
    // with the folder /a gives "/a/" twice and is refused.
    if (QFileInfo(o.zip).absolutePath() + '/' == mapa)
        throw EPaket(
            QString::fromUtf8("Lokalna mapa za raspakiranje podataka\r\nmora biti različita od mape u "
                              "kojoj se nalazi ZIP datoteka!"));
    const QString roKljuc = funkcije::KljucLiteral(o.radnaOrganizacijaID);
    const QString oib =
        framework::Skalar(c, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " + roKljuc)
            .toString()
            .trimmed();
    // The empty number is tested first because QString::contains finds an empty text in every
    // name. The name is just the first test; the tax numbers inside the package are compared
    // later, in the transaction.
    if (oib.isEmpty() || !QFileInfo(o.zip).fileName().contains(oib))
        throw EPaket(QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju."));
    natpis(QStringLiteral("Raspakiranje podataka..."));
    const QStringList tablice = RaspakirajPaket(o.zip, mapa, format);
    // The list keeps the package's order; a table this installation does not know is passed over.
    const QStringList& red = TabliceProdajnogPaketa();
    // prije holds the highest place met so far, and a known table must lie beyond it. Places 0, 2,
    // 5 pass; 0, 5, 2 stops at the 2, and a repeated table stops as well because its place equals
    // prije. An unknown table has place -1 and, through std::max, leaves prije unchanged.
    int prije = -1;
    for (const QString& x : tablice) {
        const int i = static_cast<int>(red.indexOf(x));
        if (i >= 0 && i <= prije)
            throw EPaket(
                QString::fromUtf8("Tablica ") + x +
                QString::fromUtf8(" nije na svom mjestu u popisu tablica paketa; paket se ne može uvesti."));
        prije = std::max(prije, i);
    }
    // Headers and lines are staged below without asking whether the package lists them, so their
    // absence has to end the import here. A missing code list is simply skipped.
    for (const QString& x : {QStringLiteral("FakturiranjeZaglavlja"), QStringLiteral("FakturiranjeStavke")})
        if (!tablice.contains(x))
            throw EPaket(QString::fromUtf8("Paketu nedostaje tablica ") + x +
                         QString::fromUtf8("; paket se ne može uvesti."));

    const auto poOznaci = [](const QString& t, const QString& u) { return prviPo(t, "Oznaka", u); };
    // The order of writing: what a row names is placed before the row (units of measure and
    // classifiers before the goods, whatever their place in the list).
    const QList<Sifrarnik> sifrarnici = {
        {"Poste", "Broj", {"Broj", "Naziv"}, {}, {}},
        {"ObliciRadnihOrganizacija", "Naziv", {"Naziv"}, {}, {}},
        {"Opcine", "Naziv", {"Naziv"}, {}, {}},
        {"Zupanije", "Naziv", {"Naziv"}, {}, {}},
        {"PorezneUprave", "Naziv", {"Naziv"}, {}, {}},
        {"PlacaVrsteObveznika", "Sifra", {"Sifra", "Naziv"}, {}, {}},
        {"PlacaVrsteObracuna", "Sifra", {"Sifra", "Naziv"}, {}, {}},
        {"VrsteRacuna", "Naziv", {"Naziv"}, {}, {}},
        {"OznakeVlasnistva", "Sifra", {"Sifra", "Naziv"}, {}, {}},
        {"FakturiranjeValute", "Naziv", {"Naziv", "Oznaka"}, {}, {}},
        {"PorezneUpraveIspostave", "Naziv", {"Naziv", "Broj"}, {}, {}},
        {"FakturiranjeProdajniCjenikZaglavlja", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"PlacaIdentifikatoriIsplate", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"PlacaPodnositeljiIzvjesca", "Oznaka", {"Oznaka", "Opis"}, {}, {}},
        {"KontniPlan", "Konto", {"Konto"}, {}, {}},
        {"FakturiranjeDokumenti", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"FakturiranjePoslovneJedinice",
         "Oznaka",
         {"Oznaka", "Naziv"},
         {},
         {{"RadnaOrganizacijaID", prviPo("RadneOrganizacije", "PorezniBroj", "u.PorezniBroj")}},
         true,
         "y.RadnaOrganizacijaID IS NOT DISTINCT FROM " +
             prviPo("RadneOrganizacije", "PorezniBroj", "u.PorezniBroj")},
        {"PoslovniPartneri",
         "PorezniBroj",
         {"PorezniBroj", "Adresa", "Mjesto", "Telefon", "Telefax"},
         {"Naziv1", "Naziv2"},
         {}},
        {"FakturiranjeDjelatnici", "OIB", {"Naziv", "Oznaka", "OIB"}, {}, {}},
        {"FakturiranjeNaciniPlacanja", "Naziv", {"Naziv"}, {}, {}},
        {"FakturiranjeNamjene", "Naziv", {"Naziv"}, {}, {}},
        {"PoreziNaPotrosnjuZaglavlja", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"FakturiranjeJediniceMjere", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"FakturiranjeKlasifikatori", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"PoreziNaDodanuVrijednostZaglavlja", "Oznaka", {"Oznaka", "Naziv"}, {}, {}},
        {"FakturiranjeRoba",
         "Oznaka",
         {"Oznaka", "Naziv", "Naziv2", "Naziv3", "BarCode", "KataloskaOznaka", "Cijena", "CijenaSPDV"},
         {},
         {{"PorezNaDodanuVrijednostID",
           poOznaci("PoreziNaDodanuVrijednostZaglavlja", "u.PorezNaDodanuVrijednostOznaka")},
          {"JedinicaMjereID", poOznaci("FakturiranjeJediniceMjere", "u.JedinicaMjereOznaka")},
          {"KlasifikatorID", poOznaci("FakturiranjeKlasifikatori", "u.KlasifikatorOznaka")}}},
    };

    RezultatUvozaFakturiranje r;
    Uvoznik u(c, mapa, format, n);
    try {
        // The staging tables are created inside the transaction too. PostgreSQL rolls back table
        // creation along with rows, so a failed import leaves none of them behind.
        c.BeginTrans();
        // Triggers tell transferred rows from typed ones by the session's mark.
        c.Execute(QStringLiteral("SELECT set_context_info('\\x011111'::bytea)"));
        // A package holds the business units and headers of one entity: one that names another
        // entity is not this entity's package, whatever its name, and nothing of it is taken (a
        // unit of no entity names none).
        for (const QString& t :
             {QStringLiteral("FakturiranjePoslovneJedinice"), QStringLiteral("FakturiranjeZaglavlja")})
            if (tablice.contains(t)) {
                // Only the tax number is staged for this check; the later full loading of the same
                // table replaces it.
                u.ucitaj(t, {QStringLiteral("PorezniBroj")});
                // Spaces around the number are ignored, as they were trimmed from oib. A row with
                // an empty number is allowed explicitly, and one with NULL passes because NOT IN
                // then gives NULL.
                if (framework::Skalar(c, "SELECT 1 FROM " + uvoz(t) +
                                             " WHERE btrim(PorezniBroj) NOT IN ('', " + rtl::QuotedStr(oib) +
                                             ") LIMIT 1")
                        .isValid())
                    throw EPaket(
                        QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju."));
            }
        // The loop follows the writing order of sifrarnici, not the order in the package. A table
        // missing from the package or from this database is passed over.
        for (const Sifrarnik& s : sifrarnici)
            if (tablice.contains(s.tablica) && postoji(c, s.tablica)) {
                u.korak(s.tablica, tablice);
                r.sifre += u.sifrarnik(s);
            }
        u.korak(QStringLiteral("FakturiranjeZaglavlja"), tablice);
        // These are the header columns that the package may overwrite. The same list serves
        // staging, update and insert; the columns that identify the document and its resolved
        // references are handled separately.
        const QStringList pisaneZ =
            u.postojece("FakturiranjeZaglavlja",
                        {"PoslovniPartner", "UlazniDokumentBroj", "UlazniDokumentDatum", "NaTemelju",
                         "Valuta", "Opis", "Napomena", "Provizija", "Popust1", "Popust2"});
        u.ucitaj("FakturiranjeZaglavlja", QStringList{"PorezniBroj", "FPJOznaka", "FDOznaka", "PPPorezniBroj",
                                                      "FUDNaziv", "FDNaziv", "FNPNaziv", "Datum", "Broj"} +
                                              pisaneZ);
        // Each header with its references resolved once: entity, unit (of any entity, the first),
        // document kind, year of its date, and the header of this database it names.
        c.Execute("CREATE TEMP TABLE uvoz_mz AS SELECT u.*, " +
                  prviPo("RadneOrganizacije", "PorezniBroj", "u.PorezniBroj") + " AS ro_, " +
                  jedinicaPo("u.FPJOznaka", roKljuc) + " AS pj_, " +
                  poOznaci("FakturiranjeDokumenti", "u.FDOznaka") +
                  " AS dk_, extract(year FROM NULLIF(u.Datum, '')::timestamp)::integer AS god_ FROM " +
                  uvoz("FakturiranjeZaglavlja") + " u WHERE u.Broj <> ''");
        // IS DISTINCT FROM is true for NULL as well, so headers whose tax number names no entity
        // go too; "<>" would leave them in the table.
        c.Execute("DELETE FROM pg_temp.uvoz_mz WHERE ro_ IS DISTINCT FROM " + roKljuc);
        // A document whose unit, kind or date does not resolve here would be lost with its lines:
        // the package is refused naming it, before a document is written.
        const QVariant nerazrijeseno = c.ExecuteScalar(
            "SELECT 'Dokument ' || coalesce(u.FPJOznaka, '') || ' ' || coalesce(u.FDOznaka, '') || ' ' || "
            "coalesce(u.god_::text, '?') || '/' || u.Broj || CASE WHEN u.pj_ IS NULL THEN ': poslovna "
            "jedinica ''' || coalesce(u.FPJOznaka, '') || ''' ne postoji' WHEN u.dk_ IS NULL THEN ': vrsta "
            "dokumenta ''' || coalesce(u.FDOznaka, '') || ''' ne postoji' ELSE ': nema datuma' END FROM "
            "pg_temp.uvoz_mz u WHERE u.pj_ IS NULL OR u.dk_ IS NULL OR u.god_ IS NULL ORDER BY u.god_, "
            "u.FPJOznaka, u.FDOznaka, u.Broj::integer LIMIT 1");
        // A valid value means that at least one header failed. The query names a single one, the
        // first by year, unit, kind and number, and its CASE gives one cause: the unit before the
        // kind, the kind before the date. A header without a date shows "?" as its year.
        if (nerazrijeseno.isValid())
            throw EPaket(nerazrijeseno.toString() + QString::fromUtf8("; paket se ne može uvesti."));
        const QStringList pisaneS =
            u.postojece("FakturiranjeStavke",
                        {"Opis", "UlaznaKolicina", "IzlaznaKolicina", "IzlaznaCijena", "IzlazniIznos"});
        // Godina comes from the line's own file, while the year of a staged header is taken from
        // its date. The two must agree for a line to find its header among the staged ones.
        u.ucitaj("FakturiranjeStavke", QStringList{"PorezniBroj", "FPJOznaka", "FDOznaka", "Godina", "Broj",
                                                   "RedniBroj", "NamjenaNaziv", "RobaOznaka"} +
                                           pisaneS);
        // Runs after the code lists, so goods and purposes added from this package are already
        // found. z_ starts as NULL because the package's new headers are not in the database yet.
        // Lines without RedniBroj or with another tax number are left out.
        c.Execute("CREATE TEMP TABLE uvoz_ms AS SELECT u.*, " + jedinicaPo("u.FPJOznaka", roKljuc) +
                  " AS pj_, " + poOznaci("FakturiranjeDokumenti", "u.FDOznaka") +
                  " AS dk_, NULL::uuid AS z_, " + poOznaci("FakturiranjeRoba", "u.RobaOznaka") +
                  " AS roba_, " + prviPo("FakturiranjeNamjene", "Naziv", "u.NamjenaNaziv") +
                  " AS namjena_ FROM " + uvoz("FakturiranjeStavke") +
                  " u WHERE u.RedniBroj <> '' AND u.PorezniBroj = " + rtl::QuotedStr(oib));
        // Every line keeps its goods and its document, one of this database or of the package.
        const QVariant bezRobe = c.ExecuteScalar(
            "SELECT 'Stavka ' || u.RedniBroj || ' dokumenta ' || coalesce(u.FPJOznaka, '') || ' ' || "
            "coalesce(u.FDOznaka, '') || ' ' || coalesce(u.Godina, '') || '/' || coalesce(u.Broj, '') || "
            "CASE "
            "WHEN u.roba_ IS NULL AND btrim(coalesce(u.RobaOznaka, '')) = '' THEN ': nema šifre robe' WHEN "
            "u.roba_ IS NULL THEN ': roba šifre ''' || u.RobaOznaka || ''' ne postoji' ELSE ': dokument "
            "ne postoji ni ovdje ni u paketu' END FROM pg_temp.uvoz_ms u WHERE u.roba_ IS NULL OR (NOT "
            "EXISTS (SELECT 1 FROM pg_temp.uvoz_mz z WHERE z.pj_ = u.pj_ AND z.dk_ = u.dk_ AND z.god_ = "
            "NULLIF(u.Godina, '')::integer AND z.Broj = u.Broj) AND NOT EXISTS (SELECT 1 FROM "
            "FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = " +
            roKljuc +
            " AND z.PoslovnaJedinicaID = u.pj_ AND z.DokumentFakturiranjaID = u.dk_ AND z.Godina = "
            "NULLIF(u.Godina, '')::integer AND z.Broj = NULLIF(u.Broj, '')::integer)) ORDER BY u.Godina, "
            "u.FPJOznaka, u.FDOznaka, u.Broj, u.RedniBroj::integer LIMIT 1");
        // The query returned a line whose goods code finds nothing, or whose document is neither
        // staged nor already here for this entity. Stopping now, before the first header is
        // written, also means that the lines below can rely on roba_ having a value.
        if (bezRobe.isValid())
            throw EPaket(bezRobe.toString() + QString::fromUtf8("; paket se ne može uvesti."));
        // Finds the header here with the same entity, unit, kind, year and number, or gives NULL.
        // The update takes the headers it finds and the insert those it does not, so both must use
        // this same text.
        const QString zaglavljeU =
            "(SELECT z.ID FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = u.ro_ AND "
            "z.PoslovnaJedinicaID = u.pj_ AND z.DokumentFakturiranjaID = u.dk_ AND z.Godina = "
            "u.god_ AND z.Broj = u.Broj::integer ORDER BY z.ID LIMIT 1)";
        QStringList set;
        // On an existing header just the pisaneZ columns change. Its partner, input document,
        // issuer and payment method stay as stored, since those references are written by the
        // insert alone.
        for (const QString& k : pisaneZ)
            set << k + " = COALESCE(" + u.vrijednost("FakturiranjeZaglavlja", k) + ", t." + k + ")";
        u.azuriranje(QStringLiteral("FakturiranjeZaglavlja"));
        // Without a column to write, SET would be empty and the statement invalid.
        if (!set.isEmpty())
            r.azuriranaZaglavlja = u.izvrsi(
                "FakturiranjeZaglavlja", "WITH x AS (UPDATE FakturiranjeZaglavlja t SET " + set.join(", ") +
                                             " FROM pg_temp.uvoz_mz u WHERE t.ID = " + zaglavljeU +
                                             " RETURNING 1) SELECT count(*) FROM x");
        // The names here and the expressions in izrazi are paired by position. A column added to
        // one list needs its expression at the same place in the other.
        QStringList imena = {"ID",
                             "RadnaOrganizacijaID",
                             "PoslovnaJedinicaID",
                             "DokumentFakturiranjaID",
                             "Godina",
                             "Broj",
                             "Datum",
                             "PoslovniPartnerID",
                             "UlazniDokumentID",
                             "FakturiraID",
                             "NacinPlacanjaID"};
        // A partner, input document, issuer or payment method that is not found becomes NULL and
        // the header is still added. Unit, kind and date cannot be missing at this point, because
        // the check above has refused such a package.
        QStringList izrazi = {"gen_random_uuid()",
                              "u.ro_",
                              "u.pj_",
                              "u.dk_",
                              "u.god_",
                              "u.Broj::integer",
                              "u.Datum::timestamp",
                              prviPo("PoslovniPartneri", "PorezniBroj", "u.PPPorezniBroj"),
                              prviPo("FakturiranjeUlazniDokumenti", "Naziv", "u.FUDNaziv"),
                              prviPo("FakturiranjeDjelatnici", "Naziv", "u.FDNaziv"),
                              prviPo("FakturiranjeNaciniPlacanja", "Naziv", "u.FNPNaziv")};
        for (const QString& k : pisaneZ) {
            imena << k;
            izrazi << u.vrijednost("FakturiranjeZaglavlja", k);
        }
        u.dodavanje(QStringLiteral("FakturiranjeZaglavlja"));
        // zaglavljeU sees the table as it was before this statement, so two staged rows of one new
        // document would both count as absent. DISTINCT ON lets a single one through; its columns
        // must lead the ORDER BY.
        r.zaglavlja = u.izvrsi(
            "FakturiranjeZaglavlja",
            "WITH x AS (INSERT INTO FakturiranjeZaglavlja (" + imena.join(", ") +
                ") SELECT DISTINCT "
                "ON (u.ro_, u.pj_, u.dk_, u.god_, u.Broj) " +
                izrazi.join(", ") + " FROM pg_temp.uvoz_mz u WHERE " + zaglavljeU +
                " IS NULL ORDER BY u.ro_, u.pj_, u.dk_, u.god_, u.Broj RETURNING 1) SELECT count(*) FROM x");

        u.korak(QStringLiteral("FakturiranjeStavke"), tablice);
        // Must follow the header insert: only now does a document new in this package have an ID
        // here. Lines of headers that were already present get their ID in the same way.
        c.Execute(
            "UPDATE pg_temp.uvoz_ms u SET z_ = (SELECT z.ID FROM FakturiranjeZaglavlja z WHERE "
            "z.RadnaOrganizacijaID = " +
            roKljuc +
            " AND z.PoslovnaJedinicaID = u.pj_ AND z.DokumentFakturiranjaID = u.dk_ AND z.Godina = "
            "NULLIF(u.Godina, '')::integer AND z.Broj = NULLIF(u.Broj, '')::integer ORDER BY z.ID LIMIT 1)");
        // A line is recognised by its header and its RedniBroj, so z_ has to be filled before this
        // text is used.
        const QString stavkaU =
            "(SELECT s.ID FROM FakturiranjeStavke s WHERE s.ZaglavljeID = u.z_ AND s.RedniBroj = "
            "u.RedniBroj::integer ORDER BY s.ID LIMIT 1)";
        // RobaID is set without a fallback, since the check above left no line without goods. The
        // purpose may be unknown here, and then the stored one is kept.
        QStringList setS = {"NamjenaID = COALESCE(u.namjena_, t.NamjenaID)", "RobaID = u.roba_"};
        QStringList imenaS = {"ID", "ZaglavljeID", "RedniBroj", "NamjenaID", "RobaID"};
        QStringList izraziS = {"gen_random_uuid()", "u.z_", "u.RedniBroj::integer", "u.namjena_", "u.roba_"};
        for (const QString& k : pisaneS) {
            setS << k + " = COALESCE(" + u.vrijednost("FakturiranjeStavke", k) + ", t." + k + ")";
            imenaS << k;
            izraziS << u.vrijednost("FakturiranjeStavke", k);
        }
        u.azuriranje(QStringLiteral("FakturiranjeStavke"));
        // Lines that exist here but not in the package stay untouched, because the import deletes
        // no documents or lines. The number of updated lines is dropped.
        u.izvrsi("FakturiranjeStavke", "WITH x AS (UPDATE FakturiranjeStavke t SET " + setS.join(", ") +
                                           " FROM pg_temp.uvoz_ms u WHERE t.ID = " + stavkaU +
                                           " RETURNING 1) SELECT count(*) FROM x");
        u.dodavanje(QStringLiteral("FakturiranjeStavke"));
        // Adds the lines whose number the header does not have yet. If the package repeats a
        // number within one document, DISTINCT ON keeps one of those lines.
        r.stavke = u.izvrsi("FakturiranjeStavke",
                            "WITH x AS (INSERT INTO FakturiranjeStavke (" + imenaS.join(", ") +
                                ") SELECT DISTINCT ON (u.z_, u.RedniBroj) " + izraziS.join(", ") +
                                " FROM pg_temp.uvoz_ms u WHERE " + stavkaU +
                                " IS NULL ORDER BY u.z_, u.RedniBroj RETURNING 1) SELECT count(*) FROM x");
        // Temporary tables last as long as the session. Left in place, these two would make CREATE
        // TEMP TABLE fail at the next import over the same connection.
        c.Execute(QStringLiteral("DROP TABLE pg_temp.uvoz_mz, pg_temp.uvoz_ms"));
        // The mark belongs to the session and would outlive the commit, so it is cleared here;
        // rows typed later over this connection must not pass for transferred ones.
        c.Execute(QStringLiteral("SELECT set_context_info(''::bytea)"));
        c.CommitTrans();
    } catch (const std::exception& e) {
        // The rollback takes the session's mark back with the rows.
        PrekiniUvoz(c, e);
    }
    // Reached only after a commit, because PrekiniUvoz does not return.
    return r;
}

} // namespace razmjena
