/*
 * Checks the bytes of an XML file in two stages and saves them if they pass. procitaj parses them
 * and reports a text that is not well-formed; then the root element's namespace picks a row of
 * kSheme, and libxml2 validates the document against the schema that the process-wide Spremnik
 * compiles on first request. Errors reach razlogOblika or razlogValidacije, which turn them into
 * Croatian lines. For procitaj and Provjeri an empty string means success, so Provjeri ends at the
 * first stage that yields a message.
 */
#include "platform/xml/ProvjeraSheme.h"

#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <memory>
#include <mutex>

namespace xml {

namespace {

// datoteka serves twice: as the path inside the unpacked folder and as the key of Spremnik's maps,
// so two rows with the same datoteka would share one compiled schema.
struct Shema {
    const char* imenskiProstor;
    const char* datoteka; // below the schemas' folder
    const char* naziv;
};

const Shema kSheme[] = {
    {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacJOPPD/v1-1",
     "joppd-v1.1/ObrazacJOPPD-v1-1.xsd", "ObrazacJOPPD v1.1"},
    {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDV/v11-0", "pdv-v11-0/ObrazacPDV-v11-0.xsd",
     "ObrazacPDV v11.0"},
    {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDVS/v1-0", "pdv-s-v1-0/ObrazacPDVS-v1-0.xsd",
     "ObrazacPDVS v1.0"},
    {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacZP/v1-0", "zp-v1-0/ObrazacZP-v1-0.xsd",
     "ObrazacZP v1.0"},
    {"urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.03", "pain001-hr/scthr-pain.001.001.03.xsd",
     "SEPA pain.001.001.03"},
    {"urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.09", "pain001-hr/scthr-pain.001.001.09.xsd",
     "SEPA pain.001.001.09"},
    {"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2", "ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd",
     "UBL 2.1 Invoice"},
    {"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2", "ubl-2.1-hr/maindoc/UBL-CreditNote-2.1.xsd",
     "UBL 2.1 CreditNote"},
};

// Limits the lines listed, not the errors counted: 13 errors give ten lines and a closing line for
// the other 3.
constexpr int kNajviseGresaka = 10;

const Shema* shemaProstora(const xmlDoc* doc) {
    const xmlNode* korijen = xmlDocGetRootElement(doc);
    if (!korijen || !korijen->ns || !korijen->ns->href)
        return nullptr;
    const QByteArray prostor(reinterpret_cast<const char*>(korijen->ns->href));
    for (const Shema& s : kSheme)
        if (prostor == s.imenskiProstor)
            return &s;
    return nullptr;
}

// The schemas compiled once per process, read from the program's own copy of the official files
// (libxml2 follows their includes and imports as files, so the copy is laid out in a private
// folder as the schemas name one another).
class Spremnik {
public:
    ~Spremnik() {
        for (auto& [ime, s] : sheme_)
            if (s)
                xmlSchemaFree(s);
    }
    // The compiled schema, or null with the reason.
    xmlSchemaPtr shema(const Shema& s, QString* razlog) {
        // Held through unpacking and compiling too, so a second thread that asks meanwhile waits
        // and then finds the stored result. The returned pointer stays owned by sheme_; callers
        // must not free it.
        const std::lock_guard zakljucano(m_);
        const auto it = sheme_.find(s.datoteka);
        // A failed compilation is stored as a null entry, so it is answered here with the reason
        // kept in razlozi_ and is not tried again.
        if (it != sheme_.end()) {
            if (!it->second)
                *razlog = razlozi_[s.datoteka];
            return it->second;
        }
        QString greske;
        xmlSchemaPtr r = nullptr;
        if (!raspakiraj())
            greske = QStringLiteral("sheme nije moguće pripremiti u privremenoj mapi");
        else {
            xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(
                QFile::encodeName(QDir(mapa_->path()).filePath(s.datoteka)).constData());
            // The lambda captures nothing, since libxml2 takes a plain function pointer; greske
            // travels as the user pointer. One schema can raise several errors, so they are joined
            // with spaces and trimmed at the end.
            xmlSchemaSetParserStructuredErrors(
                pc,
                [](void* u, xmlErrorPtr e) {
                    if (e && e->message)
                        *static_cast<QString*>(u) +=
                            QString::fromUtf8(e->message).trimmed() + QLatin1Char(' ');
                },
                &greske);
            r = xmlSchemaParse(pc);
            xmlSchemaFreeParserCtxt(pc);
        }
        sheme_[s.datoteka] = r;
        if (!r)
            razlozi_[s.datoteka] = *razlog = greske.trimmed();
        return r;
    }

private:
    bool raspakiraj() {
        if (mapa_)
            return mapa_->isValid();
        // Kept as a member because QTemporaryDir removes its folder when destroyed, and schemas
        // requested later are read from the same copy.
        mapa_ = std::make_unique<QTemporaryDir>();
        if (!mapa_->isValid())
            return false;
        for (QDirIterator i(QStringLiteral(":/xsd"), QDir::Files, QDirIterator::Subdirectories);
             i.hasNext();) {
            const QString izvor = i.next();
            // Cutting the prefix turns ":/xsd/zp-v1-0/ObrazacZP-v1-0.xsd" into
            // "zp-v1-0/ObrazacZP-v1-0.xsd", the form in which kSheme names its files.
            const QString cilj = QDir(mapa_->path()).filePath(izvor.mid(QStringLiteral(":/xsd/").size()));
            // QFile::copy creates no folders, so the target's subfolder has to be made first.
            if (!QDir().mkpath(QFileInfo(cilj).absolutePath()) || !QFile::copy(izvor, cilj))
                return false;
        }
        return true;
    }

