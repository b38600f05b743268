/*
 * Runs a fiscalisation SOAP service on loopback HTTPS inside the test process, with certificates
 * it issues itself. The constructor loads schemas, keys and certificates from the directory filled
 * once per process by FiscalTestPki::get(), then starts a listening thread. A posted request goes
 * to handle(), which has inspect() validate it and check its signature and OIB, builds the answer,
 * signs it and lets the current mode alter it. gXmlsecMutex guards the work with xmlsec and the
 * cached keys, while Impl::m guards the mode, the log of requests and the registered working
 * hours.
 */
#include "testsupport/fakes/FakeFiscalService.h"
#include "testsupport/fakes/AcceptedConnections.h"
#include "testsupport/fakes/TestPki.h"

#include <httplib.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUuid>

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

using pki::addExt;
using pki::writePem;

constexpr const char* kFiscalNs = "http://www.apis-it.hr/fin/2012/types/f73";

// libxml2 takes its strings as unsigned bytes. Only the pointer type changes here: nothing is
// copied or converted, so the text must be UTF-8 already and must live as long as the call that
// uses it.
const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// ---- test certificates ----

EVP_PKEY* newKey() {
    // The caller owns the key and releases it with EVP_PKEY_free; failure throws, so callers need
    // no null check.
    EVP_PKEY* k = EVP_RSA_gen(2048);
    if (!k)
        throw std::runtime_error("RSA key generation failed");
    return k;
}

// Appends a field to the name: position -1 means the end and set 0 a component of its own, so the
// order of the calls is the order of the fields. The length of -1 lets OpenSSL measure the text up
// to its closing zero.
void addEntry(X509_NAME* n, const char* field, const QString& value) {
    const QByteArray v = value.toUtf8();
    X509_NAME_add_entry_by_txt(n, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()),
                               -1, -1, 0);
}

// A certificate for `key` with the given subject, signed by issuerKey (self-signed when
// issuer is null).
X509* makeCert(EVP_PKEY* key, X509_NAME* subject, X509* issuer, EVP_PKEY* issuerKey, bool ca,
               const char* san = nullptr) {
    X509* c = X509_new();
    // Versions count from zero, so 2 stands for X.509 v3, the version that permits the extensions
    // added below.
    X509_set_version(c, 2);
    // Serials as long as real ones: 160 random bits with the top bit set (49 decimal digits).
    BIGNUM* serial = BN_new();
    // X509_get_serialNumber hands out the certificate's own field, so the number is written
    // straight into it and only the BIGNUM has to be freed afterwards.
    if (!serial || BN_rand(serial, 160, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(c)))
        throw std::runtime_error("certificate serial");
    BN_free(serial);
    // The start lies an hour back, so a clock slightly behind this one still finds the certificate
    // valid. The end lies 3600 * 24 * 365 = 31,536,000 seconds, or 365 days, after now.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 3600L * 24 * 365);
    X509_set_subject_name(c, subject);
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : subject);
    X509_set_pubkey(c, key);
    // CA:TRUE here and keyCertSign below are what let X509_verify_cert accept the authority as an
    // issuer when inspect() checks a chain.
    addExt(c, issuer ? issuer : c, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
    addExt(c, issuer ? issuer : c, NID_key_usage,
           ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment,nonRepudiation");
    // Only the service certificate is given one: TLS clients compare the host they connect to with
    // these entries.
    if (san)
        addExt(c, issuer ? issuer : c, NID_subject_alt_name, san);
    // Signing comes last because the signature covers everything set above. A null issuerKey falls
    // back to the certificate's own key, so issuer and issuerKey must be given together or left
    // out together, otherwise the issuer name and the signature would not belong to each other.
    X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256());
    return c;
}

// Stores the key and its certificate without the issuing authority (the null chain argument). The
// zeros leave the ciphers, the iteration counts and the key type to OpenSSL's defaults. Key and
// certificate remain the caller's to free.
void writePfx(const QString& path, const QString& password, EVP_PKEY* key, X509* cert) {
    const QByteArray pass = password.toUtf8();
    PKCS12* p12 = PKCS12_create(pass.constData(), "fiskal", key, cert, nullptr, 0, 0, 0, 0, 0);
    if (!p12)
        throw std::runtime_error("PKCS12_create");
    FILE* f = fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path.toStdString());
    i2d_PKCS12_fp(f, p12);
    fclose(f);
    PKCS12_free(p12);
}

struct Authority {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

// Filled by FiscalTestPki::get() and kept until the process ends, because makeClientPfx() goes on
// signing with it. It must be filled before that call: with both pointers still null, makeCert()
// would issue a self-signed certificate instead.
Authority gClientCa;

// Puts the OIB where certificateOib() looks for it. For 12345678903 the organization identifier is
// "VATHR-12345678903" and, when no organization is given, O ends in "HR12345678903". The caller
// frees the name.
X509_NAME* clientSubject(const QString& oib, const QString& organization = {}) {
    X509_NAME* n = X509_NAME_new();
    addEntry(n, "C", "HR");
    addEntry(n, "O", organization.isEmpty() ? "Welmo Test d.o.o. HR" + oib : organization);
    addEntry(n, "organizationIdentifier", "VATHR-" + oib);
    addEntry(n, "L", "ZAGREB");
    addEntry(n, "CN", "FISKAL 1");
    return n;
}

// ---- xmlsec ----

std::mutex gXmlsecMutex;

// The state of xmlsec belongs to the whole process, so it is set up once however many services are
// constructed. If the set-up throws, std::call_once leaves the flag unset and the next caller
// tries again.
void ensureXmlsec() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // A list of transforms that already has entries shows that xmlsec was initialised
        // elsewhere in the process, and it must not be initialised a second time.
        if (xmlSecPtrListIsValid(xmlSecTransformIdsGet()) &&
            xmlSecPtrListGetSize(xmlSecTransformIdsGet()) > 0)
            return;
        if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw std::runtime_error("xmlsec initialisation failed");
    });
}

// The search begins with n itself. So firstElement(x->children) is the first child element and
// firstElement(x->next) the element following x, with white space and comments between them
// skipped.
xmlNode* firstElement(xmlNode* n) {
    for (; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            return n;
    return nullptr;
}

// Compares the local name only, so the prefix a client chose does not matter. A null parent gives
// null, which allows nested look-ups such as the one for Zaglavlje and IdPoruke in handle(): a
// missing level ends in null and textOf() turns that into an empty string.
xmlNode* childNamed(xmlNode* parent, const char* localName) {
    for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, X(localName)))
            return n;
    return nullptr;
}

// Gives the text of the node and its descendants as a copy that stays valid after the document is
// freed; a null node gives an empty string. xmlNodeGetContent allocates its result, hence the
// xmlFree.
QString textOf(xmlNode* n) {
    if (!n)
        return {};
    xmlChar* c = xmlNodeGetContent(n);
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return s;
}

