/*
 * Runs the web service of one of three e-invoice intermediaries, chosen by Kind, over one common
 * store of accounts, documents and payment reports. The constructor registers the routes of that
 * kind. A request passes through route(), mostly through guarded() for the JSON, account and
 * company checks, and then through a State method that does the work and builds the answer in the
 * dialect of the kind. State's mutex is held during the work and released before route() may hold
 * the answer back. Test methods fill the same store, and replies can be replaced, delayed or held
 * once.
 */
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>
#include <QUuid>
#include <QXmlStreamReader>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <utility>

namespace testsupport {

// One account of the service.
struct IntermediaryAccount {
    // ePoslovanje requests are matched by apiKey, those of the other two kinds by user and
    // password. The oib ties the account to its documents and payment reports.
    QString user, password, apiKey, oib;
};

namespace {

using IntJson = nlohmann::ordered_json;
using IntReply = FakeHttpsServer::Reply;

// A member of a JSON object by key without regard to case, as text.
QString jsonMember(const IntJson& j, const char* key) {
    if (!j.is_object())
        return {};
    // Takes the first key that matches, in the order of the text. A value that is not a string
    // comes back as its JSON text, so 1001 and "1001" read alike, and null reads as the filled
    // text null.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (QString::fromStdString(it.key()).compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return it->is_string() ? QString::fromStdString(it->get<std::string>())
                                   : QString::fromStdString(it->dump());
    // A missing member and an empty string look the same to callers, which treat both as not
    // given.
    return {};
}

std::string utf8(const QString& t) {
    return t.toStdString();
}

QString intermediaryTime(const QDateTime& t) {
    // Qt gives three digits of a second, and the zeros that follow widen them to six: 09:30:15.250
    // becomes 09:30:15.250000.
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000"));
}

// The invoice number, issue date and buyer OIB of a UBL invoice or credit note; empty number
// when the text is no such document.
struct IntermediaryUbl {
    QString number, customerOib, root;
    QDate issued;
};

// Walks the XML once and uses the nesting depth to tell the document's own ID and IssueDate, at
// depth 2, from elements of the same name further in, such as the ID of a line.
IntermediaryUbl readIntermediaryUbl(const QByteArray& xml) {
    IntermediaryUbl f;
    QXmlStreamReader r(xml);
    int depth = 0;
    bool inCustomer = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            const QString name = r.name().toString();
            if (depth == 1) {
                f.root = name;
                const QString ns = r.namespaceUri().toString();
                // Both the root name and a UBL namespace are required. Anything else returns the
                // empty result at once, and its empty number is what callers test for.
                if ((name != QLatin1String("Invoice") && name != QLatin1String("CreditNote")) ||
                    !ns.startsWith(QLatin1String("urn:oasis:names:specification:ubl:schema:xsd:")))
                    return {};
            } else if (depth == 2 && name == QLatin1String("ID") && f.number.isEmpty()) {
                // The first ID at this depth counts and later ones are passed over.
                f.number = r.readElementText().trimmed();
                // readElementText() stops on the element's end tag, so the end branch below does
                // not see it. Without this step the next sibling would be counted at depth 3 and
                // missed.
                --depth;
            } else if (depth == 2 && name == QLatin1String("IssueDate")) {
                // A text that is not an ISO date leaves an invalid date; the document is still
                // accepted as long as it has a number.
                f.issued = QDate::fromString(r.readElementText().trimmed(), Qt::ISODate);
                --depth;
            } else if (depth == 2 && name == QLatin1String("AccountingCustomerParty")) {
                inCustomer = true;
            } else if (inCustomer && name == QLatin1String("EndpointID") && f.customerOib.isEmpty()) {
                // Looked for at any depth inside the customer party, because it sits below Party.
                // The supplier's EndpointID is passed over, since inCustomer is false there.
                f.customerOib = r.readElementText().trimmed();
                --depth;
            }
        } else if (r.isEndElement()) {
            // The depth is lowered after this test, so it is still that of the element being
            // closed, 2 for the customer party itself.
            if (depth == 2 && r.name() == QLatin1String("AccountingCustomerParty"))
                inCustomer = false;
            --depth;
        }
    }
    // Broken XML discards the fields read before the error, so a cut-off invoice with a readable
    // number does not pass as a document.
    if (r.hasError())
        return {};
    return f;
}

} // namespace

// The methods below do not lock m; whoever calls them must hold it. The pointers they return into
// accounts and documents are good for that same time, since an added entry can move the vector's
// contents.
struct FakeEInvoiceIntermediary::State {
    std::mutex m;
    FakeEInvoiceIntermediary::Kind kind;
    std::vector<IntermediaryAccount> accounts;
    std::vector<Document> documents;
    // Raised before use, so the first document gets 1001. Sent and test-added documents draw from
    // the same row of numbers.
    int nextId = 1000;
    // Used up by the next answer that passes through answer(), whichever call that is.
    std::optional<IntReply> replacement;
    QString integratorKey;
    QStringList amsPublished;
    std::vector<std::pair<QString, std::pair<QString, QString>>> businessUnits; // oib -> (name, code)
    bool f2Outgoing = true, f2Incoming = false;
    int delayMs = 0;
    // holdNext is the test's wish to hold one reply, held is true while a reply waits, and closing
    // stops new holds once the object is being destroyed.
    bool holdNext = false, held = false, closing = false;
    std::condition_variable heldCv;
    QStringList problems;
    QStringList validationErrors;
    std::vector<FakeEInvoiceIntermediary::Validation> validations;
    QString eReportingPrefix;
    // A code and a description for the next payment report. reportPayment() and the prijaviNaplatu
    // route both use it up.
    std::optional<std::pair<QString, QString>> eReportingError;
    std::vector<FakeEInvoiceIntermediary::EReport> eReports;
    // Payments reported through Moj-eRačun's and ePoslovanje's own calls.
    struct PaymentReport {
        // An empty error means the report went through.
        QString oib, document, paymentDate, amount, id, error;
    };
    std::vector<PaymentReport> payments;

