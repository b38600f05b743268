#include "fiskal/TFiskalizacija.h"

#include "fiskal/Certifikat.h"
#include "fiskal/FiskalnePoruke.h"
#include "fiskal/KriptoBiblioteke.h"
#include "fiskal/Pkcs12Cache.h"
#include "fiskal/Potpisnik.h"
#include "fiskal/TKWF.h"
#include "platform/net/HttpClient.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTimeZone>
#include <QUuid>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/strings.h>
#include <xmlsec/templates.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace fiskal {

namespace {

constexpr const char* kNs = FiskalnePoruke::kNamespace;

template <typename T, void (*F)(T*)> struct Deleter {
    void operator()(T* p) const {
        if (p)
            F(p);
    }
};
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using DocPtr = std::unique_ptr<xmlDoc, Deleter<xmlDoc, xmlFreeDoc>>;
using DSigCtxPtr = std::unique_ptr<xmlSecDSigCtx, Deleter<xmlSecDSigCtx, xmlSecDSigCtxDestroy>>;

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// Depth-first search below (and including) node for an element of the fiscal namespace.
xmlNode* findFiscalElement(xmlNode* node, const QByteArray& localName) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            if (n->ns && xmlStrEqual(n->ns->href, X(kNs)) && xmlStrEqual(n->name, X(localName.constData())))
                return n;
            if (xmlNode* found = findFiscalElement(n->children, localName))
                return found;
        }
    }
    return nullptr;
}

void registerIdAttributes(xmlDoc* doc, xmlNode* node) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        for (xmlAttr* a = n->properties; a; a = a->next) {
            if (a->ns == nullptr && xmlStrEqual(a->name, X("Id"))) {
                xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
                if (v && xmlGetID(doc, v) == nullptr)
                    xmlAddID(nullptr, doc, v, a);
                xmlFree(v);
            }
        }
        registerIdAttributes(doc, n->children);
    }
}

constexpr int kParseOptions = XML_PARSE_NONET;

QByteArray rfc2253(const X509_NAME* name) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<qsizetype>(len));
}

QByteArray decimalSerial(const ASN1_INTEGER* serial) {
    BIGNUM* bn = ASN1_INTEGER_to_BN(serial, nullptr);
    char* dec = bn ? BN_bn2dec(bn) : nullptr;
    QByteArray out(dec ? dec : "0");
    OPENSSL_free(dec);
    BN_free(bn);
    return out;
}

// The nodes an exclusive canonical form shows: those of one element's subtree, without the
// comments and without one inner subtree (the enveloped signature).
struct Podstablo {
    const xmlNode* unutar;
    const xmlNode* bez;
};

int vidljivUPodstablu(void* data, xmlNodePtr node, xmlNodePtr parent) {
    const auto* p = static_cast<const Podstablo*>(data);
    if (!node || node->type == XML_COMMENT_NODE)
        return 0;
    // A namespace node is no tree node: it belongs to the element given beside it.
    for (const xmlNode* n = node->type == XML_NAMESPACE_DECL ? parent : node; n; n = n->parent) {
        if (n == p->bez)
            return 0;
        if (n == p->unutar)
            return 1;
    }
    return 0;
}

int dodajIzlaz(void* context, const char* buffer, int len) {
    static_cast<QByteArray*>(context)->append(buffer, len);
    return len;
}

// The exclusive canonical form (without comments) of `unutar` and its subtree less `bez`;
// empty when it cannot be made.
QByteArray canonical(xmlDoc* doc, const xmlNode* unutar, const xmlNode* bez) {
    QByteArray out;
    xmlOutputBuffer* buf = xmlOutputBufferCreateIO(dodajIzlaz, nullptr, &out, nullptr);
    if (!buf)
        return {};
    Podstablo p{unutar, bez};
    const int rc = xmlC14NExecute(doc, vidljivUPodstablu, &p, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, buf);
    if (xmlOutputBufferClose(buf) < 0 || rc < 0)
        return {};
    return out;
}

// Bytes in base64 of 64 characters a line, added to the node's text.
bool addBase64(xmlNode* node, const unsigned char* data, std::size_t size) {
    xmlChar* text = xmlSecBase64Encode(data, static_cast<xmlSecSize>(size), XMLSEC_BASE64_LINESIZE);
    if (!text)
        return false;
    xmlNodeAddContent(node, text);
    xmlFree(text);
    return true;
}

// A certificate's DER in base64 of 64 characters a line, each line ended.
QByteArray base64Der(X509* cert) {
    unsigned char* der = nullptr;
    const int len = i2d_X509(cert, &der);
    if (len <= 0)
        return {};
    xmlChar* text = xmlSecBase64Encode(der, static_cast<xmlSecSize>(len), XMLSEC_BASE64_LINESIZE);
    OPENSSL_free(der);
    if (!text)
        return {};
    QByteArray out(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return out + '\n';
}

// The RSA PKCS#1 v1.5 signature of the bytes with the digest `md`.
bool rsaPotpis(EVP_PKEY* key, const EVP_MD* md, const unsigned char* data, std::size_t size,
               QByteArray& out) {
    MdCtxPtr ctx(EVP_MD_CTX_new());
    std::size_t len = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, md, nullptr, key) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &len, data, size) != 1) {
        ERR_clear_error();
        return false;
    }
    out = QByteArray(static_cast<qsizetype>(len), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len, data, size) != 1) {
        ERR_clear_error();
        out.clear();
        return false;
    }
    out.truncate(static_cast<qsizetype>(len));
    return true;
}

// The page of a reachability check is not kept.
size_t discardBody(char*, size_t size, size_t n, void*) {
    return size * n;
}

// An answer body collected up to a limit; past it the transfer is broken off.
struct LimitedBody {
    QByteArray data;
    qsizetype limit = 0;
    bool tooLarge = false;
};

size_t collectLimited(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<LimitedBody*>(user);
    const auto bytes = static_cast<qsizetype>(size * n);
    if (body->data.size() + bytes > body->limit) {
        body->tooLarge = true;
        return 0;
    }
    body->data.append(data, bytes);
    return size * n;
}

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Connections and TLS sessions to the service are shared by all fiscal threads, so that a
// request finds the connection of the one before it open and skips the TLS handshake.
std::mutex gShareLocks[CURL_LOCK_DATA_LAST];

CURLSH* sharedConnections() {
    static CURLSH* share = [] {
        ensureCurl();
        CURLSH* sh = curl_share_init();
        curl_share_setopt(
            sh, CURLSHOPT_LOCKFUNC,
            +[](CURL*, curl_lock_data data, curl_lock_access, void*) { gShareLocks[data].lock(); });
        curl_share_setopt(
            sh, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data data, void*) { gShareLocks[data].unlock(); });
        curl_share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        return sh;
    }();
    return share;
}

// Transfer handles kept from one request to the next, so that a request does not build again
// what its handle holds beyond its options (its own transfer loop and resolved addresses).
// A handle goes back without its options. The holder lives as long as the process: a worker
// still posting while the program ends gives its handle back to a holder that is still there.
class KeptHandles {
public:
    KeptHandles() { ensureCurl(); }
    KeptHandles(const KeptHandles&) = delete;
    KeptHandles& operator=(const KeptHandles&) = delete;

    CURL* take() {
        {
            std::lock_guard lock(m_);
            if (!free_.empty()) {
                CURL* c = free_.back();
                free_.pop_back();
                return c;
            }
        }
        return curl_easy_init();
    }
    void give(CURL* c) {
        curl_easy_reset(c);
        std::lock_guard lock(m_);
        if (free_.size() < kKept)
            free_.push_back(c);
        else
            curl_easy_cleanup(c);
    }

private:
    static constexpr std::size_t kKept = 4;
    std::mutex m_;
    std::vector<CURL*> free_;
};

KeptHandles& keptHandles() {
    static KeptHandles* h = new KeptHandles;
    return *h;
}

struct LentHandle {
    void operator()(CURL* c) const {
        if (c)
            keptHandles().give(c);
    }
};