// The two request kinds that the official v1.9 schema does not declare (registration of
// business premises and accompanying documents), described by the fake's own schema after
// their published form, on the types of the official one. Requests of these kinds are
// validated against this schema, not the official one.
const char* kLegacySchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<schema xmlns="http://www.w3.org/2001/XMLSchema" targetNamespace="http://www.apis-it.hr/fin/2012/types/f73"
  xmlns:tns="http://www.apis-it.hr/fin/2012/types/f73" xmlns:ds="http://www.w3.org/2000/09/xmldsig#"
  elementFormDefault="qualified">
  <import namespace="http://www.w3.org/2000/09/xmldsig#" schemaLocation="@DSIG@"/>
  <element name="PoslovniProstorZahtjev"><complexType><sequence>
    <element name="Zaglavlje" type="tns:ZaglavljeType"/>
    <element name="PoslovniProstor" type="tns:PoslovniProstorType"/>
    <element ref="ds:Signature" minOccurs="0"/></sequence><attribute name="Id" type="string"/></complexType></element>
  <element name="PrateciDokumentiZahtjev"><complexType><sequence>
    <element name="Zaglavlje" type="tns:ZaglavljeType"/>
    <element name="PrateciDokument" type="tns:PrateciDokumentType"/>
    <element ref="ds:Signature" minOccurs="0"/></sequence><attribute name="Id" type="string"/></complexType></element>
  <complexType name="ZaglavljeType"><sequence>
    <element name="IdPoruke" type="tns:UUIDType"/><element name="DatumVrijeme" type="tns:DatumVrijemeType"/></sequence></complexType>
  <complexType name="PoslovniProstorType"><sequence>
    <element name="Oib" type="tns:OibType"/>
    <element name="OznPoslProstora" type="tns:OznPoslProstoraType"/>
    <element name="AdresniPodatak" type="tns:AdresniPodatakType"/>
    <element name="RadnoVrijeme" type="tns:String1000Type"/>
    <element name="DatumPocetkaPrimjene" type="tns:DatumType"/>
    <element name="OznakaZatvaranja" minOccurs="0"><simpleType><restriction base="string"><enumeration value="Z"/></restriction></simpleType></element>
    <element name="SpecNamj" type="tns:String1000Type"/></sequence></complexType>
  <complexType name="AdresniPodatakType"><choice>
    <element name="Adresa" type="tns:AdresaType"/><element name="OstaliTipoviPP" type="tns:String100Type"/></choice></complexType>
  <complexType name="AdresaType"><sequence>
    <element name="Ulica" type="tns:String100Type" minOccurs="0"/>
    <element name="KucniBroj" type="tns:String4BrojType" minOccurs="0"/>
    <element name="KucniBrojDodatak" type="tns:String4Type" minOccurs="0"/>
    <element name="BrojPoste" type="tns:String12BrojType" minOccurs="0"/>
    <element name="Naselje" type="tns:String35Type" minOccurs="0"/>
    <element name="Opcina" type="tns:String35Type" minOccurs="0"/></sequence></complexType>
  <complexType name="PrateciDokumentType"><sequence>
    <element name="Oib" type="tns:OibType"/>
    <element name="DatVrijeme" type="tns:DatumVrijemeType"/>
    <element name="BrPratecegDokumenta" type="tns:BrojPDType"/>
    <element name="IznosUkupno" type="tns:IznosType"/>
    <element name="ZastKodPD"><simpleType><restriction base="string"><pattern value="[a-f0-9]{32}"/></restriction></simpleType></element>
    <element name="NakDost" type="boolean"/></sequence></complexType>
  <complexType name="BrojPDType"><sequence>
    <element name="BrOznPD"><simpleType><restriction base="string"><minLength value="1"/><maxLength value="20"/><pattern value="\d*"/></restriction></simpleType></element>
    <element name="OznPosPr" type="tns:OznPoslProstoraType"/>
    <element name="OznNapUr"><simpleType><restriction base="string"><minLength value="1"/><maxLength value="20"/><pattern value="\d*"/></restriction></simpleType></element>
  </sequence></complexType>
  <simpleType name="OznPoslProstoraType"><restriction base="string"><pattern value="[0-9a-zA-Z]{1,20}"/></restriction></simpleType>
  <simpleType name="IznosType"><restriction base="string"><pattern value="([+-]?)[0-9]{1,15}\.[0-9]{2}"/></restriction></simpleType>
  <simpleType name="OibType"><restriction base="string"><length value="11"/><pattern value="\d*"/></restriction></simpleType>
  <simpleType name="DatumVrijemeType"><restriction base="string"><pattern value="[0-9]{2}.[0-9]{2}.[1-2][0-9]{3}T[0-9]{2}:[0-9]{2}:[0-9]{2}"/></restriction></simpleType>
  <simpleType name="DatumType"><restriction base="string"><pattern value="[0-9]{2}.[0-9]{2}.[1-2][0-9]{3}"/></restriction></simpleType>
  <simpleType name="UUIDType"><restriction base="string"><pattern value="[a-f0-9]{8}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{4}-[a-f0-9]{12}"/></restriction></simpleType>
  <simpleType name="String4Type"><restriction base="string"><minLength value="1"/><maxLength value="4"/></restriction></simpleType>
  <simpleType name="String35Type"><restriction base="string"><minLength value="1"/><maxLength value="35"/></restriction></simpleType>
  <simpleType name="String100Type"><restriction base="string"><minLength value="1"/><maxLength value="100"/></restriction></simpleType>
  <simpleType name="String1000Type"><restriction base="string"><minLength value="1"/><maxLength value="1000"/></restriction></simpleType>
  <simpleType name="String4BrojType"><restriction base="string"><minLength value="1"/><maxLength value="4"/><pattern value="\d*"/></restriction></simpleType>
  <simpleType name="String12BrojType"><restriction base="string"><minLength value="1"/><maxLength value="12"/><pattern value="\d*"/></restriction></simpleType>
</schema>
)";

namespace xc = XERCES_CPP_NAMESPACE;

// Xerces keeps its text in UTF-16 units, which QString can take over without conversion. A null
// pointer gives an empty string.
QString fromXerces(const XMLCh* s) {
    return s ? QString::fromUtf16(reinterpret_cast<const char16_t*>(s)) : QString();
}

// Notes errors instead of throwing, so the parser can go on after a validity error and report
// several in one pass. Each takes a line of the form "line:column: message", for instance "3:17:
// ...". SchemaValidator takes an empty text to mean valid, so dropping warnings means that a
// warning never makes a document invalid.
class CollectingErrors : public xc::ErrorHandler {
public:
    QString errors;
    void warning(const xc::SAXParseException&) override {}
    void error(const xc::SAXParseException& e) override { add(e); }
    void fatalError(const xc::SAXParseException& e) override { add(e); }
    void resetErrors() override { errors.clear(); }

private:
    void add(const xc::SAXParseException& e) {
        errors += QString::number(e.getLineNumber()) + ":" + QString::number(e.getColumnNumber()) + ": " +
                  fromXerces(e.getMessage()) + "\n";
    }
};

// Validates documents against one schema with Xerces-C, as the service does. Its
// xs:integer has no bound, as the type says; libxml2's validator refuses integers longer
// than 24 digits, such as the serial numbers of real certificates in X509SerialNumber.
// Nothing is loaded from the network or from the documents' schema hints. The document is
// scanned and validated without being built in memory, since only its errors are wanted.
class SchemaValidator {
public:
    explicit SchemaValidator(const QString& xsd) {
        // Xerces counts these calls, and the destructor makes the matching Terminate. Several
        // validators can therefore live side by side, as the two of each service do.
        xc::XMLPlatformUtils::Initialize();
        reader_.reset(xc::XMLReaderFactory::createXMLReader());
        reader_->setErrorHandler(&errors_);
        reader_->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
        reader_->setFeature(xc::XMLUni::fgXercesSchema, true);
        // Validation is switched on and dynamic validation off, so a document is validated even if
        // it names no grammar itself. Otherwise such a document would pass without a check.
        reader_->setFeature(xc::XMLUni::fgSAX2CoreValidation, true);
        reader_->setFeature(xc::XMLUni::fgXercesDynamic, false);
        reader_->setFeature(xc::XMLUni::fgXercesSchemaFullChecking, true);
        reader_->setFeature(xc::XMLUni::fgXercesHandleMultipleImports, true);
        reader_->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
        const QByteArray path = xsd.toLocal8Bit();
        // The last argument keeps the grammar in the reader's cache, where the later parses find
        // it. Both tests are needed: mistakes within a schema are reported through errors_, and a
        // grammar that loaded with errors must not be used to judge requests.
        if (!reader_->loadGrammar(path.constData(), xc::Grammar::SchemaGrammarType, true) ||
            !errors_.errors.isEmpty())
            throw std::runtime_error("cannot load schema " + path.toStdString() + ": " +
                                     errors_.errors.toStdString());
        // From here on a parse takes the cached grammar and does not go looking for another one,
        // so the schema is read from disk once and not for each request.
        reader_->setFeature(xc::XMLUni::fgXercesUseCachedGrammarInParse, true);
        reader_->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    }
    ~SchemaValidator() {
        // The reader must go before Terminate, which takes down the Xerces platform the reader
        // depends on. Left to the member's own destructor, it would be released after Terminate.
        reader_.reset();
        xc::XMLPlatformUtils::Terminate();
    }
    SchemaValidator(const SchemaValidator&) = delete;
    SchemaValidator& operator=(const SchemaValidator&) = delete;

