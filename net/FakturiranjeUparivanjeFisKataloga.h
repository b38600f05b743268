#pragma once

// Unit FakturiranjeUparivanjeFisKataloga: pairs the goods marked as dangerous chemicals with
// entries of the downloaded phytosanitary catalogue (FisKatalog), so that their sales can be
// reported with the catalogue's identifiers. One row per goods item: its code, name and a
// lookup of the catalogue entry; closing the dialog saves every row's pairing.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace net {

class TfrmFakturiranjeUparivanjeFisKataloga : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeUparivanjeFisKataloga(QWidget* Owner = nullptr);
    ~TfrmFakturiranjeUparivanjeFisKataloga() override;

    QTabWidget* pcMain;
    QWidget* tsOsnovno;
    QGroupBox* gbStavke;
    QScrollArea* sbStavke;
    QWidget* pnlRedovi; // the scroll box's content, holding the row panels
    QPushButton* btnZatvori;
    ado::TADOQuery* qRoba;
    ado::TADOQuery* qFisKatalog;

    // Builds the rows (on show).
    void PrikaziUpareneFisKatalogStavke();
    // Runs a command text on the connection (nothing when it is empty).
    void TempCMDExecute(const QString& naredba);
    // The save on close: one update per row, all as one command text.
    QString NaredbaSpremanja() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    ado::TADOConnection& veza() const;
    bool spremljeno_ = false;
};

} // namespace net
