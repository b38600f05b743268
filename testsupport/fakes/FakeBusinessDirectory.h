#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace testsupport {

// The business directory's web pages on loopback, plain HTTP as the directory serves them.
// The session page (GET /HgkWeb/do/extlogon) sets a session cookie; the search
// (GET /HgkWeb/do/simplesearch/results with kratkiNaziv or jmbp) and the basic data page
// (GET /HgkWeb/do/osnovniPodaci/view?claId=) must carry it, else they are answered with the
// session page again and the fault goes into problems(). Pages are given by the test as bytes
// in the directory's charset (ISO-8859-2 unless set otherwise); an unknown search gives an
// empty result page, an unknown subject 404.
class FakeBusinessDirectory {
public:
    FakeBusinessDirectory();
    QString root() const { return server.url(); }

    void setCharset(const QByteArray& charset);
    void addSearchByName(const QString& name, const QByteArray& page);
    void addSearchByNumber(const QString& number, const QByteArray& page);
    void addSubject(const QString& claId, const QByteArray& page);

    QStringList problems() const;
    // The requests in order: path and query ("/HgkWeb/do/extlogon", "...results?kratkiNaziv=...").
    QStringList requests() const;

    FakeHttpsServer server{FakeHttpsServer::Options{false}};

private:
    struct State;
    std::shared_ptr<State> st;
};

} // namespace testsupport
