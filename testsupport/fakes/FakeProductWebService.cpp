/*
 * Plays a JSON web service whose operations are described by one table of method and required body
 * members. A single handler serves them all: it records the call, notes each departure from the
 * expected form, keeps the rule of one order request per login, and then sends the reply set by
 * the test or a built-in one. Handler and test share a state behind one mutex. Most departures do
 * not change the answer, so a test has to read problems() to notice them.
 */
#include "testsupport/fakes/FakeProductWebService.h"

#include <QMap>
#include <mutex>

namespace testsupport {

namespace {

using Json = FakeProductWebService::Json;

// One entry of the table below. A GET operation has an empty member list, as it must come without
// a body.
struct Operation {
    const char* method;
    QStringList members; // required members of the body, in order
};

// The table is built once and not changed afterwards, so iterators into it stay valid. It drives
// both the routes and the checks: a new entry is reachable and checked at once, and answers 200
// with an empty body until it gets a reply of its own.
const QMap<QString, Operation>& knownOperations() {
    static const QStringList notice = {"PorezniBroj", "dbServer", "dbName", "NazivRacunala", "Datum"};
    static const QStringList error = {"PorezniBroj", "dbServer", "dbName", "DatumVrijemeGreske"};
    static const QMap<QString, Operation> ops = {
        {"check_connection", {"GET", {}}},
        {"welmoversion", {"GET", {}}},
        {"errornadogradnjawelmoa", {"POST", error}},
        {"updatenadogradnjawelmoa",
         {"POST", {"PorezniBroj", "dbServerName", "dbBaseName", "DatumNadogradnje"}}},
        {"errorbackupwelmoa", {"POST", error}},
        {"nefiskaliziraniracuni", {"POST", error}},
        {"checkwelmoposlovnisubjektidatabases",
         {"POST",
          {"PorezniBroj", "dbServerName", "dbBaseName", "IPJavnaAdresa", "VerzijaBaze", "VerzijaWelmoa",
           "VarzijaWelmoaRobno", "VerzijaWelmoaUgostiteljstvo", "VerzijaWelmoaKnjigovodstvo", "Neaktivno",
           "NadogradnjaNeuspjela", "Rezervirano"}}},
        {"checkwelmoposlovnejedinice", {"POST", {"Data"}}},
        {"insertwelmoposlovnejedinice", {"POST", {"Data"}}},
        {"checkcertvazidodatuma", {"POST", {"Data"}}},
        {"checkwelmoposlovnisubjektisoftware",
         {"POST",
          {"PorezniBroj", "dbServerName", "dbSoftwareName", "VerzijaWelmoa", "dbSoftwareBaza",
           "NazivRacunala", "ZadnjaKonekcija"}}},
        {"apilogin", {"POST", {"user"}}},
        {"getorders", {"POST", {"username", "poslovnajedinica"}}},
        {"setorders_narudzbapreuzeta",
         {"POST", {"_id", "narudzbaPreuzeta", "narudzbaOdbijena", "vrijemeDostave", "razlogOdbijanja"}}},
        {"welmokwpublicconnection", {"POST", {"email", "updatedIPAdressAt", "ipPublicConnection"}}},
        {"getkwwelmokwpublicconnection", {"POST", {"email"}}},
        {"welmoobavjesti", {"POST", {}}},
        {"welmoupiti", {"POST", notice}},
        {"kpd2025", {"GET", {}}},
        {"kpdsektori2025", {"GET", {}}},
        {"register_eracuni", {"POST", {"korisnik_data"}}},
        {"getJM", {"GET", {}}},
        {"send_welmonotif", {"POST", QStringList{"data"} + notice}},
    };
    return ops;
}

// The required members appear in the body in the given order.
bool inOrder(const Json& body, const QStringList& members) {
    // Anything but an object passes only where no member is required, which lets an empty notice
    // through.
    if (!body.is_object())
        return members.isEmpty();
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    std::size_t at = 0;
    for (const QString& m : members) {
        const std::string k = m.toStdString();
        while (at < keys.size() && keys[at] != k)
            ++at;
        if (at == keys.size())
            return false;
        // Steps past the key just found, so that one key cannot serve two required members.
        ++at;
    }
    return true;
}

} // namespace

// Everything here is read and written under m. The settings of the test (login, replies, units)
// stand beside what the requests leave behind (calls, problems, the last login).
struct FakeProductWebService::State {
    std::mutex m;
    std::vector<Call> calls;
    QStringList problems;
    QMap<QString, FakeHttpsServer::Reply> replies;
    QString user = "api", password = "tajna", tillUser = "konobar1", unit = "PJ1", loginErrors;
    QString validUser, validUnit; // what the last login handed out, until an order uses it
    QStringList unitsToInsert;
};

FakeProductWebService::FakeProductWebService() : st(std::make_shared<State>()) {
    // The handler keeps its own reference to the state, so the state lives at least as long as the
    // routes that use it.
    auto handler = [st = st](const FakeHttpsServer::Request& r) -> FakeHttpsServer::Reply {
        // Held for the whole request, so requests are handled one after another and a login and
        // the order request after it cannot get mixed up with a change by the test.
        std::lock_guard lock(st->m);
        const QString prefix = "/welmoapi/";
        Call c;
        c.method = r.method;
        c.body = r.body;
        c.operation = r.path.startsWith(prefix) ? r.path.mid(prefix.size()) : r.path;
        // Parsed without exceptions: broken JSON gives a discarded value, which becomes null just
        // below, so a recorded call holds either real JSON or null.
        if (!r.body.isEmpty())
            c.json = Json::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        if (c.json.is_discarded())
            c.json = nullptr;
        // Recorded before the checks, so calls() also holds the requests that are refused later.
        st->calls.push_back(c);
        // Only notes the problem; the handler goes on unless the code after it returns.
        auto problem = [&](const QString& p) { st->problems << c.operation + ": " + p; };

        if (!r.path.startsWith(prefix))
            problem("path outside welmoapi/");
        const auto op = knownOperations().find(c.operation);
        if (op == knownOperations().end()) {
            problem("unknown operation");
            return FakeHttpsServer::Reply::json(R"({"errors":"unknown"})", 404);
        }
        if (r.method != op->method)
            problem("method " + QString::fromLatin1(r.method));
        if (r.header("Accept") != "application/json")
            problem("Accept header");
        if (r.header("Accept-Charset") != "utf-8")
            problem("Accept-Charset header");
        // Searches the raw text, so a token is found at any depth and even in broken JSON. The
        // closing quote is part of the search: "tokenId" does not count.
        if (!r.header("Authorization").isEmpty() || r.body.contains("\"token\""))
            problem("credentials or token sent");
        if (r.method == "POST") {
            if (r.header("Content-Type") != "application/json")
                problem("Content-Type header");
            // This is the one POST operation that may come with no body. Its JSON is then null,
            // and inOrder() accepts that because its member list is empty.
            const bool emptyNotice = c.operation == "welmoobavjesti" && r.body.isEmpty();
            if (!emptyNotice && !c.json.is_object())
                problem("body is not a JSON object");
            else if (!inOrder(c.json, op->members))
                problem("members missing or out of order");
        } else if (!r.body.isEmpty()) {
            problem("GET with a body");
        }

        if (c.operation == "apilogin") {
            // One branch is a member and the other a temporary, so the expression yields a copy,
            // and the reference keeps that copy alive to the end of the block.
            const Json& u = c.json.is_object() && c.json.contains("user") ? c.json["user"] : Json();
            const bool ok = u.is_object() && u.value("username", "") == st->user.toStdString() &&
                            u.value("password", "") == st->password.toStdString();
            Json a = Json::object();
            // A login error set by the test refuses even the right password. The refusal comes
            // with status 200 and is told only by "errors"; it leaves an earlier login usable.
            if (!ok || !st->loginErrors.isEmpty()) {
                a["errors"] = (st->loginErrors.isEmpty() ? QStringLiteral("Neispravni podaci za prijavu.")
                                                         : st->loginErrors)
                                  .toStdString();
                return FakeHttpsServer::Reply::json(QByteArray::fromStdString(a.dump()));
            }
            // The call has already been counted, so a login as the first call gets "tok-1" and one
            // as the third "tok-3".
            a["token"] = "tok-" + std::to_string(st->calls.size());
            // An empty setting leaves the member out of the answer, which lets a test try an
            // incomplete login. With an empty tillUser the next order request is refused as well.
            if (!st->tillUser.isEmpty())
                a["username"] = st->tillUser.toStdString();
            if (!st->unit.isEmpty())
                a["poslovnajedinica"] = st->unit.toStdString();
            st->validUser = st->tillUser;
            st->validUnit = st->unit;
            return FakeHttpsServer::Reply::json(QByteArray::fromStdString(a.dump()));
        }
        // The request must repeat the user and unit that the last login handed out. They are
        // cleared whether or not it matches, so after one login a first matching request passes
        // and a second gets 401, and a failed attempt uses the login up too.
        if (c.operation == "getorders") {
            const bool ok = c.json.is_object() && !st->validUser.isEmpty() &&
                            c.json.value("username", "") == st->validUser.toStdString() &&
                            c.json.value("poslovnajedinica", "") == st->validUnit.toStdString();
            st->validUser.clear(); // one order request per login
            st->validUnit.clear();
            if (!ok) {
                problem("order request without a fresh login");
                return FakeHttpsServer::Reply::json(R"({"errors":"Prijava je istekla."})", 401);
            }
        }
        // Set replies come after the checks and the login rules: one for "getorders" is sent only
        // after a fresh login, and one for "apilogin" is not reached because the login has already
        // returned.
        if (st->replies.contains(c.operation))
            return st->replies.value(c.operation);
        if (c.operation == "check_connection")
            return FakeHttpsServer::Reply::json(R"({"connected":true})");
        if (c.operation == "welmoversion")
            return FakeHttpsServer::Reply::json(
                R"({"ZadnjaVerzijaRobno":"25.1.0.7","ZadnjaVerzijaUgostiteljstvo":"25.1.0.8","ZadnjaVerzijaKnjigovodstvo":"25.1.0.9","DatumObavezneNadogradnje":"01.03.2026"})");
        if (c.operation == "getorders")
            return FakeHttpsServer::Reply::json(
                R"({"narudzbe":[{"_id":"n1","kupac":"Ana Šimić","stavke":[{"naziv":"Čevapi","kolicina":2}]}]})");
        // The ids set by the test are the units the client is asked to insert: "3" and "7" give
        // {"document":["3","7"]}, and no ids give an empty array.
        if (c.operation == "checkwelmoposlovnejedinice") {
            Json ids = Json::array();
            for (const QString& id : st->unitsToInsert)
                ids.push_back(id.toStdString());
            return FakeHttpsServer::Reply::json(QByteArray::fromStdString(Json{{"document", ids}}.dump()));
        }
        if (c.operation == "insertwelmoposlovnejedinice")
            return FakeHttpsServer::Reply::json(R"({"inserted":true})");
        if (c.operation == "getJM")
            return FakeHttpsServer::Reply::json(
                R"([{"Oznaka":"kom","Naziv":"komad"},{"Oznaka":"kg","Naziv":"kilogram"}])");
        if (c.operation == "kpd2025" || c.operation == "kpdsektori2025")
            return FakeHttpsServer::Reply::json(R"({"data":[{"Sifra":"01.11","Naziv":"Žitarice"}]})");
        if (c.operation == "getkwwelmokwpublicconnection")
            return FakeHttpsServer::Reply::json(R"({"databasename":"KWBaza1","ipadresa":"10.0.0.9"})");
        if (c.operation == "register_eracuni")
            return FakeHttpsServer::Reply::json(R"({"error":false,"message":"Registrirano"})");
        if (c.operation == "send_welmonotif")
            return FakeHttpsServer::Reply::json(R"({"message":"Poslano"})");
        if (c.operation == "setorders_narudzbapreuzeta")
            return FakeHttpsServer::Reply::json(R"({"ok":1})");
        // The remaining operations answer 200 with an empty body, so the client must not expect
        // JSON from them.
        FakeHttpsServer::Reply empty;
        empty.body = "";
        return empty;
    };
    // Both methods are registered for every operation, so that a call with the wrong one reaches
    // the handler and is noted instead of ending in the server's own 404.
    for (auto it = knownOperations().begin(); it != knownOperations().end(); ++it)
        for (const char* method : {"GET", "POST"})
            server.on(method, "/welmoapi/" + it.key(), handler);
}

// Counts from the next login on; a user and unit already handed out stay good for their one order
// request.
void FakeProductWebService::setLogin(const QString& user, const QString& password, const QString& tillUser,
                                     const QString& unit, const QString& errors) {
    std::lock_guard lock(st->m);
    st->user = user;
    st->password = password;
    st->tillUser = tillUser;
    st->unit = unit;
    st->loginErrors = errors;
}

// Replaces an earlier reply for the same operation. It stays in force until replaced, as clear()
// does not remove it.
void FakeProductWebService::setReply(const QString& operation, const FakeHttpsServer::Reply& reply) {
    std::lock_guard lock(st->m);
    st->replies[operation] = reply;
}

void FakeProductWebService::setUnitsToInsert(const QStringList& ids) {
    std::lock_guard lock(st->m);
    st->unitsToInsert = ids;
}

std::vector<FakeProductWebService::Call> FakeProductWebService::calls() const {
    std::lock_guard lock(st->m);
    return st->calls;
}

// Takes no lock itself because calls() does; locking the mutex here as well would deadlock.
QStringList FakeProductWebService::operations() const {
    QStringList out;
    for (const Call& c : calls())
        out << c.operation;
    return out;
}

QStringList FakeProductWebService::problems() const {
    std::lock_guard lock(st->m);
    return st->problems;
}

// Empties the records of both the server and this service. Login data, set replies and units stay,
// so a test can clear between two steps, but the token numbers start again from the new count.
void FakeProductWebService::clear() {
    server.clearReceived();
    std::lock_guard lock(st->m);
    st->calls.clear();
    st->problems.clear();
}

} // namespace testsupport
