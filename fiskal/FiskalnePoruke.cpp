#include "fiskal/FiskalnePoruke.h"

#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace fiskal {

namespace FiskalnePoruke {

namespace {

constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// Leading and trailing blanks removed, then at most n characters.
QString cut(const QString& s, int n) {
    return s.trimmed().left(n);
}

// A field of fixed length (OIBs, protective codes, the payment mark): a value of another length
// stops the request before it is sent instead of going out padded or cut, which the service
// refuses.
QString tocno(const QString& s, int width, const char* naziv) {
    const QString t = s.trimmed();
    if (t.size() != width)
        throw EFiskalizacija(QString::fromUtf8(naziv) + " \"" + t + "\" mora imati točno " +
                             QString::number(width) + (width == 1 ? " znak" : " znakova") +
                             "; zahtjev nije poslan.");
    return t;
}

// A part of the receipt number as the schema allows it: 1 to 20 digits, or letters and digits for
// the premises; anything else stops the request before it is sent.
QString dioBroja(const QString& s, bool slova, const char* naziv) {
    const QString t = s.trimmed();
    bool ispravan = !t.isEmpty() && t.size() <= 20;
    for (const QChar c : t)
        ispravan = ispravan && c.unicode() < 128 && (c.isDigit() || (slova && c.isLetter()));
    if (!ispravan)
        throw EFiskalizacija(QString::fromUtf8(naziv) + " \"" + t + "\" smije imati samo " +
                             (slova ? "slova i znamenke" : "znamenke") +
                             ", najviše 20; zahtjev nije poslan.");
    return t;
}

// An envelope written straight as text, as libxml2 writes the tree of it indented: the SOAP
// envelope and body around the request element, which declares the fiscal namespace; each
// element on a line of its own, two blanks a level, a value in its element's line with "&", "<",
// ">" and a carriage return written as entities, an element without children closed in its start
// tag. Elements are added in the order they stand in the message: adding to an element ends the
// elements opened inside it since.
class Builder {
public:
    using Cvor = int;

    Builder(const char* requestElement, const char* idValue) : requestElement_(requestElement) {
        out_.reserve(4096);
        out_ += QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soapenv:Envelope xmlns:soapenv=\"") +
                kSoapNamespace + "\" xmlns:xsd=\"" + kXsd + "\" xmlns:xsi=\"" + kXsi +
                "\">\n  <soapenv:Body>\n    <tns:" + requestElement + " xmlns:tns=\"" + kNamespace +
                "\" xmlns:xsi=\"" + kXsi + "\" Id=\"" + idValue + "\" xsi:schemaLocation=\"" + kNamespace +
                " ../schema/FiskalizacijaSchema.xsd\"";
        otvoreni_.push_back({0, requestElement, false});
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    Cvor request() const { return 0; }
    Cvor add(Cvor parent, const char* name) {
        otvori(parent, name);
        otvoreni_.push_back({++zadnji_, name, false});
        return zadnji_;
    }
    Cvor add(Cvor parent, const char* name, const QString& value) {
        otvori(parent, name);
        out_ += '>';
        const QByteArray v = value.toUtf8();
        for (const char c : v) {
            switch (c) {
            case '&':
                out_ += "&amp;";
                break;
            case '<':
                out_ += "&lt;";
                break;
            case '>':
                out_ += "&gt;";
                break;
            case '\r':
                out_ += "&#13;";
                break;
            default:
                out_ += c;
            }
        }
        out_ += "</tns:";
        out_ += name;
        out_ += '>';
        return ++zadnji_;
    }

    void zaglavlje(const TZaglavlje& z) {
        const Cvor h = add(request(), "Zaglavlje");
        add(h, "IdPoruke", z.IdPoruke);
        add(h, "DatumVrijeme", FormatDatumVrijeme(z.DatumVrijeme));
    }

    QByteArray serialize() {
        while (!otvoreni_.empty())
            zatvori();
        out_ += "\n  </soapenv:Body>\n</soapenv:Envelope>\n";
        return out_;
    }

private:
    struct Otvoreni {
        Cvor cvor;
        const char* ime;
        bool imaDjecu;
    };

