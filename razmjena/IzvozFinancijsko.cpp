/*
 * Builds the financial data package of one organisation: one query per table, one file per table
 * in the working folder, and a zip of those files. upiti() composes the queries from the options
 * and from the tables and columns the database has, and Izvezi() runs them in that order. Binary
 * files go through izveziKopijom(), which streams the rows, feeds the bytes to a compression in
 * progress and notes rows with an empty key; XML files are written from an opened query. Tables
 * flagged usporedno may be copied by a second connection on a thread, so results are kept in one
 * slot per table and the report is put together after both connections are done. A report that is
 * not empty stops the export before anything is zipped.
 */
#include "razmjena/IzvozFinancijsko.h"

#include "razmjena/PaketPodataka.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/Copy.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <thread>

namespace razmjena {

// The order matters: Izvezi() walks this list, not the order of upiti(), when it fills the
// package's list of tables. A table added to upiti() has to be named here too, or its file is
// written without being listed. Names are compared without regard to case.
const QStringList& TabliceFinancijskogPaketa() {
    static const QStringList t = {
        "Poste",
        "ObliciRadnihOrganizacija",
        "PorezneUprave",
        "PorezneUpraveIspostave",
        "Opcine",
        "Zupanije",
        "Drzave",
        "PlacaVrsteObveznika",
        "PlacaVrsteObracuna",
        "VrsteRacuna",
        "OznakeVlasnistva",
        "FakturiranjeValute",
        "PlacaIdentifikatoriIsplate",
        "PlacaPodnositeljiIzvjesca",
        "OpisiDokumenataKnjizenja",
        "StatusiKnjizenja",
        "TipoviDokumenataKnjizenja",
        "OpisiPoreznihKnjiga",
        "ObrtniciKontniPlan",
        "ObrtniciDokumentiKnjizenja",
        "PorezneKnjige",
        "FinancijskoPeriodiOtplate",
        "FinancijskoStatusi",
        "KontniPlan",
        "RadneOrganizacije",
        "FakturiranjeProdajniCjenikZaglavlja",
        "FinancijskoDokumentiKnjizenja",
        "FakturiranjeDokumenti",
        "PoslovniPartneri",
        "FakturiranjeRoba",
        "MjestaTroska",
        "FinancijskoZaglavlja",
        "FinancijskoStavke",
        "FinancijskoIRA",
        "FinancijskoURA",
        // The matchings of the items travel too: without them every imported item would stand
        // open although its source is closed.
        "FinancijskoVeze",
    };
    return t;
}

namespace {
// Where a part's condition goes in the text of the rows read in parts.
const QString kOznakaDijela = QStringLiteral("(/* dio */ TRUE)");
// The parts a year of items is read in, and the vouchers below which it is read whole.
constexpr int kDijelovaStavki = 4;
// Both numbers are handed to the split copy in izveziKopijom(); the first also sets how many
// separate sets of missing-key labels are kept there.
constexpr int kTemeljnicaZaDijelove = 1000;
} // namespace

// Counts from the first of the current month, so month lengths need no care: on 15 March it gives
// 1 February and the last day of February, 28 or 29. In January the same steps cross into the year
// before and give 1 to 31 December.
void ProsliMjesec(const QDate& danas, QDate& od, QDate& do_) {
    const QDate prvi(danas.year(), danas.month(), 1);
    od = prvi.addMonths(-1);
    do_ = prvi.addDays(-1);
}

IzvozFinancijskoPodataka::IzvozFinancijskoPodataka(ado::TADOConnection& conn,
                                                   const OpcijeIzvozaFinancijsko& opcije)
    : conn_(conn), o_(opcije) {}

// Without a column it asks whether the table exists, with a query at each call; with one it
// answers from a set of column names kept per table. For a table that is not there the set is
// empty, so every column of it is reported as missing.
bool IzvozFinancijskoPodataka::postoji(const QString& tablica, const QString& kolona) const {
    if (kolona.isEmpty())
        return framework::Skalar(conn_, QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"),
                                 {{"t", tablica}})
            .toBool();
    // The catalogue query compares relname exactly, and names created without quotes are stored in
    // lower case, so the name is folded here. The same folded name is the cache key.
    const QString t = tablica.toLower();
    auto it = stupciTablica_.find(t);
    if (it == stupciTablica_.end()) {
        // The columns of the table of the current schema on which the user holds any right, as the
        // information schema lists them, in one read of the catalogue.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT a.attname::text FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid WHERE "
            "c.relname = :t AND c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'v', "
            "'f', 'p') AND a.attnum > 0 AND NOT a.attisdropped AND (pg_has_role(c.relowner, 'USAGE') OR "
            "has_column_privilege(a.attrelid, a.attnum, 'SELECT, INSERT, UPDATE, REFERENCES'))"));
        // The query takes ordinary columns (attnum above 0) and skips dropped ones, whose entries
        // stay in pg_attribute.
        q.Parameters.ParamByName("t").SetValue(t);
        q.Open();
        QSet<QString> stupci;
        for (; !q.Eof(); q.Next())
            stupci.insert(q.Fields(0).AsString());
        // Stored even when empty, so a missing table costs one catalogue read and not one for each
        // column asked about.
        it = stupciTablica_.insert(t, stupci);
    }
    return it->contains(kolona.toLower());
}

