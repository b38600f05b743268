#pragma once

#include "fiskal/EFiskalizacija.h"
#include "fiskal/FiskalniZapisi.h"
#include "fiskal/KriptoBiblioteke.h"

#include <QByteArray>
#include <QString>

struct _xmlDoc;
struct _xmlNode;

namespace fiskal {

class TKWF;
struct TSOAPParametri;

// Cryptographic and network services of the fiscalization engine (class operations only).
class TFiskalizacija {
public:
    static bool inicializacija_XML_X509_API(TKWF* kwf = nullptr);
    static bool zatvaranje_XML_X509_API(bool aUcitanXMLCryptoAPI);

    // Protective code (ZKI) of a document.
    static TGenZastitniKodResult GetZastitniKodRacuna(TKWF& kwf, const TRacun& r, bool IzracunBezPotpisa);
    static TGenZastitniKodResult GetZastitniKodRacunaPNP(TKWF& kwf, const TRacunPNP& r,
                                                         bool IzracunBezPotpisa);
    static TGenZastitniKodResult GetZastitniKodracunaPPR(TKWF& kwf, const TRacunPPR& r,
                                                         bool IzracunBezPotpisa);
    static TGenZastitniKodResult GetZastitniKodNagrade(TKWF& kwf, const TNagradaDokument& r,
                                                       bool IzracunBezPotpisa);
    static TGenZastitniKodResult GetZastitniKodPratecegDokumenta(TKWF& kwf, const TPrateciDokument& d,
                                                                 bool IzracunBezPotpisa);
    // The input text of a protective code.
    static QString ZastitniKodUlaz(const QString& oib, const QDateTime& datVrijeme, const QString& broj,
                                   const QString& oznPosPr, const QString& oznNapUr, double iznosUkupno);
    // The code of an input text: MD5 of the raw SHA1withRSA signature of the input (or of
    // the input itself when asked, or when the signature fails), 32 lower-case hex digits.
    static TGenZastitniKodResult IzracunajZastitniKod(TKWF& kwf, const QString& ulaz, bool IzracunBezPotpisa);

    // RSA signature (PKCS#1 v1.5 with SHA-1, as the protective code needs it) of a text with
    // the key of a PKCS#12 file, as upper-case hexadecimal; the text itself on any failure.
    static QString Potpisi_string_RSASHA1(TKWF* kwf, const QString& aString,
                                          const QString& aDatotekaCertifikata, const QString& aLozinka);
    static TX509Podaci VratiX509CertifikatIzPCKS12(const QString& aPCKS12Datoteka,
                                                   const QString& aPCKS12Lozinka);

    // Checks the enveloped signature of a fiscal message: from a file, or from UTF-8 text.
    static bool ProvjeriPotpisXML_X509(TKWF& kwf, const QString& aFile, const QString& HrefID,
                                       const QString& CvorZahtjeva);
    static bool ProvjeriPotpisXML_X509(TKWF& kwf, const QByteArray& aUTF8_XML, const QString& HrefID,
                                       const QString& CvorZahtjeva);
    // The same check of UTF-8 text already read: `stablo` is its tree as read as UTF-8 (the
    // check may change it), or null to read it here.
    static bool ProvjeriPotpisXML_X509(TKWF& kwf, const QByteArray& aUTF8_XML, _xmlDoc* stablo,
                                       const QString& HrefID, const QString& CvorZahtjeva);

    // The service's certificate every answer's signature is checked with: "fiskalcis.pem", in the
    // test mode "fiskalcistest.pem", in the unit's certificate folder.
    static QString DatotekaCertifikataServisa(bool testMod);
    // What keeps the service's certificate in the folder from checking an answer, in the user's
    // words (no folder set, no such file, a file that is no PEM certificate); empty when nothing.
    static QString NedostatakCertifikataServisa(const QString& mapa, bool testMod);
    // Where the folder is set.
    static QString MjestoMapeCertifikata();

    // Enveloped XML signature of a request envelope (exclusive C14N, RSA-SHA256, SHA-256
    // digest, KeyInfo with X509Data). Returns the signed envelope; throws EFiskalizacija
    // with the step's message. Takes the lock itself.
    static QByteArray PotpisiXML(TKWF& kwf, const QByteArray& envelope, const QString& idValue,
                                 const QString& certPath, const QString& password,
                                 const QString& requestElement);

    static QString GetSOAPUrl(const TKWF& kwf);
    // POSTs a SOAP message with the time-outs of the given settings and answers the body.
    // Throws EFiskalizacija with the transport's message.
    static QByteArray PosaljiSOAP(const TSOAPParametri& p, const QString& url, const QByteArray& body);
    static bool Echo(TKWF* kwf);
    static bool Ping(const QString& HostIP, int Timeout);
    // Throws on network errors other than an HTTP error status.
    static bool HTTPPing(const QString& HostAddr, int Timeout);
    static void MoveToZIP(const QString& aFileName, const QString& aZIPFile);
    static QString NewGuidAsString();
    // Self-test of the engine: certificate file, access, validity, OIB, signature, network,
    // service echo; each check is added to kwf.Testovi. True when all passed.
    static bool TestFiskalizatora(TKWF& kwf, const QString& oib);
    static _xmlNode* XMLFindNode(_xmlNode* aNode, const QString& aChildName);
};

} // namespace fiskal
