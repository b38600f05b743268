#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

// "O programu": the program's name and version; modal, opened from every help menu.
class TfrmOProgramu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOProgramu(QWidget* owner = nullptr);

    QLabel* lblNaziv = nullptr;
    QLabel* lblVerzija = nullptr;
    QPushButton* btnZatvori = nullptr;
};

} // namespace shell
