#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace testsupport {

// The product web service on loopback HTTPS. Every operation lives at
// root + "welmoapi/" + its name; the fake checks each request as the service would
// (the operation's method, the JSON headers, a JSON object body with the members the
// operation needs, no credentials or token outside the login) and writes what it found
// wrong into problems(). The online-order request must name the user and business unit
// that the login of the same call returned; a login is good for one order request only.
class FakeProductWebService {
public:
    using Json = nlohmann::ordered_json;
    struct Call {
        QString operation;
        QByteArray method;
        QByteArray body;
        Json json; // the body parsed (null when empty or not JSON)
    };

    FakeProductWebService();

    QString root() const { return server.url() + "/"; }
    QString caFile() const { return server.caFile(); }

    // What the login accepts and answers.
    void setLogin(const QString& user, const QString& password, const QString& tillUser, const QString& unit,
                  const QString& errors = {});
    // The answer of one operation (replaces the default).
    void setReply(const QString& operation, const FakeHttpsServer::Reply& reply);
    // Business-unit IDs listed in the answer of "checkwelmoposlovnejedinice".
    void setUnitsToInsert(const QStringList& ids);

    std::vector<Call> calls() const;
    QStringList operations() const;
    QStringList problems() const;
    void clear();

    FakeHttpsServer server;

private:
    struct State;
    std::shared_ptr<State> st;
};

} // namespace testsupport
