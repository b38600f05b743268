#pragma once

#include "testsupport/fakes/FakeHttpsServer.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

namespace testsupport {

// An e-invoice intermediary on loopback HTTPS, in one of the three dialects the program
// speaks: Moj-eRačun (credentials in the body, capitalised members, every call posted),
// ePoslovanje (the raw API key in the "Authorization" header, reads by GET, identifiers and
// periods in the address) and the Dravik service (credentials in the body, lower-case
// members, two identifiers per document). It keeps one mailbox per company: the documents
// sent (outbox) and those addressed to it (inbox).
//
// Like the real services it refuses unknown credentials (401), a company ID other than the
// account's (403), a body that is not JSON or a document that is not a UBL invoice (400),
// and a second document with the same number from the same company (400, "duplicate"), so
// a send repeated after a lost answer never makes a second e-invoice. What is wrong with a
// request that the service would accept anyway goes into problems().
class FakeEInvoiceIntermediary {
public:
    enum class Kind { MojERacun, EPoslovanje, Dravik };

    struct Document {
        int electronicId = 0;
        QString dravikId;
        QString supplierOib, customerOib, supplierName, number;
        QDate issued;
        QDateTime inserted;
        int status = 0; // in the dialect's own numbers
        QByteArray xml;
    };

    explicit FakeEInvoiceIntermediary(Kind kind);
    // Lets a held answer go, so that the server's end never waits for it.
    ~FakeEInvoiceIntermediary();

    // The root address the program is given: https://<host>:<port>/ with a host of the
    // service's kind ("moj-eracun.welmo.test" ...), resolved to loopback through resolve().
    QString root() const;
    QString host() const;
    QString resolve() const { return server.resolveEntry(host()); }

    // An account: user name and password (Moj-eRačun, Dravik) or API key (ePoslovanje), for
    // one company OIB.
    void addAccount(const QString& user, const QString& password, const QString& apiKey, const QString& oib);
    // A document that another company sent to `customerOib` (shows in its inbox).
    Document addIncoming(const QString& supplierOib, const QString& supplierName, const QString& customerOib,
                         const QString& number, const QDate& issued, int status);
    // A document of the outbox of `supplierOib`, as if sent earlier.
    Document addOutgoing(const QString& supplierOib, const QString& customerOib, const QString& number,
                         const QDate& issued, int status);
    void setStatus(int electronicId, int status);

    // The next answer (of any call) is this one instead; the call itself is still carried
    // out, as a real service does before an answer goes astray.
    void replaceNextReply(const FakeHttpsServer::Reply& reply);
    // The next answer comes this late (the work is done at once).
    void delayNextReply(int ms);
    // The next answer (of any call), its work done, waits until releaseHeldReply() (a minute
    // at most): a test looks at the call while it is surely on its way.
    void holdNextReply();
    void releaseHeldReply();

    // ePoslovanje's directory and account calls: the program's integrator key (ping, AMS,
    // business units), companies published on AMS, a partner's business units.
    void setIntegratorKey(const QString& key);
    void publishOnAms(const QString& oib);
    void addBusinessUnit(const QString& oib, const QString& name, const QString& code);
    // The Dravik service's picture of a document ("api/visualization") is a small PDF naming
    // its number. Its validation of a document before sending (no account needed): the
    // errors it finds in every document besides its own check that it is a UBL invoice.
    struct Validation {
        QString document;
        bool urgent = false;
    };
    void setValidationErrors(const QStringList& errors);
    std::vector<Validation> validations() const;
    // The account's Fiscalization-2.0 settings answered for its API key.
    void setF2Settings(bool outgoing, bool incoming);

    // E-reporting of payments (the Dravik service's "api/eIzvjestavanje/prijaviNaplatu"): the
    // payment comes enciphered with the key made of this prefix and the request's time stamp;
    // the service checks that it is the company's own and that, as the tax administration's
    // Naplata element, it is valid against the official eIzvjestavanje schema. A valid one is
    // answered "ok" with a reference, an invalid one with S005; the next answer may be forced
    // to carry another error code. Moj-eRačun ("api/fiscalization/markPaidWithoutElectronicID",
    // checked by "statusOutbox") and ePoslovanje ("api/v2/ereporting/paid", checked by
    // "requests") take the payment in their own fields; a forced error is what the check of
    // that report then tells. Each also hands out the XML of a document of the account
    // ("receive", "document/get", "get") and the Dravik service approves or rejects received
    // documents ("api/likvidiraj", answering with those it could not change).
    struct EReport {
        QString oib;
        QByteArray naplataXml; // the Naplata element the payment makes
        QString schemaErrors;  // empty: valid
        QString reference;
    };
    void setEReportingKeyPrefix(const QString& prefix);
    void failNextEReport(const QString& code, const QString& description);
    std::vector<EReport> eReports() const;

    std::vector<Document> outbox(const QString& oib) const;
    QStringList problems() const;

    FakeHttpsServer server;

private:
    struct State;
    std::shared_ptr<State> st;
    void route(const QByteArray& method, const QString& path, FakeHttpsServer::Handler work);
    template <class Work> FakeHttpsServer::Handler guarded(Work work) const;
    void routesMojERacun();
    void routesEPoslovanje();
    void routesDravik();
    Kind kind_;
};

} // namespace testsupport