    // A payment report as the dialect's fields name it; refused when a field is missing.
    IntReply reportPayment(const IntermediaryAccount& a, const IntJson& b, const char* document,
                           const char* date, const char* amount) {
        PaymentReport p{a.oib,
                        jsonMember(b, document),
                        jsonMember(b, date),
                        jsonMember(b, amount),
                        QUuid::createUuid().toString(QUuid::WithoutBraces),
                        {}};
        // Refused before the prepared error is looked at, so an incomplete report does not use up
        // failNextEReport().
        if (p.document.isEmpty() || p.paymentDate.isEmpty() || p.amount.isEmpty())
            return error(400, "invalid request", QStringLiteral("Nedostaje broj, datum ili iznos naplate."));
        // The failure is stored with the payment while this call still answers with success. The
        // client learns of it by asking for the state later, through statusOutbox or
        // ereporting/requests.
        if (eReportingError) {
            p.error = eReportingError->second;
            eReportingError.reset();
        }
        payments.push_back(p);
        // No id is given here for ePoslovanje; it appears as referenceId when the requests are
        // listed. Moj-eRačun gets it at once as fiscalizationRequestId.
        if (kind == Kind::EPoslovanje)
            return answer(IntReply{200, {}, "application/json", {}, 0, false});
        return answer(IntReply::json(
            QByteArray::fromStdString(IntJson{{"fiscalizationRequestId", utf8(p.id)}}.dump())));
    }

    // The number for a document just sent depends on the dialect: 30 for Moj-eRačun, 2 for the
    // other two.
    int sentStatus() const { return kind == Kind::MojERacun ? 30 : 2; }

    // The account a request speaks for, or none.
    const IntermediaryAccount* account(const FakeHttpsServer::Request& r, const IntJson& body) const {
        for (const IntermediaryAccount& a : accounts) {
            if (kind == Kind::EPoslovanje) {
                // An account without a key is skipped, so a request with an empty Authorization
                // header cannot match it.
                if (!a.apiKey.isEmpty() && r.header("Authorization") == a.apiKey.toUtf8())
                    return &a;
            } else if (jsonMember(body, "username") == a.user && jsonMember(body, "password") == a.password) {
                return &a;
            }
        }
        return nullptr;
    }

    // The dialect's picture of one document.
    IntJson describe(const Document& d, bool incoming) const {
        // Moj-eRačun has its own member names and returns early. The other two share the rest and
        // differ in the form of id and in dravik_id.
        IntJson j = IntJson::object();
        if (kind == Kind::MojERacun) {
            j["ElectronicId"] = d.electronicId;
            j["DocumentNr"] = utf8(d.number);
            j["DocumentTypeId"] = 1;
            j["DocumentTypeName"] = "Račun";
            j["StatusId"] = d.status;
            // Status 40 gives 0 and every other status 99, so the process status is derived on
            // each call and not stored.
            j["DocumentProcessStatusId"] = d.status == 40 ? 0 : 99;
            j["AdditionalDokumentStatusId"] = 0;
            // The other party is named: the sender when the document is looked at from the inbox,
            // the recipient from the outbox.
            if (incoming) {
                j["SenderBusinessNumber"] = utf8(d.supplierOib);
                j["SenderBusinessName"] = utf8(d.supplierName);
            } else {
                j["RecipientBusinessNumber"] = utf8(d.customerOib);
            }
            j["Created"] = utf8(intermediaryTime(d.inserted));
            j["Sent"] = utf8(intermediaryTime(d.inserted));
            return j;
        }
        // Dravik gets the id as the text "1001", ePoslovanje as the number 1001.
        j["id"] =
            kind == Kind::Dravik ? IntJson(utf8(QString::number(d.electronicId))) : IntJson(d.electronicId);
        if (kind == Kind::Dravik)
            j["dravik_id"] = utf8(d.dravikId);
        j["insertedOn"] = utf8(intermediaryTime(d.inserted));
        j["documentId"] = utf8(d.number);
        j["documentType"] = "380";
        j["issuedOn"] = utf8(d.issued.toString(Qt::ISODate) + QStringLiteral("T00:00:00"));
        j["supplierPartyName"] = utf8(d.supplierName);
        // The store keeps bare numbers and the country prefix is added on the way out, so
        // 12345678901 is shown as HR12345678901.
        j["supplierPartyVATId"] = utf8(QStringLiteral("HR") + d.supplierOib);
        j["customerPartyVATId"] = utf8(QStringLiteral("HR") + d.customerOib);
        j["status"] = d.status;
        return j;
    }

    // The last step of the calls, taken when their work is done: a replaced reply to a send still
    // leaves the document filed. This lets a test act out an answer that was lost.
    IntReply answer(IntReply r) {
        if (replacement) {
            r = *replacement;
            replacement.reset();
        }
        // Applied after the replacement, so a test can ask for both and get the replaced reply
        // late. It too works once.
        if (delayMs > 0) {
            r.delayMs = delayMs;
            delayMs = 0;
        }
        return r;
    }

    // Goes through answer(), so a refused request also uses up a prepared replacement or delay.
    IntReply error(int status, const char* error, const QString& details) {
        IntJson j = IntJson::object();
        j["error"] = error;
        j["details"] = utf8(details);
        return answer(IntReply::json(QByteArray::fromStdString(j.dump()), status));
    }

    // Send: the document checked and filed once per company and number.
    IntReply send(const IntermediaryAccount& a, const IntJson& body) {
        // Moj-eRačun carries the invoice in File, the others in Document; the case of the name
        // does not matter.
        const QByteArray xml = jsonMember(body, kind == Kind::MojERacun ? "File" : "Document").toUtf8();
        QByteArray text = xml;
        // In this dialect the text may carry line breaks as the two characters backslash and n.
        // They become real line breaks before the XML is read, and the document is stored that
        // way.
        if (kind == Kind::Dravik)
            text.replace("\\n", "\n");
        const IntermediaryUbl f = readIntermediaryUbl(text);
        if (f.number.isEmpty())
            return error(400, "invalid document", QStringLiteral("Dokument nije UBL račun ni odobrenje."));
        // A number counts as taken only within the same supplier, so two companies can both send
        // invoice 1-1-1. Documents added by the test count as well.
        for (const Document& d : documents)
            if (d.supplierOib == a.oib && d.number == f.number)
                return error(400, "duplicate",
                             QStringLiteral("Dokument broj %1 već je poslan (ElectronicId %2).")
                                 .arg(f.number)
                                 .arg(d.electronicId));
        // Noted after the checks above, so a refused document leaves no note, and the document is
        // filed all the same.
        if (jsonMember(body, "softwareid").isEmpty())
            problems << QStringLiteral("send: no SoftwareId");
        Document d;
        d.electronicId = ++nextId;
        d.dravikId = QStringLiteral("drv-%1").arg(d.electronicId);
        d.supplierOib = a.oib;
        d.supplierName = QStringLiteral("Pošiljatelj ") + a.oib;
        // Keeps what follows the last colon, so 9934:12345678901 gives 12345678901; an identifier
        // without a colon stays whole.
        d.customerOib = f.customerOib.section(QLatin1Char(':'), -1);
        d.number = f.number;
        d.issued = f.issued;
        d.inserted = QDateTime::currentDateTime();
        d.status = sentStatus();
        // The text after the line break step is kept, and it is what the calls that hand out a
        // document return.
        d.xml = text;
        documents.push_back(d);
        IntJson j = describe(d, false);
        if (kind != Kind::MojERacun)
            j["message"] = "Dokument je zaprimljen.";
        return answer(IntReply::json(QByteArray::fromStdString(j.dump())));
    }

