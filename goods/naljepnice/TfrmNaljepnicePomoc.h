#pragma once

// "Pomoć" of the label frame: the placeholders of label text with examples of a part and of
// picture sizes (in mode "iz baze"), and the picture symbols with their pictures; a click on
// the picture closes the window.

#include <QDialog>

class QLabel;

namespace goods::naljepnice {

class TfrmNaljepnicePomoc : public QDialog {
    Q_OBJECT
public:
    TfrmNaljepnicePomoc(QWidget* owner, const QString& Modul);

    QString FModul;
    QLabel* Image1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace goods::naljepnice
