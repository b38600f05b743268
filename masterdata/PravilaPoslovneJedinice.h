#pragma once

// The save and delete rules of a business unit and the recording of its premises and
// working-hours confirmations, as plain code over the row's values and the connection.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include "fiskal/FiskalniZapisi.h"

#include <QDateTime>

namespace fiskal {
struct TX509Podaci;
}

namespace masterdata {

class PravilaPoslovneJedinice {
public:
    explicit PravilaPoslovneJedinice(ado::TADOConnection& conn) : conn_(conn) {}

    // The fiscal mark of the payment method "other": upper-cased, empty as NULL (an empty
    // string here). Answers false, and empties the value, when it is none of G C K O T.
    static bool ProvjeraOznakeNacinaPlacanjaOstalo(QString& oznaka);
    static QString PorukaOznakeNacinaPlacanja();

    // Normalises the row in place (the marks, line breaks of the memos, the export-file
    // code, the names) and answers the first reason the unit cannot be saved, with its page
    // and column; an empty line when it can. NULL columns are empty strings; an empty
    // string after the checks means NULL.
    Greska ProvjeriSpremanje(Zapis& z) const;

    // Whether invoices of the unit were issued (closed) under a premises mark other than this
    // one: their numbers carry the mark, so a mark once given stays.
    bool IzdaniSDrugomOznakom(const QString& oznaka, const QString& id) const;

    // Why the unit cannot be deleted (a partner's contact charges it); empty otherwise.
    QString ZabranaBrisanja(const QString& ID) const;

    // What the user's rights in the database let him do with the units, in words, for the refusal
    // of a new unit ("INSERT"), of a change ("UPDATE") or of a delete ("DELETE"): empty when he may
    // do it to the whole unit; else who does it (the modules that keep the units) and, for a
    // change, the fields he may change himself (captions of `natpisi`, by column).
    QString ZabranaPrava(const QString& radnja, const QList<QPair<QString, QString>>& natpisi) const;

    // The stored form of a typed certificate password; empty when nothing is to be stored
    // (the box shows the mask, or the unit has no premises mark).
    static QString PohranaLozinkeCertifikata(const QString& upisano, const QString& fiskalnaOznaka);
    // The stored password in clear; one kept in the older cipher (noviNacin off) reads as
    // empty, as on every other path that opens the certificate, and is entered again.
    static QString LozinkaCertifikata(const QString& pohranjeno, bool noviNacin);

    // The premises check before a confirmation: an empty line when the premises data are
    // complete (the other-type text, or the five address columns).
    static Greska ProvjeriProstor(const Zapis& z, bool bezFizickeAdrese);
    // The premises request of the registration at the fiscalization service (before
    // 1.7.2017): the entity's OIB, the unit's mark, the other-type text or the address (by
    // the "without a physical address" box), the working hours, the start date and the
    // closing mark ("Z" or none).
    static fiskal::TPoslovniProstorZahtjev ZahtjevPoslovnogProstora(const Zapis& z,
                                                                    const QDate& pocetakPrimjene,
                                                                    const QString& oib,
                                                                    bool bezFizickeAdrese);
    // The notice for an entity without a fiscalization control date.
    static QString NapomenaDatumaKontrole();
    // Records the working-hours confirmation of a unit: when not yet confirmed, both its
    // time and the premises start date become the server's time. Answers the text to show.
    QString PotvrdiRadnoVrijeme(const QString& ID) const;

    // The certificate's data as the register shows them (subject, OIB, serial, validity),
    // or why it cannot be read: a missing file, a wrong password, an expired certificate.
    static QString PodaciCertifikataTekst(const fiskal::TX509Podaci& p, const QString& datoteka,
                                          const QDateTime& sada);
    // Reads the unit's PKCS#12 file with the password as this register stores it (the current
    // form) and answers the text above.
    static QString ProvjeriCertifikat(const QString& mapa, const QString& datoteka,
                                      const QString& pohranjenaLozinka, const QDateTime& sada);

    // Stores in the database the key of the unit's certificate, read from its PKCS#12 file with
    // the password as this register stores it, so that a user who may issue receipts but may not
    // read the certificate signs them there (fiskal::PotpisnikBaze). Answers empty when stored,
    // else why not.
    QString PohraniKljucCertifikata(const QString& ID, const QString& mapa, const QString& datoteka,
                                    const QString& pohranjenaLozinka) const;
    // What a save of the unit's certificate by who may set it does to the key the database holds:
    // the key read again and stored in place of the one held (a certificate renewed under the same
    // name, a unit set up before keys were kept), or the held one deleted when the certificate is
    // cleared or cannot be stored, so that no old key goes on signing. Answers the notice to show
    // (empty when the key is stored or none was held nor wanted).
    QString UskladiKljucCertifikata(const QString& ID, const QString& mapa, const QString& datoteka,
                                    const QString& pohranjenaLozinka) const;

    // A folder under the given one (the data folder), made when missing: its path with the
    // trailing separator, empty when it cannot be made.
    static QString NapraviMapu(const QString& mapaPodataka, const QString& ime);
    // "<<" of the certificate: the folders "certifikati", "zahtjevi" and "odgovori" under the
    // data folder, made when missing (each empty when it cannot be made).
    static QStringList ZadaneMapeCertifikata(const QString& mapaPodataka);

    static constexpr const char* kPomocArhive =
        "POZOR:\r\n\r\n- Ako navedena putanja ne postoji arhiviranje neće biti obavljeno!\r\n\r\n- Ako "
        "fiskalizaciju za istu blagajnu radite s dva ili više računala\r\n   tada pod putanju za arhiviranje "
        "izaberite zajedničku mrežnu mapu.";
    static constexpr const char* kMaska = "******";
    static constexpr const char* kPostojiFiskalnaOznaka =
        "Već postoji poslovna jedinica s tom fiskalnom oznakom.";

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
