/*
 * Turns failures of the server, the connection, files and typed values into EDatabaseError objects
 * that pair a Croatian sentence for the user with the technical words for the log. A server
 * failure enters through errorFromServer, which sorts its SQLSTATE into a category, picks names
 * and key values out of the report, and chooses the sentence. Connection and timeout states are
 * passed on to the same builders that serve failures found by the layer itself. Some callers
 * recognise failures by fixed phrases, so the text constants act as an interface as well as
 * wording.
 */
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/detail/UserErrors.h"
#include "platform/rtl/RazlogDatoteke.h"

#include <QFileDevice>

#include <QRegularExpression>

#include <functional>

namespace ado {

// Exact codes are tested before the prefixes that would also catch them, and a state that matches
// nothing, the empty one included, gives Unknown. For example 23505 is a UniqueViolation, while
// another 23xxx code without its own line here stays Unknown and gets its sentence in the default
// branch of errorFromServer.
ErrorCategory categoryOfSqlState(const QString& s) {
    if (s == "23505")
        return ErrorCategory::UniqueViolation;
    if (s == "23502")
        return ErrorCategory::NotNullViolation;
    if (s == "23503")
        return ErrorCategory::ForeignKeyViolation;
    if (s == "23514")
        return ErrorCategory::CheckViolation;
    if (s.startsWith("22"))
        return ErrorCategory::DataError;
    if (s == "57014")
        return ErrorCategory::Timeout;
    if (s == "28P01" || s == "28000")
        return ErrorCategory::LoginFailed;
    if (s == "3D000")
        return ErrorCategory::DatabaseMissing;
    if (s.startsWith("08") || s == "57P01" || s == "57P02" || s == "57P03")
        return ErrorCategory::Connection;
    if (s == "21000")
        return ErrorCategory::Cardinality;
    // Has to come before the "42" prefix test below: 42P01 must end as UndefinedObject, while
    // 42601 falls through to Syntax.
    if (s == "42P01" || s == "42703" || s == "42883" || s == "3F000")
        return ErrorCategory::UndefinedObject;
    // Takes in 42501 too, a refused privilege, which is why errorFromServer looks at that code
    // before it switches on the category.
    if (s.startsWith("42"))
        return ErrorCategory::Syntax;
    return ErrorCategory::Unknown;
}

// Prefers the stored QString; for other exceptions what() is read as UTF-8, so plain ASCII texts
// such as EAbort's come through unchanged.
QString messageOf(const std::exception& e) {
    if (const auto* db = dynamic_cast<const EDatabaseError*>(&e))
        return db->message();
    return QString::fromUtf8(e.what());
}

// An Unknown category, which is also the default argument, means "derive it from sqlState". An
// error without a state must therefore name its category, or it ends as Unknown. The base class
// gets the message as UTF-8, so what() and message() carry the same text.
EDatabaseError::EDatabaseError(const QString& message, const QString& sqlState, ErrorCategory category,
                               const QString& serverText)
    : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState),
      category_(category == ErrorCategory::Unknown ? categoryOfSqlState(sqlState) : category),
      serverText_(serverText) {}

