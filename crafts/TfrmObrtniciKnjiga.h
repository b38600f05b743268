#pragma once

#include "crafts/KnjigeObrtnika.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritForm.h"

#include <map>
#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ado {
class TADOQuery;
}

namespace framework {
class TfrmTrazenje;
}

namespace crafts {

// The entry form of one of the craftsman's books (the book as data, OpisKnjige): "&Knjiga:" the
// books of its kind, the rows of the chosen book whose vouchers are dated in the posting period
// with their totals, and the entry panel shown while a row is added or changed. Saving writes the
// row's voucher, item and book row through KnjigeObrtnika; in the book of receipts and expenses
// a row may pay an open invoice item chosen in "Knjigovodstvo obrtnika - Zatvaranje".
class TfrmObrtniciKnjiga : public framework::TfrmInheritForm, public framework::DocumentKindPreset {
    Q_OBJECT
public:
    TfrmObrtniciKnjiga(QWidget* owner, const OpisKnjige& opis, const QString& modul,
                       const QString& vrijednostFiltera);
    ~TfrmObrtniciKnjiga() override;

    QComboBox* cmbFilter;
    QTableWidget* grdMain;
    QLabel* lblUkupno;
    QWidget* pnlUnos;
    QPushButton *btnDodaj, *btnIzmijeni, *btnObrisi, *btnPotvrdi, *btnOdustani, *btnOsvjezi, *btnStavkeTrazi;
    QPushButton* btnNoviPartner; // "+": a new partner, chosen for the row
    // The entry: dates, number, partner, description, and one edit per amount of the book.
    QLineEdit *edtDatumKnjizenja, *edtDatumDokumenta, *edtDatumValute, *edtBroj, *edtOpis;
    QComboBox* cmbPoslovniPartner;
    std::map<QString, QLineEdit*> edtIznosi;
    QLineEdit* edtRbrKnjige = nullptr; // the book's running number, given when it is printed
    QLabel* lblUputa = nullptr;        // the percentage hint of the incoming invoices
    // The EU books: the sum of the reverse charge and EU supplies (outgoing); the goods' and the
    // services' bases and input VAT, each rate's and all of them (incoming).
    QLabel* lblUkupnoEU = nullptr;
    // An invoice's sums while it is typed: each rate's line, and the whole entry.
    std::map<int, QLabel*> lblStope;
    QLabel* lblZbrojevi = nullptr;
    // The EU books' currency: the amount in it, the currency, its rate on the due date and the
    // amount in the home currency.
    QLineEdit *edtIznosUValuti = nullptr, *edtTecaj = nullptr, *edtIznosUKunama = nullptr;
    QComboBox* cmbValuta = nullptr;
    // The book of receipts and expenses: the row's book, document and account; the auxiliary
    // records' debit and credit; the invoice item the row pays.
    QComboBox *cmbKnjiga = nullptr, *cmbDokument = nullptr, *cmbKonto = nullptr;
    QLineEdit *edtDuguje = nullptr, *edtPotrazuje = nullptr;
    QPushButton* btnZatvaranje = nullptr;
    QString RacunID;
    // The balances of the bank statements in the book of receipts and expenses.
    QLabel* lblSalda = nullptr;

    const KnjigeObrtnika& Pravila() const { return *pravila_; }
    const std::vector<RedakKnjige>& Retci() const { return retci_; }
    QString OdabranaKnjiga() const;

    void cmbFilterChange();
    void Osvjezi();
    void Dodaj();
    void Izmijeni();
    // Saves the row typed; false with the refusal shown.
    bool Potvrdi();
    void Odustani();
    void Obrisi();
    // The open invoice items of the row's partner and account (nullptr after "Nema protustavaka
    // za zatvaranje."), to be shown modally.
    QDialog* OtvoriZatvaranje();
    bool UnosUTijeku() const { return unos_; }
    // Leaving the posting date: an invoice's dates follow it; a new row of the book of receipts and
    // expenses takes its document's number of that day.
    void dtpDatumKnjizenjaExit();
    void dtpDatumDokumentaExit();
    // The partner-adding dialog; the partner it adds is the row's.
    void NoviPartner();
    // "&Traži" over the book's rows (to be shown modally); the grid then stands on the row found.
    std::unique_ptr<framework::TfrmTrazenje> OtvoriTrazenje();
    void NadjenRedak();

    // The ribbon's EU and reverse-charge books: only the books with that flag ("KnjigaEU = 1",
    // "KnjigaTPPO = 1"), the last of them chosen.
    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                               const QString& zadanaPostavka) override;
    void ValutaPromijenjena();
    void IznosUKunama();

    void FormShow() override;
    // Leaving the book of receipts and expenses reports the e-invoices' payments to the
    // product's own e-invoice service when the entity exchanges through it.
    void FormClose(framework::TCloseAction& action) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // With the user's "Enter as Tab" setting, Enter goes on to the next field as Tab does
    // (Shift+Enter back as Shift+Tab), itself swallowed.
    void FormKeyPress(QChar& key) override;

private:
    void izgradiUnos();
    void napuniPartnere();
    void PostaviNaslovKnjige();
    void prikaziUnos(bool da);
    void izracunajPDV(bool primitak);
    UnosRacuna unosRacuna() const;
    UnosPrimitka unosPrimitka() const;
    bool primitak() const { return opis_.vrsta == VrstaRetka::Primitak; }
    // The auxiliary records ("TEM") show debit and credit, the receipts and expenses their columns.
    bool pomocna(const QString& knjigaID) const;
    void prikaziPanelKnjige();
    bool skriven(const QString& polje) const;
    // An amount set by the entry's rules, kept as what the field held.
    void postaviIznos(QLineEdit* e, rtl::Currency iznos);
    rtl::Currency prijeUpisa(const QLineEdit* e) const;
    PravilaUnosa pravilaUnosa() const;
    void iznosUpisan(const QString& polje);
    void IzracunajUkupnoEU();
    void prikaziZbrojeve();

    const OpisKnjige& opis_;
    QString modul_, filter_;
    std::unique_ptr<KnjigeObrtnika> pravila_;
    std::vector<PoreznaKnjiga> knjige_;
    std::vector<RedakKnjige> retci_;
    QString urediID_;
    // The edited row's day, document and number as saved: left on them it keeps its number.
    QDate urediDatum_;
    QString urediDokument_, urediBroj_;
    bool unos_ = false;
    QFormLayout* iznosi_ = nullptr; // the amounts of the entry panel with their captions
    std::map<const QLineEdit*, rtl::Currency> zadnji_;
    std::unique_ptr<ado::TADOQuery> qTrazi_;
};

// Registers every book form by its ribbon name.
void RegistrirajKnjige(framework::FormRegistry& registar);

} // namespace crafts
