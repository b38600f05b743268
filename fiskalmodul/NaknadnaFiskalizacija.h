#pragma once

// Subsequent fiscalization: the receipts of the current entity left without a JIR (till
// receipts, or cash-sale documents of any other module), optionally of one premises and
// one register, sent again one by one through the receipt path; and its window.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}

namespace fiskal {
class TKWF;
} // namespace fiskal

namespace fiskalmodul {

struct RacunBezJIR {
    QString ID, OznakaProstora, OznakaUredjaja, PoslovnaJedinicaID, NazivPJ, GeneriranFakturiranjeZaglavljaID;
    int Broj = 0;
    int BrojPratecegDokumenta = 0;
    QDateTime Datum;
};

class NaknadnaFiskalizacija {
public:
    NaknadnaFiskalizacija(ado::TADOConnection& veza, fiskal::TKWF& kwf, QString modul,
                          QString radnaOrganizacijaID);

    bool ZaBlagajnu() const { return modul_ == QLatin1String("POS blagajna"); }
    // The selection, in the order of resending (premises mark, register mark, number).
    QString SelekcijaSQL() const;
    std::vector<RacunBezJIR> Ucitaj() const;
    // Sends every listed receipt again; the number that received a JIR. One failure does
    // not stop the run; the service settings are read again afterwards.
    int Fiskaliziraj(const std::vector<RacunBezJIR>& racuni);
    // The names of the listed receipts' units whose receipt archive is switched on with a
    // folder that does not exist, once each in list order; the run must not start while any is.
    QStringList JediniceBezMapeArhive(const std::vector<RacunBezJIR>& racuni) const;
    // Receipts still without a JIR and older than 24 hours are reported to the product web
    // service; the count.
    int PrijaviStareRacune() const;

    QString PoslovnaJedinicaID; // one premises, or empty for all
    QString BlagajnaID;         // one register (till) or document kind, or empty for all
    QString ignoreID;           // a cash-sale document left out
    // Told before each receipt is sent (its position from 1, and the count).
    std::function<void(int, int)> Napredak;

private:
    ado::TADOConnection& veza_;
    fiskal::TKWF& kwf_;
    QString modul_, ro_;
};

// The window "Naknadna fiskalizacija računa".
class TfrmFiskalizatorNaknadnaFiskalizacija : public QDialog {
public:
    TfrmFiskalizatorNaknadnaFiskalizacija(QWidget* owner, const QString& modul, ado::TADOConnection& veza,
                                          fiskal::TKWF& kwf, const QString& radnaOrganizacijaID);

    QString FModul;
    QString FDefaultPoslovnaJedinicaID, FDefaultBlagajnaID, ignoreID;
    bool provjeriRacuneOdmah = false;

    QRadioButton *rbSviProstori, *rbJedanProstor, *rbSviUredjaji, *rbJedanUredjaj;
    QComboBox *leOznakaProstora, *leOznakaUredjaja;
    QTableWidget* grdRacuni;
    QLabel *labBroj, *labMod;
    QPushButton *btnProvjeri, *btnFiskaliziraj, *btnOdgodi;

    void ProvjeriRacune();
    void FiskalizirajRacune();
    int BrojUListi() const { return static_cast<int>(racuni_.size()); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void postaviMod();
    NaknadnaFiskalizacija posao() const;
    ado::TADOConnection& veza_;
    fiskal::TKWF& kwf_;
    QString ro_;
    bool ucitano_ = false;
    bool MapaZaArhiviranjeRacunaPostoji = false; // every listed unit's receipt archive folder exists
    bool aktiviran_ = false;
    std::vector<RacunBezJIR> racuni_;
};

// Opens the window modally (the routine of the ribbon and of the till screens).
void PokreniNaknadnuFiskalizaciju(bool preskociProvjeruPrava, bool provjeriOdmah,
                                  const QString& defaultPoslovnaJedinicaID, const QString& modul,
                                  const QString& ignoreID, const QString& defaultBlagajnaID);

} // namespace fiskalmodul
