#pragma once

// The label layout frame every label and declaration form embeds ("fraNaljepnice1"): the paper
// and label values, the text lines with their styles, opening and saving the layout file in the
// layouts folder, the placeholder help, and the sheet built from its values.

#include "goods/naljepnice/IzgledNaljepnice.h"
#include "goods/naljepnice/RedNaljepnice.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace goods::naljepnice {

class TfraNaljepnice : public QWidget {
    Q_OBJECT
public:
    // ekstenzija ".etn" (labels) or ".dek" (declarations).
    TfraNaljepnice(QWidget* owner, const QString& ekstenzija);

    QLineEdit* edtMarginePapiraLijeva;
    QLineEdit* edtMarginePapiraDesna;
    QLineEdit* edtMarginePapiraGornja;
    QLineEdit* edtMarginePapiraDonja;
    QLineEdit* edtDimenzijeNaljepniceX;
    QLineEdit* edtDimenzijeNaljepniceY;
    QLineEdit* edtMargineNaljepniceLijeva;
    QLineEdit* edtMargineNaljepniceDesna;
    QLineEdit* edtMargineNaljepniceGornja;
    QLineEdit* edtMargineNaljepniceDonja;
    QLineEdit* edtBrojNaljepnicaX;
    QLineEdit* edtBrojNaljepnicaY;
    QLineEdit* edtRazmakX;
    QLineEdit* edtRazmakY;
    QLineEdit* edtBrojRedova;
    QLineEdit* edtFontVisina;
    QComboBox* cmbFont;
    QCheckBox* cbIspisOkvira;
    QCheckBox* cbPrijelomTeksta;
    QToolButton* imgOtvori;
    QToolButton* imgSpremi;
    QToolButton* imgPomoc;

    // The controls of text line i.
    struct Red {
        QWidget* okvir;
        QLineEdit* edtRed;
        QCheckBox* cbRight;
        QCheckBox* cbBold;
        QCheckBox* cbItalic;
        QCheckBox* cbUnderline;
        QLineEdit* edtVelicina;
    };
    const QList<Red>& Redovi() const { return redovi_; }
    int BrojRedova() const { return static_cast<int>(redovi_.size()); }
    QString Ekstenzija() const { return ekstenzija_; }

    // The values as the edits show them, and the edits set from values (lines made or
    // removed to their number).
    Izgled Vrijednosti() const;
    void PostaviVrijednosti(const Izgled& izgled);

    void PopuniFont();
    void ProvjeriVrijednosti();
    // The host form's opening: the mode, the opening layout, the fonts, the normalisation and,
    // when a default layout is named, that file.
    void Pripremi(const QString& izvor, const QString& zadanaDatoteka = {});

    // A name in the layouts folder (with or without the extension). False after the message.
    bool SpremiNaljepnicu(const QString& nazivDatoteke);
    bool OtvoriNaljepnicu(const QString& nazivDatoteke);
    QString FormirajHTML(const QList<RedNaljepnice>& redovi);

    void edtBrojRedovaChange();
    void imgSpremiClick();
    void imgOtvoriClick();
    void imgPomocClick();

    // The file chooser of Otvori / Spremi (a file dialog in the layouts folder); empty: cancelled.
    std::function<QString(bool spremanje)> OdaberiDatoteku;

private:
    void postaviBrojRedova(int n);
    QString ekstenzija_;
    QList<Red> redovi_;
    QVBoxLayout* redoviLayout_ = nullptr;
    bool mijenja_ = false;
};

} // namespace goods::naljepnice
