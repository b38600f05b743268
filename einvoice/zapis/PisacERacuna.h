#pragma once

// The writer of an e-invoice: a UBL 2.1 Invoice, or CreditNote, that claims conformance with
// EN 16931, the Croatian CIUS 2025 and the Croatian extension 2025, written with Qt's XML
// stream writer (every text escaped by it). The mandatory-data check runs first: a document
// that misses data is not written and the message lists what is missing.

#include "einvoice/zapis/PodaciERacuna.h"

#include <QByteArray>
#include <QString>

namespace einvoice::zapis {

struct RezultatERacuna {
    QByteArray xml;    // UTF-8, empty when refused
    QString greska;    // the missing-data message, empty when written
    QString nedostaje; // the list of missing data the message is made of
    bool uspjeh() const { return greska.isEmpty(); }
};

RezultatERacuna NapraviERacun(const ERacun& racun);

// The identifier of the specification the documents claim (BT-24).
extern const char kIdentifikatorSpecifikacije[];

} // namespace einvoice::zapis
