#pragma once

// Database connections of a server's request threads: taken for one request and given back
// after it, so there are never more connections than requests running at once, and a
// request thread never touches the screen's connection.

#include "platform/ado/TADOConnection.h"

#include <memory>
#include <mutex>
#include <vector>

namespace net {

class PoolVeza {
public:
    // `aplikacija` names the connections in the server's session list.
    explicit PoolVeza(ado::ConnectionParams p, QString aplikacija = QStringLiteral("Welmo REST"));

    // A free connection, or a new one opened with the parameters.
    std::unique_ptr<ado::TADOConnection> uzmi();
    // Back to the free ones; a broken connection or one left inside a transaction is dropped.
    void vrati(std::unique_ptr<ado::TADOConnection> v);
    void isprazni();
    void postaviParametre(ado::ConnectionParams p);

private:
    ado::ConnectionParams params_;
    QString aplikacija_;
    std::mutex m_;
    std::vector<std::unique_ptr<ado::TADOConnection>> slobodne_;
};

// One request's connection, given back when it goes out of scope.
struct VezaZahtjeva {
    PoolVeza& pool;
    std::unique_ptr<ado::TADOConnection> v;
    explicit VezaZahtjeva(PoolVeza& p) : pool(p), v(p.uzmi()) {}
    ~VezaZahtjeva() { pool.vrati(std::move(v)); }
    VezaZahtjeva(const VezaZahtjeva&) = delete;
    VezaZahtjeva& operator=(const VezaZahtjeva&) = delete;
};

} // namespace net
