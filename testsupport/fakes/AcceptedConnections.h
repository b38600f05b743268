#pragma once

#include <atomic>

namespace testsupport {

// The connections a fake's server accepted on its loopback port. A client that keeps its
// connection open for further requests (as the program's clients do) would keep the server's
// thread waiting out its idle time when the fake stops: once the listening socket is closed,
// shut() lets the answers under way finish and then shuts every connection still held, so the
// fake ends at once. The listening socket and the clients' own ends stay as they are.
class AcceptedConnections {
public:
    // Held by a handler while it answers a request.
    class Answering {
    public:
        explicit Answering(std::atomic<int>& count) : count_(count) { ++count_; }
        ~Answering() { --count_; }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        std::atomic<int>& count_;
    };
    Answering answering() { return Answering(answering_); }

    void shut(int port);

private:
    std::atomic<int> answering_{0};
};

} // namespace testsupport