namespace {

// "Key (naziv)=(abc) already exists." -> "(abc)"
QString keyValueOf(const QString& detail) {
    // Finds the seam between column list and value list. In the example above eq is 10, the scan
    // starts at the opening bracket at 12 and closes at 16, so mid(12, 5) gives "(abc)".
    const int eq = detail.indexOf(")=(");
    if (eq < 0)
        return {};
    // Counting depth keeps brackets inside the value: for "(a(b)c)" the first closing bracket only
    // lowers the depth to 1, and the scan runs on to the last one.
    int depth = 0;
    for (int i = eq + 2; i < detail.size(); ++i) {
        if (detail[i] == '(')
            ++depth;
        else if (detail[i] == ')' && --depth == 0)
            return detail.mid(eq + 2, i - eq - 1);
    }
    // The brackets never balanced, for instance in a truncated detail. The caller then leaves the
    // value out of its sentence.
    return {};
}

// The text between the first pair of double quotes of a server message.
QString quoted(const QString& text, int which = 0) {
    // The index which counts pairs from zero. In: null value in column "naziv" of relation
    // "artikl", index 0 gives naziv and index 1 gives artikl. Too few pairs or an unclosed quote
    // give an empty string.
    int from = 0;
    for (int k = 0;; ++k) {
        const int a = text.indexOf('"', from);
        if (a < 0)
            return {};
        const int b = text.indexOf('"', a + 1);
        if (b < 0)
            return {};
        if (k == which)
            return text.mid(a + 1, b - a - 1);
        // Continues after the closing quote, so that it is not taken for the opening quote of the
        // next pair.
        from = b + 1;
    }
}

// The server's own refusal of a privilege ("permission denied for table x"), in the program's
// words: the object it names and where the right is given. Empty for any other refusal (the
// program's own checks raise 42501 with their message already).
QString refusedPrivilege(const QString& primary, const std::function<QString(const QString&)>& spell) {
    // Anchored at both ends and built once. The second group takes the whole rest of the line, so
    // a name with spaces stays in one piece: "permission denied for table moja tablica" gives the
    // kind "table" and the name "moja tablica".
    static const QRegularExpression refused(QStringLiteral(
        "^permission denied for (table|view|materialized view|foreign table|relation|sequence|function|"
        "procedure|schema) (.+)$"));
    const QRegularExpressionMatch m = refused.match(primary);
    if (!m.hasMatch())
        return {};
    const QString kind = m.captured(1);
    const QString name = m.captured(2);
    const QString where =
        QStringLiteral("; prava daje administrator u prozoru \"Korisnici\" (prava modula).");
    if (kind == QLatin1String("sequence"))
        return QStringLiteral("Nemate pravo na tu radnju s brojačem %1").arg(name) + where;
    if (kind == QLatin1String("function") || kind == QLatin1String("procedure"))
        return QStringLiteral("Nemate pravo pokrenuti funkciju %1").arg(name) + where;
    if (kind == QLatin1String("schema"))
        return QStringLiteral("Nemate pravo na tu radnju u shemi %1").arg(name) + where;
    // Reached by tables, views, materialized views, foreign tables and relations, which share one
    // sentence. Only these names go through spell; sequences, functions and schemas are shown as
    // the server wrote them.
    return QStringLiteral("Nemate pravo na tu radnju u tablici %1").arg(spell(name)) + where;
}

// The server's own words (its message and detail), kept with the error for the log and the code.
QString serverTextOf(const ServerError& e) {
    QString text = e.primary;
    if (!e.detail.isEmpty())
        text += " " + e.detail;
    return text;
}

// The program's sentence. The server's words follow it on the line below only when they are the
// program's own, raised by a trigger or a check of the schema; the server's English stays out of it.
QString withServerText(const QString& sentence, const ServerError& e) {
    // The raised flag alone decides whether the user sees the server text. The caller still has to
    // pass serverTextOf(e) to the exception separately, since that is how an unraised message
    // reaches the log.
    return e.raised ? sentence + "\r\n" + serverTextOf(e) : sentence;
}

// The account of a failure the program has no sentence of its own for: the text a trigger or a
// check of the schema raised, else what happened in general.
QString ownOrGeneral(const ServerError& e) {
    // A raised text stands by itself here, with its detail on the next line and no sentence in
    // front, because the schema's author already wrote it for the user. Otherwise only the
    // SQLSTATE is shown.
    if (e.raised) {
        QString msg = e.primary;
        if (!e.detail.isEmpty())
            msg += "\n" + e.detail;
        return msg;
    }
    return QStringLiteral("Poslužitelj baze podataka odbio je naredbu (kod %1): radnja nije izvršena; "
                          "pojedinosti su zapisane u zapisnik programa.")
        .arg(e.sqlState);
}

// A refusal of the server itself (not one of the program's own checks, which raise 42501 with their
// message already).
bool isServerRefusal(const QString& primary) {
    // Compares with the English wording, so it recognises a refusal only when the server reports
    // in English. The first prefix also covers what refusedPrivilege handles, which is why that
    // function has to be tried first.
    return primary.startsWith(QLatin1String("permission denied")) ||
           primary.startsWith(QLatin1String("must be owner")) ||
           primary.startsWith(QLatin1String("must be superuser"));
}

} // namespace

// Stored as UTF-8 bytes, hence the QString::fromUtf8 wherever they are used. errorFromServer opens
// its sentences with these four, so rewording one changes what code matching on message text has
// to look for.
const char* const kTekstDupliKljuc = "Takav zapis već postoji";
const char* const kTekstObavezanPodatak = "Nije upisan obavezan podatak";
const char* const kTekstNemaVezanogZapisa = "Nema zapisa na koji podatak upućuje";
const char* const kTekstNeispravanPodatak = "Neispravan podatak";
// From here on the lines go into serverText, not into the user's message. They are matched
// literally: connectionLostError itself searches for the network line in order not to add it
// twice.
const char* const kTekstRedakNijePronaden =
    "Row cannot be located for updating. Some values may have been changed since it was last read.";
