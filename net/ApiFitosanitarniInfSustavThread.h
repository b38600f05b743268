#pragma once

// Unit ApiFitosanitarniInfSustavThread: the client of the phytosanitary information
// system's REST API (JSON over HTTPS, an API key in "X-API-KEY"). One call at a time, on
// the main thread; a call blocks until the answer or the read time-out.

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace net {

struct Tpackaging {
    QString FID, FType, FRegistrationDate, FRegistrationEndDate, FApprovedQuantity, FUsageTypeCode;
    QStringList FUsageTypes;
};

struct TOdgovor {
    QString FValue, FverificationErrorCode, FverificationErrorMessage, FPppId, FPackagingId, FProductName,
        FProductDescription, FRegistrationDate, FRegistrationEndDate, FExpiryDateForSaleOfStock,
        FExpiryDateForSaleAndUseOfStock, FUnitOfMeasure, FRegistrationOwner;
    std::vector<Tpackaging> FPackaging;
    QString FExpertLevelCode, FExpertLevel;
};

class TOdgovorList {
public:
    void Add(const TOdgovor& o) { items_.push_back(o); }
    const TOdgovor& Get(int Index) const { return items_.at(static_cast<std::size_t>(Index)); }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

private:
    std::vector<TOdgovor> items_;
};

using TParametriFis = QMap<QString, QString>;

// One operation: "PlantProtectionAllProducts", "PlantProtectionProduct", "Participant",
// "Product" or "Sales". Odgovori is replaced by the answers; Poruka is the text for the
// user. PrikaziZahtjevOdgovor puts requests and answers on the clipboard with a message.
void PozoviFisApi(ado::TADOConnection& conn, const QString& Operacija, const TParametriFis* Parametri,
                  TOdgovorList& Odgovori, QString& Poruka, bool PrikaziZahtjevOdgovor);

// Answer parsing: appends the answers found in a JSON text; a parse error text (CR LF
// first) when the text is JSON but not an object.
void RasclaniOdgovorFisApi(const QByteArray& tekst, TOdgovorList& odgovori, QString& greska);

// The read time-out of a call (72 s).
extern int FisReadTimeoutMs;

} // namespace net
