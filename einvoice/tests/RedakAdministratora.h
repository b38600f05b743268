#pragma once

// The rows of the e-invoice tests that only the administrator keeps: the business entities, the
// e-invoice intermediaries, the web services' settings and the postal codes, written over the
// owner's connection as the program's first administrator enters them.

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QString>

// The ID of the row an INSERT (without its RETURNING) makes as the administrator.
inline QString redakAdministratora(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The postal code's row: the shipped one where the database holds the initial data, else the
// administrator's.
inline QString postaAdministratora(const QString& broj, const QString& naziv) {
    const QString postoji = testsupport::connOwner()
                                .ExecuteScalar("SELECT ID FROM Poste WHERE Broj = '" + broj + "' LIMIT 1")
                                .toString();
    return !postoji.isEmpty() ? postoji
                              : redakAdministratora("INSERT INTO Poste (Broj, Naziv) VALUES ('" + broj +
                                                    "', '" + naziv + "')");
}

// The e-invoices' registers, inbox and postings are the general ledger's: the tests' clerk who
// receives, sends and books them holds the ledger's add, edit and delete rights (given once).
inline void pravaKnjigovodjeERacuna() {
    static bool dana = false;
    if (dana)
        return;
    for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(pravo));
    dana = true;
}

// The row of a shipped code list found by `uvjet`, else the administrator's `insert` (without its
// RETURNING): a database with the initial data keeps its own rows.
inline QString sifraAdministratora(const QString& tablica, const QString& uvjet, const QString& insert) {
    const QString postoji = testsupport::connOwner()
                                .ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1")
                                .toString();
    return !postoji.isEmpty() ? postoji : redakAdministratora(insert);
}
