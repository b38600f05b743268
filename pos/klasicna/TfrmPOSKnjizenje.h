#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/rtl/Hook.h"
#include "pos/sale/RobaProdaje.h"
#include "pos/sale/TempTablice.h"
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pos {

class TfrmPOSKnjizenje;

// What the classic sale screen hands on: the payment dialog over its receipt.
struct UslugeKlasicneProdaje {
    rtl::Hook<void(TfrmPOSKnjizenje& zaslon)> OtvoriNacinPlacanja{
        "pos::UslugeKlasicneProdaje::OtvoriNacinPlacanja"};
};
UslugeKlasicneProdaje& uslugeKlasicneProdaje();

// Why the register row of the screen cannot serve (empty when it can): not found by its number,
// no business unit or default document, or the same document for sales on document and on
// credit. `nadena` tells whether the register's row was found.
QString GreskaBlagajneKlasicneProdaje(bool nadena, int oznaka, const QString& poslovnaJedinicaID,
                                      const QString& dokumentID, const QString& dokumentNaKreditID);

// "POS Izdavanje računa", the classic sale screen: one receipt of one register in its own set
// of temporary tables (the header holds one row). The item, discount and closing rules are the
// till's (UpisStavke, PopustNaRacunPOS, the phytosanitary checks); the screen only wires them.
class TfrmPOSKnjizenje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSKnjizenje(QWidget* owner, ado::TADOConnection& conn, PokretanjeProdaje pokretanje,
                     int InicPozicija, bool UnosPozicije, const QString& NazivTabliceZaglavlja,
                     bool NoviRacun);

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;

    // Item commands.
    void edtRobaTrazi();
    void DodajStavku(double kolicina);
    void ObrisiStavku();
    void btnPonistiSveStavkeClick();
    void btnUnosKolicineClick();
    bool IzaberiDjelatnika();
    // Receipt discounts.
    void IzracunajPopust(int kojiPopust, double popustPosto);
    bool UnosPopustaNaRacun(int kojiPopust);
    void InicijalizirajPopust1NaRacun();
    // Closing: the payment step.
    void btnNacinPlacanjaClick();
    void OsvjeziStavke();

    const NaziviTempTablica& tablice() const { return t_; }
    QString blagajnaID() const { return blagajnaID_; }
    double IznosUkupno() const;

    bool FNoviRacun;
    bool FUnosPozicije;
    int FInicPozicija;
    int tekucaPozicija = 0;
    bool formaPrekinuta = false;
    bool roUSustavuPDV = true;

    QLineEdit* edtRoba;
    QTableWidget* grdRacun;
    QLabel* dbeUkupanIznos;
    QPushButton* btnUnosRabata;
    QPushButton* btnUnosKolicine;
    QPushButton* btnObrisi;
    QPushButton* btnPonistiSveStavke;
    QPushButton* btnIzborDjelatnika;
    QPushButton* btnNacinPlacanja;

private:
    UvjetiBlagajne uvjeti() const;
    QString tekucaStavka() const;
    void prekini(const QString& razlog);

    ado::TADOConnection& conn_;
    PokretanjeProdaje p_;
    NaziviTempTablica t_;
    QString blagajnaID_, pjID_, dokumentID_;
    QString smjenaID_;
    int smjenaOznaka_ = 0;
    QDate datum_;
    QList<RobaProdaje> roba_;
    int tekucaRoba_ = -1;
};

} // namespace pos
