/*
 * Lets the user format a text in a rich text editor and hands it back as an HTML fragment without
 * the document wrapper. UrediHtml is the entry point: it puts the text in memoString, runs the
 * dialog modally and returns htmlString. The text is loaded when the dialog is shown, and
 * confirming converts it through RtfToHTML, which cuts Qt's head and leaves the remaining wrapper
 * tags to HtmlBezOmotaca.
 */
#include "masterdata/TfrmRTF2HTMLEditor.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

namespace masterdata {

// Strips the outer tags and keeps the content: <html><body style="x"><p>A</p></body></html>
// becomes <p>A</p>. Text without these tags is only trimmed.
QString HtmlBezOmotaca(const QString& html) {
    QString s = html;
    static const QRegularExpression body(QStringLiteral("<BODY[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The opening body tag may carry attributes, so it needs a pattern; the first match is
    // removed.
    const QRegularExpressionMatch m = body.match(s);
    if (m.hasMatch())
        s.remove(m.capturedStart(), m.capturedLength());
    // These are matched literally, ignoring case. An opening html tag with attributes would not
    // match, which is why RtfToHTML removes that form beforehand.
    for (const char* t : {"<HTML>", "</BODY>", "</HTML>"})
        s.remove(QLatin1String(t), Qt::CaseInsensitive);
    return s.trimmed();
}

TfrmRTF2HTMLEditor::TfrmRTF2HTMLEditor(QWidget* owner) : QDialog(owner) {
    setObjectName("frmRTF2HTMLEditor");
    setWindowTitle("RTF2HTML Editor");
    auto* stupac = new QVBoxLayout(this);
    auto* alati = new QToolBar(this);
    Editor = new QTextEdit(this);
    Editor->setObjectName("Editor");
    stupac->addWidget(alati);
    stupac->addWidget(Editor);
    // The format starts empty and gets just the property being changed, so merging it leaves the
    // font, colour and other settings of the selection alone.
    auto format = [this](const std::function<void(QTextCharFormat&)>& promjena) {
        QTextCharFormat f;
        promjena(f);
        Editor->mergeCurrentCharFormat(f);
    };
    // The helper is captured by value because it is a local of the constructor, while the action
    // runs long after the constructor has returned.
    alati->addAction("B", this, [this, format] {
        format([this](QTextCharFormat& f) {
            f.setFontWeight(Editor->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        });
    });
    alati->addAction("I", this, [this, format] {
        format([this](QTextCharFormat& f) { f.setFontItalic(!Editor->fontItalic()); });
    });
    alati->addAction("U", this, [this, format] {
        format([this](QTextCharFormat& f) { f.setFontUnderline(!Editor->fontUnderline()); });
    });
    alati->addAction("S", this, [this, format] {
        format(
            [this](QTextCharFormat& f) { f.setFontStrikeOut(!Editor->currentCharFormat().fontStrikeOut()); });
    });
    // Builds the handler for one vertical position. Subscript and superscript share a single
    // property, so choosing one replaces the other, and choosing the active one again returns to
    // normal.
    auto poravnanje = [this](QTextCharFormat::VerticalAlignment a) {
        return [this, a] {
            QTextCharFormat f;
            f.setVerticalAlignment(
                Editor->currentCharFormat().verticalAlignment() == a ? QTextCharFormat::AlignNormal : a);
            Editor->mergeCurrentCharFormat(f);
        };
    };
    alati->addAction("x₂", this, poravnanje(QTextCharFormat::AlignSubScript));
    alati->addAction("x²", this, poravnanje(QTextCharFormat::AlignSuperScript));
    alati->addAction("Boja", this, [this] {
        const QColor c = QColorDialog::getColor(Editor->textColor(), this);
        // Cancelling the colour dialog gives an invalid colour, and the text then keeps its
        // present one.
        if (c.isValid())
            Editor->setTextColor(c);
    });
    alati->addAction("Pozadina", this, [this] {
        const QColor c = QColorDialog::getColor(Editor->textBackgroundColor(), this);
        if (c.isValid())
            Editor->setTextBackgroundColor(c);
    });
    alati->addAction("Lijevo", this, [this] { Editor->setAlignment(Qt::AlignLeft); });
    alati->addAction("Sredina", this, [this] { Editor->setAlignment(Qt::AlignHCenter); });
    alati->addAction("Desno", this, [this] { Editor->setAlignment(Qt::AlignRight); });
    auto* gumbi = new QHBoxLayout;
    auto* potvrdi = new QPushButton("&Potvrdi", this);
    potvrdi->setObjectName("btnPotvrdi");
    auto* odustani = new QPushButton("&Odustani", this);
    odustani->setObjectName("btnOdustani");
    gumbi->addStretch();
    gumbi->addWidget(potvrdi);
    gumbi->addWidget(odustani);
    stupac->addLayout(gumbi);
    framework::On(potvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(odustani, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

// Fills the editor before the base class handles the event, so memoString has to be set before the
// dialog is shown.
void TfrmRTF2HTMLEditor::showEvent(QShowEvent* e) {
    Editor->setHtml(memoString);
    QDialog::showEvent(e);
}

QString TfrmRTF2HTMLEditor::RtfToHTML() const {
    // Qt writes a whole document with its head; the fragment is what stands in the body.
    QString html = Editor->toHtml();
    const int glava = html.indexOf(QLatin1String("<head"), 0, Qt::CaseInsensitive);
    const int krajGlave = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    // The 7 is the length of the closing head tag. With the head starting at 10 and its closing
    // tag at 50, 47 characters go, positions 10 to 56.
    if (glava >= 0 && krajGlave > glava)
        html.remove(glava, krajGlave + 7 - glava);
    html.remove(
        QRegularExpression(QStringLiteral("<!DOCTYPE[^>]*>"), QRegularExpression::CaseInsensitiveOption));
    html.remove(QRegularExpression(QStringLiteral("<html[^>]*>"), QRegularExpression::CaseInsensitiveOption));
    // Tested on the plain text because Qt writes paragraph markup even for an empty document, so
    // the HTML itself would not come out empty.
    if (Editor->toPlainText().trimmed().isEmpty())
        return {};
    return HtmlBezOmotaca(html);
}

// Text that is blank after trimming closes the dialog as a cancel, and no activity is logged for
// it.
void TfrmRTF2HTMLEditor::btnPotvrdiClick() {
    htmlString = RtfToHTML();
    if (htmlString.isEmpty()) {
        reject();
        return;
    }
    framework::UpisiAktivnost("Matični podaci", "HTML oblikovanje teksta", "Oblikovanje obavljeno",
                              QString());
    accept();
}

// An empty result stands for a cancel, a blank text or a caught exception alike, so the caller
// cannot tell them apart. The editor lives on the stack, and its result is copied out before it is
// destroyed.
QString UrediHtml(QWidget* owner, const QString& tekst) {
    try {
        TfrmRTF2HTMLEditor editor(owner);
        editor.memoString = tekst;
        if (framework::ShowModal(editor) == QDialog::Accepted)
            return editor.htmlString;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška pri otvaranju forme RTF2HTMLEditor!\r\n\r\n" +
                               QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace masterdata
