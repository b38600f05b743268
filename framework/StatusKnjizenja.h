#pragma once

#include <QChar>
#include <QColor>
#include <QString>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace framework {

// A posting status letter: its name, row colour, whether the document may be changed and
// the message when not.
struct StatusKnjizenja {
    QChar oznaka;
    const char* naziv;
    QColor boja;
    bool promjenaDozvoljena;
    const char* poruka;
};
const StatusKnjizenja* StatusPoOznaci(const QString& oznaka);

// A failed step of keeping the status code table right; the screens word their own message.
class EStatusKnjizenja : public std::runtime_error {
public:
    // Sifarnik: the code table lacks the letter or names it otherwise, and the user may not
    // write it (the greska is the whole message for the user).
    enum Korak { Dohvat, Dodavanje, Azuriranje, Zaglavlje, Sifarnik };
    EStatusKnjizenja(Korak korak, const QString& greska)
        : std::runtime_error(greska.toStdString()), korak(korak), greska(greska) {}
    Korak korak;
    QString greska;
};

// The posting status of document headers over one connection: the code table, the stored
// letter of a header, the moves the document commands may make, and the writing of a
// status. A screen, a server thread or a generator use it alike.
class StatusiKnjizenja {
public:
    explicit StatusiKnjizenja(ado::TADOConnection& conn) : conn_(conn) {}

    // The ID of the letter's row of StatusiKnjizenja. The statuses ship with the initial data and
    // only the administration writes the table: for a user who may write it (the administrator)
    // a missing row is added and a row whose name differs from the letter's name gets it back;
    // any other user only reads it, and a missing or renamed row raises EStatusKnjizenja
    // (Sifarnik) with a message naming the status and the administrator who mends it. Empty for
    // the empty letter. An unknown letter raises std::invalid_argument, a database failure
    // EStatusKnjizenja.
    QString IDStatusa(const QString& oznaka);
    // The stored letter of a header (upper case), empty when it has none or is missing.
    QString OznakaZaglavlja(const QString& tablica, const QString& id);
    // Sets (or, with the empty letter, clears) the stored status of a header; false when
    // the header does not exist.
    // Setting the status of a goods or sales header to a letter whose lines are open goes
    // through the status-control path (OtvoriPutStatusa), so that a closed document's status is
    // cleared by a user with that right only; the database refuses the others.
    bool PostaviStatus(const QString& tablica, const QString& id, const QString& oznaka);
    // Opens, for the connection's current transaction and the header named only, the database's
    // path past the hold on the status of a closed document: true when the user has the rights
    // of "Poništi status dokumenta" ("Postavke" and "KontrolaStatusaDokumenata"), false (no mark)
    // when not. Must run inside a transaction; another closed document stays held.
    bool OtvoriPutStatusa(const QString& zaglavljeID);
    // Whether a letter holds the document (Z, K, O, F, A): its lines and its status are the
    // database's to keep.
    static bool Drzi(const QString& oznaka);

    // Moves the commands make, by the current letter:
    static bool MozeZakljuciti(const QString& oznaka);  // none or R -> Z
    static bool MozeRezervirati(const QString& oznaka); // none -> R
    static bool MozePreuzeti(const QString& oznaka);    // R: take the reservation over
    static bool MozePonistiti(const QString& oznaka);   // the menu clears all but K
    static bool MozeStornirati(const QString& oznaka);  // storno of none, Z, K or R (menu and operation)
    // The message that forbids changing a document with this letter, empty when allowed.
    static QString ZabranaPromjene(const QString& oznaka);
    // The highest storno amount of an advance-payment invoice: its advances and amount,
    // each rounded to cents, summed and rounded again.
    static double NajveciStornoPredujma(double predujmovi, double iznos);
    // Whether a document kind's class may be recalculated after a price correction.
    static bool KlasaZaPreracun(bool ulazni, const QString& klasa);

private:
    ado::TADOConnection& conn_;
};

} // namespace framework