    // An onlyId of 0 and an empty onlyDravik mean no filter. No match is not an error: the answer
    // is an empty array with status 200.
    IntReply list(const IntermediaryAccount& a, bool incoming, int onlyId, const QString& onlyDravik) {
        IntJson arr = IntJson::array();
        for (const Document& d : documents) {
            // The store holds each document once, and the account's role in it decides the box: as
            // customer it is incoming, as supplier outgoing.
            if ((incoming ? d.customerOib : d.supplierOib) != a.oib)
                continue;
            if (onlyId > 0 && d.electronicId != onlyId)
                continue;
            if (!onlyDravik.isEmpty() && d.dravikId != onlyDravik)
                continue;
            arr.push_back(describe(d, incoming));
        }
        return answer(IntReply::json(QByteArray::fromStdString(arr.dump())));
    }

    // A document of the account's inbox or outbox by either identifier, or none.
    const Document* ownDocument(const IntermediaryAccount& a, int id, const QString& dravikId) const {
        // With a dravikId the number is ignored, otherwise the number decides. A document of other
        // companies is treated like one that does not exist.
        for (const Document& d : documents)
            if ((d.customerOib == a.oib || d.supplierOib == a.oib) &&
                (dravikId.isEmpty() ? d.electronicId == id : d.dravikId == dravikId))
                return &d;
        return nullptr;
    }

    // Looks at the customer side alone, so a sender cannot change the state of its own document.
    // The pointer is not const because callers set the status through it.
    Document* inboxDocument(const IntermediaryAccount& a, int id) {
        for (Document& d : documents)
            if (d.customerOib == a.oib && d.electronicId == id)
                return &d;
        return nullptr;
    }
};

namespace {

// AES-128-CBC with PKCS#7 padding, as the e-reporting payment is enciphered.
QByteArray decryptEReport(const QByteArray& data, const QByteArray& key, const QByteArray& iv) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The plain text is no longer than the input, and one more cipher block leaves the room that
    // EVP_DecryptUpdate may use.
    QByteArray out(data.size() + 16, '\0');
    int n = 0, m = 0;
    // The steps stop at the first failure. Final writes its rest behind the n bytes of Update and
    // fails if the padding is wrong, which is how a wrong key normally shows.
    const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr,
                                       reinterpret_cast<const unsigned char*>(key.constData()),
                                       reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
                    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                                      reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<int>(data.size())) == 1 &&
                    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // The padding is cut off by the real lengths. A failure gives an empty array, which the caller
    // takes as data that cannot be read.
    return ok ? out.left(n + m) : QByteArray();
}

