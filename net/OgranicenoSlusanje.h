#pragma once

// The listener set-up the program's HTTP servers share (the REST server and the waiters'
// server): request threads with a cap on the connections served or waiting (one above it goes
// to a thread of its own, which refuses it, after waiting a moment for the place of a connection
// just closed), a cap on the connections of one client address, no delayed acknowledgement, kept
// connections, time limits (a deadline for the whole of a request besides each read's, the read
// time alone for a new connection's first request), a body limit, and an address taken again at
// once after a restart.

#include <cstddef>
#include <httplib.h>

namespace net {

struct PostavkeSlusanja {
    int dretve = 8;       // request threads
    int najviseVeza = 64; // connections served or waiting; never fewer than the threads
    int rokMirovanja = 5; // seconds a kept connection may idle
    int rokCitanja = 5;   // seconds for a request to arrive
    std::size_t najviseTijelo = 1 << 20;
    // Seconds a connection may take for the whole of its next request, however its bytes
    // trickle (0: idle + read time-out + 10 s for the answer's write).
    int rokZahtjeva = 0;
    // Connections of one client address served or waiting (0: no limit); one above it is shut
    // at once, before a thread reads anything of it, so that one address cannot take the places
    // of all others.
    int najviseSAdrese = 0;
};

// Sets the task queue, socket options and limits of the server before it binds.
void PostaviSlusanje(httplib::Server& server, const PostavkeSlusanja& p);

// After the bind: the listening socket's accept queue made long enough for many clients that
// connect at once (the library listens with a queue of five: under load the kernel drops or
// resets the connections above it before a thread is free). A connection that finds every
// thread busy waits in the queue instead. Call after every bind, with the port bound (0 when
// the bind failed), before listen_after_bind.
void ProsiriRedPrihvata(httplib::Server& server, int port);

// True on the thread that serves a connection above the cap: its handler refuses it.
bool VezaPrekoGranice();

} // namespace net