    void zatvori() {
        const Otvoreni o = otvoreni_.back();
        otvoreni_.pop_back();
        if (!o.imaDjecu) {
            out_ += "/>";
            return;
        }
        uvuci(otvoreni_.size() + 2);
        out_ += "</tns:";
        out_ += o.ime;
        out_ += '>';
    }

    void uvuci(std::size_t razina) {
        out_ += '\n';
        out_.append(static_cast<qsizetype>(2 * razina), ' ');
    }

    // The start of a child's start tag, its parent's elements opened since ended.
    void otvori(Cvor parent, const char* name) {
        while (!otvoreni_.empty() && otvoreni_.back().cvor != parent)
            zatvori();
        if (otvoreni_.empty())
            throw EFiskalizacija(QStringLiteral("Element ") + name + " dodan izvan poruke " +
                                 requestElement_);
        if (!otvoreni_.back().imaDjecu) {
            otvoreni_.back().imaDjecu = true;
            out_ += '>';
        }
        uvuci(otvoreni_.size() + 2);
        out_ += "<tns:";
        out_ += name;
    }

    const char* requestElement_;
    QByteArray out_;
    std::vector<Otvoreni> otvoreni_;
    Cvor zadnji_ = 0;
};

void porezi(Builder& b, Builder::Cvor racun, const char* group, const std::vector<TPorez>& list) {
    if (list.empty())
        return;
    Builder::Cvor g = b.add(racun, group);
    for (const TPorez& p : list) {
        Builder::Cvor e = b.add(g, "Porez");
        b.add(e, "Stopa", FormatStopa(p.Stopa));
        b.add(e, "Osnovica", FormatIznos(p.Osnovica));
        b.add(e, "Iznos", FormatIznos(p.Iznos));
    }
}

// The receipt's children from Oib to OibOper; the rest depends on the kind.
void racunOsnova(const TKWF& kwf, Builder& b, Builder::Cvor racun, const TRacunOsnova& r) {
    b.add(racun, "Oib", tocno(kwf.OibZaZahtjev(r.Oib), 11, "OIB obveznika"));
    b.add(racun, "USustPdv", r.USustPdv ? "true" : "false");
    b.add(racun, "DatVrijeme", FormatDatumVrijeme(r.DatVrijeme));
    b.add(racun, "OznSlijed", r.OznSlijed);
    Builder::Cvor br = b.add(racun, "BrRac");
    b.add(br, "BrOznRac", dioBroja(r.BrRac.BrOznRac, false, "Brojčana oznaka računa"));
    b.add(br, "OznPosPr", dioBroja(r.BrRac.OznPosPr, true, "Oznaka poslovnog prostora"));
    b.add(br, "OznNapUr", dioBroja(r.BrRac.OznNapUr, false, "Oznaka naplatnog uređaja"));
    porezi(b, racun, "Pdv", r.Pdv);
    porezi(b, racun, "Pnp", r.PNP);
    if (!r.OstaliPor.empty()) {
        Builder::Cvor g = b.add(racun, "OstaliPor");
        for (const TPorezOstalo& p : r.OstaliPor) {
            Builder::Cvor e = b.add(g, "Porez");
            b.add(e, "Naziv", cut(p.Naziv, 100));
            b.add(e, "Stopa", FormatStopa(p.Stopa));
            b.add(e, "Osnovica", FormatIznos(p.Osnovica));
            b.add(e, "Iznos", FormatIznos(p.Iznos));
        }
    }
    if (r.IznosOslobPdv != 0)
        b.add(racun, "IznosOslobPdv", FormatIznos(r.IznosOslobPdv));
    if (r.IznosMarza != 0)
        b.add(racun, "IznosMarza", FormatIznos(r.IznosMarza));
    if (r.IznosNePodlOpor != 0)
        b.add(racun, "IznosNePodlOpor", FormatIznos(r.IznosNePodlOpor));
    if (!r.Naknade.empty()) {
        Builder::Cvor g = b.add(racun, "Naknade");
        for (const TNaknade& n : r.Naknade) {
            Builder::Cvor e = b.add(g, "Naknada");
            b.add(e, "NazivN", cut(n.NazivN, 100));
            b.add(e, "IznosN", FormatIznos(n.IznosN));
        }
    }
    b.add(racun, "IznosUkupno", FormatIznos(r.IznosUkupno));
    b.add(racun, "NacinPlac", tocno(r.NacinPlac, 1, "Način plaćanja"));
    b.add(racun, "OibOper", tocno(r.OibOper, 11, "OIB operatera"));
}

void racunZavrsetak(Builder& b, Builder::Cvor racun, const QString& zastKod, bool nakDost,
                    const QString& paragon, const QString& specNamj) {
    b.add(racun, "ZastKod", tocno(zastKod, 32, "Zaštitni kod izdavatelja"));
    b.add(racun, "NakDost", nakDost ? "true" : "false");
    if (paragon.trimmed().size() > 100)
        throw EFiskalizacija(
            QStringLiteral("Oznaka paragon računa smije imati najviše 100 znakova; zahtjev nije "
                           "poslan."));
    if (!paragon.trimmed().isEmpty())
        b.add(racun, "ParagonBrRac", paragon.trimmed());
    if (!specNamj.isEmpty())
        b.add(racun, "SpecNamj", specNamj);
}

void oibPrimatelja(Builder& b, Builder::Cvor racun, const QDate& danas, const QString& nacinPlac,
                   const QString& oib) {
    const QString plac = QString(nacinPlac).remove(' ');
    const QString primatelj = QString(oib).remove(' ');
    if (danas >= QDate(2026, 1, 1) && plac != QLatin1String("T") && !primatelj.isEmpty())
        b.add(racun, "OibPrimateljaRacuna", tocno(oib, 11, "OIB primatelja računa"));
}

// The first child element with the namespace and local name.
xmlNode* elementChild(xmlNode* node, const char* ns, const char* localName) {
    for (xmlNode* n = node ? node->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, X(ns)) &&
            xmlStrEqual(n->name, X(localName)))
            return n;
    return nullptr;
}

xmlNode* fiscalChild(xmlNode* node, const char* localName) {
    return elementChild(node, kNamespace, localName);
}

void collectElements(xmlNode* node, const char* ns, const QByteArray& localName, std::vector<xmlNode*>& out) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (n->ns && xmlStrEqual(n->ns->href, X(ns)) && xmlStrEqual(n->name, X(localName.constData())))
            out.push_back(n);
        collectElements(n->children, ns, localName, out);
    }
}

