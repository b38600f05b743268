/*
 * Moves goods, reference tables and order requests between the program's database and a web shop,
 * by signed HTTP form posts, and uploads single files by FTP. UcitajWebApiPostavke gathers the
 * settings that the senders take. Goods travel from the query of DohvatiRobaSqlText through XML
 * batches in PosaljiRobuNaWeb to PosaljiPodatkeNaWeb, and ProcitajOdgovor sorts the shop's answer
 * into outcomes. Orders go in two steps, one building the request and one posting it. The
 * functions share a stop flag and a report folder, and the folder has to be set before a transfer,
 * because requests and answers are written there.
 */
#include "razmjena/WebShop.h"

#include "fiskal/ProgramLog.h"
#include "framework/TajniStupci.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/FtpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/KWFunctions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringEncoder>
#include <QUrl>
#include <QXmlStreamReader>
#include <stdexcept>

namespace razmjena {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Values joined into SQL text pass through here, so that a quote inside a name or message doubles
// instead of ending the literal.
QString q(const QString& s) {
    return rtl::QuotedStr(s);
}

// The shop's data answer: "ok", "error" with its message, or why it cannot be read.
struct OdgovorWeba {
    // Nepoznato covers a Response whose type is missing or is neither ok nor error, while
    // KriviKorijen means that the root element has another name. Neucitljivo is the starting
    // value, so an answer counts as unreadable until its root has been seen.
    enum { Ok, Greska, Nepoznato, KriviKorijen, Neucitljivo } ishod = Neucitljivo;
    QString poruka;
    bool dtd = false;
};

// Takes the outcome from the type attribute of the root, then keeps reading to the end of the text
// for the first message that is not empty. For a Response of type error with a message "No code",
// the result is Greska with "No code" in poruka.
OdgovorWeba ProcitajOdgovor(const QString& tekst) {
    OdgovorWeba o;
    QXmlStreamReader r(tekst);
    bool korijen = false;
    while (!r.atEnd()) {
        r.readNext();
        // A DOCTYPE stands before the root element, so such an answer is refused before its type
        // is looked at. The dtd flag lets the callers add one more sentence to their report.
        if (r.tokenType() == QXmlStreamReader::DTD) {
            o.dtd = true;
            o.poruka = QStringLiteral("DTD is prohibited");
            o.ishod = OdgovorWeba::Neucitljivo;
            return o;
        }
        if (!r.isStartElement())
            continue;
        if (!korijen) {
            korijen = true;
            if (r.name() != QLatin1String("Response")) {
                o.ishod = OdgovorWeba::KriviKorijen;
                return o;
            }
            const QString tip = r.attributes().value("type").toString();
            o.ishod = tip == QLatin1String("ok")      ? OdgovorWeba::Ok
                      : tip == QLatin1String("error") ? OdgovorWeba::Greska
                                                      : OdgovorWeba::Nepoznato;
        } else if (r.name() == QLatin1String("message") && o.poruka.isEmpty()) {
            // Text of nested elements is joined in. With the reader's default behaviour a child
            // element inside message would raise an error, and a plain refusal by the shop would
            // end up as Neucitljivo.
            o.poruka = r.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // Checked after the loop because a document can break late: a root of type ok whose closing
    // tag is absent has already set Ok, and the reader's error must replace it. The error text
    // also replaces a message read earlier.
    if (r.hasError() || !korijen) {
        o.ishod = OdgovorWeba::Neucitljivo;
        o.poruka = r.hasError() ? r.errorString() : QStringLiteral("Prazan dokument.");
    }
    return o;
}

QString VrijemeZaLog() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace

// One flag for the whole process, atomic so that another thread can set it while a transfer runs.
// PosaljiRobuNaWeb reads it between batches and PosaljiPodatkeNaWeb during a request. Neither of
// them clears it, so while it stays true no batch of goods is started.
std::atomic<bool>& PrekidPrijenosaNaWeb() {
    static std::atomic<bool> prekid{false};
    return prekid;
}

// The folder is read anew for each file, so it should not change while a transfer runs, or the
// request and its answer land in different places. While it is empty, the names resolve against
// the current directory.
QString& MapaIzvjestajaWeba() {
    static QString mapa;
    return mapa;
}

// Creates the folder when needed and replaces the earlier content. A file that cannot be opened
// throws; PosaljiRobuNaWeb does not catch this, so it ends the whole run there.
void ZapisiTekstWeba(const QString& datoteka, const QString& tekst) {
    QDir().mkpath(QFileInfo(datoteka).absolutePath());
    QFile f(datoteka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("Nije moguće zapisati datoteku " + datoteka).toStdString());
    QString t = tekst;
    // Line ends are first brought down to a bare LF and then widened, so mixed input comes out
    // even: "a\r\nb\nc" becomes "a\r\nb\r\nc". Widening at once would turn an existing "\r\n" into
    // "\r\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', CRLF);
    // The UTF-8 byte order mark is written here, so the text handed in must not begin with one of
    // its own; PosaljiTablicuNaWeb strips it for that reason.
    f.write("\xEF\xBB\xBF");
    f.write(t.toUtf8());
}

namespace {
QString datotekaWeba(const QString& ime) {
    return QDir(MapaIzvjestajaWeba()).filePath(ime);
}
} // namespace

void UpisiAktivnostWeba(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& modul,
                        const QString& forma, const QString& akcija, const QString& podatak) {
    try {
        // The cut to 50 characters comes before the quoting. Done the other way round it could
        // split a doubled quote or drop the closing one and spoil the statement.
        conn.Execute("SELECT UpisiAktivnost(" + q(p.RadnaOrganizacija) + ", " + q(modul) + ", " +
                     q(forma.left(50)) + ", " + q(akcija) + ", " + q(podatak) + ")");
    } catch (const std::exception&) {
        // The log row is a record of the transfer, never a reason to stop it.
    }
}

namespace {
// A text column holds no zero character, and the scrambling gives a zero byte wherever a byte of
// the password is the complement of the key's byte ("š" against 'e'): that byte is kept as the
// symbol for null, which neither stored form has otherwise.
constexpr char16_t kNultiBajt = 0x2400;
} // namespace

// SifrirajTekst serves both directions, so DesifrirajLozinkuFtp has to undo these steps in reverse
// order: symbol back to zero byte, text to bytes, then the same call. The scrambling works on
// windows-1250 bytes, not on characters, and both functions must keep to that page.
QString SifrirajLozinkuFtp(const QString& lozinka) {
    if (lozinka.isEmpty())
        return {};
    return rtl::fromWindows1250(shell::SifrirajTekst(rtl::toWindows1250(lozinka)))
        .replace(QChar(0), QChar(kNultiBajt));
}

QString DesifrirajLozinkuFtp(const QString& pohranjeno) {
    if (pohranjeno.isEmpty())
        return {};
    // The stored text's bytes in the code page; a character it has no place for is a byte of a
    // row stored before as Latin-1 text, whose characters up to 0xFF are their own bytes.
    QByteArray bajtovi;
    bajtovi.reserve(pohranjeno.size());
    for (const QChar z : pohranjeno) {
        if (z == QChar(kNultiBajt)) {
            bajtovi += '\0';
            continue;
        }
        const QByteArray b = rtl::toWindows1250(QStringView(&z, 1));
        // Four cases meet here. "š" has a place in the page and gives its byte. "ã" has none and
        // comes back as "?", but its code is at most 0xFF, so the byte 0xE3 itself is taken. A
        // real "?" stays as it is, and so does the "?" given for a character above 0xFF, which
        // cannot be a Latin-1 byte.
        bajtovi +=
            b != "?" || z == u'?' || z.unicode() > 0xFF ? b : QByteArray(1, static_cast<char>(z.unicode()));
    }
    return rtl::fromWindows1250(shell::SifrirajTekst(bajtovi));
}

// Each column carries the table name because the query in UcitajWebApiPostavke joins
// RadneOrganizacije, which also has ID and Naziv. The FTP password is left out of the list and
// comes through TajniStupac; the reader looks for it as ftpUpload_Pass, so the expression must
// keep that name.
QString StupciWebApi(ado::TADOConnection& conn) {
    static const QStringList stupci = {"ID",
                                       "Naziv",
                                       "RadnaOrganizacijaID",
                                       "WebApiAccessCode",
                                       "WebApiUserCode",
                                       "WebApiURLImport",
                                       "WebApiURLImportFile",
                                       "WebApiURLExportRoba",
                                       "WebApiURLExportVarijacije",
                                       "WebApiURLExportNarudzbe",
                                       "WebApiURLImportB2B",
                                       "WebApiURLImportFileB2B",
                                       "WebApiURLExportRobaB2B",
                                       "WebApiURLExportVarijacijeB2B",
                                       "WebApiURLExportNarudzbeB2B",
                                       "WebApiAutoExportNarudzbe",
                                       "WebApiAutoExportNarudzbeIntervalSec",
                                       "WebApiZadnjiPostNaWeb",
                                       "WebApiZadnjiBrojNarudzbe",
                                       "WebApiImportMaksimalnoStavki",
                                       "WebApiAutoImportRobe",
                                       "WebApiAutoImportRobeIntervalSec",
                                       "ftpUpload_URL",
                                       "ftpUpload_User",
                                       "ftpUpload_Port",
                                       "ftpUpload_Passive",
                                       "ftpUpload_Autologin",
                                       "webApiVrstaMarker",
                                       "webApiVrstaNivago",
                                       "webApiVrstaDravik",
                                       "PrijenosPrekoFTP",
                                       "InsertTime",
                                       "InsertUser",
                                       "UpdateTime",
                                       "UpdateUser",
                                       "InsertServer",
                                       "UpdateServer"};
    return "WebAPI." + stupci.join(", WebAPI.") + ", " +
           framework::TajniStupac(conn, "WebAPI", "ftpUpload_Pass");
}

// Starts from the organisation and joins its shop settings, which gives three results. An unknown
// organisation returns just the ID passed in; a known one without a WebAPI row also has its name
// and the previous year setting, with postoji false; otherwise the settings are filled. Callers
// should look at postoji before they use the rest.
WebApiPostavke UcitajWebApiPostavke(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    WebApiPostavke p;
    p.RadnaOrganizacijaID = radnaOrganizacijaID;
    ado::TADOQuery w;
    w.SetConnection(&conn);
    w.SQL.SetText(
        "SELECT " + StupciWebApi(conn) +
        ", r.Naziv AS NazivRadneOrganizacije, r.RobnoStanjeIZaPrethodnuGodinu AS "
        "PrethodnaGodina FROM RadneOrganizacije r LEFT JOIN WebAPI ON WebAPI.RadnaOrganizacijaID = r.ID "
        "WHERE r.ID = " +
        q(radnaOrganizacijaID));
    w.Open();
    if (w.IsEmpty())
        return p;
    const auto s = [&](const char* ime) { return w.FieldByName(ime).AsString().trimmed(); };
    const auto b = [&](const char* ime) { return w.FieldByName(ime).AsInteger() == 1; };
    p.RadnaOrganizacija = s("NazivRadneOrganizacije");
    p.RobnoStanjeIZaPrethodnuGodinu = b("PrethodnaGodina");
    // The LEFT JOIN gives a row even when there are no settings, and then the WebAPI columns are
    // NULL. Its ID tells the two cases apart.
    p.postoji = !w.FieldByName("ID").IsNull();
    if (!p.postoji)
        return p;
    p.ID = s("ID");
    // If more than one marker is set in the row, the first in this order wins. The HTTP functions
    // here serve Marker and Nivago and give an empty result for the other kinds.
    p.vrsta = b("webApiVrstaMarker")   ? VrstaWebShopa::Marker
              : b("webApiVrstaNivago") ? VrstaWebShopa::Nivago
              : b("webApiVrstaDravik") ? VrstaWebShopa::Dravik
                                       : VrstaWebShopa::Nema;
    p.PrijenosPrekoFTP = b("PrijenosPrekoFTP");
    p.WebApiAccessCode = s("WebApiAccessCode");
    p.WebApiUserCode = s("WebApiUserCode");
    p.WebApiURLImport = s("WebApiURLImport");
    p.WebApiURLImportB2B = s("WebApiURLImportB2B");
    p.WebApiURLExportNarudzbe = s("WebApiURLExportNarudzbe");
    p.WebApiURLExportNarudzbeB2B = s("WebApiURLExportNarudzbeB2B");
    p.WebApiImportMaksimalnoStavki = w.FieldByName("WebApiImportMaksimalnoStavki").AsInteger();
    p.WebApiZadnjiBrojNarudzbe = w.FieldByName("WebApiZadnjiBrojNarudzbe").AsInteger();
    if (!w.FieldByName("WebApiZadnjiPostNaWeb").IsNull())
        p.WebApiZadnjiPostNaWeb = w.FieldByName("WebApiZadnjiPostNaWeb").AsDateTime();
    p.ftpUpload_URL = s("ftpUpload_URL");
    p.ftpUpload_User = s("ftpUpload_User");
    // Read without the trimming that the other texts get: a space at either end of the scrambled
    // text is one of its bytes, and dropping it would shift or shorten the password.
    p.ftpUpload_Pass = DesifrirajLozinkuFtp(w.FieldByName("ftpUpload_Pass").AsString());
    p.ftpUpload_Port = w.FieldByName("ftpUpload_Port").AsInteger();
    p.ftpUpload_Passive = b("ftpUpload_Passive");
    p.ftpUpload_Autologin = b("ftpUpload_Autologin");
    return p;
}

// Gives seventeen digits, from the year down to the millisecond, with no separators and in the
// time zone of the value passed in.
QString KodZahtjeva(const QDateTime& trenutak) {
    return trenutak.toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

// Joins access code, request code and user code in this order with nothing between them, and
// hashes the result. The user code is not sent as a field of its own; it enters the request
// through this hash alone. Order, encoding and hash are agreed with the shop for each kind, so a
// change to any of them gives another signature. Other kinds get an empty string.
QString PotpisZahtjeva(VrstaWebShopa vrsta, const QString& accessCode, const QString& kod,
                       const QString& userCode) {
    const QString tekst = accessCode + kod + userCode;
    if (vrsta == VrstaWebShopa::Marker) {
        // The bytes must be windows-1250, since an accented letter has other bytes in UTF-8 and
        // would change the hash. Where Qt has no converter of that name, Latin-1 steps in, which
        // gives the same bytes for plain ASCII codes.
        auto enc = QStringEncoder("windows-1250");
        return shell::IzracunajHashHex(enc.isValid() ? QByteArray(enc(tekst)) : tekst.toLatin1());
    }
    if (vrsta == VrstaWebShopa::Nivago)
        return QString::fromLatin1(
            QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha512).toHex());
    return {};
}

// Keeps the order of the fields and encodes names and values, so that "&" and "=" from the XML
// cannot be taken for separators. The fields a = "1&2" and b = "x y" become "a=1%262&b=x%20y"; a
// space goes out as %20, not as a plus sign.
QByteArray TijeloObrasca(const PoljaZahtjeva& polja) {
    QByteArray b;
    for (const auto& [ime, vrijednost] : polja) {
        if (!b.isEmpty())
            b += '&';
        b += QUrl::toPercentEncoding(ime) + '=' + QUrl::toPercentEncoding(vrijednost);
    }
    return b;
}

// Builds the request without sending it; the moment comes from the caller, so equal input gives an
// equal request. Kinds other than Marker and Nivago return before salje is set. Marker takes its
// filter in the address, while Nivago takes just the date filter, as a form field, and its other
// filters add nothing to the request.
ZahtjevNarudzbi SastaviZahtjevNarudzbi(const WebApiPostavke& p, const FilterNarudzbi& f, bool zaB2C,
                                       const QDateTime& trenutak) {
    ZahtjevNarudzbi z;
    if (p.vrsta != VrstaWebShopa::Marker && p.vrsta != VrstaWebShopa::Nivago)
        return z;
    z.salje = true;
    z.url = zaB2C ? p.WebApiURLExportNarudzbe : p.WebApiURLExportNarudzbeB2B;
    // Turns typed text into a number, or into the given default when it is not one: " 12 " gives
    // 12, and "abc" gives 0 for VeceOdBroja but 1 for the hours and the single order. What reaches
    // the address is therefore a number, whatever was typed.
    const auto broj = [](const QString& t, int zadano) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        return QString::number(ok ? n : zadano);
    };
    const QString datum = f.datum.toString(QStringLiteral("yyyy-MM-dd"));
    if (p.vrsta == VrstaWebShopa::Marker) {
        QString filter;
        switch (f.vrsta) {
        case FilterNarudzbi::Sve:
            break;
        case FilterNarudzbi::VeceOdBroja:
            filter = "gt_id=" + broj(f.tekstBroja, 0);
            break;
        case FilterNarudzbi::ZadnjihSati:
            filter = "created=" + broj(f.tekstSati, 1);
            break;
        case FilterNarudzbi::Broj:
            filter = "id=" + broj(f.tekstJednog, 1);
            break;
        case FilterNarudzbi::DoDatuma:
            filter = "from_date_created=" + datum;
            break;
        }
        // For Marker the limit is sent with or without a filter. VeceOdBroja with the text "120"
        // gives "?gt_id=120&limit=0", and Sve gives "?limit=0". The address in the settings must
        // have no query part of its own, because the question mark is added here.
        z.url += filter.isEmpty() ? QStringLiteral("?limit=0") : "?" + filter + "&limit=0";
    } else if (f.vrsta == FilterNarudzbi::DoDatuma) {
        z.polja.append({QStringLiteral("from_date_created"), datum});
    }
    const QString kod = KodZahtjeva(trenutak);
    z.polja.append({QStringLiteral("accesscode"), p.WebApiAccessCode});
    z.polja.append({QStringLiteral("requestcode"), kod});
    z.polja.append(
        {QStringLiteral("signature"), PotpisZahtjeva(p.vrsta, p.WebApiAccessCode, kod, p.WebApiUserCode)});
    return z;
}

// Does not look at salje, so the caller has to check it first. An error status becomes an
// exception that carries the status and the body; PosaljiPodatkeNaWeb, in contrast, hands such
// failures back as text.
QByteArray PosaljiZahtjevNarudzbi(const ZahtjevNarudzbi& z) {
    netio::HttpClient http;
    http.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    http.ContentType = "application/x-www-form-urlencoded";
    http.ReadTimeout = 95000;
    http.MaxResponseBytes = kNajveciOdgovorWeba;
    const netio::HttpResponse odg = http.Post(z.url, TijeloObrasca(z.polja));
    if (odg.isError())
        throw std::runtime_error(
            (QString::number(odg.status) + " " + QString::fromUtf8(odg.body)).toStdString());
    return odg.body;
}

// The returned text has three forms that the callers tell apart: empty for a kind of shop that is
// not served, text beginning with "Greška" for a failed request, and otherwise the shop's own
// answer. Both callers test for the leading "Gre", so a new wording of the errors must keep it.
QString PosaljiPodatkeNaWeb(const WebApiPostavke& p, const QString& data, bool zaB2C) {
    if (p.vrsta != VrstaWebShopa::Marker && p.vrsta != VrstaWebShopa::Nivago)
        return {};
    const QString url = zaB2C ? p.WebApiURLImport : p.WebApiURLImportB2B;
    // Made once and used for both the field and the signature. Reading the clock twice could give
    // two different milliseconds, and the signature would no longer fit the request code sent
    // beside it.
    const QString kod = KodZahtjeva(QDateTime::currentDateTime());
    const QString potpis = PotpisZahtjeva(p.vrsta, p.WebApiAccessCode, kod, p.WebApiUserCode);
    const PoljaZahtjeva polja = {
        {"accesscode", p.WebApiAccessCode}, {"requestcode", kod}, {"signature", potpis}, {"data", data}};
    // Holds the last request in readable form, with its values not percent-encoded, unlike the
    // body that is sent. It is written outside the try block, so a failure to write it reaches the
    // caller as an exception and nothing is sent.
    ZapisiTekstWeba(datotekaWeba("ImportNaWeb.xml"), url + "?accesscode=" + p.WebApiAccessCode +
                                                         "&requestcode=" + kod + "&signature=" + potpis +
                                                         "&data=" + data);
    try {
        netio::HttpClient http;
        http.AllowCookies = true;
        http.ContentType = "application/x-www-form-urlencoded";
        http.AcceptCharset = "utf-8";
        http.UserAgent = "PostmanRuntime/7.26.8";
        http.Accept = "/";
        http.setHeader("Accept-Encoding", "gzip, deflate, br");
        http.setHeader("Connection", "keep-alive");
        http.ReadTimeout = 95000;
        http.MaxResponseBytes = kNajveciOdgovorWeba;
        // The callback answers false once the stop flag is set, so a stop is noticed during a long
        // request and not just between two batches.
        http.OnProgress = [](qint64, qint64) { return !PrekidPrijenosaNaWeb(); };
        const netio::HttpResponse odg = http.Post(url, TijeloObrasca(polja));
        if (odg.isError())
            return ("Greška: " + QString::number(odg.status) + " " + QString::fromUtf8(odg.body)).trimmed();
        // A compressed answer is not unpacked: the shop took the data.
        const QString tekst = QString::fromUtf8(odg.body);
        // The first two bytes are the gzip signature. The error status has been dealt with above,
        // so a compressed error page does not get here. The fixed text is a complete Response of
        // type ok, which ProcitajOdgovor reads as success.
        if (odg.body.startsWith("\x1f\x8b") || tekst.contains(QStringLiteral("?\b")))
            return QStringLiteral("<Response type=\"ok\">OK</Response>");
        return tekst.trimmed();
    } catch (const netio::ENetError& e) {
        return ("Greška: \r\n" + e.message() + (e.detail().isEmpty() ? QString() : " " + e.detail()))
            .trimmed();
    } catch (const std::exception& e) {
        return ("Greška: \r\n" + QString::fromUtf8(e.what())).trimmed();
    }
}

// Gives the text of the query that selects goods changed after the moment, either in their own row
// or in their stock; the caller opens it. The columns differ by kind of shop and are the ones
// FormirajXmlRobe reads, so both must be called with the same kind. The two-argument isnull is not
// built into PostgreSQL, so the database has to supply it.
QString DohvatiRobaSqlText(ado::TADOConnection& conn, const WebApiPostavke& p, const QDateTime& moment) {
    const bool marker = p.vrsta == VrstaWebShopa::Marker;
    if (!marker && p.vrsta != VrstaWebShopa::Nivago)
        return {};
    static const QStringList trgovineMarker = {"GSBJ1", "MPBJ1", "MPBJ2", "MPZG1", "MPZG2",
                                               "MPZG3", "MPZG4", "MPZG5", "MPZG6"};
    const QString cjenik = marker ? QStringLiteral("GSBJ1") : QStringLiteral("GSZG1");
    const int godina = QDate::currentDate().year();
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime::currentDateTime());
    // Day zero of the Delphi date type stands for a value that was not set, so it is treated like
    // an invalid moment.
    const QString trenutak = moment.isValid() && moment.date() != QDate(1899, 12, 30)
                                 ? q(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + "::timestamp"
                                 : QStringLiteral("NULL::timestamp");
    // Builds one column with the stock of one business unit for the current year of the database
    // server. The mark serves both as the searched value and as the unquoted column name, so it
    // must be a plain identifier. The subquery may yield one row at most for a unit, item,
    // organisation and year, or PostgreSQL raises an error.
    const auto zaliha = [&](const QString& oznaka) {
        return "isnull((SELECT s.Stanje FROM FakturiranjeStanje s JOIN FakturiranjePoslovneJedinice pj ON "
               "pj.ID = "
               "s.PoslovnaJedinicaID WHERE pj.WebOznaka = " +
               q(oznaka) +
               " AND s.RobaID = r.ID AND s.RadnaOrganizacijaID = p.ro AND s.Godina = "
               "extract(year FROM now())::int), 0) AS " +
               oznaka;
    };
    // The row number is counted after the WHERE clause and in the same order as the final sort,
    // with the ID to settle equal names. So n selected rows carry 1 to n without gaps, which the
    // batch ranges in PosaljiRobuNaWeb rely on.
    QStringList stupci = {"row_number() OVER (ORDER BY r.Naziv, r.ID)::int AS Rbr", "r.Oznaka",
                          "replace(r.Naziv, '&', ' ') AS Naziv"};
    if (marker)
        stupci << "r.BarCode";
    // Takes the tax rate in force now: among the rates that have already begun, the one with the
    // latest start. A rate entered ahead for a later day has no effect until then.
    stupci << "(SELECT ps.Stopa FROM PoreziNaDodanuVrijednostStavke ps WHERE ps.ZaglavljeID = "
              "r.PorezNaDodanuVrijednostID AND ps.OdDatuma <= now() ORDER BY ps.OdDatuma DESC LIMIT 1) AS "
              "StopaPDV"
           << "isnull(c.CijenaSPDV, 0) AS CijenaSPDVIzProdajnogCjenika";
    // These columns are read in the Nivago branch of FormirajXmlRobe. Cijena_VP is the price less
    // its wholesale discount: a price of 100 with Rabat_VP 15 gives 85. The cast is needed because
    // PostgreSQL rounds to a number of places for numeric values only.
    if (!marker)
        stupci
            << "r.KlasifikatorID"
            << "r.BrandID"
            << "r.BarCode"
            << "r.KataloskaOznaka"
            << "isnull(c.Rabat, 0) AS RabatIzProdajnogCjenika"
            << "isnull(c.Cijena, 0) - round((isnull(c.Cijena, 0) * isnull(c.Rabat_VP, 0) / 100)::numeric, 4) "
               "AS Cijena_VPIzProdajnogCjenika"
            << "isnull(c.Cijena, 0) AS CijenaBezPDVIzProdajnogCjenika"
            << "isnull(c.Rabat_akcija, 0) AS Rabat_akcija";
    // Total over the organisation's business units, unlike the columns added next, which hold one
    // unit each. With the previous year setting on, g1 is one less than g2 and the stock of both
    // years is summed; otherwise both bounds are the current year.
    stupci << "isnull((SELECT sum(s.Stanje) FROM FakturiranjeStanje s WHERE s.RobaID = r.ID AND "
              "s.RadnaOrganizacijaID = p.ro AND s.Godina BETWEEN p.g1 AND p.g2), 0) AS Stanje";
    for (const QString& t : marker ? trgovineMarker : QStringList{"GSZG1"})
        stupci << zaliha(t);
    stupci << "r.UpdateTime"
           << "r.StanjeUpdateTime"
           << "r.ID AS RobaID";
    // p is a single row with the parameters, so they are written once and used by name further on.
    // Goods enter r when StatusAktivnosti and PrikazNaWebu are both 0 or NULL; any other value in
    // either keeps them out. The price comes from the valid list of one business unit in the
    // domestic currency, and the highest RedniBroj wins if an item is listed twice. An item
    // without a price stays in the result with 0.
    return "WITH p AS (SELECT " + q(p.RadnaOrganizacijaID) + "::uuid AS ro, " + trenutak + " AS moment, " +
           QString::number(p.RobnoStanjeIZaPrethodnuGodinu ? godina - 1 : godina) + " AS g1, " +
           QString::number(godina) +
           " AS g2), r AS (SELECT r.*, (SELECT max(s.UpdateTime) FROM FakturiranjeStanje s WHERE s.RobaID = "
           "r.ID "
           "AND s.RadnaOrganizacijaID = p.ro AND s.Godina = extract(year FROM p.moment)::int) AS "
           "StanjeUpdateTime "
           "FROM FakturiranjeRoba r, p WHERE isnull(r.StatusAktivnosti, 0) = 0 AND isnull(r.PrikazNaWebu, 0) "
           "= 0) "
           "SELECT " +
           stupci.join(", ") +
           " FROM r CROSS JOIN p LEFT JOIN LATERAL (SELECT cs.Cijena, cs.CijenaSPDV, cs.Rabat, cs.Rabat_VP, "
           "cs.Rabat_akcija FROM FakturiranjeProdajniCjenikStavke cs JOIN "
           "FakturiranjeProdajniCjenikZaglavlja cz "
           "ON cz.ID = cs.ZaglavljeID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = cz.PoslovnaJedinicaID "
           "WHERE "
           "pj.WebOznaka = " +
           q(cjenik) + " AND cz.Vazeci = 1 AND cz.ValutaID = " + (valuta.isEmpty() ? "NULL" : q(valuta)) +
           "::uuid AND cs.RobaID = r.ID ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true WHERE r.UpdateTime > "
           "p.moment OR r.StanjeUpdateTime > p.moment ORDER BY r.Naziv, r.ID";
}

namespace {

// XML attribute and text values of the goods: escaped, so that the document stays well-formed
// whatever a name holds.
QString xa(const QString& s) {
    // Covers the angle brackets, the ampersand and the double quote, but not the apostrophe, so
    // free text belongs in attributes written with double quotes.
    return s.toHtmlEscaped();
}

QString Katalog(const QStringList& elementi) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r\n<Catalog> \r\n" + elementi.join(QString()) +
           "</Catalog> \r\n";
}

// Walks the whole dataset and calls element for the rows whose Rbr lies between the two bounds,
// both included. The callback gets no argument: it reads the row on which the cursor stands, so it
// must not move the cursor. Afterwards the dataset is left at its end.
template <class F> QStringList ElementiRobe(ado::TADOQuery& qRoba, int od, int doRbr, F element) {
    QStringList e;
    for (qRoba.First(); !qRoba.Eof(); qRoba.Next()) {
        const int rbr = qRoba.FieldByName("Rbr").AsInteger();
        if (rbr >= od && rbr <= doRbr)
            e << element();
    }
    return e;
}

} // namespace

// Needs an open dataset from DohvatiRobaSqlText for the same kind of shop, since each branch reads
// its own columns. A closed or empty dataset gives an empty string, not a catalogue without
// elements.
QString FormirajXmlRobe(ado::TADOQuery& qRoba, VrstaWebShopa vrsta, int od, int doRbr) {
    if (!qRoba.Active() || qRoba.IsEmpty())
        return {};
    const auto s = [&](const char* ime) { return xa(qRoba.FieldByName(ime).AsString()); };
    // Two decimals with a point whatever the regional settings are, so 12.5 goes out as 12.50.
    const auto n = [&](const char* ime) { return QString::number(qRoba.FieldByName(ime).AsFloat(), 'f', 2); };
    // Adds the title and closes the CatalogProductVariation element that each branch below opens,
    // so a new branch has to end with this call.
    const auto opis = [&] {
        QString naziv = qRoba.FieldByName("Naziv").AsString();
        // The characters "]]>" would close the CDATA section early. They are split over two
        // sections: "a]]>b" is written as "a]]]]><![CDATA[>b", which a parser joins back into the
        // original name.
        naziv.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
        return "    <Description lang=\"hr\"> \r\n      <Title><![CDATA[" + naziv +
               "]]></Title> \r\n    </Description> \r\n  </CatalogProductVariation> \r\n";
    };
    return Katalog(ElementiRobe(qRoba, od, doRbr, [&]() -> QString {
        if (vrsta == VrstaWebShopa::Marker) {
            QStringList trgovine;
            // The same marks as in trgovineMarker of DohvatiRobaSqlText, where each one becomes a
            // column. The two lists have to change together. The result is a single attribute such
            // as "GSBJ1:4.00,MPBJ1:0.00".
            for (const char* t :
                 {"GSBJ1", "MPBJ1", "MPBJ2", "MPZG1", "MPZG2", "MPZG3", "MPZG4", "MPZG5", "MPZG6"})
                trgovine << QString::fromLatin1(t) + ":" + n(t);
            return "  <CatalogProductVariation action=\"merge\" code=\"" + s("Oznaka") + "\" ean_code=\"" +
                   s("BarCode") + "\" \r\n     basic_price=\"" + n("CijenaSPDVIzProdajnogCjenika") +
                   "\" available_qty=\"" + n("Stanje") + "\" available_qty_warehouse=\"" +
                   trgovine.join(',') + "\"> \r\n" + opis();
        }
        if (vrsta == VrstaWebShopa::Nivago)
            return "  <CatalogProductVariation action=\"merge\" code=\"" + s("Oznaka") + "\" basic_price=\"" +
                   n("CijenaSPDVIzProdajnogCjenika") + "\" KlasifikatorID='" + s("KlasifikatorID") +
                   "'\r\n     BrandID='" + s("BrandID") + "'\r\n     BarCode=\"" + s("BarCode") +
                   "\" \r\n     KataloskaOznaka=\"" + s("KataloskaOznaka") +
                   "\" \r\n     RabatIzProdajnogCjenika=\"" + n("RabatIzProdajnogCjenika") +
                   "\" Cijena_VPIzProdajnogCjenika=\"" + n("Cijena_VPIzProdajnogCjenika") +
                   "\" CijenaBezPDVIzProdajnogCjenika=\"" + n("CijenaBezPDVIzProdajnogCjenika") +
                   "\" Rabat_akcija=\"" + n("Rabat_akcija") + "\" available_qty=\"" + n("Stanje") +
                   "\" available_qty_warehouse=\"GSZG1:" + n("GSZG1") + "\"> \r\n" + opis();
        return {};
    }));
}

// Needs just Rbr and Oznaka from the dataset, so unlike FormirajXmlRobe it does not depend on the
// kind of shop.
QString FormirajXmlBrisanjaRobe(ado::TADOQuery& qRoba, int od, int doRbr) {
    if (!qRoba.Active() || qRoba.IsEmpty())
        return {};
    return Katalog(ElementiRobe(qRoba, od, doRbr, [&] {
        return "  <CatalogProductVariation action=\"delete\" code=\"" +
               xa(qRoba.FieldByName("Oznaka").AsString()) + "\" /> \r\n";
    }));
}

// Sends the rows of an open dataset in numbered batches and returns a report for the user. A
// failed batch is noted and the next one still goes out. The time of the last send moves forward
// only when every batch was accepted and no stop was asked for, so that the next run selects the
// same goods again.
QString PosaljiRobuNaWeb(ado::TADOQuery& qRoba, const WebApiPostavke& p, const QString& akcija, bool zaB2C,
                         const TijekPrijenosa& tijek) {
    // Any value other than exactly "merge", even an empty one, leads to the deletion XML.
    const bool dodavanje = akcija == QLatin1String("merge");
    const QString rijec = dodavanje ? QStringLiteral("dodavanje") : QStringLiteral("brisanje");
    const int n = qRoba.RecordCount();
    // A limit of zero or less counts as not set, and the goods then go out in batches of up to
    // 999999 rows.
    const int m = p.WebApiImportMaksimalnoStavki > 0 ? p.WebApiImportMaksimalnoStavki : 999999;
    // Division rounded up: 250 rows with a limit of 100 give (250 + 99) / 100 = 3 batches, for
    // rows 1 to 100, 101 to 200 and 201 to 300, the last one half full. With no rows b is 0,
    // nothing is sent or logged, and the report stays empty.
    const int b = (n + m - 1) / m;
    QString izvjestaj;
    bool sveUspjelo = true;
    // The counter lives outside the loop because its value afterwards tells whether batches were
    // left over.
    int poslano = 0, i = 1;
    for (; i <= b && !PrekidPrijenosaNaWeb(); ++i) {
        if (tijek.napredak)
            tijek.napredak(i, b);
        izvjestaj += "DATOTEKA " + QString::number(i) + ":" + CRLF;
        const int od = (i - 1) * m + 1;
        const QString xml = dodavanje ? FormirajXmlRobe(qRoba, p.vrsta, od, i * m)
                                      : FormirajXmlBrisanjaRobe(qRoba, od, i * m);
        // The request and answer files have the same names for each batch, so after a run they
        // show the last one sent.
        ZapisiTekstWeba(datotekaWeba("xmlZahtjev_FakturiranjeRoba.xml"), xml);
        const QString odgovor = PosaljiPodatkeNaWeb(p, xml, zaB2C);
        ZapisiTekstWeba(datotekaWeba("xmlOdgovor_FakturiranjeRoba.xml"), odgovor);
        bool uspjelo = false;
        // The order of the tests matters: an empty answer and an error text are not XML, and the
        // reader would report them as a broken document and hide the real cause.
        if (odgovor.isEmpty()) {
            izvjestaj += "- API je vratio prazan string." + CRLF;
        } else if (odgovor.startsWith(QStringLiteral("Gre"))) {
            izvjestaj += "- " + odgovor + CRLF;
        } else {
            const OdgovorWeba o = ProcitajOdgovor(odgovor);
            switch (o.ishod) {
            case OdgovorWeba::Ok:
                izvjestaj += "- " + rijec + " podataka robe je uspješno obavljeno." + CRLF;
                uspjelo = true;
                break;
            case OdgovorWeba::KriviKorijen:
                izvjestaj += "- Neispravna struktura XML datoteke odgovora!" + CRLF;
                break;
            case OdgovorWeba::Greska:
            case OdgovorWeba::Nepoznato:
                izvjestaj += (o.ishod == OdgovorWeba::Greska ? "* Greška: " + o.poruka
                                                             : QStringLiteral("* Greška: nepoznata.")) +
                             CRLF + "- " + rijec + " podataka robe nije uspjelo. Pokušajte ponovo." + CRLF;
                break;
            case OdgovorWeba::Neucitljivo:
                izvjestaj += "- Nije moguće učitati XML datoteku odgovora." + CRLF +
                             (o.dtd ? "  Datoteka odgovora nije ispravno formirana." + CRLF : QString()) +
                             CRLF + o.poruka + CRLF;
                break;
            }
        }
        sveUspjelo = sveUspjelo && uspjelo;
        poslano += uspjelo ? 1 : 0;
    }
    // A run stopped at the program's end has batches left: the last send stays where it was, so
    // the next run takes their goods again.
    const bool prekinut = PrekidPrijenosaNaWeb() || i <= b;
    if (b > 0) {
        // A stop asked for while the last batch was on its way also counts as interrupted, even
        // though the loop has run through. The report can then show all batches as sent, yet the
        // time of the last send does not move.
        if (prekinut) {
            izvjestaj += CRLF +
                         "Prijenos podataka je prekinut prije kraja i NIJE obavljen (poslano datoteka: " +
                         QString::number(poslano) + " od " + QString::number(b) + ").";
        } else if (sveUspjelo) {
            izvjestaj += CRLF + "Prijenos podataka je uspješno obavljen.";
            const QDateTime sada = QDateTime::currentDateTime();
            // Written in the same format, to the second, in which DohvatiRobaSqlText puts its
            // moment into the query. The caller gets the same value through uspjeh, so it need not
            // read the row again.
            qRoba.Connection()->Execute("UPDATE WebAPI SET WebApiZadnjiPostNaWeb = " +
                                        q(sada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                                        " WHERE ID = " + q(p.ID));
            if (tijek.uspjeh)
                tijek.uspjeh(sada);
        } else {
            izvjestaj += CRLF + "Prijenos podataka NIJE obavljen.";
        }
        fiskal::ProgramLog::add(VrijemeZaLog() + " - XML odgovor importa robe na Web: " + izvjestaj);
        UpisiAktivnostWeba(*qRoba.Connection(), p, "Robno", "Web API import", "Izvoz robe na web",
                           "XML odgovor importa robe na Web:" + CRLF + izvjestaj);
    }
    return izvjestaj;
}

// Each name here has a query under the same key in PosaljiTablicuNaWeb; a name added to this list
// alone would be skipped there without a report.
const QStringList& ReferentneTabliceNivago() {
    static const QStringList t = {"FakturiranjeKlasifikatori", "FakturiranjeBrand", "PoslovniPartneri",
                                  "PoslovniPartneriKontakti", "UgovorniRabati"};
    return t;
}

// Sends one reference table as a single XML document and returns a report. The name selects the
// query and also goes into the file names and into the XML itself. An unknown name returns at
// once, before any file is touched, and an empty table gives an empty report with no log entry.
QString PosaljiTablicuNaWeb(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& naziv,
                            bool zaB2C, const TijekPrijenosa& tijek) {
    // The contract discounts join each partner's valid conditions with the newest discount already
    // in force; an empty DoDatuma means conditions without an end. For contacts, Odjel and
    // Funkcija go out under the names Adresa and Mjesto, so the receiver sees those names and not
    // the ones in the table.
    static const QMap<QString, QString> upiti = {
        {"FakturiranjeKlasifikatori",
         "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"},
        {"FakturiranjeBrand", "SELECT ID, Naziv FROM FakturiranjeBrand ORDER BY Naziv"},
        {"PoslovniPartneri",
         "SELECT pp.ID, pp.Naziv1, pp.Naziv2, pp.PorezniBroj, pp.Adresa, pp.Mjesto, po.Broj, d.Naziv, "
         "pp.Telefon, "
         "pp.Telefax, pp.KontaktOsoba, pp.EMail FROM PoslovniPartneri pp LEFT JOIN Poste po ON po.ID = "
         "pp.PostaID "
         "LEFT JOIN Drzave d ON d.ID = pp.DrzavaID WHERE pp.WebShopKupac = 1 ORDER BY pp.Naziv1"},
        {"PoslovniPartneriKontakti",
         "SELECT ID, PoslovniPartnerID, OrganizacijskaJedinica, ImeIPrezime, Telefon, EMail, Odjel AS "
         "Adresa, "
         "Funkcija AS Mjesto FROM PoslovniPartneriKontakti ORDER BY OrganizacijskaJedinica"},
        {"UgovorniRabati",
         "SELECT u.PoslovniPartnerID, rs.PopustUzStavku AS UgovorniRabat FROM PoslovniPartneriUvjetiProdaje "
         "u "
         "JOIN PoslovniPartneri pp ON pp.ID = u.PoslovniPartnerID JOIN FakturiranjeRabatneSkupineStavke rs "
         "ON "
         "rs.ZaglavljeID = u.RabatnaSkupinaID AND rs.OdDatuma = (SELECT max(x.OdDatuma) FROM "
         "FakturiranjeRabatneSkupineStavke x WHERE x.ZaglavljeID = u.RabatnaSkupinaID AND x.OdDatuma <= "
         "current_date) WHERE u.OdDatuma <= current_date AND (u.DoDatuma IS NULL OR u.DoDatuma >= "
         "current_date) "
         "ORDER BY pp.Naziv1"}};
    if (!upiti.contains(naziv))
        return {};
    const QString zahtjev = datotekaWeba("xmlZahtjev_" + naziv + ".xml");
    // Removed before the query is opened, so that after an empty table or a failed query the
    // folder does not show the request of an earlier run as if it were this one.
    QFile::remove(zahtjev);
    QString izvjestaj;
    ado::TADOQuery t;
    t.SetConnection(&conn);
    t.SQL.SetText(upiti.value(naziv));
    try {
        t.Open();
    } catch (const std::exception& e) {
        izvjestaj = "Otvaranje tablice " + naziv + " nije uspjelo." + CRLF + CRLF +
                    QString::fromUtf8(e.what()) + CRLF + CRLF + t.SQL.Text() + CRLF;
    }
    // After a failed Open the dataset is not active, so sending is skipped, but the report already
    // holds the error and the failed query and is still logged below.
    if (t.Active() && !t.IsEmpty()) {
        QString tekst;
        try {
            const QString privremena = zahtjev + ".tmp";
            t.SaveToFile(privremena, ado::pfXML);
            QFile f(privremena);
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error("nije čitljiva");
            tekst = QString::fromUtf8(f.readAll());
            f.close();
            QFile::remove(privremena);
            // The text goes both into the form and into the file. ZapisiTekstWeba writes its own
            // mark, so one left here would appear twice in the file and also travel in the form
            // data.
            if (tekst.startsWith(QChar(0xFEFF)))
                tekst.remove(0, 1);
            // The posted form has no field for the table name, so the receiver learns it from the
            // document itself, through this replacement.
            tekst.replace(QStringLiteral("RowsetSchema"), naziv);
            ZapisiTekstWeba(zahtjev, tekst);
        } catch (const std::exception& e) {
            izvjestaj = "Spremanje tablice " + naziv + " u xml datoteku nije uspjelo." + CRLF + CRLF +
                        QString::fromUtf8(e.what()) + CRLF;
            // An empty text is the sign for the next step not to send. Without it, a document that
            // could not be saved would still go to the shop.
            tekst.clear();
        }
        if (!tekst.isEmpty()) {
            const QString odgovor = PosaljiPodatkeNaWeb(p, tekst, zaB2C);
            ZapisiTekstWeba(datotekaWeba("xmlOdgovor_" + naziv + ".xml"), odgovor);
            if (odgovor.isEmpty()) {
                izvjestaj += "- API je vratio prazan string." + CRLF;
            } else if (odgovor.startsWith(QStringLiteral("Gre"))) {
                izvjestaj += "- nema datoteke odgovora za " + naziv + ":" + CRLF + odgovor + CRLF;
            } else if (!odgovor.startsWith(QStringLiteral("<?xml"))) {
                // Stricter than for goods: here an answer must begin with the XML declaration to
                // be parsed at all, and anything else is put into the report word for word.
                izvjestaj += "- datoteka odgovora za " + naziv + " mora započinjati s <?xml..." + CRLF +
                             odgovor + CRLF;
            } else {
                const OdgovorWeba o = ProcitajOdgovor(odgovor);
                const QString nijeUspio =
                    "- Prijenos tablice " + naziv + " nije uspio. Pokušajte ponovo." + CRLF;
                switch (o.ishod) {
                case OdgovorWeba::Ok:
                    izvjestaj += "* Prijenos tablice " + naziv + " je uspješno obavljen." + CRLF;
                    break;
                case OdgovorWeba::KriviKorijen:
                    izvjestaj += "- Neispravna struktura XML datoteke odgovora za " + naziv + "!" + CRLF;
                    break;
                case OdgovorWeba::Greska:
                    izvjestaj += "- Greška: " + o.poruka + CRLF + nijeUspio;
                    break;
                case OdgovorWeba::Nepoznato:
                    izvjestaj += "- Greška: nepoznata." + CRLF + nijeUspio;
                    break;
                case OdgovorWeba::Neucitljivo:
                    izvjestaj += "- Nije moguće učitati XML datoteku odgovora." + CRLF +
                                 (o.dtd ? "  Datoteka odgovora nije ispravno formirana." + CRLF : QString()) +
                                 CRLF + o.poruka + CRLF;
                    break;
                }
            }
        }
    }
    if (!izvjestaj.isEmpty()) {
        fiskal::ProgramLog::add(VrijemeZaLog() + " - XML odgovor importa na Web za " + naziv + ": " +
                                izvjestaj);
        UpisiAktivnostWeba(conn, p, "Robno", "Web API import", "Izvoz robe na web",
                           "XML odgovor importa na Web za " + naziv + ":" + CRLF + izvjestaj);
    }
    return izvjestaj;
}

// Uploads one file from a local folder under its bare name. Network failures return false, with
// the message in greska when the caller passed a pointer; exceptions of other types pass through.
bool UploadNaFtp(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& aMapa,
                 const QString& aDatoteka, QString* greska) {
    try {
        netio::FtpClient ftp;
        ftp.Host = p.ftpUpload_URL;
        ftp.Port = p.ftpUpload_Port;
        ftp.Username = p.ftpUpload_User;
        ftp.Password = p.ftpUpload_Pass;
        ftp.Passive = p.ftpUpload_Passive;
        ftp.Login();
        ftp.Put(QDir(aMapa).filePath(aDatoteka), aDatoteka);
        ftp.Disconnect();
    } catch (const netio::ENetError& e) {
        if (greska)
            *greska = e.message();
        return false;
    }
    // Reached only after the upload and the disconnect have gone through. It moves the same time
    // of the last send as the goods transfer does, here by the clock of the database server and
    // cut to whole seconds. A failure of this statement throws although the file has already been
    // uploaded.
    conn.Execute(
        "UPDATE WebAPI SET WebApiZadnjiPostNaWeb = date_trunc('second', localtimestamp) WHERE ID = " +
        q(p.ID));
    UpisiAktivnostWeba(conn, p, "FTP upload za web", "FTP upload " + aDatoteka, "FTP upload obavljen",
                       "FTP Host: " + p.ftpUpload_URL);
    return true;
}

} // namespace razmjena