const char* const kTekstMreznaGreska = "[DBNETLIB]General network error. Check your network documentation. "
                                       "The physical connection is not usable.";
const char* const kTekstVezaNijeOtvorena = "Connection is not open.";
const char* const kTekstVisePodupita = "Subquery returned more than 1 value. This is not permitted when the "
                                       "subquery follows =, !=, <, <= , >, >= "
                                       "or when the subquery is used as an expression.";

// Privilege refusals are settled first, then the category picks the sentence. Most branches fill
// msg and meet at the common return at the end; timeout, cardinality and connection failures
// return their own error directly.
EDatabaseError errorFromServer(const ServerError& e, QString (*spelling)(const QString&)) {
    const ErrorCategory cat = categoryOfSqlState(e.sqlState);
    // Leaves the name as it is when no spelling function was given, and does not call that
    // function for an empty name.
    const auto spell = [&](const QString& n) { return spelling && !n.isEmpty() ? spelling(n) : n; };
    // Falls back to the second quoted name of the message, which is the table in a not-null
    // report. A message with fewer quoted names leaves the table empty.
    const QString table = spell(e.table.isEmpty() ? quoted(e.primary, 1) : e.table);
    const QString constraint = spell(e.constraint);
    // Appended to the "does not exist" sentences below, since a missing table, column, schema or
    // function is answered by bringing the database schema up to date.
    const QString shema = QStringLiteral(": prenesite shemu SchemaLiftom ili nadogradite bazu ScriptLiftom.");
    QString msg;
    // Must run before the switch, where 42501 would count as Syntax. A check of the schema that
    // raises 42501 with its own message passes both tests, goes on to the Syntax branch, and has
    // its text shown by ownOrGeneral.
    if (e.sqlState == QLatin1String("42501")) {
        if (const QString refused = refusedPrivilege(e.primary, spell); !refused.isEmpty())
            return EDatabaseError(refused, e.sqlState, cat, serverTextOf(e));
        // Catches refusals whose kind the pattern does not list, such as "permission denied for
        // database x", as well as the ownership and superuser messages.
        if (isServerRefusal(e.primary))
            return EDatabaseError(
                withServerText(
                    QStringLiteral("Prijava nema pravo na tu radnju na poslužitelju baze podataka: "
                                   "pravo daje vlasnik baze ili administrator poslužitelja."),
                    e),
                e.sqlState, cat, serverTextOf(e));
    }
    switch (cat) {
    case ErrorCategory::UniqueViolation: {
        // An empty v drops the ", vrijednost ..." part. All four arguments are given in a single
        // arg call, which replaces them in one pass: a key value that itself contains "%2" is
        // shown literally and does not take a later argument.
        const QString v = keyValueOf(e.detail);
        msg = withServerText(
            QString("%1 u tablici '%2' (jedinstveni ključ '%3'%4): promijenite podatak koji mora biti "
                    "jedinstven ili potražite postojeći zapis.")
                .arg(QString::fromUtf8(kTekstDupliKljuc), table, constraint,
                     v.isEmpty() ? QString() : QStringLiteral(", vrijednost ") + v),
            e);
        break;
    }
    // The column comes from the report's own field, or from the first quoted name of the message
    // when that field is empty. It stays the first text in single quotes, because callers read it
    // from there.
    case ErrorCategory::NotNullViolation:
        msg = withServerText(QString("%1: kolona '%2' u tablici '%3' mora imati vrijednost; upišite je i "
                                     "spremite ponovno.")
                                 .arg(QString::fromUtf8(kTekstObavezanPodatak),
                                      spell(e.column.isEmpty() ? quoted(e.primary) : e.column), table),
                             e);
        break;
    case ErrorCategory::ForeignKeyViolation:
        // One SQLSTATE covers both directions of a broken reference. A detail ending in: is still
        // referenced from table "stavka", means a delete or key change was blocked by rows of
        // stavka; otherwise the row being written points to a row that is absent. In both cases
        // the first quoted name in the detail is the table at the other end.
        if (e.detail.contains("still referenced"))
            msg = withServerText(
                QString("Zapis se ne može obrisati ni promijeniti jer ga koriste zapisi tablice "
                        "\"%1\" (veza \"%2\"): najprije obrišite ili promijenite te zapise.")
                    .arg(spell(quoted(e.detail)), constraint),
                e);
        else
            msg = withServerText(
                QString("%1: u tablici \"%2\" nema traženog zapisa (veza \"%3\"); odaberite "
                        "postojeći podatak ili ga najprije upišite.")
                    .arg(QString::fromUtf8(kTekstNemaVezanogZapisa), spell(quoted(e.detail)), constraint),
                e);
        break;
    case ErrorCategory::CheckViolation:
        msg =
            withServerText(QString("Podatak ne zadovoljava provjeru \"%1\" tablice \"%2\": ispravite upisanu "
                                   "vrijednost.")
                               .arg(constraint, table),
                           e);
        break;
    case ErrorCategory::DataError:
        msg = withServerText(QString("%1: vrijednost ne odgovara vrsti ili duljini polja; ispravite je.")
                                 .arg(QString::fromUtf8(kTekstNeispravanPodatak)),
                             e);
        break;
    case ErrorCategory::Timeout:
        return timeoutError();
    // Codes for objects that already exist get a common sentence, as re-running a script is the
    // usual way to meet them. Syntax states without a sentence here, raised 42501 among them, go
    // to ownOrGeneral.
    case ErrorCategory::Syntax:
        if (e.sqlState == "42P07" || e.sqlState == "42701" || e.sqlState == "42710" ||
            e.sqlState == "42723" || e.sqlState == "42P06")
            msg = withServerText(QStringLiteral("Taj objekt već postoji u bazi: naredba je vjerojatno već "
                                                "izvršena (izostavite je) ili mu dajte drugo ime."),
                                 e);
        else if (e.sqlState == "42804")
            msg = withServerText(
                QStringLiteral("Vrsta podatka ne odgovara stupcu: pretvorite vrijednost u vrstu "
                               "stupca."),
                e);
        else if (e.sqlState == "42601")
            msg = withServerText(QStringLiteral("Naredba SQL-a nije ispravno napisana: ispravite je."), e);
        else
            msg = ownOrGeneral(e);
        break;
    case ErrorCategory::Cardinality:
        // The user reads the program's sentence; the earlier platform's line, which callers may look
        // for, stays with the server's words.
        return EDatabaseError(
            QStringLiteral("Upit je za jednu vrijednost vratio više redaka: ispravite uvjet upita."),
            e.sqlState, cat, QString::fromUtf8(kTekstVisePodupita) + " " + serverTextOf(e));
    case ErrorCategory::UndefinedObject:
        // Tested by text before the codes, because PostgreSQL reports this mistake under 42P01 as
        // well. Without this order, a wrong alias in a query would be described as a table missing
        // from the database.
        if (e.primary.startsWith("missing FROM-clause entry"))
            msg = withServerText(
                QString("Upit koristi tablicu \"%1\" koja u njemu nije navedena.").arg(quoted(e.primary)), e);
        else if (e.sqlState == "42P01")
            msg = withServerText(QString("Tablica '%1' ne postoji u bazi").arg(quoted(e.primary)) + shema, e);
        else if (e.sqlState == "42703")
            msg = withServerText(QString("Kolona '%1' ne postoji u bazi").arg(quoted(e.primary)) + shema, e);
        else if (e.sqlState == "3F000")
            msg = withServerText(QString("Shema '%1' ne postoji u bazi").arg(quoted(e.primary)) + shema, e);
        else
            msg = withServerText(
                QStringLiteral("Funkcija ili operator koji naredba traži ne postoji u bazi") + shema, e);
        break;
    case ErrorCategory::LoginFailed:
        msg = withServerText(QStringLiteral("Prijava nije uspjela: provjerite korisničko ime i lozinku."), e);
        break;
    case ErrorCategory::DatabaseMissing:
        msg = withServerText(
            QStringLiteral("Baza podataka ne postoji na poslužitelju: provjerite naziv baze."), e);
        break;
    case ErrorCategory::Connection:
        // The resulting error carries 08006 whatever state came in, so after a 57P01 callers
        // should rely on the category and not on the exact code.
        return connectionLostError(e.primary);
    // Receives states that categoryOfSqlState leaves Unknown. The "23" prefix picks up the
    // integrity codes without a category of their own, and must stay behind the exact comparisons
    // only as a matter of grouping, since none of them begins with 23.
    default:
        if (e.sqlState == QLatin1String("40P01"))
            msg =
                withServerText(QStringLiteral("Dvije su radnje čekale jedna drugu pa je poslužitelj prekinuo "
                                              "ovu: pokušajte ponovno."),
                               e);
        else if (e.sqlState == QLatin1String("55P03"))
            msg = withServerText(
                QStringLiteral("Te podatke upravo mijenja drugi korisnik: pokušajte ponovno za "
                               "nekoliko trenutaka."),
                e);
        else if (e.sqlState == QLatin1String("2BP01"))
            msg =
                withServerText(QStringLiteral("Objekt se ne može obrisati jer o njemu ovise drugi objekti u "
                                              "bazi: najprije uklonite njih."),
                               e);
        else if (e.sqlState.startsWith(QLatin1String("23")))
            msg = withServerText(QStringLiteral("Podatak krši pravilo baze podataka: ispravite ga i spremite "
                                                "ponovno."),
                                 e);
        else
            msg = ownOrGeneral(e);
    }
    // For an Unknown cat the constructor derives the category again from the same state and
    // arrives at Unknown once more, so passing it on is harmless.
    return EDatabaseError(msg, e.sqlState, cat, serverTextOf(e));
}