QString text(xmlNode* n) {
    if (!n)
        return {};
    xmlChar* c = xmlNodeGetContent(n);
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return s;
}

bool hasChildren(xmlNode* n) {
    return n && n->children;
}

} // namespace

QString FormatIznos(double v) {
    QString s = QString::number(v, 'f', 2);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}

QString FormatStopa(double v) {
    return FormatIznos(v);
}

QString FormatDatumVrijeme(const QDateTime& dt) {
    return dt.toString(QStringLiteral("dd.MM.yyyy'T'HH:mm:ss"));
}

QString FormatDatum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QByteArray RacunZahtjevXML(const TKWF& kwf, const TRacunZahtjev& z, const QDate& danas) {
    Builder b("RacunZahtjev", "racunId");
    b.zaglavlje(z.Zaglavlje);
    Builder::Cvor racun = b.add(b.request(), "Racun");
    const TRacun& r = z.Racun;
    racunOsnova(kwf, b, racun, r);
    racunZavrsetak(b, racun, r.ZastKod, r.NakDost, r.ParagonBrRac, r.SpecNamj);
    oibPrimatelja(b, racun, danas, r.NacinPlac, r.OibPrimateljaRacuna);
    return b.serialize();
}

QByteArray NagradaZahtjevXML(const TKWF& kwf, const TNagradaZahtjev& z, const QDate&) {
    Builder b("NapojnicaZahtjev", "racunNapojnicaId");
    b.zaglavlje(z.Zaglavlje);
    Builder::Cvor racun = b.add(b.request(), "Racun");
    const TNagradaDokument& r = z.Racun;
    racunOsnova(kwf, b, racun, r);
    racunZavrsetak(b, racun, r.ZastKod, r.NakDost, r.ParagonBrRac, r.SpecNamj);
    Builder::Cvor napojnica = b.add(racun, "Napojnica");
    if (r.IznosNagrade != 0)
        b.add(napojnica, "iznosNapojnice", FormatIznos(r.IznosNagrade));
    b.add(napojnica, "nacinPlacanjaNapojnice", r.NacinPlacanjaNagrade);
    return b.serialize();
}

