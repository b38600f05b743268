#pragma once

// "POS - Napomena": the free-text note of the current receipt item (a wish for the kitchen).
// OK keeps the typed text; Cancel puts the note shown at opening back. Access and change are
// written to the activity log.

#include "pos/dijalozi/TPOSDijalog.h"

class QPlainTextEdit;
class QPushButton;

namespace pos::dijalozi {

class TfrmPOSKnjizenjeNapomena : public TPOSDijalog {
    Q_OBJECT
public:
    explicit TfrmPOSKnjizenjeNapomena(QWidget* owner = nullptr);

    // The item's column holds at most this many characters.
    static constexpr int kNajviseZnakova = 200;

    QPlainTextEdit* dbmNapomena;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void Postavi(const QString& napomena);
    QString Napomena() const;
    void btnPotvrdiClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString zapamceniTekst_;
};

} // namespace pos::dijalozi
