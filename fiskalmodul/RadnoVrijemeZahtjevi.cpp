/*
 * Writes the two working-hours requests as SOAP XML, has them signed and sent, and reads the
 * answers with libxml2. A send goes through posalji, which uses the element name its caller has
 * just put in Stanje and returns the answer as text, or an empty text on failure. The readers
 * update an answer kept in Stanje and then copy it out, so the matching Ocisti routine is called
 * afterwards to drop its errors. In production mode PostaviVezu must come before a send, because
 * the unit's certificate is loaded over that connection.
 */
#include "fiskalmodul/RadnoVrijemeZahtjevi.h"

#include "fiskal/EFiskalizacija.h"
#include "fiskal/FiskalnePoruke.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Poruke.h"
#include "funkcije/Fiskalizacija.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTime>
#include <QUuid>
#include <QXmlStreamWriter>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace fiskalmodul::radnovrijeme {

// When true, posalji shows the plain request, the signed request and the answer in message boxes.
bool KopirajXMLuClipboard = false;

namespace {

constexpr const char* kNs = fiskal::FiskalnePoruke::kNamespace;
constexpr const char* kSoap = fiskal::FiskalnePoruke::kSoapNamespace;
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// What an exchange leaves for its later steps and for the Zadnji routines. The connection is
// borrowed, not owned. zahtjevElement has to match the envelope being sent, since it names the
// element to sign and the kept file. Both exchanges share this one record, so they must run one
// after the other.
struct Stanje {
    ado::TADOConnection* veza = nullptr;
    QString zahtjevElement;
    TDohvatAktivnihRadnihVremenaPPZahtjev dohvatZahtjev;
    TDohvatAktivnihRadnihVremenaPPOdgovor dohvatOdgovor;
    TPrijavaNovogRadnogVremenaZahtjev prijavaZahtjev;
    TPrijavaNovogRadnogVremenaOdgovor prijavaOdgovor;
};
Stanje& stanje() {
    static Stanje s;
    return s;
}

QString NoviIdPoruke() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString NazivDatotekeZahtjeva() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) + "-" +
           stanje().zahtjevElement + ".XML";
}

void pokaziXML(const QString& naslov, const QByteArray& xml) {
    if (KopirajXMLuClipboard)
        framework::ShowMessage(naslov + "\r\n\r\n" + QString::fromUtf8(xml));
}

// Writes the envelope and the request element's opening; the caller writes the content.
void otvori(QXmlStreamWriter& w, const QString& element, const QString& id, const TZaglavlje& z,
            const fiskal::TKWF& kwf) {
    // Indentation is set before anything is written, so the bytes that get signed already have it;
    // reformatting the envelope after signing would break the signature.
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // A namespace written before an element, or while its start tag is still open, lands on that
    // element: soapenv, xsd and xsi on Envelope and tns on Body. xsi has to be declared before the
    // schemaLocation attribute uses it.
    w.writeNamespace(kSoap, "soapenv");
    w.writeStartElement(kSoap, "Envelope");
    w.writeNamespace(kXsd, "xsd");
    w.writeNamespace(kXsi, "xsi");
    w.writeStartElement(kSoap, "Body");
    w.writeNamespace(kNs, "tns");
    w.writeStartElement(kNs, element);
    // The callers must pass this same text to posalji, which hands it to the signing as the Id of
    // the signed element.
    w.writeAttribute("Id", id);
    w.writeAttribute(kXsi, "schemaLocation", QString(kNs) + " ../schema/FiskalizacijaSchema.xsd");
    w.writeStartElement(kNs, "Zaglavlje");
    w.writeTextElement(kNs, "IdPoruke", z.IdPoruke);
    w.writeTextElement(kNs, "DatumVrijeme", z.DatumVrijeme.toString(kwf.Formati().XMLdateTime));
    w.writeEndElement();
}

// Reads a time text as hh:nn or throws.
QString vrijeme(const QString& t) {
    // The throw reaches the catch in XMLPrijaviRadnoVrijemeZahtjev, so one bad time stops the
    // whole registration instead of sending it without that day. "24:00" counts as bad here.
    const QString v = VrijemeHHNN(t);
    if (v.isEmpty())
        throw fiskal::EFiskalizacija(t.trimmed() + " nije vrijeme");
    return v;
}

QString datum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// 30 December 1899, the zero of Delphi-style dates, means not set, just like an invalid date.
bool postavljen(const QDate& d) {
    return d.isValid() && d != QDate(1899, 12, 30);
}

