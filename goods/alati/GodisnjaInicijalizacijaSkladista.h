#pragma once

// The stock year initialisation: the old year's closing stock of one business unit (quantity and
// purchase value per goods item) written as one opening-stock document of the new year, each
// item at its average purchase price; converted from kuna to euro for 2022 into 2023.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::alati {

struct UvjetiSkladisneInicijalizacije {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString DokumentID; // the receipt kind of the opening document
    int IzGodine = 0;   // the source year
    QDate Datum;        // the opening document's date
};

class GodisnjaInicijalizacijaSkladista {
public:
    GodisnjaInicijalizacijaSkladista(ado::TADOConnection& conn, UvjetiSkladisneInicijalizacije u)
        : conn_(conn), u_(std::move(u)) {}

    // An opening document of the unit on the date exists already (of the kind, or of the kind
    // "Temeljnica početnog stanja").
    bool Postoji() const;
    // The text of the closing-stock query (the support switch puts it on the clipboard).
    QString UpitStanja() const;
    // The header and its lines in one transaction (nothing stays when it fails), under the unit's
    // lock and refused ("Početno stanje već postoji.") when the opening document exists; the
    // header's ID and the number of lines written go to the two outputs. Throws on failure.
    void Pokreni(QString* zaglavlje = nullptr, int* stavki = nullptr);

private:
    // Kuna year 2022 opened on a date of 2023.
    bool Prijelaz() const { return u_.IzGodine == 2022 && u_.Datum.year() == 2023; }

    ado::TADOConnection& conn_;
    UvjetiSkladisneInicijalizacije u_;
};

} // namespace goods::alati