// The program's sentence alone; the platform's words, which callers tell this refusal by, are kept as
// the error's own text (serverText) with its category.
EDatabaseError rowNotFoundError() {
    // No SQLSTATE exists for this case, as the statement itself succeeded and merely touched no
    // row; the category is therefore given explicitly.
    return EDatabaseError(QString::fromUtf8("Zapis se ne može spremiti: u međuvremenu ga je promijenio ili "
                                            "obrisao drugi korisnik. Učitajte podatke ponovno."),
                          {}, ErrorCategory::RowNotFound, QString::fromUtf8(kTekstRedakNijePronaden));
}

// The kind is both the lookup key for the Croatian noun and the end of the English text. For "12a"
// and "integer value" the message is "Vrijednost '12a' nije cijeli broj." and serverText is "'12a'
// is not a valid integer value".
EDatabaseError invalidValueError(const QString& value, const char* kind, const QString& sqlState) {
    static const struct {
        const char* english;
        const char* hrvatski;
    } vrste[] = {{"integer value", "cijeli broj"},
                 {"floating point value", "broj"},
                 {"number", "broj"},
                 {"date", "datum"},
                 {"date and time", "datum i vrijeme"},
                 {"GUID value", "ispravan ključ zapisa (GUID)"},
                 {"Boolean value", "logička vrijednost (da ili ne)"}};
    // Used when kind equals no entry of the table exactly, case included; the sentence then stays
    // general, while serverText still names the kind.
    QString vrsta = QStringLiteral("ispravna vrijednost");
    for (const auto& v : vrste)
        if (qstrcmp(v.english, kind) == 0)
            vrsta = QString::fromUtf8(v.hrvatski);
    return EDatabaseError(QStringLiteral("Vrijednost '%1' nije %2.").arg(value, vrsta), sqlState,
                          ErrorCategory::DataError,
                          QStringLiteral("'%1' is not a valid %2").arg(value, QString::fromLatin1(kind)));
}

