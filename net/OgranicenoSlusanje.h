#pragma once

// The listener set-up the program's HTTP servers share (the REST server and the waiters'
// server): request threads with a cap on the connections served or waiting (one above it goes
// to a thread of its own, which refuses it), no delayed acknowledgement, kept connections, time
// limits, a body limit, and an address taken again at once after a restart.

#include <cstddef>
#include <httplib.h>

namespace net {

struct PostavkeSlusanja {
    int dretve = 8;       // request threads
    int najviseVeza = 64; // connections served or waiting; never fewer than the threads
    int rokMirovanja = 5; // seconds a kept connection may idle
    int rokCitanja = 5;   // seconds for a request to arrive
    std::size_t najviseTijelo = 1 << 20;
};

// Sets the task queue, socket options and limits of the server before it binds.
void PostaviSlusanje(httplib::Server& server, const PostavkeSlusanja& p);

// True on the thread that serves a connection above the cap: its handler refuses it.
bool VezaPrekoGranice();

} // namespace net
