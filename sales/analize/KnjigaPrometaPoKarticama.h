#pragma once

// The turnover book by payment card: day by day the card amounts of the period, one row per day
// and card type, the day's subtotal (with all cards) and the period's total, all summed by the
// one statement.

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriKnjigePoKarticama {
    QString RadnaOrganizacijaID;
    QString modul;
    QString prefiksTablice = QStringLiteral("Fakturiranje"); // or "POSBlagajna"
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QString DokumentID, Dokument;
    QString KlasaID, Klasa;
    QString KarticaID;
};

QString UpitKnjigePoKarticama(const ParametriKnjigePoKarticama& p);
void IspisiKnjiguPoKarticama(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePoKarticama& p);

} // namespace sales::analize
