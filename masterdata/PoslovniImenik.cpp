/*
 * Looks up a company in the BizNet web directory and turns its data page into register columns.
 * DohvatiIzImenika drives the steps: it opens the session page, runs the search, takes the subject
 * identifier from the page it got and reads the data page that identifier leads to. Every page
 * goes through Dohvati, which caps its size and turns error statuses into exceptions. Parsing
 * flattens the HTML tree into a list of nodes in document order, so a value is found by counting
 * table cells after its label.
 */
#include "masterdata/PoslovniImenik.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"

#include <QDate>
#include <QStringList>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace masterdata {

namespace {

// Serves both to recognise the subject's link on a search page and to build the address of its
// data page, so the two stay in step.
const QString kPutPodataka = QStringLiteral("/HgkWeb/do/osnovniPodaci/view?claId=");
const char* const kJavniKorijen = "https://www1.biznet.hr";

struct OslobodiDokument {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Dokument = std::unique_ptr<xmlDoc, OslobodiDokument>;

// The page as a tree: libxml2's HTML parser, tolerant of broken markup, never reaching the
// network and loading no entities.
Dokument Procitaj(const StranicaImenika& s) {
    // RECOVER keeps a tree for malformed markup, the NOERROR and NOWARNING flags silence the
    // parser's reports, and NONET forbids it network access.
    const int opcije = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    // The length is passed as an int; pages that come through Dohvati fit because of its size cap.
    // A null encoding leaves the charset to the parser.
    return Dokument(htmlReadMemory(s.tijelo.constData(), static_cast<int>(s.tijelo.size()), nullptr,
                                   s.charset.isEmpty() ? nullptr : s.charset.constData(), opcije));
}

QString Tekst(const xmlChar* t) {
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// The nodes of the tree in document order.
void PoRedu(xmlNode* n, std::vector<xmlNode*>& redom) {
    // Siblings are walked by the loop and only children by recursion, so the depth of calls
    // follows the nesting of the markup, not the page's length. A parent is stored before its
    // children.
    for (; n; n = n->next) {
        redom.push_back(n);
        if (n->type == XML_ELEMENT_NODE)
            PoRedu(n->children, redom);
    }
}

// The pointers belong to the document, so the caller must keep it alive while it uses the list. A
// null document gives an empty list.
std::vector<xmlNode*> Cvorovi(xmlDoc* d) {
    std::vector<xmlNode*> redom;
    if (d)
        PoRedu(d->children, redom);
    return redom;
}

bool JeElement(const xmlNode* n, const char* ime) {
    return n->type == XML_ELEMENT_NODE && n->name && xmlStrcasecmp(n->name, BAD_CAST ime) == 0;
}

QString BezPraznina(QString s) {
    s.remove(' ').remove('\t').remove('\r').remove('\n');
    return s;
}

} // namespace

QString IdentifikatorIzImenika(const StranicaImenika& stranica) {
    const Dokument d = Procitaj(stranica);
    for (xmlNode* n : Cvorovi(d.get())) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp returns a copy that the caller must free, or null when the attribute is
        // missing; Tekst turns null into an empty string, which matches no link.
        xmlChar* href = xmlGetProp(n, BAD_CAST "href");
        const QString h = Tekst(href);
        xmlFree(href);
        if (h.startsWith(kPutPodataka))
            return BezPraznina(h.mid(kPutPodataka.size() + 1));
    }
    return {};
}

namespace {

// The n-th cell after the first label of the list that occurs in the page's text (from the
// page's start when none does).
QString Celija(const std::vector<xmlNode*>& redom, const QStringList& oznake, int n) {
    // Index of the node just after the label; 0 doubles as "not found", which both stops the inner
    // loop at the first hit and starts the count at the top of the page when no label matches.
    // Labels are tried in order, so a later one counts only when the earlier ones are absent.
    size_t od = 0;
    for (const QString& oznaka : oznake) {
        for (size_t i = 0; i < redom.size() && od == 0; ++i)
            if (redom[i]->type == XML_TEXT_NODE && Tekst(redom[i]->content).contains(oznaka))
                od = i + 1;
        if (od)
            break;
    }
    for (size_t i = od; i < redom.size(); ++i) {
        // Only td elements lower n, because the test for the element comes first. With n = 2 the
        // first cell leaves 1 and is skipped, the second leaves 0 and is read. The cell holding
        // the label itself is not counted, as it precedes its own text in the list.
        if (!JeElement(redom[i], "td") || --n > 0)
            continue;
        // A cell that is empty or opens with an element, such as a link, gives an empty string
        // even if text follows inside.
        const xmlNode* prvi = redom[i]->children;
        return prvi && prvi->type == XML_TEXT_NODE ? Tekst(prvi->content).trimmed() : QString();
    }
    return {};
}

} // namespace

QString CelijaIzImenika(const StranicaImenika& stranica, const QString& oznaka, int n) {
    const Dokument d = Procitaj(stranica);
    return Celija(Cvorovi(d.get()), {oznaka}, n);
}

// Parses the page once and reads all values from the same node list, unlike CelijaIzImenika, which
// parses on each call.
PodaciImenika ProcitajPodatkeImenika(const StranicaImenika& s) {
    const Dokument d = Procitaj(s);
    const std::vector<xmlNode*> redom = Cvorovi(d.get());
    struct Polje {
        const char* stupac;
        const char* oznaka;
        int n;
    };
    // Labels are matched as case-sensitive substrings, which keeps "Tvrtka/naziv" from matching
    // inside "Skraćena tvrtka/naziv". Changing the comparison would mix up Naziv1 and Naziv2.
    static const Polje polja[] = {
        {"MaticniBroj", "Matični broj", 1}, {"MBS", "MBS", 1},       {"Naziv1", "Skraćena tvrtka/naziv", 1},
        {"Naziv2", "Tvrtka/naziv", 1},      {"Mjesto", "Mjesto", 1}, {"Telefon", "Telefon 1", 1},
        {"Telefax", "Telefax", 1},          {"EMail", "E-mail", 1},
    };
    PodaciImenika p;
    for (const Polje& c : polja)
        p.stupci[c.stupac] = Celija(redom, {QString::fromUtf8(c.oznaka)}, c.n);
    // Street and house number share one label: the second cell after "Ulica" holds the street and
    // the fourth the number. They are joined with a blank only when there is a number.
    const QString ulica = Celija(redom, {"Ulica"}, 2);
    const QString broj = Celija(redom, {"Ulica"}, 4);
    p.stupci["Adresa"] = broj.isEmpty() ? ulica : ulica + ' ' + broj;
    // The activity's label is misspelt "djlatnost" on some of the directory's pages.
    const QStringList djelatnost{"Glavna djelatnost", "Glavna djlatnost"};
    p.stupci["SifraDjelatnosti"] = Celija(redom, djelatnost, 2);
    p.stupci["NazivDjelatnosti"] = Celija(redom, djelatnost, 4);
    // For example "1. 2. 2003." loses its blanks, then its final dot, and "1.2.2003" is stored as
    // 2003-02-01.
    QString datum = BezPraznina(Celija(redom, {"Datum registracije TS"}, 1));
    if (datum.endsWith('.'))
        datum.chop(1);
    const QDate dan = QDate::fromString(datum, "d.M.yyyy");
    // An unreadable date leaves the key out altogether, whereas the other columns are set even
    // when their text is empty.
    if (dan.isValid())
        p.stupci["DatumOsnutka"] = dan.toString(Qt::ISODate);
    p.opcina = Celija(redom, {QString::fromUtf8("Općina")}, 1);
    p.postanskiBroj = Celija(redom, {QString::fromUtf8("Pošta")}, 2);
    return p;
}

QString AdresaPrijaveImenika() {
    return QStringLiteral("/HgkWeb/do/extlogon");
}

// The name wins when both are given. With neither the result is empty, which DohvatiIzImenika
// takes as "no search". Values are percent-encoded as UTF-8, so "č" becomes %C4%8D.
QString AdresaPretrageImenika(const QString& naziv, const QString& maticniBroj) {
    if (!naziv.isEmpty())
        return "/HgkWeb/do/simplesearch/results?kratkiNaziv=" +
               QString::fromLatin1(QUrl::toPercentEncoding(naziv));
    if (!maticniBroj.isEmpty())
        return "/HgkWeb/do/simplesearch/results?jmbp=" +
               QString::fromLatin1(QUrl::toPercentEncoding(maticniBroj));
    return {};
}

QString AdresaPodatakaImenika(const QString& identifikator) {
    return kPutPodataka + QString::fromLatin1(QUrl::toPercentEncoding(identifikator));
}

QString KorijenImenika(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = :Naziv");
    q.Parameters.ParamByName("Naziv").SetValue(QStringLiteral("BizNet"));
    q.Open();
    QString korijen = q.IsEmpty() ? QString() : q.FieldByName("ApiRootURL").AsString().trimmed();
    // Covers a missing row as well as a blank address.
    if (korijen.isEmpty())
        korijen = QString::fromLatin1(kJavniKorijen);
    // The page paths begin with a slash, so a root that kept its own would give a double one.
    while (korijen.endsWith('/'))
        korijen.chop(1);
    return korijen;
}

namespace {

StranicaImenika Dohvati(netio::HttpClient& http, const QString& adresa) {
    // A page larger than any the directory serves is not read to its end.
    const auto prijeNadzor = http.OnProgress;
    // Wraps the caller's progress handler rather than replacing it: within the cap the old handler
    // still decides whether to go on. Both the bytes received and the announced total are tested,
    // so an oversized page can be stopped as soon as its length is known.
    http.OnProgress = [&prijeNadzor](qint64 primljeno, qint64 ukupno) {
        if (primljeno > kNajvecaStranicaImenika || ukupno > kNajvecaStranicaImenika)
            return false;
        return !prijeNadzor || prijeNadzor(primljeno, ukupno);
    };
    netio::HttpResponse r;
    try {
        r = http.Get(adresa);
    } catch (const netio::ENetError& e) {
        http.OnProgress = prijeNadzor;
        if (e.kind() == netio::NetErrorKind::Aborted)
            throw std::runtime_error(QStringLiteral("BizNet: stranica je veća od %1 bajtova.\r\n%2")
                                         .arg(kNajvecaStranicaImenika)
                                         .arg(adresa)
                                         .toStdString());
        throw;
    }
    // The wrapper refers to the local prijeNadzor, so the old handler must be back in place before
    // this function returns.
    http.OnProgress = prijeNadzor;
    if (r.isError())
        throw std::runtime_error(QStringLiteral("BizNet: %1 %2\r\n%3")
                                     .arg(r.status)
                                     .arg(QString::fromLatin1(r.reason), adresa)
                                     .toStdString());
    StranicaImenika s;
    s.tijelo = r.body;
    const QByteArray tip = r.contentType();
    // The lowercase copy serves only the search; its positions are valid in the original, from
    // which the name is cut. The 8 is the length of "charset=", and a value such as "windows-1250"
    // loses its quotes and anything after a semicolon.
    const int at = tip.toLower().indexOf("charset=");
    if (at >= 0)
        s.charset = tip.mid(at + 8).split(';').first().trimmed().replace('"', "");
    return s;
}

} // namespace

RezultatImenika DohvatiIzImenika(netio::HttpClient& http, const QString& korijen, const QString& naziv,
                                 const QString& maticniBroj) {
    http.AllowCookies = true; // the session of the first page carries the search
    // Must come before the search, since it opens the session. When there is nothing to search by,
    // this page itself is examined for the subject's link.
    StranicaImenika zadnja = Dohvati(http, korijen + AdresaPrijaveImenika());
    const QString pretraga = AdresaPretrageImenika(naziv, maticniBroj);
    if (!pretraga.isEmpty())
        zadnja = Dohvati(http, korijen + pretraga);
    RezultatImenika r;
    const QString id = IdentifikatorIzImenika(zadnja);
    // No link is an ordinary outcome, reported by the flag with empty data; exceptions are kept
    // for failed fetches.
    if (id.isEmpty()) {
        r.nijePronaden = true;
        return r;
    }
    r.podaci = ProcitajPodatkeImenika(Dohvati(http, korijen + AdresaPodatakaImenika(id)));
    return r;
}

} // namespace masterdata