    // The errors of one document; empty when it is valid.
    QString validate(const QByteArray& xml) {
        // The reader and the error list are shared by all requests and the server may handle
        // several at once; without the lock the errors of one request could end up in the result
        // of another.
        std::lock_guard lock(m_);
        errors_.resetErrors();
        // The source reads directly from xml, and false leaves the buffer with the caller, so xml
        // must stay unchanged until parse() has returned.
        xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.constData()),
                                     static_cast<XMLSize_t>(xml.size()), "request", false);
        try {
            reader_->parse(source);
        } catch (const xc::XMLException& e) {
            // A thrown exception has to leave some text behind, since an empty result means that
            // the document is valid. The catch-all below adds a fixed text for the same reason.
            errors_.errors += fromXerces(e.getMessage());
        } catch (...) {
            errors_.errors += QStringLiteral("validation failed");
        }
        return errors_.errors;
    }

private:
    std::mutex m_;
    CollectingErrors errors_;
    std::unique_ptr<xc::SAX2XMLReader> reader_;
};

// The schema hints of a message (xsi:schemaLocation) play no part in its validation.
void dropSchemaHints(xmlNode* n) {
    // Visits n, its following siblings and, by recursion, everything beneath them. standalone()
    // calls it on the root of the copy, so the request whose signature is checked later keeps its
    // attributes and its digest.
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        for (const char* hint : {"schemaLocation", "noNamespaceSchemaLocation"})
            if (xmlAttr* a = xmlHasNsProp(n, X(hint), X("http://www.w3.org/2001/XMLSchema-instance")))
                xmlRemoveProp(a);
        dropSchemaHints(n->children);
    }
}

// The element as a document of its own, with the namespaces it uses declared on it and
// without schema hints.
QByteArray standalone(xmlNode* element) {
    xmlDoc* d = xmlNewDoc(X("1.0"));
    // A deep copy (the final 1), so the request itself stays as it arrived. The lines and columns
    // in Received::schemaErrors therefore count within the text produced here, not within the body
    // the client sent.
    xmlNode* copy = xmlDocCopyNode(element, d, 1);
    xmlDocSetRootElement(d, copy);
    // Prefixes are often declared on the SOAP envelope, outside the copied part. They have to be
    // declared on the copy, or its text could not be parsed on its own.
    xmlReconciliateNs(d, copy);
    dropSchemaHints(copy);
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(d, &mem, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    xmlFreeDoc(d);
    return out;
}

// The OIB a certificate was issued for: the last 11 digits of the organization identifier
// ("VATHR-" + OIB), else of the organization ("... HR" + OIB).
QString certificateOib(X509* cert) {
    X509_NAME* name = X509_get_subject_name(cert);
    static const QRegularExpression tail(QStringLiteral("(\\d{11})$"));
    // The organization identifier is tried first. A field that is absent or does not end in 11
    // digits leads on to the next one: "VATHR-69435151530" gives "69435151530", while a subject
    // with neither form gives an empty string.
    for (int nid : {NID_organizationIdentifier, NID_organizationName}) {
        const int i = X509_NAME_get_index_by_NID(name, nid, -1);
        if (i < 0)
            continue;
        unsigned char* utf8 = nullptr;
        // The function allocates the UTF-8 text and returns a negative length on failure. In that
        // case utf8 stays null, which OPENSSL_free accepts.
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, i)));
        const QString value =
            len > 0 ? QString::fromUtf8(reinterpret_cast<const char*>(utf8), len) : QString();
        OPENSSL_free(utf8);
        const QRegularExpressionMatch m = tail.match(value);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

} // namespace

// ---- FiscalTestPki ----

const FiscalTestPki& FiscalTestPki::get() {
    // Declared before pki because the paths in pki point into this directory. It is removed when
    // the process ends, so files written here last as long as the tests run.
    static QTemporaryDir tmp;
    static FiscalTestPki pki = [] {
        FiscalTestPki p;
        p.dir = tmp.path();
        // Service side.
        EVP_PKEY* caKey = newKey();
        X509_NAME* caName = X509_NAME_new();
        addEntry(caName, "C", "HR");
        addEntry(caName, "O", "Welmo Test Service CA");
        addEntry(caName, "CN", "Welmo Test Service Root");
        // No issuer is given, so this is a self-signed root. It issues the service's certificate
        // only and has nothing to do with the authority for clients set up below.
        X509* ca = makeCert(caKey, caName, nullptr, nullptr, true);
        X509_NAME_free(caName);
        EVP_PKEY* svcKey = newKey();
        X509_NAME* svcName = X509_NAME_new();
        addEntry(svcName, "C", "HR");
        addEntry(svcName, "O", "Welmo Test Fiskalizacija");
        addEntry(svcName, "CN", "localhost");
        X509* svc = makeCert(svcKey, svcName, ca, caKey, false, "DNS:localhost,IP:127.0.0.1");
        X509_NAME_free(svcName);
        p.serviceCaPem = p.dir + "/service-ca.pem";
        p.serviceCertPem = p.dir + "/service.pem";
        p.serviceKeyPem = p.dir + "/service-key.pem";
        writePem(p.serviceCaPem, ca, nullptr);
        writePem(p.serviceCertPem, svc, nullptr);
        writePem(p.serviceKeyPem, nullptr, svcKey);
        // Client side.
        gClientCa.key = newKey();
        X509_NAME* ccName = X509_NAME_new();
        addEntry(ccName, "C", "HR");
        addEntry(ccName, "O", "Welmo Test Client CA");
        addEntry(ccName, "OU", "DEMO");
        addEntry(ccName, "CN", "Welmo Test Client Root");
        // Held in the global and left out of the clean-up below, since makeClientPfx() needs the
        // authority for every further client certificate.
        gClientCa.cert = makeCert(gClientCa.key, ccName, nullptr, nullptr, true);
        X509_NAME_free(ccName);
        p.clientCaPem = p.dir + "/client-ca.pem";
        writePem(p.clientCaPem, gClientCa.cert, nullptr);
        p.clientOib = QStringLiteral("69435151530");
        p.clientPassword = QStringLiteral("Fiskal-test-1");
        p.clientPfx = p.dir + "/client.pfx";
        EVP_PKEY* clientKey = newKey();
        X509_NAME* subject = clientSubject(p.clientOib);
        X509* client = makeCert(clientKey, subject, gClientCa.cert, gClientCa.key, false);
        X509_NAME_free(subject);
        writePfx(p.clientPfx, p.clientPassword, clientKey, client);
        p.clientCertPem = p.dir + "/client.pem";
        writePem(p.clientCertPem, client, nullptr);
        p.clientKeyPem = p.dir + "/client-key.pem";
        writePem(p.clientKeyPem, nullptr, clientKey);
        p.testOwnerOib = QStringLiteral("12345678903");
        p.testOwnerPfx = p.dir + "/test-owner.pfx";
        // Called on p and not through get(), whose static object is still being initialised at
        // this point. It also has to follow the creation of gClientCa, with which it signs.
        p.makeClientPfx(p.testOwnerPfx, p.testOwnerOib, p.clientPassword);
        // Only the objects in memory are released; the tests and the service work from the files
        // written above. The authority for clients is kept.
        X509_free(client);
        EVP_PKEY_free(clientKey);
        X509_free(svc);
        EVP_PKEY_free(svcKey);
        X509_free(ca);
        EVP_PKEY_free(caKey);
        return p;
    }();
    return pki;
}

