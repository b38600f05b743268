#pragma once

// The option groups several sales analyses share: the classifier range, the choice of document
// kinds (invoices or output documents, all or one), the purchase-price basis with its planned
// price list, and the statement display toggle with its notice. A dialog adds the groups it has;
// each group keeps its controls by their object names and gives its statement condition and its
// rows of the page's parameter block.

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
namespace ado {
class TADOConnection;
}

namespace reports {

class TfrmDijalogAnalize;

// A group's options live as long as its group box, a child of the dialog: they go with it.
template <class Opcije> Opcije* SGrupom(Opcije* opcije, QObject* grupa) {
    QObject::connect(grupa, &QObject::destroyed, [opcije] { delete opcije; });
    return opcije;
}

// "Klasifikatori:": "Svi" or a range of codes, from and to.
struct RasponKlasifikatora {
    QGroupBox* gb = nullptr;
    QRadioButton* rbSviKlasifikatori = nullptr;
    QRadioButton* rbOdDoKlasifikatora = nullptr;
    QComboBox* leOdKlasifikatora = nullptr;
    QComboBox* leDoKlasifikatora = nullptr;
    QCheckBox* cbGrupirajPoKlasifikatoru = nullptr; // where the dialog has it

    bool raspon() const;
    QString odOznake() const;
    QString doOznake() const;
    QString odNaziva() const;
    QString doNaziva() const;
    // "AND FakturiranjeKlasifikatori.Oznaka >= from AND ... <= to" with the range, else empty.
    QString uvjet() const;
    // The parameter rows "Od klasifikatora:"/"Do klasifikatora:" or "Za klasifikator:".
    void parametri() const;
};

// "Dokumenti:": all invoices or one kind of them, all output documents or one kind of them, and
// where the dialog offers it, all documents.
struct IzborDokumenata {
    QGroupBox* gbDokumenti = nullptr;
    QRadioButton *rbDokumentiRacuni = nullptr, *rbDokumentiRacuniSvi = nullptr,
                 *rbDokumentiRacuniJedan = nullptr;
    QRadioButton *rbDokumentiIzlazni = nullptr, *rbDokumentiIzlazniSvi = nullptr,
                 *rbDokumentiIzlazniJedan = nullptr;
    QRadioButton* rbDokumentiSvi = nullptr;
    QWidget *pnlDokumentiRacuni = nullptr, *pnlDokumentiIzlazni = nullptr;
    QComboBox *leFakturiranjeDokumentiRacuni = nullptr, *leFakturiranjeDokumentiIzlazni = nullptr;

    bool svi() const;
    bool sviRacuni() const;
    bool sviIzlazni() const;
    bool jedanRacun() const;
    bool jedanIzlazni() const;
    bool jedan() const { return jedanRacun() || jedanIzlazni(); }
    // The one kind chosen (ID, name); empty when none is.
    QString jedanID() const;
    QString jedanNaziv() const;
    // The condition on the header of `zaglavlja` joined to FakturiranjeDokumenti and its class.
    QString uvjet(const QString& zaglavlja) const;
};

// The purchase-price basis on "Dodatno": whether purchase columns are printed, the basis, and
// with the planned basis the price list.
inline constexpr const char* kNisteOvlasteniZaNabavne = "Niste ovlašteni za uvid u nabavne cijene.";

struct OsnovaNabavneCijene {
    enum Osnova { Nabavna, NabavnaDoDatuma, ZadnjaUlazna, Planska };
    QGroupBox* gbNabavnaCijena = nullptr;
    QCheckBox* cbIspisNabavneCijene = nullptr;
    QRadioButton *rbCijenaNabavna = nullptr, *rbCijenaZadnjaNabavnaDoDatuma = nullptr,
                 *rbCijenaZadnjaNabavna = nullptr, *rbCijenaPlanska = nullptr;
    QLabel* labPlanskiCjenik = nullptr;
    QComboBox* lePlanskiCjenik = nullptr;

    // A user barred from purchase prices: the group is off and cannot be turned on.
    bool zabranjena = false;

    bool ukljucena() const;
    // Bars the purchase prices for the window's user: the check box off, the group disabled.
    void Zabrani();
    // The check box turned on behind the controls' back for a barred user: the run is refused
    // with kNisteOvlasteniZaNabavne.
    bool odbijena() const;
    Osnova osnova() const;
    QString planskiCjenikID() const;
    QString planskiCjenikNaziv() const;
};

RasponKlasifikatora* DodajKlasifikatore(TfrmDijalogAnalize& f, QWidget* stranica, bool poOznaci);
// sDokumentima: the dialog offers "Svi dokumenti"; racuni: the caption of the invoice button.
IzborDokumenata* DodajDokumente(TfrmDijalogAnalize& f, QWidget* stranica, bool sDokumentima,
                                const QString& racuni = QStringLiteral("Računi"));
OsnovaNabavneCijene* DodajNabavnuCijenu(TfrmDijalogAnalize& f, QWidget* stranica, bool ispisUkljucen);

// After one of the six document buttons: one single-kind choice at most, the other list empty.
void PodesiDokumente(TfrmDijalogAnalize& f, IzborDokumenata& d, QRadioButton* sender);
// The planned list's controls follow the basis; the lists offered are reloaded (emptied).
void PlanskiCjenik_PodesiPrikaz(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n);
// The entity's contract price lists in the home currency of the to-date.
void qPlanskiCjenik_otvori(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n);
// At show time: a unit with a planned list chooses the planned basis and that list.
void PostaviPlanskiCjenikJedinice(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n, const QString& jedinicaID);
// The toggle of the statement display with its notice.
void PrebaciPrikazUpita(TfrmDijalogAnalize& f);

// The planned price of the item `roba` (an SQL expression) in the list `cjenik` (an SQL
// expression): price less its rebate percentage of the list's row with the highest RedniBroj, 0
// when the item is not in the list.
QString PlanskaCijenaSql(const QString& cjenik, const QString& roba);

// The unit purchase price of a report row by the basis ("Po nabavnoj cijeni" has none: the
// stored purchase amount serves). The last price up to a date tries `datumReda` first, then the
// to-date; the last entry price looks up to `datumKlasa`; the planned price falls back on the last
// entry price in the row's unit, then in the entity's default stock unit. Prices found are kept
// for the run.
class NabavneCijene {
public:
    NabavneCijene(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
    double cijena(OsnovaNabavneCijene::Osnova osnova, const QString& robaID, const QString& jedinicaID,
                  const QDate& datumReda, const QDate& doDatuma, const QDate& datumKlasa, double planska);

private:
    double zadnjaDo(const QString& roba, const QString& pj, const QDate& d);
    double poKlasama(const QString& roba, const QString& pj, const QDate& d);
    ado::TADOConnection& conn_;
    QString skladisnaJedinica_;
    QHash<QString, double> zapamceno_;
};

} // namespace reports