QString eReportingSchemaDir() {
    // The environment variable wins. Without it the root is worked out from the path of this
    // source file at compile time, two folders above testsupport/fakes.
    QString root = qEnvironmentVariable("WELMO_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../..";
    return QDir::cleanPath(root + "/xsd/efiskalizacija");
}

void collectSchemaError(void* ctx, const char* format, ...) {
    // The shape libxml2 expects of an error callback: ctx is the QString given at registration and
    // the text comes printf style. Messages are appended one after another, and each is cut at
    // 1023 bytes.
    char buf[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    *static_cast<QString*>(ctx) += QString::fromUtf8(buf);
}

// Validates the Naplata element (the official complex type, under a global element of a
// small wrapper schema that imports the official one); the errors, empty when valid.
QString validateNaplata(const QByteArray& xml) {
    // The namespace urn:welmo:naplata must stay the same as in the XML built by the prijaviNaplatu
    // route, otherwise the root element would not be found in this schema.
    const QString wrapper =
        QStringLiteral(
            "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
            " xmlns:tns=\"http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje\""
            " targetNamespace=\"urn:welmo:naplata\" elementFormDefault=\"qualified\">"
            "<xsd:import namespace=\"http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje\""
            " schemaLocation=\"%1/eIzvjestavanjeSchema.xsd\"/>"
            "<xsd:element name=\"Naplata\" type=\"tns:Naplata\"/></xsd:schema>")
            .arg(eReportingSchemaDir());
    QString errors;
    const QByteArray w = wrapper.toUtf8();
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewMemParserCtxt(w.constData(), static_cast<int>(w.size()));
    // Set before parsing so that faults in the schema files, such as a missing import, land in
    // errors.
    xmlSchemaSetParserErrors(pc, collectSchemaError, collectSchemaError, &errors);
    xmlSchemaPtr schema = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    // The prefix tells a schema that could not be loaded from a payment that does not fit it.
    if (!schema)
        return QStringLiteral("schema: ") + errors;
    // XML_PARSE_NONET keeps the parser off the network.
    xmlDocPtr doc =
        xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) {
        xmlSchemaFree(schema);
        return QStringLiteral("not XML");
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidErrors(vc, collectSchemaError, collectSchemaError, &errors);
    const int r = xmlSchemaValidateDoc(vc, doc);
    // The validation context refers to the schema and goes first; the document and the schema
    // follow once nothing uses them.
    xmlSchemaFreeValidCtxt(vc);
    xmlFreeDoc(doc);
    xmlSchemaFree(schema);
    // 0 means valid. Since an empty text stands for valid, a failure without any message still has
    // to return something, here the word invalid.
    return r == 0 ? QString() : (errors.isEmpty() ? QStringLiteral("invalid") : errors);
}

// Replaces the characters &, <, > and the double quote, so names given by the test cannot break
// the XML.
QByteArray escapeXml(const QString& t) {
    return t.toHtmlEscaped().toUtf8();
}

// A small UBL invoice of a document the test added (the service hands out what it holds).
QByteArray ublOf(const FakeEInvoiceIntermediary::Document& d) {
    // Built so that readIntermediaryUbl() can read it back: number and date at depth 2, the buyer
    // under the customer party. The amounts are 125.00 for every document.
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\""
               " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
               " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
               "<cbc:CustomizationID>urn:cen.eu:en16931:2017</cbc:CustomizationID>"
               "<cbc:ProfileID>P1</cbc:ProfileID><cbc:ID>") +
           escapeXml(d.number) + "</cbc:ID><cbc:IssueDate>" + d.issued.toString(Qt::ISODate).toUtf8() +
           "</cbc:IssueDate><cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>"
           "<cac:AccountingSupplierParty><cac:Party><cbc:EndpointID schemeID=\"9934\">" +
           escapeXml(d.supplierOib) + "</cbc:EndpointID><cac:PartyLegalEntity><cbc:RegistrationName>" +
           escapeXml(d.supplierName) +
           "</cbc:RegistrationName></cac:PartyLegalEntity></cac:Party></cac:AccountingSupplierParty>"
           "<cac:AccountingCustomerParty><cac:Party><cbc:EndpointID schemeID=\"9934\">" +
           escapeXml(d.customerOib) + "</cbc:EndpointID><cac:PartyLegalEntity><cbc:RegistrationName>Kupac " +
           escapeXml(d.customerOib) +
           "</cbc:RegistrationName></cac:PartyLegalEntity></cac:Party></cac:AccountingCustomerParty>"
           "<cac:PaymentMeans><cbc:PaymentMeansCode>30</cbc:PaymentMeansCode></cac:PaymentMeans>"
           "<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount "
           "currencyID=\"EUR\">125.00</cbc:TaxInclusiveAmount>"
           "<cbc:PayableAmount currencyID=\"EUR\">125.00</cbc:PayableAmount></cac:LegalMonetaryTotal>"
           "</Invoice>";
}

// From "/api/v2/document/get/1001" this takes "1001"; a path that ends in a slash gives an empty
// text.
QString lastSegment(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

FakeEInvoiceIntermediary::FakeEInvoiceIntermediary(Kind kind) : st(std::make_shared<State>()), kind_(kind) {
    // Set before the routes are registered, as the State methods choose the dialect by it. kind_
    // is the object's own copy, which host() reads without a lock.
    st->kind = kind;
    switch (kind) {
    case Kind::MojERacun:
        routesMojERacun();
        break;
    case Kind::EPoslovanje:
        routesEPoslovanje();
        break;
    case Kind::Dravik:
        routesDravik();
        break;
    }
}

// Every route: a held answer leaves once the test lets it go, its work done.
void FakeEInvoiceIntermediary::route(const QByteArray& method, const QString& path,
                                     FakeHttpsServer::Handler work) {
    server.on(method, path, [st = st, work](const FakeHttpsServer::Request& r) {
        // Called before the lock is taken, because the work locks the same mutex itself and
        // std::mutex is not recursive.
        IntReply reply = work(r);
        std::unique_lock lock(st->m);
        // exchange() clears the wish as it reads it, so exactly one reply is held and those after
        // it pass through.
        if (std::exchange(st->holdNext, false) && !st->closing) {
            st->held = true;
            // The wait gives up the mutex, so test methods and other requests go on meanwhile.
            // After 60 seconds the reply leaves even if nobody released it.
            st->heldCv.wait_for(lock, std::chrono::seconds(60), [&] { return !st->held; });
            st->held = false;
        }
        return reply;
    });
}

// Every call: credentials, the company, a JSON body where one is sent.
template <class Work> FakeHttpsServer::Handler FakeEInvoiceIntermediary::guarded(Work work) const {
    // The checks go from the body to the account to the company, and the first one that fails
    // gives the answer. The inner work can then rely on an object as body and a known account.
    return [st = st, work](const FakeHttpsServer::Request& r) {
        // Held until the work has returned, which is why the State methods do not lock for
        // themselves.
        std::lock_guard lock(st->m);
        IntJson body = IntJson::object();
        if (!r.body.trimmed().isEmpty()) {
            // With the last argument false a syntax error gives a discarded value instead of an
            // exception. An array or a bare value is refused too.
            body = IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
            if (body.is_discarded() || !body.is_object())
                return st->error(400, "invalid json", QStringLiteral("Tijelo zahtjeva nije JSON objekt."));
        } else if (r.method == "POST") {
            // A GET may come without a body and goes on with an empty object; a POST may not.
            return st->error(400, "invalid json", QStringLiteral("Zahtjev nema tijela."));
        }
        // Noted in problems() while the call still goes through, unlike the refusals around it.
        if (r.method == "POST" && !r.header("Content-Type").startsWith("application/json"))
            st->problems << QStringLiteral("%1: Content-Type").arg(r.path);
        const IntermediaryAccount* a = st->account(r, body);
        if (!a)
            return st->answer(IntReply::json(R"({"error":"unauthorized"})", 401));
        const QString company = jsonMember(body, "companyid");
        // A company other than the account's is refused, while a missing one is noted further down
        // and the account's own company is used.
        if (!company.isEmpty() && company != a->oib)
            return st->error(403, "forbidden",
                             QStringLiteral("Tvrtka %1 nije tvrtka ovog računa.").arg(company));
        // An empty body is left out, so a GET without one is not blamed for the missing member.
        if (!body.empty() && company.isEmpty())
            st->problems << QStringLiteral("%1: no CompanyId").arg(r.path);
        return work(*st, *a, r, body);
    };
}

// The calls of the intermediary whose documents go by their electronic id.
void FakeEInvoiceIntermediary::routesMojERacun() {
    route("POST", "/apis/v2/send",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              return s.send(a, b);
          }));
    route("POST", "/apis/v2/queryDocumentProcessStatusOutbox",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              // A missing or unreadable ElectronicId becomes 0, which list() takes as no filter,
              // so the whole outbox comes back.
              return s.list(a, false, jsonMember(b, "ElectronicId").toInt(), {});
          }));
    route("POST", "/apis/v2/queryDocumentProcessStatusInbox",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson&) {
              return s.list(a, true, 0, {});
          }));
    route("POST", "/apis/v2/UpdateDokumentProcessStatus",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              Document* d = s.inboxDocument(a, jsonMember(b, "ElectronicId").toInt());
              if (!d)
                  return s.error(400, "not found", QStringLiteral("Dokument nije u ulaznom pretincu."));
              // Matches both the text "1" and the number 1, as jsonMember() gives the same text
              // for them.
              const bool reject = jsonMember(b, "StatusId") == QLatin1String("1");
              // Checked before the status is set, so a refused rejection leaves the document as it
              // was.
              if (reject && jsonMember(b, "RejectReason").trimmed().isEmpty())
                  return s.error(400, "reason", QStringLiteral("Odbijanje traži razlog."));
              // Stored for acceptance and rejection alike; the answer tells them apart by the
              // process status set after describe(), 1 for a rejection and 0 otherwise.
              d->status = 40;
              IntJson j = s.describe(*d, true);
              j["DocumentProcessStatusId"] = reject ? 1 : 0;
              return s.answer(IntReply::json(QByteArray::fromStdString(j.dump())));
          }));
    // One document of the account: its XML as the answer body.
    route("POST", "/apis/v2/receive",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              const Document* d = s.ownDocument(a, jsonMember(b, "ElectronicId").toInt(), {});
              if (!d)
                  return s.error(404, "not found", QStringLiteral("Nema dokumenta."));
              // The body is the bare XML and not JSON, but it still goes through answer() so that
              // it can be replaced or delayed.
              IntReply r;
              r.status = 200;
              r.contentType = "application/xml";
              r.body = d->xml;
              return s.answer(r);
          }));
    route("POST", "/api/fiscalization/markPaidWithoutElectronicID",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              return s.reportPayment(a, b, "InternalMark", "paymentDate", "paymentAmount");
          }));
    route("POST", "/api/fiscalization/statusOutbox",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              // The id is the one given when the payment was reported, and it must belong to the
              // same account. An unknown id gets an empty array.
              for (const State::PaymentReport& p : s.payments)
                  if (p.oib == a.oib && p.id == jsonMember(b, "fiscalizationRequestId")) {
                      // Status 0 means the payment was accepted. A failed one has 1 and the
                      // description prepared by failNextEReport().
                      IntJson m = {{"Status", p.error.isEmpty() ? 0 : 1}};
                      if (!p.error.isEmpty())
                          m["errorCodeDescription"] = utf8(p.error);
                      return s.answer(IntReply::json(
                          QByteArray::fromStdString(IntJson::array({{{"messages", m}}}).dump())));
                  }
              return s.answer(IntReply::json("[]"));
          }));
    route("POST", "/api/fiscalization/reject",
          guarded([](State& s, const IntermediaryAccount&, const auto&, const IntJson&) {
              // Confirms without storing anything, so a test can check that the call was answered
              // but finds no trace of it in the state.
              return s.answer(IntReply::json(R"({"status":"zaprimljeno"})"));
          }));
}

