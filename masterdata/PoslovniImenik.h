#pragma once

// The business directory lookup (BizNet): a session page, a search by name or registration
// number, and the subject's basic data page, read with libxml2's HTML parser (no network, no
// entity loading). The pages' layout is outside the system; what it relies on is a table of
// labels and cells: for a label, the n-th table cell after the label's first occurrence, and
// the cell's text up to its first inner element.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace netio {
class HttpClient;
}

namespace masterdata {

// A fetched page: its bytes and the charset named by its content type (empty: the page's own
// declaration, else the parser's guess).
struct StranicaImenika {
    QByteArray tijelo;
    QByteArray charset;
};

// The subject identifier of a search page: the first link to the basic data page
// ("/HgkWeb/do/osnovniPodaci/view?claId="), from the second character after "claId=" on,
// without blanks, tabs or line breaks; empty when the page has no such link.
QString IdentifikatorIzImenika(const StranicaImenika& stranica);

// The text of the n-th table cell after the first occurrence of the label in the page's text
// (from the page's start when the label is missing, as the directory's rule has it), trimmed.
QString CelijaIzImenika(const StranicaImenika& stranica, const QString& oznaka, int n);

// What the basic data page gives: columns of RadneOrganizacije written as they stand, and
// the municipality's name and the post office's number, which the register locates.
struct PodaciImenika {
    Zapis stupci; // MaticniBroj, MBS, Naziv1, Naziv2, Adresa, Mjesto, Telefon, Telefax, EMail,
                  // DatumOsnutka (yyyy-MM-dd, only when it reads as a date), SifraDjelatnosti,
                  // NazivDjelatnosti
    QString opcina;
    QString postanskiBroj;
};
PodaciImenika ProcitajPodatkeImenika(const StranicaImenika& stranica);

// The directory's pages, relative to its root.
QString AdresaPrijaveImenika();
QString AdresaPretrageImenika(const QString& naziv, const QString& maticniBroj);
QString AdresaPodatakaImenika(const QString& identifikator);

// The directory's root address: the ApiRootURL of the PostavkeAPI row named "BizNet", else the
// public one.
QString KorijenImenika(ado::TADOConnection& conn);

// The largest page of the directory read; a larger one stops the lookup.
constexpr qint64 kNajvecaStranicaImenika = 2 * 1024 * 1024;

// Runs the lookup against the directory at `korijen`: the session page, the search (by name
// when given, else by registration number, else none) and the basic data page. A transport
// failure, an error status or a page larger than the cap raises; a search that names no subject gives an
// empty result with `nijePronaden` set.
struct RezultatImenika {
    PodaciImenika podaci;
    bool nijePronaden = false;
};
RezultatImenika DohvatiIzImenika(netio::HttpClient& http, const QString& korijen, const QString& naziv,
                                 const QString& maticniBroj);

} // namespace masterdata
