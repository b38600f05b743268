#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the copy dialog chose for the new document.
struct ZahtjevKopije {
    QString izvorID;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID;
    QString dokumentID; // the new kind
    QDate datum;
    int broj = 0;                // stored as entered, unless it is the proposed one
    int predlozeniBroj = 0;      // the number the dialog proposed; taken anew under the lock
    QString poslovniPartnerID;   // empty: the source's buyer
    QString rokPlacanjaSubjekta; // the entity's ProdajaRokPlacanjaDana as stored
    QString klasa;               // class of the new kind ("Računi", "Gotovinski računi" ...)
    QString korisnik;
};

// "Kopiraj u novi dokument": the source's header and items copied into a new open document of
// any kind, with its own date, number, unit and kind, fiscal and e-invoice data cleared, the
// payment term carried over, and item prices converted when the copy crosses the changeover of
// the home currency on 1 January 2023. One transaction; source and copy are not linked.
class KopiranjeDokumenta {
public:
    explicit KopiranjeDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    // The kinds a document of the module may be copied into (every kind for a module without a
    // condition of its own), by name.
    static QString SqlVrsta(const QString& modul);

    // The new header's ID. A failure raises std::runtime_error with the user's message.
    QString Kopiraj(const ZahtjevKopije& z, const QDateTime& sada = QDateTime::currentDateTime()) const;

    // The new due date: without a source due date the new date plus the entity's term (15 when
    // empty or not a number); else the same number of days after the new date.
    static QDate NovaValuta(const QDate& izvorDatum, const QDate& izvorValuta, const QDate& noviDatum,
                            const QString& rokSubjekta);

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
