#pragma once

// The till, shift and working-day choice as plain rules: the entity's tills with their
// receipt printers, the shift proposed for the hour of the day, the on-screen number pad's
// zoom, and the guard on the working day (a closed day cannot be used, an earlier day left
// open comes first). The dialogs TfrmIzborPOSBlagajne and TfrmIzborPOSSmjeneIDatuma show them.

#include <QDate>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct BlagajnaZaIzbor {
    QString ID, Naziv, PoslovnaJedinicaID, POSPrinterNaziv;
    int Oznaka = 0;
    bool UkljuciTouchScreen = false;
    double KeybNumPad_zoom = 1.0;
    bool UvijekIdentificirajDjelatnika = false;
    int POSPrinterOznaka = -1; // -1: the till has no receipt printer
};

struct SmjenaBlagajne {
    QString ID, Naziv;
    int Oznaka = 0;
    int OdSati = 0; // the hour of the day from which the shift applies
};

// The tills of the business entity with their receipt printers, by number, then name.
QList<BlagajnaZaIzbor> UcitajBlagajne(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The name of the chosen till's business unit, for the activity log.
QString NazivJediniceBlagajne(ado::TADOConnection& conn, const QString& poslovnaJedinicaID);

// The shifts by number, then name (shifts kept for another entity are left out).
QList<SmjenaBlagajne> UcitajSmjene(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// Index of the shift proposed at that hour: the last one whose start hour has come, else the
// first; -1 when there is none.
int ZadanaSmjena(const QList<SmjenaBlagajne>& smjene, int sat);

// The number pad's zoom: the settings file's value when it is a number, else the till's.
double ZoomTipkovnice(const QString& postavka, double zoomBlagajne);

// The working-day guard of the shift choice for one till of a unit.
class DanBlagajne {
public:
    DanBlagajne(ado::TADOConnection& conn, QString poslovnaJedinicaID, QString blagajnaID)
        : conn_(conn), pj_(std::move(poslovnaJedinicaID)), blagajna_(std::move(blagajnaID)) {}

    // The latest earlier day still open, invalid when none.
    QDate OtvoreniPrethodniDan(const QDate& datum) const;
    bool Zakljucen(const QDate& datum) const;

    // What "&Izaberi" does with the date: the day is closed (stay), an earlier open day comes
    // first (move to it and stay), or the date may be used.
    enum class Ishod { Zakljucen, PrethodniOtvoren, Dopusten };
    struct Provjera {
        Ishod ishod = Ishod::Dopusten;
        QDate dan; // the earlier open day
    };
    Provjera Provjeri(const QDate& datum) const;

private:
    ado::TADOConnection& conn_;
    QString pj_, blagajna_;
};

// The texts of the choice.
inline constexpr char kNemaBlagajni[] = "Nisu definirane POS blagajne u matičnim podacima.\r\n";
inline constexpr char kNemaSmjena[] = "Nisu definirane POS smjene u matičnim podacima.";
inline constexpr char kBlagajnaZakljucena[] = "POS BLAGAJNA JE ZAKLJUČENA!";
inline constexpr char kBlagajnaNijeZakljucena[] = "POS BLAGAJNA NIJE ZAKLJUČENA!";

} // namespace pos::prodaja