// Makes a new key and certificate on each call, issued by the client authority, so a request
// signed with them passes the chain check in inspect(). The OIB ends up in the subject, and the
// service compares it with the OIB in the request. Nothing but the file remains afterwards.
void FiscalTestPki::makeClientPfx(const QString& path, const QString& oib, const QString& password,
                                  const QString& organization) const {
    EVP_PKEY* key = newKey();
    X509_NAME* subject = clientSubject(oib, organization);
    X509* cert = makeCert(key, subject, gClientCa.cert, gClientCa.key, false);
    X509_NAME_free(subject);
    writePfx(path, password, key, cert);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Uses the same subject as the regular client, clientOib included, but signs the certificate with
// its own key. A request signed with it can be correct in itself and still be refused, because the
// certificate does not lead to the client authority. The constructor also takes the key for the
// StrangerSigned answers from such a file.
void FiscalTestPki::makeStrangerPfx(const QString& path, const QString& password) const {
    EVP_PKEY* key = newKey();
    X509_NAME* subject = clientSubject(clientOib);
    X509* cert = makeCert(key, subject, nullptr, nullptr, false);
    X509_NAME_free(subject);
    writePfx(path, password, key, cert);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// The environment variable takes precedence. Without it the root is found from the place of this
// source file, two levels up: /src/testsupport/fakes/../.. becomes /src, and the result is
// /src/xsd/fiskalizacija-v1.9/schema.
QString FakeFiscalService::schemaDir() {
    QString root = qEnvironmentVariable("WELMO_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../..";
    return QDir::cleanPath(root + "/xsd/fiskalizacija-v1.9/schema");
}

// ---- the service ----

struct FakeFiscalService::Impl {
    // Held by reference, so the FiscalTestPki has to outlive the service. The object returned by
    // get() does, being static.
    const FiscalTestPki& pki;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    AcceptedConnections connections;
    std::unique_ptr<SchemaValidator> official;
    std::unique_ptr<SchemaValidator> legacy; // the fake's own schema of the two older kinds
    // Guards mode, delayMs, lateCuts, foreignReference, received and radnaVremena, which the tests
    // and the server's threads share. It is never held together with gXmlsecMutex, so the two need
    // no locking order.
    mutable std::mutex m;
    Mode mode = Mode::Normal;
    int delayMs = 0;
    unsigned lateCuts = 0; // answerLateNow() calls: a late answer waiting when one comes goes
    std::condition_variable lateCv;
    QByteArray foreignReference;
    std::vector<Received> received;
    // Registered working hours: the RadnoVrijeme element as sent (or as registered outside the
    // program), by OIB and premises mark.
    std::map<QString, QByteArray> radnaVremena;
    // The private key followed by its certificate, both in PEM. sign() loads a fresh key from it
    // for each StrangerSigned answer.
    QByteArray strangerKeyPem;
    xmlSecKeysMngrPtr trusted = nullptr; // reads the certificates of request signatures
    X509_STORE* clientStore = nullptr;   // the client authority alone
    xmlSecKeyPtr serviceKey = nullptr;   // signs the answers
    // The keys of the certificates requests carried, by the certificate's bytes: a client
    // signs its requests with one certificate, and reading a certificate costs more than
    // checking a signature with it. Guarded by gXmlsecMutex.
    struct CarriedKey {
        QByteArray der;
        xmlSecKeyPtr key = nullptr;
        X509* cert = nullptr; // the key's own
    };
    // The entries have no destructor that frees anything: a key is destroyed by hand when it is
    // pushed out of the list or when the service ends. A pointer to an entry is good only until
    // the next insertion, so it must not be used after gXmlsecMutex is released.
    std::vector<CarriedKey> carriedKeys;
    static constexpr std::size_t kCarriedKeys = 16;

    explicit Impl(const FiscalTestPki& p) : pki(p) {}

    // The key of the one certificate the signature carries (in its KeyInfo's one X509Data,
    // beside at most its issuer and serial); null when the KeyInfo has another shape or the
    // certificate cannot be read, and the keys manager then reads the KeyInfo as it stands.
    const CarriedKey* carriedKey(xmlNode* sig) {
        xmlNode* keyInfo = nullptr;
        for (xmlNode* n = sig->children; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, X("KeyInfo")))
                keyInfo = n;
        xmlNode* x509Data = keyInfo ? firstElement(keyInfo->children) : nullptr;
        // The KeyInfo must hold the X509Data and no other element. Anything beside it could name a
        // different key, and choosing between them is left to xmlsec.
        if (!x509Data || !xmlStrEqual(x509Data->name, X("X509Data")) || firstElement(x509Data->next))
            return nullptr;
        xmlNode* certificate = nullptr;
        for (xmlNode* n = firstElement(x509Data->children); n; n = firstElement(n->next)) {
            // A second X509Certificate fails this test because certificate is already set, and it
            // is no X509IssuerSerial either, so the function returns null. With two certificates
            // it would not be clear which one signed.
            if (xmlStrEqual(n->name, X("X509Certificate")) && !certificate)
                certificate = n;
            else if (!xmlStrEqual(n->name, X("X509IssuerSerial")))
                return nullptr;
        }
        if (!certificate)
            return nullptr;
        // Certificates are usually broken into lines in XML; fromBase64 skips characters outside
        // its alphabet, so the same certificate gives the same bytes however it was wrapped.
        const QByteArray der = QByteArray::fromBase64(textOf(certificate).toLatin1());
        for (const CarriedKey& k : carriedKeys)
            if (k.der == der)
                return &k;
        xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(
            reinterpret_cast<const xmlSecByte*>(der.constData()), static_cast<xmlSecSize>(der.size()),
            xmlSecKeyDataFormatCertDer, nullptr, nullptr, nullptr);
        xmlSecKeyDataPtr x509 = key ? xmlSecKeyGetData(key, xmlSecOpenSSLKeyDataX509Id) : nullptr;
        // The certificate belongs to the key data and lives exactly as long as the key. It must
        // not be freed on its own, and the entry stores both so that neither outlives the other.
        X509* cert = x509 && xmlSecOpenSSLKeyDataX509GetCertsSize(x509) == 1
                         ? xmlSecOpenSSLKeyDataX509GetCert(x509, 0)
                         : nullptr;
        if (!cert) {
            if (key)
                xmlSecKeyDestroy(key);
            return nullptr;
        }
        // With 16 keys kept, a seventeenth certificate pushes out the one read first. This cannot
        // hit a key in use, because keys are lent only while gXmlsecMutex is held and the current
        // request has not received its own yet.
        if (carriedKeys.size() >= kCarriedKeys) {
            xmlSecKeyDestroy(carriedKeys.front().key);
            carriedKeys.erase(carriedKeys.begin());
        }
        carriedKeys.push_back({der, key, cert});
        return &carriedKeys.back();
    }

    // Validates the request element and checks its signature.
    void inspect(xmlDoc* doc, xmlNode* request, Received& r) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(request->name));
        r.element = name;
        SchemaValidator& schema = name == QLatin1String("PoslovniProstorZahtjev") ||
                                          name == QLatin1String("PrateciDokumentiZahtjev")
                                      ? *legacy
                                      : *official;
        // A copy of the element is validated, so an envelope around it cannot cause schema errors.
        // The step comes before gXmlsecMutex is taken; the validator has its own lock.
        r.schemaErrors = schema.validate(standalone(request));
        r.schemaValid = r.schemaErrors.isEmpty();
        // An echo is unsigned and carries no OIB, and handle() answers it without looking at the
        // results of the checks.
        if (name == QLatin1String("EchoRequest"))
            return;
        xmlAttr* idAttr = xmlHasProp(request, X("Id"));
        xmlNode* sig = xmlSecFindNode(request, xmlSecNodeSignature, xmlSecDSigNs);
        if (!idAttr || !sig)
            return;
        xmlChar* id = xmlNodeListGetString(doc, idAttr->children, 1);
        const QByteArray expected = "#" + QByteArray(reinterpret_cast<const char*>(id));
        // Without a DTD libxml2 does not know that Id is an identifier. Unless it is registered,
        // the signature's reference "#..." finds no element and verification fails even for a
        // correct signature.
        xmlAddID(nullptr, doc, id, idAttr);
        xmlFree(id);
        std::lock_guard lock(gXmlsecMutex);
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(trusted);
        // The signature is checked with the certificate it carries; that certificate must
        // come from the client authority.
        ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        // A kept key is lent to the context, which must not destroy it.
        const CarriedKey* carried = carriedKey(sig);
        xmlSecKeyPtr lent = carried ? carried->key : nullptr;
        // With a key set beforehand xmlsec does not read the KeyInfo; with null it obtains the key
        // from the KeyInfo through the keys manager.
        ctx->signKey = lent;
        // A return of 0 only says that the check could be carried out. Whether the signature
        // matches is told by the status, so both have to be tested.
        if (xmlSecDSigCtxVerify(ctx, sig) == 0 && ctx->status == xmlSecDSigStatusSucceeded && ctx->signKey) {
            // A lent key comes with its certificate from the list; otherwise the certificate is
            // taken from the key xmlsec has just read. In both cases the key owns it, so it is
            // valid only until the context or the entry is destroyed.
            X509* cert = lent && ctx->signKey == lent ? carried->cert
                                                      : xmlSecOpenSSLKeyDataX509GetKeyCert(xmlSecKeyGetData(
                                                            ctx->signKey, xmlSecOpenSSLKeyDataX509Id));
            X509_STORE_CTX* vc = X509_STORE_CTX_new();
            // Makes up for the verification switched off above. clientStore holds the client
            // authority alone, so a self-signed certificate fails here even when its subject is
            // that of a real client.
            const bool chained =
                cert && X509_STORE_CTX_init(vc, clientStore, cert, nullptr) == 1 && X509_verify_cert(vc) == 1;
            X509_STORE_CTX_free(vc);
            // A correct signature may cover some other element of the message. It counts only if
            // one of its references is "#" plus the request's own Id: with Id "R5", a reference to
            // "#X5" alone leaves signatureValid unset.
            for (xmlSecSize i = 0; chained && i < xmlSecPtrListGetSize(&ctx->signedInfoReferences); ++i) {
                auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(
                    xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
                if (ref && ref->uri && expected == reinterpret_cast<const char*>(ref->uri))
                    r.signatureValid = true;
            }
            if (r.signatureValid) {
                // The OIB of the document (the element after the header) against the OIB the
                // signing certificate was issued for.
                xmlNode* document = firstElement(firstElement(request->children)->next);
                // The working-hours fetch carries its OIB right after the header.
                r.requestOib = xmlStrEqual(document->name, X("Oib"))
                                   ? textOf(document).trimmed()
                                   : textOf(childNamed(document, "Oib")).trimmed();
                // Both OIBs are filled in only after the signature has been accepted. handle()
                // compares them after its test of signatureValid, so a request with a failed
                // signature is answered s004 and not s005.
                r.certificateOib = certificateOib(cert);
            }
        }
        // Destroying the context destroys its signKey as well. A lent key is taken back first,
        // since the list still refers to it; a key that xmlsec read itself stays and is freed with
        // the context.
        if (lent && ctx->signKey == lent)
            ctx->signKey = nullptr;
        xmlSecDSigCtxDestroy(ctx);
    }

    // Signs the answer element (the body's first element) with a Signature as its last child
    // whose one Reference is "#" + id (of the answer or of another element).
    QByteArray sign(const QByteArray& xml, const QByteArray& id, bool stranger) {
        std::lock_guard lock(gXmlsecMutex);
        xmlDoc* doc =
            xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        // Relies on the shape handle() gives its answers: Body is the envelope's first element and
        // the answer is the first element within it.
        xmlNode* body = firstElement(xmlDocGetRootElement(doc)->children);
        xmlNode* answer = firstElement(body->children);
        std::function<void(xmlNode*)> registerIds = [&](xmlNode* n) {
            for (; n; n = n->next) {
                if (n->type != XML_ELEMENT_NODE)
                    continue;
                if (xmlAttr* a = xmlHasProp(n, X("Id"))) {
                    xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
                    xmlAddID(nullptr, doc, v, a);
                    xmlFree(v);
                }
                registerIds(n->children);
            }
        };
        // Registers each Id in and below the answer, not just the answer's own, because in
        // SignatureElsewhere mode the reference points to the Dodatak element inside it.
        registerIds(answer);
        xmlNode* s =
            xmlSecTmplSignatureCreate(doc, xmlSecTransformExclC14NId, xmlSecTransformRsaSha256Id, nullptr);
        // The template has to be in its final place before signing: the enveloped transform leaves
        // out the very Signature it belongs to, and the digest is taken over the document as it
        // then stands.
        xmlAddChild(answer, s);
        const QByteArray uri = "#" + id;
        xmlNode* ref =
            xmlSecTmplSignatureAddReference(s, xmlSecTransformSha256Id, nullptr, X(uri.constData()), nullptr);
        // The order of the two transforms counts: first the Signature is removed, then the rest is
        // brought into canonical form. Without the first, the digest would cover the element into
        // which its own value is written.
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformExclC14NId);
        // Only an empty place for the certificate is made here; signing fills it from the
        // certificate attached to the key. That is why both the service key and the stranger's key
        // are loaded with their certificates.
        xmlNode* x509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(s, nullptr));
        xmlSecTmplX509DataAddCertificate(x509);
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
        if (stranger) {
            const QByteArray pem = strangerKeyPem;
            // This key is loaded anew for each call and belongs to the context, which frees it
            // below; only the lent serviceKey has to be taken back.
            ctx->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pem.constData()),
                                                        static_cast<xmlSecSize>(pem.size()),
                                                        xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr);
            xmlSecCryptoAppKeyCertLoadMemory(ctx->signKey,
                                             reinterpret_cast<const xmlSecByte*>(pem.constData()),
                                             static_cast<xmlSecSize>(pem.size()), xmlSecKeyDataFormatPem);
        } else {
            // Lent for this signature only; the context must not destroy it.
            ctx->signKey = serviceKey;
        }
        xmlSecDSigCtxSign(ctx, s);
        if (!stranger)
            ctx->signKey = nullptr;
        xmlSecDSigCtxDestroy(ctx);
        xmlChar* mem = nullptr;
        int size = 0;
        // Written without indentation: white space added after signing would change the signed
        // content and break the digest. The UTF-8 declaration produced here is also the text that
        // reencoded() searches for.
        xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
        QByteArray out(reinterpret_cast<const char*>(mem), size);
        xmlFree(mem);
        xmlFreeDoc(doc);
        return out;
    }

    // The signed answer in the encoding of the mode: the same characters, so the same signature.
    static QByteArray reencoded(const QByteArray& answer, Mode m) {
        // Has to match the start of the answer byte for byte, otherwise the replacements below
        // find nothing and the declaration keeps naming UTF-8.
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        switch (m) {
        case Mode::Utf8WithBom:
            return "\xEF\xBB\xBF" + answer;
        case Mode::Latin2:
        case Mode::Latin2WithLetters: {
            // Only the declaration is exchanged, since ASCII characters have the same bytes in
            // UTF-8 and ISO-8859-2. The comment with the letter stands before the root element,
            // outside the signed part, so the signature still holds.
            QByteArray out = answer;
            // The letter is a capital S with caron, 0xA9 in ISO-8859-2.
            out.replace(declaration, "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>" +
                                         QByteArray(m == Mode::Latin2WithLetters
                                                        ? "\n<!-- Porezna uprava, ispostava \xA9ibenik -->"
                                                        : ""));
            return out;
        }
        case Mode::Utf16WithBom:
        case Mode::Utf16WithoutBom: {
            QString text = QString::fromUtf8(answer);
            // The declaration loses its encoding, because one that names UTF-8 would contradict
            // the UTF-16 bytes. In the mode without a byte order mark a reader has to recognise
            // the encoding from the first bytes, 3C 00 for "<".
            text.replace(QString::fromLatin1(declaration), QStringLiteral("<?xml version=\"1.0\"?>"));
            QStringEncoder toUtf16(QStringConverter::Utf16LE, m == Mode::Utf16WithBom
                                                                  ? QStringConverter::Flag::WriteBom
                                                                  : QStringConverter::Flag::Default);
            return toUtf16(text);
        }
        default:
            return answer;
        }
    }

    // Takes a request through parsing, inspect(), answer and signature, logs it and then applies
    // the modes that affect delivery. It returns the body to send, or an empty string when it has
    // set a content provider on res. The server may run it on several threads at once, so it works
    // on local copies and takes this->m only for short stretches.
    std::string handle(const std::string& bodyText, httplib::Response& res) {
        Mode m;
        int delay;
        QByteArray foreign;
        {
            // One snapshot serves the whole request. A setMode() call in the meantime affects the
            // next request and cannot give this one an answer built half in one mode and half in
            // another.
            std::lock_guard lock(this->m);
            m = mode;
            delay = delayMs;
            foreign = foreignReference;
        }
        QElapsedTimer handling;
        handling.start();
        Received r;
        r.body = QByteArray::fromStdString(bodyText);
        // No encoding is given, so libxml2 determines it from the byte order mark or the
        // declaration of the request. Malformed XML gives a null document, which ends in the
        // branch for a missing request below.
        xmlDoc* doc = xmlReadMemory(bodyText.data(), static_cast<int>(bodyText.size()), nullptr, nullptr,
                                    XML_PARSE_NONET);
        xmlNode* request = nullptr;
        if (doc) {
            xmlNode* env = xmlDocGetRootElement(doc);
            xmlNode* body = env ? childNamed(env, "Body") : nullptr;
            request = body ? firstElement(body->children) : nullptr;
        }
        // Whatever has no element in a SOAP Body is still logged with its bytes, so a test can see
        // what was sent. It is answered with status 500 and plain text.
        if (!request) {
            if (doc)
                xmlFreeDoc(doc);
            std::lock_guard lock(this->m);
            received.push_back(r);
            res.status = 500;
            return "not a SOAP request";
        }
        inspect(doc, request, r);
        // The answer repeats this identifier so that the client can match it to its request. This
        // and the fields read below have to be copied out before xmlFreeDoc.
        QString idPoruke = textOf(childNamed(childNamed(request, "Zaglavlje"), "IdPoruke"));
        // Working hours: the premises of the request and, for a registration, its hours.
        QString rvKljuc, rvOibOper;
        QByteArray rvPrijava;
        if (r.element == QLatin1String("DohvatiRadnoVrijemeZahtjev")) {
            // The key joins OIB and premises mark, for example "12345678903/P1". Both parts are
            // trimmed in the same way by the registration branch and by registerWorkingHours();
            // otherwise registered hours would not be found again.
            rvKljuc = textOf(childNamed(request, "Oib")).trimmed() + "/" +
                      textOf(childNamed(request, "OznPosPr")).trimmed();
            rvOibOper = textOf(childNamed(request, "OibOper")).trimmed();
        } else if (r.element == QLatin1String("PrijaviRadnoVrijemeZahtjev")) {
            xmlNode* pp = childNamed(request, "PoslovniProstor");
            rvKljuc =
                textOf(childNamed(pp, "Oib")).trimmed() + "/" + textOf(childNamed(pp, "OznPosPr")).trimmed();
            if (xmlNode* rv = childNamed(pp, "RadnoVrijeme")) {
                xmlBuffer* buf = xmlBufferCreate();
                xmlNodeDump(buf, doc, rv, 0, 0);
                rvPrijava =
                    QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
                xmlBufferFree(buf);
            }
        }
        xmlFreeDoc(doc);

        QByteArray answer;
        // The echo answer is neither signed nor re-encoded, so the modes that change signature or
        // encoding have no effect on it. Late, Garbage, Oversized and Drop are applied further
        // down and do affect it.
        if (r.element == QLatin1String("EchoRequest")) {
            answer = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"") +
                     "http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><tns:EchoResponse xmlns:tns=\"" +
                     kFiscalNs + "\">echo test</tns:EchoResponse></soap:Body></soap:Envelope>";
        } else {
            QString element = r.element;
            // The answer element takes its name from the request: RacunZahtjev becomes
            // RacunOdgovor.
            element.replace(QLatin1String("Zahtjev"), QLatin1String("Odgovor"));
            const bool carriesJir = element == QLatin1String("RacunOdgovor") ||
                                    element == QLatin1String("PrateciDokumentiOdgovor");
            QString error;
            // The first failing check decides and just one error is reported. A request with both
            // a schema error and a bad signature gets s001; one that is valid and well signed, but
            // with another company's OIB, gets s005. The error forced by the mode comes last, so
            // it does not hide a real one.
            if (!r.schemaValid)
                error = "<tns:Greska><tns:SifraGreske>s001</tns:SifraGreske><tns:PorukaGreske>Poruka nije u "
                        "skladu s XML shemom</tns:PorukaGreske></tns:Greska>";
            else if (!r.signatureValid)
                error = "<tns:Greska><tns:SifraGreske>s004</tns:SifraGreske><tns:PorukaGreske>Neispravan "
                        "digitalni potpis</tns:PorukaGreske></tns:Greska>";
            else if (r.requestOib != r.certificateOib)
                error = "<tns:Greska><tns:SifraGreske>s005</tns:SifraGreske><tns:PorukaGreske>OIB iz poruke "
                        "zahtjeva nije jednak OIB-u iz certifikata</tns:PorukaGreske></tns:Greska>";
            else if (m == Mode::ServiceError || m == Mode::ServiceErrorWithJir)
                error = "<tns:Greska><tns:SifraGreske>s005</tns:SifraGreske><tns:PorukaGreske>OIB iz poruke "
                        "zahtjeva nije jednak OIB-u iz certifikata</tns:PorukaGreske></tns:Greska>";
            // Normally an error rules out a JIR; ServiceErrorWithJir puts both into one answer.
            // For kinds that carry no JIR the value is false in every mode.
            const bool giveJir = carriesJir && (error.isEmpty() || m == Mode::ServiceErrorWithJir);
            if (giveJir)
                r.jir = QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (m == Mode::WrongMessageId)
                idPoruke = QUuid::createUuid().toString(QUuid::WithoutBraces);
            // The letter in front is needed because an XML identifier must not begin with a digit.
            // The number is the current time in milliseconds.
            const QByteArray id = "G" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
            QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soap:Envelope "
                          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Body><tns:" +
                          element + " xmlns:tns=\"" + kFiscalNs + "\" Id=\"" + QString::fromLatin1(id) +
                          "\">"
                          "<tns:Zaglavlje><tns:IdPoruke>" +
                          idPoruke + "</tns:IdPoruke><tns:DatumVrijeme>" +
                          QDateTime::currentDateTime().toString("dd.MM.yyyy'T'HH:mm:ss") +
                          "</tns:DatumVrijeme></tns:Zaglavlje>";
            if (giveJir)
                xml += "<tns:Jir>" + r.jir + "</tns:Jir>";
            // Hours are kept only if the request passed every check, and a new registration for
            // the same premises replaces the previous one.
            if (element == QLatin1String("PrijaviRadnoVrijemeOdgovor") && error.isEmpty()) {
                {
                    std::lock_guard lock(this->m);
                    radnaVremena[rvKljuc] = rvPrijava;
                }
                xml += "<tns:PorukaOdgovora><tns:SifraPoruke>p001</tns:SifraPoruke><tns:Poruka>Radno vrijeme "
                       "je prijavljeno.</tns:Poruka></tns:PorukaOdgovora>";
            }
            if (element == QLatin1String("NapojnicaOdgovor") && error.isEmpty())
                xml += "<tns:PorukaOdgovora><tns:SifraPoruke>p002</tns:SifraPoruke><tns:Poruka>Napojnica je "
                       "zaprimljena.</tns:Poruka></tns:PorukaOdgovora>";
            if (element == QLatin1String("DohvatiRadnoVrijemeOdgovor")) {
                // The hours registered last for the premises, as they were sent (their
                // tns prefix is the request's own, bound again on the answer element).
                QByteArray rv;
                {
                    std::lock_guard lock(this->m);
                    auto it = radnaVremena.find(rvKljuc);
                    if (it != radnaVremena.end())
                        rv = it->second;
                }
                // The key is split again at its first slash: section 0 is the OIB, and everything
                // from section 1 on is the premises mark. Premises without registered hours get an
                // empty RadnoVrijeme.
                xml += "<tns:PoslovniProstor><tns:Oib>" + rvKljuc.section('/', 0, 0) +
                       "</tns:Oib><tns:OznPosPr>" + rvKljuc.section('/', 1) + "</tns:OznPosPr>" +
                       (rv.isEmpty() ? QStringLiteral("<tns:RadnoVrijeme/>") : QString::fromUtf8(rv)) +
                       "<tns:OibOper>" + rvOibOper + "</tns:OibOper></tns:PoslovniProstor>";
            }
            if (!error.isEmpty())
                xml += "<tns:Greske>" + error + "</tns:Greske>";
            // The additional element sits inside the answer and has an Id of its own. In this mode
            // sign() refers to it and not to the answer, so the signature is genuine but does not
            // cover the message identifier or the JIR.
            if (m == Mode::SignatureElsewhere)
                xml += "<tns:Dodatak Id=\"D" + QString::fromLatin1(id) + "\">dodatak</tns:Dodatak>";
            xml += "</tns:" + element + "></soap:Body></soap:Envelope>";
            answer = xml.toUtf8();
            if (m != Mode::Unsigned)
                answer =
                    sign(answer, m == Mode::SignatureElsewhere ? "D" + id : id, m == Mode::StrangerSigned);
            // The reference is exchanged after signing, so SignedInfo no longer matches the
            // signature value either. The search relies on id being the one that was signed and on
            // the double quotes libxml2 writes around attributes.
            if (m == Mode::ForeignReference)
                answer.replace("URI=\"#" + id + "\"", "URI=\"" + foreign + "\"");
            // Comes after signing and after the exchange of the reference, both of which work on
            // UTF-8 bytes.
            answer = reencoded(answer, m);
            // Needs a JIR because the two copies differ in it; answers without one go out
            // unwrapped. Neither mode changes the encoding, so the search for tags below works on
            // UTF-8.
            if ((m == Mode::WrappedInHeader || m == Mode::WrappedInBody) && giveJir) {
                // The genuine signed element moved aside, a forged copy with another JIR where
                // the reader looks first.
                const QByteArray open = "<tns:" + element.toUtf8();
                const QByteArray close = "</tns:" + element.toUtf8() + ">";
                // Cuts from the opening tag through the first matching closing tag after it. The
                // opening pattern ends before the attributes, so it matches whatever Id the
                // element has.
                const auto cutElement = [&](const QByteArray& text) {
                    const qsizetype a = text.indexOf(open);
                    return text.mid(a, text.indexOf(close, a) + close.size() - a);
                };
                const QByteArray genuine = cutElement(answer);
                // Taken from xml, the text before signing. The forged copy therefore has the same
                // Id as the genuine element but no Signature.
                const QByteArray forged =
                    cutElement(xml.toUtf8())
                        .replace(r.jir.toUtf8(), QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8());
                const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soap:Envelope "
                                        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">";
                answer = m == Mode::WrappedInHeader
                             ? head + "<soap:Header>" + genuine + "</soap:Header><soap:Body>" + forged +
                                   "</soap:Body></soap:Envelope>"
                             : head + "<soap:Body><Omot>" + genuine + "</Omot>" + forged +
                                   "</soap:Body></soap:Envelope>";
            }
        }
        // Taken before the waiting for a late answer, so the figure covers the work of the service
        // and not the delay a test asked for.
        r.handlingMs = static_cast<double>(handling.nsecsElapsed()) / 1e6;
        {
            // Logged before any delay or broken delivery, so received() shows the request even
            // while its answer is held back or when the answer never arrives whole.
            std::lock_guard lock(this->m);
            received.push_back(r);
        }
        if (m == Mode::Late && delay > 0) {
            std::unique_lock lock(this->m);
            // The counter is compared with its value at the start of the wait, so earlier
            // answerLateNow() calls do not count. If it stands at 2, the call that makes it 3 ends
            // the wait. wait_for gives up the mutex meanwhile, which is what lets that call and
            // other requests proceed.
            const unsigned cuts = lateCuts;
            lateCv.wait_for(lock, std::chrono::milliseconds(delay), [&] { return lateCuts != cuts; });
        }
        if (m == Mode::Garbage)
            return "<<< nije XML >>> \x01\x02";
        if (m == Mode::Oversized) {
            // Sends 8 << 20 = 8,388,608 bytes as 128 chunks of 65,536 spaces. Chunked transfer
            // announces no total, so the client can notice the size only by counting what it
            // reads.
            res.set_chunked_content_provider("text/xml; charset=utf-8",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 constexpr std::size_t total = 8u << 20;
                                                 if (offset >= total) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 static const std::string chunk(64 * 1024, ' ');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
            return {};
        }
        if (m == Mode::Drop) {
            // The full length is announced, but the provider returns false at once and the
            // connection ends before the body. The client sees an answer cut off after its
            // headers, though the request has been carried out and logged.
            const std::size_t size = static_cast<std::size_t>(answer.size());
            res.set_content_provider(size, "text/xml; charset=utf-8",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return {};
        }
        return answer.toStdString();
    }
};

