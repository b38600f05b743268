#pragma once

// "Traži": a modal list over the caller's data set with a search box. Typing completes the box to
// the first row whose searched field begins with the text (any case); with AutoFilterRecords the
// data set keeps only such rows meanwhile. The arrow, page and end keys of the box move in the
// list, a character typed in the list searches from the box again; "&Potvrdi" or a double click
// ends it with the data set on the chosen row, "&Odustani" with none. Boolean columns are check
// boxes.

#include "framework/ModalResult.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ado {
class TDataSet;
class TDataSource;
} // namespace ado
namespace framework {
class TDBGrid;
}

namespace reception {

class TfrmFilterGrid : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFilterGrid(QWidget* owner);
    ~TfrmFilterGrid() override;

    // The caller's rows: it sets the data set of dsMain and reads its current row after mrOk.
    ado::TDataSource* dsMain;
    // The field searched and copied into the box; empty: the field of the list's second column.
    QString SearchedFieldName;
    // Keep only the rows beginning with the typed text while typing.
    bool AutoFilterRecords = false;

    QLineEdit* edtPretrazivanje;
    framework::TDBGrid* grdMain;
    QPushButton *btnPotvrdi, *btnOdustani;

    // The rows whose searched field begins with the text (all of them for an empty one).
    void Filtriraj(const QString& tekst);
    ado::TDataSet* DataSet() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The searched field of the current row into the box.
    void PrepisiRed();
    void Upisano(const QString& tekst);
    bool nadji(const QString& pocetak);
    QString vrijednost() const;
    QString prije_;
    // The typed beginning the rows are held to when it holds a wildcard character.
    std::shared_ptr<QString> pocetak_ = std::make_shared<QString>();
    ado::TDataSet* filtarPostavljen_ = nullptr;
    std::function<void(ado::TDataSet&, bool&)> raniji_;
};

} // namespace reception
