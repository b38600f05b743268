#pragma once

// What a business entity must have set before its invoices and cash receipts can be issued:
// the fiscal marks that make an invoice's number, the data a receipt is fiscalized with, the
// person who signs and the KPD classification the items are marked by. One list of every
// missing item, so that the closes refuse with all of them at once and the administrator sees
// them when he adds the entity.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// One missing setting: what it is (as the user reads it) and where the administrator sets it.
struct NedostajuciPodatak {
    QString podatak;
    QString gdje;
    bool operator==(const NedostajuciPodatak&) const = default;
};

class PreduvjetiIzdavanja {
public:
    explicit PreduvjetiIzdavanja(ado::TADOConnection& conn) : conn_(conn) {}

    // What the final number of a document of the kind in the unit needs: the unit's premises
    // mark and the kind's register mark (the number is "number-premises-register").
    QList<NedostajuciPodatak> ZaBrojDokumenta(const QString& poslovnaJedinicaID,
                                              const QString& dokumentFakturiranjaID) const;
    // What a cash receipt of the kind in the unit needs: its number's marks, the entity's
    // fiscalization date and the unit's sequence mark (with no kind given, all but the kind's
    // register mark).
    QList<NedostajuciPodatak> ZaGotovinskiRacun(const QString& radnaOrganizacijaID,
                                                const QString& poslovnaJedinicaID,
                                                const QString& dokumentFakturiranjaID) const;
    // Everything the entity's first invoice and first cash receipt need: the entity's
    // fiscalization date, responsible person, printed name ("Naziv 1" not left "NOVA") and VAT period
    // of today, the register marks of the kinds "Računi", "Računi po otpremnicama", "Računi krajnja
    // potrošnja" and "Gotovinski računi", a selling unit with its premises and sequence marks, the
    // imported KPD with a section in use.
    QList<NedostajuciPodatak> ZaPrveRacune(const QString& radnaOrganizacijaID) const;

    // The message of a refusal for a user: every missing item and that the administrator sets
    // it, naming no window.
    static QString PorukaKorisniku(const QString& uvod, const QList<NedostajuciPodatak>& nedostaje);
    // The notice for the administrator: every missing item with where he sets it; empty when
    // nothing is missing.
    static QString ObavijestAdministratoru(const QList<NedostajuciPodatak>& nedostaje);

private:
    QList<NedostajuciPodatak> oznakaVrste(const QString& dokumentFakturiranjaID) const;
    ado::TADOConnection& conn_;
};

} // namespace funkcije
