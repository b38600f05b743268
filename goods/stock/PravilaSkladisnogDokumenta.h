#pragma once

// The rules of stock documents over one connection, on the goods-document tables that sales
// shares: the stock classes, the header's and the line's save checks, the numbering (the sales
// counter's), the whole-document write, the posting of one closed document by its class, and
// the printed document. The entry form, the posting dialogs and the generators call them.

#include "documents/PravilaZaglavljaProdaje.h"
#include "goods/stock/ObracunPrimke.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace goods {

using sales::KljucBroja;
using sales::Odbijanje;

// The four classes whose kinds are stock documents.
QStringList KlaseSkladisnihDokumenata();
// "Inventurne primke", "Inventurne izdatnice" and the stock-taking count "Inventura": no partner,
// no accompanying document.
bool InventurnaKlasa(const QString& klasa);

// What the header save check reads.
struct ZaglavljeSkladisno {
    QDate datum;
    QString poslovnaJedinicaID;
    QString poslovniPartnerID;
    QString klasa;
    // The user's stock posting period (SkladisnoPostavke), inclusive; an empty end is no period.
    QDate knjizenjeOd, knjizenjeDo;
    // The form's classes ask for the business partner (stock-taking classes never do).
    bool partnerObavezan = true;
};

// What the line save check reads: the goods item, the quantity, and the price as typed.
struct StavkaSkladisna {
    QString robaID;
    long double kolicina = 0;
    QString cijenaTekst;
};

// The posting run of a stock class for one closed document ("Primke" the receipts' run,
// "Izdatnice" and the return to a supplier the issue notes' older run); empty for the classes that
// are not posted.
QString RutinaKnjizenjaKlase(const QString& klasa);

class PravilaSkladisnogDokumenta {
public:
    explicit PravilaSkladisnogDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    // The header checks before a save, in their order; the first failure (with its field).
    static Odbijanje ProvjeriZaglavlje(const ZaglavljeSkladisno& z);
    // The line checks before a save; the first failure (with its field).
    static Odbijanje ProvjeriStavku(const StavkaSkladisna& s);
    // The typed price (edtCijena): "." between thousands, "," before decimals; false when the
    // text is no number.
    static bool CijenaIzTeksta(const QString& tekst, long double& cijena);
    // The price as the edit shows it: six decimals, "." between thousands, "," before them.
    static QString TekstCijene(long double cijena);

    // The next number of the counter (shown on a new header) and the number a new header is
    // saved with (the sales counter's rules).
    int IduciBroj(const KljucBroja& k) const;
    // The number of a header counted by date (the stock-taking): 1 + the highest number of the
    // kind's headers of the entity on that date over all units. The database holds one number per
    // unit and year, so when the unit already has that number in the year it takes its next one.
    int IduciBrojNaDan(const KljucBroja& k) const;
    int BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const;
    int Prenumeriraj(const KljucBroja& k) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods
