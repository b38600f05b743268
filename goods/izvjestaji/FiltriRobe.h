#pragma once

// The filters every goods report shares, as plain values the dialogs fill and the builders read:
// entity, period, unit, goods kinds, document statuses, classifier range, document kind (or all
// input or all output kinds), partner and number range; and their SQL conditions and parameter
// rows, written once.

#include <QDate>
#include <QString>
#include <array>

namespace ado {
class TADOConnection;
}

namespace goods::izvjestaji {

inline constexpr int kVrsta = 12;  // the eleven goods-kind columns and "Neoznačeno"
inline constexpr int kStatusa = 9; // "Bez statusa" and the eight letters

// FakturiranjeRoba columns in the order the conditions take them ("" for "Neoznačeno").
const std::array<const char*, kVrsta>& ZastaviceVrsta();
const std::array<const char*, kVrsta>& NatpisiVrsta();
// Status letters ("" for "Bez statusa") and captions.
const std::array<const char*, kStatusa>& OznakeStatusa();
const std::array<const char*, kStatusa>& NatpisiStatusa();

struct FiltriRobe {
    QString modul;
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString poslovnaJedinicaID, poslovnaJedinicaNaziv;
    std::array<bool, kVrsta> vrste{};
    std::array<bool, kStatusa> statusi{};
    QString klasifikatorOd, klasifikatorDo, klasifikatorOdNaziv, klasifikatorDoNaziv;
    QString dokumentID, dokumentNaziv;
    bool samoUlazni = false, samoIzlazni = false;
    QString partnerID, partnerNaziv;
    int odBroja = 0, doBroja = 0;
    bool vrijemeIzrade = false; // "Dokument izrađen:" in the parameter block

    bool imaVrsta() const;
    bool imaStatusa() const;
    bool imaKlasifikatora() const { return !klasifikatorOd.isEmpty() && !klasifikatorDo.isEmpty(); }
};

// "AND (kind OR kind ...)" over the goods table's alias; empty when no box is ticked.
QString UvjetVrsta(const FiltriRobe& f, const QString& roba = QStringLiteral("FakturiranjeRoba"));
// "AND (status OR ...)" over the status table's alias ("Bez statusa": no status row).
QString UvjetStatusa(const FiltriRobe& f, const QString& status = QStringLiteral("StatusiKnjizenja"));
// "AND classifier code from .. to .." over the classifier alias; empty without a range.
QString UvjetKlasifikatora(const FiltriRobe& f,
                           const QString& klasifikator = QStringLiteral("FakturiranjeKlasifikatori"));

// Parameter rows of the report head (through the report writer's parameter buffer).
void ParametarVrsta(const FiltriRobe& f);
void ParametarStatusa(const FiltriRobe& f);
void ParametarKlasifikatora(const FiltriRobe& f);
// "Od datuma:", "Do datuma:" in the short date format.
void ParametarRazdoblja(const FiltriRobe& f);
// "Valuta:" (the home currency of the to-date) and, when asked, "Dokument izrađen:".
void ParametarValute(ado::TADOConnection& conn, const FiltriRobe& f);
// One label/value row of the parameter block.
void ParametarRed(const QString& oznaka, const QString& vrijednostHtml);
// The parameter block closed, an empty division after it.
void KrajParametaraRobe();

// The page every report writes for a run without rows, inside its table or alone.
QString NemaPodataka();

} // namespace goods::izvjestaji
