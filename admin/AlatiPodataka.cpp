/*
 * Gathers the administrator's data tools: merging duplicate records, repairing wrongly encoded
 * letters, correcting dates and document headers, and printing HTML reports. A merge is chosen by
 * its form name; mjestaReferenci turns that into the places that point to the records, and both
 * the count shown beforehand and the merge itself work on that list. The tools that change data
 * mostly hand back text for the screen, while the reports return the number of rows written. Each
 * report opens its query first, then feeds the shared report writer in a fixed order: start,
 * parameters, header, table, closing tags.
 */
#include "admin/AlatiPodataka.h"

#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QChar>
#include <QDateTime>
#include <QScopeGuard>
#include <QThread>
#include <functional>

namespace admin {

// Reads the whole result into memory; no rows give an empty list, and a query error passes to the
// caller.
QStringList prviStupac(ado::TADOConnection& conn, const QString& sql) {
    QStringList r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

namespace {

// Our tables and columns are made without quotes: the catalogue holds them in lower case.
QString identAlata(const QString& ime) {
    // KontniPlan becomes "kontniplan" in double quotes. A double quote inside the name is doubled,
    // so it cannot end the identifier early.
    return '"' + QString(ime).toLower().replace('"', "\"\"") + '"';
}

QString litAlata(const QString& s) {
    return rtl::QuotedStr(s);
}

QStringList stupciAlata(ado::TADOConnection& conn, const QString& sql) {
    return prviStupac(conn, sql);
}

// The goods' columns of the owner's tables: the stock rows and the costing records, which the goods
// merge moves through the owner's routine SpojiStanjaRobe.
bool vlasnikovaRobe(const MjestoReference& m) {
    // Both the table and the column must fit: another column of the same two tables is still
    // updated like any other place. Letter case is ignored because names read from the catalogue
    // are in lower case.
    return (m.tablica.compare(QLatin1String("FakturiranjeStanje"), Qt::CaseInsensitive) == 0 ||
            m.tablica.compare(QLatin1String("FakturiranjeNabavnaCijena"), Qt::CaseInsensitive) == 0) &&
           m.stupac.compare(QLatin1String("RobaID"), Qt::CaseInsensitive) == 0;
}

// Two keys a and b give 'a', 'b', ready for an IN list or an array. An empty list gives an empty
// text, which IN () does not accept, so spojiZapise returns before calling this when nothing is
// left to merge.
QString kljuceviAlata(const QStringList& id) {
    QStringList l;
    for (const QString& k : id)
        l << litAlata(k);
    return l.join(", ");
}

bool imaStupacAlata(ado::TADOConnection& conn, const QString& tablica, const QString& stupac) {
    return conn.ExecuteScalar("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public' "
                              "AND table_name = " +
                              litAlata(tablica.toLower()) +
                              " AND column_name = " + litAlata(stupac.toLower()))
               .toInt() > 0;
}

} // namespace

namespace {

// One row per kind of merge. The form name is the key for vrstaSpajanja, and the table name is
// what spojiZapise locks and deletes from. The IRA and URA books share the table PorezneKnjige and
// differ only in the filter of their list query.
constexpr VrstaSpajanja kVrsteSpajanja[] = {
    {"TfrmSpajanjePoslovnihPartnera", "Spajanje poslovnih partnera", "Posebne obrade", "PoslovniPartneri",
     "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1",
     "Poslovni partneri za spajanje (označite onog kojeg želite zadržati):",
     "Niste označili poslovnog partnera kojeg želite zadržati.", "&Nakon spajanja obriši sve osim označenog"},
    {"TfrmSpajanjeFinancijskihKonta", "Spajanje financijskih konta", "Financijsko knjigovodstvo",
     "KontniPlan", "SELECT ID, Konto || ' ' || coalesce(Naziv, '') FROM KontniPlan ORDER BY Konto",
     "Konta za spajanje (označite ono koje želite zadržati):", "Niste označili konto kojeg želite zadržati.",
     "&Nakon spajanja obriši sve osim označenog"},
    {"TfrmSpajanjeKnjigaIRA", "Spajanje knjiga IRA", "Financijsko knjigovodstvo", "PorezneKnjige",
     "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
     "WHERE o.Naziv = 'IRA' ORDER BY k.Naziv",
     "Knjige IRA za spajanje (označite onu koju želite zadržati):",
     "Niste označili knjigu IRA koju želite zadržati.", "&Nakon spajanja obriši sve osim označene"},
    {"TfrmSpajanjeKnjigaURA", "Spajanje knjiga URA", "Financijsko knjigovodstvo", "PorezneKnjige",
     "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
     "WHERE o.Naziv = 'URA' ORDER BY k.Naziv",
     "Knjige URA za spajanje (označite onu koju želite zadržati):",
     "Niste označili knjigu URA koju želite zadržati.", "&Nakon spajanja obriši sve osim označene"},
    {"TfrmSpajanjeRoba", "Spajanje roba", "Robno", "FakturiranjeRoba",
     "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv",
     "Artikli za spajanje (označite onaj koji želite zadržati):", "Niste označili robu koju želite zadržati.",
     "&Nakon spajanja obriši sve osim označene"},
};

// The user tables that have the column, by name: from the catalogue itself, which also lists the
// tables this user may not read (the information schema hides them), so that such a place refuses
// the merge rather than keeping a reference to a record that is merged away.
QList<MjestoReference> tabliceSaStupcem(ado::TADOConnection& conn, const QString& stupac) {
    // A partitioned table is listed once and its partitions are left out, since their rows are
    // already seen through the parent and would be counted twice. Positive column numbers exclude
    // the system columns. The table name serves as the label too, and the header for dates stays
    // empty.
    QList<MjestoReference> r;
    for (const QString& t :
         stupciAlata(conn, "SELECT c.relname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                           "JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public' "
                           "WHERE c.relkind IN ('r', 'p') AND NOT c.relispartition AND a.attnum > 0 "
                           "AND NOT a.attisdropped AND a.attname = " +
                               litAlata(stupac.toLower()) + " ORDER BY c.relname"))
        r.append({t, t, stupac});
    return r;
}

} // namespace

// The result points into the constant table above, so it stays valid and must not be freed; an
// unknown name gives nullptr.
const VrstaSpajanja* vrstaSpajanja(const QString& nazivForme) {
    for (const VrstaSpajanja& v : kVrsteSpajanja)
        if (nazivForme == QLatin1String(v.forma))
            return &v;
    return nullptr;
}

// The rows of a place that lie in the period (none: every row).
QString uRazdoblju(const MjestoReference& m, const RazdobljeSpajanja* razdoblje, const QString& alias) {
    if (!razdoblje)
        return {};
    // The upper bound is the day after the last one, with "less than": for a period ending on the
    // 31st it is the 1st of the next month, so rows with a time on the last day still belong to
    // it.
    const QString datum = "Datum >= " + litAlata(razdoblje->od.toString("yyyy-MM-dd")) + " AND Datum < " +
                          litAlata(razdoblje->do_.addDays(1).toString("yyyy-MM-dd"));
    // Without a header table the row's own date decides; otherwise the row belongs to the period
    // when its header does.
    if (m.datumZaglavlja.isEmpty())
        return " AND " + alias + "." + datum;
    return " AND " + alias + ".ZaglavljeID IN (SELECT ID FROM " + identAlata(m.datumZaglavlja) + " WHERE " +
           datum + ")";
}

QList<MjestoReference> mjestaReferenci(ado::TADOConnection& conn, const QString& forma,
                                       const RazdobljeSpajanja* razdoblje) {
    QList<MjestoReference> r;
    if (forma == "TfrmSpajanjePoslovnihPartnera") {
        // The partners' own table is no reference to a partner. With a period, a table without a
        // Datum column is left out, because its rows could not be placed in time.
        for (const MjestoReference& m : tabliceSaStupcem(conn, "PoslovniPartnerID"))
            if (m.tablica != "poslovnipartneri" && (!razdoblje || imaStupacAlata(conn, m.tablica, "Datum")))
                r << m;
        // Ledger items are dated through their header, so this place names FinancijskoZaglavlja
        // and uRazdoblju filters by ZaglavljeID.
        if (razdoblje && imaStupacAlata(conn, "FinancijskoStavke", "PoslovniPartnerID"))
            r.append({"financijskostavke", "financijskostavke", "PoslovniPartnerID", "FinancijskoZaglavlja"});
    } else if (forma == "TfrmSpajanjeRoba") {
        // A table that has two of these columns appears twice, once for each, and both get
        // redirected.
        for (const char* s : {"RobaID", "ProizvodID", "RnProizvodID"})
            r += tabliceSaStupcem(conn, s);
    } else if (forma == "TfrmSpajanjeFinancijskihKonta") {
        // Columns that point to an account are found by the foreign keys to kontniplan rather than
        // by name, so each place brings its own column name. Only the first column of a key is
        // read.
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT ct.relname, a.attname FROM pg_constraint c JOIN pg_class ct ON ct.oid = c.conrelid "
            "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1] "
            "WHERE c.contype = 'f' AND c.confrelid = to_regclass('kontniplan') ORDER BY ct.relname");
        q.Open();
        for (; !q.Eof(); q.Next())
            r.append({q.Fields(0).AsString(), q.Fields(0).AsString(), q.Fields(1).AsString()});
    } else {
        // The remaining forms are the two tax books; a name other than the IRA one is handled as
        // URA.
        const bool ira = forma == "TfrmSpajanjeKnjigaIRA";
        // These places carry a readable label instead of the table name, and it shows in the count
        // and in error messages.
        QList<MjestoReference> fiksno = {
            {ira ? "Financijsko knjigovodstvo - Knjiga IRA" : "Financijsko knjigovodstvo - Knjiga URA",
             ira ? "FinancijskoIRA" : "FinancijskoURA", "KnjigaID"},
            {"Financijsko knjigovodstvo - Kontni plan", "KontniPlan", "KnjigaID"},
            {"Financijsko knjigovodstvo - Postavke", "FinancijskoPostavke",
             ira ? "DefKnjigaIRAID" : "DefKnjigaURAID"},
        };
        if (ira)
            fiksno.append({"Fakturiranje - Postavke", "FakturiranjePostavke", "PravilaKnjizenjaKnjigaIRAID"});
        // A place this database does not have holds no reference.
        for (const MjestoReference& m : fiksno)
            if (imaStupacAlata(conn, m.tablica, m.stupac))
                r << m;
    }
    return r;
}

// Gives one line per place, places with 0 included, and then the sum: 3 rows in one place and 2 in
// another end with a total of 5.
QStringList pojavljivanja(ado::TADOConnection& conn, const QString& forma, const QString& id,
                          const RazdobljeSpajanja* razdoblje) {
    QStringList linije;
    qlonglong ukupno = 0;
    for (const MjestoReference& m : mjestaReferenci(conn, forma, razdoblje)) {
        // References are counted rather than distinct rows: a row that names the article in both
        // RobaID and ProizvodID adds 2 to the total.
        const qlonglong n =
            conn.ExecuteScalar("SELECT count(*) FROM " + identAlata(m.tablica) + " r WHERE r." +
                               identAlata(m.stupac) + " = " + litAlata(id) + uRazdoblju(m, razdoblje, "r"))
                .toLongLong();
        ukupno += n;
        linije << m.oznaka + ": " + QString::number(n);
    }
    if (forma == "TfrmSpajanjePoslovnihPartnera") {
        // Sorted before the dashes and the total are added, so that those two stay at the bottom.
        linije.sort();
        return linije << QString(38, '-') << "UKUPNO POJAVLJIVANJA: " + QString::number(ukupno);
    }
    return linije << "Ukupno pojavljivanja: " + QString::number(ukupno);
}

// An empty text means success, or that there was nothing to do; otherwise the text is the message
// for the screen. The steps depend on their order: collect the places, lock rows and records,
// refuse issued documents, redirect the references, move leftover stock, delete, commit.
QString spojiZapise(ado::TADOConnection& conn, const QString& forma, const QString& zadrzati,
                    const QStringList& ostaliSvi, bool obrisi, const RazdobljeSpajanja* razdoblje) {
    const VrstaSpajanja* vrsta = vrstaSpajanja(forma);
    if (!vrsta)
        return {};
    QStringList ostali = ostaliSvi;
    // The kept record may be in the list: from A, B, C with B kept, A and C remain. Were it left
    // in, the deletion at the end would remove the very record the references now point to.
    ostali.removeAll(zadrzati);
    if (ostali.isEmpty())
        return {};
    const QList<MjestoReference> mjesta = mjestaReferenci(conn, forma, razdoblje);
    const QString popis = kljuceviAlata(ostali);
    // A record on an issued document stays as it is: the document was reported with it. The
    // document is the row itself (a header) or, for an item, the header its ZaglavljeID names.
    const auto fiskalni = [&](const QString& t) {
        // A table counts as one of fiscal documents when it has either of these columns.
        return imaStupacAlata(conn, t, "FisJIR") || imaStupacAlata(conn, t, "FisZastitniKodIzdavatelja");
    };
    // One place prepared for locking and checking: izvor is the FROM part, uvjet the WHERE part,
    // dokument the alias of the row that holds the fiscal data (empty when there is none) and
    // redovi the aliases to lock.
    struct Dokumenti {
        // Points into mjesta, so that list must stay alive and unchanged as long as dokumenti is
        // used.
        const MjestoReference* mjesto;
        QString izvor, uvjet, dokument, redovi;
    };
    QList<Dokumenti> dokumenti;
    for (const MjestoReference& m : mjesta) {
        // The stock rows and the costing records of goods are moved by the owner's routine below,
        // which locks them itself (a program user may not lock rows he does not write).
        if (forma == "TfrmSpajanjeRoba" && vlasnikovaRobe(m))
            continue;
        // Starts from the case that the row itself is the document; the block below changes this
        // for items and for tables without fiscal data.
        Dokumenti d{&m, " FROM " + identAlata(m.tablica) + " r",
                    " WHERE r." + identAlata(m.stupac) + " IN (" + popis + ")" +
                        uRazdoblju(m, razdoblje, "r"),
                    "r", "r"};
        if (!fiskalni(m.tablica)) {
            // Looks up which table zaglavljeid refers to through its foreign key, so headers need
            // no list of their own here.
            const QString zaglavlje =
                conn.ExecuteScalar(
                        "SELECT cf.relname FROM pg_constraint c JOIN pg_class cf ON cf.oid = c.confrelid "
                        "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1] "
                        "WHERE c.contype = 'f' AND c.conrelid = to_regclass(" +
                        litAlata(identAlata(m.tablica)) + ") AND a.attname = 'zaglavljeid' LIMIT 1")
                    .toString();
            // No fiscal header: the rows are still locked as "r", but the empty alias makes the
            // check for issued documents skip this place.
            if (zaglavlje.isEmpty() || !fiskalni(zaglavlje)) {
                d.dokument.clear();
            } else {
                // The header joins the query, so its row is locked together with the item and
                // cannot be issued while the merge runs.
                d.izvor += " JOIN " + identAlata(zaglavlje) + " d ON d.ID = r.ZaglavljeID";
                d.dokument = "d";
                d.redovi = "d, r";
            }
        }
        dokumenti << d;
    }
    // The rows that point to the records (and the documents they belong to); NOWAIT: refused at
    // once where another transaction holds one.
    const auto zakljucajRedove = [&conn, &dokumenti](const char* bezCekanja) {
        // PostgreSQL does not allow FOR UPDATE next to an aggregate, so the locking sits in a
        // subquery. Counting its rows outside makes the server read, and thereby lock, every one
        // of them.
        for (const Dokumenti& d : dokumenti)
            conn.ExecuteScalar("SELECT count(*) FROM (SELECT 1" + d.izvor + d.uvjet + " FOR UPDATE OF " +
                               d.redovi + QString::fromLatin1(bezCekanja) + ") x");
    };
    // Returns the message it was given, so a caller can roll back and leave in one return
    // statement.
    const auto odustani = [&conn](const QString& poruka) {
        conn.RollbackTrans();
        return poruka;
    };
    // Whatever leaves by an exception leaves no transaction open on the connection behind it.
    const auto zatvori = qScopeGuard([&conn] {
        // Runs on every way out of the function. After a commit or a rollback no transaction is
        // open and it does nothing.
        if (conn.InTransaction())
            try {
                // An exception must not leave here: the guard runs in a destructor, where it would
                // end the program.
                conn.RollbackTrans();
            } catch (const std::exception&) {
                // The connection is gone; so is its transaction.
            }
    });
    // Workstations take a document and its partner in either order (a receipt's header and then
    // its buyer, or the buyer's details and then the receipt given him), so the merge never waits
    // for one while it holds the other: it waits for the rows that point to the records while it
    // holds nothing else of theirs, then takes the records and those rows come since without
    // waiting; where another transaction holds one of them, or the server ends a wait of the
    // first part (rows of two places, held by a workstation in the other order), it lets
    // everything go and begins again.
    constexpr int kPokusaja = 25;
    // At most 25 attempts. The last one returns without sleeping, so the pauses add up to 24 times
    // 200 ms, or 4.8 seconds, on top of any waiting for locks.
    for (int pokusaj = 1;; ++pokusaj) {
        // Each attempt has its own transaction, because row locks are released only when their
        // transaction ends.
        conn.BeginTrans();
        try {
            zakljucajRedove("");
            // The records merged away: no new reference to them until the end.
            conn.ExecuteScalar("SELECT count(*) FROM (SELECT 1 FROM " + QString::fromUtf8(vrsta->tablica) +
                               " WHERE ID IN (" + popis + ") FOR UPDATE NOWAIT) x");
            // The second pass takes the rows that were added between the first pass and the
            // locking of the records.
            zakljucajRedove(" NOWAIT");
            break;
        } catch (const ado::EDatabaseError& e) {
            // 55P03: a NOWAIT lock held elsewhere; 40P01: the server ended this attempt, waiting
            // for a row while a workstation that holds it waits for one taken here.
            if (e.sqlState() != "55P03" && e.sqlState() != "40P01")
                return odustani(e.message() + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.");
            // Comes before the pause, so that the other workstation can get the rows it waits for
            // and finish.
            conn.RollbackTrans();
            if (pokusaj == kPokusaja)
                return "Zapise koje spajate ili dokumente s njima upravo mijenja drugi korisnik.\r\nSpajanje "
                       "nije obavljeno, podaci nisu promijenjeni. Pokušajte ponovo.";
            QThread::msleep(200);
        } catch (const std::exception& e) {
            // An error that does not come from the database is not tried again.
            return odustani(ado::messageOf(e) + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.");
        }
    }
    for (const Dokumenti& d : dokumenti) {
        if (d.dokument.isEmpty())
            continue;
        // A statement of its own: it reads the documents as they were committed when the lock came.
        int izdanih = 0;
        try {
            // The function gets the whole row as jsonb, so tables with different columns can go
            // through the same check.
            izdanih = conn.ExecuteScalar("SELECT count(*)" + d.izvor + d.uvjet +
                                         " AND DokumentIzdan(to_jsonb(" + d.dokument + "))")
                          .toInt();
        } catch (const std::exception& e) {
            return odustani(ado::messageOf(e) + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.");
        }
        if (izdanih > 0) {
            // Only partners are named in the refusal. LIMIT 1 takes one of them even when several
            // are on issued documents; for other kinds the text speaks of a record without naming
            // it.
            const QString naziv =
                forma == "TfrmSpajanjePoslovnihPartnera"
                    ? conn.ExecuteScalar("SELECT p.Naziv1" + d.izvor +
                                         " JOIN PoslovniPartneri p ON p.ID = r." +
                                         identAlata(d.mjesto->stupac) + d.uvjet +
                                         " AND DokumentIzdan(to_jsonb(" + d.dokument + ")) LIMIT 1")
                          .toString()
                    : QString();
            return odustani((naziv.isEmpty() ? QString("Zapis") : "Poslovni partner " + naziv) +
                            " nalazi se na izdanom (fiskaliziranom) dokumentu (" + d.mjesto->tablica +
                            ").\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.");
        }
    }
    // Holds the first failure. Once it is set, izvrsi skips the remaining statements, which
    // PostgreSQL would refuse in the failed transaction anyway, and so the message keeps the real
    // cause.
    QString greska;
    const auto izvrsi = [&](const QString& sql, const QString& poruka) {
        if (!greska.isEmpty())
            return;
        try {
            conn.Execute(sql);
        } catch (const std::exception& e) {
            greska = poruka + "\r\n\r\n" + ado::messageOf(e);
        }
    };
    // Posting templates of the partners merged away are deleted rather than redirected. This
    // stands before the loop below, which would otherwise hand them to the kept partner.
    if (forma == "TfrmSpajanjePoslovnihPartnera" &&
        imaStupacAlata(conn, "FinancijskoPredlozakZaglavlja", "PoslovniPartnerID"))
        izvrsi("DELETE FROM FinancijskoPredlozakZaglavlja WHERE PoslovniPartnerID IN (" + popis + ")",
               "Brisanje predložaka knjiženja nije uspjelo.");
    // An article's stock follows its items: moving an item moves its quantities (the items' own
    // trigger takes them off the article merged away and adds them to the one kept), so the stock
    // rows are not moved as they are, which would count them twice or meet the kept article's row
    // of the same unit and year. What is left on the articles merged away afterwards (stock no
    // item wrote) is added to the kept article's row of that unit and year, by the owner's routine
    // (no program user writes the stock rows).
    const bool stanjeRobe = forma == "TfrmSpajanjeRoba";
    // Set when one of the owner's tables is among the places, so that the routine runs once after
    // the loop and not once per table. By then the items have been moved and their trigger has
    // done its part.
    bool imaStanje = false;
    for (const MjestoReference& m : mjesta) {
        if (stanjeRobe && vlasnikovaRobe(m)) {
            imaStanje = true;
            continue;
        }
        // With K kept and A and B merged away, each place gets SET column = 'K' WHERE column IN
        // ('A', 'B'), limited to the period when there is one.
        izvrsi("UPDATE " + identAlata(m.tablica) + " r SET " + identAlata(m.stupac) + " = " +
                   litAlata(zadrzati) + " WHERE r." + identAlata(m.stupac) + " IN (" + popis + ")" +
                   uRazdoblju(m, razdoblje, "r"),
               "Zamjena u " + m.oznaka + " nije uspjela.");
    }
    if (imaStanje)
        izvrsi("SELECT SpojiStanjaRobe(" + litAlata(zadrzati) + ", ARRAY[" + popis + "]::uuid[])",
               "Zamjena u fakturiranjestanje nije uspjela.");
    // With dates the records stay: their rows of other days still point to them.
    if (obrisi && !razdoblje)
        izvrsi("DELETE FROM " + QString::fromUtf8(vrsta->tablica) + " WHERE ID IN (" + popis + ")",
               "Brisanje nije uspjelo.");
    // One failed step undoes them all, the deleted templates included.
    if (!greska.isEmpty()) {
        conn.RollbackTrans();
        return greska + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.";
    }
    // A commit can still fail, for example on a constraint checked only at that point, so its
    // error becomes a message as well.
    try {
        conn.CommitTrans();
    } catch (const std::exception& e) {
        return "Spajanje nije obavljeno:\r\n\r\n" + ado::messageOf(e);
    }
    return {};
}

QStringList tabliceSPartnerom(ado::TADOConnection& conn) {
    // Unlike the list for merging, this one is not filtered, so the partners' own table is in it
    // if it has such a column.
    QStringList r;
    for (const MjestoReference& m : tabliceSaStupcem(conn, "PoslovniPartnerID"))
        r << m.tablica;
    return r;
}

QStringList pojavljivanjaPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    return pojavljivanja(conn, "TfrmSpajanjePoslovnihPartnera", partnerID);
}

QString spojiPartnere(ado::TADOConnection& conn, const QString& zadrzati, const QStringList& ostali,
                      bool obrisi) {
    return spojiZapise(conn, "TfrmSpajanjePoslovnihPartnera", zadrzati, ostali, obrisi);
}

// Pairs of a wrong letter and the right one, for conversions 1 to 6; another number gives an empty
// list. The order of the pairs is part of the data, because popraviSlova and konvertirajSlova
// apply them one after another and a later pair sees what an earlier one wrote.
QList<QPair<QString, QString>> zamjeneSlova(int vrsta) {
    const auto parovi = [](std::initializer_list<std::pair<char16_t, const char*>> l) {
        QList<QPair<QString, QString>> r;
        for (const auto& [s, d] : l)
            r.append({QString(QChar(s)), QString::fromUtf8(d)});
        return r;
    };
    switch (vrsta) {
    case 1:
        return parovi({{0xC6, "Ć"}, {0xE6, "ć"}, {0xC8, "Č"}, {0xE8, "č"}, {0xF0, "đ"}});
    case 2:
        return parovi({{'[', "Š"},
                       {'{', "š"},
                       {']', "Ć"},
                       {'}', "ć"},
                       {'^', "Č"},
                       {'~', "č"},
                       {'@', "Ž"},
                       {'`', "ž"},
                       {'\\', "Đ"},
                       {'|', "đ"}});
    case 3:
        // Order counts here: 0x160 is the letter Š, so it has to be turned into ć before 0x150
        // writes new Š letters. The same goes for 0x111, which is đ, ahead of 0xAD.
        return parovi({{0x102, "Ć"},
                       {0x160, "ć"},
                       {0x255A, "Č"},
                       {0x154, "č"},
                       {0xC4, "Ž"},
                       {0xD7, "ž"},
                       {0x111, "Đ"},
                       {0xAD, "đ"},
                       {0x150, "Š"},
                       {0xDC, "š"}});
    case 4:
        // 0x110 is Đ and becomes đ before 0x143 writes a Đ. The other way round, letters just
        // repaired to Đ would be changed once more into đ. The pair for 0x107, the letter ć,
        // stands before 0x2020 for the same reason.
        return parovi({{0x110, "đ"},
                       {0x107, "Š"},
                       {0x2020, "ć"},
                       {0xA6, "Ž"},
                       {0x143, "Đ"},
                       {0x179, "Ć"},
                       {0xAC, "Č"},
                       {0xA7, "ž"},
                       {0xE7, "š"},
                       {0x17A, "č"}});
    case 5:
        // The pairs its caption shows to the user.
        return parovi({{'[', "Š"},
                       {'{', "š"},
                       {']', "Ć"},
                       {'}', "ć"},
                       {'^', "Č"},
                       {'~', "č"},
                       {0xA6, "Ž"},
                       {'`', "ž"},
                       {'\\', "Đ"},
                       {'|', "đ"}});
    case 6: {
        QList<QPair<QString, QString>> r;
        const std::pair<std::u16string, const char*> l[] = {
            {u"\u00C4\u2021", "ć"}, {u"\u00C4\u0164", "č"}, {u"\u0139\u02C7", "š"}, {u"\u0139\u013E", "ž"},
            {u"\u00C4\u2018", "đ"}, {u"\u00C4\u2020", "Ć"}, {u"\u00C4\u015A", "Č"}, {u"\u0139\u02DD", "Ž"},
            {u"\u0139\u00A0", "Š"}, {u"\u00C4", "Đ"}};
        for (const auto& [s, d] : l)
            r.append({QString::fromStdU16String(s), QString::fromUtf8(d)});
        return r;
    }
    default:
        return {};
    }
}

QString popraviSlova(int vrsta, const QString& vrijednost) {
    QString v = vrijednost;
    // Exact matches, letter case included, each pair working on the result of the one before. A
    // conversion without pairs returns the text as it came.
    for (const auto& [los, dobar] : zamjeneSlova(vrsta))
        v.replace(los, dobar);
    return v;
}

namespace {

// A piece of a query: the callers put a SELECT in front and a further condition or ORDER BY behind
// it, so the trailing space is needed. It admits text columns of ordinary tables, citext being the
// only user-defined type, and only those this user may both read and update, so the conversion
// does not stop at a column closed to him. The user stamps and tables whose names start with x or
// sys are left out.
const char* const kTekstualniStupciAlata =
    "FROM information_schema.columns c JOIN information_schema.tables t "
    "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
    "WHERE c.table_schema = 'public' AND t.table_type = 'BASE TABLE' "
    "AND c.data_type IN ('text', 'character varying', 'character', 'USER-DEFINED') "
    "AND (c.data_type <> 'USER-DEFINED' OR c.udt_name = 'citext') "
    "AND c.column_name NOT IN ('insertuser', 'updateuser') AND c.table_name <> 'dtproperties' "
    "AND has_column_privilege(quote_ident(c.table_name), c.column_name, 'SELECT') "
    "AND has_column_privilege(quote_ident(c.table_name), c.column_name, 'UPDATE') "
    "AND c.table_name NOT LIKE 'x%' AND c.table_name NOT LIKE 'sys%' ";

} // namespace

QStringList tabliceZaKonverziju(ado::TADOConnection& conn) {
    // The query has a row per text column, so DISTINCT is needed to name a table once.
    return stupciAlata(conn,
                       QString("SELECT DISTINCT c.table_name ") + kTekstualniStupciAlata + "ORDER BY 1");
}

// Expects a conversion from 1 to 6, as the WHERE clause is built from its pairs. Sends one UPDATE
// per column and opens no transaction itself, so whether the columns stand or fall together is up
// to the caller.
RezultatKonverzije konvertirajSlova(ado::TADOConnection& conn, int vrsta, const QStringList& tablice) {
    RezultatKonverzije r;
    const auto parovi = zamjeneSlova(vrsta);
    for (const QString& t : tablice) {
        // The same filter applies again, so a table passed in that has no suitable column is
        // passed over without an error.
        const QStringList stupci = stupciAlata(
            conn, QString("SELECT c.column_name ") + kTekstualniStupciAlata +
                      "AND c.table_name = " + litAlata(t.toLower()) + " ORDER BY c.ordinal_position");
        // Makes a table count once, however many of its columns were changed.
        bool tablicaBroji = false;
        for (const QString& s : stupci) {
            // text, not citext: the replacement is exact, letter case included.
            QString izraz = identAlata(s) + "::text";
            QStringList uvjeti;
            for (const auto& [los, dobar] : parovi) {
                // Each pair wraps the expression so far, so the first pair is innermost and runs
                // first, in the order popraviSlova uses: two pairs give replace(replace(column,
                // wrong1, right1), wrong2, right2).
                izraz = "replace(" + izraz + ", " + litAlata(los) + ", " + litAlata(dobar) + ")";
                uvjeti << "strpos(" + identAlata(s) + "::text, " + litAlata(los) + ") > 0";
            }
            // Touches only rows that hold one of the wrong letters and would really change. Values
            // that are NULL, empty or begin with a space are left alone. The number returned is
            // therefore that of changed rows, and 0 means the column does not count.
            const int n = conn.Execute("UPDATE " + identAlata(t) + " SET " + identAlata(s) + " = " + izraz +
                                       " WHERE " + identAlata(s) + " IS NOT NULL AND btrim(left(" +
                                       identAlata(s) + "::text, 1)) <> '' AND (" + uvjeti.join(" OR ") +
                                       ") AND " + izraz + " IS DISTINCT FROM " + identAlata(s) + "::text");
            if (n > 0) {
                ++r.kolona;
                tablicaBroji = true;
            }
        }
        if (tablicaBroji)
            ++r.tablica;
    }
    r.poruka = r.tablica == 0 ? QStringLiteral("Nije bilo podataka za konverziju")
                              : "Konverzija je obavljena:\r\n\r\n- tablica: " + QString::number(r.tablica) +
                                    "\r\n- kolona: " + QString::number(r.kolona);
    return r;
}

QString opisKonverzije(int vrsta) {
    static const char* const opisi[] = {
        "Obavljena konverzija iz UTF-8",    "Obavljena konverzija iz CP-437",
        "Obavljena konverzija iz UNICODE",  "Obavljena konverzija iz CP-852",
        "Obavljena konverzija iz CP Tip 1", "Obavljena konverzija iz CP Tip 2"};
    // Conversions count from 1 and the array from 0; the range check keeps the index inside the
    // six texts and gives an empty string otherwise.
    return vrsta >= 1 && vrsta <= 6 ? QString::fromUtf8(opisi[vrsta - 1]) : QString();
}

QString provjeriDatume(ado::TADOConnection& conn, const QString& tablica, const QString& radnaOrganizacijaID,
                       bool azuriraj) {
    // The table name goes into the SQL as it is, so only these two are let through; for another
    // name the result is empty and nothing is run.
    if (tablica != "FakturiranjeZaglavlja" && tablica != "POSBlagajnaZaglavlja")
        return {};
    // One condition for the count and the update, so both mean the same rows: a date stored with
    // 14:30 is found, and the update turns its time into 00:00. A date at midnight or NULL is not
    // touched.
    const QString uvjet = " WHERE RadnaOrganizacijaID = " + litAlata(radnaOrganizacijaID) +
                          " AND Datum IS NOT NULL AND Datum::time <> '00:00:00'";
    const int broj = conn.ExecuteScalar("SELECT count(*) FROM " + tablica + uvjet).toInt();
    if (broj == 0)
        return "- U tablici " + tablica + " nema neispravnih datuma.";
    if (!azuriraj)
        return "- Broj neispravnih datuma u tablici " + tablica + ": " + QString::number(broj) + ".";
    try {
        conn.Execute("UPDATE " + tablica + " SET Datum = date_trunc('day', Datum)" + uvjet);
    } catch (const std::exception& e) {
        return "Greška pri ažuriranju datuma u " + tablica + ":\r\n" + ado::messageOf(e);
    }
    // The number reported is the count taken before the update.
    return "- Broj ažuriranih datuma u tablici " + tablica + ": " + QString::number(broj) + ".";
}

// Returns the errors collected, none when all went well. The steps that go through korak do not
// depend on each other's success: a failed one is noted and the next still runs.
QStringList azurirajZaglavlja(ado::TADOConnection& conn, const QString& ro, bool sva, const QDate& od,
                              const QDate& do_) {
    QStringList greske;
    // With sva the dates are ignored; otherwise the last day counts in full, as the bound is the
    // day after it.
    const QString datum = sva ? QString()
                              : " AND z.Datum >= " + litAlata(od.toString("yyyy-MM-dd")) + " AND z.Datum < " +
                                    litAlata(do_.addDays(1).toString("yyyy-MM-dd"));
    const QString uRO = "z.RadnaOrganizacijaID = " + litAlata(ro);
    // Set on the connection itself, so it covers all the statements below and not just the first.
    conn.CommandTimeout = 240;
    // The activity is recorded only after the statement succeeded. Both share one try, so a
    // failure of the recording is listed under the same error text.
    const auto korak = [&](const QString& sql, const QString& akcija, const QString& greska) {
        try {
            conn.Execute(sql);
            framework::UpisiAktivnost("Robno", "Ažuriranje poslovnih partnera u zaglavljima", akcija, {});
        } catch (const std::exception& e) {
            greske << greska + "\r\n" + ado::messageOf(e);
        }
    };
    // Only headers whose name differs are written. NULL and an empty name count as equal, so such
    // rows are not rewritten in vain.
    korak("UPDATE FakturiranjeZaglavlja z SET PoslovniPartner = p.Naziv1 FROM PoslovniPartneri p "
          "WHERE p.ID = z.PoslovniPartnerID AND " +
              uRO + " AND coalesce(z.PoslovniPartner, '') <> coalesce(p.Naziv1, '')" + datum,
          "Ažuriranje poslovnih partnera obavljeno",
          "Ažuriranje poslovnih partnera u zaglavljima nije uspjelo!");
    // Stands before the last step, which copies IznosUkupnoPotrazuje into Uplata.
    funkcije::AzurirajIznosUkupnoPotrazuje(conn, ro, sva, od, do_);
    // Fills only headers without a payment amount; an amount already there, even 0, stays.
    korak("UPDATE FakturiranjeZaglavlja z SET Uplata = z.IznosUkupnoPotrazuje WHERE " + uRO +
              " AND z.Uplata IS NULL" + datum,
          "Ažuriranje iznosa uplate u zaglavljima obavljeno",
          "Ažuriranje iznosa uplate u zaglavljima nije uspjelo!");
    return greske;
}

// Returns the first objection, or an empty text when the parameters can be used. A user or a
// business entity is asked for only when the report is limited to one.
QString provjeriEvidenciju(const ParametriEvidencije& p, bool jedanKorisnik, bool jedanSubjekt) {
    if (p.do_.date() < p.od.date() || p.do_.time() < p.od.time())
        return QStringLiteral("Period nije ispravno upisan.");
    if (jedanKorisnik && p.korisnik.isEmpty())
        return QStringLiteral("Niste odabrali korisnika.");
    if (jedanSubjekt && p.poslovniSubjekt.isEmpty())
        return QStringLiteral("Niste odabrali poslovni subjekt.");
    return {};
}

namespace {

// The data table of a log report: a header cell per column and a row per result row, each value
// escaped, then shown by `prikaz`, and the last `saRazmakom` cells ended by "&nbsp;" so that an empty one
// keeps its cell. Stops when the user cancels; the number of rows written.
int tablicaIzvjestaja(ado::TADOQuery& q, const QStringList& stupci, const QStringList& polja, int saRazmakom,
                      const std::function<QString(const QString& polje, QString vrijednost)>& prikaz) {
    using namespace framework;
    izvjestaj::RepWrite("<div>&nbsp;</div>");
    izvjestaj::RepWrite("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><thead><tr>");
    for (const QString& s : stupci)
        izvjestaj::RepWrite(
            "<th class=\"cell\" style=\"text-align: left; border-bottom: 1px solid gray; border-right: 1px "
            "solid gray\">" +
            s + "</th>");
    izvjestaj::RepWrite("</tr></thead>");
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        // Cancelling leaves the loop before the row is written and before n grows: stopped at the
        // fourth row, the result is 3.
        if (!izvjestaj::RepStep())
            break;
        QString red = "<tr>";
        // Headings and fields are matched by position alone, so callers add to both lists
        // together. The value is escaped before prikaz sees it, which is why prikaz may add tags
        // of its own. With 8 fields and saRazmakom 4, the cells from index 4 on get the space.
        for (int i = 0; i < polja.size(); ++i)
            red += "<td class=\"cell\" style=\"text-align: left; vertical-align: top\">" +
                   prikaz(polja[i], izvjestaj::HtmlTekst(q.FieldByName(polja[i]).AsString())) +
                   (i >= polja.size() - saRazmakom ? "&nbsp;" : "") + "</td>";
        izvjestaj::RepWrite(red + "</tr>");
    }
    // The table is left open here; each caller writes its closing tag together with the end of the
    // page.
    return n;
}

} // namespace

int ispisiEvidencijuKoristenja(ado::TADOConnection& conn, const ParametriEvidencije& p) {
    using namespace framework;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Both ends of the period belong to it, to the second. The formatted date has its own name,
    // sDatum, so that the sorting below still works on the real timestamp and not on text that
    // begins with the day.
    QString sql = "SELECT to_char(Datum, 'DD.MM.YYYY') AS sDatum, to_char(Datum, 'HH24:MI:SS') AS sVrijeme, "
                  "Korisnik, RadnaOrganizacija, Modul, Forma, Akcija, Podatak FROM PregledAktivnosti "
                  "WHERE Datum BETWEEN " +
                  litAlata(p.od.toString("yyyy-MM-dd HH:mm:ss")) + " AND " +
                  litAlata(p.do_.toString("yyyy-MM-dd HH:mm:ss"));
    if (!p.korisnik.isEmpty())
        sql += " AND Korisnik = " + litAlata(p.korisnik);
    if (!p.poslovniSubjekt.isEmpty())
        sql += " AND RadnaOrganizacija = " + litAlata(p.poslovniSubjekt);
    // DESC belongs to Datum only; the users stay in ascending order either way.
    sql += QString(" ORDER BY Korisnik, Datum ") + (p.silazno ? "DESC" : "ASC");
    q.SQL.SetText(sql);
    q.Open();
    // Needs the number of records, so it can only come after the query is open.
    izvjestaj::RepBegin(q.RecordCount(), false);
    izvjestaj::RepPocetakHTML("Administriranje - Evidencija korištenja programa");
    // The label is a fixed text and goes out as it is, while the value may hold anything the user
    // chose and is escaped.
    const auto parametar = [](const QString& naziv, const QString& vrijednost) {
        izvjestaj::RepAppend("<tr><td><b>" + naziv + "</b></td><td>" + izvjestaj::HtmlTekst(vrijednost) +
                             "</td></tr>");
    };
    izvjestaj::RepAppend("<table cellspacing=\"0\" cellpadding=\"0\">");
    parametar("Od datuma:", p.od.toString("dd.MM.yyyy. HH:mm:ss"));
    parametar("Do datuma:", p.do_.toString("dd.MM.yyyy. HH:mm:ss"));
    if (!p.korisnik.isEmpty())
        parametar("Korisnik:", p.korisnik);
    if (!p.poslovniSubjekt.isEmpty())
        parametar("Poslovni subjekt:", p.poslovniSubjekt);
    izvjestaj::RepAppend("</table>");
    izvjestaj::RepHeader("Administriranje", "Evidencija korištenja programa");
    QStringList stupci{"Datum", "Vrijeme"};
    QStringList polja{"sDatum", "sVrijeme"};
    // A user chosen as a filter stands among the parameters above, so the column would repeat one
    // name on every row. Heading and field are added in one statement to keep the lists in step.
    if (p.korisnik.isEmpty())
        stupci << "Korisnik", polja << "Korisnik";
    if (p.poslovniSubjekt.isEmpty())
        stupci << "Poslovni subjekt", polja << "RadnaOrganizacija";
    stupci << "Modul"
           << "Forma"
           << "Akcija"
           << "Podatak";
    polja << "Modul"
          << "Forma"
          << "Akcija"
          << "Podatak";
    const int n = tablicaIzvjestaja(q, stupci, polja, 4, [](const QString&, QString v) {
        // The pair \r\n goes first; replacing \n alone beforehand would leave a stray \r in front
        // of each <br>.
        return v.replace("\r\n", "<br>").replace("\n", "<br>");
    });
    izvjestaj::RepWrite("</table></body></html>");
    return n;
}

// Takes whole days: from midnight of the first to 23:59:59 of the last. The entity is filtered by
// its key ro, and nazivRO is only shown among the parameters.
int ispisiEvidencijuSlanjaMailova(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                  const QString& korisnik, const QString& ro, const QString& nazivRO) {
    using namespace framework;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The outer join keeps mails whose business entity is not found; their name column is then
    // empty.
    QString sql =
        "SELECT to_char(e.DatumVrijemeSlanja, 'DD.MM.YYYY') AS sDatum, "
        "to_char(e.DatumVrijemeSlanja, 'HH24:MI') AS sVrijeme, e.InsertUser AS Korisnik, r.Naziv AS RONaziv, "
        "e.EmailPrimatelja, e.Poruka, e.LokacijaINazivPrivitka FROM EvidencijaSlanjaMailova e "
        "LEFT JOIN RadneOrganizacije r ON r.ID = e.RadnaOrganizacijaID WHERE e.DatumVrijemeSlanja BETWEEN " +
        litAlata(od.toString("yyyy-MM-dd") + " 00:00:00") + " AND " +
        litAlata(do_.toString("yyyy-MM-dd") + " 23:59:59");
    if (!korisnik.isEmpty())
        sql += " AND e.InsertUser = " + litAlata(korisnik);
    if (!ro.isEmpty())
        sql += " AND e.RadnaOrganizacijaID = " + litAlata(ro);
    q.SQL.SetText(sql + " ORDER BY e.InsertUser, e.DatumVrijemeSlanja");
    q.Open();
    izvjestaj::RepBegin(q.RecordCount(), false);
    izvjestaj::RepPocetakHTML("Evidencija slanja mailova");
    izvjestaj::RepAppend("<table cellspacing=\"0\" cellpadding=\"0\">");
    izvjestaj::RepAppend("<tr><td><b>Od datuma:</b></td><td>" + od.toString("dd.MM.yyyy.") + "</td></tr>");
    izvjestaj::RepAppend("<tr><td><b>Do datuma:</b></td><td>" + do_.toString("dd.MM.yyyy.") + "</td></tr>");
    if (!korisnik.isEmpty())
        izvjestaj::RepAppend("<tr><td><b>Korisnik:</b></td><td>" + izvjestaj::HtmlTekst(korisnik) +
                             "</td></tr>");
    if (!ro.isEmpty())
        izvjestaj::RepAppend("<tr><td><b>Poslovni subjekt:</b></td><td>" + izvjestaj::HtmlTekst(nazivRO) +
                             "</td></tr>");
    izvjestaj::RepAppend("</table>");
    izvjestaj::RepHeader("Administriranje", "Evidencija slanja mailova");
    QStringList stupci{"Datum", "Vrijeme"}, polja{"sDatum", "sVrijeme"};
    // As in the usage report, a column fixed by a filter is left out of the table.
    if (korisnik.isEmpty())
        stupci << "Korisnik", polja << "Korisnik";
    if (ro.isEmpty())
        stupci << "Poslovni subjekt", polja << "RONaziv";
    stupci << "Email primatelja"
           << "Poruka"
           << "Naziv privitka";
    polja << "EmailPrimatelja"
          << "Poruka"
          << "LokacijaINazivPrivitka";
    const int n = tablicaIzvjestaja(q, stupci, polja, 3, [](const QString& polje, QString v) {
        // Shows the file name without its folder: C:\mail\racun.pdf becomes racun.pdf. Without a
        // backslash lastIndexOf gives -1, so mid starts at 0 and the whole text stays.
        return polje == "LokacijaINazivPrivitka" ? v.mid(v.lastIndexOf('\\') + 1) : v;
    });
    izvjestaj::RepWrite("</table></body></html>");
    return n;
}

// vrsta picks both the title and the condition: 0 for articles missing from the price list, 1 for
// products and 2 for derived articles without components. It also indexes the titles, so it must
// be from 0 to 2.
int ispisiRobuBezCjenikaIliSastavnica(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                      const QString& nazivJedinice, int vrsta) {
    using namespace framework;
    static const char* const naslovi[] = {"Pregled artikala kojih nema u važećem prodajnom cjeniku",
                                          "Pregled proizvoda koji nemaju sastavnice proizvodnje",
                                          "Pregled izvedenih artikala koji nemaju sastavnice proizvodnje"};
    const QString pj = litAlata(poslovnaJedinicaID);
    // Begins with the comparison so that it can follow either column: r.Proizvod or
    // r.IzvedenaRoba, each then asking for 1 and for no component list in this unit.
    const QString sastavnice = " = 1 AND NOT EXISTS (SELECT 1 FROM ProizvodnjaSastavniceZaglavlja s "
                               "WHERE s.ProizvodID = r.ID AND s.PoslovnaJedinicaID = " +
                               pj + ")";
    // For 0 an article counts as priced only through a price list of this unit that is marked as
    // valid and is in the domestic currency of the present moment. One that stands only in a list
    // in another currency is therefore reported.
    const QString uvjet =
        vrsta == 0
            ? "NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s "
              "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.RobaID = r.ID "
              "AND z.PoslovnaJedinicaID = " +
                  pj + " AND z.Vazeci = 1 AND z.ValutaID = " +
                  litAlata(funkcije::IDDomaceValute(conn, QDateTime::currentDateTime())) + ")"
        : vrsta == 1 ? "r.Proizvod" + sastavnice
                     : "r.IzvedenaRoba" + sastavnice;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Without a classifier the text is empty. With one, each part is guarded against NULL, because
    // joining with NULL would make the whole text NULL: a mark 01 without a name gives "01 - ".
    q.SQL.SetText(
        "SELECT r.Oznaka, r.Naziv, r.Naziv2, r.Naziv3, r.BarCode, r.KataloskaOznaka, "
        "CASE WHEN k.ID IS NULL THEN '' ELSE coalesce(k.Oznaka, '') || ' - ' || coalesce(k.Naziv, '') "
        "END AS Klasifikator FROM FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID WHERE " +
        uvjet + " ORDER BY r.Naziv, r.Oznaka");
    q.Open();
    const QString naslov = QString::fromUtf8(naslovi[vrsta]);
    izvjestaj::RepBegin(q.RecordCount(), false);
    izvjestaj::RepPocetakHTML("Administriranje - " + naslov);
    izvjestaj::RepAppend(
        "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td nowrap><b>Poslovna jedinica:</b></td><td>" +
        izvjestaj::HtmlTekst(nazivJedinice) + "</td></tr></table>");
    izvjestaj::RepHeader("Administriranje", naslov);
    izvjestaj::RepWrite("<br><br><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><thead><tr>");
    const QStringList stupci{"R.br.",  "Oznaka", "Naziv",       "Naziv2",
                             "Naziv3", "Barkod", "Katal. ozn.", "Klasifikator"};
    for (int i = 0; i < stupci.size(); ++i)
        izvjestaj::RepWrite(QString("<th class=\"") + (i == 0 ? "okvirLTRB" : "okvirTRB") + "\">" +
                            stupci[i] + "</th>");
    izvjestaj::RepWrite("</tr></thead>");
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        // Leaves before the number is raised, so n holds the rows really written.
        if (!izvjestaj::RepStep())
            break;
        // Raised before use, so the ordinals begin at 1 and the last one equals the number
        // returned.
        QString red = "<tr><td class=\"okvirLRB\">" + QString::number(++n) + "</td>";
        for (const char* polje : {"Oznaka", "Naziv", "Naziv2", "Naziv3", "BarCode", "KataloskaOznaka"})
            red += "<td class=\"okvirRB\">" + izvjestaj::HtmlTekst(q.FieldByName(polje).AsString()) +
                   "&nbsp;</td>";
        izvjestaj::RepWrite(red + "<td class=\"okvirRB\">" +
                            izvjestaj::HtmlTekst(q.FieldByName("Klasifikator").AsString()) + "</td></tr>");
    }
    izvjestaj::RepWrite("</table></body></html>");
    return n;
}

} // namespace admin