namespace {

// The service's time stamp "dd.MM.yyyy'T'HH:mm:ss" in local time; no time for any other shape
// or for a day or hour the calendar or the clock does not have (the hour skipped when the clocks
// go forward). The fixed shape is read by position: the general date parser costs more than the
// rest of the answer's reading.
QDateTime procitajDatumVrijeme(const QString& t) {
    if (t.size() != 19 || t[2] != u'.' || t[5] != u'.' || t[10] != u'T' || t[13] != u':' || t[16] != u':')
        return {};
    const auto broj = [&t](qsizetype from, qsizetype n, int& out) {
        out = 0;
        for (qsizetype i = from; i < from + n; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    if (!broj(0, 2, d) || !broj(3, 2, mo) || !broj(6, 4, y) || !broj(11, 2, h) || !broj(14, 2, mi) ||
        !broj(17, 2, s))
        return {};
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return {};
    // The wall time is read as the earliest moment that shows it: of an hour the clocks go back
    // over, its first pass. The offsets in force a day before and after are the candidates (the
    // wall time taken as UTC is up to 14 hours off the moment, so half a day is not enough for
    // the zones east of +12:00).
    const qint64 zidno = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 dan = 24LL * 3600 * 1000;
    qint64 kandidati[2];
    for (int i = 0; i < 2; ++i) {
        const int pomak = QDateTime::fromMSecsSinceEpoch(zidno + (i ? dan : -dan)).offsetFromUtc();
        kandidati[i] = zidno - 1000LL * pomak;
    }
    if (kandidati[1] < kandidati[0])
        std::swap(kandidati[0], kandidati[1]);
    for (const qint64 m : kandidati) {
        const QDateTime dt = QDateTime::fromMSecsSinceEpoch(m);
        if (dt.date() == date && dt.time() == time)
            return dt;
    }
    return {};
}

void racunPNP(const TKWF& kwf, Builder& b, Builder::Cvor racun, const TRacunPNP& r, const QDate& danas) {
    racunOsnova(kwf, b, racun, r);
    racunZavrsetak(b, racun, r.ZastKod, r.NakDost, r.ParagonBrRac, r.SpecNamj);
    oibPrimatelja(b, racun, danas, r.NacinPlac, r.OibPrimateljaRacuna);
    b.add(racun, "PromijenjeniNacinPlac", r.PromijenjeniNacinPlac);
}
} // namespace

QByteArray RacunPNPZahtjevXML(const TKWF& kwf, const TRacunZahtjevPNP& z, const QDate& danas) {
    Builder b("PromijeniNacPlacZahtjev", "promijeniNacPlac");
    b.zaglavlje(z.Zaglavlje);
    Builder::Cvor racun = b.add(b.request(), "Racun");
    racunPNP(kwf, b, racun, z.RacunPNP, danas);
    return b.serialize();
}

QByteArray RacunPPRZahtjevXML(const TKWF& kwf, const TRacunZahtjevPPR& z, const QDate& danas) {
    Builder b("PromijeniPodatkeRacunaZahtjev", "promijeniPodatkeRac");
    b.zaglavlje(z.Zaglavlje);
    Builder::Cvor racun = b.add(b.request(), "Racun");
    racunPNP(kwf, b, racun, z.RacunPPR, danas);
    b.add(racun, "PromijenjeniOibPrimateljaRacuna", z.RacunPPR.PromijenjeniOibPrim);
    return b.serialize();
}

QByteArray PrateciDokumentiZahtjevXML(const TKWF& kwf, const TPrateciDokumentiZahtjev& z) {
    Builder b("PrateciDokumentiZahtjev", "prateciDokumentiId");
    b.zaglavlje(z.Zaglavlje);
    const TPrateciDokument& d = z.PrateciDokument;
    Builder::Cvor pd = b.add(b.request(), "PrateciDokument");
    b.add(pd, "Oib", tocno(kwf.OibZaZahtjev(d.Oib), 11, "OIB obveznika"));
    b.add(pd, "DatVrijeme", FormatDatumVrijeme(d.DatVrijeme));
    Builder::Cvor br = b.add(pd, "BrPratecegDokumenta");
    b.add(br, "BrOznPD", d.BrPratecegDokumenta.BrOznPD);
    b.add(br, "OznPosPr", d.BrPratecegDokumenta.OznPosPr);
    b.add(br, "OznNapUr", d.BrPratecegDokumenta.OznNapUr);
    b.add(pd, "IznosUkupno", FormatIznos(d.IznosUkupno));
    b.add(pd, "ZastKodPD", tocno(d.ZastKodPD, 32, "Zaštitni kod pratećeg dokumenta"));
    b.add(pd, "NakDost", d.NakDost ? "true" : "false");
    return b.serialize();
}

QByteArray PoslovniProstorZahtjevXML(const TKWF& kwf, const TPoslovniProstorZahtjev& z) {
    Builder b("PoslovniProstorZahtjev", "ProstorId");
    b.zaglavlje(z.Zaglavlje);
    const TPoslovniProstor& p = z.PoslovniProstor;
    Builder::Cvor pp = b.add(b.request(), "PoslovniProstor");
    b.add(pp, "Oib", tocno(kwf.OibZaZahtjev(p.Oib), 11, "OIB obveznika"));
    b.add(pp, "OznPoslProstora", cut(p.OznPoslProstora, 20));
    Builder::Cvor ap = b.add(pp, "AdresniPodatak");
    const TAdresniPodatak& a = p.AdresniPodatak;
    if (!a.OstaliTipoviPP.isEmpty()) {
        b.add(ap, "OstaliTipoviPP", a.OstaliTipoviPP);
    } else {
        Builder::Cvor adr = b.add(ap, "Adresa");
        const std::pair<const char*, std::pair<const QString*, int>> parts[] = {
            {"Ulica", {&a.Ulica, 100}},
            {"KucniBroj", {&a.KucniBroj, 4}},
            {"KucniBrojDodatak", {&a.KucniBrojDodatak, 4}},
            {"BrojPoste", {&a.BrojPoste, 12}},
            {"Naselje", {&a.Naselje, 35}},
            {"Opcina", {&a.Opcina, 35}}};
        for (const auto& [name, value] : parts)
            if (!value.first->isEmpty())
                b.add(adr, name, cut(*value.first, value.second));
    }
    b.add(pp, "RadnoVrijeme", cut(p.RadnoVrijeme, 1000));
    b.add(pp, "DatumPocetkaPrimjene", FormatDatum(p.DatumPocetkaPrimjene));
    if (p.OznakaZatvaranja.str() == QLatin1String("Z"))
        b.add(pp, "OznakaZatvaranja", "Z");
    b.add(pp, "SpecNamj", cut(p.SpecNamj, 1000));
    return b.serialize();
}

QByteArray EchoZahtjev() {
    const QByteArray crlf = "\r\n";
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + crlf +
           "<soapenv:Envelope xmlns:soapenv=\"" + kSoapNamespace + "\" xmlns:xsd=\"" + kXsd +
           "\" xmlns:xsi=\"" + kXsi + "\">" + crlf + "<soapenv:Body>" + crlf +
           "<tns:EchoRequest xmlns:tns=\"" + kNamespace + "\" xmlns:xsi=\"" + kXsi +
           "\" xsi:schemaLocation=\"" + kNamespace +
           "/FiskalizacijaSchema.xsd\">echo test</tns:EchoRequest>" + crlf + "</soapenv:Body>" + crlf +
           "</soapenv:Envelope>";
}

std::vector<_xmlNode*> FiskalniElementi(_xmlNode* root, const QString& localName) {
    std::vector<xmlNode*> out;
    collectElements(root, kNamespace, localName.toUtf8(), out);
    return out;
}

void OslobodiStablo::operator()(_xmlDoc* doc) const {
    xmlFreeDoc(doc);
}

ProcitaniOdgovor ProcitajOdgovor(const QByteArray& body, const QString& answerElement) {
    StabloOdgovora stablo;
    return ProcitajOdgovor(body, answerElement, stablo);
}

ProcitaniOdgovor ProcitajOdgovor(const QByteArray& body, const QString& answerElement,
                                 StabloOdgovora& stablo) {
    ProcitaniOdgovor out;
    stablo.reset();
    if (body.size() > kNajveciOdgovor)
        throw EFiskalizacija("Odgovor je veći od " + QString::number(kNajveciOdgovor) + " bajtova");
    StabloOdgovora doc(
        xmlReadMemory(body.constData(), static_cast<int>(body.size()), nullptr, nullptr, XML_PARSE_NONET));
    if (!doc) {
        const xmlError* err = xmlGetLastError();
        throw EFiskalizacija(err && err->message ? QString::fromUtf8(err->message).trimmed()
                                                 : QStringLiteral("XML nije ispravan"));
    }
    // The tree is the one a reading as UTF-8 gives only when the parser took the bytes as UTF-8
    // itself: no byte order mark, no UTF-16 or UCS-4 guessed from the first bytes (a declaration
    // naming no encoding, or UTF-8, does not undo that guess) and no other encoding declared.
    const xmlCharEncoding prvi =
        xmlDetectCharEncoding(reinterpret_cast<const unsigned char*>(body.constData()),
                              static_cast<int>(std::min<qsizetype>(body.size(), 4)));
    struct Predaj {
        StabloOdgovora& doc;
        StabloOdgovora& stablo;
        bool kaoUtf8;
        ~Predaj() {
            if (kaoUtf8)
                stablo = std::move(doc);
        }
    } predaj{doc, stablo,
             body.startsWith('<') && (prvi == XML_CHAR_ENCODING_NONE || prvi == XML_CHAR_ENCODING_UTF8) &&
                 (!doc->encoding || xmlStrcasecmp(doc->encoding, X("UTF-8")) == 0)};
    // Levels and elements are found by their namespaces, whatever prefixes the answer uses.
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !hasChildren(root) || !root->ns || !xmlStrEqual(root->ns->href, X(kSoapNamespace)) ||
        !xmlStrEqual(root->name, X("Envelope")))
        return out;
    xmlNode* soapBody = elementChild(root, kSoapNamespace, "Body");
    if (!hasChildren(soapBody))
        return out;
    // Exactly one answer element in the whole message, directly in its body: a second one
    // (a signed answer moved elsewhere beside a forged one) makes the answer worthless.
    const QString localName = answerElement.section(QLatin1Char(':'), -1);
    const std::vector<xmlNode*> answers = FiskalniElementi(root, localName);
    if (answers.empty())
        return out;
    if (answers.size() > 1)
        throw EFiskalizacija("Odgovor sadrži " + QString::number(answers.size()) + " elementa " + localName);
    xmlNode* answer = answers.front();
    if (answer->parent != soapBody)
        throw EFiskalizacija("Element " + localName + " nije u tijelu odgovora");
    if (!hasChildren(answer))
        return out;
    xmlChar* id = xmlGetProp(answer, X("Id"));
    out.Id = QString::fromUtf8(reinterpret_cast<const char*>(id));
    xmlFree(id);
    out.Jir = text(fiscalChild(answer, "Jir")).trimmed();
    if (xmlNode* z = fiscalChild(answer, "Zaglavlje")) {
        xmlNode* idPoruke = fiscalChild(z, "IdPoruke");
        xmlNode* dv = fiscalChild(z, "DatumVrijeme");
        if (idPoruke && dv) {
            out.ImaZaglavlje = true;
            out.Zaglavlje.IdPoruke = text(idPoruke);
            out.Zaglavlje.DatumVrijeme = procitajDatumVrijeme(text(dv).trimmed());
        }
    }
    if (xmlNode* p = fiscalChild(answer, "PorukaOdgovora")) {
        out.PorukaOdgovora.SifraPoruke = text(fiscalChild(p, "SifraPoruke"));
        out.PorukaOdgovora.Poruka = text(fiscalChild(p, "Poruka"));
    }
    if (xmlNode* g = fiscalChild(answer, "Greske")) {
        // One entry per error element; the whitespace between them carries no error.
        for (xmlNode* n = g->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            TGreska e;
            if (n->children) {
                e.SifraGreske = text(fiscalChild(n, "SifraGreske"));
                e.PorukaGreske = text(fiscalChild(n, "PorukaGreske")).trimmed();
            }
            out.Greske.push_back(e);
        }
    }
    return out;
}

} // namespace FiskalnePoruke

} // namespace fiskal
