#pragma once

// The e-invoice of a sales document shown as its XML text, with the command that saves it
// as a file.

#include <QByteArray>
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace einvoice {

class TfrmPregledERacuna : public QDialog {
public:
    TfrmPregledERacuna(QWidget* parent, const QByteArray& xml, const QString& brojRacuna);

    QPlainTextEdit* memXml;
    QPushButton* btnSpremi;
    QPushButton* btnZatvori;

    // Writes the document into the file as it stands (UTF-8); false when it cannot be written.
    bool Spremi(const QString& put) const;

private:
    QByteArray xml_;
    QString broj_;
    void btnSpremiClick();
};

// The document dialog "PregledERacuna" of a sales document form: the form's current document
// read, checked and written; the missing data, or the text in the dialog above.
bool PrikaziERacunDokumenta(QWidget& forma);

} // namespace einvoice