// What an XML signature takes of the certificate content last used for one, kept while that
// content stays current. Guarded by FiskalnaKriticnaSekcija.
struct SigningKey {
    std::shared_ptr<const fiskal::Pkcs12Content> content;
    QByteArray issuer;
    QByteArray serial;
    QByteArray certificate; // the certificate's DER in base64, as X509Certificate holds it

    void reset() { content.reset(); }
};

void oslobodiZadrzaneKljuceve();

// The kept keys live as long as the process: the libraries' last stop releases them, and that
// stop may come after the end of main (a settings object of static lifetime), when a holder
// destroyed with the other statics would be released a second time.
SigningKey& signingKey() {
    static SigningKey* k = new SigningKey;
    static std::once_flag once;
    std::call_once(once, [] { KriptoBiblioteke::priZaustavljanju(oslobodiZadrzaneKljuceve); });
    return *k;
}

// The key of the service's certificate file, kept while the file's path, device, inode,
// size and modification time stay the same. Guarded by FiskalnaKriticnaSekcija.
struct ServiceKey {
    QByteArray path;
    struct stat state {};
    xmlSecKeyPtr key = nullptr;
    EVP_PKEY* javni = nullptr; // the certificate's public key, for the checks done here

    void reset() {
        if (key)
            xmlSecKeyDestroy(key);
        key = nullptr;
        EVP_PKEY_free(javni);
        javni = nullptr;
        path.clear();
    }
    bool current(const QByteArray& p, const struct stat& st) const {
        return key && path == p && state.st_dev == st.st_dev && state.st_ino == st.st_ino &&
               state.st_size == st.st_size && state.st_mtim.tv_sec == st.st_mtim.tv_sec &&
               state.st_mtim.tv_nsec == st.st_mtim.tv_nsec;
    }
};

ServiceKey& keptServiceKey() {
    static ServiceKey* k = new ServiceKey;
    static std::once_flag once;
    std::call_once(once, [] { KriptoBiblioteke::priZaustavljanju(oslobodiZadrzaneKljuceve); });
    return *k;
}

// The kept keys belong to the signature library: released before it shuts down.
void oslobodiZadrzaneKljuceve() {
    signingKey().reset();
    keptServiceKey().reset();
}

// The key of a PEM certificate file, owned by the kept entry; null when it cannot be read.
xmlSecKeyPtr serviceKey(const QString& pem) {
    ServiceKey& k = keptServiceKey();
    const QByteArray path = pem.toLocal8Bit();
    struct stat st {};
    if (stat(path.constData(), &st) != 0) {
        k.reset();
        return nullptr;
    }
    if (k.current(path, st))
        return k.key;
    k.reset();
    k.key = xmlSecCryptoAppKeyLoad(path.constData(), xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
    if (k.key) {
        k.path = path;
        k.state = st;
        // The public key of the certificate the library read, so that both checks rest on one
        // reading of the file.
        const xmlSecKeyDataPtr vrijednost = xmlSecKeyGetValue(k.key);
        EVP_PKEY* javni = vrijednost ? xmlSecOpenSSLEvpKeyDataGetEvp(vrijednost) : nullptr;
        if (javni && EVP_PKEY_up_ref(javni) == 1)
            k.javni = javni;
        ERR_clear_error();
    }
    return k.key;
}

// The public key kept beside the signature library's key of the same file; null without one.
EVP_PKEY* javniKljucServisa() {
    return keptServiceKey().javni;
}

} // namespace

// ---- start-up and shutdown ----

bool TFiskalizacija::inicializacija_XML_X509_API(TKWF*) {
    ensureCurl();
    return KriptoBiblioteke::pokreni();
}

bool TFiskalizacija::zatvaranje_XML_X509_API(bool aUcitanXMLCryptoAPI) {
    if (aUcitanXMLCryptoAPI)
        KriptoBiblioteke::zaustavi();
    return true;
}

// ---- protective code ----

QString TFiskalizacija::ZastitniKodUlaz(const QString& oib, const QDateTime& datVrijeme, const QString& broj,
                                        const QString& oznPosPr, const QString& oznNapUr,
                                        double iznosUkupno) {
    return oib + datVrijeme.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + broj + oznPosPr + oznNapUr +
           FiskalnePoruke::FormatIznos(iznosUkupno);
}

