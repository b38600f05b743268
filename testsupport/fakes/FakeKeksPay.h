#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

// The KEKS Pay service on loopback HTTPS: "adviceinfo", "kekstrxqry" and "tipssum" under
// "/api/". Every request is checked as the service checks it: a JSON object of text members,
// signed (MD5 of the signed text sealed with three-key Triple DES in CBC mode under the shop's
// key and the contract's 8-byte vector, 48 upper-case hex digits); a wrong signature answers
// status -13. What it answers is set by the test.
class FakeKeksPay {
public:
    FakeKeksPay(QByteArray kljuc, QByteArray vektor);

    // The status of a bill in "adviceinfo" ("0" paid, "-1" unpaid ...); unknown bills -23.
    QMap<QString, QString> statusRacuna;
    // The body of "kekstrxqry" and of "tipssum" answers.
    QByteArray transakcije = R"({"status_code":"0","transaction_list":[]})";
    QByteArray napojnice = R"({"status_code":"0","tips":[]})";
    // When set, every answer is this one instead.
    bool zamijeni = false;
    FakeHttpsServer::Reply zamjena;

    // The root address with its trailing "/".
    QString adresa() const { return server.url() + "/api/"; }
    QString caFile() const { return server.caFile(); }
    // What the service found wrong in the requests.
    QStringList greske() const { return greske_; }
    // Requests by operation name, their bodies in order.
    QList<QPair<QString, QByteArray>> zahtjevi() const { return zahtjevi_; }

    // The signature the service expects of a text.
    QString potpis(const QByteArray& tekst) const;

    FakeHttpsServer server;

private:
    FakeHttpsServer::Reply odgovori(const QString& operacija, const FakeHttpsServer::Request& r);
    QByteArray kljuc_, vektor_;
    QStringList greske_;
    QList<QPair<QString, QByteArray>> zahtjevi_;
};

} // namespace testsupport
