/*
 * Builds the SQL that compares one table in two databases and carries out the repairs. The view
 * builder only returns text, while the copy and the key change run on connections the caller has
 * opened. Those two each write in a single transaction and turn an exception into a returned
 * message, so an empty string means success. No state is kept between calls.
 */
#include "tools/tabloimport/UparivanjeTablica.h"

#include "platform/ado/Copy.h"
#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"

namespace tabloimport {

namespace {

QString sep(int i, const QString& prvi, const QString& dalje) {
    return i == 0 ? prvi : dalje;
}

// The inner IS NOT NULL is needed because a single NULL in a NOT IN list keeps the test from ever
// being true, which would empty the view. The outer one drops rows whose own value is NULL;
// against an empty list they would otherwise pass NOT IN.
QString inTest(const QString& c, const QString& x, bool nije) {
    return "(" + c + (nije ? " NOT IN (SELECT " : " IN (SELECT ") + c + " FROM " + x + " WHERE " + c +
           " IS NOT NULL) AND " + c + " IS NOT NULL) ";
}

// Grouping loses the IDs, so the repeated values are joined back to the table. With names A, A, B
// the group keeps A and the join returns the IDs of both A rows. The text brings its own WHERE.
QString duple(const QString& x, const QStringList& uvjet) {
    QString g, j;
    for (int i = 0; i < uvjet.size(); ++i) {
        g += sep(i, " ", " , ") + uvjet[i] + " ";
        j += sep(i, " ON ", " AND ") + " t1." + uvjet[i] + " =  t2." + uvjet[i] + " ";
    }
    return " WHERE ID IN  \t(SELECT  \t   t2.ID  \t FROM  \t   (SELECT " + g + " \t\t   FROM " + x +
           " \t\t   GROUP BY " + g + " \t\t   HAVING COUNT(*) > 1   \t   ) AS t1  \t INNER JOIN " + x +
           " AS t2 " + j + " \t) ";
}

QString greska(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// Names go into the SQL as given, so the caller quotes them. Condition columns are tested one by
// one, not as a combination: under Iste, a row with Split and 21000 matches even when the other
// table holds those values in two different rows.
SQLPrikaza FormirajSQLPrikaza(NacinPrikaza nacin, const QStringList& kolone, const QStringList& uvjet,
                              const QString& sort, const QString& smjer, const QString& referentna,
                              const QString& odredisna) {
    QString lista;
    for (int i = 0; i < kolone.size(); ++i)
        lista += sep(i, " ", " , ") + kolone[i];
    QString ref, odr;
    for (int i = 0; i < uvjet.size(); ++i) {
        const QString& c = uvjet[i];
        switch (nacin) {
        case NacinPrikaza::Sve:
            break;
        case NacinPrikaza::NePostojeUOdredisnoj:
            ref += sep(i, " ", " AND ") + inTest(c, odredisna, true);
            break;
        case NacinPrikaza::NePostojeUReferentnoj:
            odr += sep(i, " ", " AND ") + inTest(c, referentna, true);
            break;
        case NacinPrikaza::Iste:
        case NacinPrikaza::IsteRazlicitogIDa:
            ref += sep(i, " ", " AND ") + inTest(c, odredisna, false);
            odr += sep(i, " ", " AND ") + inTest(c, referentna, false);
            break;
        // The cast lets a uuid or a number be tested without an error. One blank column is enough:
        // '  ' trims to '' and matches, while NULL does not.
        case NacinPrikaza::SaPrazninom:
            ref += sep(i, " ", " OR ") + "(LTRIM(" + c + "::text) = '') ";
            odr += sep(i, " ", " OR ") + "(LTRIM(" + c + "::text) = '') ";
            break;
        case NacinPrikaza::Duple:
            break;
        }
    }
    // The side with nothing to show still gets a valid statement with the same columns, but no
    // rows.
    if (nacin == NacinPrikaza::NePostojeUOdredisnoj)
        odr = "(1=0)";
    if (nacin == NacinPrikaza::NePostojeUReferentnoj)
        ref = "(1=0)";
    if (nacin == NacinPrikaza::Duple && !uvjet.isEmpty()) {
        ref = duple(referentna, uvjet);
        odr = duple(odredisna, uvjet);
    } else {
        if (!ref.isEmpty())
            ref = " WHERE " + ref;
        if (!odr.isEmpty())
            odr = " WHERE " + odr;
    }
    // Appends to a WHERE built above, so this view needs at least one condition column.
    if (nacin == NacinPrikaza::IsteRazlicitogIDa) {
        ref += " AND (ID NOT IN (SELECT ID FROM " + odredisna + "))";
        odr += " AND (ID NOT IN (SELECT ID FROM " + referentna + "))";
    }
    // Both statements get the same order, which matters because the key change pairs rows by
    // position.
    QString poredak;
    if (!sort.isEmpty())
        poredak = sort + " " + smjer;
    else
        for (int i = 0; i < uvjet.size(); ++i)
            poredak += (i == 0 ? "" : "\n,") + uvjet[i];
    if (!poredak.trimmed().isEmpty())
        poredak = " ORDER BY " + poredak;
    return {"SELECT " + lista + " FROM " + referentna + " " + ref + " " + poredak,
            "SELECT " + lista + " FROM " + odredisna + " " + odr + " " + poredak};
}

QString UveziIzabraneStavke(ado::TADOConnection& izvor, ado::TADOConnection& cilj, const QString& tablica,
                            const QStringList& kolone, const QStringList& idovi, int* preneseno) {
    if (preneseno)
        *preneseno = 0;
    int redaka = 0;
    QStringList imena;
    for (const QString& k : kolone)
        imena << alati::Ime(k);
    const QString t = alati::Ime(tablica);
    // Limits the length of the IN list and the data held at once: 2500 IDs go as 1000, 1000 and
    // 500.
    constexpr int kSerija = 1000;
    try {
        cilj.BeginTrans();
        for (int od = 0; od < idovi.size(); od += kSerija) {
            QStringList lista;
            for (const QString& id : idovi.mid(od, kSerija))
                lista << rtl::QuotedStr(id);
            // COPY matches columns by position, so both statements use the same list. IDs the
            // source no longer has are skipped, so the count can be lower than the number of IDs.
            const QByteArray redovi =
                ado::CopyOut(izvor, "COPY (SELECT " + imena.join(", ") + " FROM " + t + " WHERE ID IN (" +
                                        lista.join(",") + ")) TO STDOUT");
            ado::CopyIn(cilj, "COPY " + t + " (" + imena.join(", ") + ") FROM STDIN", redovi);
            // The text form of COPY ends every row with a newline (one inside a value is escaped).
            redaka += static_cast<int>(redovi.count('\n'));
        }
        cilj.CommitTrans();
        if (preneseno)
            *preneseno = redaka;
        return {};
    } catch (const std::exception& e) {
        // BeginTrans itself may have thrown, leaving nothing to roll back.
        if (cilj.InTransaction())
            cilj.RollbackTrans();
        return "Nije uspio uvoz podataka!\n\n" + greska(e);
    }
}

QString AzurirajIDove(ado::TADOConnection& odrediste, const QString& tablica,
                      const QStringList& referentniIDovi, const QStringList& odredisniIDovi) {
    // The step under way and its last statement name a failure; the whole change is one
    // transaction, so a failure leaves every key and reference as it was.
    QString korak = "Nije uspjelo ažuriranje ID-a odredišne tablice!", zadnji;
    try {
        // The foreign keys that point to the table, with their definitions to put them back.
        const alati::Redovi fk = alati::Procitaj(
            odrediste,
            "SELECT c.conrelid::pg_catalog.regclass::text AS rel_table, c.conname AS ref_FK_NAME, "
            "pg_catalog.pg_get_constraintdef(c.oid) AS definicija, a.attname AS rel_column "
            "FROM pg_catalog.pg_constraint c JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid "
            "AND a.attnum = c.conkey[1] WHERE c.contype = 'f' AND c.confrelid = " +
                rtl::QuotedStr(alati::Ime(tablica)) + "::pg_catalog.regclass ORDER BY 1, 2");
        // The definitions had to be read before this point, since the drops below remove them from
        // the catalogue.
        odrediste.BeginTrans();
        korak = "Nije uspjelo isključivanje constrainta!";
        // r[0] is regclass text, already quoted where needed; the constraint and column names are
        // raw and go through Ime. Assigning zadnji inside the call records the statement before it
        // can throw.
        for (const QStringList& r : fk.redovi)
            odrediste.Execute(zadnji = "ALTER TABLE " + r[0] + " DROP CONSTRAINT " + alati::Ime(r[1]));
        for (int i = 0; i < referentniIDovi.size() && i < odredisniIDovi.size(); ++i) {
            const QString& rid = referentniIDovi[i];
            const QString& oid = odredisniIDovi[i];
            // The text of a uuid may differ only in letter case, and then there is nothing to
            // change.
            if (rid.compare(oid, Qt::CaseInsensitive) == 0)
                continue;
            korak = "Nije uspjelo ažuriranje ID-a odredišne tablice!";
            odrediste.Execute(zadnji = "UPDATE " + alati::Ime(tablica) + " SET ID = " + rtl::QuotedStr(rid) +
                                       " WHERE ID = " + rtl::QuotedStr(oid));
            korak = "Nije uspjelo ažuriranje ID-a relacijske tablice!";
            for (const QStringList& r : fk.redovi)
                odrediste.Execute(zadnji = "UPDATE " + r[0] + " SET " + alati::Ime(r[3]) + " = " +
                                           rtl::QuotedStr(rid) + " WHERE " + alati::Ime(r[3]) + " = " +
                                           rtl::QuotedStr(oid));
        }
        // Adding a key checks the existing rows unless its definition says NOT VALID, so a
        // reference left without its row fails here and undoes everything.
        korak = "Nije uspjelo uključivanje isključenih FK!";
        for (const QStringList& r : fk.redovi)
            odrediste.Execute(zadnji =
                                  "ALTER TABLE " + r[0] + " ADD CONSTRAINT " + alati::Ime(r[1]) + " " + r[2]);
        odrediste.CommitTrans();
        return {};
    } catch (const std::exception& e) {
        if (odrediste.InTransaction())
            odrediste.RollbackTrans();
        return korak + "\n\n" + greska(e) + "\n\n" + zadnji + "\n\nNijedan ID nije promijenjen.";
    }
}

// Uses the same blank test as the SaPrazninom view but has no ID filter, so it changes the whole
// table, not just marked rows. No columns give an empty text.
QString SQLPraznina(const QString& tablica, const QStringList& uvjet) {
    QString sql;
    for (const QString& c : uvjet)
        sql += " UPDATE " + tablica + " SET " + alati::Ime(c) + " = NULL WHERE LTRIM(" + alati::Ime(c) +
               "::text) = ''; ";
    return sql;
}

// An unvalidated key still guards new rows; only the older ones are unchecked.
QStringList PrikaziIskljuceneFK(ado::TADOConnection& veza) {
    QStringList imena;
    for (const QStringList& r : alati::Procitaj(veza,
                                                "SELECT conname AS name FROM pg_catalog.pg_constraint WHERE "
                                                "contype = 'f' AND NOT convalidated ORDER BY name",
                                                10)
                                    .redovi)
        imena << r[0];
    return imena;
}

QString UkljuciSveIskljuceneFKuBazi(ado::TADOConnection& veza) {
    QString greske;
    const alati::Redovi r = alati::Procitaj(
        veza, "SELECT conrelid::pg_catalog.regclass::text, conname FROM pg_catalog.pg_constraint "
              "WHERE contype = 'f' AND NOT convalidated ORDER BY 2");
    for (const QStringList& fk : r.redovi) {
        // Caught per key, so one failure does not stop the rest: if the second of three fails, the
        // first and third are still validated and one message is returned.
        try {
            veza.Execute("ALTER TABLE " + fk[0] + " VALIDATE CONSTRAINT " + alati::Ime(fk[1]));
        } catch (const std::exception& e) {
            greske += "\nNije uspjelo uključivanje isključenih FK!\n" + greska(e);
        }
    }
    return greske;
}

} // namespace tabloimport
