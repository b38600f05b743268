#pragma once

// Help texts of the administration screens, as data: the text shown when a field's caption is
// clicked (general settings) and the texts of the "?" buttons; and the mechanism that makes a
// caption clickable.

#include <QList>
#include <QString>

class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace admin {

struct PomocPolja {
    const char* stupac; // the field's box, named after its column
    const char* tekst;
};

// The general settings' captions that show a help text when clicked.
const QList<PomocPolja>& PomocOpcihPostavki();

// The help of the "?" buttons of the general settings and of the users screen.
QString PomocQRKoda();
QString PomocObrtnika();
QString PomocNarudzbi();
QString PomocKorisnika();
QString PomocLogPolja();

// Underlines the caption and shows the text in a message box when it is clicked.
void PoveziPomocNatpisa(QLabel* natpis, const QString& tekst);
// For every help of the list whose box lies in the layout: its caption gets the help.
void PoveziPomocPolja(QFormLayout* forma, const QList<PomocPolja>& pomoc);
// A small "?" button that shows the text in an information box.
QPushButton* GumbPomoci(const QString& tekst, const QString& naziv, QWidget* parent = nullptr);

} // namespace admin
