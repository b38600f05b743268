#pragma once

#include "fiskal/FiskalniZapisi.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace fiskal {

class TKWF;

// The SOAP messages of the fiscalization service: request envelopes built as documents
// and serialized as indented UTF-8, the echo request, and the reading of answers.
namespace FiskalnePoruke {

inline constexpr const char* kNamespace = "http://www.apis-it.hr/fin/2012/types/f73";
inline constexpr const char* kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

// Value formats.
QString FormatIznos(double v); // "##############0.00"
QString FormatStopa(double v); // "##0.00"
QString FormatDatumVrijeme(const QDateTime& dt);
QString FormatDatum(const QDate& d);

// Request envelopes. `danas` decides whether the 2026 elements are sent. A build error
// throws EFiskalizacija with the library's message.
QByteArray RacunZahtjevXML(const TKWF& kwf, const TRacunZahtjev& z, const QDate& danas);
QByteArray NagradaZahtjevXML(const TKWF& kwf, const TNagradaZahtjev& z, const QDate& danas);
QByteArray RacunPNPZahtjevXML(const TKWF& kwf, const TRacunZahtjevPNP& z, const QDate& danas);
QByteArray RacunPPRZahtjevXML(const TKWF& kwf, const TRacunZahtjevPPR& z, const QDate& danas);
QByteArray PrateciDokumentiZahtjevXML(const TKWF& kwf, const TPrateciDokumentiZahtjev& z);
QByteArray PoslovniProstorZahtjevXML(const TKWF& kwf, const TPoslovniProstorZahtjev& z);
QByteArray EchoZahtjev();

// What an answer carries.
struct ProcitaniOdgovor {
    QString Id;
    QString Jir;
    bool ImaZaglavlje = false;
    TZaglavlje Zaglavlje;
    TPorukaOdgovora PorukaOdgovora;
    std::vector<TGreska> Greske;
};

// The largest answer the engine accepts (bytes); real answers are a few kilobytes.
inline constexpr qsizetype kNajveciOdgovor = 1024 * 1024;

// Reads an answer body down Envelope / Body (SOAP namespace) / answerElement (the fiscal
// namespace's element of that local name; a prefix such as "tns:" is ignored). A level that
// is missing or empty stops the reading with what was read so far. Throws EFiskalizacija
// for a body that is not XML or is larger than kNajveciOdgovor, and when the message holds
// the answer element more than once or anywhere but directly in the body.
ProcitaniOdgovor ProcitajOdgovor(const QByteArray& body, const QString& answerElement);

// An answer's tree, as the check of its signature reads it.
struct OslobodiStablo {
    void operator()(_xmlDoc* doc) const;
};
using StabloOdgovora = std::unique_ptr<_xmlDoc, OslobodiStablo>;

// As above; `stablo` also gets the tree read, when the body read as UTF-8 whatever it declares
// gives the same tree (it starts with "<", its first bytes are not UTF-16 or UCS-4 and it
// declares no other encoding), else stays empty.
ProcitaniOdgovor ProcitajOdgovor(const QByteArray& body, const QString& answerElement,
                                 StabloOdgovora& stablo);

// Every element of the fiscal namespace with the local name, at or below root, in
// document order.
std::vector<_xmlNode*> FiskalniElementi(_xmlNode* root, const QString& localName);

} // namespace FiskalnePoruke

} // namespace fiskal