// ---- reading answers ----

using Doc = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

// Compares the namespace address and not the prefix, so the service may pick its own prefixes. A
// null parent gives null, which lets calls be nested without checks between levels. Only the first
// match is returned.
xmlNode* dijete(xmlNode* n, const char* ns, const char* ime) {
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && c->ns && xmlStrEqual(c->ns->href, BAD_CAST ns) &&
            xmlStrEqual(c->name, BAD_CAST ime))
            return c;
    return nullptr;
}

bool imaDjecu(xmlNode* n) {
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

QString tekst(xmlNode* n) {
    if (!n)
        return {};
    // libxml2 hands over a copy that the caller must release with xmlFree; the QString is made
    // from it first.
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t));
    xmlFree(t);
    return s;
}

// The text of a required child of an entry.
QString obavezno(xmlNode* n, const char* ime) {
    // A missing element throws, while one that is present but empty passes as empty text.
    xmlNode* c = dijete(n, kNs, ime);
    if (!c)
        throw fiskal::EFiskalizacija(QStringLiteral("nedostaje element ") + ime);
    return tekst(c);
}

// Down Envelope / Body / the answer element; null when a level is missing or empty.
xmlNode* odgovor(xmlDoc* doc, const char* element) {
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || !root->ns || !xmlStrEqual(root->ns->href, BAD_CAST kSoap) ||
        !xmlStrEqual(root->name, BAD_CAST "Envelope") || !imaDjecu(root))
        return nullptr;
    xmlNode* body = dijete(root, kSoap, "Body");
    if (!imaDjecu(body))
        return nullptr;
    // A Body that carries some other element, such as a SOAP fault, ends here as null, and the
    // readers then add nothing to the stored answer.
    xmlNode* a = dijete(body, kNs, element);
    return imaDjecu(a) ? a : nullptr;
}

Doc procitaj(const QByteArray& utf8) {
    // Whitespace is kept, as the service's answers are read.
    Doc d(xmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", XML_PARSE_NONET),
          xmlFreeDoc);
    // Malformed or empty input gives no document. The exception carries libxml2's own message
    // where there is one, and the readers turn it into an entry of Greske.
    if (!d) {
        const xmlError* e = xmlGetLastError();
        throw fiskal::EFiskalizacija(e && e->message ? QString::fromUtf8(e->message).trimmed()
                                                     : QStringLiteral("XML nije ispravan"));
    }
    return d;
}

void procitajZaglavlje(xmlNode* a, TZaglavlje& z) {
    xmlNode* zag = dijete(a, kNs, "Zaglavlje");
    if (!imaDjecu(zag))
        return;
    xmlNode* id = dijete(zag, kNs, "IdPoruke");
    xmlNode* dv = dijete(zag, kNs, "DatumVrijeme");
    if (id && dv) {
        z.IdPoruke = tekst(id).left(36);
        z.DatumVrijeme = TekstUDatumVrijeme(tekst(dv));
    }
}

void procitajGreske(xmlNode* a, std::vector<TGreska>& greske) {
    // Without a Greske element the stored list is left as it is; with one it is replaced.
    xmlNode* g = dijete(a, kNs, "Greske");
    if (!g)
        return;
    greske.clear();
    for (xmlNode* n = g->children; n; n = n->next) {
        // Every child node adds a record, so whitespace between the entries adds blank ones;
        // TekstGresaka passes over records without a message.
        TGreska e;
        if (n->type == XML_ELEMENT_NODE && n->children) {
            e.SifraGreske = tekst(dijete(n, kNs, "SifraGreske"));
            e.PorukaGreske = tekst(dijete(n, kNs, "PorukaGreske")).trimmed();
        }
        greske.push_back(e);
    }
}

// The unit's certificate for production-mode requests, loaded into the settings object as for
// every fiscal request; file and password out. Empty file when there is no such unit.
void certifikatJedinice(fiskal::TKWF& kwf, const QString& pjID, QString& datoteka, QString& lozinka) {
    // Cleared first, so each early return means no certificate, which the signing turns into an
    // exception.
    datoteka.clear();
    lozinka.clear();
    if (pjID.trimmed().isEmpty() || !stanje().veza)
        return;
    if (!funkcije::UcitajFiskalniCertifikatPJ(*stanje().veza, pjID, kwf))
        return;
    datoteka = kwf.Certifikat().cert_file;
    lozinka = kwf.Certifikat().cert_password;
}