namespace {

// The RSA PKCS#1 v1.5 signature with SHA-1 ("SHA1withRSA") of a text by a signer, as raw
// bytes. Throws EFiskalizacija with the step's message.
QByteArray potpisRSASHA1(const Potpisnik& potpisnik, const QString& aString) {
    QByteArray text = aString.toLocal8Bit();
    try {
        QByteArray sig = potpisnik.Potpisi(Sazetak::SHA1, text);
        OPENSSL_cleanse(text.data(), static_cast<std::size_t>(text.size()));
        return sig;
    } catch (...) {
        OPENSSL_cleanse(text.data(), static_cast<std::size_t>(text.size()));
        throw;
    }
}

QString md5Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// The issuer's protective code: the MD5 of the raw SHA1withRSA signature of the input text
// as 32 lower-case hexadecimal digits, so that anyone holding the issuer's certificate can
// reproduce it. Without a signature (asked for, or the signature failed) the MD5 of the
// UTF-8 bytes of the input itself.
TGenZastitniKodResult TFiskalizacija::IzracunajZastitniKod(TKWF& kwf, const QString& ulaz,
                                                           bool IzracunBezPotpisa) {
    TGenZastitniKodResult r;
    if (!IzracunBezPotpisa) {
        try {
            QByteArray sig = potpisRSASHA1(*kwf.TekuciPotpisnik(), ulaz);
            r.ZastitniKod = md5Hex(sig);
            OPENSSL_cleanse(sig.data(), static_cast<std::size_t>(sig.size()));
            r.IzracunBezPotpisa = false;
            return r;
        } catch (const EFiskalizacija& e) {
            TKWF::LogException(e);
        }
    }
    r.ZastitniKod = md5Hex(ulaz.toUtf8());
    r.IzracunBezPotpisa = true;
    return r;
}

template <typename Doc> static TGenZastitniKodResult zkiRacuna(TKWF& kwf, const Doc& r, bool bez) {
    const QString ulaz =
        TFiskalizacija::ZastitniKodUlaz(kwf.OibZaZahtjev(r.Oib), r.DatVrijeme, r.BrRac.BrOznRac,
                                        r.BrRac.OznPosPr, r.BrRac.OznNapUr, r.IznosUkupno);
    return TFiskalizacija::IzracunajZastitniKod(kwf, ulaz, bez);
}

TGenZastitniKodResult TFiskalizacija::GetZastitniKodRacuna(TKWF& kwf, const TRacun& r, bool b) {
    return zkiRacuna(kwf, r, b);
}
TGenZastitniKodResult TFiskalizacija::GetZastitniKodRacunaPNP(TKWF& kwf, const TRacunPNP& r, bool b) {
    return zkiRacuna(kwf, r, b);
}
TGenZastitniKodResult TFiskalizacija::GetZastitniKodracunaPPR(TKWF& kwf, const TRacunPPR& r, bool b) {
    return zkiRacuna(kwf, r, b);
}
TGenZastitniKodResult TFiskalizacija::GetZastitniKodNagrade(TKWF& kwf, const TNagradaDokument& r, bool b) {
    return zkiRacuna(kwf, r, b);
}
TGenZastitniKodResult TFiskalizacija::GetZastitniKodPratecegDokumenta(TKWF& kwf, const TPrateciDokument& d,
                                                                      bool b) {
    const auto& br = d.BrPratecegDokumenta;
    const QString ulaz = ZastitniKodUlaz(kwf.OibZaZahtjev(d.Oib), d.DatVrijeme, br.BrOznPD, br.OznPosPr,
                                         br.OznNapUr, d.IznosUkupno);
    return IzracunajZastitniKod(kwf, ulaz, b);
}

// ---- signing a text ----

QString TFiskalizacija::Potpisi_string_RSASHA1(TKWF*, const QString& aString,
                                               const QString& aDatotekaCertifikata, const QString& aLozinka) {
    try {
        QByteArray sig = potpisRSASHA1(PotpisnikDatoteke(aDatotekaCertifikata, aLozinka), aString);
        const QString hex = toHexUpper(reinterpret_cast<const unsigned char*>(sig.constData()),
                                       static_cast<std::size_t>(sig.size()));
        OPENSSL_cleanse(sig.data(), static_cast<std::size_t>(sig.size()));
        return hex;
    } catch (const EFiskalizacija& e) {
        TKWF::LogException(e);
        return aString;
    }
}

// ---- certificate data ----

TX509Podaci TFiskalizacija::VratiX509CertifikatIzPCKS12(const QString& aPCKS12Datoteka,
                                                        const QString& aPCKS12Lozinka) {
    return PodaciCertifikata(aPCKS12Datoteka, aPCKS12Lozinka);
}

// ---- XML signature ----

namespace {

// The signed envelope as UTF-8 text.
QByteArray zapisXML(xmlDoc* doc) {
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    if (out.isEmpty())
        throw EFiskalizacija("Digitalni potpis: XML je prazan!");
    return out;
}

// The enveloped signature of the template's request with the unit's key in the database: the
// certificate the database keeps beside the key fills the key info, the digest of the signed
// info goes there and its RSA-SHA256 signature comes back.
QByteArray potpisiUBazi(xmlDoc* doc, xmlNode* sign, xmlNode* ref, xmlNode* issuerSerial, xmlNode* certificate,
                        const QString& idValue, const PotpisnikBaze& baza) {
    const QByteArray der = baza.Certifikat();
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<X509, Deleter<X509, X509_free>> cert(d2i_X509(nullptr, &p, der.size()));
    if (!cert)
        throw EFiskalizacija("Digitalni potpis: neuspjela serijalizacija certifikata.");
    const QByteArray issuer = rfc2253(X509_get_issuer_name(cert.get()));
    const QByteArray serial = decimalSerial(X509_get0_serialNumber(cert.get()));
    const QByteArray base64 = base64Der(cert.get());
    if (base64.isEmpty())
        throw EFiskalizacija("Digitalni potpis: neuspjela serijalizacija certifikata.");
    if (!xmlSecTmplX509IssuerSerialAddIssuerName(issuerSerial, X(issuer.constData())) ||
        !xmlSecTmplX509IssuerSerialAddSerialNumber(issuerSerial, X(serial.constData())))
        throw EFiskalizacija("Digitalni potpis: !Ključ potpisa.");
    xmlNode* signedInfo = xmlSecFindChild(sign, xmlSecNodeSignedInfo, xmlSecDSigNs);
    xmlNode* digestValue = xmlSecFindChild(ref, xmlSecNodeDigestValue, xmlSecDSigNs);
    xmlNode* signatureValue = xmlSecFindChild(sign, xmlSecNodeSignatureValue, xmlSecDSigNs);
    if (!signedInfo || !digestValue || !signatureValue)
        throw EFiskalizacija("Digitalni potpis: nije stvoren čvor potpisa.");
    const xmlAttr* id = xmlGetID(doc, X(idValue.toUtf8().constData()));
    xmlNode* referenced = id ? id->parent : nullptr;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    const QByteArray reference = referenced ? canonical(doc, referenced, sign) : QByteArray();
    if (reference.isEmpty() ||
        EVP_Digest(reference.constData(), static_cast<std::size_t>(reference.size()), digest, &digestSize,
                   EVP_sha256(), nullptr) != 1 ||
        !addBase64(digestValue, digest, digestSize))
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    const QByteArray info = canonical(doc, signedInfo, nullptr);
    if (info.isEmpty())
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    const QByteArray signature = baza.Potpisi(Sazetak::SHA256, info);
    if (!addBase64(signatureValue, reinterpret_cast<const unsigned char*>(signature.constData()),
                   static_cast<std::size_t>(signature.size())))
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    xmlNodeSetContent(certificate, X(base64.constData()));
    return zapisXML(doc);
}

} // namespace

namespace {

// The PKCS#12 content of the unit's file with its key and certificate; throws the signature's
// message for a file that cannot serve.
std::shared_ptr<const Pkcs12Content> sadrzajZaPotpis(const QString& certPath, const QString& password) {
    using fiskal::Pkcs12Failure;
    const fiskal::Pkcs12Result p12 = fiskal::loadPkcs12(certPath, password);
    switch (p12.failure) {
    case Pkcs12Failure::None:
        break;
    case Pkcs12Failure::Missing:
    case Pkcs12Failure::Unreadable:
        throw EFiskalizacija("Digitalni potpis: ne mogu otvoriti PFX datoteku.");
    case Pkcs12Failure::Empty:
    case Pkcs12Failure::NoMemory:
    case Pkcs12Failure::NotPkcs12:
        throw EFiskalizacija("Digitalni potpis: PFX nije ispravan.");
    case Pkcs12Failure::WrongPassword:
        throw EFiskalizacija("Digitalni potpis: PKCS12_parse neuspio, provjerite lozinku.");
    }
    if (!p12.content->key || !p12.content->cert)
        throw EFiskalizacija("Digitalni potpis: PKCS12_parse neuspio, provjerite lozinku.");
    return p12.content;
}

// The kept certificate data of the content, taken again when the content is another.
const SigningKey& kljucSadrzaja(const std::shared_ptr<const Pkcs12Content>& content) {
    SigningKey& sk = signingKey();
    if (sk.content != content) {
        sk.reset();
        sk.certificate = base64Der(content->cert);
        if (sk.certificate.isEmpty())
            throw EFiskalizacija("Digitalni potpis: neuspjela serijalizacija certifikata.");
        // The issuer and serial of the certificate, as the schema requires them filled.
        sk.issuer = rfc2253(X509_get_issuer_name(content->cert));
        sk.serial = decimalSerial(X509_get0_serialNumber(content->cert));
        sk.content = content;
    }
    return sk;
}

// Bytes in base64 of 64 characters a line, the last line not ended.
QByteArray base64Redovi(const QByteArray& bytes) {
    xmlChar* text = xmlSecBase64Encode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<xmlSecSize>(bytes.size()), XMLSEC_BASE64_LINESIZE);
    if (!text)
        return {};
    QByteArray out(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return out;
}

// An envelope as the program's messages write it: the declaration, the SOAP envelope and body
// with their fixed declarations and indentation around one request element, which declares its
// own namespace, carries the only Id of the message and holds only elements of its namespace
// without attributes, comments, instructions, character data, empty elements or character
// references, each closed by an end tag of its own name, whose text is UTF-8 in its shortest
// form and has no carriage return nor a character XML does not allow. The
// exclusive canonical form of such a request without its signature is its own text, and the
// signed envelope is the text with the signature before the request's end tag: both are what
// the tree would give, without building it.
struct TekstZahtjeva {
    qsizetype pocetak = -1; // the request's start tag
    qsizetype kraj = -1;    // its end tag
};

constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";

bool imeElementa(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What a name may begin with: not a digit.
bool pocetakImena(char c) {
    return imeElementa(c) && !(c >= '0' && c <= '9');
}

// A name as the request's elements have it: a letter or an underscore, then letters, digits and
// underscores.
bool ime(const QByteArray& text) {
    if (text.isEmpty() || !pocetakImena(text.front()))
        return false;
    for (const char c : text)
        if (!imeElementa(c))
            return false;
    return true;
}

// The length of the UTF-8 sequence at p, of at most `ostalo` bytes, that begins with a byte
// of 0x80 or more and is a character XML allows; 0 for bytes that are not one (an overlong
// form, a surrogate, a code point above U+10FFFF, a sequence cut short, U+FFFE or U+FFFF).
qsizetype znakUtf8(const unsigned char* p, qsizetype ostalo) {
    const unsigned char b = p[0];
    qsizetype n = 0;
    // The bounds of the second byte, narrower after the lead bytes that could start an
    // overlong form, a surrogate or a code point above U+10FFFF.
    unsigned char najmanje = 0x80;
    unsigned char najvise = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            najmanje = 0xA0;
        else if (b == 0xED)
            najvise = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            najmanje = 0x90;
        else if (b == 0xF4)
            najvise = 0x8F;
    } else {
        return 0;
    }
    if (ostalo < n || p[1] < najmanje || p[1] > najvise)
        return 0;
    for (qsizetype k = 2; k < n; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    if (b == 0xEF && p[1] == 0xBF && (p[2] & 0xFE) == 0xBE)
        return 0;
    return n;
}

TekstZahtjeva tekstZahtjeva(const QByteArray& envelope, const QByteArray& idValue,
                            const QByteArray& element) {
    const QByteArray glava =
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soapenv:Envelope xmlns:soapenv=\"") +
        FiskalnePoruke::kSoapNamespace + "\" xmlns:xsd=\"" + kXsdNs + "\" xmlns:xsi=\"" + kXsiNs +
        "\">\n  <soapenv:Body>\n    ";
    const QByteArray zahtjev = "<tns:" + element + " xmlns:tns=\"" + kNs + "\" xmlns:xsi=\"" + kXsiNs +
                               "\" Id=\"" + idValue + "\" xsi:schemaLocation=\"" + kNs +
                               " ../schema/FiskalizacijaSchema.xsd\">";
    const QByteArray zavrsni = "</tns:" + element + ">";
    const QByteArray rep = zavrsni + "\n  </soapenv:Body>\n</soapenv:Envelope>\n";
    for (const char c : idValue)
        if (!imeElementa(c))
            return {};
    if (idValue.isEmpty() || !ime(element) || !envelope.startsWith(glava + zahtjev) ||
        !envelope.endsWith(rep))
        return {};
    const qsizetype od = glava.size() + zahtjev.size();
    const qsizetype kraj = envelope.size() - rep.size();
    if (kraj < od)
        return {};
    const char* p = envelope.constData();
    // The names of the elements open inside the request, the innermost last.
    std::vector<QByteArrayView> otvoreni;
    // Where the text after the last start tag begins.
    qsizetype iza = -1;
    for (qsizetype i = od; i < kraj; ++i) {
        const char c = p[i];
        // Characters XML does not allow would not be read back: the tree's way says so.
        if (static_cast<unsigned char>(c) >= 0x80) {
            const qsizetype n = znakUtf8(reinterpret_cast<const unsigned char*>(p + i), kraj - i);
            if (n == 0)
                return {};
            i += n - 1;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
            return {};
        if (c == '&') {
            // Only the three the text of an element is written with.
            const QByteArrayView ostatak(p + i, kraj - i);
            if (!ostatak.startsWith("&amp;") && !ostatak.startsWith("&lt;") && !ostatak.startsWith("&gt;"))
                return {};
            continue;
        }
        // The written text has it only as an entity, which its canonical form keeps.
        if (c == '>')
            return {};
        if (c != '<')
            continue;
        // A start or end tag of the request's namespace, a name and nothing more.
        qsizetype j = i + 1;
        const bool zavrsna = j < kraj && p[j] == '/';
        if (zavrsna) {
            // An element without content is read back as an empty one, written closed in its
            // start tag.
            if (i == iza)
                return {};
            ++j;
        }
        if (kraj - j < 4 || std::memcmp(p + j, "tns:", 4) != 0)
            return {};
        j += 4;
        const qsizetype pocetak = j;
        if (j >= kraj || !pocetakImena(p[j]))
            return {};
        while (j < kraj && imeElementa(p[j]))
            ++j;
        if (j >= kraj || p[j] != '>')
            return {};
        const QByteArrayView naziv(p + pocetak, j - pocetak);
        if (!zavrsna) {
            otvoreni.push_back(naziv);
        } else {
            // An end tag closes the innermost open element, of the same name.
            if (otvoreni.empty() || otvoreni.back() != naziv)
                return {};
            otvoreni.pop_back();
        }
        iza = zavrsna ? -1 : j + 1;
        i = j;
    }
    // Every element opened in the request is closed before the request's end tag.
    if (!otvoreni.empty())
        return {};
    return {glava.size(), kraj};
}

// The signed envelope from the request's text: the digest of the request, the signed info in
// its canonical form (its constant parts around the reference and the digest), its signature by
// `potpisi`, and the signature element as the template writes it, put before the end tag.
QByteArray potpisiTekst(const QByteArray& envelope, const TekstZahtjeva& t, const QByteArray& idValue,
                        const QByteArray& issuer, const QByteArray& serial, const QByteArray& certificate,
                        const std::function<QByteArray(const QByteArray&)>& potpisi) {
    const qsizetype krajZahtjeva = envelope.indexOf('>', t.kraj) + 1;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (EVP_Digest(envelope.constData() + t.pocetak, static_cast<std::size_t>(krajZahtjeva - t.pocetak),
                   digest, &digestSize, EVP_sha256(), nullptr) != 1)
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    const QByteArray digest64 = base64Redovi(QByteArray(reinterpret_cast<const char*>(digest), digestSize));
    if (digest64.isEmpty())
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    static const QByteArray metode = QByteArray("<CanonicalizationMethod Algorithm=\"") +
                                     reinterpret_cast<const char*>(xmlSecHrefExcC14N) +
                                     "\"></CanonicalizationMethod>\n<SignatureMethod Algorithm=\"" +
                                     reinterpret_cast<const char*>(xmlSecHrefRsaSha256) +
                                     "\"></SignatureMethod>\n";
    static const QByteArray transformacije =
        QByteArray("\">\n<Transforms>\n<Transform Algorithm=\"") +
        reinterpret_cast<const char*>(xmlSecHrefEnveloped) + "\"></Transform>\n<Transform Algorithm=\"" +
        reinterpret_cast<const char*>(xmlSecHrefExcC14N) +
        "\"></Transform>\n</Transforms>\n<DigestMethod Algorithm=\"" +
        reinterpret_cast<const char*>(xmlSecHrefSha256) + "\"></DigestMethod>\n<DigestValue>";
    const QByteArray kanonski = QByteArray("<SignedInfo xmlns=\"") +
                                reinterpret_cast<const char*>(xmlSecDSigNs) + "\">\n" + metode +
                                "<Reference URI=\"#" + idValue + transformacije + digest64 +
                                "</DigestValue>\n</Reference>\n</SignedInfo>";
    const QByteArray signature = potpisi(kanonski);
    const QByteArray signature64 = base64Redovi(signature);
    if (signature.isEmpty() || signature64.isEmpty())
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    // The written form of the same signed info: empty elements closed in their start tags.
    QByteArray napisani = kanonski;
    napisani.replace("\"></CanonicalizationMethod>", "\"/>")
        .replace("\"></SignatureMethod>", "\"/>")
        .replace("\"></Transform>", "\"/>")
        .replace("\"></DigestMethod>", "\"/>");
    napisani.replace(QByteArray("<SignedInfo xmlns=\"") + reinterpret_cast<const char*>(xmlSecDSigNs) + "\">",
                     "<SignedInfo>");
    QByteArray izdavatelj = issuer;
    izdavatelj.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('\r', "&#13;");
    QByteArray out;
    out.reserve(envelope.size() + napisani.size() + certificate.size() + 1024);
    out.append(envelope.constData(), t.kraj)
        .append("<Signature xmlns=\"")
        .append(reinterpret_cast<const char*>(xmlSecDSigNs))
        .append("\">\n")
        .append(napisani)
        .append("\n<SignatureValue>")
        .append(signature64)
        .append("</SignatureValue>\n<KeyInfo>\n<X509Data>\n<X509Certificate>")
        .append(certificate)
        .append("</X509Certificate>\n<X509IssuerSerial>\n<X509IssuerName>")
        .append(izdavatelj)
        .append("</X509IssuerName>\n<X509SerialNumber>")
        .append(serial)
        .append("</X509SerialNumber>\n</X509IssuerSerial>\n</X509Data>\n</KeyInfo>\n</Signature>")
        .append(envelope.constData() + t.kraj, envelope.size() - t.kraj);
    return out;
}

} // namespace

QByteArray TFiskalizacija::PotpisiXML(TKWF& kwf, const QByteArray& envelope, const QString& idValue,
                                      const QString& certPath, const QString& password,
                                      const QString& requestElement) {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    if (!kwf.UcitanXMLCryptoAPI())
        throw EFiskalizacija("Digitalni potpis: nije učitan xmlsec");
    // The program's own envelopes are signed on their text.
    const QByteArray id = idValue.toUtf8();
    if (const TekstZahtjeva t = tekstZahtjeva(envelope, id, requestElement.toUtf8()); t.pocetak >= 0) {
        // A user who may not read the certificate signs with the unit's key in the database.
        if (const std::shared_ptr<PotpisnikBaze> baza = kwf.PotpisnikIzBaze()) {
            const QByteArray der = baza->Certifikat();
            const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
            std::unique_ptr<X509, Deleter<X509, X509_free>> cert(d2i_X509(nullptr, &p, der.size()));
            const QByteArray base64 = cert ? base64Der(cert.get()) : QByteArray();
            if (base64.isEmpty())
                throw EFiskalizacija("Digitalni potpis: neuspjela serijalizacija certifikata.");
            return potpisiTekst(
                envelope, t, id, rfc2253(X509_get_issuer_name(cert.get())),
                decimalSerial(X509_get0_serialNumber(cert.get())), base64,
                [&baza](const QByteArray& info) { return baza->Potpisi(Sazetak::SHA256, info); });
        }
        const std::shared_ptr<const Pkcs12Content> content = sadrzajZaPotpis(certPath, password);
        const SigningKey& sk = kljucSadrzaja(content);
        return potpisiTekst(envelope, t, id, sk.issuer, sk.serial, sk.certificate,
                            [&content](const QByteArray& info) {
                                QByteArray sig;
                                if (!rsaPotpis(content->key, EVP_sha256(),
                                               reinterpret_cast<const unsigned char*>(info.constData()),
                                               static_cast<std::size_t>(info.size()), sig))
                                    sig.clear();
                                return sig;
                            });
    }
    DocPtr doc(xmlReadMemory(envelope.constData(), static_cast<int>(envelope.size()), nullptr, nullptr,
                             kParseOptions));
    if (!doc || !xmlDocGetRootElement(doc.get()))
        throw EFiskalizacija("Digitalni potpis: nije učitan XML.");
    xmlNode* root = xmlDocGetRootElement(doc.get());
    xmlNode* request = findFiscalElement(root->children, requestElement.toUtf8());
    registerIdAttributes(doc.get(), root);
    if (!request)
        throw EFiskalizacija("Digitalni potpis: nije pronađen čvor zahtjeva.");
    xmlNode* sign =
        xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformExclC14NId, xmlSecTransformRsaSha256Id, nullptr);
    if (!sign)
        throw EFiskalizacija("Digitalni potpis: nije stvoren čvor potpisa.");
    xmlAddChild(request, sign);
    const QByteArray uri = "#" + idValue.toUtf8();
    xmlNode* ref =
        xmlSecTmplSignatureAddReference(sign, xmlSecTransformSha256Id, nullptr, X(uri.constData()), nullptr);
    if (!ref)
        throw EFiskalizacija("Digitalni potpis: !Referenca potpisa.");
    if (!xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId))
        throw EFiskalizacija("Digitalni potpis: !Transforamcija reference, envelope.");
    if (!xmlSecTmplReferenceAddTransform(ref, xmlSecTransformExclC14NId))
        throw EFiskalizacija("Digitalni potpis: !Transformacija reference, kanonikalizacija.");
    xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sign, nullptr);
    xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    xmlNode* certificate = x509 ? xmlSecTmplX509DataAddCertificate(x509) : nullptr;
    xmlNode* issuerSerial = certificate ? xmlSecTmplX509DataAddIssuerSerial(x509) : nullptr;
    if (!issuerSerial)
        throw EFiskalizacija("Digitalni potpis: !Ključ potpisa.");
    // A user who may not read the certificate signs with the unit's key in the database.
    if (const std::shared_ptr<PotpisnikBaze> baza = kwf.PotpisnikIzBaze())
        return potpisiUBazi(doc.get(), sign, ref, issuerSerial, certificate, idValue, *baza);
    const std::shared_ptr<const Pkcs12Content> content = sadrzajZaPotpis(certPath, password);
    const SigningKey& sk = kljucSadrzaja(content);
    if (!xmlSecTmplX509IssuerSerialAddIssuerName(issuerSerial, X(sk.issuer.constData())) ||
        !xmlSecTmplX509IssuerSerialAddSerialNumber(issuerSerial, X(sk.serial.constData())))
        throw EFiskalizacija("Digitalni potpis: !Ključ potpisa.");
    // The enveloped signature: the digest of the request element without the signature, and
    // the signature of the signed info, both in exclusive canonical form.
    xmlNode* signedInfo = xmlSecFindChild(sign, xmlSecNodeSignedInfo, xmlSecDSigNs);
    xmlNode* digestValue = xmlSecFindChild(ref, xmlSecNodeDigestValue, xmlSecDSigNs);
    xmlNode* signatureValue = xmlSecFindChild(sign, xmlSecNodeSignatureValue, xmlSecDSigNs);
    if (!signedInfo || !digestValue || !signatureValue)
        throw EFiskalizacija("Digitalni potpis: nije stvoren čvor potpisa.");
    // The element the reference names by its Id (the request's own, as the caller gives it).
    const xmlAttr* idAttr = xmlGetID(doc.get(), X(idValue.toUtf8().constData()));
    xmlNode* referenced = idAttr ? idAttr->parent : nullptr;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    const QByteArray reference = referenced ? canonical(doc.get(), referenced, sign) : QByteArray();
    if (reference.isEmpty() ||
        EVP_Digest(reference.constData(), static_cast<std::size_t>(reference.size()), digest, &digestSize,
                   EVP_sha256(), nullptr) != 1 ||
        !addBase64(digestValue, digest, digestSize))
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    const QByteArray info = canonical(doc.get(), signedInfo, nullptr);
    QByteArray signature;
    if (info.isEmpty() ||
        !rsaPotpis(content->key, EVP_sha256(), reinterpret_cast<const unsigned char*>(info.constData()),
                   static_cast<std::size_t>(info.size()), signature) ||
        !addBase64(signatureValue, reinterpret_cast<const unsigned char*>(signature.constData()),
                   static_cast<std::size_t>(signature.size())))
        throw EFiskalizacija("Digitalni potpis: XML nije potpisan!");
    xmlNodeSetContent(certificate, X(sk.certificate.constData()));
    return zapisXML(doc.get());
}

