#pragma once

// Unit HttpCustom: the HTTP client that the system's REST clients create.

#include "platform/net/HttpClient.h"

class QObject;

namespace net {

// The HTTPS client of every REST client of the program: the platform client with its
// fixed TLS decision (TLS 1.2 or newer, the server certificate and name checked against
// the configured CA file or the system store, the URL's host announced as server name).
// Instances are not shared between threads.
class TCustomIdHTTP : public netio::HttpClient {
public:
    explicit TCustomIdHTTP(QObject* AOwner = nullptr);
};

// The trusted-authority file of every HTTPS client of the process, from [TLS] CAFile of
// the settings file (relative to the program folder when not absolute); none: the system
// store. Called once at start-up.
void PostaviCADatoteku();

} // namespace net