// Composes the query of each table that exists; a missing table is left out and the rest still
// travel. The fragments below share fixed aliases (z voucher, s item, r organisation, d document
// type, k account, p partner, m cost centre), so a condition can be joined only to a FROM that
// uses the same letters.
QList<IzvozFinancijskoPodataka::Upit> IzvozFinancijskoPodataka::upiti() const {
    // The column sets hold for one composition of the queries, so a change of the tables between
    // two exports is seen by the next one.
    stupciTablica_.clear();
    const QString ro = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    const QString od =
        shell::SQLDatumVrijeme(QDateTime(o_.odDatuma, QTime(0, 0)), QStringLiteral("00:00:00"));
    // The period is closed at both ends; the end carries 23:59:59 so that vouchers dated during
    // the last day still fall within BETWEEN.
    const QString do_ =
        shell::SQLDatumVrijeme(QDateTime(o_.doDatuma, QTime(0, 0)), QStringLiteral("23:59:59"));
    const auto uRazdoblju = [&](const QString& z) { return z + ".Datum BETWEEN " + od + " AND " + do_; };
    // The condition on the vouchers themselves: one organisation, and the period unless all dates
    // are asked for or one of the two dates is not valid.
    const QString filter =
        "z.RadnaOrganizacijaID = " + ro +
        (o_.sviDatumi || !o_.odDatuma.isValid() || !o_.doDatuma.isValid() ? QString()
                                                                          : " AND " + uRazdoblju("z"));
    // In this source and the three after it %1 stands for the column that lista() puts in. This
    // one yields the organisation's row only if it has a voucher in the period; otherwise the code
    // lists that rest on it alone come out empty.
    const QString roRazdoblja =
        "SELECT r.%1 FROM RadneOrganizacije r WHERE r.ID = " + ro +
        " AND EXISTS (SELECT 1 FROM FinancijskoZaglavlja x WHERE x.RadnaOrganizacijaID "
        "= r.ID AND " +
        uRazdoblju("x") + ")";
    // This source and the next two go by the date alone, not by the organisation, so the code
    // lists drawn from them may hold more rows than the exported vouchers point to.
    const QString partneriRazdoblja = "SELECT p.%1 FROM PoslovniPartneri p WHERE p.ID IN (SELECT "
                                      "x.PoslovniPartnerID FROM FinancijskoZaglavlja x WHERE " +
                                      uRazdoblju("x") + ")";
    const QString vrsteRazdoblja = "SELECT d.%1 FROM FinancijskoDokumentiKnjizenja d WHERE d.ID IN (SELECT "
                                   "x.DokumentKnjizenjaID FROM FinancijskoZaglavlja x WHERE " +
                                   uRazdoblju("x") + ")";
    const QString mjestaRazdoblja = "SELECT m.%1 FROM MjestaTroska m WHERE m.ID IN (SELECT x.MjestoTroskaID "
                                    "FROM FinancijskoZaglavlja x WHERE " +
                                    uRazdoblju("x") + ")";
    // Vouchers with at least one item. The voucher table itself is exported by the plain filter,
    // so a voucher without items still travels.
    const QString temeljnice = "SELECT z.ID FROM FinancijskoZaglavlja z WHERE " + filter +
                               " AND EXISTS (SELECT 1 FROM FinancijskoStavke y WHERE y.ZaglavljeID = z.ID)";
    // The items that travel: of the exported vouchers, with every natural key present.
    const QString stavkeUvjet =
        "z.ID IN (" + temeljnice +
        ") AND r.PorezniBroj IS NOT NULL AND r.Naziv1 IS NOT NULL AND z.Godina IS NOT "
        "NULL AND z.Broj IS NOT NULL AND z.Opis IS NOT NULL AND d.Naziv IS NOT NULL "
        "AND k.Konto IS NOT NULL AND k.Naziv IS NOT NULL AND s.RedniBroj IS NOT NULL "
        "AND s.Opis IS NOT NULL";
    // Inner joins where an item cannot travel without the row, left joins for the partner and the
    // cost centre, which an item may lack. The streamed form of the items further down has to keep
    // the same distinction.
    const QString stavkeJoin =
        " FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN KontniPlan k "
        "ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID "
        "LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID";
    // Also used as a subquery by the VAT books and the matchings, so those take their rows from
    // exactly the items exported here. Its aliases are its own, so an outer query may use the same
    // letters.
    const QString izvezeneStavke = "SELECT s.ID" + stavkeJoin + " WHERE " + stavkeUvjet;
    // The same items without the joins: the vouchers whose keys are all there, the accounts with
    // their number and name, as the joins above keep them.
    const QString zaglavljaStavki =
        " FROM FinancijskoZaglavlja z JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE " +
        filter +
        " AND r.PorezniBroj IS NOT NULL AND r.Naziv1 IS NOT NULL AND z.Godina IS NOT NULL AND z.Broj IS NOT "
        "NULL AND z.Opis IS NOT NULL AND d.Naziv IS NOT NULL";
    const QString kontaStavki =
        QStringLiteral(" FROM KontniPlan k WHERE k.Konto IS NOT NULL AND k.Naziv IS NOT NULL");

    QList<Upit> u;
    // Adds a query if its table exists. The keys name a column that must be filled, the column
    // that labels the row in the report, and the words the report uses for the key.
    const auto dodaj = [&](const QString& t, const QString& sql, QList<Upit::Kljuc> k = {}) {
        if (postoji(t))
            u.append({t, sql, k});
    };
    // The tables whose rows are found by a scan of the year's items are read beside the items.
    const auto usporedno = [&](const QString& t) {
        // Looks at the last query alone, so it has to be called right after the dodaj() of the
        // same table. If that table was missing, the last query is another one and is left
        // unflagged.
        if (!u.isEmpty() && u.last().tablica == t)
            u.last().usporedno = true;
    };
    // A code list of the rows the columns of a source point to, the columns that exist.
    const auto lista = [&](const QString& t, const QList<std::pair<QString, QStringList>>& izvori,
                           QList<Upit::Kljuc> k = {}) {
        if (!postoji(t))
            return;
        QStringList dijelovi;
        for (const auto& [izvor, kolone] : izvori) {
            // Sources are written as "SELECT r.%1 FROM RadneOrganizacije r ...", so the fourth
            // word, index 3 when split at spaces, is the table whose column is tested. A source
            // with another spacing or a word more before the table would have its columns tested
            // against the wrong name.
            const QString tablicaIzvora = izvor.section(' ', 3, 3);
            for (const QString& kolona : kolone)
                if (postoji(tablicaIzvora, kolona))
                    dijelovi << izvor.arg(kolona);
        }
        // With no usable source column the condition is "false": the table still gets a file,
        // without rows, and stays in the package's list. UNION drops the duplicates among the
        // sources.
        u.append({t,
                  "SELECT " + CitljiveKolone(conn_, t) + " FROM " + t + " WHERE " +
                      (dijelovi.isEmpty() ? "false" : "ID IN (" + dijelovi.join(" UNION ") + ")"),
                  k});
    };

    // A column the database lacks drops out on its own: without DostavaPostaID the rows of Poste
    // come from the two PostaID columns, and the query stays valid.
    lista("Poste", {{roRazdoblja, {"PostaID"}}, {partneriRazdoblja, {"PostaID", "DostavaPostaID"}}},
          {{"Broj", "Naziv", "broj"}});
    lista("ObliciRadnihOrganizacija",
          {{roRazdoblja, {"OblikRadneOrganizacijeID"}}, {partneriRazdoblja, {"OblikRadneOrganizacijeID"}}});
    lista("Opcine", {{roRazdoblja, {"OpcinaID"}}});
    lista("Zupanije", {{roRazdoblja, {"ZupanijaID"}}});
    lista("PorezneUprave", {{roRazdoblja, {"PoreznaUpravaID"}}});
    lista("PlacaVrsteObveznika", {{roRazdoblja, {"DrugiDohociVrstaObveznikaID"}}});
    lista("PlacaVrsteObracuna", {{roRazdoblja, {"VrstaObracunaID"}}});
    lista("VrsteRacuna", {{roRazdoblja, {"VrstaRacunaID"}}});
    lista("OznakeVlasnistva", {{roRazdoblja, {"OznakaVlasnistvaID"}}});
    lista("FakturiranjeValute", {{roRazdoblja, {"RobnoInicijalnaValutaID"}}});
    lista("PorezneUpraveIspostave", {{roRazdoblja, {"PoreznaUpravaIspostavaID"}}});
    lista("FakturiranjeProdajniCjenikZaglavlja", {{roRazdoblja, {"RobnoProdajniCjenikID"}}});
    lista("PlacaIdentifikatoriIsplate", {{roRazdoblja, {"PlacaIdentifikatorIsplateID"}}});
    lista("PlacaPodnositeljiIzvjesca", {{roRazdoblja, {"PodnositeljIzvjescaID"}}});
    // The accounts used by items of the period's vouchers, whichever organisation they belong to.
    dodaj("KontniPlan",
          "SELECT " + CitljiveKolone(conn_, "KontniPlan") +
              " FROM KontniPlan WHERE ID IN (SELECT y.KontoID FROM FinancijskoStavke y JOIN "
              "FinancijskoZaglavlja x ON x.ID = y.ZaglavljeID WHERE " +
              uRazdoblju("x") + ")",
          {{"Konto", "Naziv", "konto"}});
    usporedno(QStringLiteral("KontniPlan"));
    lista("FakturiranjeDokumenti",
          {{roRazdoblja, {"RobnoGenDokIzlazaDefIzlazniDokumentID", "RobnoGenDokUlazaDefUlazniDokumentID"}}});
    lista("FakturiranjeRoba", {{roRazdoblja, {"RobnoGenDokUlazaDefRobaID"}}});
    lista("FinancijskoDokumentiKnjizenja", {{vrsteRazdoblja, {"ID"}}}, {{"Naziv", "KratkiNaziv", "naziv"}});
    lista("OpisiDokumenataKnjizenja", {{vrsteRazdoblja, {"OpisDokumentaKnjizenjaID"}}});
    lista("TipoviDokumenataKnjizenja", {{vrsteRazdoblja, {"TipDokumentaKnjizenjaID"}}});
    lista("Drzave", {{partneriRazdoblja, {"DrzavaID", "DostavaDrzavaID"}}});
    lista("FinancijskoPeriodiOtplate", {{mjestaRazdoblja, {"PeriodOtplateID"}}});
    lista("StatusiKnjizenja", {{mjestaRazdoblja, {"StatusKnjizenjaID"}}});
    lista("FinancijskoStatusi",
          {{"SELECT x.%1 FROM FinancijskoZaglavlja x WHERE " + uRazdoblju("x"), {"StatusID"}}});
    // The books of the accounts and of the books' own references, and (beside them) the books
    // of the exported VAT-book rows, which the import finds by name.
    lista("PorezneKnjige",
          {{"SELECT k.%1 FROM KontniPlan k", {"KnjigaID"}},
           {"SELECT b.%1 FROM PorezneKnjige b",
            {"DonosID", "DonosPremaNaplacenojNaknadiID", "InicijalnaEUKnjigaIRAID"}},
           {"SELECT i.%1 FROM FinancijskoIRA i WHERE i.StavkaID IN (" + izvezeneStavke + ")", {"KnjigaID"}},
           {"SELECT i.%1 FROM FinancijskoURA i WHERE i.StavkaID IN (" + izvezeneStavke + ")", {"KnjigaID"}}});
    // This list and the next two follow the references of all rows in PorezneKnjige, not just of
    // the books selected above, so they cover whatever book travels.
    lista("OpisiPoreznihKnjiga", {{"SELECT b.%1 FROM PorezneKnjige b", {"OpisPorezneKnjigeID"}}});
    lista("ObrtniciKontniPlan", {{"SELECT b.%1 FROM PorezneKnjige b", {"KontoID"}}});
    lista("ObrtniciDokumentiKnjizenja", {{"SELECT b.%1 FROM PorezneKnjige b", {"DokumentKnjizenjaID"}}});
    // All cost centres of the organisation travel, whether or not the period uses them. Each of
    // the two columns is checked as a key, with the other one as its label.
    dodaj("MjestaTroska",
          "SELECT " + CitljiveKolone(conn_, "MjestaTroska", "m") +
              ", r.PorezniBroj, r.Naziv1 AS RONaziv1 FROM MjestaTroska m JOIN RadneOrganizacije r ON r.ID = "
              "m.RadnaOrganizacijaID WHERE m.RadnaOrganizacijaID = " +
              ro + " ORDER BY m.RadnaOrganizacijaID, m.Oznaka",
          {{"Oznaka", "Naziv", "oznaka"}, {"Naziv", "Oznaka", "naziv"}});
    {
        // One IN over the sources appended (an IN takes each partner once however often it is
        // named): the planner joins it once, where an OR of several IN lists would probe a year of
        // items for every partner, and a UNION would sort a year of items' partners first. An item
        // of a voucher is an item of a voucher with items.
        QStringList izvori = {
            "SELECT z.PoslovniPartnerID FROM FinancijskoZaglavlja z WHERE " + filter,
            "SELECT s.PoslovniPartnerID FROM FinancijskoStavke s WHERE s.ZaglavljeID IN (SELECT "
            "z.ID FROM FinancijskoZaglavlja z WHERE " +
                filter + ")"};
        // The organisation's default partners for generated documents are added, so that its own
        // row does not point to a partner outside the package. Each column is used only if it
        // exists, and only if a voucher passes the filter.
        for (const QString& k : {QStringLiteral("RobnoGenDokUlazaDefPoslPartID"),
                                 QStringLiteral("RobnoGenDokIzlazaDefPoslPartID")})
            if (postoji("RadneOrganizacije", k))
                izvori << "SELECT r." + k +
                              " FROM RadneOrganizacije r WHERE EXISTS (SELECT 1 FROM FinancijskoZaglavlja z "
                              "WHERE z.RadnaOrganizacijaID = r.ID AND " +
                              filter + ")";
        // A partner can point to another partner through this column, and that one travels too.
        // The step is taken once, and from the partners of the vouchers, not from those of the
        // items.
        if (postoji("PoslovniPartneri", "KnjizenjeIRANaKupcaID"))
            izvori << "SELECT q.KnjizenjeIRANaKupcaID FROM PoslovniPartneri q WHERE q.ID IN (SELECT "
                      "z.PoslovniPartnerID FROM FinancijskoZaglavlja z WHERE " +
                          filter + ")";
        dodaj("PoslovniPartneri",
              "SELECT " + CitljiveKolone(conn_, "PoslovniPartneri", "p") +
                  " FROM PoslovniPartneri p WHERE p.PorezniBroj IS NOT NULL AND p.Naziv1 IS NOT NULL AND "
                  "p.ID IN (" +
                  izvori.join(" UNION ALL ") + ")",
              {{"PorezniBroj", "Naziv1", "OIB"}});
        usporedno(QStringLiteral("PoslovniPartneri"));
    }
    dodaj("RadneOrganizacije",
          "SELECT " + CitljiveKolone(conn_, "RadneOrganizacije") + " FROM RadneOrganizacije WHERE ID = " + ro,
          {{"PorezniBroj", "Naziv", "porezni broj"}});
    // NULL keys are already kept out by the WHERE, so the checks listed below can only meet empty
    // text. The document's name is selected twice, since one column serves as the key and the
    // other as its label.
    dodaj("FinancijskoZaglavlja",
          "SELECT " + CitljiveKolone(conn_, "FinancijskoZaglavlja", "z") +
              ", r.PorezniBroj, r.Naziv1 AS RONaziv1, d.Naziv AS FDKNaziv, d.Naziv AS Naziv FROM "
              "FinancijskoZaglavlja z JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
              "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE " +
              filter +
              " AND r.PorezniBroj IS NOT NULL AND r.Naziv1 IS NOT NULL AND d.Naziv IS NOT NULL AND z.Godina "
              "IS NOT "
              "NULL AND z.Broj IS NOT NULL AND z.Opis IS NOT NULL ORDER BY z.RadnaOrganizacijaID, z.Datum, "
              "z.Godina, z.Broj",
          {{"PorezniBroj", "RONaziv1", "porezni broj"},
           {"Naziv", "FDKNaziv", "naziv"},
           {"Godina", "Opis", "godina"},
           {"Broj", "Opis", "broj"}});
    // Kept apart because its text is taken to pieces again below: the split counts on ", " between
    // the columns, and the search for a column on lower case names prefixed with "s.".
    const QString stupciStavki = CitljiveKolone(conn_, "FinancijskoStavke", "s");
    dodaj("FinancijskoStavke",
          "SELECT " + stupciStavki +
              ", r.PorezniBroj, r.Naziv1 AS RONaziv1, z.Opis AS FZOpis, k.Naziv AS KPNaziv, p.Naziv1 AS "
              "PPNaziv1, m.Naziv AS MTNaziv, d.Naziv, z.Godina, z.Broj, k.Konto, p.PorezniBroj AS "
              "PPPorezniBroj, "
              "m.Oznaka" +
              stavkeJoin + " WHERE " + stavkeUvjet + " ORDER BY s.ZaglavljeID, s.RedniBroj",
          {{"PorezniBroj", "RONaziv1", "porezni broj"},
           {"Godina", "FZOpis", "godina"},
           {"Broj", "FZOpis", "broj"},
           {"Konto", "KPNaziv", "konto"},
           {"PPPorezniBroj", "PPNaziv1", "poslovni partneri - porezni broj"},
           {"Oznaka", "MTNaziv", "Oznaka"},
           {"RedniBroj", "Opis", "redni broj"}});
    if (!u.isEmpty() && u.last().tablica == QLatin1String("FinancijskoStavke")) {
        // The item's own columns, then its natural keys: of its voucher (the entity's tax number and
        // name, the voucher's description, the document's name, year, number), its account (name,
        // number), its partner (name, tax number) and its cost centre (name, code).
        Upit& x = u.last();
        // n is the count of the item's own columns, and the natural keys follow them in the order
        // of the SELECT above: n is the organisation's tax number, n + 1 its name, n + 2 the
        // voucher's description, up to n + 11 for the cost centre's code. A change of that SELECT
        // has to be carried into the positions in x.veze.
        const QStringList vlastiti = stupciStavki.split(QStringLiteral(", "));
        const int n = static_cast<int>(vlastiti.size());
        for (int i = 0; i < n; ++i)
            x.stupciRedova.push_back(i);
        // The keys the joins look up: the item's own columns, streamed once more only where the
        // user may not read one.
        QStringList dodani;
        // Gives the position of a lookup column in the streamed row. A column already among the
        // item's own is reused; otherwise it is appended with -1, having no place in the output.
        // With n = 20, the first column appended gets position 20 and the next 21.
        const auto kljuc = [&](const QString& stupac) {
            const int i = static_cast<int>(vlastiti.indexOf("s." + stupac.toLower()));
            if (i >= 0)
                return i;
            dodani << "s." + stupac;
            x.stupciRedova.push_back(-1);
            return n + static_cast<int>(dodani.size()) - 1;
        };
        // These calls have to come before x.redovi is put together, since they may still add
        // columns to the end of its SELECT.
        const int zaglavlje = kljuc(QStringLiteral("ZaglavljeID"));
        const int konto = kljuc(QStringLiteral("KontoID"));
        const int partner = kljuc(QStringLiteral("PoslovniPartnerID"));
        const int mjesto = kljuc(QStringLiteral("MjestoTroskaID"));
        // The accounts are kept to those of a number and a name by their join, which passes over an
        // item of another.
        x.redovi = "SELECT " + stupciStavki + (dodani.isEmpty() ? QString() : ", " + dodani.join(", ")) +
                   " FROM FinancijskoStavke s WHERE s.ZaglavljeID IN (SELECT z.ID" + zaglavljaStavki +
                   ") AND s.RedniBroj IS NOT NULL AND s.Opis IS NOT NULL AND " + kOznakaDijela +
                   " ORDER BY s.ZaglavljeID, s.RedniBroj";
        // A year of items is read in parts of its vouchers side by side.
        x.vezaDijelova = 0;
        x.stupacDijelova = QStringLiteral("s.ZaglavljeID");
        // The keys of the vouchers and accounts are read just before the items: an item of a voucher
        // or account made in between is not yet exported, as one made after the items were read.
        x.veze = {
            {"SELECT z.ID, r.PorezniBroj, r.Naziv1, z.Opis, d.Naziv, z.Godina, z.Broj" + zaglavljaStavki,
             zaglavlje,
             {n, n + 1, n + 2, n + 6, n + 7, n + 8},
             true},
            {"SELECT k.ID, k.Naziv, k.Konto" + kontaStavki, konto, {n + 3, n + 9}, true},
            {QStringLiteral("SELECT p.ID, p.Naziv1, p.PorezniBroj FROM PoslovniPartneri p"),
             partner,
             {n + 4, n + 10}},
            {QStringLiteral("SELECT m.ID, m.Naziv, m.Oznaka FROM MjestaTroska m"), mjesto, {n + 5, n + 11}}};
    }
    // Both VAT books have the same shape, so one text serves them. Rows follow the order of their
    // items, and the book is joined loosely, so a row without a book is exported with an empty
    // book name.
    for (const QString& t : {QStringLiteral("FinancijskoIRA"), QStringLiteral("FinancijskoURA")})
        dodaj(t,
              "SELECT " + CitljiveKolone(conn_, t, "i") +
                  ", r.PorezniBroj, r.Naziv1 AS RONaziv1, z.Opis AS FZOpis, s.Opis AS FSOpis, d.Naziv, "
                  "z.Godina, z.Broj, s.RedniBroj, b.Naziv AS PorezneKnjigeNaziv FROM " +
                  t +
                  " i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = "
                  "s.ZaglavljeID JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
                  "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN PorezneKnjige b "
                  "ON "
                  "b.ID = i.KnjigaID WHERE i.StavkaID IN (" +
                  izvezeneStavke + ") ORDER BY s.ZaglavljeID, s.RedniBroj",
              {{"PorezniBroj", "RONaziv1", "porezni broj"},
               {"Godina", "FZOpis", "godina"},
               {"Broj", "FZOpis", "broj"},
               {"RedniBroj", "FSOpis", "redni broj"}});
    // A matching travels only if both its items do; one whose other side lies outside the period
    // stays behind, as the import could not find that item. Each side is described by document,
    // year, voucher number and item number, and the tax number is taken from the first side. No
    // keys are checked here.
    dodaj(
        "FinancijskoVeze",
        "SELECT v.ID, v.Iznos1, v.Iznos2, v.Iks, r.PorezniBroj, d1.Naziv AS S1Naziv, z1.Godina AS S1Godina, "
        "z1.Broj AS S1Broj, s1.RedniBroj AS S1RedniBroj, d2.Naziv AS S2Naziv, z2.Godina AS S2Godina, z2.Broj "
        "AS "
        "S2Broj, s2.RedniBroj AS S2RedniBroj FROM FinancijskoVeze v JOIN FinancijskoStavke s1 ON s1.ID = "
        "v.Stavka1ID JOIN FinancijskoZaglavlja z1 ON z1.ID = s1.ZaglavljeID JOIN "
        "FinancijskoDokumentiKnjizenja "
        "d1 ON d1.ID = z1.DokumentKnjizenjaID JOIN FinancijskoStavke s2 ON s2.ID = v.Stavka2ID JOIN "
        "FinancijskoZaglavlja z2 ON z2.ID = s2.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d2 ON d2.ID = "
        "z2.DokumentKnjizenjaID JOIN RadneOrganizacije r ON r.ID = z1.RadnaOrganizacijaID WHERE v.Stavka1ID "
        "IN "
        "(" +
            izvezeneStavke + ") AND v.Stavka2ID IN (" + izvezeneStavke + ") ORDER BY v.InsertTime, v.ID");
    return u;
}

