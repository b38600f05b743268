/*
 * Finds, counts, frees and drops the work tables of interrupted receipts. Nothing is kept in
 * memory: the database catalogue is asked for tables with a register's prefix, each name is
 * checked against the allowed form, and only then is it joined into SQL. The header table leads to
 * a set, and its item tables are reached by replacing the middle part of its name. Loops over many
 * sets skip one that fails and go on, because another workstation may drop a table between the
 * listing and its use.
 */
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/RadneTablice.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <exception>

namespace funkcije {

namespace {

const QString kZaglavlja = QStringLiteral("_Zaglavlja_");
// The header comes last: sets are found by their header tables, so a deletion that stops halfway
// leaves a set that can still be found and deleted again.
const QStringList kDijeloviZaBrisanje = {"_StavkeAtributi_", "_StavkeSerijskiBrojevi_", "_Stavke_",
                                         "_Zaglavlja_"};

// The position of a work-table row as a number. The tables copy the receipt tables, whose
// Pozicija may be text: compared as text, '-10' < '-2' and '10' < '9', so positions are read
// as integers; a value that is no integer (empty, a name) is no position here.
const QString kPozicija = QStringLiteral(
    "(CASE WHEN btrim(Pozicija::text) ~ '^[+-]?[0-9]{1,9}$' THEN btrim(Pozicija::text)::integer END)");

// The user tables of the schema whose names begin with the text, in name order (a text
// longer than a name is cut as the database cuts names).
QStringList TabliceSPrefiksom(ado::TADOConnection& conn, const QString& prefiks) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // starts_with is used because the underscores in these names would be wildcards in LIKE. The
    // prefix is lowered as the database lowers unquoted names, and the "C" collation gives the
    // same order under any locale.
    q.SQL.SetText(
        "SELECT c.relname::text AS Naziv FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE c.relkind IN ('r', 'p') AND n.nspname = ANY (current_schemas(false)) AND "
        "starts_with(c.relname::text, " +
        rtl::QuotedStr(prefiks.toLower().left(63)) + ") ORDER BY c.relname COLLATE \"C\"");
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.FieldByName("Naziv").AsString();
    return r;
}

void ObrisiSet(ado::TADOConnection& conn, const QString& zaglavlje) {
    // Each table has its own try, so one that cannot be dropped does not keep the others of the
    // set.
    for (const QString& dio : kDijeloviZaBrisanje) {
        try {
            ObrisiRadnuTablicu(conn, QString(zaglavlje).replace(kZaglavlja, dio, Qt::CaseInsensitive));
        } catch (const std::exception&) {
        }
    }
}

// Answers the number of the register, or 0 for an unusable ID, a missing row, a value that is no
// number or a failed query. Callers treat 0 as "no work tables".
int OznakaBlagajne(ado::TADOConnection& conn, const QString& BlagajnaID) {
    const QString b = KljucLiteral(BlagajnaID);
    if (b.isEmpty())
        return 0;
    try {
        return conn.ExecuteScalar("SELECT Oznaka FROM POSBlagajnaBlagajne WHERE ID = " + b).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// The header tables of the register with a row of the register and date; with the number of
// items of each.
QList<QPair<QString, int>> RacuniDana(ado::TADOConnection& conn, const QString& BlagajnaID, bool Pozicije,
                                      const QDate& Datum) {
    QList<QPair<QString, int>> r;
    const int oznaka = OznakaBlagajne(conn, BlagajnaID);
    if (oznaka <= 0 || !Datum.isValid())
        return r;
    QStringList tablice;
    try {
        tablice = TabliceSPrefiksom(conn, FormirajNazivTempTablice(oznaka, false, Pozicije));
    } catch (const std::exception&) {
        return r;
    }
    for (const QString& t : tablice) {
        // The prefix alone does not prove the form of the rest, and the name goes unquoted into
        // the SQL below.
        if (!JeNazivTempTablice(t))
            continue;
        try {
            // The table name carries only the register's number, so a row must also match its ID.
            // The half-open range takes the whole day whatever the time: for 5 March, a row at
            // 23:59 counts and one at 00:00 on 6 March does not.
            if (conn.ExecuteScalar("SELECT 1 FROM " + t + " WHERE PosBlagajnaBlagajnaID = " +
                                   KljucLiteral(BlagajnaID) + " AND Datum >= " + DatumLiteral(Datum) +
                                   " AND Datum < " + DatumLiteral(Datum.addDays(1)) + " LIMIT 1")
                    .isNull())
                continue;
            // A set whose queries throw is left out of the list rather than listed with 0 items,
            // so ObrisiPraznePrekinuteRacune does not take it for an empty one.
            r << qMakePair(t, BrojZapisaUTablici(conn, NazivTempTabliceSeta(t, "Stavke"), "", ""));
        } catch (const std::exception&) {
        }
    }
    return r;
}

} // namespace

QString FormirajNazivTempTablice(int Oznaka, bool RadniNalog, bool Pozicije) {
    if (RadniNalog)
        return "_RN_" + QString::number(Oznaka) + kZaglavlja;
    if (Pozicije)
        return "_POS_Pozicije_" + QString::number(Oznaka) + kZaglavlja;
    // The closing underscore of the prefix keeps registers apart: "_POS_1_Zaglavlja_" does not
    // match the tables of register 12.
    return "_POS_" + QString::number(Oznaka) + kZaglavlja;
}

// The suffix may have 0 to 32 hex digits in the pattern; the last line decides which lengths pass.
// A bare "_POS_3_Stavke_" passes only with Prefiks. A full name needs all 32 digits unless it is
// exactly 63 characters long: "_POS_Pozicije_1_StavkeSerijskiBrojevi_" has 38 characters, so with
// its suffix it would have 70 and the catalogue keeps only 25 digits of it.
bool JeNazivTempTablice(const QString& naziv, bool Prefiks) {
    static const QRegularExpression re("^_(POS|POS_Pozicije|RN)_\\d{1,9}_(Zaglavlja|Stavke|"
                                       "StavkeSerijskiBrojevi|StavkeAtributi)_([0-9A-F]{0,32})$",
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(naziv);
    if (!m.hasMatch())
        return false;
    // The database keeps at most 63 characters of a name and cuts longer ones the same way
    // wherever they are used; the catalogue then shows the cut name.
    return Prefiks || m.capturedLength(3) == 32 || naziv.size() == 63;
}

QString NazivTempTabliceSeta(const QString& zaglavlje, const QString& dio) {
    // Case is ignored because catalogue names come in lower case: "_pos_3_zaglavlja_ab" with
    // "Stavke" becomes "_pos_3_Stavke_ab", which the database reads as lower case again. A name
    // without the header part comes back unchanged.
    return QString(zaglavlje).replace(kZaglavlja, "_" + dio + "_", Qt::CaseInsensitive);
}

QStringList PopisPrekinutihPOSRacuna(ado::TADOConnection& conn, const QString& Prefiks) {
    // A malformed prefix gives an empty list without a message; only a failed query shows one.
    if (!JeNazivTempTablice(Prefiks, true))
        return {};
    try {
        return TabliceSPrefiksom(conn, Prefiks);
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu prekinutih POS računa.\r\n" + TekstGreske(e));
        return {};
    }
}

int BrojPrekinutihPOSRacuna(ado::TADOConnection& conn, const QString& BlagajnaID, bool BrojiPrazne,
                            bool Pozicije, const QDate& Datum) {
    int n = 0;
    // Each pair is one set with its number of items, so sets are counted here, not header rows.
    for (const auto& r : RacuniDana(conn, BlagajnaID, Pozicije, Datum))
        if (BrojiPrazne || r.second >= 1)
            ++n;
    return n;
}

int BrojPrekinutihRacunaBezPozicije(ado::TADOConnection& conn, int Oznaka, bool Pozicije) {
    int n = 0;
    try {
        for (const QString& t : TabliceSPrefiksom(conn, FormirajNazivTempTablice(Oznaka, false, Pozicije))) {
            if (!JeNazivTempTablice(t))
                continue;
            try {
                // Rows whose position is no integer give NULL in the comparison and are not
                // counted. A set with one header row and three items at -1 adds 4.
                n += conn.ExecuteScalar("SELECT (SELECT COUNT(*) FROM " + t + " WHERE " + kPozicija +
                                        " < 0) + (SELECT COUNT(*) FROM " + NazivTempTabliceSeta(t, "Stavke") +
                                        " WHERE " + kPozicija + " < 0)")
                         .toInt();
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    return n;
}

void ObrisiPraznePrekinuteRacune(ado::TADOConnection& conn, const QString& BlagajnaID, bool Pozicije,
                                 const QDate& Datum) {
    // The list is complete before the first set is dropped, so the deletions do not disturb the
    // search.
    for (const auto& r : RacuniDana(conn, BlagajnaID, Pozicije, Datum))
        if (r.second == 0)
            ObrisiSet(conn, r.first);
}

bool OslobodiPozicije(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                      const QString& BlagajnaID, int n, bool AdHoc, bool Pozicije) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    QString sql = "SELECT ID, Oznaka FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = " +
                  NullIli(KljucLiteral(RadnaOrganizacijaID));
    // With no register given the filter falls away and every register of the entity is worked
    // through.
    if (!BlagajnaID.isEmpty())
        sql += " AND ID = " + NullIli(KljucLiteral(BlagajnaID));
    q.SQL.SetText(sql);
    try {
        q.Open();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu tražene POS blagajne.\r\n\r\n" + TekstGreske(e));
        return false;
    }
    if (q.Eof()) {
        PorukaGreske("Ne postoji tražena POS blagajna.");
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        const QString blagajna = q.FieldByName("ID").AsString();
        const int oznaka = q.FieldByName("Oznaka").AsString().trimmed().toInt();
        if (oznaka <= 0)
            continue; // a register without a number has no work tables
        const QString prefiks = FormirajNazivTempTablice(oznaka, false, Pozicije);
        QStringList tablice;
        try {
            // If the listing fails, the list stays empty and the work goes on with the next steps
            // for this register.
            tablice = TabliceSPrefiksom(conn, prefiks);
        } catch (const std::exception&) {
        }
        for (const QString& t : tablice) {
            if (!JeNazivTempTablice(t))
                continue;
            const QString stavke = NazivTempTabliceSeta(t, "Stavke");
            try {
                // The tables of positions hold many open bills together, so freeing one position
                // deletes only its rows, from header and items alike, and keeps the tables.
                // Freeing all (n = 0) drops the whole set.
                if (Pozicije && !AdHoc && n != 0) {
                    conn.Execute("DELETE FROM " + t + " WHERE " + kPozicija + " = " + QString::number(n));
                    conn.Execute("DELETE FROM " + stavke + " WHERE " + kPozicija + " = " +
                                 QString::number(n));
                } else if (Pozicije && !AdHoc) {
                    ObrisiSet(conn, t);
                } else if (Pozicije) {
                    // With AdHoc the number n plays no part in choosing the rows: all negative
                    // positions are deleted.
                    conn.Execute("DELETE FROM " + t + " WHERE " + kPozicija + " < 0");
                    conn.Execute("DELETE FROM " + stavke + " WHERE " + kPozicija + " < 0");
                } else {
                    // On the sale screens a set is dropped whole as soon as one header row fits
                    // the condition. With n = 5 that is a row of this register at position 5; with
                    // n = 0 and no AdHoc, any row of this register is enough.
                    QString uvjet = "PosBlagajnaBlagajnaID = " + NullIli(KljucLiteral(blagajna));
                    if (AdHoc)
                        uvjet += " AND " + kPozicija + " < 0";
                    else if (n != 0)
                        uvjet += " AND " + kPozicija + " = " + QString::number(n);
                    if (!conn.ExecuteScalar("SELECT 1 FROM " + t + " WHERE " + uvjet + " LIMIT 1").isNull())
                        ObrisiSet(conn, t);
                }
            } catch (const std::exception&) {
            }
        }
        if (n == 0)
            ObrisiSiroceTempTablice(conn, prefiks);
    }
    return true;
}

bool ObrisiSiroceTempTablice(ado::TADOConnection& conn, const QString& Naziv) {
    // The form check would also accept an item name such as "_POS_3_Stavke_", in which there is
    // nothing to replace, so the header part is required separately.
    if (!Naziv.contains(kZaglavlja, Qt::CaseInsensitive) || !JeNazivTempTablice(Naziv, true))
        return false;
    try {
        // Each of the four names is searched for on its own, which also finds item tables whose
        // header table is already gone.
        for (const QString& dio : kDijeloviZaBrisanje)
            for (const QString& t :
                 TabliceSPrefiksom(conn, QString(Naziv).replace(kZaglavlja, dio, Qt::CaseInsensitive)))
                if (JeNazivTempTablice(t))
                    ObrisiRadnuTablicu(conn, t);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu POS orphan temp tablica.\r\n" + TekstGreske(e));
        return false;
    }
}

int DajNovuNajmanjuPoziciju(ado::TADOConnection& conn, const QString& Zaglavlja) {
    if (!JeNazivTempTablice(Zaglavlja))
        return 0;
    try {
        // kPozicija brings its own parentheses, which serve here as those of MIN. MIN skips the
        // NULLs of non-integer positions and gives NULL for an empty table.
        const QVariant v = conn.ExecuteScalar("SELECT MIN" + kPozicija + " FROM " + Zaglavlja);
        const int p = v.isNull() ? 0 : v.toInt() - 1;
        // Lowest -2 gives -3; lowest 4 gives 3, which is not negative, so -1; an empty table also
        // gives -1. A proper result is thus below 0, which leaves 0 free to mean failure.
        return p < 0 ? p : -1;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu nove najmanje pozicije u POS blagajni.\r\n\r\n" + TekstGreske(e));
        return 0;
    }
}

int BrojStavakaNaPoziciji(ado::TADOConnection& conn, const QString& Stavke, int n) {
    if (!JeNazivTempTablice(Stavke))
        return 0;
    try {
        // Positions are compared as numbers, so a text column holding " 07 " counts for n = 7.
        return conn
            .ExecuteScalar("SELECT COUNT(*) AS ukStavki FROM " + Stavke + " WHERE " + kPozicija + " = " +
                           QString::number(n))
            .toInt();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu broja stavki na Poziciji " + QString::number(n) +
                     " u POS blagajni.\r\n\r\n" + TekstGreske(e));
        return 0;
    }
}

int BrojStavakaSObveznimPartnerom(ado::TADOConnection& conn, const QString& Stavke, int n) {
    if (!JeNazivTempTablice(Stavke))
        return 0;
    try {
        // Counts goods, not item rows: two items of the same goods give 1. A negative n lifts the
        // filter, so a single ad-hoc position cannot be asked for here.
        return conn
            .ExecuteScalar(
                "SELECT COUNT(*) FROM FakturiranjeRoba r WHERE r.ObavezanUnosPoslovnogPartnera = 1 AND "
                "r.ID IN (SELECT s.RobaID FROM " +
                Stavke + " s" + (n < 0 ? QString() : " WHERE " + kPozicija + " = " + QString::number(n)) +
                ")")
            .toInt();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu broja stavki s obveznim unosom poslovnog partnera na Poziciji " +
                     QString::number(n) + " u POS blagajni.\r\n\r\n" + TekstGreske(e));
        return 0;
    }
}

int BrojAktivnihPozicija(ado::TADOConnection& conn, const QString& Zaglavlja, const QString& Pozicija) {
    if (!JeNazivTempTablice(Zaglavlja))
        return -1;
    QString sql = "SELECT COUNT(*) AS ukupnoAktivnihPozicija FROM " + Zaglavlja + " WHERE Aktivan = 1";
    // Here the position is compared as text, unlike elsewhere, so a position that is a name can be
    // asked for too; "05" in the table does not match "5".
    if (!Pozicija.isEmpty())
        sql += " AND Pozicija::text = " + rtl::QuotedStr(Pozicija.trimmed());
    try {
        return conn.ExecuteScalar(sql).toInt();
    } catch (const std::exception&) {
        // Failure shows no message; -1 lets the caller tell it from 0, no position held.
        return -1;
    }
}

bool ZakljucajPoziciju(ado::TADOConnection& conn, const QString& Zaglavlja, int n, bool Zakljucaj) {
    // The existence check makes a set that is already gone answer false without an error message.
    if (!JeNazivTempTablice(Zaglavlja) || !TablicaPostoji(conn, Zaglavlja))
        return false;
    try {
        conn.Execute("UPDATE " + Zaglavlja + " SET Aktivan = " + (Zakljucaj ? "1" : "0") + " WHERE " +
                     kPozicija + " = " + QString::number(n));
        // True means that the update ran; it also comes when no row has position n.
        return true;
    } catch (const std::exception& e) {
        PorukaGreske(QString(Zakljucaj ? "Nije moguće zaključat poziciju. \r\n"
                                       : "Nije moguće otključat poziciju. \r\n") +
                     TekstGreske(e) + "\r\n");
        return false;
    }
}

} // namespace funkcije
