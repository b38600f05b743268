#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace testsupport {

// The court register's data API on loopback HTTPS, under the root "/api/". The token
// request (POST oauth/token?grant_type=client_credentials) must carry the client id and
// secret as HTTP Basic; each token is good for one details request and expires after
// tokenLifetimeMs. The details request (GET javni/detalji_subjekta) must carry a valid
// bearer token and the query members; a tax number that is not registered is answered
// 404 with error_code 505. What is wrong with a request goes into problems().
class FakeCourtRegister {
public:
    FakeCourtRegister();
    QString root() const { return server.url() + "/api/"; }

    void setClient(const QString& id, const QString& secret);
    // Subject details answered for a tax number (a JSON object text).
    void addSubject(const QString& oib, const QByteArray& json);
    void setTokenLifetimeMs(int ms);

    QStringList problems() const;
    QStringList tokensIssued() const;
    QStringList tokensUsed() const;

    FakeHttpsServer server;

private:
    struct State;
    std::shared_ptr<State> st;
};

} // namespace testsupport