    std::mutex m_;
    std::unique_ptr<QTemporaryDir> mapa_;
    std::map<QString, xmlSchemaPtr> sheme_;
    std::map<QString, QString> razlozi_;
};

Spremnik& spremnik() {
    static Spremnik s;
    return s;
}

// The last number in quotes of libxml2's message ("... the allowed maximum length of '70'.").
QString zadnjiBroj(const QString& poruka) {
    // Matches only quotes holding digits, dots and a leading minus, so a quoted facet name is
    // passed over. The last match wins because the offending value comes before the limit: '75'
    // followed by '70' gives 70.
    static const QRegularExpression broj(QStringLiteral("'(-?[0-9.]+)'"));
    QString r;
    for (auto i = broj.globalMatch(poruka); i.hasNext();)
        r = i.next().captured(1);
    return r;
}

// What is expected where an element is missing or misplaced ("Expected is ( Nm ).").
QString ocekivano(const QString& poruka) {
    // Takes what stands between the parentheses, with or without "one of". Names come there as
    // {namespace}name, and the part in braces is removed below, so {urn:x}GrpHdr becomes GrpHdr.
    static const QRegularExpression ocek(QStringLiteral("Expected is (?:one of )?\\( ?([^)]*?) ?\\)"));
    const QRegularExpressionMatch m = ocek.match(poruka);
    if (!m.hasMatch())
        return {};
    QString r = m.captured(1);
    static const QRegularExpression prostor(QStringLiteral("\\{[^}]*\\}"));
    return r.remove(prostor).trimmed();
}

QString razlogValidacije(const xmlError& e) {
    const QString poruka = QString::fromUtf8(e.message ? e.message : "").trimmed();
    switch (e.code) {
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return QStringLiteral("duljina je veća od dopuštenih %1 znakova").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        return QStringLiteral("duljina je manja od propisanih %1 znakova").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_LENGTH_VALID:
        return QStringLiteral("duljina mora biti točno %1 znakova").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_PATTERN_VALID:
        return QStringLiteral("vrijednost nije u propisanom obliku");
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        return QStringLiteral("vrijednost nije među dopuštenim vrijednostima");
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
        return QStringLiteral("broj ima više od dopuštenih %1 znamenki").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
        return QStringLiteral("broj ima više od dopuštenih %1 decimala").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
        return QStringLiteral("vrijednost je manja od dopuštene (%1)").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
        return QStringLiteral("vrijednost je veća od dopuštene (%1)").arg(zadnjiBroj(poruka));
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
        return QStringLiteral("vrijednost nije propisanog tipa");
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
    case XML_SCHEMAV_ELEMENT_CONTENT: {
        const QString o = ocekivano(poruka);
        // The same codes cover an absent child and a misplaced one; the message tells them apart.
        if (poruka.contains(QLatin1String("Missing child")))
            return QStringLiteral("nedostaje obavezni element") +
                   (o.isEmpty() ? QString() : QStringLiteral(" ") + o);
        return QStringLiteral("element nije očekivan na tom mjestu") +
               (o.isEmpty() ? QString() : QStringLiteral(" (očekuje se ") + o + QLatin1Char(')'));
    }
    case XML_SCHEMAV_CVC_ELT_1:
        return QStringLiteral("element nije propisan shemom");
    default:
        break;
    }
    // A code without its own wording keeps libxml2's message, so the cause is not lost.
    return QStringLiteral("ne odgovara shemi (") + poruka + QLatin1Char(')');
}

struct Greske {
    QStringList redovi;
    int broj = 0;
};

void naGreskuValidacije(void* u, xmlErrorPtr e) {
    auto* g = static_cast<Greske*>(u);
    // The order of the tests matters: a null or a warning ends the condition before the count
    // rises, while errors past the tenth are counted but get no line.
    if (!e || e->level < XML_ERR_ERROR || ++g->broj > kNajviseGresaka)
        return;
    const auto* cvor = static_cast<const xmlNode*>(e->node);
    const QString element = cvor && cvor->name ? QString::fromUtf8(reinterpret_cast<const char*>(cvor->name))
                                               : QStringLiteral("?");
    // An error without a node is listed with the name "?" and the line libxml2 put in the error
    // itself.
    const int redak = cvor ? static_cast<int>(xmlGetLineNo(cvor)) : e->line;
    g->redovi
        << QStringLiteral("- element <%1> (redak %2): %3").arg(element).arg(redak).arg(razlogValidacije(*e));
}

// The element whose text holds the byte at the line and column: the nearest start tag before it
// that is not closed before it.
QString elementNaMjestu(const QByteArray& t, int redak, int stupac) {
    qsizetype pos = 0;
    for (int r = 1; r < redak && pos >= 0; ++r) {
        pos = t.indexOf('\n', pos);
        if (pos >= 0)
            ++pos;
    }
    if (pos < 0)
        return {};
    // A column of 0 counts as the first byte, and a place past the end becomes the last byte. An
    // empty text gives -1, so the loop below does not run.
    pos = std::min<qsizetype>(pos + std::max(stupac - 1, 0), t.size() - 1);
    int dubina = 0;
    for (qsizetype i = pos; i >= 0; --i) {
        if (t[i] != '<' || i + 1 >= t.size())
            continue;
        const char sljedeci = t[i + 1];
        // Going backwards, an end tag is met before its start tag, so it is counted here and
        // cancelled there. From a byte after </Naziv>, dubina rises to 1, <Naziv> brings it back
        // to 0, and the enclosing <Obrazac> is returned.
        if (sljedeci == '/') {
            ++dubina;
            continue;
        }
        if (sljedeci == '?' || sljedeci == '!')
            continue;
        const qsizetype kraj = t.indexOf('>', i);
        // An element that closes itself before the position cannot hold it and has no end tag to
        // balance. When the position lies inside the tag, kraj is beyond pos and the tag counts as
        // open.
        if (kraj > i && kraj <= pos && t[kraj - 1] == '/')
            continue;
        if (dubina-- > 0)
            continue;
        qsizetype k = i + 1;
        while (k < t.size() && !QChar::isSpace(static_cast<uchar>(t[k])) && t[k] != '>' && t[k] != '/')
            ++k;
        return QString::fromUtf8(t.mid(i + 1, k - i - 1));
    }
    return {};
}

// The reason a text is no well-formed XML, the element where the parser stopped.
QString razlogOblika(const xmlError* e, const QByteArray& sadrzaj) {
    const QString poruka = QString::fromUtf8(e && e->message ? e->message : "").trimmed();
    QString razlog;
    if (e && e->code == XML_ERR_INVALID_CHAR) {
        static const QRegularExpression vrijednost(QStringLiteral("(?:value|Char 0x)\\s*([0-9A-Fa-f]+)"));
        const QRegularExpressionMatch m = vrijednost.match(poruka);
        bool ok = false;
        // The message gives the character in decimal after "value" or in hexadecimal after "0x",
        // so the base follows the text: "value 11" is read as 11 and shown as 0x0B.
        const int znak =
            m.hasMatch() ? m.captured(1).toInt(&ok, poruka.contains(QLatin1String("0x")) ? 16 : 10) : 0;
        razlog = ok ? QStringLiteral("nedopušten kontrolni znak 0x%1 u tekstu")
                          .arg(QString::number(znak, 16).toUpper().rightJustified(2, QLatin1Char('0')))
                    : QStringLiteral("nedopušten znak u tekstu");
    } else {
        razlog = QStringLiteral("XML nije ispravno oblikovan (") + poruka + QLatin1Char(')');
    }
    QString element = e ? elementNaMjestu(sadrzaj, e->line, e->int2) : QString();
    if (element.isEmpty())
        element = QStringLiteral("?");
    return QStringLiteral("- element <%1> (redak %2, stupac %3): %4")
        .arg(element)
        .arg(e ? e->line : 0)
        .arg(e ? e->int2 : 0)
        .arg(razlog);
}

struct Dokument {
    xmlDocPtr doc = nullptr;
    ~Dokument() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// Parses the bytes; an empty text when well-formed, else the message.
QString procitaj(const QByteArray& sadrzaj, Dokument& d) {
    xmlParserCtxtPtr pc = xmlNewParserCtxt();
    if (!pc)
        return QStringLiteral("XML datoteka nije spremljena: provjera nije moguća (nema memorije).");
    // XML_PARSE_NONET forbids fetching over the network. The other two options silence the
    // reports, while the last error remains in the context for razlogOblika.
    d.doc = xmlCtxtReadMemory(pc, sadrzaj.constData(), static_cast<int>(sadrzaj.size()), "datoteka.xml",
                              nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    QString r;
    if (!d.doc || !pc->wellFormed) {
        // The last error belongs to the context, so the message has to be built before the context
        // is freed.
        r = QStringLiteral("XML datoteka nije spremljena jer nije ispravno oblikovana:\n") +
            razlogOblika(xmlCtxtGetLastError(pc), sadrzaj);
    }
    xmlFreeParserCtxt(pc);
    return r;
}

} // namespace

bool ImaSluzbenuShemu(const QString& imenskiProstor) {
    for (const Shema& s : kSheme)
        if (imenskiProstor == QLatin1String(s.imenskiProstor))
            return true;
    return false;
}

QString Provjeri(const QByteArray& sadrzaj) {
    Dokument d;
    if (const QString oblik = procitaj(sadrzaj, d); !oblik.isEmpty())
        return oblik;
    const Shema* s = shemaProstora(d.doc);
    // A namespace without a row needs no more than being well-formed, and the empty result lets
    // the file be saved.
    if (!s)
        return {};
    QString razlog;
    xmlSchemaPtr shema = spremnik().shema(*s, &razlog);
    if (!shema)
        return QStringLiteral("XML datoteka nije spremljena: službenu shemu %1 nije moguće učitati (%2).")
            .arg(QString::fromLatin1(s->naziv), razlog);
    Greske g;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(shema);
    xmlSchemaSetValidStructuredErrors(vc, naGreskuValidacije, &g);
    const int r = xmlSchemaValidateDoc(vc, d.doc);
    xmlSchemaFreeValidCtxt(vc);
    // Zero means valid, a positive value is an error code and -1 an internal failure. A failure
    // that reported no error leaves redovi empty, so a general line then stands under the heading.
    if (r == 0)
        return {};
    QString t = QStringLiteral("XML datoteka nije spremljena jer nije ispravna prema službenoj shemi %1:\n")
                    .arg(QString::fromLatin1(s->naziv));
    t += g.redovi.isEmpty() ? QStringLiteral("- provjera sheme nije uspjela")
                            : g.redovi.join(QLatin1Char('\n'));
    if (g.broj > kNajviseGresaka)
        t += QStringLiteral("\n- ... i još %1 grešaka").arg(g.broj - kNajviseGresaka);
    return t;
}

bool SpremiProvjereno(const QString& putanja, const QByteArray& sadrzaj, QString* greska) {
    const QString razlog = Provjeri(sadrzaj);
    if (!razlog.isEmpty()) {
        if (greska)
            *greska = razlog;
        return false;
    }
    // Reached only when the check gave no message, so putanja is untouched until then, and the
    // bytes written are the very ones checked.
    return rtl::writeWholeFile(putanja, sadrzaj, greska);
}

} // namespace xml
