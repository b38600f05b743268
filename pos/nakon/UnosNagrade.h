#pragma once

// A tip on an issued and fiscalized receipt (a till receipt, or a cash sales document): the
// receipts that may take one, the checks and questions before it is saved, the save of the tip
// with the sales document's tip columns in one transaction, and its own fiscalization after it.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos {

// The tip by payment kind.
struct IznosiNagrade {
    double gotovina = 0, kartice = 0, cek = 0, ostalo = 0;
};

// Where the receipts are: "POSBlagajna" (till receipts, of the till) or "Fakturiranje" (cash
// sales documents), and the entity, unit, document kind and till they are of.
struct OkvirNagrade {
    QString prefiksTablice = QStringLiteral("POSBlagajna");
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID, BlagajnaID;
};

struct ProvjeraNagrade {
    QString greske;             // the refusals, each line beginning with a line break
    QString pitanjeNacina;      // a tip of a kind the receipt was not paid by: asked Yes/No first
    bool potvrdaIznosa = false; // a tip above 5 euro: "Iznos nagrade je veći od 5 eura. ..."
    IznosiNagrade iznosi;       // rounded to the cent
};

struct IshodNagrade {
    bool spremljena = false;
    bool fiskalizirana = false;
    QString poruka;
};

class UnosNagrade {
public:
    UnosNagrade(ado::TADOConnection& conn, fiskal::TKWF& kwf, OkvirNagrade okvir);

    // The receipts that may take a tip: fiscalized, of the unit (kind, till), dated the day
    // before yesterday or later; newest first.
    QStringList DohvatiRacune();
    // The checks of the confirmation. An empty receipt ID means none is selected.
    ProvjeraNagrade Provjeri(const QString& racunID, const IznosiNagrade& iznosi);
    // Saves the checked tip and the staff member who receives it, then fiscalizes it. Refused
    // when the checks find anything (the questions are the caller's). A changed tip counts as
    // not fiscalized until the tax administration confirms it.
    IshodNagrade Spremi(const QString& racunID, const IznosiNagrade& iznosi, const QString& DjelatnikID);

private:
    QString tablica() const;
    QString uvjetRacuna() const;
    ado::TADOConnection& conn_;
    fiskal::TKWF& kwf_;
    OkvirNagrade okvir_;
};

inline constexpr char kNagradaVecaOd5[] =
    "Iznos nagrade je veći od 5 eura. \r\nMolimo vas da potvrdite iznos nagrade.";

} // namespace pos
