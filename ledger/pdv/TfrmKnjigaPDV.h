#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "ledger/pdv/StavkaKnjige.h"

#include <QList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
class TField;
} // namespace ado

namespace framework {
class TDBEdit;
class TKWDateEdit;
} // namespace framework

namespace ledger::pdv {

// What tells the entry of an issued invoice from that of a received one.
struct OpisKnjige {
    QString prefiks = QStringLiteral("Financijsko"); // the ledger: its tables and module
    QString vrsta;           // "IRA" / "URA": OpisiPoreznihKnjiga.Naziv of the books offered
    QString tablica;         // FinancijskoIRA
    QString ukupno;          // UkupanIznos / UkupniIznos
    QString brojRacuna;      // BrojIzlaznogRacuna / BrojUlaznogRacuna
    QString natpisBroja;     // "Broj izlaznog računa:"
    QString rbr;             // RbrKnjigeIRA
    QString naslov;          // "Financijsko knjigovodstvo - Knjiga IRA"
    QString forma;           // "Knjiga IRA" (activity log)
    QString postavkaKnjige;  // DefKnjigaIRAID
    QString natpisDospijeca; // "Dospijeće dana i datum:"
    QString porukaRbr;       // the information shown for an entry with a sequence number
    QString naslovDodavanje; // "Knjiga izlaznih računa - Dodavanje"
    QString naslovIzmjena;   // "Knjiga izlaznih računa - Izmjena"
    QString nemaKnjiga;      // "Nema niti jedne knjige IRA."
    QString brisanjeRbr;     // the refusal to delete an entry with a sequence number
    QString pitanjeBrisanja; // "Želite obrisati odabrani zapis u knjizi IRA?"
    QString knjigaKonta;     // the refusal of a book of the other kind
    QString stranicaHR;      // names of the two pages (their tabs are hidden)
    QString stranicaEU;
    QString natpisKnjige = QStringLiteral("Knjiga:");
    QString natpisDatuma = QStringLiteral("Datum izdavanja:");
    QString pitanjeIznosa = QStringLiteral("Iznos računa ne odgovara.\r\nDa li želite nastaviti?");
    // "Ažuriranje" in the activity log after every save attempt of a confirm.
    bool dnevnikAzuriranja = false;
};

// The entry of one ledger item's row in a VAT book: the common top (book, dates, days to the
// due date, invoice number, total, kind of document, sequence number), the pages of the book
// kinds, the change rules, and the confirm, cancel and delete commands. The IRA and URA
// dialogs add their pages and rules.
class TfrmKnjigaPDV : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmKnjigaPDV(QWidget* owner, OpisKnjige opis);
    ~TfrmKnjigaPDV() override;

    // The opening protocol for an item: its row loaded for change, or a new row filled from
    // the item, its account, voucher and the user's settings. False after the message when
    // there is no such item or no book of the kind; nothing is written.
    bool Otvori(const QString& stavkaID);
    // A new row for an item that has none yet, appended empty and left to the caller to fill
    // (the own-consumption posting); the book still to be chosen.
    bool OtvoriPrazno(const QString& stavkaID);

    // The book list positioned on a book when it is one of this kind, else on the first;
    // the row's KnjigaID follows. False when the list is empty.
    bool PostaviKnjigu(const QString& knjigaID);

    void btnPotvrdiClick();
    void btnOdustaniClick();
    void btnObrisiClick();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose(framework::TCloseAction& action) override;

    ado::TADOQuery* qMain = nullptr;
    ado::TDataSource* dsMain = nullptr;
    ado::TADOQuery* qKnjige = nullptr;
    ado::TADOQuery* qValute = nullptr;
    ado::TADOQuery* qVrsteDokumenata = nullptr;

    QComboBox* cmbKnjiga = nullptr;
    framework::TKWDateEdit* edtDatumDokumenta = nullptr;
    QLineEdit* edtDani = nullptr;
    framework::TKWDateEdit* edtDatumValute = nullptr;
    framework::TKWDateEdit* edtDatumIsporuke = nullptr;
    framework::TDBEdit* edtBrojRacuna = nullptr;
    framework::TDBEdit* edtUkupno = nullptr;
    QLineEdit* edtVrstaDokumenta = nullptr;
    framework::TDBEdit* edtRbr = nullptr;
    QComboBox* cmbValuta = nullptr;
    QTabWidget* pcKnjiga = nullptr;
    QWidget* tsHR = nullptr;
    QWidget* tsEU = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;
    QPushButton* btnObrisi = nullptr;

    // Flags of the row's book, the VAT system on the issue date at its last evaluation.
    bool knjigaEU = false;
    bool knjigaTPPO = false;
    bool roUSustavuPDV = false;
    bool InitOk = false;
    bool Skip = false;
    // Set on show, cleared by confirm, cancel and delete; closing while set cancels the row.
    bool Neobradjeno = false;
    // The item and the values the opening found.
    std::optional<StavkaKnjige> stavka;

    // The amount of a total label ("lblUkupno...") as the dialog shows it.
    QString TekstUkupno(const QString& ime) const;

protected:
    // The columns a new row gets from its item beyond the common ones.
    virtual void PopuniNoviRed(const StavkaKnjige& s) = 0;
    // The row's own change rules, wired when the row query opens.
    virtual void PoveziPravila() = 0;
    virtual void IzracunajUkupneIznose() = 0;
    // The other book's columns cleared; may warn.
    virtual void OcistiPoljaDrugeKnjige() = 0;
    virtual ProvjeraKnjige ProvjeriRed() const = 0;
    virtual QString PitanjeIznosa() const;
    // The book's page shown, the other hidden.
    virtual void PrikaziStranicuKnjige();
    // Writes the row, inside the confirm's transaction and under the item's lock: a book that
    // writes rows of its own with the row writes them here, so that they stand or fall together.
    // A refusal is returned as its message (nothing written), empty when written.
    virtual QString UpisiRed();
    // After the row was posted (URA: own consumption and payment order).
    virtual void NakonSpremanja() {}
    // On show, after the flags are read (URA: the EU total from the net amount).
    virtual void PriPrikazu() {}

    // An amount edit bound to a column, kept for the number check of the confirm.
    framework::TDBEdit* PoljeIznosa(QWidget* parent, const QString& stupac);
    QLabel* Ukupno(QWidget* parent, const QString& ime);
    void PostaviUkupno(const QString& ime, rtl::Currency iznos);
    // Runs a change rule only while the row is new or the dialog has been shown, and never
    // while another rule clears columns.
    bool PravilaAktivna() const;
    void NaPromjenu(const QString& stupac, std::function<void()> pravilo);
    void BezPravila(const std::function<void()>& posao);
    void ProcitajZastaviceKnjige();
    bool UIzmjeni() const;
    QDate DatumDokumenta() const;
    void ProcijeniSustavPDV();
    // The label of a rate row ("25%:"); the non-profit ledger's reads "Stopa poreza 25%:".
    QString NatpisStope(const char* stopa) const;

    OpisKnjige opis_;
    QList<framework::TDBEdit*> poljaIznosa_;
    QMap<QString, QLabel*> ukupno_;

private:
    void otvoriUpite(const QString& stavkaID);
    void izgradiVrh();
    void poveziZajednicko();
    void popuniKnjige();
    bool provjeriBrojeve();
    bool spremiRed();
    QString kljucStavke() const;
    void danaPromijenjeno();
    int bezPravila_ = 0;
};

} // namespace ledger::pdv
