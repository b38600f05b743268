#pragma once

// The small rich-text editor of the initial header and footer texts: bold, italic,
// underline, strikethrough, subscript, superscript, text and background colour and
// alignment, read from and written back as an HTML fragment (no html or body wrapper).

#include <QDialog>
#include <QString>

class QTextEdit;

namespace masterdata {

class TfrmRTF2HTMLEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRTF2HTMLEditor(QWidget* owner);

    QString memoString; // the text to edit, set before showing
    QString htmlString; // the result after a confirmed close
    QTextEdit* Editor;

    // The editor's content as an HTML fragment, trimmed.
    QString RtfToHTML() const;
    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The fragment without its first <body ...> tag and every <html>, </body> and </html>, trimmed.
QString HtmlBezOmotaca(const QString& html);

// Shows the editor over the text; the confirmed result, or empty when it was cancelled or
// confirmed empty (the caller then keeps its text).
QString UrediHtml(QWidget* owner, const QString& tekst);

} // namespace masterdata