// Reads the cause from f, so it has to be called while f still holds the failed operation's error.
// The reason for the user and Qt's errorString for the log both come from that state.
EDatabaseError fileWriteError(const QString& fileName, const QFileDevice& f) {
    return EDatabaseError(QStringLiteral("Datoteka \"%1\" ne može se zapisati: %2.")
                              .arg(fileName, rtl::RazlogGreskeDatoteke(f)),
                          {}, ErrorCategory::DataSet,
                          QStringLiteral("Cannot write the file %1: %2").arg(fileName, f.errorString()));
}

// Works like fileWriteError, for a failed open; again f must not have been reused in between.
EDatabaseError fileOpenError(const QString& fileName, const QFileDevice& f) {
    return EDatabaseError(QStringLiteral("Datoteka \"%1\" ne može se otvoriti: %2.")
                              .arg(fileName, rtl::RazlogGreskeDatoteke(f)),
                          {}, ErrorCategory::DataSet,
                          QStringLiteral("Cannot open the file %1: %2").arg(fileName, f.errorString()));
}

// Uses 08003, not the 08006 of connectionLostError, so the two connection failures can be told
// apart by state while sharing a category.
EDatabaseError connectionNotOpenError() {
    return EDatabaseError(QString::fromUtf8("Program nije spojen na bazu podataka: prijavite se ponovno pa "
                                            "ponovite radnju."),
                          "08003", ErrorCategory::Connection, QString::fromUtf8(kTekstVezaNijeOtvorena));
}

