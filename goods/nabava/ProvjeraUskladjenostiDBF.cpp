/*
 * Compares the goods register with ROB.DBF in up to five views and writes each as an HTML table.
 * Each ticked view reads both tables anew, orders them by the five-character code, and walks the
 * leading one: the DBF table in view 2, the database in the others. The conditions guarding a
 * delete are collected once, before the views, and used only in view 1. A table that cannot be
 * opened is reported in a message and ends the run, while the views already written stay in the
 * report.
 */
#include "goods/nabava/ProvjeraUskladjenostiDBF.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "goods/nabava/TablicaDBF.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace goods::nabava {

namespace {

QString hd(const QString& s) {
    return framework::izvjestaj::HtmlTekst(s);
}

// A numeric code as the five-character right-aligned text the two tables are matched on; a longer
// code fits nowhere.
QString petZnakova(const QString& oznaka) {
    // Trimming first makes a padded and an unpadded code equal, and right alignment makes text
    // order follow number order: 9 with four blanks before it sorts ahead of 10 with three.
    const QString t = oznaka.trimmed();
    return t.size() > 5 ? QStringLiteral("*****") : t.rightJustified(5, QLatin1Char(' '));
}

// The fixed texts of one view. The number of stupci also sets the width of the row that carries
// bezNalaza, and the cells given to red follow their order.
struct Pogled {
    const char* naslov;
    const char* napredak;
    QStringList stupci;
    const char* bezNalaza;
};

// The position is the view's index in Prikazi and in the tests on p in Ispisi, so entries cannot
// be reordered on their own.
const Pogled kPogledi[5] = {
    {"PRIKAZ ROBE KOJE NEMA U .DBF TABLICI",
     "Obrada robe koje nema u .DBF tablici ...",
     {"OZNAKA", "NAZIV ROBE", "Napomena", ""},
     "Sve stavke u tablici FakturiranjeRoba postoje i u tablici ROB.DBF"},
    {"PRIKAZ ROBE KOJE NEMA U .MDF TABLICI",
     "Obrada robe koje nema u .MDF tablici ...",
     {"OZNAKA (ROB_X)", "NAZIV ROBE", ""},
     "Sve stavke u tablici ROB.DBF postoje i u tablici FakturiranjeRoba"},
    {"PRIKAZ ROBE ISTE OZNAKE ALI RAZLIČITIH NAZIVA",
     "Obrada robe različitih naziva ...",
     {"OZNAKA (ROB_X)", "NAZIV ROBE U DBF", "NAZIV ROBE U MDF"},
     "U tablici ROB.DBF ne postoje stavke s različitim NAZIVOM"},
    {"PRIKAZ ROBE ISTE OZNAKE ALI RAZLIČITIH KLASIFIKATORA",
     "Obrada robe različitih klasifikatora ...",
     {"OZNAKA (ROB_X)", "NAZIV ROBE", "KLASIFIKATOR U DBF", "KLASIFIKATOR U MDF"},
     "U tablici ROB.DBF ne postoje stavke s različitim KLASIFIKATOROM"},
    {"PRIKAZ ROBE ISTE OZNAKE ALI RAZLIČITIH POREZA",
     "Obrada robe različitih poreza ...",
     {"OZNAKA (ROB_X)", "NAZIV ROBE", "POREZ U DBF", "POREZ U MDF"},
     "U tablici ROB.DBF ne postoje stavke s različitim POREZOM"},
};

// A database row as text, ready to compare with the DBF values. oznaka holds the padded form from
// petZnakova, which is why it is trimmed when shown.
struct RobaMDF {
    QString id, oznaka, naziv, klasifikator, porez;
};

} // namespace

