#pragma once

// The sales paid on credit by the credit users of business partners: per partner and credit
// user one total, or, when listed by documents, each document.

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriKredita {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID, DokumentID, PoslovniPartnerID, MjestoTroskaID;
    QString PoslovnaJedinica, Dokument;
    int odBroja = 0, doBroja = 0; // with one document kind
    bool specifikacija = false;   // "Napravi specifikaciju po računima"
};

QString UpitKredita(const ParametriKredita& p);
// The last number of each document kind in the period with the unit, kind and partner chosen.
QString UpitZadnjihBrojeva(const ParametriKredita& p, const QString& nazivDokumenta);
void IspisiAnalizuKredita(ado::TADOConnection& conn, QWidget* forma, const ParametriKredita& p);

} // namespace sales::analize