namespace {

bool isDsig(const xmlNode* n, const char* localName) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, xmlSecDSigNs) &&
           xmlStrEqual(n->name, X(localName));
}

std::vector<xmlNode*> dsigChildren(xmlNode* parent, const char* localName) {
    std::vector<xmlNode*> out;
    for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
        if (isDsig(n, localName))
            out.push_back(n);
    return out;
}

QByteArray attribute(xmlNode* n, const char* name) {
    xmlChar* v = xmlGetProp(n, X(name));
    QByteArray out(v ? reinterpret_cast<const char*>(v) : "");
    xmlFree(v);
    return out;
}

std::vector<xmlNode*> elementi(xmlNode* parent) {
    std::vector<xmlNode*> out;
    for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            out.push_back(n);
    return out;
}

bool algoritam(xmlNode* n, const xmlChar* href) {
    return attribute(n, "Algorithm") == reinterpret_cast<const char*>(href) && elementi(n).empty();
}

// The digest or signature algorithm an element names without parameters; null for another.
const EVP_MD* sazetakAlgoritma(xmlNode* n, const xmlChar* sha256, const xmlChar* sha1) {
    if (!elementi(n).empty())
        return nullptr;
    const QByteArray a = attribute(n, "Algorithm");
    return a == reinterpret_cast<const char*>(sha256) ? EVP_sha256()
           : a == reinterpret_cast<const char*>(sha1) ? EVP_sha1()
                                                      : nullptr;
}

