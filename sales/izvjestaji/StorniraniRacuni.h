#pragma once

// "Pregled storniranih računa": the output documents of a period of posting dates that carry
// storno items (a negative outgoing quantity), with the storno amount beside the document total,
// grouped by business unit with subtotals and, for all units, a grand total.

#include <QDate>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

struct ParametriStorna {
    QString radnaOrganizacijaID;
    QDate od, do_;
    QString poslovnaJedinicaID, poslovnaJedinica;
    QString dokumentID, dokument;
    QString djelatnikID, djelatnik; // "code - name"
};

QString UpitStorniranihRacuna(const ParametriStorna& p);
void IspisiStornirane(ado::TADOConnection& conn, const ParametriStorna& p, const QString& valuta);
bool PrikaziStornirane(QWidget* forma, ado::TADOConnection& conn, const ParametriStorna& p);

} // namespace sales::izvjestaji
