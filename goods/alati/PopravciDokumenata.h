#pragma once

// The repair tools of goods-document lines and headers: the consistency check of the kinds'
// direction flags, the clean-up of a kind's lines by its flags, the rounding of stored amounts,
// and the block deletion of headers with the rows that point to them. Each changing tool counts
// first what it will touch and then runs in one transaction.

#include "goods/alati/OsnovaAlata.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::alati {

// The message of the consistency check of every kind's flags.
QString ProvjeraOznakaVrsta(ado::TADOConnection& conn);

// The lines of a kind that the clean-up would change, per flag step.
struct CiscenjeVrste {
    int IzlaznaKolicina = 0, UlaznaKolicina = 0, Dugovni = 0, Potrazni = 0;
    int Ukupno() const { return IzlaznaKolicina + UlaznaKolicina + Dugovni + Potrazni; }
};
CiscenjeVrste PrebrojiCiscenje(ado::TADOConnection& conn, const QString& DokumentID);
// The four clean-up steps in one transaction, each step's text told to javi; what they changed.
// Throws on failure, the failed step's text first.
CiscenjeVrste OcistiVrstu(ado::TADOConnection& conn, const QString& DokumentID, const Javi& javi = {});

// The amount correction of the entity's lines (all dates when od is invalid): the selling value
// with VAT of input kinds and the output amount of output kinds rounded to 2 decimals. Counts the
// lines it would change, or changes them in one transaction.
struct KorekcijaIznosa {
    int Ulazni = 0, Izlazni = 0;
};
KorekcijaIznosa PrebrojiKorekciju(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                  const QDate& od, const QDate& doDatuma);
KorekcijaIznosa IspraviIznose(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QDate& od,
                              const QDate& doDatuma);

// The headers of a block deletion: always the entity; the unit, kind, period or year and the number
// range (with one kind only) when given.
struct UvjetiBrisanja {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID;
    bool ZaGodinu = false;
    QDate Od, Do;   // the period (an invalid date: no bound)
    int Godina = 0; // the year
    bool PoBroju = false;
    int OdBroja = 0, DoBroja = 0;
};
struct BrojZaglavlja {
    int Zaglavlja = 0, Stavke = 0;
};
BrojZaglavlja PrebrojiZaBrisanje(ado::TADOConnection& conn, const UvjetiBrisanja& u);
// The highest number under the conditions without the number range (0 when none).
int NajveciBroj(ado::TADOConnection& conn, const UvjetiBrisanja& u);
// The nine steps in one transaction; each step's caption, start and end go to zapis. A failed step
// rolls the whole deletion back and throws.
void ObrisiZaglavlja(ado::TADOConnection& conn, const UvjetiBrisanja& u,
                     const std::function<void(const QString&)>& zapis);

} // namespace goods::alati
