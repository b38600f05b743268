#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QStringList>
#include <memory>

namespace testsupport {

// The phytosanitary information system's external API on loopback HTTPS, under
// "/api/external/v1/". Every request must carry the API key in "X-API-KEY" (else 401);
// POST bodies must be JSON with the members their operation needs. The catalogue is two
// products with their packagings; a participant is verified by tax number; a sales report
// is accepted when every sold item names a catalogue product, its packaging, the seller
// and a sale date, and refused with a verification error object otherwise. What is wrong
// with a request goes into problems().
class FakePhytosanitaryService {
public:
    explicit FakePhytosanitaryService(const QString& apiKey = "fis-kljuc-1");
    QString root() const { return server.url(); }
    QStringList problems() const;
    // Sold items the service accepted, as their JSON texts.
    QStringList salesAccepted() const;

    FakeHttpsServer server;

private:
    struct State;
    std::shared_ptr<State> st;
};

} // namespace testsupport
