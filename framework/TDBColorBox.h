#pragma once

// Colours as the registers keep them in text columns: a standard colour name ("clYellow") or
// "$" with eight hexadecimal digits (00, blue, green, red); and the colour picker bound to
// such a column.

#include "framework/TDBEdit.h"

#include <QColor>
#include <QComboBox>
#include <QString>
#include <optional>

namespace framework {

// The colour of a text; none for a text that is no colour (a system colour, a palette entry,
// anything else).
std::optional<QColor> BojaIzTeksta(const QString& tekst);
// The text of a colour: its name when it has one, else "$" and eight hexadecimal digits.
QString TekstBoje(const QColor& boja);

// A picker of the named colours (shown by their Croatian names) bound to a text field: it shows the field's
// colour (white when the field is empty or holds no colour; a colour without a name as an entry of its own),
// is enabled only while the row is edited or inserted, and writes the chosen colour's text into the field
// when the row is posted.
class TDBColorBox : public QComboBox, public TDataAware {
    Q_OBJECT
public:
    explicit TDBColorBox(QWidget* parent = nullptr);
    ~TDBColorBox() override;

    void SetDataSource(ado::TDataSource* ds) { link_.SetDataSource(ds); }
    void SetDataField(const QString& name) { link_.SetDataField(name); }

    ado::TDataSet* BoundDataSet() const override { return link_.DataSet(); }
    QString BoundFieldName() const override { return link_.DataField(); }

    // Shows the colour of a text; an empty or unreadable text shows white.
    void PostaviTekst(const QString& tekst);
    // The chosen colour's text.
    QString Tekst() const;

private:
    int dodaj(const QString& tekst, const QColor& boja, const QString& natpis = {});
    void refresh();
    void updateRecord();

    FieldLink link_;
};

} // namespace framework