// Gives the joined text of each query, not the streamed form the binary copy of the items uses.
QList<std::pair<QString, QString>> IzvozFinancijskoPodataka::UpitiTablica() const {
    QList<std::pair<QString, QString>> t;
    for (const Upit& x : upiti())
        t.append({x.tablica, x.sql});
    return t;
}

namespace {
// A copy that failed: with a file that could not be written the files of the package go too.
class GreskaKopije : public EPaket {
public:
    GreskaKopije(const QString& poruka, bool brisiDatoteke) : EPaket(poruka), brisiDatoteke_(brisiDatoteke) {}
    bool brisiDatoteke() const { return brisiDatoteke_; }

private:
    bool brisiDatoteke_;
};
} // namespace

IzvozFinancijskoPodataka::Nedostaci
IzvozFinancijskoPodataka::izveziKopijom(const Upit& x, ado::TADOConnection& veza, const QString& mapa,
                                        const QString& format, SazimanjeUTijeku& sazimanje) const {
    // Of each key the labels of the rows whose key is empty, once each in the rows' order: what
    // ProvjeriKljuc walks the opened rows for.
    // Each part of the rows keeps its own, joined in the parts' order after the copy.
    struct Pracenje {
        explicit Pracenje(const Upit::Kljuc* kljuc_) : k(kljuc_) {}
        const Upit::Kljuc* k;
        int kljuc = -1, labela = -1;
        QStringList labele;
        QSet<QString> vidjene;
    };
    const bool uDijelovima = x.vezaDijelova >= 0 && !x.veze.empty();
    // One set per part, so that the callbacks of different parts never write to the same lists.
    // All sets are filled by the same loop, so position i means the same key in each of them; the
    // merge at the end relies on that.
    std::vector<std::vector<Pracenje>> pracenjaDijelova(uDijelovima ? kDijelovaStavki : 1);
    for (std::vector<Pracenje>& pracenja : pracenjaDijelova)
        for (const Upit::Kljuc& k : x.kljucevi)
            if (!k.sto.isEmpty())
                pracenja.emplace_back(&k);
    // Called with the column names of the copy. Finds each key and its label by the whole name
    // without regard to case; a column that is not there gives -1, and the rows are then not
    // checked for that key.
    const auto stupci = [&](const QStringList& imena) {
        for (std::vector<Pracenje>& pracenja : pracenjaDijelova)
            for (Pracenje& p : pracenja) {
                p.kljuc = static_cast<int>(
                    imena.indexOf(QRegularExpression('^' + QRegularExpression::escape(p.k->kljuc) + '$',
                                                     QRegularExpression::CaseInsensitiveOption)));
                p.labela = static_cast<int>(
                    imena.indexOf(QRegularExpression('^' + QRegularExpression::escape(p.k->labela) + '$',
                                                     QRegularExpression::CaseInsensitiveOption)));
            }
    };
    // A report names a handful of labels; a table that misses a key in every row keeps the first ones.
    constexpr qsizetype kNajviseLabela = 1000;
    const auto redDijela = [&](int dio, const ado::TCustomADODataSet::CopiedCells& c) {
        for (Pracenje& p : pracenjaDijelova[size_t(dio)]) {
            // NULL and empty text both count as a missing key. A row whose label is empty too is
            // not noted, as the report would have nothing to name it by.
            if (p.kljuc < 0 || p.labela < 0 || (c[p.kljuc] && !c[p.kljuc]->empty()))
                continue;
            const std::optional<std::string_view>& l = c[p.labela];
            if (!l || l->empty() || p.labele.size() >= kNajviseLabela)
                continue;
            // The cell is only a view of the copied bytes, so the label is turned into a string of
            // its own before it is kept.
            const QString labela = QString::fromUtf8(l->data(), static_cast<qsizetype>(l->size()));
            if (!p.vidjene.contains(labela)) {
                p.vidjene.insert(labela);
                p.labele << labela;
            }
        }
    };
    const auto red = [&](const ado::TCustomADODataSet::CopiedCells& c) { redDijela(0, c); };
    const QString datoteka = mapa + x.tablica + '.' + format;
    // A file left by an earlier export is removed first, so that what stands under this name comes
    // from this copy.
    QFile::remove(datoteka);
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.CommandTimeout = VrijemeUpita(conn_);
    q.SQL.SetText(x.sql);
    // Passes each written piece, with its offset, to the compression while the copy runs. The
    // object is not handed to the copy, so it has to stay in scope until the copy has ended.
    const ado::CopyFileWrites zapisano([&](qint64 pomak, const char* bajtovi, qsizetype duljina) {
        sazimanje.Zapisano(pomak, bajtovi, duljina);
    });
    try {
        // Three ways to the same file: the query as it stands, the streamed rows with their
        // lookups joined on this side, or the latter split into parts. x.sql is set in all three
        // cases; the rows of the other two come from x.redovi.
        if (x.veze.empty())
            q.SaveToBinaryFileByCopy(datoteka, stupci, red);
        else if (!uDijelovima)
            q.SaveToBinaryFileByCopyJoined(datoteka, x.redovi, x.stupciRedova, x.veze, stupci, red);
        else {
            ado::TCustomADODataSet::CopySplit podjela;
            podjela.join = x.vezaDijelova;
            podjela.column = x.stupacDijelova;
            podjela.marker = kOznakaDijela;
            podjela.parts = kDijelovaStavki;
            podjela.minimumKeys = kTemeljnicaZaDijelove;
            podjela.row = redDijela;
            q.SaveToBinaryFileByCopyJoined(datoteka, x.redovi, x.stupciRedova, x.veze, stupci, {}, &podjela);
        }
        // Within the try, so that a compression that cannot be finished is reported like a failed
        // copy.
        sazimanje.Zavrsi();
    } catch (const std::exception& e) {
        // An error of the data set category means the file could not be written, and the files are
        // then to be deleted. Any other failure is reported as one of reading, with the text of
        // the query added.
        const auto* d = dynamic_cast<const ado::EDatabaseError*>(&e);
        if (d && d->category() == ado::ErrorCategory::DataSet)
            throw GreskaKopije(QStringLiteral("Spremanje tablice u datoteku nije uspjelo.\r\n\r\n") +
                                   ado::messageOf(e),
                               true);
        throw GreskaKopije(QStringLiteral("Otvaranje tablice podataka za izvoz nije uspjelo.\r\n\r\n") +
                               ado::messageOf(e) + QStringLiteral("\r\n\r\n") + x.sql,
                           false);
    }
    // The parts' labels in the rows' order, each once, the first ones of a key only.
    Nedostaci nedostaci;
    // With A, B noted in the first part and B, C in the second, the result is A, B, C. The limit
    // is applied again here, as each part may have filled it on its own.
    for (size_t i = 0; i < pracenjaDijelova.front().size(); ++i) {
        QStringList labele;
        QSet<QString> vidjene;
        for (const std::vector<Pracenje>& pracenja : pracenjaDijelova)
            for (const QString& labela : pracenja[i].labele)
                if (labele.size() < kNajviseLabela && !vidjene.contains(labela)) {
                    vidjene.insert(labela);
                    labele << labela;
                }
        nedostaci.append({pracenjaDijelova.front()[i].k, labele});
    }
    return nedostaci;
}

