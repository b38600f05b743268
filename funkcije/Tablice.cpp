/*
 * Builds and runs PostgreSQL statements for tables and columns named at run time. Names cannot be
 * passed as quoted values, so they are tested for plain form before they are joined into the SQL,
 * while values go in as literals. Database exceptions are caught here and turned into a neutral
 * answer, in some routines with a message to the user and in others silently. The two single-value
 * readers share Podatak, which leans on DajTipKolone for the key's type, and the printer routines
 * share TablicaPrintera.
 */
#include "funkcije/Tablice.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/RadneTablice.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QRegularExpression>
#include <exception>

namespace funkcije {

namespace {

// Catalogue names are kept in lower case (identifiers are written unquoted).
QString Ime(const QString& naziv) {
    return rtl::QuotedStr(naziv.toLower());
}

// The text depends on the field type. A boolean gives True or False, with NULL as False; a NULL
// number or date gives empty, and so does a type not listed.
QString UTekst(const ado::TField& f) {
    switch (f.DataType()) {
    case ado::ftBoolean:
        return !f.IsNull() && f.AsInteger() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case ado::ftFloat:
    case ado::ftBCD:
    case ado::ftCurrency:
        // The dots go first as thousands marks, then the comma becomes the decimal point: 1.234,5
        // gives 1234.5. In the reverse order the decimal point would be removed as well.
        return f.IsNull() ? QString() : f.AsString().remove('.').replace(',', '.');
    case ado::ftDate:
    case ado::ftDateTime: {
        if (f.IsNull())
            return {};
        const QDateTime dt = f.AsVariant().toDateTime();
        const rtl::FormatSettings& fs = rtl::userFormatSettings();
        // A time of exactly midnight is taken as a date without time and is left out of the text.
        return rtl::FormatDateTime(
            dt.time() == QTime(0, 0) ? fs.ShortDateFormat : fs.ShortDateFormat + " " + fs.LongTimeFormat, dt);
    }
    case ado::ftGuid:
    case ado::ftSmallint:
    case ado::ftInteger:
    case ado::ftLargeint:
    case ado::ftString:
    case ado::ftMemo:
        return f.AsString();
    default:
        return {};
    }
}

// Shared body of DohvatiPodatakKolone and DohvatiPodatakJedneKolone; jednaKolona narrows the
// SELECT to the one column and makes the key column obligatory.
QString Podatak(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                const QString& KljucnaKolona, const QString& VrijednostKljuca, bool jednaKolona) {
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona) || (!KljucnaKolona.isEmpty() && !JeNaziv(KljucnaKolona)))
        return {};
    if (jednaKolona && KljucnaKolona.isEmpty())
        return {};
    // PostgreSQL raises an error when a uuid column is compared with text that is no uuid, and the
    // catch below would show it to the user. Such a value is answered with empty here instead.
    if (!KljucnaKolona.isEmpty() && DajTipKolone(conn, Tablica, KljucnaKolona) == "ftGuid" &&
        (VrijednostKljuca.trimmed().isEmpty() || !JeGuid(VrijednostKljuca)))
        return {}; // an empty text (or any other non-GUID) names no row of a GUID key
    ado::TADOQuery q;
    q.SetConnection(&conn);
    try {
        // SELECT * fails when the user lacks the right to even one column. When the right to the
        // whole table is missing, the list is built from the columns the user may read, in table
        // order; a column left out is then not found by the loop below and gives empty.
        QString stupci = jednaKolona ? Kolona : QStringLiteral("*");
        // A table with stored credentials: the whole row of the columns this user may read.
        if (!jednaKolona &&
            conn.ExecuteScalar("SELECT has_table_privilege(" + rtl::QuotedStr(Tablica) + ", 'SELECT')::int")
                    .toInt() == 0)
            stupci = conn.ExecuteScalar("SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum) FROM "
                                        "pg_attribute WHERE attrelid = " +
                                        rtl::QuotedStr(Tablica) +
                                        "::regclass AND attnum > 0 AND NOT attisdropped AND "
                                        "has_column_privilege(attrelid, attnum, 'SELECT')")
                         .toString();
        // There is no ORDER BY, so when several rows match, the database decides which one
        // answers.
        QString sql = "SELECT " + stupci + " FROM " + Tablica;
        if (KljucnaKolona.isEmpty())
            sql += " LIMIT 1";
        else
            sql += " WHERE " + KljucnaKolona + " = " + rtl::QuotedStr(VrijednostKljuca) + " LIMIT 1";
        q.SQL.SetText(sql);
        q.Open();
        if (q.Eof())
            return {};
        // The comparison is case-sensitive, unlike the unquoted names in the SQL.
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).FieldName() == Kolona)
                return UTekst(q.Fields(i));
        return {};
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspio dohvat podatka u koloni " + Tablica + "." + Kolona + ".\r\n" +
                     TekstGreske(e));
        return {};
    }
}