QByteArray PotpisiZahtjevRadnogVremena(fiskal::TKWF& kwf, const QByteArray& envelope, const QString& pjID,
                                       const QString& idVrijednost, const QString& element) {
    QString datoteka, lozinka;
    if (kwf.TESTmod()) {
        datoteka = kwf.TestCertifikat.cert_file;
        lozinka = kwf.TestCertifikat.cert_password;
    } else {
        certifikatJedinice(kwf, pjID, datoteka, lozinka);
    }
    try {
        // This throw ends in the catch below: it is logged, and the empty result tells posalji not
        // to send.
        if (datoteka.isEmpty())
            throw fiskal::EFiskalizacija(QStringLiteral("Digitalni potpis: ne mogu otvoriti PFX datoteku."));
        // The folder and the file name are joined as they stand, so certifikati_dir must end with
        // a separator; the same goes for MapaZahtjeva below.
        const QByteArray potpisani = fiskal::TFiskalizacija::PotpisiXML(
            kwf, envelope, idVrijednost, kwf.Putanje().certifikati_dir + datoteka, lozinka, element);
        const QString dir = kwf.MapaZahtjeva();
        QDir().mkpath(dir);
        const QString put = dir + NazivDatotekeZahtjeva();
        // The kept copy is not one of the signing's steps: a copy the disk refuses is logged and
        // leaves no half of it under its name, and the signed request still goes.
        QString razlog;
        if (!rtl::writeWholeFile(put, potpisani, &razlog))
            kwf.LogAddException(fiskal::EFiskalizacija("Digitalni potpis: " + put + ": " + razlog));
        return potpisani;
    } catch (const std::exception& e) {
        kwf.LogAddException(e);
        return {};
    }
}

QByteArray PosaljiSOAPZahtjev(fiskal::TKWF& kwf, const QByteArray& potpisani) {
    try {
        // A failed send is shown to the user right here, so the callers get an empty text and add
        // no message of their own.
        return fiskal::TFiskalizacija::PosaljiSOAP(kwf.TekuciSOAPParametri(),
                                                   fiskal::TFiskalizacija::GetSOAPUrl(kwf), potpisani);
    } catch (const std::exception& e) {
        framework::ShowMessage("[CIS_SOAP] Greška: " + QString::fromUtf8(e.what()));
        return {};
    }
}

// The common way out for both requests. An empty envelope, a missing settings object or an empty
// signing result ends it with an empty text before anything is sent. zahtjevElement must already
// belong to this envelope.
QString posalji(fiskal::TKWF* kwf, const QByteArray& envelope, const QString& pjID, const QString& id) {
    pokaziXML(QStringLiteral("XMLZahtjev je u Clipboardu..."), envelope);
    if (!kwf || envelope.trimmed().isEmpty())
        return {};
    const QByteArray potpisani =
        PotpisiZahtjevRadnogVremena(*kwf, envelope, pjID, id, stanje().zahtjevElement);
    pokaziXML(QStringLiteral("XMLSignedzahtjev je u Clipboardu..."), potpisani);
    if (potpisani.trimmed().isEmpty())
        return {};
    const QByteArray odg = PosaljiSOAPZahtjev(*kwf, potpisani);
    pokaziXML(QStringLiteral("XMLOdgovor je u Clipboardu..."), odg);
    return QString::fromUtf8(odg).trimmed();
}

} // namespace

// The pointer is kept without ownership, so the connection must outlive later sends or be replaced
// here. With null a production-mode request fails at signing for want of a certificate.
void PostaviVezu(ado::TADOConnection* veza) {
    stanje().veza = veza;
}

QString VrijemeHHNN(const QString& tekst) {
    // The pattern checks the shape and QTime the ranges: "7:5" gives "07:05" and "7:00:00" gives
    // "07:00", while "24:00", "7.30" and "7:00:75" give an empty text. Seconds are checked and
    // then dropped.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(tekst.trimmed());
    if (!m.hasMatch())
        return {};
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
                  m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
}