// Adds a line for each missing key. The test runs over the whole text of the report, so once the
// words of a key or a label stand anywhere in it, no further line is added for them.
void IzvozFinancijskoPodataka::upisiNedostatke(const Nedostaci& n) {
    for (const auto& [k, labele] : n)
        for (const QString& labela : labele) {
            if (izvjestaj.contains(k->sto) || izvjestaj.contains(labela))
                continue;
            izvjestaj += QStringLiteral("\r\n- Nedostaje ") + k->sto + QStringLiteral(" za: ") + labela;
        }
}

// Runs the whole export and returns the path of the zip; every failure it recognises leaves as an
// EPaket with a text for the user. The checks come first, then the tables, then the report of
// missing keys, then the list of tables and the zip.
QString IzvozFinancijskoPodataka::Izvezi() {
    const VrijemeUpitaPaketa vrijeme(conn_);
    if (!framework::Skalar(conn_, QStringLiteral("SELECT Naziv FROM PostavkeServer LIMIT 1")).isValid())
        throw EPaket(QString::fromUtf8("Za izvoz podataka mora biti ažuriran naziv SQL servera\r\nu sekciji "
                                       "Program -> Matični podaci -> Postavke SQL servera"));
    const QString format = RijecFormata(o_.xml);
    // Ends with a slash, which izveziKopijom() relies on when it appends the file name directly.
    const QString mapa = QDir(o_.radnaMapa).absolutePath() + '/';
    const QString ro = funkcije::KljucLiteral(o_.radnaOrganizacijaID);
    const QString oib =
        framework::Skalar(conn_, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " + ro).toString();
    // The progress callback may be unset. It is called from this thread alone; the second
    // connection's thread reports nothing.
    const auto labela = [this](const QString& t) {
        if (Labela)
            Labela(t);
    };
    labela(QStringLiteral("Dohvat veznih tablica..."));
    ListaTablica lista(conn_, QStringLiteral("xTempFinancijskoIzvoz"), true);
    lista.FormirajTempTablicu();
    lista.Isprazni();
    // Composed once and never changed after: the slots of the findings, the indexes in usporedni
    // and the key pointers in the findings all refer to this list.
    const QList<Upit> svi = upiti();
    QStringList izvezene;
    for (const Upit& x : svi)
        izvezene << x.tablica.toLower();
    for (const QString& t : TabliceFinancijskogPaketa())
        if (izvezene.contains(t.toLower()))
            lista.UpisiUVezneTablice(t);
    if (lista.Tablice().isEmpty())
        throw EPaket(QStringLiteral("Nema podataka za izvoz."));
    PripremiRadnuMapu(mapa, format, QStringLiteral("*.zip"));

    // The partners of the items need their tax numbers before anything is written; without them
    // the dialog closes.
    {
        // The partners' query leaves out those whose tax number is NULL, so an item of such a
        // partner would travel without its partner. COALESCE treats NULL and empty text alike.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.CommandTimeout = VrijemeUpita(conn_);
        q.SQL.SetText(
            "SELECT p.Naziv1 AS PPNaziv1, p.PorezniBroj AS PPPorezniBroj FROM FinancijskoStavke s JOIN "
            "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID JOIN FinancijskoZaglavlja z ON z.ID = "
            "s.ZaglavljeID "
            "WHERE COALESCE(p.PorezniBroj, '') = '' AND z.RadnaOrganizacijaID = " +
            ro +
            (o_.sviDatumi
                 ? QString()
                 : " AND z.Datum BETWEEN " +
                       shell::SQLDatumVrijeme(QDateTime(o_.odDatuma, QTime(0, 0)), "00:00:00") + " AND " +
                       shell::SQLDatumVrijeme(QDateTime(o_.doDatuma, QTime(0, 0)), "23:59:59")) +
            " ORDER BY z.Datum, s.RedniBroj");
        QString partneri;
        ProvjeriKljuc(q, "PPPorezniBroj", "PPNaziv1", partneri, "poslovni partneri - porezni broj");
        if (!partneri.isEmpty())
            throw EPaket(
                QString::fromUtf8("Izvoz nije uspio.\r\n---------------------------------------------------"
                                  "------\r\nU stavkama postoje poslovni partneri koji nemaju sve "
                                  "unesene podatke: \r\n") +
                    partneri,
                true);
    }
    // Both are members, so they are emptied here lest an earlier run of the same object leave its
    // text or its compressions behind.
    izvjestaj.clear();
    sazimanja_.clear();
    labela(QStringLiteral("Izvoz podataka..."));
    // The binary files of the tables read beside the others come from a second connection of the
    // same user, while this one reads the rest; without it this one reads them after the rest.
    // The report of missing keys is made in the tables' order either way.
    std::vector<Nedostaci> nedostaci(size_t(svi.size()));
    // Within a transaction of the caller's its rows are seen by this connection alone.
    const bool uzBok = !o_.xml && !conn_.InTransaction();
    std::vector<qsizetype> usporedni;
    for (qsizetype i = 0; i < svi.size(); ++i)
        if (uzBok && svi[i].usporedno)
            usporedni.push_back(i);
    // State shared with the second thread. Only pala is read while the thread runs, hence atomic;
    // gotovo and greska are read after the join. The destructor joins on every way out, since
    // destroying a joinable std::thread ends the program. It has to stay declared after the lists
    // the thread uses by reference, so that it is destroyed before them.
    struct Usporedno {
        std::thread dretva;
        bool spojeno = false;
        qsizetype gotovo = 0;
        std::exception_ptr greska;
        // Told at once, so that this connection stops at the next table.
        std::atomic<bool> pala = false;
        ~Usporedno() {
            if (dretva.joinable())
                dretva.join();
        }
    } usporedno;
    // Starts the compression of a table's file and enters it under the file's name, by which the
    // packing step receives it. It changes a map without a lock, so it is called from this thread
    // only.
    const auto sazimanjeTablice = [&](const Upit& x) {
        auto z = std::make_shared<SazimanjeUTijeku>(kRazinaPaketa);
        sazimanja_[x.tablica + '.' + format] = z;
        return z;
    };
    // The second thread is waited for first, because it may still be writing files and feeding
    // compressions; only then are the compressions dropped and the files deleted. The exception is
    // returned, not thrown, so the caller's throw stays visible.
    const auto pogreska = [&](const GreskaKopije& g) {
        if (usporedno.dretva.joinable())
            usporedno.dretva.join();
        sazimanja_.clear();
        if (g.brisiDatoteke())
            funkcije::ObrisiDatoteke(mapa, QStringLiteral("*.") + format);
        return EPaket(g.poruka());
    };
    // The compressions are entered before the thread starts, and the thread gets its own copy of
    // the pointers, so it never touches the map.
    if (!usporedni.empty()) {
        std::vector<std::shared_ptr<SazimanjeUTijeku>> z;
        for (const qsizetype i : usporedni)
            z.push_back(sazimanjeTablice(svi[i]));
        const ado::ConnectionParams prijava = conn_.Params();
        const QStringList postavke = conn_.SessionSettings;
        try {
            usporedno.dretva = std::thread([&, z, prijava, postavke] {
                try {
                    ado::TADOConnection veza;
                    // Set before the connection is opened, so that the second session is given the
                    // same settings as this one.
                    veza.SessionSettings = postavke;
                    veza.ConnectionTimeout = conn_.ConnectionTimeout;
                    veza.Open(prijava);
                    // Divides two kinds of failure: before this line the error is swallowed and
                    // the tables are left to this connection, after it the whole export fails.
                    usporedno.spojeno = true;
                    for (size_t k = 0; k < usporedni.size(); ++k) {
                        const qsizetype i = usporedni[k];
                        nedostaci[size_t(i)] = izveziKopijom(svi[i], veza, mapa, format, *z[k]);
                        // Counts finished tables. With two tables it ends at 2 when all went well
                        // and stays 0 when no connection was made.
                        usporedno.gotovo = qsizetype(k) + 1;
                    }
                } catch (...) {
                    if (usporedno.spojeno) {
                        usporedno.greska = std::current_exception();
                        // Raised after the error has been stored.
                        usporedno.pala = true;
                    }
                }
            });
        } catch (const std::system_error&) {
            // No thread: this connection reads them after the rest.
        }
    }
    // The second connection's failure, once it has ended, as this connection's own.
    const auto pogreskaUsporednog = [&] {
        if (usporedno.dretva.joinable())
            usporedno.dretva.join();
        if (!usporedno.greska)
            return;
        try {
            std::rethrow_exception(usporedno.greska);
        } catch (const GreskaKopije& g) {
            throw pogreska(g);
        } catch (...) {
            sazimanja_.clear();
            throw;
        }
    };
    for (qsizetype i = 0; i < svi.size(); ++i) {
        const Upit& x = svi[i];
        // Looked at between tables; a copy already running on this connection is not interrupted.
        if (usporedno.pala)
            pogreskaUsporednog();
        if (x.usporedno && uzBok)
            continue;
        labela(QStringLiteral("Izvoz tablice ") + x.tablica + QStringLiteral("..."));
        if (!o_.xml) {
            try {
                // A table flagged usporedno also comes this way if the second connection is not to
                // be used at all, as within a transaction.
                nedostaci[size_t(i)] = izveziKopijom(x, conn_, mapa, format, *sazimanjeTablice(x));
            } catch (const GreskaKopije& g) {
                throw pogreska(g);
            }
            continue;
        }
        // The rows are read once: their keys are checked and they are written from the same read.
        ado::TADOQuery q;
        // From here on it is XML. The checks write straight into the report, so the slots of these
        // tables stay empty.
        OtvoriZaIzvoz(conn_, q, x.sql);
        for (const Upit::Kljuc& k : x.kljucevi)
            ProvjeriKljuc(q, k.kljuc, k.labela, izvjestaj, k.sto);
        SpremiTablicu(q, x.tablica, mapa, format);
    }
    pogreskaUsporednog();
    // Runs over the tables the second connection did not get to, and not at all if it finished
    // them. Their compressions were entered before the thread started and have received nothing
    // yet, so they are used as they are.
    for (size_t k = size_t(usporedno.gotovo); k < usporedni.size(); ++k) {
        const Upit& x = svi[usporedni[k]];
        labela(QStringLiteral("Izvoz tablice ") + x.tablica + QStringLiteral("..."));
        try {
            nedostaci[size_t(usporedni[k])] =
                izveziKopijom(x, conn_, mapa, format, *sazimanja_[x.tablica + '.' + format]);
        } catch (const GreskaKopije& g) {
            throw pogreska(g);
        }
    }
    // Taken in the order of the queries, not in the order of copying, so the report reads the same
    // with or without the second connection.
    for (const Nedostaci& n : nedostaci)
        upisiNedostatke(n);
    // Judged after all tables, so that one run names the gaps of them all.
    if (!izvjestaj.isEmpty()) {
        sazimanja_.clear();
        PripremiRadnuMapu(mapa, format, QStringLiteral("*.zip"));
        throw EPaket(
            QStringLiteral("Izvoz nije uspio.\r\n---------------------------------------------------------") +
            izvjestaj);
    }
    // Written before the packing, so that the list is in the folder when the zip is made.
    ZapisiListuTablica(conn_, lista, mapa, format);
    labela(QString::fromUtf8("Sažimanje podataka"));
    const QString zip = mapa + QStringLiteral("Financijsko_") + oib + QStringLiteral(".zip");
    const bool zapakirano = Zapakiraj(mapa, format, zip, &sazimanja_);
    // Emptied before the result is looked at, so the compressed data is released on failure as
    // well.
    sazimanja_.clear();
    if (!zapakirano)
        throw EPaket(QStringLiteral("Komprimiranje datoteke nije uspjelo!"));
    return zip;
}

} // namespace razmjena
