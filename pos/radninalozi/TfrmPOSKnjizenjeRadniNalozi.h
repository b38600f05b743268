#pragma once

// "POS Izdavanje radnih naloga": the till on which a worker builds a work order, the product
// made (product mode) and the goods and services spent on it, and closes it into a till
// document and the sales documents. The same screen with the till's receipt entry is the
// work-order receipt till ("POS Izdavanje primki radnih naloga"): items are entered on the
// purchase side. The work order lives in its own working tables (TabliceRadnogNaloga), so a
// window closed with items leaves it to be taken up again.

#include "framework/TfrmInheritForm.h"
#include "pos/prodaja/RobaProdaje.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::radninalozi {

// What the opener knows of the main window.
struct PokretanjeRadnogNaloga {
    int DefaultPOSBlagajna = 0;
    QString RadnaOrganizacijaID;
    QString DefaultFakturiraDjelatnikID;
    QDate DefaultPOSDatum;
    bool UvijekIdentificirajDjelatnika = false;
    int IndexPosPrintera = -1;
    int OznakaPosPrintera = 0;
};

class TfrmPOSKnjizenjeRadniNalozi : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // `primke`: the work-order receipt till.
    TfrmPOSKnjizenjeRadniNalozi(QWidget* owner, ado::TADOConnection& conn, PokretanjeRadnogNaloga p,
                                const QString& NazivTabliceZaglavlja, bool NoviRacun, bool primke = false);

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose(framework::TCloseAction& action) override;

    // The opening; false when it was abandoned (its message was shown).
    bool Pokreni();

    const prodaja::NaziviTempTablica& tablice() const { return t_; }
    const BlagajnaRadnogNaloga& blagajna() const { return bl_; }
    bool primke() const { return primke_; }
    QString TekucaStavka() const;
    int BrojStavaka() const;

    // Commands.
    void PotraziRobu(const QString& tekst);
    void PonudiRobu(const QString& KlasifikatorID);
    void DodajStavku(const prodaja::RobaProdaje& r);
    void NaknadniUnos(const QString& kolona);
    // The purchase dialog of a receipt line; true when confirmed and written.
    bool NaknadniUnosPrimkeRN();
    void ObrisiStavku();
    // "&Traži": the find dialog over the items; the item it stops on becomes current.
    void btnStavkeTraziClick();
    void PonistiUnos();
    void ZakljuciNalog();
    void UnosSerijskihBrojeva();
    void IzborDjelatnika();
    void IzborSmjene();
    void AzurirajStanjeZaliha();
    void OsvjeziRobu();
    void PromijeniNacinPretrage();
    void IzaberiProizvod(int indeks);

    // Controls.
    QLabel* labDatum;
    QLabel* labBroj;
    QLabel* labPOS;
    QLabel* labSmjena;
    QLabel* labDjelatnik;
    QLabel* labUkupno;
    QLabel* labPrimka;
    QCheckBox* cbUvijekIdentificirajDjelatnika;
    QComboBox* cbNacinObracuna;
    QWidget* pnlZaglavljeProizvod;
    QComboBox* leRNProizvodNaziv;
    QLineEdit* edtRNKolicina;
    QLineEdit* edtRNCijena;
    QLabel* labRNIznos;
    QWidget* pnlPrimka;
    QComboBox* lePoslovniPartner;
    QLineEdit* edtURUkupniIznos;
    QComboBox* leUlazniDokument;
    QLineEdit* edtUlazniDokumentBroj;
    QLineEdit* edtUlazniDokumentDatum;
    QLineEdit* edtDatumKnjizenja;
    QTableWidget* grdStavke;
    QLineEdit* edtRoba;
    QComboBox* cbNacinPretrage;
    QLabel* labStanje;
    QLabel* edIznosZadnjegRacuna;
    QPushButton* btnZakljuci;
    QMenu* mnuDodatno;

private:
    void izgradi();
    void PostaviNaslovRadnogNaloga();
    void OsvjeziStavke(const QString& stavkaID = {});
    void osvjeziZaglavlje();
    void spremiProizvod();
    void spremiPrimku();
    const prodaja::RobaProdaje* robaPoID(const QString& id) const;
    prodaja::UvjetiBlagajne uvjeti() const;
    bool odaberiSmjenu(QDate& datum, QString& smjenaID, int& smjenaOznaka);
    void ucitajRobu();

    ado::TADOConnection& conn_;
    PokretanjeRadnogNaloga p_;
    prodaja::NaziviTempTablica t_;
    bool noviRacun_;
    bool primke_;
    BlagajnaRadnogNaloga bl_;
    QList<prodaja::RobaProdaje> roba_;
    QList<prodaja::RobaProdaje> proizvodi_;
    ado::TADOQuery* qRoba = nullptr;
    bool obracunajPorezNaPotrosnju = false;
    bool obracunajPovratnuNaknadu = false;
    bool KontrolaOdlaskaUMinus = false;
    bool stavkeOtvorene_ = false;
    bool punjenje_ = false;
    QDate datum_;
};

// The work-order receipt till: the same screen with its own caption.
class TfrmPOSKnjizenjePrimkeRadnihNaloga : public TfrmPOSKnjizenjeRadniNalozi {
    Q_OBJECT
public:
    TfrmPOSKnjizenjePrimkeRadnihNaloga(QWidget* owner, ado::TADOConnection& conn, PokretanjeRadnogNaloga p,
                                       const QString& NazivTabliceZaglavlja, bool NoviRacun)
        : TfrmPOSKnjizenjeRadniNalozi(owner, conn, std::move(p), NazivTabliceZaglavlja, NoviRacun, true) {}
};

} // namespace pos::radninalozi
