#pragma once

// The turnover book of retail sales: one row per sales date with the payments taken by kind, the
// returns of each kind, the services sold, the day's turnover and the tips; a column appears only
// when the period has amounts of its kind. Sales documents ("Prodaja", "Recepcija") or till
// receipts ("POS blagajna", with payments on document and deferral).

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriKnjigePrometa {
    QString RadnaOrganizacijaID;
    QString prefiksTablice = QStringLiteral("Fakturiranje"); // or "POSBlagajna"
    QDate od, do_;
    // The chosen items ("one"; empty: all); without a document kind the output kinds count.
    QString PoslovnaJedinicaID, DokumentID, KlasaID, BlagajnaID, SmjenaID, DjelatnikID;
    // Their names for the parameter block.
    QString PoslovnaJedinica, Dokument, Klasa, Blagajna, Smjena, Djelatnik;
    bool vrijemeIzrade = true; // "Dokument izrađen:" in the parameter block
    bool pos() const { return prefiksTablice == QLatin1String("POSBlagajna"); }
};

QString UpitPrisutnostiKolona(const ParametriKnjigePrometa& p);
QString UpitKnjigePrometa(const ParametriKnjigePrometa& p);
// The page written and shown in the viewer (Prikaži's run after the checks).
void IspisiKnjiguPrometa(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePrometa& p);

} // namespace sales::analize
