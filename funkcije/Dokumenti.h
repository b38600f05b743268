#pragma once

// Document kinds and classes, counts and number checks of documents, and the posting
// status letter of a document header.

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The flags of a new document kind and of its new class.
struct ZastavicaDokumenta {
    bool Ulazni = false, Izlazni = false, Dugovni = false, Potrazni = false, Pozitivan = false;
    bool Skladisno = false, Nabava = false, Prodaja = false, Proizvodnja = false;
};

// The key of the document kind of that name; when missing and `Dodaj` is set, the kind (and
// its class, when that is missing too) is added by the owner's routine DodajVrstuDokumenta, for a
// clerk too, since the kinds are the administration's; a kind that exists is never changed. Empty
// when it is missing and not added.
QString DajIliDodajDokumentFakturiranja(ado::TADOConnection& conn, const QString& NazivDokumenta,
                                        const QString& NazivKlase, bool Dodaj, const QString& Oznaka,
                                        const ZastavicaDokumenta& z);

// Items of the header in <Knjiga>Stavke; -1 on error.
int BrojStavakaDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& Knjiga);
// Items of the sales header that carry a discount.
int BrojStavakaSPopustom(ado::TADOConnection& conn, const QString& ZaglavljeID);
// Sales headers of the unit and kind on the date.
int BrojDokumenataNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                        const QString& DokumentID, const QDateTime& Datum);
// True when the number is taken by a sales header of the kind and unit in the year of the date.
bool PostojiBrojDokumenta(ado::TADOConnection& conn, int Broj, const QString& DokumentID,
                          const QString& PoslovnaJedinicaID, const QDateTime& Datum);

// The name of a posting status letter ("K", "P", "S", "Z", "R", "F", "O", "A", "G", "X");
// empty for another letter.
QString NazivStatusaKnjizenja(const QString& Oznaka);
// The key of the status with that letter; empty when none.
QString DajIDStatusaKnjizenja(ado::TADOConnection& conn, const QString& Oznaka);
// The upper-case status letter of the header in the table; empty when none or on error.
QString DajOznakuStatusaKnjizenja(ado::TADOConnection& conn, const QString& Tablica,
                                  const QString& ZaglavljeID);
// Sets (or with an empty letter clears) the status of a "POSBlagajna" or "Fakturiranje"
// header, adding or correcting the status row first. False when the kind or header does not
// serve; a database failure shows its message and ends in a silent abort (ado::EAbort).
bool PostaviStatusKnjizenjaZaglavlja(ado::TADOConnection& conn, const QString& Vrsta,
                                     const QString& ZaglavljeID, const QString& Oznaka);

} // namespace funkcije
