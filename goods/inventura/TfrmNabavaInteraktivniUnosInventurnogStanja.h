#pragma once

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}
namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::inventura {

// "Nabava - Interaktivni unos inventurnog stanja": the stock-taking document of a unit and date
// with the live book stock of each line; a line found by bar code, code, catalogue code or name
// takes its counted quantity, its values are worked out again (PromijeniKolicinuStavke) and its
// surplus or shortage shows at once. It adds no lines.
class TfrmNabavaInteraktivniUnosInventurnogStanja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaInteraktivniUnosInventurnogStanja(QWidget* owner);

    enum Stupac {
        Rbr,
        Naziv,
        Oznaka,
        BarKod,
        Mjera,
        Cijena,
        Stanje,
        Kolicina,
        Visak,
        Dugovni,
        Manjak,
        Potrazni
    };

    QComboBox* lePoslovnaJedinica;
    QComboBox* leDokument;
    framework::TKWDateEdit* dtpDatum;
    QLabel* dbeBroj;
    QPushButton* btnPrikazi;
    QLabel* labRobaUsluga;
    QLineEdit* edtRoba;
    QPushButton* btnRobaTrazi;
    QPushButton* btnTrazi;
    QRadioButton* rbSviKlasifikatori;
    QRadioButton* rbOdDoKlasifikatora;
    QComboBox* leOdKlasifikatora;
    QComboBox* leDoKlasifikatora;
    QPushButton* btnFiltriraj;
    QTableWidget* grdStavke;
    QCheckBox* cbEnterZaNoviRed;
    QPushButton* btnZatvori;
    QString ZaglavljeID;

    void FormShow() override;
    void InicirajDatum();
    bool btnPrikaziClick();
    // The search of the typed text; the found item's first line becomes current.
    bool Trazi(const QString& tekst);
    // "...": the choice list over every goods item of the document; the chosen item's first line
    // becomes current.
    bool btnRobaTraziClick();
    // The counted quantity typed into a line; false (and the old figure back) when it is no number.
    bool UnesiKolicinu(int red, const QString& tekst);
    // "&Filtriraj": the lines of the classifier codes from … to (inclusive); "Poništi &filter" and
    // "Svi" show every line again.
    bool btnFiltrirajClick();
    // Ctrl+Delete in the lines: the current line is deleted after the grid's question.
    bool ObrisiStavku();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& veza() const;
    void ucitajStavke();
    void prikaziRed(int red);
    void popuniRed(int red, ado::TADOQuery& q);
    static QString upitRedova(const QString& uvjet);
    void ponistiFilter();
    // The choice list "Izbor artikla - robe/usluge" over the document's goods, narrowed by the
    // filter (none: all); true when an item was chosen and its first line made current.
    bool izborRobe(ado::TADOQuery& roba);
    void otvoriRobu(ado::TADOQuery& roba);
    bool naPrvuStavku(const QString& robaID);
    bool filtrirano_ = false;
    bool punjenje_ = false;
};

} // namespace goods::inventura