QByteArray base64Sadrzaj(xmlNode* n) {
    xmlChar* text = xmlNodeGetContent(n);
    QByteArray out;
    if (text) {
        out.resize(xmlStrlen(text) + 3);
        xmlSecSize napisano = 0;
        if (xmlSecBase64Decode_ex(text, reinterpret_cast<xmlSecByte*>(out.data()),
                                  static_cast<xmlSecSize>(out.size()), &napisano) == 0)
            out.truncate(static_cast<qsizetype>(napisano));
        else
            out.clear();
        xmlFree(text);
    }
    ERR_clear_error();
    return out;
}

// A signature of the shape the service's answers have is checked here on the tree read: the
// signed info in exclusive canonical form without comments, RSA with SHA-256 or SHA-1, the
// reference transformed by the enveloped signature and exclusive canonicalisation and digested
// with SHA-256 or SHA-1, none of them with parameters. Empty for any other shape, which the
// signature library checks.
std::optional<bool> provjeriUobicajeniPotpis(xmlDoc* doc, xmlNode* element, xmlNode* sig, xmlNode* signedInfo,
                                             xmlNode* reference, EVP_PKEY* key) {
    if (!key || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA)
        return {};
    const std::vector<xmlNode*> info = elementi(signedInfo);
    if (info.size() != 3 || !isDsig(info[0], "CanonicalizationMethod") ||
        !isDsig(info[1], "SignatureMethod") || info[2] != reference || !algoritam(info[0], xmlSecHrefExcC14N))
        return {};
    const EVP_MD* potpisni = sazetakAlgoritma(info[1], xmlSecHrefRsaSha256, xmlSecHrefRsaSha1);
    const std::vector<xmlNode*> ref = elementi(reference);
    if (!potpisni || ref.size() != 3 || !isDsig(ref[0], "Transforms") || !isDsig(ref[1], "DigestMethod") ||
        !isDsig(ref[2], "DigestValue") || !elementi(ref[2]).empty())
        return {};
    const std::vector<xmlNode*> transformacije = elementi(ref[0]);
    if (transformacije.size() != 2 || !isDsig(transformacije[0], "Transform") ||
        !isDsig(transformacije[1], "Transform") || !algoritam(transformacije[0], xmlSecHrefEnveloped) ||
        !algoritam(transformacije[1], xmlSecHrefExcC14N))
        return {};
    const EVP_MD* sazetak = sazetakAlgoritma(ref[1], xmlSecHrefSha256, xmlSecHrefSha1);
    const std::vector<xmlNode*> vrijednost = dsigChildren(sig, "SignatureValue");
    if (!sazetak || vrijednost.size() != 1 || !elementi(vrijednost.front()).empty())
        return {};
    // The element without its signature against the digest the signed info carries.
    const QByteArray pokriveno = canonical(doc, element, sig);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (pokriveno.isEmpty() || EVP_Digest(pokriveno.constData(), static_cast<std::size_t>(pokriveno.size()),
                                          digest, &digestSize, sazetak, nullptr) != 1)
        throw EFiskalizacija("Provjera potpisa: nije moguća provjera potpisa.");
    const QByteArray ocekivani = base64Sadrzaj(ref[2]);
    if (ocekivani.size() != static_cast<qsizetype>(digestSize) ||
        CRYPTO_memcmp(ocekivani.constData(), digest, digestSize) != 0)
        return false;
    // The signed info against its signature by the service's key.
    const QByteArray kanonski = canonical(doc, signedInfo, nullptr);
    const QByteArray potpis = base64Sadrzaj(vrijednost.front());
    if (kanonski.isEmpty())
        throw EFiskalizacija("Provjera potpisa: nije moguća provjera potpisa.");
    if (potpis.isEmpty())
        return false;
    MdCtxPtr ctx(EVP_MD_CTX_new());
    const bool valjan =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, potpisni, nullptr, key) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(potpis.constData()),
                         static_cast<std::size_t>(potpis.size()),
                         reinterpret_cast<const unsigned char*>(kanonski.constData()),
                         static_cast<std::size_t>(kanonski.size())) == 1;
    ERR_clear_error();
    return valjan;
}

