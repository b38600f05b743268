#pragma once

#include "framework/TDBGrid.h"

namespace framework {

// The data grid of screens whose rows are edited in place: type-ahead choice of a related
// record in a lookup column (the typed text shown in the column title in bold maroon),
// Boolean columns shown and toggled as check boxes (Space), and optionally no deletion by
// Ctrl+Delete.
class TKWDBGrid : public TDBGrid {
    Q_OBJECT
public:
    explicit TKWDBGrid(QWidget* parent = nullptr);

    bool DisableKeyboardDelete = false;
    bool KoristiStandardniLookupEdit = false;
    const QString& GridSearch() const { return FGridSearch; }
    void SetGridSearch(const QString& value);
    bool ShiftDown() const { return FShiftDown; }

    // Maroon of the type-ahead title.
    static QColor Maroon() { return QColor(128, 0, 0); }

protected:
    void ColExit() override;
    void ColEnter() override;
    bool KeyDown(QKeyEvent* e) override;
    void KeyPress(QKeyEvent* e) override;
    void KeyUp(QKeyEvent* e) override;

private:
    ado::TField* editableLookupField() const;
    void otvoriListu();
    void resetTitle(int column);

    QString FGridSearch;
    bool FShiftDown = false;
    // The row whose change was refused while typing into it: the rest of that typing asks no
    // more (the refusal is said once); leaving the cell or a key other than a character ends it.
    int odbijeniRed_ = -1;
    // The lookup field whose list the typed search has narrowed.
    QString suzenoPolje_;
};

} // namespace framework