EDatabaseError timeoutError() {
    return EDatabaseError(
        "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.", "57014",
        ErrorCategory::Timeout);
}

const char* const kVezaPrekinutaPonovljeno = "Veza s poslužiteljem baze podataka bila je prekinuta. Program "
                                             "se ponovno spojio; ponovite zadnju radnju.";
const char* const kVezaPrekinutaBezSpajanja =
    "Veza s poslužiteljem baze podataka je prekinuta, a ponovno spajanje nije uspjelo. Provjerite mrežu i "
    "poslužitelj baze podataka.";
const char* const kVezaPrekinutaUTransakciji =
    "Veza s poslužiteljem baze podataka prekinuta je usred transakcije. Promjene te transakcije nisu "
    "spremljene (poništene su).";

// Searches the lowercased text, so the table's entries must be lowercase too. The first hit wins:
// "SSL error: connection timed out" gives the no-answer reason, because "timed out" stands before
// the broad "ssl". Put a new specific phrase ahead of any shorter one that could occur in the same
// text.
QString connectionFailureReason(const QString& text) {
    const QString t = text.toLower();
    const struct {
        const char* english;
        const char* razlog;
    } razlozi[] = {
        {"no such file or directory",
         "na tom mjestu nema pokrenutog poslužitelja (nema njegove datoteke veze)"},
        {"connection refused", "na toj adresi i vratima nijedan poslužitelj ne prima veze"},
        {"could not translate host name", "naziv poslužitelja nije poznat mreži"},
        {"name or service not known", "naziv poslužitelja nije poznat mreži"},
        {"no route to host", "mreža ne dopire do poslužitelja"},
        {"network is unreachable", "mreža ne dopire do poslužitelja"},
        {"timeout expired", "poslužitelj nije odgovorio na vrijeme"},
        {"timed out", "poslužitelj nije odgovorio na vrijeme"},
        {"server closed the connection", "poslužitelj je zatvorio vezu"},
        {"terminating connection", "poslužitelj je zatvorio vezu"},
        {"ssl", "zaštićena (TLS) veza nije uspostavljena"},
        {"too many clients", "poslužitelj ne prima više veza (dosegnut je najveći broj)"},
        {"the database system is starting up", "poslužitelj se upravo pokreće"},
        {"the database system is shutting down", "poslužitelj se upravo zaustavlja"},
    };
    for (const auto& r : razlozi)
        if (t.contains(QLatin1String(r.english)))
            return QString::fromUtf8(r.razlog);
    return {};
}

EDatabaseError connectionLostError(const QString& detail, const QString& what) {
    // Needed below for two things: cutting the line out of a detail that already has it, and
    // putting it exactly once at the front of serverText.
    const QString network = QString::fromUtf8(kTekstMreznaGreska);
    QString d = detail.trimmed();
    // A detail that is itself such an account adds only what it says beyond it.
    if (const qsizetype at = d.indexOf(network); at >= 0)
        d = d.mid(at + network.size()).trimmed();
    // A caller's own account replaces the default sentence entirely; the reason is still added to
    // it below.
    QString msg = what.isEmpty()
                      ? QString::fromUtf8(
                            "Veza s poslužiteljem baze podataka je prekinuta: provjerite mrežu i poslužitelj "
                            "baze podataka pa ponovite radnju.")
                      : what;
    // Looks only at what is left of the detail after the cut. With "Connection refused" the
    // message gains a second line starting "Razlog: "; an empty or unfamiliar detail adds nothing,
    // and its words remain in serverText alone.
    if (const QString razlog = connectionFailureReason(d); !razlog.isEmpty())
        msg += QStringLiteral("\r\nRazlog: ") + razlog + '.';
    // The earlier platform's network line, which callers tell a lost connection by, and the client
    // library's own words stay with the error for the log.
    return EDatabaseError(msg, "08006", ErrorCategory::Connection, d.isEmpty() ? network : network + " " + d);
}

} // namespace ado