// The document calls, the directory and account calls and e-reporting of the second intermediary.
void FakeEInvoiceIntermediary::routesEPoslovanje() {
    route("POST", "/api/v2/document/send",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              return s.send(a, b);
          }));
    for (const char* path : {"/api/v2/document/outgoing", "/api/v2/document/incoming"}) {
        // Worked out once per path and captured by value, so each of the two routes keeps its own
        // direction.
        const bool incoming = QByteArray(path).endsWith("incoming");
        route("GET", path,
              guarded([incoming](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
                  // The period must have both ends or none. It is checked but not applied, and the
                  // full list is returned.
                  if (r.param("modifiedFrom").isEmpty() != r.param("modifiedTo").isEmpty())
                      s.problems << QStringLiteral("list: one date of the period");
                  return s.list(a, incoming, 0, {});
              }));
    }
    route("GET", "/api/v2/document/get/*",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
              // A segment that is not a number becomes 0, which no document has since the ids
              // start at 1001, so it ends in the 404 below.
              const Document* d = s.ownDocument(a, lastSegment(r.path).toInt(), {});
              if (!d)
                  return s.error(404, "not found", QStringLiteral("Nema dokumenta."));
              // The direction follows the account's role in the document: incoming when it is the
              // customer.
              IntJson j = s.describe(*d, d->customerOib == a.oib);
              j["document"] = d->xml.toStdString();
              return s.answer(IntReply::json(QByteArray::fromStdString(j.dump())));
          }));
    route("GET", "/api/v2/document/status/*",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
              const int id = lastSegment(r.path).toInt();
              // Searches sent documents alone; the id of a received one gets a 404 here although
              // get would find it.
              for (const Document& d : s.documents)
                  if (d.supplierOib == a.oib && d.electronicId == id)
                      return s.answer(IntReply::json(QByteArray::fromStdString(s.describe(d, false).dump())));
              return s.error(404, "not found", QStringLiteral("Nema dokumenta %1.").arg(id));
          }));
    route("POST", "/api/v2/document/changestatus/*",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson& b) {
              Document* d = s.inboxDocument(a, lastSegment(r.path).toInt());
              if (!d)
                  return s.error(404, "not found", QStringLiteral("Dokument nije u ulaznom pretincu."));
              // The number is stored as it comes, without a check that it is a known status; a
              // missing one is stored as 0.
              d->status = jsonMember(b, "status").toInt();
              // The time must carry the fixed offset +02:00. A different one is noted after the
              // status was already changed.
              if (!jsonMember(b, "changedOn").endsWith(QLatin1String("+02:00")))
                  s.problems << QStringLiteral("changestatus: changedOn");
              return s.answer(IntReply::json(QByteArray::fromStdString(s.describe(*d, true).dump())));
          }));
    // Directory and account calls: the integrator key, or the account's own credentials.
    route("GET", "/api/v2/ping", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        // Until the test sets an integrator key every call is refused, even one with an empty
        // header. Such routes do without guarded(), which would look for an account, and so they
        // lock for themselves.
        if (st->integratorKey.isEmpty() || r.header("Authorization") != st->integratorKey.toUtf8())
            return st->answer(IntReply::json(R"({"status":"UNAUTHORIZED"})", 401));
        return st->answer(IntReply::json(R"({"status":"OK"})"));
    });
    route("POST", "/api/v2/ams/check", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        if (st->integratorKey.isEmpty() || r.header("Authorization") != st->integratorKey.toUtf8())
            return st->answer(IntReply::json(R"({"error":"unauthorized"})", 401));
        const IntJson b =
            IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        // jsonMember() gives an empty text for anything that is not an object, so an array or a
        // bare value ends here as well.
        if (b.is_discarded() || jsonMember(b, "schema") != QLatin1String("9934") ||
            jsonMember(b, "identifier").isEmpty())
            return st->error(400, "invalid request", QStringLiteral("Nedostaje shema ili identifikator."));
        IntJson j = IntJson::object();
        // An identifier the test has not published is a normal answer with false, not an error.
        j["publishedOnAms"] = st->amsPublished.contains(jsonMember(b, "identifier"));
        return st->answer(IntReply::json(QByteArray::fromStdString(j.dump())));
    });
    route("GET", "/api/v2/businessunits/*", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        if (st->integratorKey.isEmpty() || r.header("Authorization") != st->integratorKey.toUtf8())
            return st->answer(IntReply::json(R"({"error":"unauthorized"})", 401));
        const QString oib = r.path.section(QLatin1Char('/'), -1);
        IntJson arr = IntJson::array();
        // Every unit of the company is listed in the order added; a company without units gives an
        // empty array.
        for (const auto& [o, unit] : st->businessUnits)
            if (o == oib)
                arr.push_back({{"name", utf8(unit.first)}, {"code", utf8(unit.second)}});
        return st->answer(IntReply::json(QByteArray::fromStdString(arr.dump())));
    });
    route("POST", "/api/v2/account/apikey", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        // This call fetches the key, so a client should not have one to send yet. A header that is
        // there is noted and not refused.
        if (!r.header("Authorization").isEmpty())
            st->problems << QStringLiteral("apikey: Authorization sent");
        const IntJson b =
            IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        if (b.is_discarded() || jsonMember(b, "softwareId").isEmpty())
            return st->error(400, "invalid request", QStringLiteral("Nedostaje softwareId."));
        // User, password and tax number must all fit the same account, and the refusal does not
        // say which of them was wrong.
        for (const IntermediaryAccount& a : st->accounts)
            if (a.user == jsonMember(b, "username") && a.password == jsonMember(b, "password") &&
                a.oib == jsonMember(b, "vatId"))
                return st->answer(
                    IntReply::json(QByteArray::fromStdString(IntJson{{"apiKey", utf8(a.apiKey)}}.dump())));
        return st->error(400, "invalid credentials", QStringLiteral("Pogrešno korisničko ime ili lozinka."));
    });
    route("GET", "/api/v2/account/f2settings", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        // Matched by the API key like a guarded call, but with its own answer: 400 here instead of
        // 401.
        for (const IntermediaryAccount& a : st->accounts)
            if (!a.apiKey.isEmpty() && r.header("Authorization") == a.apiKey.toUtf8()) {
                IntJson j = IntJson::object();
                // The two settings belong to the whole service and not to the account, so every
                // account sees the same values.
                j["AutomaticFiscalizeOutgoingInvoices"] = st->f2Outgoing;
                j["AutomaticFiscalizeIncomingInvoices"] = st->f2Incoming;
                return st->answer(IntReply::json(QByteArray::fromStdString(j.dump())));
            }
        return st->error(400, "invalid api key", QStringLiteral("API ključ nije valjan."));
    });
    route("POST", "/api/v2/ereporting/paid",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              return s.reportPayment(a, b, "documentId", "paymentDate", "paidAmount");
          }));
    route("GET", "/api/v2/ereporting/requests",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
              // Noted only; the list is chosen by the account and documentId alone.
              if (r.param("type") != QLatin1String("4") || r.param("issueYear").isEmpty())
                  s.problems << QStringLiteral("ereporting/requests: type or issueYear");
              IntJson arr = IntJson::array();
              for (const State::PaymentReport& p : s.payments)
                  if (p.oib == a.oib && p.document == r.param("documentId")) {
                      // Several reports for one document give several entries, in the order they
                      // came in, failed ones included.
                      IntJson e = {{"referenceId", utf8(p.id)},
                                   {"paymentDate", utf8(p.paymentDate)},
                                   {"success", p.error.isEmpty()}};
                      if (!p.error.isEmpty())
                          e["errorDescription"] = utf8(p.error);
                      arr.push_back(e);
                  }
              return s.answer(IntReply::json(QByteArray::fromStdString(IntJson{{"requests", arr}}.dump())));
          }));
    route("POST", "/api/v2/ereporting/rejected/*",
          guarded([](State& s, const IntermediaryAccount&, const auto&, const IntJson&) {
              return s.answer(IntReply::json(R"({"message":"Odbijanje je prijavljeno."})"));
          }));
}

