#pragma once

#include <atomic>

namespace httplib {
class Server;
}

namespace testsupport {

// The connections a fake's server accepted on its loopback port. A client that keeps its
// connection open for further requests (as the program's clients do) would keep the server's
// thread waiting out its idle time when the fake stops: once the listening socket is closed,
// shut() lets the answers under way be written to their end and then shuts every connection
// still held, so the fake ends at once. The listening socket and the clients' own ends stay
// as they are.
class AcceptedConnections {
public:
    // Counts each request of `server` as under way from its routing until its answer has been
    // written (the server's logger, told after the write). Takes the server's pre-routing
    // handler and logger.
    void follow(httplib::Server& server);

    void shut(int port);

private:
    std::atomic<int> answering_{0};
};

} // namespace testsupport
