#pragma once

// The general-ledger posting runs of goods documents, called by name: the stock screens (one
// closed document, or the documents of a period) hand the run its header, kind, period and
// message switch; the general ledger's automatic posting registers the runs when it is in the
// program. A run called while nobody has registered it raises rtl::EHookNotSet with its name.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace funkcije {

// What a posting run is given: one header (empty for every header of the kind in the
// period), the document kind, whether it shows its own messages, and the period (inclusive).
struct ZahtjevKnjizenja {
    QString ZaglavljeID;
    QString DokumentID;
    bool PrikaziPoruke = true;
    QDate OdDatuma;
    QDate DoDatuma;
    // Whether the run shows at the end its notes about the documents it left alone.
    bool PorukaAkoUvezen = true;
};

// Answers the number of documents the run posted.
using RutinaKnjizenja = std::function<int(const ZahtjevKnjizenja&)>;

// The names of the runs the stock screens call.
inline constexpr const char* kKnjiziPrimkeUFinancijsko = "KnjiziPrimkeUFinancijsko";
inline constexpr const char* kKnjiziIzdatnice = "KnjiziIzdatnice";
inline constexpr const char* kKnjiziIzdatnicuUFinancijsko = "KnjiziIzdatnicuUFinancijsko";
inline constexpr const char* kKnjiziPrijemneListove = "KnjiziPrijemneListove";
inline constexpr const char* kKnjiziIzdatniceProizvodnje = "KnjiziIzdatniceProizvodnje";

class RutineKnjizenja {
public:
    static RutineKnjizenja& instance();

    void Registriraj(const QString& naziv, RutinaKnjizenja rutina);
    void Ukloni(const QString& naziv);
    bool Postoji(const QString& naziv) const;
    QStringList Nazivi() const;
    // Runs the named run; rtl::EHookNotSet with the name when none is registered.
    int Pokreni(const QString& naziv, const ZahtjevKnjizenja& zahtjev) const;

private:
    struct Stavka {
        QString naziv;
        RutinaKnjizenja rutina;
    };
    QList<Stavka> rutine_;
};

// What a stock screen tells the user when the named run is not registered.
QString PorukaNedostupnogKnjizenja(const QString& naziv);

} // namespace funkcije