// Vrsta "A4" gives POSPrinteriA4. Vrsta comes from the caller, so the result must pass JeNaziv
// before it enters a statement, as in both users of this function.
QString TablicaPrintera(const QString& Vrsta) {
    return Vrsta == "POS" ? QStringLiteral("POSPrinteri") : "POSPrinteri" + Vrsta;
}

// True only for a stored 1; NULL, a missing row and a failed query all give false. kolona enters
// the SQL as it stands, so it must be a fixed name in the code, as it is in both callers.
bool ZastavicaPrintera(ado::TADOConnection& conn, const QString& Vrsta, const QString& kolona, int Oznaka) {
    const QString t = TablicaPrintera(Vrsta);
    if (!JeNaziv(t))
        return false;
    try {
        return conn.ExecuteScalar("SELECT ISNULL(" + kolona + ", 0) FROM " + t +
                                  " WHERE Oznaka = " + QString::number(Oznaka) + " LIMIT 1")
                   .toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool PostojiZapisUTablici(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                          bool Numericki, const QString& Vrijednost, const QString& IskljuceniID,
                          const QString& RadnaOrganizacijaID) {
    const QString poruka =
        "Nije uspjela provjera postojanja zapisa u tablici (" + Tablica + "." + Kolona + ").\r\n";
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona)) {
        PorukaGreske(poruka + "Neispravan naziv tablice ili kolone.");
        return true;
    }
    QString vrijednost;
    if (Numericki) {
        // Croatian notation is assumed: 1.234,50 becomes 1234.50, and 1.5 becomes 15.
        const QString broj = QString(Vrijednost).remove('.').replace(',', '.').trimmed();
        // The number goes into the SQL unquoted, so only an optional sign, digits and one point
        // may pass. An empty text and an exponent are refused.
        static const QRegularExpression re("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$");
        if (!re.match(broj).hasMatch()) {
            PorukaGreske(poruka + "'" + Vrijednost + "' is not a valid floating point value");
            return true;
        }
        vrijednost = broj;
    } else {
        vrijednost = rtl::QuotedStr(Vrijednost);
    }
    QString sql = "SELECT 1 FROM " + Tablica + " WHERE " + Kolona + " = " + vrijednost;
    // Lets a record being edited keep its own value without finding itself. An ID that is no GUID
    // is compared as text, which works whatever type the ID column has.
    if (!IskljuceniID.isEmpty())
        sql += JeGuid(IskljuceniID) ? " AND ID <> " + KljucLiteral(IskljuceniID)
                                    : " AND ID::text <> " + rtl::QuotedStr(IskljuceniID);
    if (!RadnaOrganizacijaID.isEmpty())
        sql += " AND RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID));
    try {
        // The query selects the constant 1, so a null result can only mean that no row matched.
        return !conn.ExecuteScalar(sql + " LIMIT 1").isNull();
    } catch (const std::exception& e) {
        PorukaGreske(poruka + TekstGreske(e));
        return true;
    }
}

QString DohvatiPodatakKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                             const QString& KljucnaKolona, const QString& VrijednostKljuca) {
    return Podatak(conn, Tablica, Kolona, KljucnaKolona, VrijednostKljuca, false);
}

QString DohvatiPodatakJedneKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                                  const QString& KljucnaKolona, const QString& VrijednostKljuca) {
    return Podatak(conn, Tablica, Kolona, KljucnaKolona, VrijednostKljuca, true);
}

// udt_name holds the base type of a domain column, so kwbit has to be recognised by its domain
// name first. current_schemas(true) also takes in the implicitly searched schemas, among them the
// connection's temporary one once it exists; the existence checks below pass false and leave it
// out.
QString DajTipKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona) {
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona))
        return {};
    try {
        const QString tip =
            conn.ExecuteScalar(
                    "SELECT CASE WHEN c.domain_name = 'kwbit' THEN 'kwbit' ELSE c.udt_name::text END"
                    " FROM information_schema.columns c WHERE c.table_schema = ANY (current_schemas(true))"
                    " AND c.table_name = " +
                    Ime(Tablica) + " AND c.column_name = " + Ime(Kolona) + " LIMIT 1")
                .toString();
        if (tip == "uuid")
            return "ftGuid";
        if (tip == "kwbit" || tip == "bool")
            return "ftBoolean";
        if (tip == "int4" || tip == "int2")
            return "ftInteger";
        if (tip == "timestamp" || tip == "timestamptz" || tip == "date")
            return "ftDateTime";
        if (tip == "float8" || tip == "float4")
            return "ftFloat";
        if (tip == "money")
            return "ftCurrency";
        if (tip == "numeric")
            return "ftBCD";
        if (tip == "bpchar" || tip == "varchar" || tip == "citext")
            return "ftWideString";
        if (tip == "text")
            return "ftWideMemo";
        return {};
    } catch (const std::exception&) {
        // Silent on purpose of the callers' flow: Podatak reads the empty answer as a key that is
        // not a GUID and goes on to its own query, which reports its own failure.
        return {};
    }
}

