#pragma once

// The plant-protection catalogue's own work beside its register: the list filter of its
// dialog, the download of a period's products from the phytosanitary system and the update of
// the catalogue from them (one row per product and approved packaging), and the register's
// "Filtriraj" and "FIS" commands.

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace net {
class TOdgovorList;
}

namespace masterdata {

class TfrmSifarnik;

// The filter dialog's four texts, each with its "Cijeli izraz" (whole expression) box.
struct FilterFisKataloga {
    QString nazivIPakiranje = {};
    QString szbID = {};
    QString nazivSredstva = {};
    QString nkID = {};
    bool cijeliNazivIPakiranje = false, cijeliSzbID = false, cijeliNazivSredstva = false, cijeliNkID = false;
};

// The filter text over the catalogue's list: "NazivSredstva <> '' " and one condition per
// non-empty text, AND-joined; empty when no text is given (the list then stays unfiltered).
QString FilterFisKatalogaTekst(const FilterFisKataloga& f);

// Applies the filter to the list: filtered when it names a text, unfiltered otherwise; the
// label's text ("Filter: " and the filter, or nothing).
QString PostaviFilter(ado::TDataSet& lista, const FilterFisKataloga& f);

// The name of a packaging row: product, packaging id, approved quantity and type, joined by
// "-", cut to 300 characters, then every ".000000 " shortened to a blank.
QString NazivIPakiranjeSredstva(const QString& proizvod, const QString& id, const QString& kolicina,
                                const QString& tip);

// Writes the answer's products into FisKatalog, in answer order: per product one batch of
// statements (a row per packaging keyed by SzbID and NkID, or one row with NkID null), each
// batch appended to zapis when given. A product without its key is skipped; rows the answer
// does not name stay. A statement the database refuses ends the update there (it raises).
void Update_FisKatalog(ado::TADOConnection& conn, const net::TOdgovorList& odgovori,
                       QStringList* zapis = nullptr);

// The catalogue's products registered in the period downloaded from the phytosanitary system
// and written into FisKatalog (Update_FisKatalog), under a progress window over the owner; the
// client shows its request and answer when asked.
void PreuzmiFisKatalog(QWidget* owner, ado::TADOConnection& conn, const QDate& od, const QDate& doDatuma,
                       QStringList* zapis = nullptr, bool prikaziZahtjevOdgovor = false);

// The filter dialog "Fitosanitarni katalog".
class TfrmFakturiranjeFisKatalogFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeFisKatalogFilter(QWidget* owner = nullptr);
    QLineEdit *edtNazivIPakiranje, *edtSzbID, *edtNazivSredstva, *edtNkID;
    QCheckBox *cbNazivIPakiranje, *cbSzbID, *cbNazivSredstva, *cbNkID;
    QPushButton *btnFiltriraj, *btnPonisti, *btnOdustani;

    FilterFisKataloga Filter() const;
    void Postavi(const FilterFisKataloga& f);
};

// The register's additions: the filter and FIS buttons, the filter label, the download's
// date panel and the page "Test" with the statements of the last download.
void FisKatalogDodaci(TfrmSifarnik& forma);

} // namespace masterdata