// Returns once the server is running on its port, and throws std::runtime_error if a schema, a
// key, the TLS set-up or a requested port fails.
FakeFiscalService::FakeFiscalService(const FiscalTestPki& pki, int port) : d(std::make_unique<Impl>(pki)) {
    ensureXmlsec();
    const QString dir = schemaDir();
    d->official = std::make_unique<SchemaValidator>(dir + "/FiskalizacijaSchema.xsd");
    const QString legacyPath = pki.dir + "/FiskalizacijaPrijave.xsd";
    QFile legacy(legacyPath);
    if (legacy.open(QIODevice::WriteOnly)) {
        // The schema is written to a file because SchemaValidator loads from a path. The
        // placeholder becomes the full path of the official signature schema, since the new file
        // lies in the PKI directory and not beside it.
        legacy.write(
            QByteArray(kLegacySchema).replace("@DSIG@", (dir + "/xmldsig-core-schema.xsd").toUtf8()));
        legacy.close();
    }
    d->legacy = std::make_unique<SchemaValidator>(legacyPath);
    d->trusted = xmlSecKeysMngrCreate();
    // Used only where xmlsec reads a KeyInfo itself. Whether a client's certificate is accepted is
    // decided against clientStore in inspect().
    if (!d->trusted || xmlSecCryptoAppDefaultKeysMngrInit(d->trusted) < 0 ||
        xmlSecCryptoAppKeysMngrCertLoad(d->trusted, pki.clientCaPem.toLocal8Bit().constData(),
                                        xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0)
        throw std::runtime_error("fake fiscal service: keys manager");
    d->serviceKey = xmlSecCryptoAppKeyLoad(pki.serviceKeyPem.toLocal8Bit().constData(),
                                           xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr);
    // The certificate is attached to the key so that sign() can place it in the answer. It is the
    // same certificate the TLS server presents.
    if (!d->serviceKey ||
        xmlSecCryptoAppKeyCertLoad(d->serviceKey, pki.serviceCertPem.toLocal8Bit().constData(),
                                   xmlSecKeyDataFormatPem) < 0)
        throw std::runtime_error("fake fiscal service: signing key");
    d->clientStore = X509_STORE_new();
    if (X509_STORE_load_file(d->clientStore, pki.clientCaPem.toLocal8Bit().constData()) != 1)
        throw std::runtime_error("fake fiscal service: client authority");
    {
        const QString strangerPfx = pki.dir + "/stranger-service.pfx";
        // The first service of the process creates the file; later ones reuse it, which saves
        // generating another RSA key.
        if (!QFileInfo::exists(strangerPfx))
            pki.makeStrangerPfx(strangerPfx, "x");
        FILE* f = fopen(strangerPfx.toLocal8Bit().constData(), "rb");
        PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
        fclose(f);
        EVP_PKEY* key = nullptr;
        X509* cert = nullptr;
        PKCS12_parse(p12, "x", &key, &cert, nullptr);
        BIO* bio = BIO_new(BIO_s_mem());
        // Key and certificate go one after the other into a single buffer. In sign() the key
        // loader and the certificate loader are both given these same bytes.
        PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        const long len = BIO_get_mem_data(bio, &data);
        // Copied at once, because data points into the BIO and is gone after BIO_free.
        d->strangerKeyPem = QByteArray(data, static_cast<qsizetype>(len));
        BIO_free(bio);
        X509_free(cert);
        EVP_PKEY_free(key);
        PKCS12_free(p12);
    }
    // No client authority is passed, so the TLS handshake does not ask clients for a certificate.
    // Clients are identified by the signature of the request.
    d->server = std::make_unique<httplib::SSLServer>(pki.serviceCertPem.toLocal8Bit().constData(),
                                                     pki.serviceKeyPem.toLocal8Bit().constData());
    if (!d->server->is_valid())
        throw std::runtime_error("fake fiscal service: TLS set-up failed");
    d->server->Post(("/" + action()).toStdString(),
                    [this](const httplib::Request& req, httplib::Response& res) {
                        const std::string out = d->handle(req.body, res);
                        // An empty result means that handle() has set a content provider on res;
                        // calling set_content then would replace it and undo the Oversized and
                        // Drop modes.
                        if (!out.empty() || res.status == 500)
                            res.set_content(out, "text/xml; charset=utf-8");
                    });
    d->server->set_tcp_nodelay(true);
    // A client's connection stays open for its further requests, as a service's does: the
    // library's own default closes it after five, and every fifth receipt would then pay a
    // new TLS handshake.
    d->server->set_keep_alive_max_count(100000);
    d->connections.follow(*d->server);
    // A fixed port lets a test start a service at an address it already knows. With 0 the system
    // chooses a free one, which port() then reports.
    if (port > 0) {
        if (!d->server->bind_to_port("127.0.0.1", port))
            throw std::runtime_error("fake fiscal service: port " + std::to_string(port) + " is taken");
        d->port = port;
    } else {
        d->port = d->server->bind_to_any_port("127.0.0.1");
    }
    // Only the listening runs in the thread. Binding was done above, so the port is known and a
    // port already taken is thrown to the caller instead of being lost in the thread.
    d->thread = std::thread([this] { d->server->listen_after_bind(); });
    // Waits until the accept loop runs, because stop() acts on a running server: a service
    // destroyed immediately after construction could otherwise wait in join() for a loop that was
    // never told to end.
    while (!d->server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeFiscalService::~FakeFiscalService() {
    // Must come first: an answer waiting in Late mode would otherwise keep its thread, and with it
    // the shutdown, busy for the rest of its delay.
    answerLateNow();
    d->server->stop();
    d->connections.shut(d->port);
    if (d->thread.joinable())
        d->thread.join();
    // Everything from here on is used by the request handlers, so it may be released only after
    // the server's thread has been joined.
    d->official.reset();
    d->legacy.reset();
    xmlSecKeysMngrDestroy(d->trusted);
    X509_STORE_free(d->clientStore);
    xmlSecKeyDestroy(d->serviceKey);
    // The certificates in the entries belong to these keys and go with them.
    for (const Impl::CarriedKey& k : d->carriedKeys)
        xmlSecKeyDestroy(k.key);
}

int FakeFiscalService::port() const {
    return d->port;
}

// Takes effect for requests that begin afterwards; one already being handled keeps the mode it
// started with. The delay matters only in Late mode and only when it is above zero.
void FakeFiscalService::setMode(Mode mode, int delayMs) {
    std::lock_guard lock(d->m);
    d->mode = mode;
    d->delayMs = delayMs;
}

// Ends the wait of the answers that are waiting at this moment. One that starts to wait afterwards
// reads the new count and waits for its own full delay.
void FakeFiscalService::answerLateNow() {
    std::lock_guard lock(d->m);
    ++d->lateCuts;
    d->lateCv.notify_all();
}

// The text goes between the quotes of the URI attribute as it stands, so a leading "#" has to be
// part of it. It is used in ForeignReference mode only.
void FakeFiscalService::setForeignReference(const QString& uri) {
    std::lock_guard lock(d->m);
    d->foreignReference = uri.toUtf8();
}

// Returns a copy made under the lock, which stays as it is while further requests arrive.
std::vector<FakeFiscalService::Received> FakeFiscalService::received() const {
    std::lock_guard lock(d->m);
    return d->received;
}

// Clears the log only; the mode and the registered working hours remain.
void FakeFiscalService::clearReceived() {
    std::lock_guard lock(d->m);
    d->received.clear();
}

// Stores hours as if they had been registered by other means, without a request and so without
// schema or signature checks. Days 1 to 5 each get 08:00 to 16:00. The tns prefix is used but not
// declared here, because handle() inserts the text into an answer element that binds it.
void FakeFiscalService::registerWorkingHours(const QString& oib, const QString& premises, const QDate& from) {
    QByteArray rv = "<tns:RadnoVrijeme><tns:Redovno><tns:DatumOd>" +
                    from.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "</tns:DatumOd>";
    for (int dan = 1; dan <= 5; ++dan)
        rv += "<tns:Jednokratno><tns:DanUTjednu>" + QByteArray::number(dan) +
              "</tns:DanUTjednu><tns:RadnoVrijemeOd>08:00</tns:RadnoVrijemeOd><tns:RadnoVrijemeDo>16:00</"
              "tns:RadnoVrijemeDo></tns:Jednokratno>";
    rv += "</tns:Redovno></tns:RadnoVrijeme>";
    std::lock_guard lock(d->m);
    // The same form of key as in handle(), trimmed parts joined by a slash, so a later fetch finds
    // these hours. Hours already stored for the premises are replaced.
    d->radnaVremena[oib.trimmed() + "/" + premises.trimmed()] = rv;
}

} // namespace testsupport
