#pragma once

// What a register adds to its bound fields beyond the field tables: buttons beside a field
// (a folder or file pick, a picture's choose and remove, a unit) and captions that explain their
// field when clicked (the same text is the field's hint).

#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace masterdata {

// Puts a button beside a field that sits on a row of its page's form layout; answers it.
QPushButton* GumbUzPolje(QWidget* polje, const QString& natpis, const QString& ime);
// Puts any control (a unit's caption ...) beside such a field.
void UzPolje(QWidget* polje, QWidget* dodatak);

// The caption of a field on its page's form layout made clickable: a click shows the text
// (a function, for texts read when asked). The text is also the hint of the caption and
// the field. Does nothing for a field without a caption.
void PomocNatpisa(QWidget* polje, const std::function<QString()>& tekst);
void PomocNatpisa(QWidget* polje, const QString& tekst);

} // namespace masterdata