// The signature of a fiscal message covers exactly the element it belongs to: the element
// occurs once, its Signature is its own child with exactly one Reference, "#" + the
// element's Id, transformed only by the enveloped-signature transform and exclusive
// canonicalisation. Anything else (signature wrapping, outside or remote references) is
// refused before anything is digested, so no reference is ever fetched.
bool verifySignature(TKWF& kwf, xmlDoc* doc, const QString& HrefID, const QString& CvorZahtjeva) {
    if (!doc || !xmlDocGetRootElement(doc))
        throw EFiskalizacija("Provjera potpisa: nije učitan XML.");
    if (doc->intSubset || doc->extSubset)
        throw EFiskalizacija("Provjera potpisa: poruka s DTD-om nije dopuštena.");
    xmlNode* root = xmlDocGetRootElement(doc);
    const std::vector<xmlNode*> elements = FiskalnePoruke::FiskalniElementi(root, CvorZahtjeva);
    if (elements.size() != 1)
        throw EFiskalizacija("Provjera potpisa: element " + CvorZahtjeva + " nije jedinstven (" +
                             QString::number(elements.size()) + ").");
    xmlNode* element = elements.front();
    xmlAttr* idAttr = xmlHasProp(element, X("Id"));
    const QByteArray id = attribute(element, "Id");
    if (!idAttr || id.isEmpty() || (!HrefID.isEmpty() && id != HrefID.toUtf8()))
        throw EFiskalizacija("Provjera potpisa: Id elementa " + CvorZahtjeva + " nije očekivan.");
    if (xmlGetID(doc, X(id.constData())) == nullptr)
        xmlAddID(nullptr, doc, X(id.constData()), idAttr);
    const xmlAttr* registered = xmlGetID(doc, X(id.constData()));
    if (!registered || registered->parent != element)
        throw EFiskalizacija("Provjera potpisa: Id elementa " + CvorZahtjeva + " nije jedinstven.");
    const std::vector<xmlNode*> signatures = dsigChildren(element, "Signature");
    if (signatures.size() != 1)
        throw EFiskalizacija("Provjera potpisa: nije stvoren čvor potpisa.");
    xmlNode* sig = signatures.front();
    const std::vector<xmlNode*> signedInfo = dsigChildren(sig, "SignedInfo");
    const std::vector<xmlNode*> references =
        signedInfo.size() == 1 ? dsigChildren(signedInfo.front(), "Reference") : std::vector<xmlNode*>{};
    if (references.size() != 1 || attribute(references.front(), "URI") != "#" + id)
        throw EFiskalizacija("Provjera potpisa: potpis ne pokriva element " + CvorZahtjeva + ".");
    for (xmlNode* transforms : dsigChildren(references.front(), "Transforms")) {
        for (xmlNode* t = transforms->children; t; t = t->next) {
            if (t->type != XML_ELEMENT_NODE)
                continue;
            const QByteArray algorithm = attribute(t, "Algorithm");
            if (!isDsig(t, "Transform") || (algorithm != reinterpret_cast<const char*>(xmlSecHrefEnveloped) &&
                                            algorithm != reinterpret_cast<const char*>(xmlSecHrefExcC14N)))
                throw EFiskalizacija("Provjera potpisa: nedopuštena transformacija " +
                                     QString::fromUtf8(algorithm));
        }
    }
    // The signature is checked with the key of the service's own certificate, so that no
    // other certificate, whoever issued it, can vouch for an answer.
    const QString pem = kwf.Putanje().certifikati_dir + (kwf.TESTmod() ? QStringLiteral("fiskalcistest.pem")
                                                                       : QStringLiteral("fiskalcis.pem"));
    xmlSecKeyPtr key = serviceKey(pem);
    if (!key)
        throw EFiskalizacija("Provjera potpisa: Key mannager nije inicializiram.");
    if (const std::optional<bool> provjeren = provjeriUobicajeniPotpis(
            doc, element, sig, signedInfo.front(), references.front(), javniKljucServisa()))
        return *provjeren;
    DSigCtxPtr ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx)
        throw EFiskalizacija("Provjera potpisa: nije učitan kontekst potpisa.");
    // The context only borrows the kept key.
    const std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtx*)> lent(
        ctx.get(), [](xmlSecDSigCtx* c) { c->signKey = nullptr; });
    ctx->signKey = key;
    // The library itself holds to the same rules: same-document references only, and only
    // these transforms and digests.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    // The list belongs to the context, which destroys it.
    ctx->enabledReferenceTransforms = xmlSecPtrListCreate(xmlSecTransformIdListId);
    if (!ctx->enabledReferenceTransforms)
        throw EFiskalizacija("Provjera potpisa: nije učitan kontekst potpisa.");
    for (xmlSecTransformId t : {xmlSecTransformEnvelopedId, xmlSecTransformExclC14NId, xmlSecTransformSha1Id,
                                xmlSecTransformSha256Id})
        if (xmlSecPtrListAdd(ctx->enabledReferenceTransforms,
                             const_cast<void*>(static_cast<const void*>(t))) < 0)
            throw EFiskalizacija("Provjera potpisa: nije učitan kontekst potpisa.");
    if (xmlSecDSigCtxVerify(ctx.get(), sig) < 0)
        throw EFiskalizacija("Provjera potpisa: nije moguća provjera potpisa.");
    if (ctx->status != xmlSecDSigStatusSucceeded || xmlSecPtrListGetSize(&ctx->signedInfoReferences) != 1)
        return false;
    auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, 0));
    return ref && ref->uri && xmlStrEqual(ref->uri, X(("#" + id).constData())) &&
           ref->status == xmlSecDSigStatusSucceeded;
}

} // namespace

