/*
 * Serves a fixed product catalogue and checks participants, products and sales reports sent as
 * JSON. The constructor registers one handler per operation on the HTTPS server; each first calls
 * a common guard for the key and content type, then looks at its own query or body. Complaints and
 * accepted sales gather in a shared state behind a mutex, since the handlers run on server threads
 * while the test reads the lists.
 */
#include "testsupport/fakes/FakePhytosanitaryService.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

namespace testsupport {

namespace {

using FisFakeJson = nlohmann::ordered_json;

// The second product leaves out the description, dates, owner and usage types, so a client meets
// absent members as well as an empty usageTypes list.
const char* kCatalogue = R"([
 {"pppId":"SZB-100","productName":"Bakreno sredstvo Žuti","productDescription":"fungicid za vinovu lozu",
  "registrationDate":"2021-03-01","registrationEndDate":"2031-03-01","unitOfMeasure":"kg",
  "registrationOwner":"Agro d.o.o.","expertLevelCode":"2","expertLevel":"profesionalni",
  "packaging":[{"id":"NK-1","type":"vreća","registrationDate":"2021-03-01","approvedQuantity":"1 kg",
                "usageTypeCode":"P","usageTypes":["profesionalna"]},
               {"id":"NK-2","type":"vreća","approvedQuantity":"5 kg","usageTypes":[]}]},
 {"pppId":"SZB-200","productName":"Šumski štit","unitOfMeasure":"l",
  "packaging":[{"id":"NK-9","type":"boca","approvedQuantity":"0,5 l"}]}
])";

} // namespace

// problems and accepted are written by the server's threads and read by the test, both under m.
struct FakePhytosanitaryService::State {
    std::mutex m;
    QString key;
    QStringList problems, accepted;
};

FakePhytosanitaryService::FakePhytosanitaryService(const QString& apiKey) : st(std::make_shared<State>()) {
    st->key = apiKey;
    // Gives the reply to send at once, or nothing when the handler may go on. A wrong key ends the
    // request; a wrong content type is only noted. The lock ends with the call, which matters
    // because some handlers lock the same non-recursive mutex afterwards.
    auto guard = [st = st](const FakeHttpsServer::Request& r,
                           bool post) -> std::optional<FakeHttpsServer::Reply> {
        std::lock_guard lock(st->m);
        if (r.header("X-API-KEY") != st->key.toUtf8())
            return FakeHttpsServer::Reply::json(R"({"title":"Unauthorized"})", 401);
        if (post && !r.header("Content-Type").startsWith("application/json"))
            st->problems << r.path + ": Content-Type";
        return std::nullopt;
    };
    const QString base = "/api/external/v1/";
    server.on("GET", base + "plant-protection-product", [=](const FakeHttpsServer::Request& r) {
        if (auto g = guard(r, false))
            return *g;
        // Both dates must be present in the query, but their values are not looked at: any range
        // gets the whole catalogue.
        if (r.query.isEmpty() || !r.query.contains("startDate=") || !r.query.contains("endDate="))
            return FakeHttpsServer::Reply::json(R"({"title":"Bad request"})", 400);
        return FakeHttpsServer::Reply::json(kCatalogue);
    });
    // Each product has an exact route of its own, so another id falls through to the server's 404.
    // The handler keeps the pointer id, which is sound because it points to a string literal.
    for (const char* id : {"SZB-100", "SZB-200"})
        server.on("GET", base + "plant-protection-product/" + id, [=](const FakeHttpsServer::Request& r) {
            if (auto g = guard(r, false))
                return *g;
            // The ordered JSON type writes a product's members back in the order of the catalogue
            // text.
            const FisFakeJson all = FisFakeJson::parse(kCatalogue);
            for (const auto& p : all)
                if (p["pppId"] == id)
                    return FakeHttpsServer::Reply::json(QByteArray::fromStdString(p.dump()));
            return FakeHttpsServer::Reply::json("{}", 404);
        });
    server.on("POST", base + "verify/participant", [=](const FakeHttpsServer::Request& r) {
        if (auto g = guard(r, true))
            return *g;
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object
        // and so ends in the 400 below instead of an exception on the server's thread.
        const FisFakeJson b =
            FisFakeJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        if (!b.is_object() || !b.contains("oib") || !b.contains("type"))
            return FakeHttpsServer::Reply::json(R"({"title":"Cannot deserialize value of participant"})",
                                                400);
        // A single tax number is known. For any other the answer has status 400 and still carries
        // the "Value" object, so the client has to read the body of an error answer to learn the
        // reason.
        if (b["oib"] == "94577403194")
            return FakeHttpsServer::Reply::json(
                R"({"Value":"true","verificationErrorCode":"","verificationErrorMessage":""})");
        return FakeHttpsServer::Reply::json(
            R"({"Value":"false","verificationErrorCode":"P-404","verificationErrorMessage":"Sudionik nije upisan u upisnik."})",
            400);
    });
    server.on("POST", base + "verify/product", [=, this](const FakeHttpsServer::Request& r) {
        if (auto g = guard(r, true))
            return *g;
        const FisFakeJson b =
            FisFakeJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        if (!b.is_object() || !b.contains("customerOib") || !b["products"].is_array()) {
            // guard() has already released the mutex, so it can be taken again here.
            std::lock_guard lock(st->m);
            st->problems << "verify/product: body";
            return FakeHttpsServer::Reply::json(R"({"title":"Cannot deserialize value"})", 400);
        }
        return FakeHttpsServer::Reply::json("{}");
    });
    server.on("POST", base + "sales", [=, this](const FakeHttpsServer::Request& r) {
        if (auto g = guard(r, true))
            return *g;
        const FisFakeJson b =
            FisFakeJson::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
        // A sales report is a bare array, not an object. An empty array passes and adds no
        // accepted item.
        if (!b.is_array())
            return FakeHttpsServer::Reply::json(
                R"({"title":"Cannot deserialize value of type `java.util.ArrayList`"})", 400);
        // Items are collected here and handed over only when the whole report has passed: if the
        // second of three lacks "dateOfSale", none of the three is accepted.
        QStringList items;
        for (const auto& item : b) {
            for (const char* k : {"pppId", "oibSeller", "transactionId", "packagingId", "quantityPerPackage",
                                  "pricePerPackage", "dateOfSale"})
                if (!item.contains(k) || !item[k].is_string() || item[k].get<std::string>().empty())
                    return FakeHttpsServer::Reply::json(QByteArray::fromStdString(FisFakeJson{
                                                            {"verificationErrorCode", "S-1"},
                                                            {"verificationErrorMessage",
                                                             std::string("Nedostaje podatak ") + k +
                                                                 "."}}.dump()),
                                                        400);
            items << QString::fromStdString(item.dump());
        }
        // Locked only for the append, so parsing and checking a report do not hold up other
        // requests or the test's readers.
        std::lock_guard lock(st->m);
        st->accepted << items;
        return FakeHttpsServer::Reply::json("{}");
    });
}

QStringList FakePhytosanitaryService::problems() const {
    std::lock_guard lock(st->m);
    return st->problems;
}

// Gives a copy taken under the lock. The texts stand in order of acceptance, with the items of one
// report next to each other.
QStringList FakePhytosanitaryService::salesAccepted() const {
    std::lock_guard lock(st->m);
    return st->accepted;
}

} // namespace testsupport
