/*
 * Looks up an OIB by maticniBroj in a web directory by reading its HTML pages. KorijenImenikaOIB
 * supplies the root address from the settings, and PitajImenikOIB then makes up to three requests
 * in a fixed order: logon page, search results, details. The two parsers work on page text alone
 * and depend on the pages' line layout and fixed columns, so a changed layout yields empty results
 * rather than an exception.
 */
#include "admin/ImenikOIB.h"

#include "funkcije/HttpKlijent.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"

#include <QStringList>
#include <QUrl>
#include <stdexcept>

namespace admin {

namespace {

const QString kPrijava = QStringLiteral("/HgkWeb/do/extlogon");
const QString kRezultati = QStringLiteral("/HgkWeb/do/simplesearch/results");
const QString kPodaci = QStringLiteral("/HgkWeb/do/osnovniPodaci/view");

// Pages larger than any the directory serves are not read to their end.
constexpr qint64 kNajvecaStranica = 2 * 1024 * 1024;

// Empty lines are kept, so neighbouring indexes match the page. Dropping the '\r' makes line
// lengths equal for both kinds of line ending, which the cutting by column relies on.
QStringList linije(const QString& stranica) {
    QStringList r = stranica.split('\n');
    for (QString& l : r)
        if (l.endsWith('\r'))
            l.chop(1);
    return r;
}

QString dohvati(netio::HttpClient& http, const QString& adresa) {
    const netio::HttpResponse r = http.Get(adresa);
    // Error statuses become exceptions, so the parsers see only pages that were served normally.
    if (r.status >= 400)
        throw std::runtime_error(("BizNet: " + QString::fromLatin1(r.statusLine)).toStdString());
    return funkcije::TekstTijela(r.body, r.contentType());
}

} // namespace

// An empty key has two meanings: with nema true the directory said that it has no match or too
// little input, with nema false the page was not recognised.
QString KljucIzRezultataImenika(const QString& stranica, bool& nema) {
    nema = false;
    const QString poveznica = "href=\"" + kPodaci + "?claId=";
    for (const QString& l : linije(stranica)) {
        if (l.contains(poveznica)) {
            // The key runs from column 140 to the next quote and bracket. A shorter line or a
            // missing end mark gives an empty key.
            const QString ostatak = l.mid(140);
            const qsizetype kraj = ostatak.indexOf(QStringLiteral("\">"));
            return (kraj < 0 ? QString() : ostatak.left(kraj)).trimmed();
        }
        if (l.contains(QStringLiteral("Upitu ne odgovara niti jedan poslovni subjekt")) ||
            l.contains(QStringLiteral("Nedovoljno unesenih podataka za pretraživanje."))) {
            nema = true;
            return {};
        }
    }
    return {};
}

QString OIBIzPodatakaImenika(const QString& stranica) {
    const QStringList l = linije(stranica);
    // Stopping one short of the end guarantees that the following line exists.
    for (qsizetype i = 0; i + 1 < l.size(); ++i)
        if (l[i].contains(QStringLiteral("OIB"))) {
            const QString sljedeca = l[i + 1];
            // Cuts 42 characters from the front and 10 from the back: a line of 63 leaves 11.
            // Lines of 52 or fewer give an empty result.
            return sljedeca.size() > 52 ? sljedeca.mid(42, sljedeca.size() - 52).trimmed() : QString();
        }
    return {};
}

QString KorijenImenikaOIB(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = :Naziv");
    q.Parameters.ParamByName("Naziv").SetValue(QStringLiteral("BizNet"));
    q.Open();
    QString korijen = q.IsEmpty() ? QString() : q.FieldByName("ApiRootURL").AsString().trimmed();
    // The page paths begin with a slash, so trailing ones are removed here to avoid doubling them.
    // Without a settings row the result is empty.
    while (korijen.endsWith('/'))
        korijen.chop(1);
    return korijen;
}

OdgovorImenika PitajImenikOIB(netio::HttpClient& http, const QString& korijen, const QString& maticniBroj) {
    http.AllowCookies = true; // the logon page's session carries the search
    http.OnProgress = [](qint64 primljeno, qint64 ukupno) {
        return primljeno <= kNajvecaStranica && ukupno <= kNajvecaStranica;
    };
    // The page's content is not used; the request is made for the session cookie and must come
    // before the search.
    dohvati(http, korijen + kPrijava);
    OdgovorImenika odgovor;
    const QString kljuc = KljucIzRezultataImenika(
        dohvati(http,
                korijen + kRezultati + "?jmbp=" + QString::fromLatin1(QUrl::toPercentEncoding(maticniBroj))),
        odgovor.nema);
    // Returns with oib empty; nema tells the caller whether the directory itself reported no
    // match.
    if (kljuc.isEmpty())
        return odgovor;
    odgovor.oib = OIBIzPodatakaImenika(
        dohvati(http, korijen + kPodaci + "?claId=" + QString::fromLatin1(QUrl::toPercentEncoding(kljuc))));
    return odgovor;
}

} // namespace admin
