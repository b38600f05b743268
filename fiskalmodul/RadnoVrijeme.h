#pragma once

// A working-hours set of one business premises (the hours the fiscalization service holds,
// or new hours the user enters), its summary text, its storage as one registration row
// with its exception rows, and its translation to and from the service's records.

#include "fiskalmodul/RadnoVrijemeZahtjevi.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

enum class VrstaRadnogVremena { Jednokratno, Dvokratno, ParniNeparni, PoDogovoru };

// The eight days: codes "1".."8", words of the column names, captions of the form.
inline constexpr int kBrojDana = 8;
extern const std::array<const char*, kBrojDana> kDaniStupci; // Ponedjeljak ... Praznik
extern const std::array<const char*, kBrojDana>
    kDaniNatpisi; // "Ponedjeljak" ... "Državni praznici i blagdani"
extern const std::array<const char*, kBrojDana> kDaniSazetak; // "Ponedjeljak" ... "Praznik"

struct PeriodDana {
    QTime od{0, 0}, do_{0, 0}; // 00:00 stands for no hours
};

struct IznimkaRadnogVremena {
    QString datum; // short date text of the region, as the user added it
    QString od1, do1, od2, do2;
    bool prazna() const {
        return datum.trimmed().isEmpty() && od1.trimmed().isEmpty() && do1.trimmed().isEmpty();
    }
};

struct PodaciRadnogVremena {
    bool Redovno = true;
    VrstaRadnogVremena Vrsta = VrstaRadnogVremena::Jednokratno;
    QDate OdDatuma;
    QString Napomena;
    std::array<PeriodDana, kBrojDana> jednokratno{};
    std::array<std::array<PeriodDana, 2>, kBrojDana> dvokratno{};    // parts 1 and 2
    std::array<std::array<PeriodDana, 2>, kBrojDana> parniNeparni{}; // even, odd
    // Day ticks of the new set, per kind (only the registration reads them).
    std::array<bool, kBrojDana> chJednokratno{}, chDvokratno{}, chParniNeparni{};
    std::vector<IznimkaRadnogVremena> iznimkeJednokratno, iznimkeDvokratno; // at most 10 each
};

// Regional texts the form shows and stores: "7:00:00" and "4.27.2026"-style literals.
QString TekstVremena(const QTime& t);
QString TekstDatuma(const QDate& d);

// The one-line summary of a set (at most 1000 characters).
QString getFisRadnoVrijeme(const PodaciRadnogVremena& novo);

// Writes one registration row from the set and one exception row per filled exception
// line, in one transaction; the new row's key, or empty when the entity or the unit is
// missing. The summary is that of the new set (the caller's).
QString UpisiRadnoVrijeme(ado::TADOConnection& veza, const QString& radnaOrganizacijaID, const QString& oib,
                          const QString& poslovnaJedinicaID, const PodaciRadnogVremena& skup,
                          const QString& sazetak);
// Marks the unit's hours as confirmed now, with the summary text.
void OznaciPotvrduJedinice(ado::TADOConnection& veza, const QString& poslovnaJedinicaID,
                           const QString& sazetak);
// The selection of one registration row (times as "hh:mm"); no rows for an empty key.
QString qNovoRadnoVrijemeSQL(const QString& id);

// The registration request of a new set (ticked days only; exceptions when not regular).
radnovrijeme::TPrijavaNovogRadnogVremenaZahtjev ZahtjevPrijave(const PodaciRadnogVremena& novo,
                                                               const QString& oib, const QString& oznPosPr,
                                                               const QString& pjID);
// The shown set from a fetch answer (regular hours only: the answer holds no exceptions).
// False when a time of the answer cannot be read.
bool SkupIzOdgovora(const radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor& o, PodaciRadnogVremena& skup);
// A time text of the answer; "24..." reads as 23:59. Invalid when unreadable.
QTime VrijemeIzTeksta(const QString& tekst);

} // namespace fiskalmodul
