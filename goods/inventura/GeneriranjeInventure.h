#pragma once

// The stock-taking document of one unit made from the book: one line per goods item that moved in
// the period with its book stock at the end of the period as the quantity ("Stavke koje imaju
// promet"), or one line with quantity 0 per goods item priced in the unit's valid sales price list
// ("Stavke koje imaju cijenu"); the prices from that price list. One header and one set-based
// insert of the lines in one transaction.

#include <QDate>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::inventura {

enum class PoredakInventure { KlasifikatorNaziv, Naziv, Oznaka, KataloskaOznaka };

struct UvjetiGeneriranjaInventure {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QDate OdDatuma, DoDatuma; // the movement period; DoDatuma is the document's date
    PoredakInventure Poredak = PoredakInventure::KlasifikatorNaziv;
    bool SaCijenom = false; // the goods of the price list instead of the goods that moved
};

class GeneriranjeInventure {
public:
    GeneriranjeInventure(ado::TADOConnection& conn, UvjetiGeneriranjaInventure u)
        : conn_(conn), u_(std::move(u)) {}

    // The unit's stock-taking documents dated DoDatuma.
    int PostojeciDokumenti() const;
    // The question asked before those documents are replaced.
    QString PitanjeZamjene(int broj) const;
    // Writes the document; obrisiPostojece: the unit's stock-taking documents of the date are
    // deleted first, in the same transaction. Throws Odbijeno (nothing written, nothing deleted)
    // without the kind "Inventura" or without goods. The new header's ID; its line count to stavki.
    QString Pokreni(bool obrisiPostojece, int* stavki = nullptr);
    // Told the goods query's text just before it runs (the dialogs' query switch).
    std::function<void(const QString&)> UpitPrijeIzvodjenja;

private:
    ado::TADOConnection& conn_;
    UvjetiGeneriranjaInventure u_;
};

// The new stock-taking header of the unit and date (due date 15 days on) through the document
// writer; throws when none could be written.
QString NovoZaglavljeInventure(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& PoslovnaJedinicaID, const QString& DokumentID,
                               const QDate& datum);
// Deletes the unit's headers of the kind dated on the day (their lines go with them).
void ObrisiInventureNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                          const QString& DokumentID, const QDate& datum);
int BrojInventuraNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                       const QString& DokumentID, const QDate& datum);

} // namespace goods::inventura