int BrojZapisaUTablici(ado::TADOConnection& conn, const QString& Tablica, const QString& ZaglavljeID,
                       const QString& DodatniUvjet) {
    if (!JeNaziv(Tablica))
        return -1;
    // WHERE 1=1 lets each following part begin with AND, whether or not a header is given.
    // DodatniUvjet is appended unchanged, so it must be built by code and not taken from typed
    // text.
    QString sql = "SELECT COUNT(*) AS uk FROM " + Tablica + " WHERE 1=1";
    if (!ZaglavljeID.isEmpty())
        sql += " AND ZaglavljeID = " + NullIli(KljucLiteral(ZaglavljeID));
    sql += " " + DodatniUvjet;
    try {
        return conn.ExecuteScalar(sql).toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

// The answer is true for a refused name and a failed DELETE too, so it cannot tell a caller
// whether the table is now empty.
bool IsprazniTablicu(ado::TADOConnection& conn, const QString& Tablica) {
    if (JeNaziv(Tablica)) {
        try {
            conn.Execute("DELETE FROM " + Tablica);
        } catch (const std::exception&) {
        }
    }
    return true;
}

// Removes every row that matches, not just one. The value is quoted for any column type, since
// PostgreSQL reads a quoted literal as the type of the column beside it: '5' also matches an
// integer 5.
bool ObrisiZapise(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                  const QString& Vrijednost) {
    if (JeNaziv(Tablica) && JeNaziv(Kolona)) {
        try {
            conn.Execute("DELETE FROM " + Tablica + " WHERE " + Kolona + " = " + rtl::QuotedStr(Vrijednost));
        } catch (const std::exception&) {
        }
    }
    return true;
}

// PostgreSQL's DELETE has no LIMIT, so each pass picks up to n row addresses (ctid) in a subquery
// and deletes those rows.
bool ObrisiUPaketima(ado::TADOConnection& conn, const QString& Naredba, int n) {
    // Captures the table and the optional condition, which may span several lines. Anything else
    // between the table and WHERE, such as an alias or USING, does not match, and nothing is run.
    // The pattern admits only a plain table name, so JeNaziv is not needed.
    static const QRegularExpression re(
        "^\\s*DELETE\\s+(?:FROM\\s+)?([A-Za-z_][A-Za-z0-9_]*)\\s*(?:WHERE\\s+(.*))?$",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A closing semicolon is cut off first, as it would otherwise land inside the subquery.
    const QRegularExpressionMatch m = re.match(Naredba.trimmed().remove(QRegularExpression(";\\s*$")));
    // n must be positive: with 0 each pass would delete 0 rows, equal to n, and the loop would not
    // end.
    if (!m.hasMatch() || n <= 0)
        return false;
    const QString tablica = m.captured(1);
    const QString uvjet = m.captured(2).trimmed();
    const QString sql = "DELETE FROM " + tablica + " WHERE ctid = ANY (ARRAY(SELECT ctid FROM " + tablica +
                        (uvjet.isEmpty() ? QString() : " WHERE " + uvjet) + " LIMIT " + QString::number(n) +
                        "))";
    try {
        int obrisano = n;
        // A full pass means more rows may remain. With n = 10, 25 rows go as 10, 10 and 5; 20 rows
        // need a third pass that deletes none.
        while (obrisano == n)
            obrisano = conn.Execute(sql);
        return true;
    } catch (const std::exception&) {
        // Earlier passes may already have removed their rows by the time one fails.
        return false;
    }
}

// information_schema.tables also lists views, and shows only what the user has some right to, so a
// table without rights counts as missing.
bool TablicaPostoji(ado::TADOConnection& conn, const QString& Tablica) {
    if (!JeNaziv(Tablica))
        return false;
    try {
        return conn.ExecuteScalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ANY "
                                  "(current_schemas(false)) AND table_name = " +
                                  Ime(Tablica))
                   .toInt() > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri postojanja tablice.\r\n" + TekstGreske(e));
        return false;
    }
}

bool KolonaPostoji(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona) {
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona))
        return false;
    try {
        return conn.ExecuteScalar("SELECT COUNT(*) AS KolonaPostoji FROM information_schema.columns WHERE "
                                  "table_schema = ANY (current_schemas(false)) AND table_name = " +
                                  Ime(Tablica) + " AND column_name = " + Ime(Kolona))
                   .toInt() > 0;
    } catch (const std::exception& e) {
        // After an error the answer is the same false as for a missing column; only the message
        // tells them apart.
        PorukaGreske("Greška u provjeri postojanja kolone u tablici.\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

// The text is PostgreSQL's own rendering of the expression, which can differ from what was typed
// in the table definition.
QString DajDefinicijuIzracunateKolone(ado::TADOConnection& conn, const QString& Tablica,
                                      const QString& Kolona) {
    if (!JeNaziv(Tablica) || !JeNaziv(Kolona))
        return {};
    try {
        return conn
            .ExecuteScalar(
                "SELECT generation_expression FROM information_schema.columns WHERE table_schema = ANY "
                "(current_schemas(false)) AND is_generated = 'ALWAYS' AND table_name = " +
                Ime(Tablica) + " AND column_name = " + Ime(Kolona) + " LIMIT 1")
            .toString();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri computed kolone.\r\n" + TekstGreske(e));
        return {};
    }
}

bool ObrisiTablicu(ado::TADOConnection& conn, const QString& Tablica) {
    if (Tablica.isEmpty() || Tablica.startsWith('#'))
        return false;
    // A name that is not plain runs nothing but still gives true, as does dropping a table that
    // does not exist, because its error is swallowed.
    if (JeNaziv(Tablica)) {
        try {
            // The shared work tables are the owner's: its routine drops them for every user.
            if (JeNazivTempTablice(Tablica) ||
                Tablica.compare("_tempERacunPretinacZaglavlja", Qt::CaseInsensitive) == 0 ||
                Tablica.compare("_tempWelmoNotifs", Qt::CaseInsensitive) == 0)
                ObrisiRadnuTablicu(conn, Tablica);
            else
                conn.Execute("DROP TABLE " + Tablica);
        } catch (const std::exception&) {
        }
    }
    return true;
}

bool ObrisiPrivremenuTablicu(ado::TADOConnection& conn, const QString& Tablica) {
    if (!Tablica.startsWith('#') || !JeNaziv(Tablica.mid(1)))
        return false;
    try {
        // The pg_temp prefix keeps a permanent table of the same name out of reach: #racun drops
        // pg_temp.racun only. A table that is already gone also counts as success.
        conn.Execute("DROP TABLE IF EXISTS pg_temp." + Tablica.mid(1));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The cast to text lets a column of any type be read. An empty setting, a NULL, a missing row and
// an error all look the same to the caller.
QString DohvatiPostavkuPOSPrintera(ado::TADOConnection& conn, const QString& Kolona, int Oznaka) {
    if (!JeNaziv(Kolona))
        return {};
    try {
        return conn
            .ExecuteScalar("SELECT ISNULL(" + Kolona +
                           "::text, '') AS Kolona FROM POSPrinteri WHERE Oznaka = " +
                           QString::number(Oznaka) + " LIMIT 1")
            .toString();
    } catch (const std::exception&) {
        return {};
    }
}

QString DohvatiMarginuPOSPrintera(ado::TADOConnection& conn, const QString& Vrsta, const QString& Kolona,
                                  int Oznaka) {
    const QString t = TablicaPrintera(Vrsta);
    if (!JeNaziv(t) || !JeNaziv(Kolona))
        return {};
    try {
        const QString mm = conn.ExecuteScalar("SELECT " + Kolona + "::text FROM " + t +
                                              " WHERE Oznaka = " + QString::number(Oznaka) + " LIMIT 1")
                               .toString()
                               .trimmed();
        if (mm.isEmpty())
            return {};
        long double v = 0;
        // The database writes the number with a point, while TryStrToFloat expects the user's
        // separator, so it is swapped first. Text that is no number counts as 0 and gives a zero
        // margin, not an empty answer.
        if (!rtl::TryStrToFloat(QString(mm).replace('.', rtl::userFormatSettings().DecimalSeparator), v))
            v = 0;
        // Millimetres times 0.03937 give inches: 25.4 mm is 0.999998, which rounds to 1.00000 at 5
        // decimals.
        return shell::BrojZaSQL(shell::FormatirajIznos(v * 0.03937L, 5));
    } catch (const std::exception&) {
        return {};
    }
}

// Also false when the table of that Vrsta has no such column, since the failed query is swallowed
// in ZastavicaPrintera.
bool DajPonistiFooterPrintera(ado::TADOConnection& conn, const QString& Vrsta, int Oznaka) {
    return ZastavicaPrintera(conn, Vrsta, "PonistiFooter", Oznaka);
}

bool DajNeVracajPostavkePrintera(ado::TADOConnection& conn, const QString& Vrsta, int Oznaka) {
    return ZastavicaPrintera(conn, Vrsta, "NeVracajPostavkePrintera", Oznaka);
}

} // namespace funkcije
