#pragma once

// The synthesis of documents at sale price: one line per document of the period with what it
// raised (debit) or lowered (credit) the goods at sale value, grouped by business unit and
// document kind, with subtotals per kind, grand totals and the balance; on request each line
// carries its purchase value, margin, tax base, VAT, non-taxable amount, deposit fee and
// consumption tax. The sums per document are one grouped statement; the page walks it once.

#include <QDate>
#include <QString>
#include <array>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

// A check box of the goods kinds, statuses or unit kinds: caption and SQL condition.
struct OznakaUvjeta {
    const char* ime;
    const char* natpis;
    const char* uvjet;
};
extern const std::array<OznakaUvjeta, 12> kVrsteRobe;
extern const std::array<OznakaUvjeta, 9> kStatusiDokumenata;
extern const std::array<OznakaUvjeta, 3> kVrsteJedinica;
// The order in which the page lists the checked goods kinds ("Neoznačeno" after "Ambalaža").
extern const std::array<int, 12> kRedoslijedVrstaNaStranici;

struct ParametriSintetike {
    QString RadnaOrganizacijaID;
    QString modul = QStringLiteral("Prodaja");
    QDate od, do_;
    QString PoslovnaJedinicaID;
    int dokumenti = 0; // 0 all, 1 input, 2 output, 3 one kind
    QString DokumentID, Dokument;
    int odBroja = 0, doBroja = 0;
    int partneri = 0; // 0 all, 1 internal, 2 external, 3 one
    QString PoslovniPartnerID;
    QString odKlasifikatora, doKlasifikatora, odNazivaKlasifikatora, doNazivaKlasifikatora;
    QString DobavljacID, Dobavljac;
    bool vrijemeIzrade = true, analizaRUCa = true, ispisBrojaUlaznogRacuna = true;
    bool iskljuciInterne = false, iskljuciNarudzbenice = false;
    std::array<bool, 12> vrsteRobe{};
    std::array<bool, 9> statusi{};
    std::array<bool, 3> vrsteJedinica{};
};

QString UpitSintetike(const ParametriSintetike& p);
// The last number of the kind chosen under the form's filters (0 when none).
QString UpitZadnjegBrojaSintetike(const ParametriSintetike& p);
void IspisiSintetiku(ado::TADOConnection& conn, QWidget* forma, const ParametriSintetike& p);

} // namespace sales::analize
