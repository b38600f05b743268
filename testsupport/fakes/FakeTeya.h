#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace testsupport {

// The Teya cloud payment API on loopback HTTPS: the OAuth device flow (a device code and its
// verification address, then the access token for that device code and the shop's client
// credentials) and payment requests that need the bearer token. A body sent through the
// proxy ({data, x-timestamp}) is decrypted as the proxy does (AES-128-CBC, key and vector from
// the shared prefix and the timestamp). What is wrong in a request is recorded.
class FakeTeya {
public:
    FakeTeya(QString clientId, QString clientSecret, QString proxyPrefiks);

    QString uredjajKod = QStringLiteral("DEV-42");
    QString adresaPrijave = QStringLiteral("https://prijava.welmo.test/device?code=DEV-42");
    QString token = QStringLiteral("tok-123");
    // When set, payment requests get this reply.
    bool zamijeni = false;
    FakeHttpsServer::Reply zamjena;

    // The request objects received (decrypted when they came through the proxy), by path.
    QList<QPair<QString, QJsonObject>> zahtjevi() const { return zahtjevi_; }
    QStringList greske() const { return greske_; }
    QList<QByteArray> idempotencyKljucevi() const { return kljucevi_; }

    FakeHttpsServer server;

private:
    FakeHttpsServer::Reply odgovori(const QString& putanja, const FakeHttpsServer::Request& r);
    QString clientId_, clientSecret_, prefiks_;
    QList<QPair<QString, QJsonObject>> zahtjevi_;
    QStringList greske_;
    QList<QByteArray> kljucevi_;
};

} // namespace testsupport
