#pragma once

// The invoicing recapitulation: the period's sales documents one row per document, grouped by
// document kind, with the gross amount, the total discount, base and VAT in one pair of columns
// per VAT rate of the period, the consumption tax with the return fee and the total; a subtotal
// per kind and the grand total. The one statement gives a row per document and rate of the
// period with the document's values, the kind's and the report's sums beside it.

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

enum class PoredakFakturiranja { FiskalniBroj, RedniBroj, DatumDokumenta, DatumValute, PoslovniPartner };
enum class DokumentiFakturiranja { SviRacuni, JedanRacun, SviIzlazni, JedanIzlazni };

struct ParametriRekapitulacijeFakturiranja {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QString PoslovniPartnerID, GrupaID, Grupa, KontaktID, Kontakt;
    DokumentiFakturiranja dokumenti = DokumentiFakturiranja::SviRacuni;
    QString DokumentID, Dokument;
    bool brojevi = false; // the number range applies (one document kind)
    int odBroja = 0, doBroja = 0;
    bool transakcijski = false, gotovina = false, kartice = false, kredit = false, ostalo = false;
    PoredakFakturiranja poredak = PoredakFakturiranja::FiskalniBroj;
};

QString UpitRekapitulacijeFakturiranja(const ParametriRekapitulacijeFakturiranja& p);
void IspisiRekapitulacijuFakturiranja(ado::TADOConnection& conn, QWidget* forma,
                                      const ParametriRekapitulacijeFakturiranja& p);

} // namespace sales::analize