bool TFiskalizacija::ProvjeriPotpisXML_X509(TKWF& kwf, const QString& aFile, const QString& HrefID,
                                            const QString& CvorZahtjeva) {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    try {
        if (!kwf.UcitanXMLCryptoAPI())
            throw EFiskalizacija("Provjera potpisa: nije učitan xmlsec");
        const DocPtr doc(xmlReadFile(aFile.toLocal8Bit().constData(), nullptr, kParseOptions));
        return verifySignature(kwf, doc.get(), HrefID, CvorZahtjeva);
    } catch (const EFiskalizacija& e) {
        TKWF::LogException(e);
        return false;
    }
}

bool TFiskalizacija::ProvjeriPotpisXML_X509(TKWF& kwf, const QByteArray& aUTF8_XML, const QString& HrefID,
                                            const QString& CvorZahtjeva) {
    return ProvjeriPotpisXML_X509(kwf, aUTF8_XML, nullptr, HrefID, CvorZahtjeva);
}

bool TFiskalizacija::ProvjeriPotpisXML_X509(TKWF& kwf, const QByteArray& aUTF8_XML, _xmlDoc* stablo,
                                            const QString& HrefID, const QString& CvorZahtjeva) {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    try {
        if (!kwf.UcitanXMLCryptoAPI())
            throw EFiskalizacija("Provjera potpisa: nije učitan xmlsec");
        const DocPtr procitan(stablo
                                  ? nullptr
                                  : xmlReadMemory(aUTF8_XML.constData(), static_cast<int>(aUTF8_XML.size()),
                                                  nullptr, "UTF-8", kParseOptions));
        return verifySignature(kwf, stablo ? stablo : procitan.get(), HrefID, CvorZahtjeva);
    } catch (const EFiskalizacija& e) {
        TKWF::LogException(e);
        return false;
    }
}

QString TFiskalizacija::DatotekaCertifikataServisa(bool testMod) {
    return testMod ? QStringLiteral("fiskalcistest.pem") : QStringLiteral("fiskalcis.pem");
}

QString TFiskalizacija::MjestoMapeCertifikata() {
    return QStringLiteral("Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", polje \"Certifikat:\"");
}

namespace {

// The service's certificate file last read as a certificate, by its path, device, inode, size
// and modification time.
struct ProcitaniCertifikatServisa {
    std::mutex mutex;
    QByteArray put;
    struct stat stanje {};

    bool isti(const QByteArray& p, const struct stat& st) const {
        return !put.isEmpty() && put == p && stanje.st_dev == st.st_dev && stanje.st_ino == st.st_ino &&
               stanje.st_size == st.st_size && stanje.st_mtim.tv_sec == st.st_mtim.tv_sec &&
               stanje.st_mtim.tv_nsec == st.st_mtim.tv_nsec;
    }
};

ProcitaniCertifikatServisa& procitaniCertifikatServisa() {
    static ProcitaniCertifikatServisa p;
    return p;
}

} // namespace

QString TFiskalizacija::NedostatakCertifikataServisa(const QString& mapa, bool testMod) {
    const QString datoteka = DatotekaCertifikataServisa(testMod);
    if (mapa.trimmed().isEmpty())
        return QStringLiteral("nije upisana mapa certifikata poslovne jedinice, u kojoj mora biti "
                              "certifikat fiskalizacijskog servisa \"%1\"")
            .arg(datoteka);
    const QString put = DodajZavrsnuKosuCrtu(mapa.trimmed()) + datoteka;
    const QByteArray putLokalno = put.toLocal8Bit();
    struct stat st {};
    if (stat(putLokalno.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("u mapi certifikata poslovne jedinice (%1) nema certifikata "
                              "fiskalizacijskog servisa \"%2\"")
            .arg(DodajZavrsnuKosuCrtu(mapa.trimmed()), datoteka);
    // Every answer asks this of the same file: one that has not changed since it was read as a
    // certificate is not read again.
    ProcitaniCertifikatServisa& procitan = procitaniCertifikatServisa();
    {
        std::lock_guard lock(procitan.mutex);
        if (procitan.isti(putLokalno, st))
            return {};
    }
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("certifikat fiskalizacijskog servisa \"%1\" nije moguće pročitati").arg(put);
    const QByteArray sadrzaj = f.read(1024 * 1024);
    const BioPtr bio(BIO_new_mem_buf(sadrzaj.constData(), static_cast<int>(sadrzaj.size())));
    std::unique_ptr<X509, Deleter<X509, X509_free>> cert(
        bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    ERR_clear_error();
    if (!cert)
        return QStringLiteral("datoteka \"%1\" nije certifikat fiskalizacijskog servisa (PEM)").arg(put);
    std::lock_guard lock(procitan.mutex);
    procitan.put = putLokalno;
    procitan.stanje = st;
    return {};
}

// ---- service ----

QString TFiskalizacija::GetSOAPUrl(const TKWF& kwf) {
    const TSOAPParametri& p = kwf.TekuciSOAPParametri();
    return p.URL + ":" + QString::number(p.Port) + "/" + p.Action;
}

QByteArray TFiskalizacija::PosaljiSOAP(const TSOAPParametri& p, const QString& url, const QByteArray& body) {
    std::unique_ptr<CURL, LentHandle> curl(keptHandles().take());
    if (!curl)
        throw EFiskalizacija("curl");
    LimitedBody answer;
    answer.limit = FiskalnePoruke::kNajveciOdgovor;
    char errbuf[CURL_ERROR_SIZE] = {};
    const QByteArray u = url.toUtf8();
    // The service's own authorities when set, else those of every HTTPS client ([TLS] CAFile).
    const QByteArray ca = (p.CAFile.isEmpty() ? netio::HttpClient::defaultCaFile() : p.CAFile).toLocal8Bit();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: text/xml; charset=utf-8");
    headers = curl_slist_append(headers, "SOAPAction: \"\"");
    headers = curl_slist_append(headers, "Expect:");
    std::unique_ptr<curl_slist, Deleter<curl_slist, curl_slist_free_all>> headerList(headers);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_SHARE, sharedConnections());
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collectLimited);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
    // An answer larger than any real one is refused, announced or not.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(answer.limit));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // A kept handle would otherwise keep the authorities it read for a day: a file put right
    // in the same place is read again for the next new connection, as by a handle of its own.
    curl_easy_setopt(c, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    // Nor the service's addresses: a new connection looks the name up again, as before.
    curl_easy_setopt(c, CURLOPT_DNS_CACHE_TIMEOUT, 0L);
    // The time-out bounds connecting, sending and receiving each; the whole exchange is
    // therefore bounded by three of them.
    if (p.Timeout > 0) {
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(p.Timeout));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 3L * p.Timeout);
    }
    const CURLcode rc = curl_easy_perform(c);
    if (answer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        throw EFiskalizacija("Odgovor je veći od " + QString::number(answer.limit) + " bajtova");
    if (rc != CURLE_OK)
        throw EFiskalizacija(QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc)));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        throw EFiskalizacija("HTTP " + QString::number(status));
    return answer.data;
}

