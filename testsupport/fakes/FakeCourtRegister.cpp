/*
 * Issues numbered tokens to a client with the right credentials and spends one of them on each
 * details request. The token handler stores a token with its expiry, and the details handler looks
 * it up, removes it and then answers from the registered subjects. Both handlers share State with
 * the public methods and lock its mutex for the whole call. Bad credentials or a bad token are
 * refused, while wrong parameters are just noted in problems().
 */
#include "testsupport/fakes/FakeCourtRegister.h"

#include <QDateTime>
#include <mutex>

namespace testsupport {

// The client starts as klijent and tajna, so a test that does not call setClient() must use these.
struct FakeCourtRegister::State {
    std::mutex m;
    QString id = "klijent", secret = "tajna";
    QMap<QString, QByteArray> subjects;
    int lifetimeMs = 60000;
    QMap<QString, qint64> tokens; // token -> expiry (ms since epoch)
    QStringList issued, used, problems;
};

FakeCourtRegister::FakeCourtRegister() : st(std::make_shared<State>()) {
    server.on("POST", "/api/oauth/token", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        // Noted without refusing, so with valid credentials a token is still issued.
        if (r.param("grant_type") != "client_credentials")
            st->problems << "token: grant_type";
        // The header must match byte for byte: the word Basic, a space and the Base64 of id:secret
        // in UTF-8, here of "klijent:tajna" by default.
        const QByteArray expected = "Basic " + (st->id + ":" + st->secret).toUtf8().toBase64();
        if (r.header("Authorization") != expected)
            return FakeHttpsServer::Reply::json(R"({"error":"invalid_client"})", 401);
        // The number comes from the tokens issued so far, so they are called t1, t2 and so on, and
        // a test can predict them.
        const QString token = QStringLiteral("t%1").arg(st->issued.size() + 1);
        st->issued << token;
        // The expiry is fixed at issue, so a later setTokenLifetimeMs() leaves this token alone.
        // The expires_in in the answer stays 21600 whatever the lifetime is.
        st->tokens[token] = QDateTime::currentMSecsSinceEpoch() + st->lifetimeMs;
        return FakeHttpsServer::Reply::json(
            QStringLiteral(R"({"access_token":"%1","token_type":"bearer","expires_in":21600})")
                .arg(token)
                .toUtf8());
    });
    server.on("GET", "/api/javni/detalji_subjekta", [st = st](const FakeHttpsServer::Request& r) {
        std::lock_guard lock(st->m);
        const QByteArray auth = r.header("Authorization");
        if (!auth.startsWith("Bearer "))
            return FakeHttpsServer::Reply::json(R"({"error":"unauthorized"})", 401);
        // Skips the seven characters of "Bearer ". The token is recorded as used even if it turns
        // out to be unknown, spent or expired.
        const QString token = QString::fromLatin1(auth.mid(7));
        st->used << token;
        const bool valid =
            st->tokens.contains(token) && st->tokens.value(token) >= QDateTime::currentMSecsSinceEpoch();
        // Removed after validity was read and before the request is looked at, so the token is
        // spent even when the answer is 404, and a second use gives invalid_token.
        st->tokens.remove(token);
        if (!valid)
            return FakeHttpsServer::Reply::json(
                R"({"error":"invalid_token","error_description":"Token je istekao"})", 401);
        if (r.param("tip_identifikatora") != "oib")
            st->problems << "details: tip_identifikatora";
        if (r.param("expand_relations") != "True" && r.param("expand_relations") != "False")
            st->problems << "details: expand_relations";
        const QString oib = r.param("identifikator");
        if (!st->subjects.contains(oib))
            return FakeHttpsServer::Reply::json(R"({"error_code":505,"error_message":"Ne postoji subjekt"})",
                                                404);
        return FakeHttpsServer::Reply::json(st->subjects.value(oib));
    });
}

void FakeCourtRegister::setClient(const QString& id, const QString& secret) {
    std::lock_guard lock(st->m);
    st->id = id;
    st->secret = secret;
}

void FakeCourtRegister::addSubject(const QString& oib, const QByteArray& json) {
    std::lock_guard lock(st->m);
    st->subjects[oib] = json;
}

void FakeCourtRegister::setTokenLifetimeMs(int ms) {
    std::lock_guard lock(st->m);
    st->lifetimeMs = ms;
}

QStringList FakeCourtRegister::problems() const {
    std::lock_guard lock(st->m);
    return st->problems;
}

QStringList FakeCourtRegister::tokensIssued() const {
    std::lock_guard lock(st->m);
    return st->issued;
}

QStringList FakeCourtRegister::tokensUsed() const {
    std::lock_guard lock(st->m);
    return st->used;
}

} // namespace testsupport