QByteArray XMLDohvatiRadnoVrijemeZahtjev(const fiskal::TKWF& kwf,
                                         const TDohvatAktivnihRadnihVremenaPPZahtjev& z) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    otvori(w, "DohvatiRadnoVrijemeZahtjev", "DohvatAktivnihRadnihVremenaPoslovnogProstoraId", z.Zaglavlje,
           kwf);
    w.writeTextElement(kNs, "Oib", z.Oib.trimmed().left(11));
    w.writeTextElement(kNs, "OznPosPr", z.OznPosPr.trimmed());
    w.writeTextElement(kNs, "VrstaRadnogVremena", z.VrstaRadnogVremena.trimmed());
    w.writeTextElement(kNs, "OibOper", z.OibOper.trimmed());
    // Closes the request element, Body and Envelope, which otvori left open.
    w.writeEndDocument();
    return out;
}

QByteArray XMLPrijaviRadnoVrijemeZahtjev(const fiskal::TKWF& kwf,
                                         const TPrijavaNovogRadnogVremenaZahtjev& z) {
    // The buffer lives inside the try, so a time that cannot be read discards the half-written XML
    // and returns an empty result, which posalji takes as a reason not to send.
    try {
        QByteArray out;
        QXmlStreamWriter w(&out);
        otvori(w, "PrijaviRadnoVrijemeZahtjev", "PrijaviRadnoVrijemeZahtjevId", z.Zaglavlje, kwf);
        const TPoslovniProstor_PrijavaNovogRadnogVremena& pp = z.PoslovniProstor;
        w.writeStartElement(kNs, "PoslovniProstor");
        w.writeTextElement(kNs, "Oib", pp.Oib.trimmed().left(11));
        w.writeTextElement(kNs, "OznPosPr", pp.OznPosPr.trimmed());
        w.writeStartElement(kNs, "RadnoVrijeme");
        const TRedovno_PrijavaNovogRadnogVremena& r = pp.RadnoVrijeme.Redovno;
        // Without a usable start date the whole Redovno element is left out, day entries included;
        // ZahtjevPrijave sets that date for regular sets only.
        if (postavljen(r.DatumOd)) {
            w.writeStartElement(kNs, "Redovno");
            w.writeTextElement(kNs, "DatumOd", datum(r.DatumOd));
            if (!r.Napomena.trimmed().isEmpty())
                w.writeTextElement(kNs, "Napomena", r.Napomena.trimmed());
            for (const auto& e : r.Jednokratno) {
                if (e.DanUTjednu.trimmed().isEmpty())
                    continue;
                w.writeStartElement(kNs, "Jednokratno");
                w.writeTextElement(kNs, "DanUTjednu", e.DanUTjednu.trimmed());
                w.writeTextElement(kNs, "RadnoVrijemeOd", vrijeme(e.RadnoVrijemeOd));
                w.writeTextElement(kNs, "RadnoVrijemeDo", vrijeme(e.RadnoVrijemeDo));
                w.writeEndElement();
            }
            for (const auto& e : r.Dvokratno) {
                if (e.DanUTjednu.trimmed().isEmpty())
                    continue;
                w.writeStartElement(kNs, "Dvokratno");
                w.writeTextElement(kNs, "DanUTjednu", e.DanUTjednu.trimmed());
                w.writeTextElement(kNs, "DioDvokratnog", e.DioDvokratnog.trimmed());
                w.writeTextElement(kNs, "RadnoVrijemeOd", vrijeme(e.RadnoVrijemeOd));
                w.writeTextElement(kNs, "RadnoVrijemeDo", vrijeme(e.RadnoVrijemeDo));
                w.writeEndElement();
            }
            for (const auto& e : r.ParniNeparni) {
                if (e.DanUTjednu.trimmed().isEmpty())
                    continue;
                w.writeStartElement(kNs, "ParniNeparni");
                w.writeTextElement(kNs, "DanUTjednu", e.DanUTjednu.trimmed());
                w.writeTextElement(kNs, "ParNepar", e.ParNepar.trimmed());
                w.writeTextElement(kNs, "RadnoVrijemeOd", vrijeme(e.RadnoVrijemeOd));
                w.writeTextElement(kNs, "RadnoVrijemeDo", vrijeme(e.RadnoVrijemeDo));
                w.writeEndElement();
            }
            if (!r.PoDogovoru.trimmed().isEmpty()) {
                w.writeStartElement(kNs, "PoDogovoru");
                w.writeTextElement(kNs, "RedovnoPoDogovoru", r.PoDogovoru.trimmed());
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        for (const auto& i : pp.RadnoVrijeme.Iznimke) {
            if (!postavljen(i.Datum))
                continue;
            w.writeStartElement(kNs, "Iznimke");
            w.writeTextElement(kNs, "Datum", datum(i.Datum));
            // ZahtjevPrijave fills one of the two lists, so its exceptions get either one plain
            // period or parts 1 and 2.
            for (const auto& e : i.Jednokratno) {
                w.writeStartElement(kNs, "Jednokratno");
                w.writeTextElement(kNs, "RadnoVrijemeOd", vrijeme(e.RadnoVrijemeOd));
                w.writeTextElement(kNs, "RadnoVrijemeDo", vrijeme(e.RadnoVrijemeDo));
                w.writeEndElement();
            }
            for (const auto& e : i.Dvokratno) {
                w.writeStartElement(kNs, "Dvokratno");
                w.writeTextElement(kNs, "DioDvokratnog", e.DioDvokratnog.trimmed());
                w.writeTextElement(kNs, "RadnoVrijemeOd", vrijeme(e.RadnoVrijemeOd));
                w.writeTextElement(kNs, "RadnoVrijemeDo", vrijeme(e.RadnoVrijemeDo));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement(); // RadnoVrijeme
        // The official schema keeps the operator's OIB inside the premises element.
        w.writeTextElement(kNs, "OibOper", pp.OibOper.trimmed());
        w.writeEndElement(); // PoslovniProstor
        w.writeEndDocument();
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

// Keeps the request with a fresh id and time before sending, so ZadnjiZahtjevDohvata shows the
// attempt even when kwf is null and nothing leaves. The caller's z is not changed. An empty text
// stands for a failure anywhere on the way.
QString DohvatiRadnoVrijemePoslovnogProstora(fiskal::TKWF* kwf,
                                             const TDohvatAktivnihRadnihVremenaPPZahtjev& z) {
    Stanje& s = stanje();
    s.zahtjevElement = QStringLiteral("DohvatiRadnoVrijemeZahtjev");
    s.dohvatZahtjev = z;
    s.dohvatZahtjev.Zaglavlje.IdPoruke = NoviIdPoruke();
    s.dohvatZahtjev.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    if (!kwf)
        return {};
    return posalji(kwf, XMLDohvatiRadnoVrijemeZahtjev(*kwf, s.dohvatZahtjev), z.pjID,
                   QStringLiteral("DohvatAktivnihRadnihVremenaPoslovnogProstoraId"));
}

QString PrijaviRadnoVrijemePoslovnogProstora(fiskal::TKWF* kwf, const TPrijavaNovogRadnogVremenaZahtjev& z) {
    Stanje& s = stanje();
    s.zahtjevElement = QStringLiteral("PrijaviRadnoVrijemeZahtjev");
    s.prijavaZahtjev = z;
    s.prijavaZahtjev.Zaglavlje.IdPoruke = NoviIdPoruke();
    s.prijavaZahtjev.Zaglavlje.DatumVrijeme = QDateTime::currentDateTime();
    if (!kwf)
        return {};
    return posalji(kwf, XMLPrijaviRadnoVrijemeZahtjev(*kwf, s.prijavaZahtjev), z.pjID,
                   QStringLiteral("PrijaviRadnoVrijemeZahtjevId"));
}

// Works on the stored answer and copies all of it to out at the end, after a failure too. An
// unreadable answer therefore shows up as one more entry in Greske and not as an exception for the
// caller.
void ProcitajOdgovorRadnogVremena(const QByteArray& utf8, TDohvatAktivnihRadnihVremenaPPOdgovor& out) {
    TDohvatAktivnihRadnihVremenaPPOdgovor& o = stanje().dohvatOdgovor;
    try {
        Doc doc = procitaj(utf8);
        xmlNode* a = odgovor(doc.get(), "DohvatiRadnoVrijemeOdgovor");
        if (a) {
            procitajZaglavlje(a, o.Zaglavlje);
            xmlNode* pp = dijete(a, kNs, "PoslovniProstor");
            xmlNode* rv = dijete(pp, kNs, "RadnoVrijeme");
            if (xmlNode* red = dijete(rv, kNs, "Redovno")) {
                TRadnoVrijemeRedovno& r = o.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno;
                const QString od = tekst(dijete(red, kNs, "DatumOd")).trimmed();
                // A date that is present must read as dd.MM.yyyy; otherwise the throw leaves the
                // rest of the answer unread.
                if (!od.isEmpty()) {
                    r.DatumOd = QDate::fromString(od, QStringLiteral("dd.MM.yyyy"));
                    if (!r.DatumOd.isValid())
                        throw fiskal::EFiskalizacija(od + " nije valjan datum");
                }
                const QString nap = tekst(dijete(red, kNs, "Napomena")).trimmed();
                if (!nap.isEmpty())
                    r.Napomena = nap;
                const QString pd = tekst(dijete(dijete(red, kNs, "PoDogovoru"), kNs, "RedovnoPoDogovoru"));
                if (!pd.trimmed().isEmpty())
                    r.PoDogovoru = pd;
                // The day lists are rebuilt from this answer; without the clearing, its entries
                // would be added to those of an earlier fetch.
                r.Jednokratno.clear();
                r.Dvokratno.clear();
                r.ParniNeparni.clear();
                // Goes through all children because a kind repeats for its days and parts, where
                // dijete would find only the first. Whitespace and elements of other namespaces
                // are skipped.
                for (xmlNode* c = red->children; c; c = c->next) {
                    if (c->type != XML_ELEMENT_NODE || !c->ns || !xmlStrEqual(c->ns->href, BAD_CAST kNs))
                        continue;
                    const QByteArray ime(reinterpret_cast<const char*>(c->name));
                    if (ime == "Jednokratno")
                        r.Jednokratno.push_back({obavezno(c, "DanUTjednu"), obavezno(c, "RadnoVrijemeOd"),
                                                 obavezno(c, "RadnoVrijemeDo")});
                    else if (ime == "Dvokratno")
                        r.Dvokratno.push_back({obavezno(c, "DanUTjednu"), obavezno(c, "DioDvokratnog"),
                                               obavezno(c, "RadnoVrijemeOd"), obavezno(c, "RadnoVrijemeDo")});
                    else if (ime == "ParniNeparni")
                        r.ParniNeparni.push_back({obavezno(c, "DanUTjednu"), obavezno(c, "ParNepar"),
                                                  obavezno(c, "RadnoVrijemeOd"),
                                                  obavezno(c, "RadnoVrijemeDo")});
                }
            }
            procitajGreske(a, o.Greske);
        }
    } catch (const std::exception& e) {
        o.Greske.push_back({QString(), "Poslovni prostor odgovor: " + QString::fromUtf8(e.what())});
    }
    out = o;
}

void ProcitajOdgovorPrijaveRadnogVremena(const QByteArray& utf8, TPrijavaNovogRadnogVremenaOdgovor& out) {
    TPrijavaNovogRadnogVremenaOdgovor& o = stanje().prijavaOdgovor;
    // A message of an earlier accepted registration must never vouch for this answer.
    o.PorukaOdgovora.clear();
    try {
        Doc doc = procitaj(utf8);
        xmlNode* a = odgovor(doc.get(), "PrijaviRadnoVrijemeOdgovor");
        if (a) {
            procitajZaglavlje(a, o.Zaglavlje);
            if (xmlNode* p = dijete(a, kNs, "PorukaOdgovora")) {
                TPorukaOdgovora po;
                po.SifraPoruke = tekst(dijete(p, kNs, "SifraPoruke"));
                po.Poruka = tekst(dijete(p, kNs, "Poruka")).trimmed();
                // Replaces the list, so it holds one message at most; PrijaviNovoRadnoVrijeme
                // takes a non-blank one as acceptance.
                o.PorukaOdgovora = {po};
            }
            procitajGreske(a, o.Greske);
        }
    } catch (const std::exception& e) {
        o.Greske.push_back({QString(), "Poslovni prostor odgovor: " + QString::fromUtf8(e.what())});
    }
    out = o;
}

// Clears the stored errors only; the rest of the answer stays, and copies already handed out are
// not touched. Without this call a later answer that has no Greske element would bring the old
// errors back.
void OcistiGreskeRadnogVremena() {
    stanje().dohvatOdgovor.Greske.clear();
}

void OcistiGreskePrijaveRadnogVremena() {
    stanje().prijavaOdgovor.Greske.clear();
}

// Refers to the live record, so the next fetch request changes what the reference shows.
const TDohvatAktivnihRadnihVremenaPPZahtjev& ZadnjiZahtjevDohvata() {
    return stanje().dohvatZahtjev;
}

const TPrijavaNovogRadnogVremenaZahtjev& ZadnjiZahtjevPrijave() {
    return stanje().prijavaZahtjev;
}

} // namespace fiskalmodul::radnovrijeme
