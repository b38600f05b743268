#pragma once

// The working-hours registration form "Fiskalna promjena radnog vremena - NOVO": the business
// unit, the hours the fiscalization service holds for its premises (read-only) and the new
// hours, with their confirmation and registration.

#include "fiskalmodul/RadnoVrijeme.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QTimeEdit;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace fiskal {
class TKWF;
} // namespace fiskal

namespace fiskalmodul {

// The day pages of a set, in tab order.
enum StranicaDana { sJednokratno, sDvokratno, sParniNeparni, sIznimkeJednokratno, sIznimkeDvokratno };

// The controls of one working-hours set: the registered hours (page "Radno vrijeme") or the
// new hours (page "Novo radno vrijeme", with the day ticks and the exception entry).
struct KontroleRadnogVremena {
    QRadioButton *rbRedovno = nullptr, *rbIznimke = nullptr;
    QRadioButton *rbJednokratno = nullptr, *rbDvokratno = nullptr, *rbParniNeparni = nullptr,
                 *rbPoDogovoru = nullptr;
    QGroupBox *gbRadnoVrijeme = nullptr, *gbVrsta = nullptr, *gbVrijedi = nullptr, *gbNapomena = nullptr;
    QDateEdit* dtpOdDatuma = nullptr;
    QPlainTextEdit* memoNapomena = nullptr;
    QWidget* pnlDani = nullptr;
    QTabWidget* pcDani = nullptr;
    std::array<std::array<QTimeEdit*, 2>, kBrojDana> jk{};      // Od, Do
    std::array<std::array<QTimeEdit*, 4>, kBrojDana> dk{};      // 1 Od, 1 Do, 2 Od, 2 Do
    std::array<std::array<QTimeEdit*, 4>, kBrojDana> pn{};      // even Od, Do, odd Od, Do
    std::array<std::array<QLabel*, kBrojDana>, 3> natpisi{};    // day captions of the three regular pages
    std::array<std::array<QCheckBox*, kBrojDana>, 3> kvacice{}; // day ticks (new set only)
    QTableWidget *grdIznimkeJednokratno = nullptr, *grdIznimkeDvokratno = nullptr;
    QDateEdit *dtpIznimkaJednokratno = nullptr, *dtpIznimkaDvokratno = nullptr;
    std::array<QTimeEdit*, 2> iznimkaJednokratno{};
    std::array<QTimeEdit*, 4> iznimkaDvokratno{};
    QPushButton *btnDodajIznimkeJednokratne = nullptr, *btnDodajIznimkeDvokratne = nullptr;

    std::vector<QTimeEdit*> svaVremena() const; // the 80 day times
};

class TfrmFiskalnaPromjenaRadnogVremenaNovo : public QDialog {
public:
    // The units listed are those of the entity whose tax number the requests carry.
    TfrmFiskalnaPromjenaRadnogVremenaNovo(QWidget* owner, ado::TADOConnection& veza, fiskal::TKWF* kwf,
                                          const QString& radnaOrganizacijaID, const QString& oib,
                                          const QString& defaultPoslovnaJedinicaID);
    ~TfrmFiskalnaPromjenaRadnogVremenaNovo() override;

    QTabWidget* pcMain = nullptr;
    QWidget *tsPoslovnaJedinica = nullptr, *tsRadnoVrijeme = nullptr, *tsNovoRadnoVrijeme = nullptr;
    QWidget* pnlPrijavaRadnogVremenaDolje = nullptr;
    QPushButton *btnPotvrdiRadnoVrijeme = nullptr, *btnPrijavaRadnogVremena = nullptr, *btnDalje = nullptr,
                *btnZatvori = nullptr, *btnObrisiNapomenu = nullptr;
    QComboBox* lePoslovnaJedinica = nullptr; // mark and name of the unit
    QLineEdit *lePoslovnaJedinicaOznaka = nullptr, *lePoslovnaJedinicaNaziv = nullptr;
    QHash<QString, QLineEdit*> poljaJedinice; // read-only unit fields by column
    QLabel* lblFisRadnoVrijemePoruka = nullptr;
    KontroleRadnogVremena fis, novo;

    bool Inicijalizirano() const { return inicijalizirano_; }
    bool KopirajXML() const { return kopirajXml2_; }
    int BrojIznimakaJednokratno() const { return brojIznimakaJK_; }
    int BrojIznimakaDvokratno() const { return brojIznimakaDK_; }
    QString PoslovnaJedinicaID() const;
    radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor FDohvatAktivnihRadnihVremenaPPOdgovor;

    void FormShow();
    void NullRadnoVrijeme();
    void NullNovoRadnoVrijeme();
    void NovoRadnoVrijemKontrolaStranica();
    void btnDaljeClick();
    void pcMainChange();
    void btnDodajIznimkeJednokratneClick();
    void btnDodajIznimkeDvokratneClick();
    void btnPotvrdiRadnoVrijemeClick();
    void PrijavaNovogRadnogVremena();
    void Api_DohvatAktivnihRadnihVremenaPoslovnogProstora();
    void InicijalnoRadnoVrijeme();
    void InicijalnoNovoRadnoVrijemeSaRadnimVremenom();
    void pnlPrijavaRadnogVremenaDoljeDblClick();

    // The sets as the controls hold them.
    PodaciRadnogVremena PrikazaniSkup() const;
    PodaciRadnogVremena NoviSkup() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void gradiStranicuJedinice();
    void gradiSkup(QWidget* stranica, KontroleRadnogVremena& k, bool novi);
    void postaviGumbe();
    void prikaziJedinicu();
    void odaberiJedinicu(int red);
    void dodajIznimku(bool dvokratno);

    ado::TADOConnection& veza_;
    fiskal::TKWF* kwf_;
    QString ro_, oib_, defaultPJ_;
    std::unique_ptr<ado::TADOQuery> qPoslovneJedinice_;
    std::unique_ptr<ado::TADOQuery> qNovoRadnoVrijeme_;
    bool prikazan_ = false;
    bool inicijalizirano_ = false;
    bool postavljanje_ = false;
    bool dohvatPriPrikazu_ = true;
    bool kopirajXml1_ = false, kopirajXml2_ = false;
    int brojIznimakaJK_ = 0, brojIznimakaDK_ = 0;
};

} // namespace fiskalmodul
