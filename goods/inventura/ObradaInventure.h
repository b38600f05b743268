#pragma once

// "Obrada inventure": the counts of one unit's stock-taking documents of one date compared, item by
// item, with the book stock from a start date up to that date, every difference written as a line
// of a new surplus document (counted above the book) or shortage document (counted below it). The
// whole run is one transaction of set-based statements: the comparison into a work table, at most
// two headers, one insert of lines per side. A run whose goods an earlier run of the same
// stock-taking already carries on documents that still exist is refused, so a run repeated makes
// no second pair of documents; another classifier range of the stock-taking is processed.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::inventura {

struct UvjetiObradeInventure {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QDate DatumInventure; // the stock-taking documents' date and the end of the book period
    QDate OdDatuma;       // the start of the book period
    QDate DatumKnjizenja; // the date of the new documents
    QString OdKlasifikatora, DoKlasifikatora; // classifier codes; both empty: every item
    QString DokumentVisakID, DokumentManjakID;
};

struct RezultatObradeInventure {
    QString VisakID, ManjakID; // empty: not written
    int VisakBroj = 0, ManjakBroj = 0;
    int VisakStavki = 0, ManjakStavki = 0;
    // The closing message of the run.
    QString Poruka() const;
};

class ObradaInventure {
public:
    ObradaInventure(ado::TADOConnection& conn, UvjetiObradeInventure u) : conn_(conn), u_(std::move(u)) {}

    // The kind chosen for shortages writes the negative difference as an input (Ulazni and Dugovni,
    // neither Izlazni nor Potrazni), or the shortage as an issue (Izlazni without Ulazni).
    static bool IspravnaVrstaManjka(int ulazni, int izlazni, int dugovni, int potrazni);
    // Throws Odbijeno with the message of the first failed check; writes nothing then.
    RezultatObradeInventure Pokreni();

private:
    ado::TADOConnection& conn_;
    UvjetiObradeInventure u_;
};

} // namespace goods::inventura