bool TFiskalizacija::Echo(TKWF* kwf) {
    try {
        const QByteArray answer =
            PosaljiSOAP(kwf->TekuciSOAPParametri(), GetSOAPUrl(*kwf), FiskalnePoruke::EchoZahtjev());
        const bool ok = answer.contains("echo test");
        kwf->LogAdd(QStringLiteral("{now}{@15}<ECHO> dostupnost CIS-a: ") + (ok ? "True" : "False"));
        kwf->LogAdd("{now}{@15}<ECHO> odgovor CIS-a: " + QString::fromUtf8(answer));
        return ok;
    } catch (const std::exception& e) {
        kwf->LogAddException(e);
        return false;
    }
}

bool TFiskalizacija::Ping(const QString& HostIP, int Timeout) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (inet_pton(AF_INET, HostIP.toLatin1().constData(), &addr.sin_addr) != 1)
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    std::vector<unsigned char> packet(sizeof(icmphdr) + 1024, 0xA5);
    icmphdr hdr{};
    hdr.type = ICMP_ECHO;
    hdr.un.echo.sequence = htons(1);
    std::memcpy(packet.data(), &hdr, sizeof hdr);
    bool ok = false;
    if (sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr) > 0) {
        QElapsedTimer t;
        t.start();
        while (!ok && t.elapsed() < Timeout) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(Timeout - t.elapsed())) <= 0)
                break;
            unsigned char buf[2048];
            const ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n >= static_cast<ssize_t>(sizeof(icmphdr)) &&
                reinterpret_cast<icmphdr*>(buf)->type == ICMP_ECHOREPLY)
                ok = true;
        }
    }
    close(fd);
    return ok;
}

bool TFiskalizacija::HTTPPing(const QString& HostAddr, int Timeout) {
    ensureCurl();
    std::unique_ptr<CURL, Deleter<CURL, curl_easy_cleanup>> curl(curl_easy_init());
    const QByteArray u = HostAddr.toUtf8();
    curl_easy_setopt(curl.get(), CURLOPT_URL, u.constData());
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timeout));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, 2L * Timeout);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardBody);
    const CURLcode rc = curl_easy_perform(curl.get());
    if (rc != CURLE_OK)
        throw EFiskalizacija(QString::fromUtf8(curl_easy_strerror(rc)));
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status < 400;
}

// ---- archive ----

void TFiskalizacija::MoveToZIP(const QString& aFileName, const QString& aZIPFile) {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    try {
        QFile probe(aFileName);
        QElapsedTimer t;
        t.start();
        while (!probe.open(QIODevice::ReadOnly) && t.elapsed() < 1000)
            QThread::msleep(20);
        probe.close();
        int err = 0;
        zip_t* za = zip_open(aZIPFile.toLocal8Bit().constData(), ZIP_CREATE, &err);
        if (!za)
            throw EFiskalizacija("ZIP " + aZIPFile + ": " + QString::number(err));
        const QByteArray src = aFileName.toLocal8Bit();
        zip_source_t* s = zip_source_file(za, src.constData(), 0, -1);
        const QByteArray name = QFileInfo(aFileName).fileName().toUtf8();
        if (!s || zip_file_add(za, name.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            const QString msg = QString::fromUtf8(zip_strerror(za));
            if (s)
                zip_source_free(s);
            zip_discard(za);
            throw EFiskalizacija("ZIP " + aZIPFile + ": " + msg);
        }
        if (zip_close(za) < 0) {
            const QString msg = QString::fromUtf8(zip_strerror(za));
            zip_discard(za);
            throw EFiskalizacija("ZIP " + aZIPFile + ": " + msg);
        }
    } catch (const EFiskalizacija& e) {
        TKWF::LogException(e);
        return;
    }
    if (!QFile::remove(aFileName))
        TKWF::LogException(EFiskalizacija("Brisanje " + aFileName));
}

bool TFiskalizacija::TestFiskalizatora(TKWF& kwf, const QString& oib) {
    kwf.Testovi.clear();
    bool result = true;
    try {
        const QString expected = oib.size() == 11 ? oib : kwf.Certifikat().oib;
        const QString path = kwf.Putanje().certifikati_dir + kwf.Certifikat().cert_file;
        const bool exists = QFileInfo(path).isFile();
        kwf.DodajTest("Dostupnost datoteke certifikata", exists);
        result = result && exists;
        const TX509Podaci x = VratiX509CertifikatIzPCKS12(path, kwf.Certifikat().cert_password);
        kwf.DodajTest("Pristup certifikatu", x.UspjesnaObrada);
        result = result && x.UspjesnaObrada;
        const QLocale loc;
        const QDateTime now = QDateTime::currentDateTime();
        const bool valid = x.UspjesnaObrada && now > x.x509_notbefore && now < x.x509_notafter;
        kwf.DodajTest("Valjanost certifikata (" + loc.toString(x.x509_notbefore, QLocale::ShortFormat) +
                          " - " + loc.toString(x.x509_notafter, QLocale::ShortFormat) + ")",
                      valid);
        result = result && valid;
        const bool oibOk = x.UspjesnaObrada && x.x509_sub_OIB.str() == expected;
        kwf.DodajTest("OIB iz certifikata " + x.x509_sub_OIB.str(), oibOk);
        result = result && oibOk;
        const bool signs =
            Potpisi_string_RSASHA1(&kwf, "test", path, kwf.Certifikat().cert_password) != "test";
        kwf.DodajTest("Digitalni potpis ZKI", signs);
        result = result && signs;
        const bool local = Ping("127.0.0.1", 500);
        kwf.DodajTest("Dostupnost TCP/IP", local);
        result = result && local;
        const bool router = Ping(kwf.fTestRouterIP, 800);
        kwf.DodajTest("Dostupnost routera", router);
        result = result && router;
        const bool internet = Ping(kwf.TestInternetIP, 800);
        kwf.DodajTest("Dostupnost Interneta", internet);
        result = result && internet;
        const bool http = HTTPPing(kwf.TestHTTPAdresa, 800);
        kwf.DodajTest("Dostupnost Google servera", http);
        result = result && http;
        const bool echo = Echo(&kwf);
        kwf.DodajTest("Status CIS-a.", echo);
        result = result && echo;
    } catch (const std::exception& e) {
        kwf.LogAddException(e);
        return false;
    }
    return result;
}

QString TFiskalizacija::NewGuidAsString() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

_xmlNode* TFiskalizacija::XMLFindNode(_xmlNode* aNode, const QString& aChildName) {
    if (!aNode)
        return nullptr;
    const QByteArray want = aChildName.toUtf8();
    for (xmlNode* n = aNode->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        QByteArray qname = n->ns && n->ns->prefix
                               ? QByteArray(reinterpret_cast<const char*>(n->ns->prefix)) + ":"
                               : QByteArray();
        qname += reinterpret_cast<const char*>(n->name);
        if (qname == want)
            return n;
    }
    return nullptr;
}

} // namespace fiskal
