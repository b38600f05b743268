/*
 * Answers the directory's three pages from whatever the test has put in, and keeps a log of what
 * was asked. The constructor registers the handlers, which share one State with the setters and
 * getters; each of them takes State's mutex first. A client has to fetch the logon page before
 * anything else, because the search and subject handlers compare its cookie with the session
 * stored there. Faults in a request are collected in problems while the client still gets a page,
 * so a test should read problems() at the end.
 */
#include "testsupport/fakes/FakeBusinessDirectory.h"

#include <QUuid>
#include <mutex>

namespace testsupport {

// Held through a shared_ptr that each handler lambda copies, so the state lives as long as the
// last handler that refers to it.
struct FakeBusinessDirectory::State {
    std::mutex m;
    QByteArray charset = "ISO-8859-2";
    QString session;
    QMap<QString, QByteArray> byName, byNumber, subjects;
    QStringList problems, requests;
};

namespace {

const QByteArray kLogon = "<html><body><p>BizNet</p></body></html>";
const QByteArray kNoResults = "<html><body><table><tr><td>Nema rezultata.</td></tr></table></body></html>";

} // namespace

FakeBusinessDirectory::FakeBusinessDirectory() : st(std::make_shared<State>()) {
    // Reads charset without locking: the handlers that call it already hold m, and a std::mutex
    // cannot be locked twice by one thread.
    auto reply = [st = st](const QByteArray& page, int status = 200) {
        FakeHttpsServer::Reply r;
        r.status = status;
        r.body = page;
        r.contentType = "text/html; charset=" + st->charset;
        return r;
    };
    // The session cookie a later page must carry; false (and a problem noted) without it.
    auto inSession = [st = st](const FakeHttpsServer::Request& r, const char* what) {
        const QByteArray cookie = r.header("Cookie");
        // The test for an empty session matters before the first logon, when the text looked for
        // would be just "JSESSIONID=" and a cookie with any value would pass.
        if (!st->session.isEmpty() && cookie.contains(("JSESSIONID=" + st->session).toLatin1()))
            return true;
        st->problems << QStringLiteral("%1: no session").arg(what);
        return false;
    };
    server.on("GET", "/HgkWeb/do/extlogon", [st = st, reply](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        st->requests << r.path;
        // A second logon replaces the session, so a client that goes on with the earlier cookie is
        // sent back to the logon page.
        st->session = QUuid::createUuid().toString(QUuid::Id128);
        FakeHttpsServer::Reply a = reply(kLogon);
        a.headers << qMakePair(QByteArray("Set-Cookie"),
                               ("JSESSIONID=" + st->session + "; Path=/HgkWeb").toLatin1());
        return a;
    });
    server.on("GET", "/HgkWeb/do/simplesearch/results",
              [st = st, reply, inSession](const FakeHttpsServer::Request& r) {
                  std::lock_guard lock(st->m);
                  st->requests << r.path + "?" + r.query;
                  if (!inSession(r, "search"))
                      return reply(kLogon);
                  const QString name = r.param("kratkiNaziv"), number = r.param("jmbp");
                  // Equal when both parameters are filled or both are empty, so exactly one must
                  // be given. The fault is noted but the search still runs, by name if both are
                  // there.
                  if (!name.isEmpty() == !number.isEmpty())
                      st->problems << "search: one of kratkiNaziv and jmbp";
                  const QByteArray page =
                      !name.isEmpty() ? st->byName.value(name) : st->byNumber.value(number);
                  // A page registered as empty bytes looks the same here as an unknown search, and
                  // both give the page without results.
                  return reply(page.isEmpty() ? kNoResults : page);
              });
    server.on("GET", "/HgkWeb/do/osnovniPodaci/view",
              [st = st, reply, inSession](const FakeHttpsServer::Request& r) {
                  std::lock_guard lock(st->m);
                  st->requests << r.path + "?" + r.query;
                  if (!inSession(r, "subject"))
                      return reply(kLogon);
                  const QString id = r.param("claId");
                  // Asks contains() rather than testing the page for emptiness, so a subject
                  // registered with an empty page is still answered with 200.
                  if (!st->subjects.contains(id))
                      return reply("<html><body>Subjekt ne postoji.</body></html>", 404);
                  return reply(st->subjects.value(id));
              });
}

void FakeBusinessDirectory::setCharset(const QByteArray& charset) {
    std::lock_guard lock(st->m);
    st->charset = charset;
}

void FakeBusinessDirectory::addSearchByName(const QString& name, const QByteArray& page) {
    std::lock_guard lock(st->m);
    st->byName[name] = page;
}

void FakeBusinessDirectory::addSearchByNumber(const QString& number, const QByteArray& page) {
    std::lock_guard lock(st->m);
    st->byNumber[number] = page;
}

void FakeBusinessDirectory::addSubject(const QString& claId, const QByteArray& page) {
    std::lock_guard lock(st->m);
    st->subjects[claId] = page;
}

QStringList FakeBusinessDirectory::problems() const {
    std::lock_guard lock(st->m);
    return st->problems;
}

QStringList FakeBusinessDirectory::requests() const {
    std::lock_guard lock(st->m);
    return st->requests;
}

} // namespace testsupport
