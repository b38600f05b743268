#pragma once

// The OIB of a partner from the chamber of economy's business directory (BizNet), looked up by
// the partner's registration number: the logon page (its session carries the search), the
// simple-search results page and the company's basic-data page, read as lines of text by the
// directory's page layout: the company key after the 140th character of the line that links to
// the basic-data page, the OIB on the line after the first one that names it, without its first
// 42 and last 10 characters.

#include <QString>

namespace ado {
class TADOConnection;
}
namespace netio {
class HttpClient;
}

namespace admin {

struct OdgovorImenika {
    QString oib;       // empty: the directory gave none
    bool nema = false; // the directory knows no subject of that number
};

// The company key of a results page; empty when it has none, with `nema` set when the page says
// that no subject answers the query or that the query is too short.
QString KljucIzRezultataImenika(const QString& stranica, bool& nema);
// The OIB of a basic-data page; empty when it names none.
QString OIBIzPodatakaImenika(const QString& stranica);

// The directory's root set up for this database (the ApiRootURL of the PostavkeAPI row "BizNet",
// without a closing "/"); empty when none is.
QString KorijenImenikaOIB(ado::TADOConnection& conn);

// The three pages asked of the directory at `korijen`; a transport failure or an error status
// raises with the client's sentence.
OdgovorImenika PitajImenikOIB(netio::HttpClient& http, const QString& korijen, const QString& maticniBroj);

} // namespace admin