// The calls of the intermediary that validates, pictures and reports documents and payments.
void FakeEInvoiceIntermediary::routesDravik() {
    route("POST", "/api/send",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              return s.send(a, b);
          }));
    // Validation of a document before it is sent: no account needed, only the document.
    route("POST", "/api/validation", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        const IntJson b =
            IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        // Here the name has to be exactly document in lower case, unlike the members read through
        // jsonMember().
        if (b.is_discarded() || !b.is_object() || !b.contains("document") || !b["document"].is_string())
            return st->answer(IntReply::json(R"({"error":"document missing"})", 400));
        // Recorded before the check, so a document found invalid also shows up in validations().
        // Only the JSON value true counts as urgent, not the text "true".
        st->validations.push_back({QString::fromStdString(b["document"].get<std::string>()),
                                   b.contains("hitno") && b["hitno"] == true});
        // An empty array means the document is valid. Its own fault comes first, then the errors
        // set by the test, which stay in force for later calls too.
        IntJson errors = IntJson::array();
        if (readIntermediaryUbl(QByteArray::fromStdString(b["document"].get<std::string>())).number.isEmpty())
            errors.push_back("Dokument nije UBL račun ili odobrenje s brojem.");
        for (const QString& e : st->validationErrors)
            errors.push_back(utf8(e));
        return st->answer(IntReply::json(QByteArray::fromStdString(errors.dump())));
    });
    // The PDF picture of a document (a small PDF naming the document's number).
    route("POST", "/api/visualization", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        const IntJson b =
            IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        const QString document = jsonMember(b, "document");
        // Can be read before the test for broken JSON, since a discarded value gives empty texts
        // all the way and ends in the same refusal.
        const QString number = readIntermediaryUbl(document.toUtf8()).number;
        if (b.is_discarded() || jsonMember(b, "companyid").isEmpty() || number.isEmpty())
            return st->answer(IntReply::json(R"({"error":"Dokument nije eRačun."})", 400));
        // Just a header, a comment with the number and an end mark: enough to recognise the
        // document by, but without a page to show.
        const QByteArray pdf = "%PDF-1.4\n% eRacun " + number.toUtf8() + "\n%%EOF\n";
        IntJson j = IntJson::object();
        j["pdf"] = pdf.toBase64().toStdString();
        return st->answer(IntReply::json(QByteArray::fromStdString(j.dump())));
    });
    route("POST", "/api/outgoing",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson&) {
              return s.list(a, false, 0, {});
          }));
    route("POST", "/api/incoming",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson&) {
              return s.list(a, true, 0, {});
          }));
    route("POST", "/api/attachments/*",
          guarded([](State& s, const IntermediaryAccount&, const auto&, const IntJson&) {
              return s.answer(IntReply::json(R"({"attachments":[]})"));
          }));
    // E-reporting of a payment: enciphered, no account in the body.
    route("POST", "/api/eIzvjestavanje/prijaviNaplatu", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        const IntJson outer =
            IntJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        if (outer.is_discarded() || !outer.is_object())
            return st->error(400, "invalid json", QStringLiteral("Tijelo zahtjeva nije JSON objekt."));
        const QString ts = jsonMember(outer, "x-timestamp");
        const QString oib = jsonMember(outer, "x-oib");
        // The first 16 bytes of prefix and timestamp serve as both key and initial vector. With a
        // prefix of 10 ASCII characters, the first 6 of the timestamp fill the rest, so the client
        // must encipher with the same timestamp it sends.
        const QByteArray tekst = (st->eReportingPrefix + ts).toUtf8();
        const QByteArray plain = decryptEReport(QByteArray::fromBase64(jsonMember(outer, "data").toUtf8()),
                                                tekst.left(16), tekst.left(16));
        const IntJson n = IntJson::parse(plain.constData(), plain.constData() + plain.size(), nullptr, false);
        // Without a prefix set by the test no report can be accepted. A wrong key, broken Base64
        // and plain text that is not a JSON object all end here with the same answer.
        if (st->eReportingPrefix.isEmpty() || plain.isEmpty() || n.is_discarded() || !n.is_object())
            return st->error(400, "invalid data", QStringLiteral("Podaci se ne mogu dešifrirati."));
        // The tax number outside the cipher must be the issuer's inside it, so a report cannot be
        // sent in the name of another company.
        if (jsonMember(n, "oibPorezniBrojIzdavatelja") != oib)
            return st->error(403, "forbidden", QStringLiteral("Naplata nije naplata tvrtke %1.").arg(oib));
        // The members are written in the fixed order of the list below, whatever their order in
        // the JSON. The root is in the wrapper's namespace, the members in the official one.
        QByteArray xml = "<w:Naplata xmlns:w=\"urn:welmo:naplata\""
                         " xmlns:t=\"http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje\">";
        for (const char* k :
             {"brojDokumenta", "datumIzdavanja", "oibPorezniBrojIzdavatelja", "oibPorezniBrojPrimatelja",
              "datumNaplate", "naplaceniIznos", "nacinPlacanja"}) {
            // A number instead of a text is noted but still written out as text. A missing member
            // becomes an empty element, left for the schema to judge.
            if (!n.contains(k) || !n[k].is_string())
                st->problems << QStringLiteral("prijaviNaplatu: %1 is not a text").arg(QLatin1String(k));
            xml += QByteArray("<t:") + k + ">" + escapeXml(jsonMember(n, k)) + "</t:" + k + ">";
        }
        xml += "</w:Naplata>";
        // Filed with its schema errors whatever the answer will be, so eReports() also shows the
        // reports that were refused.
        EReport e{oib, xml, validateNaplata(xml), QUuid::createUuid().toString(QUuid::WithoutBraces)};
        st->eReports.push_back(e);
        IntJson a = {{"PrijavaID", e.reference.toStdString()}};
        // An error prepared by the test comes before the schema result and is used up. The schema
        // errors can still be read from the stored report.
        if (st->eReportingError) {
            a["message"] = "greska";
            a["GreskaKod"] = st->eReportingError->first.toStdString();
            a["GreskaOpis"] = st->eReportingError->second.toStdString();
            st->eReportingError.reset();
        } else if (!e.schemaErrors.isEmpty()) {
            a["message"] = "greska";
            a["GreskaKod"] = "S005";
            a["GreskaOpis"] = "Poruka nije u skladu s XML shemom";
        } else {
            a["message"] = "ok";
        }
        return st->answer(IntReply::json(QByteArray::fromStdString(a.dump())));
    });
    // The ledger state of e-invoices: one line per e-invoice, by its number.
    route("POST", "/api/update",
          guarded([](State& s, const IntermediaryAccount&, const auto&, const IntJson& b) {
              IntJson arr = IntJson::array();
              if (!b.contains("eRacuni") || !b["eRacuni"].is_array() || jsonMember(b, "baza").isEmpty())
                  return s.error(400, "invalid request", QStringLiteral("Nedostaju eRačuni ili baza."));
              for (const auto& e : b["eRacuni"]) {
                  // The types count here: an open amount sent as the text "10.00" or a booked mark
                  // sent as 1 makes the line faulty. The other lines are judged on their own.
                  const bool ok = e.contains("otvoreni_iznos") && e["otvoreni_iznos"].is_number() &&
                                  e.contains("knjizeno") && e["knjizeno"].is_boolean();
                  arr.push_back({{"broj_racuna", e.value("broj_racuna", "")},
                                 {"message", ok ? "OK" : "neispravni podaci"}});
              }
              return s.answer(IntReply::json(QByteArray::fromStdString(arr.dump())));
          }));
    // Approval and rejection of received documents: the ones that could not be changed
    // come back (unknown to the account, or a rejection without a reason).
    route("POST", "/api/likvidiraj",
          guarded([](State& s, const IntermediaryAccount& a, const auto&, const IntJson& b) {
              if (jsonMember(b, "db") != QLatin1String("ura") || !b.contains("eRacuni") ||
                  !b["eRacuni"].is_array())
                  return s.error(400, "invalid request", QStringLiteral("Nedostaju eRačuni ili baza."));
              IntJson neuspjeli = IntJson::array();
              for (const auto& e : b["eRacuni"]) {
                  Document* d = nullptr;
                  // Searches by dravikId among the documents received by this account, so sent
                  // ones cannot be approved here.
                  for (Document& x : s.documents)
                      if (x.customerOib == a.oib && x.dravikId == jsonMember(e, "id"))
                          d = &x;
                  const bool odbij = e.contains("Odbijen") && e["Odbijen"] == true;
                  // The document keeps its status and the entry goes into the answer; the
                  // remaining entries are still handled.
                  if (!d || (odbij && jsonMember(e, "RazlogOdbijanja").trimmed().isEmpty())) {
                      neuspjeli.push_back({{"BrojRacuna", utf8(jsonMember(e, "BrojRacuna"))},
                                           {"ElectronicId", utf8(jsonMember(e, "ElectronicId"))}});
                      continue;
                  }
                  // 6 stands for rejected and 5 for approved.
                  d->status = odbij ? 6 : 5;
              }
              // An empty array means that every entry was carried out.
              return s.answer(IntReply::json(QByteArray::fromStdString(neuspjeli.dump())));
          }));
    route("POST", "/api/get/*",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
              // The number 0 is passed because the lookup goes by the dravikId from the path, such
              // as drv-1001.
              const Document* d = s.ownDocument(a, 0, lastSegment(r.path));
              if (!d)
                  return s.error(404, "not found", QStringLiteral("Nema dokumenta."));
              IntJson j = s.describe(*d, d->customerOib == a.oib);
              j["document"] = d->xml.toStdString();
              // A single document, yet wrapped in an array, unlike the plain object of
              // ePoslovanje's get call.
              return s.answer(IntReply::json(QByteArray::fromStdString(IntJson::array({j}).dump())));
          }));
    route("POST", "/api/status/*",
          guarded([](State& s, const IntermediaryAccount& a, const auto& r, const IntJson&) {
              // Answers with the list form, so an unknown id gives an empty array and not a 404.
              return s.list(a, false, 0, lastSegment(r.path));
          }));
}

