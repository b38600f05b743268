#pragma once

// The rows of the e-invoice tests that only the administrator keeps: the business entities, the
// e-invoice intermediaries, the web services' settings and the postal codes, written over the
// owner's connection as the program's first administrator enters them.

#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <stdexcept>

// The ID of the row an INSERT (without its RETURNING) makes as the administrator.
inline QString redakAdministratora(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The shipped postal code's row; the set-up stops where the initial data lack it.
inline QString postaAdministratora(const QString& broj) {
    const QString postoji = testsupport::connOwner()
                                .ExecuteScalar("SELECT ID FROM Poste WHERE Broj = '" + broj + "' LIMIT 1")
                                .toString();
    if (postoji.isEmpty())
        throw std::runtime_error(("the initial data hold no post office " + broj).toStdString());
    return postoji;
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

// The row of a shipped code list found by `uvjet`; the set-up stops where the initial data lack it.
inline QString sifraAdministratora(const QString& tablica, const QString& uvjet) {
    const QString postoji = testsupport::connOwner()
                                .ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1")
                                .toString();
    if (postoji.isEmpty())
        throw std::runtime_error(
            ("the initial data hold no row of " + tablica + " where " + uvjet).toStdString());
    return postoji;
}

// The entity "Drvo i Kamen d.o.o." of Zagreb (post office `posta`, tax number `oib`), in the VAT
// system, sending its e-invoices through the web service `api` as "korisnik" with its password
// scrambled as the entity's window stores it, with its main bank account: its ID.
inline QString subjektERacuna(const QString& oib, const QString& api, const QString& posta) {
    const QString ro = redakAdministratora(
        "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, Adresa, Adresa_KucniBroj, "
        "Mjesto, PostaID, USustavuPDVa, parametarKorisnik_eRacun, parametarLozinka_eRacun, "
        "parametarAPI_eRacunID, RacuniPozivNaBrojPrefiks, RacuniPozivNaBrojSufiks) VALUES ('Drvo i Kamen "
        "d.o.o.', 'Drvo i Kamen d.o.o.', '" +
        oib + "', 'Ilica', '12', 'Zagreb', '" + posta + "', 1, 'korisnik', '" +
        QString::fromLatin1(shell::SifrirajTekst("lozinka")).replace("'", "''") + "', '" + api +
        "', 'HR00', '2026')");
    testsupport::connOwner().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + ro +
                                     "', 'HR1210010051863000160', 1)");
    return ro;
}