void ProvjeraUskladjenostiDBF::Ispisi(const UvjetiProvjereDBF& u) {
    // The counter covers one run, so it is reset before anything can end the run early.
    Obrisano = 0;
    const QString putanja = TablicaDBF::Putanja(u.Mapa, QStringLiteral("ROB.DBF"));
    // The conditions that keep a delete off every goods item something still refers to: each
    // foreign key on FakturiranjeRoba, and every RobaID column of the database's tables; the
    // delete itself also asks ZapisKojiNavodiZapis, which locks the item and finds the columns
    // without a key that name it (ProizvodID, RNProizvodID of the tills' work orders).
    QStringList uvjeti;
    // Deleting happens inside view 1, so asking for it without ticking that view does nothing.
    bool brisanje = u.ObrisiRobuKojeNemaUDBF && u.Prikazi[0];
    if (brisanje) {
        try {
            ado::TADOQuery k(nullptr, QStringLiteral("qVezneTablice"));
            k.SetConnection(&conn_);
            // UNION drops the pair that both halves find, a RobaID column that also has a foreign
            // key. The second half takes base tables only, so views are not searched. quote_ident
            // matters because the names are pasted into SQL text below, where they cannot be
            // parameters.
            k.SQL.SetText(QStringLiteral(
                "SELECT DISTINCT quote_ident(n.nspname) || '.' || quote_ident(t.relname) AS Tablica, "
                "quote_ident(a.attname) AS Stupac FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                "JOIN "
                "pg_namespace n ON n.oid = t.relnamespace JOIN pg_attribute a ON a.attrelid = c.conrelid AND "
                "a.attnum "
                "= c.conkey[1] WHERE c.contype = 'f' AND c.confrelid = 'fakturiranjeroba'::regclass "
                "UNION SELECT quote_ident(c.table_schema) || '.' || quote_ident(c.table_name), "
                "quote_ident(c.column_name) FROM information_schema.columns c JOIN information_schema.tables "
                "t ON "
                "t.table_schema = c.table_schema AND t.table_name = c.table_name AND t.table_type = 'BASE "
                "TABLE' "
                "WHERE c.table_schema = 'public' AND lower(c.column_name) = 'robaid' AND c.table_name <> "
                "'fakturiranjeroba'"));
            k.Open();
            for (k.First(); !k.Eof(); k.Next()) {
                const QString t = k.FieldByName("Tablica").AsString(), s = k.FieldByName("Stupac").AsString();
                // The IS NOT NULL is essential: NOT IN over a list holding a NULL is never true,
                // so a single row without an item would block every delete. The conditions are
                // chained with AND, so one reference in one table is enough to keep the item.
                uvjeti
                    << QStringLiteral(" AND ID NOT IN (SELECT %1 FROM %2 WHERE %1 IS NOT NULL) ").arg(s, t);
            }
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Neuspio dohvat veznih tablica za FakturiranjeRoba.\n") +
                                   QString::fromUtf8(e.what()));
            // Without the full list of references no delete can be judged, so deleting is switched
            // off and the comparison goes on.
            brisanje = false;
        }
    }
    // Takes only goods with a numeric code, so the others appear in no view from the database
    // side. The classifier is cut to six characters, and the tax is the rate with the latest
    // start, without regard to today's date. Missing values become empty text, so they can be
    // compared with the DBF values directly.
    const auto mdf = [this] {
        ado::TADOQuery q(nullptr, QStringLiteral("qMDF"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT r.ID, r.Oznaka, r.Naziv, ISNULL(left(k.Oznaka, 6), '') AS Klasifikator, "
            "ISNULL(CAST((SELECT t.Stopa FROM PoreziNaDodanuVrijednostStavke t WHERE t.ZaglavljeID = "
            "r.PorezNaDodanuVrijednostID ORDER BY t.OdDatuma DESC LIMIT 1) AS varchar(2)), '') AS Porez "
            "FROM FakturiranjeRoba r LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID WHERE "
            "IsNumeric(r.Oznaka) = 1"));
        q.Open();
        QList<RobaMDF> r;
        for (q.First(); !q.Eof(); q.Next())
            r << RobaMDF{q.FieldByName("ID").AsString(), petZnakova(q.FieldByName("Oznaka").AsString()),
                         q.FieldByName("Naziv").AsString(), q.FieldByName("Klasifikator").AsString(),
                         q.FieldByName("Porez").AsString()};
        // Sorted here and not in the query because the order is that of the padded code, which
        // exists only after petZnakova.
        std::sort(r.begin(), r.end(), [](const RobaMDF& a, const RobaMDF& b) {
            return a.oznaka != b.oznaka ? a.oznaka < b.oznaka : a.naziv < b.naziv;
        });
        return r;
    };
    for (int p = 0; p < 5; ++p) {
        if (!u.Prikazi[p])
            continue;
        const Pogled& pg = kPogledi[p];
        QList<RobaMDF> roba;
        try {
            // Read again for each view, so the views after the first no longer see goods that view
            // 1 has just deleted.
            roba = mdf();
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje MDF tablice.\n") +
                                   QString::fromUtf8(e.what()));
            return;
        }
        // KLS_X is read only in view 4 and POR_X only in view 5, so they are requested only there.
        QStringList stupciDBF{"ROB_X", "NAZIV"};
        if (p == 3)
            stupciDBF << "KLS_X";
        if (p == 4)
            stupciDBF << "POR_X";
        std::unique_ptr<TablicaDBF> dbf;
        try {
            dbf = std::make_unique<TablicaDBF>(putanja, stupciDBF);
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje DBF tablice.\n") +
                                   QString::fromUtf8(e.what()));
            return;
        }
        QHash<QString, int> poOznaci; // the first DBF row of each code (ordered by code and name)
        QList<int> redoslijed;
        for (int i = 0; i < dbf->Broj(); ++i)
            redoslijed << i;
        // Row numbers are sorted, not rows, since the DBF values are fetched by row number. The
        // name breaks ties, which settles which row stands for a repeated code.
        std::sort(redoslijed.begin(), redoslijed.end(), [&](int a, int b) {
            const QString oa = petZnakova(dbf->Vrijednost(a, "ROB_X")),
                          ob = petZnakova(dbf->Vrijednost(b, "ROB_X"));
            return oa != ob ? oa < ob : dbf->Vrijednost(a, "NAZIV") < dbf->Vrijednost(b, "NAZIV");
        });
        for (int i : redoslijed) {
            const QString o = petZnakova(dbf->Vrijednost(i, "ROB_X"));
            // Of two DBF rows with code 12, named B and A, the row named A comes first and is the
            // one views 3 to 5 compare with.
            if (!poOznaci.contains(o))
                poOznaci.insert(o, i);
        }
        // Only the presence of a code is asked of this index, in view 2.
        QHash<QString, int> mdfPoOznaci;
        for (int i = 0; i < roba.size(); ++i)
            if (!mdfPoOznaci.contains(roba[i].oznaka))
                mdfPoOznaci.insert(roba[i].oznaka, i);

        QString h = QStringLiteral("<br>\n<table width=\"80%\" border=\"0\"><tr><td><b>") +
                    hd(QString::fromUtf8(pg.naslov)) + QStringLiteral("</b></td></tr></table>\n");
        // The leading table is the one whose rows are listed; the other is only looked up.
        const bool vodiMDF = p != 1;
        const bool prazanVodeci = vodiMDF ? roba.isEmpty() : dbf->Broj() == 0;
        const bool prazanDrugi = vodiMDF ? dbf->Broj() == 0 : roba.isEmpty();
        // An empty table ends the view here, before any row is handled. This also protects the
        // register: with an empty ROB.DBF every item would count as missing, and view 1 could go
        // on to delete them.
        if (prazanVodeci || prazanDrugi) {
            // When both tables are empty the leading one is named: FakturiranjeRoba in most views,
            // ROB.DBF in view 2. When only one is empty, that one is named.
            const bool mdfPrazan = vodiMDF ? prazanVodeci : !prazanVodeci && prazanDrugi;
            h +=
                QStringLiteral(
                    "<table width=\"80%\" border=\"0\"><tr><td style=\"font-size: large\"><b>%1</b></td></tr>"
                    "</table>\n")
                    .arg(mdfPrazan ? QStringLiteral("Tablica FakturiranjeRoba je prazna")
                                   : QStringLiteral("Tablica ROB.DBF je prazna"));
            framework::izvjestaj::RepWrite(h);
            continue;
        }
        h += QStringLiteral(
            "<table width=\"80%\" border=\"1\" cellspacing=\"0\"><thead><tr><th align=\"right\">Rbr."
            "</th>");
        for (const QString& s : pg.stupci)
            h += QStringLiteral("<th>") + hd(s) + QStringLiteral("</th>");
        h += QStringLiteral("</tr></thead>\n");
        int rb = 0;
        // Adds one numbered row; cells must come in the order of the view's headings. rb also
        // serves after the loop to tell whether anything was found.
        const auto red = [&](const QStringList& celije) {
            h += QStringLiteral("<tr><td align=\"right\">%1.</td>").arg(++rb);
            for (const QString& c : celije)
                h += QStringLiteral("<td>") + (c.isEmpty() ? QStringLiteral("&nbsp;") : hd(c)) +
                     QStringLiteral("</td>");
            h += QStringLiteral("</tr>\n");
        };
        if (vodiMDF) {
            for (const RobaMDF& r : roba) {
                framework::izvjestaj::RepStep();
                const auto d = poOznaci.constFind(r.oznaka);
                if (p == 0) {
                    // In view 1 an item whose code the DBF table has is in order, so it is neither
                    // listed nor considered for deleting.
                    if (d != poOznaci.constEnd())
                        continue;
                    QString napomena;
                    if (brisanje) {
                        try {
                            ado::TADOQuery c(nullptr, QStringLiteral("qBroj"));
                            c.SetConnection(&conn_);
                            // Counts the item under the reference conditions first: 0 means that
                            // something refers to it, and no delete is tried. The item is then
                            // listed with an empty note.
                            c.SQL.SetText(
                                QStringLiteral("SELECT count(*) AS n FROM FakturiranjeRoba WHERE ID = :id") +
                                uvjeti.join(QString()));
                            c.Parameters.ParamByName("id").SetValue(r.id, ado::ftGuid);
                            c.Open();
                            if (c.FieldByName("n").AsInteger() > 0) {
                                try {
                                    ado::TADOQuery del(nullptr, QStringLiteral("cmdBrisanje"));
                                    del.SetConnection(&conn_);
                                    // The conditions are repeated in the delete itself, because a
                                    // reference may have been added since the count.
                                    del.SQL.SetText(
                                        QStringLiteral("DELETE FROM FakturiranjeRoba WHERE ID = :id") +
                                        uvjeti.join(QString()) +
                                        QStringLiteral(" AND ZapisKojiNavodiZapis('fakturiranjeroba', "
                                                       "ID) IS NULL"));
                                    del.Parameters.ParamByName("id").SetValue(r.id, ado::ftGuid);
                                    // Only a row really removed gets the note and raises the
                                    // counter. When ZapisKojiNavodiZapis finds a record naming the
                                    // item, the delete affects 0 rows and the item is listed
                                    // without a note.
                                    if (del.ExecSQL() > 0) {
                                        napomena = QStringLiteral("OBRISANO");
                                        ++Obrisano;
                                    }
                                } catch (const std::exception& e) {
                                    // A failed delete is reported for this item alone; the loop
                                    // goes on and the item is still listed.
                                    framework::ShowMessage(
                                        QStringLiteral("Neuspjelo brisanje robe u MDF tablici.\n") +
                                        QString::fromUtf8(e.what()));
                                }
                            }
                        } catch (const std::exception& e) {
                            framework::ShowMessage(
                                QStringLiteral("Neuspio dohvat ukupnog broja stavki u MDF tablici.\n") +
                                QString::fromUtf8(e.what()));
                        }
                    }
                    // Deleted or not, the missing item is listed; the last empty cell fills the
                    // fourth column, which has no heading.
                    red({r.oznaka.trimmed(), r.naziv, napomena, QString()});
                    continue;
                }
                // Views 3 to 5 compare only codes found in both tables; a code missing from the
                // DBF table belongs to view 1.
                if (d == poOznaci.constEnd())
                    continue;
                const int i = d.value();
                // The comparison is exact, so a difference in letter case alone is enough to list
                // the item. Several database items with one code are each compared with the same
                // DBF row.
                if (p == 2 && dbf->Vrijednost(i, "NAZIV") != r.naziv)
                    red({r.oznaka.trimmed(), dbf->Vrijednost(i, "NAZIV"), r.naziv});
                if (p == 3 && dbf->Vrijednost(i, "KLS_X") != r.klasifikator)
                    red({r.oznaka.trimmed(), dbf->Vrijednost(i, "NAZIV"), dbf->Vrijednost(i, "KLS_X"),
                         r.klasifikator});
                if (p == 4 && dbf->Vrijednost(i, "POR_X") != r.porez)
                    red({r.oznaka.trimmed(), dbf->Vrijednost(i, "NAZIV"), dbf->Vrijednost(i, "POR_X"),
                         r.porez});
            }
        } else {
            // Walks all DBF rows and not the index by code, so a repeated code missing from the
            // database is listed once for each row.
            for (int i : redoslijed) {
                framework::izvjestaj::RepStep();
                // The code must go through petZnakova here as well, since the keys of the index
                // are padded.
                if (!mdfPoOznaci.contains(petZnakova(dbf->Vrijednost(i, "ROB_X"))))
                    red({dbf->Vrijednost(i, "ROB_X"), dbf->Vrijednost(i, "NAZIV"), QString()});
            }
        }
        // The message row spans the headings and the number column: view 1 has 4 headings, so
        // colspan is 5.
        if (rb == 0)
            h += QStringLiteral("<tr><td colspan=\"%1\">%2</td></tr>\n")
                     .arg(pg.stupci.size() + 1)
                     .arg(hd(QString::fromUtf8(pg.bezNalaza)));
        h += QStringLiteral("</table>\n");
        // A view reaches the report in one piece, after its last row.
        framework::izvjestaj::RepWrite(h);
    }
}

} // namespace goods::nabava