QString FakeEInvoiceIntermediary::host() const {
    switch (kind_) {
    case Kind::MojERacun:
        return QStringLiteral("moj-eracun.welmo.test");
    case Kind::EPoslovanje:
        return QStringLiteral("eposlovanje.welmo.test");
    case Kind::Dravik:
        // Leaves the switch for the return below, so every path through the function ends in a
        // value.
        break;
    }
    return QStringLiteral("dravik.welmo.test");
}

QString FakeEInvoiceIntermediary::root() const {
    return server.url(host()) + QStringLiteral("/");
}

void FakeEInvoiceIntermediary::addAccount(const QString& user, const QString& password, const QString& apiKey,
                                          const QString& oib) {
    // Accounts are not checked for duplicates; the lookups take the first that fits, so a later
    // one with the same credentials is not reached.
    std::lock_guard lock(st->m);
    st->accounts.push_back({user, password, apiKey, oib});
}

FakeEInvoiceIntermediary::Document FakeEInvoiceIntermediary::addIncoming(const QString& supplierOib,
                                                                         const QString& supplierName,
                                                                         const QString& customerOib,
                                                                         const QString& number,
                                                                         const QDate& issued, int status) {
    std::lock_guard lock(st->m);
    Document d;
    d.electronicId = ++st->nextId;
    d.dravikId = QStringLiteral("drv-%1").arg(d.electronicId);
    d.supplierOib = supplierOib;
    d.supplierName = supplierName;
    d.customerOib = customerOib;
    d.number = number;
    d.issued = issued;
    // Taken from the issue date with a fixed time of day, so lists look the same on every run. A
    // document sent by a client gets the current time instead.
    d.inserted = QDateTime(issued, QTime(9, 30, 15, 250));
    d.status = status;
    // Built last, because it reads the number, date and parties set above.
    d.xml = ublOf(d);
    st->documents.push_back(d);
    // The caller gets a copy, so a status changed later shows up in outbox() or the service's
    // answers but not in this value.
    return d;
}

FakeEInvoiceIntermediary::Document FakeEInvoiceIntermediary::addOutgoing(const QString& supplierOib,
                                                                         const QString& customerOib,
                                                                         const QString& number,
                                                                         const QDate& issued, int status) {
    // An entry has no direction of its own, so the same method serves both. It takes the lock,
    // which is why this one must not.
    return addIncoming(supplierOib, QStringLiteral("Pošiljatelj ") + supplierOib, customerOib, number, issued,
                       status);
}

void FakeEInvoiceIntermediary::setStatus(int electronicId, int status) {
    std::lock_guard lock(st->m);
    // An id that is not found changes nothing and gives no sign.
    for (Document& d : st->documents)
        if (d.electronicId == electronicId)
            d.status = status;
}

void FakeEInvoiceIntermediary::replaceNextReply(const FakeHttpsServer::Reply& reply) {
    std::lock_guard lock(st->m);
    // A reply still waiting to be used is overwritten, so replacements do not queue up.
    st->replacement = reply;
}

void FakeEInvoiceIntermediary::delayNextReply(int ms) {
    std::lock_guard lock(st->m);
    st->delayMs = ms;
}

FakeEInvoiceIntermediary::~FakeEInvoiceIntermediary() {
    {
        std::lock_guard lock(st->m);
        // Set before the release, so a reply whose work ends after this point is not held any
        // more. The block drops the lock first, because releaseHeldReply() takes it again.
        st->closing = true;
    }
    releaseHeldReply();
}

void FakeEInvoiceIntermediary::holdNextReply() {
    std::lock_guard lock(st->m);
    st->holdNext = true;
}

void FakeEInvoiceIntermediary::releaseHeldReply() {
    std::lock_guard lock(st->m);
    // Also withdraws a hold that no reply has met yet, so calling this too early cancels the hold.
    st->holdNext = false;
    st->held = false;
    st->heldCv.notify_all();
}

void FakeEInvoiceIntermediary::setIntegratorKey(const QString& key) {
    std::lock_guard lock(st->m);
    st->integratorKey = key;
}

void FakeEInvoiceIntermediary::publishOnAms(const QString& oib) {
    std::lock_guard lock(st->m);
    st->amsPublished << oib;
}

void FakeEInvoiceIntermediary::addBusinessUnit(const QString& oib, const QString& name, const QString& code) {
    std::lock_guard lock(st->m);
    st->businessUnits.push_back({oib, {name, code}});
}

void FakeEInvoiceIntermediary::setValidationErrors(const QStringList& errors) {
    std::lock_guard lock(st->m);
    // Replaces the earlier list, and an empty one makes valid documents pass again.
    st->validationErrors = errors;
}

std::vector<FakeEInvoiceIntermediary::Validation> FakeEInvoiceIntermediary::validations() const {
    std::lock_guard lock(st->m);
    return st->validations;
}

void FakeEInvoiceIntermediary::setF2Settings(bool outgoing, bool incoming) {
    std::lock_guard lock(st->m);
    st->f2Outgoing = outgoing;
    st->f2Incoming = incoming;
}

std::vector<FakeEInvoiceIntermediary::Document> FakeEInvoiceIntermediary::outbox(const QString& oib) const {
    std::lock_guard lock(st->m);
    std::vector<Document> r;
    // Copies the documents in the order filed, both those sent through the service and those added
    // by the test.
    for (const Document& d : st->documents)
        if (d.supplierOib == oib)
            r.push_back(d);
    return r;
}

QStringList FakeEInvoiceIntermediary::problems() const {
    std::lock_guard lock(st->m);
    return st->problems;
}

void FakeEInvoiceIntermediary::setEReportingKeyPrefix(const QString& prefix) {
    std::lock_guard lock(st->m);
    // Must match the prefix the client enciphers with; while it is empty every prijaviNaplatu call
    // is refused.
    st->eReportingPrefix = prefix;
}

void FakeEInvoiceIntermediary::failNextEReport(const QString& code, const QString& description) {
    std::lock_guard lock(st->m);
    // Hits the next complete payment report of any company. A second call before that replaces the
    // first.
    st->eReportingError = std::make_pair(code, description);
}

std::vector<FakeEInvoiceIntermediary::EReport> FakeEInvoiceIntermediary::eReports() const {
    std::lock_guard lock(st->m);
    return st->eReports;
}

} // namespace testsupport
